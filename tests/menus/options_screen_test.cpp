// The options screen on the shipped layout, driven through the shell's dispatcher: its gadgets
// and their fit, opening and closing, every option through OK and a restart into the next match,
// device switching, binding labels, the capture of keys, buttons and stick directions, and a
// hand-edited device.
#include <algorithm>
#include <cmath>
#include <functional>

#include "match/match_settings.h"
#include "match/radar.h"
#include "menus_fixture.h"

namespace {

using O = TScreen_Options;

class OptionsScreenTest : public MenusTest {
 protected:
  static void OpenFromTitle() {
    ShowTitle();
    O::SetUpScreen();
  }
  // A capture driven by the test: before pass n of the capture's loop, script(n).
  static void Capture(TButton* button, std::function<void(int)> script) {
    O::capturePassHook = std::move(script);
    Press(button);
    O::capturePassHook = nullptr;
  }
  static std::string Caption(TButton* b) { return b ? b->GetText() : "<none>"; }
  static std::string Label(TLabel* l) { return l ? l->GetText() : "<none>"; }
  // Which of three buttons is lit (alpha 1, the others 0.5); -1 none or more than one.
  static int Lit(TButton* a, TButton* b, TButton* c) {
    int lit = -1, n = 0;
    TButton* all[] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
      if (all[i]->gAlpha == 1.0f) lit = i, ++n;
      else if (all[i]->gAlpha != 0.5f) return -2;
    }
    return n == 1 ? lit : -1;
  }
  static std::string OptionsFile() { return ReadText(gSaveLoc + "Settings/Options.ini"); }
};

// Every label of the panel (button captions included) fits its box in the shipped language.
void ExpectTextFits(TGadget* gadget) {
  for (TGadget* child : gadget->gChildren) {
    if (auto* label = dynamic_cast<TLabel*>(child); label && !label->GetText().empty()) {
      SCOPED_TRACE(label->GetText());
      TGuiFont* font = label->Font();
      ASSERT_TRUE(font);
      EXPECT_EQ(label->gLines.size(), 1u);
      const int room = dynamic_cast<TButton*>(gadget) ? static_cast<int>(gadget->gW) - 8 : static_cast<int>(label->gW);
      EXPECT_LE(font->TextWidth(label->GetText()), room);
      EXPECT_LE(font->Height(), static_cast<int>(label->gH));
    }
    ExpectTextFits(child);
  }
}

TEST_F(OptionsScreenTest, TheShippedLayoutHoldsEveryGadgetAndNothingIsClipped) {
  const TGadget* gadgets[] = {
      O::pan_Options, O::btn_Options_Difficulty1, O::btn_Options_Difficulty2, O::btn_Options_Difficulty3,
      O::btn_Options_Radar1, O::btn_Options_Radar2, O::btn_Options_Radar3, O::btn_Options_GameSpeed1,
      O::btn_Options_GameSpeed2, O::btn_Options_GameSpeed3, O::btn_Options_MatchLength3,
      O::btn_Options_MatchLength5, O::btn_Options_MatchLength7, O::sld_Options_SoundFX, O::sld_Options_Music,
      O::lbl_Options_SoundFX, O::lbl_Options_Music, O::btn_Options_Pause, O::btn_Options_Replay, O::btn_Options_OK};
  for (const TGadget* g : gadgets) EXPECT_TRUE(g);
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    for (const TGadget* g : {static_cast<const TGadget*>(O::can_OptionsDirecs[p]), static_cast<const TGadget*>(O::btn_Options_Left[p]),
                             static_cast<const TGadget*>(O::btn_Options_Right[p]), static_cast<const TGadget*>(O::btn_Options_Up[p]),
                             static_cast<const TGadget*>(O::btn_Options_Down[p]), static_cast<const TGadget*>(O::btn_Options_Shoot[p])})
      EXPECT_TRUE(g);
    // The device buttons are made by the code, in the panel, at their fixed places.
    TButton* joy = O::btn_Options_Joy[p];
    ASSERT_TRUE(joy);
    EXPECT_EQ(joy->parent, O::pan_Options);
    EXPECT_EQ(joy->gName, "btn_JoyType" + std::to_string(p));
    EXPECT_EQ(joy->gX, p == 0 ? 166.0f : 556.0f);
    EXPECT_EQ(joy->gY, 330.0f);
    EXPECT_EQ(joy->gW, 56.0f);
    EXPECT_EQ(joy->gH, 48.0f);
    EXPECT_EQ(joy->gBackground, 0);
    EXPECT_TRUE(joy->gImage);
    // The direction diagram fits its canvas, which keeps the picture under it.
    ASSERT_TRUE(O::can_OptionsDirecs[p] && imgJoyDirecs);
    EXPECT_EQ(O::can_OptionsDirecs[p]->gBackground, 0);
    EXPECT_TRUE(O::can_OptionsDirecs[p]->gDraw);
    EXPECT_GE(O::can_OptionsDirecs[p]->gW, ImageWidth(imgJoyDirecs));
    EXPECT_GE(O::can_OptionsDirecs[p]->gH, ImageHeight(imgJoyDirecs));
  }
  // The screen's panels lie inside the 800x600 layout, and so does every gadget in them.
  TGuiScreen* screen = GetGuiScreen("screen_options");
  ASSERT_TRUE(screen);
  ASSERT_FALSE(screen->panels.empty());
  EXPECT_EQ(screen->panels.back(), O::pan_Options);   // the gadgets over the frames
  for (TPanel* panel : screen->panels) {
    SCOPED_TRACE(panel->gName);
    EXPECT_EQ(panel->parent, nullptr);
    EXPECT_GE(panel->gX, 0);
    EXPECT_GE(panel->gY, 0);
    EXPECT_LE(panel->gX + panel->gW, 800);
    EXPECT_LE(panel->gY + panel->gH, 600);
    for (TGadget* g : panel->gChildren) {
      SCOPED_TRACE(g->gName);
      EXPECT_LE(g->gX + g->gW, panel->gW);
      EXPECT_LE(g->gY + g->gH, panel->gH);
    }
  }
  OpenFromTitle();
  ExpectTextFits(O::pan_Options);
  // Every key name a binding can show fits its button.
  TGuiFont* font = O::btn_Options_Up[0]->gLabel->Font();
  for (const std::string& name : keystring)
    EXPECT_LE(font->TextWidth(name), static_cast<int>(O::btn_Options_Up[0]->gW) - 8) << name;
}

TEST_F(OptionsScreenTest, OKSavesAndReturnsToTheScreenItWasOpenedFrom) {
  struct Case {
    const char* from;
    bool closeWithOK;   // else by asking to open the screen once more
  };
  const Case cases[] = {{"screen_start", true}, {"screen_start", false}, {"screen_paused", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << (c.closeWithOK ? " OK" : " again"));
    DeleteFile(gSaveLoc + "Settings/Options.ini");
    SetScreen(c.from, 0);
    O::SetUpScreen();
    EXPECT_EQ(ScreenName(), "screen_options");
    EXPECT_EQ(O::currentscreen, c.from);
    if (c.closeWithOK) Press(O::btn_Options_OK);
    else O::SetUpScreen();
    EXPECT_EQ(ScreenName(), c.from);
    EXPECT_EQ(FileType(gSaveLoc + "Settings/Options.ini"), 1);
  }
}

// Wherever the options are saved from, a save that fails tells the player in a box he
// answers, and the file keeps the options saved before, which the next match takes up again.
TEST_F(OptionsScreenTest, ASaveThatFailsTellsThePlayerAndKeepsTheOldFile) {
  struct Case {
    const char* what;
    bool matchEnd;   // else OK on the options screen
    const char* screen;
  };
  const Case cases[] = {{"options screen's OK", false, "screen_start"}, {"a match's end", true, "screen_start"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenFromTitle();
    Press(O::btn_Options_OK);
    const std::string before = OptionsFile();
    ASSERT_NE(before.find("difficulty=2\r\n"), std::string::npos);
    if (c.matchEnd) StartMatch(0, 0);
    else OpenFromTitle();
    O::difficulty = 3;
    int boxes = 0;
    TMessageBox::passHook = [&](int pass) {
      if (pass != 0) return;
      ++boxes;
      TGuiEvent::Create(GadgetSelect, TMessageBox::btn_MessageBox_Yes);
    };
    {
      FileSizeLimit full(100);   // the options file is some 500 bytes
      if (c.matchEnd) {
        TEngine_Match::EndMatch(0);
        FollowMatchEnd(TakeUpMatchOutcome());   // as the shell does after the step
      } else {
        Press(O::btn_Options_OK);
      }
    }
    TMessageBox::passHook = nullptr;
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(TMessageBox::lbl_MessageBox_Description->GetText(), GetLocaleText("CMESSAGE_OPTIONSSAVEFAILED"));
    EXPECT_EQ(TMessageBox::bMessageBoxIsUp, 0);
    EXPECT_EQ(ScreenName(), c.screen);
    EXPECT_EQ(OptionsFile(), before);
    EXPECT_EQ(ReadDir(gSaveLoc + "Settings"), std::vector<std::string>{"Options.ini"});
    // As the box says: the options hold in the menus until the next match, which reads those
    // saved before.
    EXPECT_EQ(O::difficulty, 3);
    StartMatch(0, 0);
    EXPECT_EQ(O::difficulty, 2);
    EXPECT_EQ(MatchSettings().difficulty, 2);
    TEngine_Match::EndMatch(0);
    FollowMatchEnd(TakeUpMatchOutcome());
  }
}

TEST_F(OptionsScreenTest, EachOptionChangesWhatItSaysAndSurvivesOKAndARestart) {
  struct Case {
    TButton** button;
    int* value;
    int expected;
    TButton** group;   // the first of its three buttons
    int lit;
  };
  const Case cases[] = {
      {&O::btn_Options_Difficulty1, &O::difficulty, 1, &O::btn_Options_Difficulty1, 0},
      {&O::btn_Options_Difficulty3, &O::difficulty, 3, &O::btn_Options_Difficulty1, 2},
      {&O::btn_Options_Radar1, &O::radar, 0, &O::btn_Options_Radar1, 0},
      {&O::btn_Options_Radar3, &O::radar, 2, &O::btn_Options_Radar1, 2},
      {&O::btn_Options_GameSpeed3, &O::gamespeed, 3, &O::btn_Options_GameSpeed1, 2},
      {&O::btn_Options_GameSpeed1, &O::gamespeed, 1, &O::btn_Options_GameSpeed1, 0},
      {&O::btn_Options_MatchLength3, &O::matchlength, 3, &O::btn_Options_MatchLength3, 0},
      {&O::btn_Options_MatchLength7, &O::matchlength, 7, &O::btn_Options_MatchLength3, 2},
  };
  auto lit = [](TButton** first) {
    if (first == &O::btn_Options_Difficulty1)
      return Lit(O::btn_Options_Difficulty1, O::btn_Options_Difficulty2, O::btn_Options_Difficulty3);
    if (first == &O::btn_Options_Radar1) return Lit(O::btn_Options_Radar1, O::btn_Options_Radar2, O::btn_Options_Radar3);
    if (first == &O::btn_Options_GameSpeed1)
      return Lit(O::btn_Options_GameSpeed1, O::btn_Options_GameSpeed2, O::btn_Options_GameSpeed3);
    return Lit(O::btn_Options_MatchLength3, O::btn_Options_MatchLength5, O::btn_Options_MatchLength7);
  };
  OpenFromTitle();
  // The defaults are lit at first: normal, small radar, normal speed, five minutes.
  EXPECT_EQ(lit(&O::btn_Options_Difficulty1), 1);
  EXPECT_EQ(lit(&O::btn_Options_Radar1), 1);
  EXPECT_EQ(lit(&O::btn_Options_GameSpeed1), 1);
  EXPECT_EQ(lit(&O::btn_Options_MatchLength3), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE((*c.button)->gName);
    Press(*c.button);
    EXPECT_EQ(*c.value, c.expected);
    EXPECT_EQ(lit(c.group), c.lit);
  }
  // The last of each group stands: hard, large radar, slow, seven minutes.
  EXPECT_EQ(gUpdatesPerSecond, 52);   // the engine file's 60, slow
  EXPECT_EQ(gUpdateTime, 19);
  Slide(O::sld_Options_SoundFX, 37);
  Slide(O::sld_Options_Music, 20);
  EXPECT_EQ(O::vol_SoundFX, 37.0f);
  EXPECT_EQ(O::vol_Music, 20.0f);
  EXPECT_EQ(Label(O::lbl_Options_SoundFX), "37%");
  EXPECT_EQ(Label(O::lbl_Options_Music), "20%");
  EXPECT_FLOAT_EQ(ChannelVolume(chn_Interface), 0.37f);
  EXPECT_FLOAT_EQ(ChannelVolume(chn_FX), 0.37f);

  Press(O::btn_Options_OK);
  for (const char* line : {"difficulty=3", "radar=2", "gamespeed=1", "matchlength=7", "soundfx=37", "music=20"})
    EXPECT_NE(OptionsFile().find(std::string(line) + "\r\n"), std::string::npos) << line;

  // The next start of the game: the store at its values at program load, the GUI built anew
  // and the options file read by the screen's set-up.
  O::ResetStoreForTests();
  BuildGui();
  EXPECT_EQ(O::difficulty, 3);
  EXPECT_EQ(O::radar, 2);
  EXPECT_EQ(O::gamespeed, 1);
  EXPECT_EQ(O::matchlength, 7);
  EXPECT_EQ(O::vol_SoundFX, 37.0f);
  EXPECT_EQ(O::vol_Music, 20.0f);
  EXPECT_EQ(gUpdateTime, 19);
  OpenFromTitle();
  EXPECT_EQ(lit(&O::btn_Options_Difficulty1), 2);
  EXPECT_EQ(lit(&O::btn_Options_Radar1), 2);
  EXPECT_EQ(lit(&O::btn_Options_GameSpeed1), 0);
  EXPECT_EQ(lit(&O::btn_Options_MatchLength3), 2);
  EXPECT_EQ(O::sld_Options_SoundFX->GetValue(), 37);
  EXPECT_EQ(O::sld_Options_Music->GetValue(), 20);
  EXPECT_EQ(Label(O::lbl_Options_SoundFX), "37%");
}

TEST_F(OptionsScreenTest, TheOptionsSavedWithOKAreUsedByTheNextMatch) {
  OpenFromTitle();
  Press(O::btn_Options_Difficulty1);
  Press(O::btn_Options_Radar3);
  Press(O::btn_Options_GameSpeed3);
  Press(O::btn_Options_MatchLength3);
  Slide(O::sld_Options_SoundFX, 40);
  Press(O::btn_Options_OK);
  // Whatever the store holds meanwhile, a match starts from the file.
  O::ResetStoreForTests();
  gUpdateTime = 0;
  StartMatch(0, 0);
  EXPECT_EQ(O::difficulty, 1);
  EXPECT_EQ(O::matchlength, 3);
  EXPECT_EQ(gUpdateTime, 1000 / 68);   // fast: the engine file's 60 and 8
  EXPECT_DOUBLE_EQ(RadarGeometry(O::radar).s, 0.2);   // the large radar
  Frames(120);
  // The match's sounds stay within half the effects volume.
  EXPECT_GT(TEngine_Match::volume, 0.0f);
  EXPECT_LE(TEngine_Match::volume, 0.4f * 0.5f + 1e-6f);
  EXPECT_FLOAT_EQ(ChannelVolume(chn_Interface), 0.4f);
}

TEST_F(OptionsScreenTest, LabelsFollowEachPlayersDevice) {
  gJoyCount = 1;
  ScriptJoyCount(1);
  OpenFromTitle();
  auto captions = [](int p) {
    return std::vector<std::string>{Caption(O::btn_Options_Left[p]), Caption(O::btn_Options_Right[p]),
                                    Caption(O::btn_Options_Up[p]), Caption(O::btn_Options_Down[p]),
                                    Caption(O::btn_Options_Shoot[p])};
  };
  auto keys = [](std::vector<int> codes) {
    std::vector<std::string> names;
    for (int code : codes) names.push_back(KeyString(code));
    return names;
  };
  EXPECT_EQ(captions(0), keys({37, 39, 38, 40, 32}));
  EXPECT_EQ(captions(1), keys({65, 68, 87, 83, 70}));
  EXPECT_EQ(Caption(O::btn_Options_Pause), KeyString(27));
  EXPECT_EQ(Caption(O::btn_Options_Replay), KeyString(112));
  EXPECT_FALSE(KeyString(37).empty());

  const ImagePtr keyboard = O::btn_Options_Joy[0]->gImage;
  Press(O::btn_Options_Joy[0]);
  EXPECT_EQ(O::j_Control[0], 1);
  const std::vector<std::string> pad = {"Pad Left", "Pad Right", "Pad Up", "Pad Down", "Button 0"};
  EXPECT_EQ(captions(0), pad);
  EXPECT_EQ(captions(1), keys({65, 68, 87, 83, 70}));   // the second player stays on his keys
  EXPECT_EQ(Caption(O::btn_Options_Pause), "Button 4");
  EXPECT_EQ(Caption(O::btn_Options_Replay), "Button 5");
  // The device button shows the joypad now: another picture of the same size.
  const ImagePtr joypad = O::btn_Options_Joy[0]->gImage;
  ASSERT_TRUE(keyboard && joypad);
  EXPECT_EQ(ImageWidth(joypad), 56);
  EXPECT_NE(LockImage(keyboard, 0, 1, 0)->pixels, LockImage(joypad, 0, 1, 0)->pixels);

  // One joypad is enough for either player here; switching back is always allowed.
  Press(O::btn_Options_Joy[1]);
  EXPECT_EQ(O::j_Control[1], 1);
  EXPECT_EQ(captions(1), pad);
  Press(O::btn_Options_Joy[0]);
  EXPECT_EQ(O::j_Control[0], 0);
  EXPECT_EQ(captions(0), keys({37, 39, 38, 40, 32}));
  Press(O::btn_Options_OK);
  EXPECT_NE(OptionsFile().find("j_Control1=1\r\n"), std::string::npos);
  // The next match start puts the second player back on the keyboard: one joypad only.
  StartMatch(0, 0);
  EXPECT_EQ(O::j_Control[1], 0);
}

TEST_F(OptionsScreenTest, SwitchingToAJoypadWithNoneAttachedOnlyTellsSo) {
  OpenFromTitle();
  const ImagePtr picture = O::btn_Options_Joy[0]->gImage;
  ScriptKeyPress(KEY_A);
  Press(O::btn_Options_Joy[0]);
  EXPECT_EQ(O::j_Control[0], 0);
  EXPECT_EQ(O::btn_Options_Joy[0]->gImage, picture);
  EXPECT_EQ(KeyHit(KEY_A), 1);   // no refresh ran, so nothing was flushed
  ASSERT_TRUE(TScreenMessage::List());
  ASSERT_EQ(TScreenMessage::Count(), 1);
  const TScreenMessage& m = TScreenMessage::List()->front();
  EXPECT_EQ(m.message, "No joypad found");
  EXPECT_EQ(m.x, 400);
  EXPECT_EQ(m.y, 300);
  EXPECT_EQ(m.finishtime - m.starttime, 2500);
  // Gone once its 2.5 seconds are up.
  AdvanceFakeClock(2501);
  MenuFrame();
  EXPECT_EQ(TScreenMessage::Count(), 0);
}

TEST_F(OptionsScreenTest, ACaptureTakesTheFirstHeldControlOrTimesOutWithNothing) {
  struct Case {
    const char* what;
    int device;
    std::function<void()> hold;   // done once the capture waits
    int expected;
    const char* caption;
  };
  const Case cases[] = {
      {"two keys: the lower code", 0, [] { ScriptKeyDown(90); ScriptKeyDown(73); }, 73, "I"},
      {"Escape is a key like any other", 0, [] { ScriptKeyDown(KEY_ESCAPE); }, 27, nullptr},
      {"keyboard time-out", 0, [] {}, 0, ""},
      {"button before the stick", 1, [] { ScriptJoyButton(0, 3, true); ScriptJoyAxes(0, -1, 0); }, 3, "Button 3"},
      {"button 0 is an answer", 1, [] { ScriptJoyButton(0, 0, true); }, 0, "Button 0"},
      {"a high button", 1, [] { ScriptJoyButton(0, 31, true); }, 31, "Button 31"},
      {"stick left", 1, [] { ScriptJoyAxes(0, -0.41f, 0); }, -1, "Pad Left"},
      {"stick right", 1, [] { ScriptJoyAxes(0, 0.41f, 0.9f); }, -2, "Pad Right"},
      {"stick up", 1, [] { ScriptJoyAxes(0, 0, -0.41f); }, -3, "Pad Up"},
      {"stick down", 1, [] { ScriptJoyAxes(0, 0.4f, 0.41f); }, -4, "Pad Down"},
      {"the bound itself does not count", 1, [] { ScriptJoyAxes(0, 0.4f, -0.4f); }, 0, "Button 0"},
  };
  gJoyCount = 1;
  ScriptJoyCount(1);
  OpenFromTitle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    O::j_Control[0] = c.device;
    O::j_Up[c.device] = 555;
    bool waited = false, messageShown = false, okHidden = false;
    int passes = 0;
    MenuFrame();   // the game clock as a frame of the screen leaves it
    const int start = gGameTime;
    Capture(O::btn_Options_Up[0], [&](int pass) {
      passes = pass + 1;
      if (pass == 0) {
        // The capture's own frame: its message and the OK button out of the way.
        const TScreenMessage& m = TScreenMessage::List()->front();
        messageShown = m.message == "Press a key or button for this control" && m.x == 400 &&
                       m.y == 560 && m.finishtime - m.starttime == 5000;
        okHidden = O::btn_Options_OK->gHidden == 1;
        c.hold();
      }
      waited = true;
      AdvanceFakeClock(1000);
    });
    EXPECT_TRUE(waited);
    EXPECT_TRUE(messageShown);
    EXPECT_TRUE(okHidden);
    EXPECT_EQ(O::j_Up[c.device], c.expected);
    if (c.caption) {
      EXPECT_EQ(Caption(O::btn_Options_Up[0]), c.caption);
    }
    // A time-out waits the full five seconds of game time; an answer comes at once.
    const bool timedOut = c.expected == 0 && std::string(c.what).find("button 0") == std::string::npos;
    EXPECT_EQ(passes, timedOut ? 6 : 1);
    if (timedOut) {
      EXPECT_GT(gGameTime - start, 5000);
    }
    // The refresh after it: OK back, the message gone, the held input flushed.
    EXPECT_EQ(O::btn_Options_OK->gHidden, 0);
    EXPECT_EQ(TScreenMessage::Count(), 0);
    EXPECT_EQ(KeyDown(73) + KeyDown(27) + JoyDown(3, 0), 0);
    ScriptJoyAxes(0, 0, 0);
  }
  EXPECT_EQ(ScreenName(), "screen_options");
}

TEST_F(OptionsScreenTest, ACloseRequestDuringACaptureEndsTheProgram) {
  OpenFromTitle();
  O::capturePassHook = [](int pass) {
    AdvanceFakeClock(100);
    if (pass == 2) ScriptCloseWindow();
  };
  EXPECT_THROW(Press(O::btn_Options_Down[0]), ProgramEnded);
  O::capturePassHook = nullptr;
}

TEST_F(OptionsScreenTest, AKeyCapturedForEachBindingDrivesTheHumanPlayer) {
  struct Binding {
    TButton** button;
    int key;
  };
  const Binding bindings[] = {{&O::btn_Options_Up[0], 73},    {&O::btn_Options_Down[0], 75},
                              {&O::btn_Options_Left[0], 74},  {&O::btn_Options_Right[0], 76},
                              {&O::btn_Options_Shoot[0], 81}};
  OpenFromTitle();
  for (const Binding& b : bindings) {
    Capture(*b.button, [&](int) { ScriptKeyDown(b.key); });
    EXPECT_EQ(Caption(*b.button), KeyString(b.key));
  }
  Press(O::btn_Options_OK);
  EXPECT_EQ(ScreenName(), "screen_start");
  O::ResetStoreForTests();   // the match reads the bindings from the file

  // The away side kicks off first: as a human side, its taker is the one steered, and once
  // the kick-off is ready and its message gone he reads the stick and waits for the kick.
  StartMatch(0, 1);
  EXPECT_EQ(O::j_Button[0], 81);
  ASSERT_TRUE(PlayUntil([] {
    return TEngine_Match::state == kStateCentre && TEngine_Match::setpieceready > 1 &&
           TScreenMessage::Count() == 0 && TPlayer::GetHumanPlayer();
  }));
  TPlayer* taker = TPlayer::GetHumanPlayer();
  struct Push {
    int key;
    float TJoy::*axis;
    float sign;
  };
  const Push pushes[] = {{73, &TJoy::axis_y, -1}, {75, &TJoy::axis_y, 1}, {74, &TJoy::axis_x, -1},
                         {76, &TJoy::axis_x, 1}};
  for (const Push& p : pushes) {
    SCOPED_TRACE(p.key);
    ScriptKeyDown(p.key);
    Frames(6);
    ASSERT_EQ(TPlayer::GetHumanPlayer(), taker);
    EXPECT_GT(taker->joy.*p.axis * p.sign, 0.2f);
    ScriptKeyUp(p.key);
    Frames(30);   // the stick settles back
  }
  // The old keys do nothing any more.
  ScriptKeyDown(KEY_UP);
  Frames(6);
  EXPECT_LT(std::fabs(taker->joy.axis_y), 0.2f);
  ScriptKeyUp(KEY_UP);
  // The kick: the human's taker kicks off and play is on.
  ScriptKeyDown(81);
  Frames(3);
  ScriptKeyUp(81);
  Frames(60);
  EXPECT_EQ(TEngine_Match::state, kStateInPlay);
}

// A device value only a hand-edited file holds: nothing of that player is read or shown, and
// his device button puts him back on the keyboard.
TEST_F(OptionsScreenTest, AHandEditedDeviceShowsNothingAndSwitchesBackToTheKeyboard) {
  gJoyCount = 2;
  ScriptJoyCount(2);
  std::string text = OptionsFile();
  text.replace(text.find("j_Control1=0"), 12, "j_Control1=7");
  WriteText(gSaveLoc + "Settings/Options.ini", text);
  O::LoadOptions();
  ASSERT_EQ(O::j_Control[1], 7);
  OpenFromTitle();
  for (TButton* b : {O::btn_Options_Left[1], O::btn_Options_Right[1], O::btn_Options_Up[1],
                     O::btn_Options_Down[1], O::btn_Options_Shoot[1]})
    EXPECT_EQ(Caption(b), "");
  const int before[4] = {O::j_Up[0], O::j_Up[1], O::j_Up[2], O::j_Up[3]};
  Press(O::btn_Options_Up[1]);   // no entry of his to capture into
  for (int i = 0; i < 4; ++i) EXPECT_EQ(O::j_Up[i], before[i]) << i;
  Press(O::btn_Options_Joy[1]);
  EXPECT_EQ(O::j_Control[1], 0);
  EXPECT_EQ(Caption(O::btn_Options_Up[1]), KeyString(87));
}

}  // namespace
