// The main loop's frames: fixed steps from an accumulator, the tween fraction, mode changes
// during the steps, the game clock across a pause, the menu frame and the way out.
#include <algorithm>
#include <climits>
#include <cstdio>

#include "shell_fixture.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

std::string TweenCall(const char* name, double tween) {
  char text[64];
  std::snprintf(text, sizeof text, "%s(%.4f)", name, tween);
  return text;
}

class MainLoopTest : public ShellTest {
 protected:
  void StartEngine(int mode, int updateTime) {
    gEngineMode = mode;
    gUpdateTime = updateTime;
    gStartTime = MilliSecs();
    gLastFrameTime = MilliSecs();
    gAccumulator = 0;
  }
  void Frame(int ms) {
    AdvanceFakeClock(ms);
    EngineFrame();
  }
};

struct StepCase {
  int updateTime;
  int mode;
  int slowmo;
  std::vector<int> frames;   // real milliseconds before each frame
  int steps;                 // steps run over all frames
  int accumulator;           // left after the last frame
  double tween;              // of the last frame
};

TEST_F(MainLoopTest, StepsAndTweenFollowTheAccumulator) {
  const StepCase cases[] = {
      {16, 2, 0, {1000}, 62, 8, 0.5},          // 62 steps of 16 ms in a second, 8 ms left
      {16, 2, 0, {10, 10}, 1, 4, 0.25},        // a short frame runs none, the next catches up
      {16, 2, 0, {16}, 1, 0, 0.0},             // exactly one step leaves no tween
      {16, 2, 0, {0}, 0, 0, 0.0},
      {7, 2, 0, {5}, 0, 5, 5.0 / 7},           // the fastest rate
      {500, 2, 0, {1499}, 2, 499, 0.998},      // the slowest rate
      {16, 3, 0, {100}, 6, 4, 0.25},           // a replay at normal speed
      {16, 3, 1, {100}, 2, 4, 4.0 / 48},       // slow motion: three times the step
      {16, 2, 1, {100}, 6, 4, 0.25},           // slow motion counts only in a replay
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.updateTime << " mode " << c.mode << " slowmo "
                                    << c.slowmo << " first frame " << c.frames[0]);
    ClearEngineCalls();
    ClearRecordedDrawCalls();
    StartEngine(c.mode, c.updateTime);
    TEngine_Match::slowmo = c.slowmo;
    for (int ms : c.frames) Frame(ms);
    const char* step = c.mode == 3 ? "TEngine_Match.UpdateReplay" : "TEngine_Match.Update";
    const char* render = c.mode == 3 ? "TEngine_Match.RenderReplay" : "TEngine_Match.Render";
    EXPECT_EQ(CountCalls(step), c.steps);
    EXPECT_EQ(gAccumulator, c.accumulator);
    EXPECT_EQ(EngineCalls().back() == "TScreen_Pause.CheckPause" ? EngineCalls()[EngineCalls().size() - 2]
                                                                 : EngineCalls().back(),
              TweenCall(render, c.tween));
    EXPECT_EQ(CountDraws("flip"), static_cast<int>(c.frames.size()));
  }
}

TEST_F(MainLoopTest, TheClockIsReadOnceAndSurvivesWrapAround) {
  gEngineMode = 2;
  gUpdateTime = 16;
  SetFakeMilliSecs(INT_MAX - 5);
  gStartTime = INT_MAX - 1005;
  gLastFrameTime = INT_MAX - 5;
  SetFakeMilliSecs(INT_MIN + 26);   // 32 ms later, past the wrap
  EngineFrame();
  EXPECT_EQ(gFrameDelta, 32);
  EXPECT_EQ(CountCalls("TEngine_Match.Update"), 2);
  EXPECT_EQ(gGameTime, 1032);
  EXPECT_EQ(gLastFrameTime, INT_MIN + 26);
}

TEST_F(MainLoopTest, ModeChangesDuringTheStepsTakeEffectAtTheNextStep) {
  struct Case {
    int changeAfter;   // the update after which the mode changes
    int newMode;
    int updates, replays;
    bool rendered;
  };
  const Case cases[] = {
      {2, 0, 2, 0, false},   // the match ended: the rest runs nothing, no drawing, no pause check
      {1, 3, 1, 9, true},    // a replay asked for: the rest are replay steps
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newMode);
    ClearEngineCalls();
    StartEngine(2, 16);
    int updates = 0;
    SetEngineCallHook([&](const std::string& call) {
      if (call == "TEngine_Match.Update" && ++updates == c.changeAfter) {
        TEngine_Match::outcome.engineMode = c.newMode;   // as the match asks for a mode
        TEngine_Match::slowmo = 1;   // changes the step length only from the next frame on
      }
    });
    ScriptSuspend(true);   // the window loses the focus: it would pause a match
    Frame(160);
    ScriptSuspend(false);
    SetEngineCallHook(nullptr);
    EXPECT_EQ(CountCalls("TEngine_Match.Update"), c.updates);
    EXPECT_EQ(CountCalls("TEngine_Match.UpdateReplay"), c.replays);
    EXPECT_EQ(gAccumulator, 0);
    EXPECT_EQ(gEngineMode, c.newMode);   // neither mode 0 nor a replay pauses
    EXPECT_EQ(CountDraws("flip"), c.rendered ? 1 : 0);
    ClearRecordedDrawCalls();
    TEngine_Match::slowmo = 0;
  }
}

// A match that ends in a step is followed only after the steps, outside the match's calls: the
// options written and the title menu shown (a quick match), nothing more of the match run or
// drawn in that frame.
TEST_F(MainLoopTest, AMatchThatEndsInAStepIsFollowedAfterTheSteps) {
  TempDir save;
  CreateDir(save / "Settings");
  gSaveLoc = save.path() + "/";
  MakeScreen("screen_start", {});
  MakeScreen("screen_match", {});
  SetScreen("screen_match", 0);
  StartEngine(2, 16);
  int updates = 0;
  std::string screenInTheStep;
  int optionsInTheStep = -1;
  SetEngineCallHook([&](const std::string& call) {
    if (call != "TEngine_Match.Update" || ++updates != 2) return;
    TEngine_Match::EndMatch(0);
    screenInTheStep = ScreenName();
    optionsInTheStep = FileType(save / "Settings/Options.ini");
  });
  Frame(160);
  SetEngineCallHook(nullptr);
  EXPECT_EQ(screenInTheStep, "screen_match");
  EXPECT_EQ(optionsInTheStep, 0);
  EXPECT_EQ(CountCalls("TEngine_Match.Update"), 2);
  EXPECT_EQ(gEngineMode, 0);
  EXPECT_EQ(ScreenName(), "screen_start");
  EXPECT_EQ(FileType(save / "Settings/Options.ini"), 1);
  EXPECT_EQ(CountDraws("flip"), 0);
  gSaveLoc.clear();
}

TEST_F(MainLoopTest, TheGameClockStandsStillForTheMatchAcrossAPause) {
  TPanel* paused = CreatePanel("pan_paused", 0, 0, 800, 600, nullptr);
  TScreen_Pause::btn_Help = CreateButton("btn_help", "Help", 10, 10, 100, 30, paused);
  MakeScreen("screen_match", {});
  MakeScreen("screen_paused", {paused});
  SetScreen("screen_match", 0);
  TScreen_Pause::img_Pause = CreateImage(800, 600);
  StartEngine(2, 16);

  Frame(4992);   // 312 steps, nothing left over
  EXPECT_EQ(gGameTime, 4992);
  // The pause key is seen only after the frame has been drawn.
  ScriptKeyPress(TScreen_Options::j_Pause[0]);
  ClearEngineCalls();
  Frame(16);
  EXPECT_EQ(gEngineMode, 1);
  // The picture kept for the pause menu is the frame just shown, not drawn a second time.
  EXPECT_EQ(EngineCalls(), (std::vector<std::string>{"TEngine_Match.Update",
                                                   TweenCall("TEngine_Match.Render", 0)}));
  EXPECT_EQ(TScreen_Pause::pausetime, 5008);

  // The pause menu's input runs once per step: none in a frame without a step. Help without
  // its pop-up's layout only says so in the log, which shows when the press was handled.
  LogRecorder log;
  const auto helpPresses = [&] {
    return std::count_if(log.lines.begin(), log.lines.end(),
                         [](const std::string& line) { return line.rfind("Help gadget missing", 0) == 0; });
  };
  TGuiEvent::Create(GadgetSelect, TScreen_Pause::btn_Help);
  ClearEngineCalls();
  Frame(10);
  EXPECT_EQ(helpPresses(), 0);
  EXPECT_EQ(CountCalls(TweenCall("TEngine_Match.Render", 0)), 1);   // the paused frame
  Frame(3000);
  EXPECT_EQ(helpPresses(), 1);
  EXPECT_EQ(gGameTime, 8018);   // the clock runs on while paused

  ScriptKeyPress(TScreen_Options::j_Pause[0]);
  Frame(4);
  EXPECT_EQ(gEngineMode, 2);
  EXPECT_EQ(gGameTime, 5008);   // resumed from the value at pausing
  Frame(100);
  EXPECT_EQ(gGameTime, 5108);
}

TEST_F(MainLoopTest, ClosingTheWindowEndsTheProgramInEveryEngineMode) {
  // Even a frame too short for a step reads the request: nothing waits for a key or a menu.
  for (int mode : {1, 2, 3}) {
    SCOPED_TRACE(mode);
    ResetInput();
    StartEngine(mode, 16);
    EXPECT_NO_THROW(Frame(100));
    ClearEngineCalls();
    ScriptCloseWindow();
    EXPECT_THROW(Frame(1), ProgramEnded);
    EXPECT_EQ(CountCalls("TEngine_Match.Update") + CountCalls("TEngine_Match.UpdateReplay"), 0);
  }
}

TEST_F(MainLoopTest, MenuFrameDrawsTheTitleScreen) {
  imgBg_Main = CreateImage(64, 48);
  imgTitle = CreateImage(300, 101);
  MidHandleImage(imgTitle);
  MakeScreen("screen_start", {});
  SetScreen("screen_start", 0);
  gScreenW = 1024;
  gScreenH = 768;
  gOffSetY = 84;
  gFlip = 1;
  gStartTime = MilliSecs() - 1234;
  MenuFrame();
  EXPECT_EQ(gGameTime, 1234);
  const auto& calls = RecordedDrawCalls();
  auto find = [&](const TImage* image) {
    return std::find_if(calls.begin(), calls.end(), [&](const TDrawCall& c) { return c.image == image; });
  };
  auto bg = find(imgBg_Main.get());
  ASSERT_NE(bg, calls.end());
  EXPECT_EQ(bg->op, "imagerect");
  EXPECT_EQ(bg->w, 1024);
  EXPECT_EQ(bg->h, 768);
  auto title = find(imgTitle.get());
  ASSERT_NE(title, calls.end());
  EXPECT_GT(title, bg);
  EXPECT_EQ(title->x, 512);
  EXPECT_EQ(title->y, 84 + 10 + 50);
  EXPECT_EQ(calls.back().op, "flip");
  EXPECT_EQ(calls.back().frame, 1);
}

TEST_F(MainLoopTest, MenuFrameOnThePauseScreenShowsTheGrabbedFrame) {
  imgBg_Main = CreateImage(64, 48);
  MakeScreen("screen_paused", {});
  SetScreen("screen_paused", 0);
  for (bool grabbed : {true, false}) {
    SCOPED_TRACE(grabbed);
    TScreen_Pause::img_Pause = grabbed ? CreateImage(800, 600) : nullptr;
    ClearRecordedDrawCalls();
    MenuFrame();
    const TImage* expected = grabbed ? TScreen_Pause::img_Pause.get() : imgBg_Main.get();
    bool seen = false;
    for (const TDrawCall& c : RecordedDrawCalls()) seen = seen || c.image == expected;
    EXPECT_TRUE(seen);
  }
}

TEST_F(MainLoopTest, CreditsRunOnlyOnTheTitleScreenInTheMenus) {
  LogRecorder log;
  credits = {"First line", "", "Last line"};
  MakeScreen("screen_start", {});
  MakeScreen("screen_options", {});
  SetScreen("screen_start", 0);
  gStartTime = MilliSecs();
  auto messages = [&] {
    int n = 0;
    for (const std::string& line : log.lines) n += line.rfind("Create message: ", 0) == 0 ? 1 : 0;
    return n;
  };
  AdvanceFakeClock(5000);
  MenuFrame();
  EXPECT_EQ(messages(), 0);   // strictly after 5000 ms
  AdvanceFakeClock(1);
  MenuFrame();
  EXPECT_EQ(messages(), 1);
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Create message: First line"), log.lines.end());
  AdvanceFakeClock(5000);
  MenuFrame();
  AdvanceFakeClock(1);
  MenuFrame();   // the empty line takes its turn without a log line
  EXPECT_EQ(messages(), 1);
  // Away from the title screen the ticker stands; back on it the next line shows at once.
  SetScreen("screen_options", 0);
  AdvanceFakeClock(20000);
  MenuFrame();
  EXPECT_EQ(messages(), 1);
  SetScreen("screen_start", 0);
  gEngineMode = 1;   // a message box over the pause menu would not tick either
  MenuFrame();
  EXPECT_EQ(messages(), 1);
  gEngineMode = 0;
  MenuFrame();
  EXPECT_EQ(messages(), 2);
  EXPECT_EQ(log.lines.back(), "Create message: Last line");
}

TEST_F(MainLoopTest, MainLoopShowsTheTitleMenuAndEndsOnAClose) {
  MakeScreen("screen_options", {});
  MakeScreen("screen_start", {});
  SetScreen("screen_options", 0);
  AdvanceFakeClock(77);
  ScriptCloseWindow();
  EXPECT_THROW(MainLoop(), ProgramEnded);
  EXPECT_EQ(ScreenName(), "screen_start");
  EXPECT_EQ(gLastFrameTime, MilliSecs());
}

TEST_F(MainLoopTest, SetUpScreensRunsEverySetUpInOrderAndFadesTheSplashOut) {
  // The options screen's set-up writes and reads the options file of the user data folder.
  TempDir save;
  CreateDir(save / "Settings");
  gSaveLoc = save.path() + "/";
  // The title menu's set-up is seen by the exit button's frame it fetches.
  CreatePanel("pan_exitgame", 0, 0, 30, 30, nullptr);
  // The help pop-up's set-up is seen by the panel it fetches.
  CreatePanel("pan_helpfore", 0, 0, 30, 30, nullptr);
  std::vector<std::string> order;
  SetEngineCallHook([&](const std::string& call) {
    if (TScreen_Start::pan_ExitGame && std::count(order.begin(), order.end(), "TScreen_Start.SetUp") == 0)
      order.push_back("TScreen_Start.SetUp");
    order.push_back(call);
  });
  for (int debug : {0, 1}) {
    SCOPED_TRACE(debug);
    ClearEngineCalls();
    ClearRecordedDrawCalls();
    TScreen_Start::ResetForTests();
    TScreen_Help::ResetForTests();
    order.clear();
    gDebugMode = debug;
    SetUpScreens();
    const std::vector<std::string> expected = {"TScreen_Start.SetUp", "TEngine_Match.SetUp"};
    EXPECT_EQ(order, expected);
    // The help pop-up's, the pause menu's and the options screen's set-ups ran: the help's
    // panel, the picture under the pause and the options file.
    EXPECT_TRUE(TScreen_Help::pan_HelpFore);
    EXPECT_TRUE(TScreen_Pause::img_Pause);
    EXPECT_EQ(FileType(save / "Settings/Options.ini"), 1);
    EXPECT_EQ(CountDraws("flip"), debug ? 0 : 51);
  }
}

}  // namespace
