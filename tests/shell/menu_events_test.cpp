// The menu event dispatcher: every button reaches its handler with its sound, the sliders set
// the volumes, binding captures write the right entry, and a close request ends the program.
#include "shell_fixture.h"

namespace {

class MenuEventsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    panel = CreatePanel("pan_test", 0, 0, 800, 600, nullptr);
    // The title's New Game and Quick Game lead to the nation choice, built without its layouts.
    TScreen_ChooseNation::SetUp();
    MakeScreen("screen_choosenation", {});
    // The footer of the tournament's screens leads to them and to the title menu; built without
    // their layouts, the screens' set-ups put hidden gadgets where the layouts' would be.
    TScreen_Groups::SetUp();
    TScreen_KnockOut::SetUp();
    for (const char* name : {"screen_groups", "screen_knockout", "screen_start"}) MakeScreen(name, {});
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
    ClearEngineCalls();
    TGuiEvent::Create(GadgetSelect, gadget);
    MenuEvents();
  }
  TPanel* panel = nullptr;
  int made = 0;
};

// The options screen's and the pause menu's buttons, and the help pop-up the pause menu's Help
// opens, are driven through this dispatcher by their own tests (tests/menus/).
TEST_F(MenuEventsTest, EveryButtonReachesItsHandlerWithItsSound) {
  using S = TScreen_Start;
  using G = TScreen_Groups;
  struct Row {
    const char* what;
    TButton** global;
    const char* sound;
    const char* screen = "";   // the screen shown after it, where a built screen follows
  };
  // The title menu's handlers are its own (the replay list's buttons are driven with its
  // layouts in tests/menus/); here they are seen by the screens they lead to. No saved
  // tournament: New Game asks nothing and Load Game refuses with the cancel sound.
  const Row rows[] = {
      {"new game", &S::btn_NewGame, "click", "screen_choosenation"},
      {"load game", &S::btn_LoadGame, "cancel"},
      {"quick game", &S::btn_QuickGame, "click", "screen_choosenation"},
      {"groups 1-4", &G::btn_Groups1, "click", "screen_groups"},
      {"groups 5-8", &G::btn_Groups2, "click", "screen_groups"},
      {"knock-out", &G::btn_KnockOut, "click", "screen_knockout"},
      {"exit", &G::btn_Exit, "click", "screen_start"},   // no tournament held: nothing to save
      {"ok", &G::btn_OK, "click"},
  };
  for (const Row& row : rows) Make(*row.global);
  S::btn_LoadGame->SetAlpha(0.5f);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SetScreen("screen_test", 0);
    Release(*row.global);
    EXPECT_TRUE(EngineCalls().empty());   // none of them calls the match engine
    EXPECT_EQ(InterfaceSound(), row.sound);
    if (*row.screen) {
      EXPECT_EQ(ScreenName(), row.screen);
    }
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
    EXPECT_EQ((*row.global)->gAlpha, 1.0f);   // the refreshed panel lights the choice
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
  TScreen_Tactics::SetUp();
  for (float alpha : {0.5f, 0.99f, 1.0f}) {
    SCOPED_TRACE(alpha);
    TScreen_Tactics::team = 0;
    TScreen_Pause::btn_Tactics->gAlpha = alpha;
    Release(TScreen_Pause::btn_Tactics);
    // The tactics screen shows side 1 only when the press went through.
    EXPECT_EQ(TScreen_Tactics::team, alpha == 1.0f ? 1 : 0);
    EXPECT_EQ(InterfaceSound(), "click");
  }
}

TEST_F(MenuEventsTest, SoundsAreSkippedWhileTheChannelPlaysAndHandlersRunAllTheSame) {
  Make(TScreen_Start::btn_QuickGame);
  StopChannel(chn_Interface);
  PlaySound(snd_Open, chn_Interface);
  ClearEngineCalls();
  TGuiEvent::Create(GadgetSelect, TScreen_Start::btn_QuickGame);
  MenuEvents();
  EXPECT_EQ(ScreenName(), "screen_choosenation");
  EXPECT_EQ(TScreen_ChooseNation::quickmatch, 1);
  EXPECT_EQ(InterfaceSound(), "open");
}

TEST_F(MenuEventsTest, UnlistedSourcesAndOtherEventsGetOnlyTheirSounds) {
  TCanvas* canvas = CreateCanvas("can_any", 0, 0, 10, 10, panel);
  Release(canvas);
  EXPECT_TRUE(EngineCalls().empty());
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
  ClearEngineCalls();
  TGuiEvent::Create(GadgetAction, TScreen_Start::btn_NewGame);
  TGuiEvent::Create(GadgetShow, TScreen_Start::btn_NewGame);
  MenuEvents();
  EXPECT_TRUE(EngineCalls().empty());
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
  EXPECT_FLOAT_EQ(ChannelVolume(chn_Interface), 0.37f);   // the refresh applied it
  EXPECT_TRUE(EngineCalls().empty());   // the release queued behind it was dropped
  EXPECT_EQ(InterfaceSound(), "");

  O::sld_Options_Music->SetValue(0);
  MenuEvents();
  EXPECT_EQ(O::vol_Music, 0.0f);
  EXPECT_EQ(O::vol_SoundFX, 37.0f);
  EXPECT_EQ(GuiEventCount(), 0);   // the refresh's own slider events never come back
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
    int control;   // what is held during the capture: a key, or a button of joypad 0
  };
  const Case cases[] = {
      {O::btn_Options_Left[0], O::j_Left, 0, 0, 0, 81},
      {O::btn_Options_Right[0], O::j_Right, 0, 1, 1, 7},
      {O::btn_Options_Up[1], O::j_Up, 1, 1, 3, 9},
      {O::btn_Options_Down[1], O::j_Down, 1, 0, 2, 75},
      {O::btn_Options_Shoot[1], O::j_Button, 1, 1, 3, 11},
      {O::btn_Options_Pause, O::j_Pause, 0, 0, 0, 80},
      {O::btn_Options_Pause, O::j_Pause, 0, 1, 1, 12},
      {O::btn_Options_Replay, O::j_Replay, 0, 1, 1, 13},
      {O::btn_Options_Up[0], O::j_Up, 0, 5, -1, 82},    // a device the options file let through
      {O::btn_Options_Up[1], O::j_Up, 1, -1, -1, 83},
  };
  gJoyCount = 1;
  ScriptJoyCount(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "player " << c.player << " device " << c.device);
    O::j_Control[0] = O::j_Control[1] = 0;
    O::j_Control[c.player] = c.device;
    int before[4];
    std::copy(c.array, c.array + 4, before);
    int passes = 0;
    // Held once the capture has flushed the input and is waiting.
    O::capturePassHook = [&](int) {
      ++passes;
      if (c.device == 1) ScriptJoyButton(0, c.control, true);
      else ScriptKeyDown(c.control);
    };
    ScriptKeyPress(KEY_A);
    Release(c.button);
    O::capturePassHook = nullptr;
    EXPECT_EQ(KeyHit(KEY_A), 0);   // input flushed after the capture
    EXPECT_EQ(KeyDown(c.control), 0);
    EXPECT_EQ(JoyDown(c.control, 0), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.array[i], i == c.entry ? c.control : before[i]) << i;
    EXPECT_EQ(passes, c.entry >= 0 ? 1 : 0);
  }
}

TEST_F(MenuEventsTest, AnExpiredCaptureStoresZero) {
  using O = TScreen_Options;
  Make(O::btn_Options_Down[0]);
  O::capturePassHook = [](int) { AdvanceFakeClock(1000); };
  Release(O::btn_Options_Down[0]);
  O::capturePassHook = nullptr;
  EXPECT_EQ(O::j_Down[0], 0);
}

TEST_F(MenuEventsTest, ACloseRequestEndsTheProgramBeforeAnyEvent) {
  Make(TScreen_Start::btn_NewGame);
  TGuiEvent::Create(GadgetSelect, TScreen_Start::btn_NewGame);
  ScriptCloseWindow();
  EXPECT_THROW(MenuEvents(), ProgramEnded);
  EXPECT_TRUE(EngineCalls().empty());
}

TEST_F(MenuEventsTest, EventsAreHandledFirstInFirstOutWithTheNavigationClickLast) {
  Make(TScreen_Start::btn_NewGame);
  TButton* quick = Make(TScreen_Start::btn_QuickGame);
  quick->PositionGadget(300, 300);
  ScriptMouseMove(310, 310);
  ScriptKeyPress(TScreen_Options::j_Button[0]);
  TGuiEvent::Create(GadgetSelect, TScreen_Start::btn_NewGame);
  TScreen_ChooseNation::quickmatch = -1;
  MenuEvents();
  // New Game's release opened the tournament's choice, the navigation's press on Quick Game
  // then the quick match's.
  EXPECT_EQ(ScreenName(), "screen_choosenation");
  EXPECT_EQ(TScreen_ChooseNation::quickmatch, 1);
}

}  // namespace
