// The pause menu: pausing and resuming a match, the frozen picture under the menu, and the
// handlers of its Quit and Options buttons (the shell's dispatcher calls the tactics screen and
// the help pop-up itself).
#include <string>

#include "core/drawing.h"
#include "core/game_clock.h"
#include "core/screen.h"
#include "match/engine_match.h"
#include "menus/options_store.h"
#include "menus/pause_screen.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/system.h"
#include "launcher/launcher.h"
#include "players/player.h"
#include "shell/message_box.h"
#include "shell/shell.h"
#include "team/club.h"

TPanel* TScreen_Pause::pan_Paused = nullptr;
TButton* TScreen_Pause::btn_Quit = nullptr;
TButton* TScreen_Pause::btn_Options = nullptr;
TButton* TScreen_Pause::btn_Tactics = nullptr;
TButton* TScreen_Pause::btn_Help = nullptr;
TButton* TScreen_Pause::btn_Continue = nullptr;
ImagePtr TScreen_Pause::img_Pause;
int TScreen_Pause::enginemode = 0;
std::string TScreen_Pause::currentscreen;
int& TScreen_Pause::pausetime = gPauseTime;

namespace {

TButton* Button(const std::string& path) { return dynamic_cast<TButton*>(GetGadget(path)); }

// The pause binding comes from a file the user can edit: only key codes and joypad buttons
// inside the tables that count presses are read; anything else (a stick direction, a button
// above 15, a hand-edited number) never pauses.
bool PauseKeyBound() {
  const int key = TScreen_Options::j_Pause[0];
  return key >= 0 && key < KEY_COUNT;
}

bool PauseButtonBound() {
  const int button = TScreen_Options::j_Pause[1];
  return gJoyCount != 0 && button >= 0 && button <= 15;
}

// The key is read first; the joypad only when the key had no press, so a button press stays
// counted for a later frame.
int PauseHit() {
  const int hit = PauseKeyBound() ? KeyHit(TScreen_Options::j_Pause[0]) : 0;
  if (hit != 0) return hit;
  return PauseButtonBound() ? JoyHit(TScreen_Options::j_Pause[1], 0) : 0;
}

// A kick button held across the pause or the resume does nothing until it is released.
void DisarmHumanKick() {
  if (TPlayer* human = TPlayer::GetHumanPlayer()) human->joy.kickenabled = 0;
}

bool BothSidesComputer() {
  return TEngine_Match::club1 && TEngine_Match::club2 && TEngine_Match::club1->controller == 0 &&
         TEngine_Match::club2->controller == 0;
}

void Pause() {
  TScreen_Pause::pausetime = gGameTime;
  TScreen_Pause::currentscreen = ScreenName();
  TScreen_Pause::enginemode = gEngineMode;
  gEngineMode = 1;
  GrabShownImage(TScreen_Pause::img_Pause, 0, 0, 0);
  SetScreen("screen_paused", 1);
  if (TButton* tactics = TScreen_Pause::btn_Tactics) tactics->SetAlpha(BothSidesComputer() ? 0.5f : 1.0f);
}

// False when refused: another screen (options, tactics) or a modal pop-up is over the menu.
bool Resume() {
  if (ScreenName() != "screen_paused") return false;
  if (TMessageBox::bMessageBoxIsUp == 1) return false;
  SetScreen(TScreen_Pause::currentscreen, 1);
  gEngineMode = TScreen_Pause::enginemode;
  // The clock's base moves on by the pause, so the match goes on from the moment it stopped.
  const unsigned paused = static_cast<unsigned>(ClockDiff(gGameTime, TScreen_Pause::pausetime));
  gStartTime = static_cast<int>(static_cast<unsigned>(gStartTime) + paused);
  gGameTime = ClockDiff(MilliSecs(), gStartTime);
  return true;
}

}  // namespace

int TScreen_Pause::SetUp() {
  pan_Paused = dynamic_cast<TPanel*>(GetGadget("pan_paused"));
  btn_Quit = Button("pan_paused/btn_quit");
  btn_Options = Button("pan_paused/btn_options");
  btn_Tactics = Button("pan_paused/btn_tactics");
  btn_Help = Button("pan_paused/btn_help");
  btn_Continue = Button("pan_paused/btn_continue");
  img_Pause = CreateImage(gScreenW, gScreenH, 1, DEFAULT_IMAGE_FLAGS);
  return 0;
}

int TScreen_Pause::CheckPause() {
  if (gEngineMode == 1) {
    // The focus is not consulted here: coming back to the window does not resume.
    if (PauseHit() != 0) PauseEngine(0);
    return 0;
  }
  int hit = PauseHit();
  if (hit == 0) hit = AppSuspended() ? 1 : 0;
  if (hit != 0) PauseEngine(1);
  return 0;
}

bool TScreen_Pause::PauseMayFollow() {
  if (PauseKeyBound() && KeyHitsPending(TScreen_Options::j_Pause[0]) != 0) return true;
  if (PauseButtonBound() && JoyHitsPending(TScreen_Options::j_Pause[1], 0) != 0) return true;
  return AppSuspended();
}

int TScreen_Pause::PauseEngine(int on) {
  AppLog("Pause:" + std::to_string(on));
  if (on == 1) {
    Pause();
  } else if (!Resume()) {
    return 0;
  }
  DisarmHumanKick();
  return 0;
}

int TScreen_Pause::RenderPause() {
  if (img_Pause) {
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    DrawImage(img_Pause, 0, 0, 0);
  }
  TEngine_Match::Render(0);
  RefreshGui();
  // The screen messages come and go over the rest, as over a menu.
  EndBackdrop();
  return 0;
}

int TScreen_Pause::Quit() {
  if (TMessageBox::DoMessage("CMESSAGE_QUIT", 1, "", "", "", "", 0) != 1) return 0;
  FlushMouse();
  TEngine_Match::EndMatch(1);
  FollowMatchEnd(TakeUpMatchOutcome());
  // The end of the match has shown the screen that follows it (the title menu, or the groups
  // or knock-out screen, which may have moved on to a new stage); the screen shown before the
  // pause only stands in when it showed none.
  if (ScreenName() == "screen_paused") SetScreen(currentscreen, 1);
  return 0;
}

int TScreen_Pause::Options() { return TScreen_Options::SetUpScreen(); }

void TScreen_Pause::ResetForTests() {
  pan_Paused = nullptr;
  btn_Quit = btn_Options = btn_Tactics = btn_Help = btn_Continue = nullptr;
  img_Pause.reset();
  enginemode = 0;
  currentscreen.clear();
  pausetime = 0;
}
