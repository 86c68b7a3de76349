// The main loop: the one-time set-up of the screens, the endless loop over menu frames and
// fixed-step engine frames, and the game clock.
#include "assets/assets.h"
#include "core/drawing.h"
#include "core/screen.h"
#include "core/screen_message.h"
#include "launcher/launcher.h"
#include "match/engine_match.h"
#include "shell/match_handover.h"
#include "menus/menu_screens.h"
#include "menus/options_store.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/input.h"
#include "platform/system.h"
#include "shell/message_box.h"
#include "shell/shell.h"
#include "shell/shell_internal.h"
#include "tournament/tournament_screens.h"

void SetUpScreens() {
  TNation::LoadData();
  TScreen_Help::SetUp();
  TMessageBox::SetUp();
  TScreen_Start::SetUp();
  TScreen_Pause::SetUp();
  TScreen_Options::SetUp();
  TScreen_ChooseNation::SetUp();
  TScreen_ChooseKits::SetUp();
  TScreen_Tactics::SetUp();
  TScreen_Groups::SetUp();
  TScreen_KnockOut::SetUp();
  LinkMatchToFrontEnd();
  TEngine_Match::SetUp();
  if (gDebugMode == 0) DoFade(0, imgSplashFront, 0, 0, "");
}

void MainLoop() {
  TScreen_Start::SetUpScreen();
  gLastFrameTime = MilliSecs();
  for (;;) MainLoopPass();
}

void MainLoopPass() {
  if (gEngineMode == 0) {
    CheckMusicTrack();
    MenuFrame();
    MenuEvents();
  } else {
    EngineFrame();
  }
}

static void DrawMenuBackground() {
  DrawImageRect(imgBg_Main, 0, 0, static_cast<float>(gScreenW), static_cast<float>(gScreenH), 0);
}

int MenuFrame() {
  DrawMenuFrame();
  Flip(gFlip);
  PollSystem();
  return 0;
}

void DrawMenuFrame() {
  gGameTime = ClockDiff(MilliSecs(), gStartTime);
  Cls();
  ResetDrawing("FFFFFF", 1, 1, 0, 3);
  SetScale(1, 1);
  const std::string screen = ScreenName();
  if (screen == "screen_start") {
    DrawMenuBackground();
    SetColor(255, 255, 255);
    SetAlpha(1);
    const int h = ImageHeight(imgTitle);
    DrawImage(imgTitle, static_cast<float>(gScreenW / 2), gOffSetY + 10 + static_cast<float>(h / 2), 0);
    if (gEngineMode == 0) DoCredits();
  } else if (screen == "screen_paused" && TScreen_Pause::img_Pause) {
    DrawImage(TScreen_Pause::img_Pause, 0, 0, 0);
  } else {
    DrawMenuBackground();
  }
  RefreshGui();
  TScreenMessage::DrawAll();
}

int EngineFrame() {
  CheckMusicTrack();
  const TEngineSteps steps = RunEngineSteps();
  FollowMatchEnd(steps.outcome);
  if (gEngineMode == 0) return 0;

  EngineRender(steps.tween);
  if (gEngineMode != 3) TScreen_Pause::CheckPause();
  return 0;
}

TEngineSteps RunEngineSteps() {
  // The engine modes read their keys through the polled state, so the window's events are read
  // here once a frame; a close request ends the program in a match, a pause or a replay alike.
  PollSystem();
  if (AppTerminate()) QuitGame();

  // One reading of the clock serves the whole frame, so no millisecond falls between two
  // readings; differences are taken so that they survive the clock's wrap-around.
  const int now = MilliSecs();
  gGameTime = ClockDiff(now, gStartTime);
  gFrameDelta = ClockDiff(now, gLastFrameTime);
  gLastFrameTime = now;
  gAccumulator += gFrameDelta;

  int step = gUpdateTime;
  if (gEngineMode == 3 && TEngine_Match::slowmo != 0) step *= 3;
  // The rate is kept within bounds elsewhere; a step below 1 ms would never end the loop.
  if (step < 1) step = 1;

  // The options may change in the menus between frames and in the pause menu's steps: the
  // match sees them as they stand at every step and at the drawing after the steps.
  HandOverMatchSettings();
  TEngineSteps steps;
  while (gAccumulator >= step) {
    switch (gEngineMode) {
      case 1: MenuEvents(); break;
      case 2: TEngine_Match::Update(); break;
      case 3: TEngine_Match::UpdateReplay(); break;
      default: break;
    }
    const TMatchOutcome outcome = TakeUpMatchOutcome();
    KeepMatchZooms(outcome);
    steps.outcome.Add(outcome);
    HandOverMatchSettings();
    gAccumulator -= step;
    ++steps.updates;
  }
  steps.tween = static_cast<float>(static_cast<double>(gAccumulator) / step);
  return steps;
}

TMatchOutcome TakeUpMatchOutcome() {
  const TMatchOutcome outcome = TEngine_Match::TakeOutcome();
  if (outcome.engineMode >= 0) gEngineMode = outcome.engineMode;
  return outcome;
}

int EngineRender(float tween) {
  DrawEngineFrame(tween);
  // A pause that follows this frame shows it frozen under its menu; keeping a frame costs a
  // copy of the whole window, so only such a frame is kept.
  if (gEngineMode == 2 && TScreen_Pause::PauseMayFollow()) KeepShownFrame();
  Flip(gFlip);
  return 0;
}

void DrawEngineFrame(float tween) {
  Cls();
  switch (gEngineMode) {
    case 1: TScreen_Pause::RenderPause(); break;
    case 2: TEngine_Match::Render(tween); break;
    case 3: TEngine_Match::RenderReplay(tween); break;
    default: break;
  }
  TScreenMessage::DrawAll();
}

void QuitGame() { EndProgram(0); }

int ShowTitleMenu() { return TScreen_Start::SetUpScreen(); }

void PlayMatch(TFixture* fixture, int kitchoice1, int kitchoice2, int controller1,
               int controller2, int tactics1, int tactics2) {
  TScreen_Options::LoadOptions();
  HandOverMatchSettings();
  StartMatch(fixture, kitchoice1, kitchoice2, controller1, controller2, tactics1, tactics2);
}

void PlayReplayFile(TReplay* replay) {
  if (!replay) return;
  TEngine_Match::SetUpReplay(replay);
  TakeUpMatchOutcome();
  gLastFrameTime = MilliSecs();
}

void FollowMatchEnd(const TMatchOutcome& outcome) {
  if (outcome.saveOptions) TScreen_Options::SaveOptions();
  if (outcome.ended) ShowScreenAfterMatch(outcome.fixture);
}

void ShowScreenAfterMatch(TFixture* fixture) {
  if (!fixture || fixture->matchtype == TFixture::MATCH_QUICK) {
    ShowTitleMenu();
    return;
  }
  fixture->FinalizeResult();
  TScreen_Groups::SetUpScreen(-1);
}

void ResetShellGlobals() {
  gEngineMode = 0;
  gStartTime = 0;
  gGameTime = 0;
  gUpdatesPerSecond = 0;
  gUpdateTime = 0;
  gLastFrameTime = 0;
  gFrameDelta = 0;
  gAccumulator = 0;
  ResetNavigationState();
  ResetMusicState();
  ResetCreditsState();
  TMessageBox::ResetForTests();
}
