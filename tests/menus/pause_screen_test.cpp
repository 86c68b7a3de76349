// The pause menu over a headless match, driven by the engine frames and the shell's dispatcher:
// the clock across a pause, what pauses and what does not, bindings outside the input tables,
// the picture under the menu, Quit as a forfeit, Options and Tactics over the pause, the box of
// a failed options save over the paused match, and a kick held across it.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "run/headless_match.h"
#include "menus_fixture.h"

namespace {

using O = TScreen_Options;
using P = TScreen_Pause;

class PauseTest : public MenusTest {
 protected:
  // A match of the given controllers, played until the kick-off is under way.
  void StartAndPlay(int controller1, int controller2, int matchtype = TFixture::MATCH_QUICK) {
    StartMatch(controller1, controller2, matchtype);
    ASSERT_TRUE(PlayToKickOff());
  }
  static void PressPauseKey() {
    ScriptKeyPress(O::j_Pause[0]);
    Frames(1);
  }
  // Every player's and ball's position and the match's clock and score after each frame's
  // update, mixed into the digest.
  static uint64_t PlayAndDigest(int frames, uint64_t digest = 0) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      digest = MixPositionDigest(digest);
    }
    return digest;
  }
  static std::string TweenRender0() { return "TEngine_Match.Render(0.0000)"; }
};

TEST_F(PauseTest, ThePauseMenuLayoutHoldsItsButtonsAndNothingIsClipped) {
  ASSERT_TRUE(P::pan_Paused);
  for (TButton* b : {P::btn_Quit, P::btn_Options, P::btn_Tactics, P::btn_Help, P::btn_Continue}) {
    ASSERT_TRUE(b);
    EXPECT_EQ(b->parent, P::pan_Paused);
    ASSERT_TRUE(b->gLabel);
    EXPECT_LE(b->gLabel->Font()->TextWidth(b->GetText()), static_cast<int>(b->gW) - 8) << b->GetText();
  }
  TGuiScreen* screen = GetGuiScreen("screen_paused");
  ASSERT_TRUE(screen);
  ASSERT_EQ(screen->panels.size(), 1u);
  EXPECT_EQ(screen->panels[0], P::pan_Paused);
  EXPECT_LE(P::pan_Paused->gX + P::pan_Paused->gW, 800);
  EXPECT_LE(P::pan_Paused->gY + P::pan_Paused->gH, 600);
  ASSERT_TRUE(P::img_Pause);
  EXPECT_EQ(ImageWidth(P::img_Pause), 800);
  EXPECT_EQ(ImageHeight(P::img_Pause), 600);
}

// The match goes on from the moment it stopped: after a long pause it plays exactly the
// updates it plays without one, while the game clock ran on meanwhile.
TEST_F(PauseTest, PauseFreezesTheMatchAndResumesItExactly) {
  StartAndPlay(0, 0);
  const uint64_t straight = PlayAndDigest(300);
  TEngine_Match::EndMatch(0);
  TakeUpMatchOutcome();

  // The same 300 updates with ten seconds of pause after the 121st.
  StartAndPlay(0, 0);
  uint64_t digest = PlayAndDigest(120);
  ScriptKeyPress(O::j_Pause[0]);
  digest = PlayAndDigest(1, digest);   // its update runs, the frame is drawn, then the pause
  ASSERT_EQ(gEngineMode, 1);
  EXPECT_EQ(ScreenName(), "screen_paused");
  EXPECT_EQ(P::pausetime, gGameTime);
  const int updates = TEngine_Match::replayframetime;
  const int minute = TEngine_Match::matchmin;
  // A crowd chant that ends draws the next one from the match's random numbers: the sounds
  // stand still here, so the match's own timers alone decide what follows.
  Frames(600, 16, false);
  EXPECT_EQ(TEngine_Match::replayframetime, updates);
  EXPECT_EQ(TEngine_Match::matchmin, minute);
  EXPECT_EQ(gGameTime, P::pausetime + 9600);   // the game clock runs on
  ScriptKeyPress(O::j_Pause[0]);
  Frames(1, 16, false);   // no match update in the frame that resumes
  ASSERT_EQ(gEngineMode, 2);
  EXPECT_EQ(gGameTime, P::pausetime);   // resumed from the moment of pausing
  EXPECT_EQ(TEngine_Match::replayframetime, updates);
  EXPECT_EQ(PlayAndDigest(179, digest), straight);
}

TEST_F(PauseTest, WhatPausesAndWhatDoesNot) {
  auto key = [] { ScriptKeyPress(O::j_Pause[0]); };
  auto button = [] {
    ScriptJoyButton(0, O::j_Pause[1], true);
    ScriptJoyButton(0, O::j_Pause[1], false);
  };
  auto focus = [] { ScriptSuspend(true); };
  struct Case {
    const char* what;
    std::function<void()> press;
    bool inReplay;
    int mode;   // after the frame: 1 paused; in a replay the pause control ends the replay
  };
  const Case cases[] = {
      {"the pause key", key, false, 1},
      {"the joypad's pause button", button, false, 1},
      {"losing the focus", focus, false, 1},
      {"the pause key in a replay", key, true, 2},
      {"the pause button in a replay", button, true, 2},
      {"losing the focus in a replay", focus, true, 3},
  };
  ScriptJoyCount(1);
  ShowTitle();
  StartAndPlay(1, 0);
  Frames(120);   // something to replay
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.inReplay) {
      TEngine_Match::StartReplay();
      TakeUpMatchOutcome();
      ASSERT_EQ(gEngineMode, 3);
    }
    if (!c.inReplay) {
      EXPECT_FALSE(P::PauseMayFollow());
    }
    c.press();
    // The match frame a pause follows is the one kept for the picture under the menu.
    if (!c.inReplay) {
      EXPECT_TRUE(P::PauseMayFollow());
    }
    Frames(1);
    EXPECT_EQ(gEngineMode, c.mode);
    ScriptSuspend(false);
    if (c.mode == 1) {
      Frames(30);   // coming back to the window does not resume
      EXPECT_EQ(gEngineMode, 1);
      Press(P::btn_Continue);
      EXPECT_EQ(gEngineMode, 2);
      EXPECT_EQ(ScreenName(), "screen_start");   // the screen the match returns to
    } else if (c.mode == 3) {
      TEngine_Match::EndReplay();
      TakeUpMatchOutcome();
    }
    ASSERT_EQ(gEngineMode, 2);
  }
}

TEST_F(PauseTest, BindingsOutsideTheInputTablesNeverPause) {
  struct Case {
    int key, button;
  };
  const Case cases[] = {{-1, -1}, {300, 16}, {-9999, 31}, {9999, -4}, {256, 9999}};
  ScriptJoyCount(1);
  StartAndPlay(0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " button " << c.button);
    O::j_Pause[0] = c.key;
    O::j_Pause[1] = c.button;
    // Every key and button there is, pressed (but the replay's, which would start one): none
    // may be taken for these bindings.
    for (int k = 0; k < KEY_COUNT; ++k)
      if (k != O::j_Replay[0]) ScriptKeyPress(k);
    for (int b = 0; b < 32; ++b) {
      if (b == O::j_Replay[1]) continue;
      ScriptJoyButton(0, b, true);
      ScriptJoyButton(0, b, false);
    }
    ScriptJoyAxes(0, -1, 1);
    EXPECT_FALSE(P::PauseMayFollow());
    Frames(1);
    EXPECT_EQ(gEngineMode, 2);
    ScriptJoyAxes(0, 0, 0);
    FlushKeys();
    FlushJoy();
  }
}

// The key is read first, the joypad only when the key had nothing: a button press counted in
// the same frame as the key's pause resumes the match at the next frame.
TEST_F(PauseTest, AJoypadPressBesideThePauseKeyResumesAtTheNextFrame) {
  ScriptJoyCount(1);
  StartAndPlay(0, 0);
  ScriptKeyPress(O::j_Pause[0]);
  ScriptJoyButton(0, O::j_Pause[1], true);
  ScriptJoyButton(0, O::j_Pause[1], false);
  Frames(1);
  EXPECT_EQ(gEngineMode, 1);
  Frames(1);
  EXPECT_EQ(gEngineMode, 2);
}

TEST_F(PauseTest, TheFrozenPictureIsTheFrameShownAndIsNotDrawnAgain) {
  StartAndPlay(0, 0);
  SetMatchTraceLevel(1);
  const int revision = P::img_Pause->revision;
  ClearEngineCalls();
  ClearRecordedDrawCalls();
  PressPauseKey();
  ASSERT_EQ(gEngineMode, 1);
  // One update and one drawing of the match, then the grab of what that frame showed.
  EXPECT_EQ(std::count(EngineCalls().begin(), EngineCalls().end(), "TEngine_Match.Update"), 1);
  EXPECT_EQ(std::count(EngineCalls().begin(), EngineCalls().end(), TweenRender0()), 1);
  EXPECT_GT(P::img_Pause->revision, revision);
  EXPECT_EQ(std::count_if(RecordedDrawCalls().begin(), RecordedDrawCalls().end(),
                          [](const TDrawCall& c) { return c.op == "flip"; }),
            1);
  // A paused frame: the picture first, then the match at its last update, the menu over it.
  ClearEngineCalls();
  ClearRecordedDrawCalls();
  Frames(1);
  const auto& calls = RecordedDrawCalls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0].op, "cls");
  EXPECT_EQ(calls[1].image, P::img_Pause.get());
  EXPECT_EQ(calls[1].x, 0);
  EXPECT_EQ(calls[1].y, 0);
  EXPECT_EQ(EngineCalls(), std::vector<std::string>{TweenRender0()});
  // The menu frames of a modal pop-up over the pause show the picture as their backdrop.
  ClearRecordedDrawCalls();
  MenuFrame();
  bool backdrop = false;
  for (const TDrawCall& c : RecordedDrawCalls()) backdrop = backdrop || c.image == P::img_Pause.get();
  EXPECT_TRUE(backdrop);
}

TEST_F(PauseTest, QuitAsksAndYesRecordsAForfeitAndShowsTheRightScreen) {
  struct Case {
    const char* what;
    int controller1, controller2, matchtype;
    const char* screenBefore;   // what the tactics screen's OK showed before the match
    const char* screenAfter;
    int score1, score2;         // the forfeit over a 0-0
  };
  const Case cases[] = {
      {"quick match, home side human", 1, 0, TFixture::MATCH_QUICK, "screen_start", "screen_start", 0, 1},
      {"tournament, away side human", 0, 1, TFixture::MATCH_GROUP, "screen_groups", "screen_groups", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetScreen(c.screenBefore, 0);
    StartAndPlay(c.controller1, c.controller2, c.matchtype);
    TEngine_Match::scoreteam1 = TEngine_Match::scoreteam2 = 0;
    PressPauseKey();
    ASSERT_EQ(gEngineMode, 1);

    // No: the pause menu stays and the match can be resumed later.
    TGuiEvent::Create(GadgetSelect, P::btn_Quit);
    TGuiEvent::Create(GadgetSelect, TMessageBox::btn_MessageBox_No);
    Frames(1);
    EXPECT_EQ(gEngineMode, 1);
    EXPECT_EQ(ScreenName(), "screen_paused");
    EXPECT_EQ(TMessageBox::bMessageBoxIsUp, 0);
    EXPECT_EQ(fixture.result, 0);

    TGuiEvent::Create(GadgetSelect, P::btn_Quit);
    TGuiEvent::Create(GadgetSelect, TMessageBox::btn_MessageBox_Yes);
    Frames(1);
    EXPECT_EQ(gEngineMode, 0);
    EXPECT_EQ(ScreenName(), c.screenAfter);
    EXPECT_EQ(fixture.result, 1);
    EXPECT_EQ(fixture.score1, c.score1);
    EXPECT_EQ(fixture.score2, c.score2);
    EXPECT_EQ(TEngine_Match::fixture, nullptr);
    // The options were saved at the end of the match.
    EXPECT_EQ(FileType(gSaveLoc + "Settings/Options.ini"), 1);
  }
}

TEST_F(PauseTest, OptionsOverThePauseActAtOnceAndReturnToThePause) {
  StartAndPlay(1, 0);
  PressPauseKey();
  Press(P::btn_Options);
  EXPECT_EQ(ScreenName(), "screen_options");
  // The pause key does nothing while the options are over the pause menu.
  PressPauseKey();
  EXPECT_EQ(gEngineMode, 1);
  EXPECT_EQ(ScreenName(), "screen_options");
  // A new game speed changes the simulation rate at once, a new effects volume the match's
  // sounds.
  Press(O::btn_Options_GameSpeed3);
  EXPECT_EQ(gUpdateTime, 1000 / 68);
  Slide(O::sld_Options_SoundFX, 10);
  EXPECT_LE(TEngine_Match::volume, 0.1f * 0.5f + 1e-6f);
  Press(O::btn_Options_OK);
  EXPECT_EQ(ScreenName(), "screen_paused");
  EXPECT_EQ(gEngineMode, 1);
  Press(P::btn_Continue);
  EXPECT_EQ(gEngineMode, 2);
  EXPECT_EQ(O::gamespeed, 3);
}

// The box telling that the options could not be saved stands over the paused match it was
// opened from, whether the options' OK or Quit's end of the match saved them: its frames draw
// the frozen picture behind it, never the title's stadium.
TEST_F(PauseTest, TheOptionsSaveFailureBoxStandsOverThePausedMatch) {
  struct Case {
    const char* what;
    std::function<void()> road;
    const char* screenAfter;
  };
  const Case cases[] = {
      {"the options' OK over the pause", [] { Press(P::btn_Options); Press(O::btn_Options_OK); }, "screen_paused"},
      {"Quit Match", [] { Press(P::btn_Quit); }, "screen_start"},
  };
  // The title's stadium, so that a frame drawing it is seen.
  imgBg_Main = LoadImage("incbin::Inc/bg_main.png");
  struct Unload {
    ~Unload() { imgBg_Main = nullptr; }
  } unload;
  ASSERT_TRUE(imgBg_Main);
  const std::string options = gSaveLoc + "Settings/Options.ini";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShowTitle();
    StartAndPlay(1, 0);
    PressPauseKey();
    ASSERT_EQ(gEngineMode, 1);
    // A folder standing at the file's name: the options cannot be written.
    DeleteFile(options);
    ASSERT_TRUE(CreateDir(options));
    int boxes = 0;
    std::vector<const TImage*> behind;   // the pictures of the box's first frame
    TMessageBox::passHook = [&](int pass) {
      if (pass == 0) {
        ClearRecordedDrawCalls();
        return;
      }
      if (TMessageBox::lbl_MessageBox_Description->GetText() == GetLocaleText("CMESSAGE_OPTIONSSAVEFAILED")) {
        ++boxes;
        for (const TDrawCall& d : RecordedDrawCalls())
          if (d.image) behind.push_back(d.image);
      }
      TGuiEvent::Create(GadgetSelect, TMessageBox::btn_MessageBox_Yes);   // Quit's Yes, then OK
    };
    c.road();
    TMessageBox::passHook = nullptr;
    EXPECT_EQ(boxes, 1);
    ASSERT_FALSE(behind.empty());
    EXPECT_EQ(behind.front(), P::img_Pause.get());
    EXPECT_EQ(std::count(behind.begin(), behind.end(), imgBg_Main.get()), 0);
    EXPECT_EQ(ScreenName(), c.screenAfter);
    ASSERT_TRUE(DeleteDir(options));
    if (gEngineMode != 0) {
      TEngine_Match::EndMatch(0);
      TakeUpMatchOutcome();
    }
  }
}

TEST_F(PauseTest, TacticsIsDimmedWhenNoSideIsHuman) {
  struct Case {
    int controller1, controller2;
    float alpha;
  };
  const Case cases[] = {{0, 0, 0.5f}, {1, 0, 1.0f}, {0, 1, 1.0f}, {1, 1, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.controller1 << " " << c.controller2);
    StartMatch(c.controller1, c.controller2);
    Frames(2);
    PressPauseKey();
    ASSERT_EQ(gEngineMode, 1);
    EXPECT_EQ(P::btn_Tactics->gAlpha, c.alpha);
    Press(P::btn_Tactics);
    EXPECT_EQ(ScreenName(), c.alpha == 1.0f ? "screen_tactics" : "screen_paused");
    TEngine_Match::EndMatch(0);
    TakeUpMatchOutcome();
  }
}

// The tactics chosen over the pause are the ones the human side plays on with, where it stands;
// the pause key meanwhile does nothing, and OK comes back to the pause menu.
TEST_F(PauseTest, TacticsFromThePauseChangeTheFormationInPlay) {
  StartAndPlay(1, 0);
  const std::string before = TEngine_Match::club1->formation->name;
  const std::string computer = TEngine_Match::club2->formation->name;
  ASSERT_NE(before, "4-3-3");
  PressPauseKey();
  Press(P::btn_Tactics);
  ASSERT_EQ(ScreenName(), "screen_tactics");
  PressPauseKey();
  EXPECT_EQ(gEngineMode, 1);
  EXPECT_EQ(ScreenName(), "screen_tactics");
  Press(TScreen_Tactics::btn_Tactics[5]);   // 4-3-3
  Press(TScreen_Tactics::btn_OK);
  EXPECT_EQ(ScreenName(), "screen_paused");
  EXPECT_EQ(TEngine_Match::club1->formation->name, "4-3-3");
  EXPECT_EQ(TEngine_Match::club2->formation->name, computer);
  Press(P::btn_Continue);
  ASSERT_EQ(gEngineMode, 2);
  Frames(60);   // played on in it
  EXPECT_EQ(TEngine_Match::club1->formation->name, "4-3-3");
}

// The kick control chooses the pause menu's button under the pointer; held on after it chose
// Continue, it does not take the kick-off until it is released and pressed again.
TEST_F(PauseTest, AKickHeldAcrossTheResumeWaitsForItsRelease) {
  StartMatch(0, 1);
  ASSERT_TRUE(PlayUntil([] {
    return TEngine_Match::state == kStateCentre && TEngine_Match::setpieceready > 1 &&
           TScreenMessage::Count() == 0 && TPlayer::GetHumanPlayer();
  }));
  TPlayer* taker = TPlayer::GetHumanPlayer();
  PressPauseKey();
  ASSERT_EQ(gEngineMode, 1);
  EXPECT_EQ(taker->joy.kickenabled, 0);   // disarmed by the pause too
  ScriptMouseMove(P::btn_Continue->AbsoluteX() + 10, P::btn_Continue->AbsoluteY() + 10);
  ScriptKeyDown(O::j_Button[0]);
  Frames(1);
  ASSERT_EQ(gEngineMode, 2);
  EXPECT_EQ(taker->joy.kickenabled, 0);
  Frames(30);   // still held: no kick-off
  EXPECT_EQ(TEngine_Match::state, kStateCentre);
  ScriptKeyUp(O::j_Button[0]);
  Frames(2);
  EXPECT_EQ(taker->joy.kickenabled, 1);
  ScriptKeyPress(O::j_Button[0]);
  Frames(3);
  EXPECT_EQ(TEngine_Match::state, kStateInPlay);
}

}  // namespace
