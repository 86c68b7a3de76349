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

// The paused match lies under the menus until it goes on: under the pause menu and the screens
// opened over it (options, tactics), whose modal loops (a message box, a key capture) draw their
// frames here, and under the pause menu still while Quit's end of the match saves the options.
static bool PausedMatchBehind(const std::string& screen) {
  return screen == "screen_paused" || gEngineMode == 1;
}

int MenuFrame() {
  DrawMenuFrame();
  Flip(gFlip);
  PollSystem();
  return 0;
}

void DrawMenuFrame() {
  gGameTime = ClockDiff(MilliSecs(), gStartTime);
  // The pictures and the gadgets stay the same from frame to frame while nobody touches the
  // menu; the screen messages (the credits) come and go over them.
  BeginBackdrop();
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
  } else if (PausedMatchBehind(screen) && TScreen_Pause::img_Pause) {
    DrawImage(TScreen_Pause::img_Pause, 0, 0, 0);
  } else {
    DrawMenuBackground();
  }
  RefreshGui();
  EndBackdrop();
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
  TStepHooks hooks;
  hooks.pauseStep = [] { MenuEvents(); };
  // The options may change in the menus between frames and in the pause menu's steps: the
  // match sees them as they stand at every step and at the drawing after the steps.
  hooks.betweenSteps = [](const TMatchOutcome& outcome) {
    KeepMatchZooms(outcome);
    HandOverMatchSettings();
  };
  return RunMatchSteps(hooks);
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
  // A paused match is a menu sitting idle: its picture (the frozen match and the menu's gadgets,
  // up to the pause's EndBackdrop) stays the same from frame to frame while nobody touches it.
  if (gEngineMode == 1) BeginBackdrop();
  DrawMatchFrame(tween, [] { TScreen_Pause::RenderPause(); });
}

void QuitGame() { EndProgram(0); }

int ShowTitleMenu() { return TScreen_Start::SetUpScreen(); }

void PlayMatch(TFixture* fixture, int kitchoice1, int kitchoice2, int controller1,
               int controller2, int tactics1, int tactics2) {
  TScreen_Options::LoadOptions();
  HandOverMatchSettings();
  StartMatch(fixture, kitchoice1, kitchoice2, controller1, controller2, tactics1, tactics2);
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
  ResetGameClock();
  ResetNavigationState();
  ResetMusicState();
  ResetCreditsState();
  TMessageBox::ResetForTests();
}
