// The menu event dispatcher: every button reaches its handler with its sound, the sliders set
// the volumes, binding captures write the right entry, and a close request ends the program.
#include "shell_fixture.h"

namespace {

class MenuEventsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    panel = CreatePanel("pan_test", 0, 0, 800, 600, nullptr);
    MakeScreen("screen_test", {panel});
    SetScreen("screen_test", 0);
    FlushGuiEvents();
  }
  TButton* Make(TButton*& global) {
    global = CreateButton("btn_" + std::to_string(++made), "", 10, 10, 20, 20, panel);
    return global;
  }
  // One release of the button, handled by one call of the dispatcher.
  void Release(TGadget* gadget) {
    StopChannel(chn_Interface);
    ClearStubCalls();
    TGuiEvent::Create(GadgetSelect, gadget);
    MenuEvents();
  }
  TPanel* panel = nullptr;
  int made = 0;
};

TEST_F(MenuEventsTest, EveryButtonReachesItsHandlerWithItsSound) {
  using O = TScreen_Options;
  using S = TScreen_Start;
  using N = TScreen_ChooseNation;
  using K = TScreen_ChooseKits;
  using T = TScreen_Tactics;
  using G = TScreen_Groups;
  struct Row {
    TButton** global;
    const char* call;
    const char* sound;
  };
  const Row rows[] = {
      {&S::btn_NewGame, "TScreen_Start.NewGame", "click"},
      {&S::btn_LoadGame, "TScreen_Start.LoadGame", "click"},
      {&S::btn_QuickGame, "TScreen_Start.QuickGame", "click"},
      {&S::btn_StartOptions, "TScreen_Start.ButtonStartOptions", "click"},
      {&S::btn_Replays, "TScreen_Start.ButtonReplays", "click"},
      {&S::btn_LoadUp, "TScreen_Start.ButtonLoadUp", "click"},
      {&S::btn_LoadDown, "TScreen_Start.ButtonLoadDown", "click"},
      {&S::btn_Load, "TScreen_Start.ButtonLoad", "click"},
      {&S::btn_Delete, "TScreen_Start.ButtonDelete", "click"},
      {&O::btn_Options_Joy[0], "TScreen_Options.ButtonChangeJoy(0)", "click"},
      {&O::btn_Options_Joy[1], "TScreen_Options.ButtonChangeJoy(1)", "click"},
      {&O::btn_Options_OK, "TScreen_Options.ButtonOptionsOK", "click"},
      {&TScreen_Pause::btn_Quit, "TScreen_Pause.Quit", "click"},
      {&TScreen_Pause::btn_Options, "TScreen_Pause.Options", "click"},
      {&TScreen_Pause::btn_Continue, "TScreen_Pause.PauseEngine(0)", "click"},
      {&N::btn_Cancel, "TScreen_ChooseNation.ButtonCancel", "cancel"},
      {&N::btn_OK, "TScreen_ChooseNation.ButtonOK", "click"},
      {&N::btn_Team[0], "TScreen_ChooseNation.ChooseTeam(0)", "click"},
      {&N::btn_Team[17], "TScreen_ChooseNation.ChooseTeam(17)", "click"},
      {&N::btn_Team[31], "TScreen_ChooseNation.ChooseTeam(31)", "click"},
      {&K::btn_P1, "TScreen_ChooseKits.ButtonP1", "click"},
      {&K::btn_P2, "TScreen_ChooseKits.ButtonP2", "click"},
      {&K::btn_ChangeKits, "TScreen_ChooseKits.ButtonChangeKit", "click"},
      {&K::btn_Cancel, "TScreen_ChooseKits.ButtonCancel", "cancel"},
      {&K::btn_OK, "TScreen_ChooseKits.ButtonOK", "click"},
      {&T::btn_Cancel, "TScreen_Tactics.ButtonCancel", "cancel"},
      {&T::btn_OK, "TScreen_Tactics.ButtonOK", "click"},
      {&T::btn_Tactics[0], "TScreen_Tactics.ButtonTactics(1)", "click"},
      {&T::btn_Tactics[13], "TScreen_Tactics.ButtonTactics(14)", "click"},
      {&G::btn_Groups1, "TScreen_Groups.SetUpScreen(0)", "click"},
      {&G::btn_Groups2, "TScreen_Groups.SetUpScreen(1)", "click"},
      {&G::btn_KnockOut, "TScreen_KnockOut.SetUpScreen", "click"},
      {&G::btn_Exit, "TScreen_Groups.ButtonExit", "click"},
      {&G::btn_OK, "TScreen_Groups.ButtonOK", "click"},
  };
  for (const Row& row : rows) Make(*row.global);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.call);
    Release(*row.global);
    EXPECT_EQ(StubCalls(), std::vector<std::string>{row.call});
    EXPECT_EQ(InterfaceSound(), row.sound);
  }
}

TEST_F(MenuEventsTest, OptionButtonsSetTheStoreAndRefreshThePanel) {
  using O = TScreen_Options;
  struct Row {
    TButton** global;
    int* value;
    int expected;
  };
  const Row rows[] = {
      {&O::btn_Options_Difficulty1, &O::difficulty, 1}, {&O::btn_Options_Difficulty2, &O::difficulty, 2},
      {&O::btn_Options_Difficulty3, &O::difficulty, 3}, {&O::btn_Options_Radar1, &O::radar, 0},
      {&O::btn_Options_Radar2, &O::radar, 1},           {&O::btn_Options_Radar3, &O::radar, 2},
      {&O::btn_Options_GameSpeed1, &O::gamespeed, 1},   {&O::btn_Options_GameSpeed2, &O::gamespeed, 2},
      {&O::btn_Options_GameSpeed3, &O::gamespeed, 3},   {&O::btn_Options_MatchLength3, &O::matchlength, 3},
      {&O::btn_Options_MatchLength5, &O::matchlength, 5}, {&O::btn_Options_MatchLength7, &O::matchlength, 7},
  };
  for (const Row& row : rows) Make(*row.global);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    *row.value = -1;
    Release(*row.global);
    EXPECT_EQ(*row.value, row.expected);
    EXPECT_EQ(StubCalls(), std::vector<std::string>{"TScreen_Options.SetUpPanel_Options"});
    EXPECT_EQ(InterfaceSound(), "click");
  }
}

TEST_F(MenuEventsTest, TheExitButtonQuitsWithAClick) {
  Make(TScreen_Start::btn_ExitGame);
  EXPECT_THROW(Release(TScreen_Start::btn_ExitGame), ProgramEnded);
  EXPECT_EQ(InterfaceSound(), "click");
}

TEST_F(MenuEventsTest, TheTacticsButtonActsOnlyAtFullAlpha) {
  Make(TScreen_Pause::btn_Tactics);
  for (float alpha : {0.5f, 0.99f, 1.0f}) {
    SCOPED_TRACE(alpha);
    TScreen_Pause::btn_Tactics->gAlpha = alpha;
    Release(TScreen_Pause::btn_Tactics);
    EXPECT_EQ(CountCalls("TScreen_Tactics.SetUpScreen(1)"), alpha == 1.0f ? 1 : 0);
    EXPECT_EQ(InterfaceSound(), "click");
  }
}

TEST_F(MenuEventsTest, SoundsAreSkippedWhileTheChannelPlaysAndHandlersRunAllTheSame) {
  Make(TScreen_Start::btn_QuickGame);
  StopChannel(chn_Interface);
  PlaySound(snd_Open, chn_Interface);
  ClearStubCalls();
  TGuiEvent::Create(GadgetSelect, TScreen_Start::btn_QuickGame);
  MenuEvents();
  EXPECT_EQ(CountCalls("TScreen_Start.QuickGame"), 1);
  EXPECT_EQ(InterfaceSound(), "open");
}

TEST_F(MenuEventsTest, UnlistedSourcesAndOtherEventsGetOnlyTheirSounds) {
  TCanvas* canvas = CreateCanvas("can_any", 0, 0, 10, 10, panel);
  Release(canvas);
  EXPECT_TRUE(StubCalls().empty());
  EXPECT_EQ(InterfaceSound(), "click");

  for (int id : {int(GadgetOpen), int(GadgetClose)}) {
    StopChannel(chn_Interface);
    TGuiEvent::Create(id, nullptr);
    MenuEvents();
    EXPECT_EQ(InterfaceSound(), "open");
  }
  // A button pressed down (not yet released) and other ids do nothing, not even a sound.
  Make(TScreen_Start::btn_NewGame);
  StopChannel(chn_Interface);
  ClearStubCalls();
  TGuiEvent::Create(GadgetAction, TScreen_Start::btn_NewGame);
  TGuiEvent::Create(GadgetShow, TScreen_Start::btn_NewGame);
  MenuEvents();
  EXPECT_TRUE(StubCalls().empty());
  EXPECT_EQ(InterfaceSound(), "");
}

TEST_F(MenuEventsTest, TheSlidersSetTheVolumesAndDropTheEventsBehindThem) {
  using O = TScreen_Options;
  O::sld_Options_SoundFX = AdoptGadget(std::make_unique<TSlider>("sld_volumefx", 10, 10, 100, 1, panel));
  O::sld_Options_Music = AdoptGadget(std::make_unique<TSlider>("sld_volumemusic", 10, 40, 100, 1, panel));
  for (TSlider* s : {O::sld_Options_SoundFX, O::sld_Options_Music}) {
    s->SetRange(0, 100);
    s->SetIncrement(1);
  }
  Make(TScreen_Start::btn_NewGame);
  FlushGuiEvents();

  O::sld_Options_SoundFX->SetValue(37);   // queues the slider's event
  TGuiEvent::Create(GadgetSelect, TScreen_Start::btn_NewGame);
  MenuEvents();
  EXPECT_EQ(O::vol_SoundFX, 37.0f);
  EXPECT_EQ(O::vol_Music, 100.0f);
  EXPECT_EQ(StubCalls(), std::vector<std::string>{"TScreen_Options.SetUpPanel_Options"});
  EXPECT_EQ(InterfaceSound(), "");

  ClearStubCalls();
  O::sld_Options_Music->SetValue(0);
  MenuEvents();
  EXPECT_EQ(O::vol_Music, 0.0f);
  EXPECT_EQ(O::vol_SoundFX, 37.0f);
  EXPECT_EQ(CountCalls("TScreen_Options.SetUpPanel_Options"), 1);
}

TEST_F(MenuEventsTest, BindingCapturesWriteTheEntryOfThePlayersDevice) {
  using O = TScreen_Options;
  for (int p = 0; p < 2; ++p) {
    Make(O::btn_Options_Left[p]);
    Make(O::btn_Options_Right[p]);
    Make(O::btn_Options_Up[p]);
    Make(O::btn_Options_Down[p]);
    Make(O::btn_Options_Shoot[p]);
  }
  Make(O::btn_Options_Pause);
  Make(O::btn_Options_Replay);
  struct Case {
    TButton* button;
    int* array;
    int player;
    int device;
    int entry;   // -1: nothing may be written
  };
  const Case cases[] = {
      {O::btn_Options_Left[0], O::j_Left, 0, 0, 0},
      {O::btn_Options_Right[0], O::j_Right, 0, 1, 1},
      {O::btn_Options_Up[1], O::j_Up, 1, 1, 3},
      {O::btn_Options_Down[1], O::j_Down, 1, 0, 2},
      {O::btn_Options_Shoot[1], O::j_Button, 1, 1, 3},
      {O::btn_Options_Pause, O::j_Pause, 0, 0, 0},
      {O::btn_Options_Pause, O::j_Pause, 0, 1, 1},
      {O::btn_Options_Replay, O::j_Replay, 0, 1, 1},
      {O::btn_Options_Up[0], O::j_Up, 0, 5, -1},    // a device the options file let through
      {O::btn_Options_Up[1], O::j_Up, 1, -1, -1},
  };
  int value = 500;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "player " << c.player << " device " << c.device);
    O::j_Control[0] = O::j_Control[1] = 0;
    O::j_Control[c.player] = c.device;
    int before[4];
    std::copy(c.array, c.array + 4, before);
    O::stubNextControl = ++value;
    ScriptKeyPress(KEY_A);
    Release(c.button);
    EXPECT_EQ(KeyHit(KEY_A), 0);   // input flushed after the capture
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.array[i], i == c.entry ? value : before[i]) << i;
    const bool captured = c.entry >= 0;
    EXPECT_EQ(CountCalls("TScreen_Options.GetNewControl(" + std::to_string(c.player) + ")"), captured ? 1 : 0);
    EXPECT_EQ(StubCalls().back(), "TScreen_Options.SetUpPanel_Options");
  }
}

TEST_F(MenuEventsTest, AnExpiredCaptureStoresZero) {
  using O = TScreen_Options;
  Make(O::btn_Options_Down[0]);
  O::stubNextControl = 0;
  Release(O::btn_Options_Down[0]);
  EXPECT_EQ(O::j_Down[0], 0);
}

TEST_F(MenuEventsTest, ACloseRequestEndsTheProgramBeforeAnyEvent) {
  Make(TScreen_Start::btn_NewGame);
  TGuiEvent::Create(GadgetSelect, TScreen_Start::btn_NewGame);
  ScriptCloseWindow();
  EXPECT_THROW(MenuEvents(), ProgramEnded);
  EXPECT_TRUE(StubCalls().empty());
}

TEST_F(MenuEventsTest, EventsAreHandledFirstInFirstOutWithTheNavigationClickLast) {
  Make(TScreen_Start::btn_NewGame);
  TButton* quick = Make(TScreen_Start::btn_QuickGame);
  quick->PositionGadget(300, 300);
  ScriptMouseMove(310, 310);
  ScriptKeyPress(TScreen_Options::j_Button[0]);
  TGuiEvent::Create(GadgetSelect, TScreen_Start::btn_NewGame);
  ClearStubCalls();
  MenuEvents();
  EXPECT_EQ(StubCalls(), (std::vector<std::string>{"TScreen_Start.NewGame", "TScreen_Start.QuickGame"}));
}

}  // namespace
