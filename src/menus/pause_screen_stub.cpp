// Stand-in for the pause menu until it is built: the gadget references are fetched by layout
// path, the handlers record their calls (shell/stub_calls.h), and the pause keeps what the game
// clock needs across it.
#include <string>

#include "core/screen.h"
#include "menus/options_store.h"
#include "menus/pause_screen.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/input.h"
#include "platform/system.h"
#include "shell/message_box.h"
#include "shell/shell.h"
#include "shell/stub_calls.h"

// Carries the game clock across a pause: CheckPause reads the key and the focus to pick a
// direction, and PauseEngine switches mode, screen and clock. Pausing stores the screen name,
// engine mode and game time that resuming needs, so the two halves work as a pair. Drawing and the
// button handlers only log their calls.
TButton* TScreen_Pause::btn_Quit = nullptr;
TButton* TScreen_Pause::btn_Options = nullptr;
TButton* TScreen_Pause::btn_Tactics = nullptr;
TButton* TScreen_Pause::btn_Help = nullptr;
TButton* TScreen_Pause::btn_Continue = nullptr;
int TScreen_Pause::pausetime = 0;
ImagePtr TScreen_Pause::img_Pause;

namespace {
TButton* Button(const std::string& path) { return dynamic_cast<TButton*>(GetGadget(path)); }
std::string pausedScreen;
int pausedMode = 2;
}  // namespace

int TScreen_Pause::SetUp() {
  RecordStubCall("TScreen_Pause.SetUp");
  btn_Quit = Button("pan_paused/btn_quit");
  btn_Options = Button("pan_paused/btn_options");
  btn_Tactics = Button("pan_paused/btn_tactics");
  btn_Help = Button("pan_paused/btn_help");
  btn_Continue = Button("pan_paused/btn_continue");
  img_Pause = CreateImage(gScreenW, gScreenH, 1, DYNAMICIMAGE);
  return 0;
}

int TScreen_Pause::CheckPause() {
  RecordStubCall("TScreen_Pause.CheckPause");
  const int key = TScreen_Options::j_Pause[0];
  // Mode 2 can only pause and mode 1 only resume; the else keeps one call from doing both, as
  // PauseEngine(1) sets mode 1 itself. Losing focus pauses, but regaining it does not resume.
  if (gEngineMode == 2) {
    if (KeyHit(key) || AppSuspended()) PauseEngine(1);
  } else if (gEngineMode == 1) {
    if (KeyHit(key)) PauseEngine(0);
  }
  return 0;
}

int TScreen_Pause::PauseEngine(int on) {
  RecordStubCall("TScreen_Pause.PauseEngine(" + std::to_string(on) + ")");
  if (on == 1) {
    pausetime = gGameTime;
    // Saved before both are overwritten below; a second pause in a row would store the pause
    // screen as the one to return to.
    pausedScreen = ScreenName();
    pausedMode = gEngineMode;
    gEngineMode = 1;
    if (img_Pause) GrabImage(img_Pause, 0, 0);
    SetScreen("screen_paused", 1);
  } else if (on == 0) {
    // Refused before anything changes, so the mode stays 1 and a later key press can try again.
    if (ScreenName() != "screen_paused" || TMessageBox::bMessageBoxIsUp == 1) return 0;
    SetScreen(pausedScreen, 1);
    gEngineMode = pausedMode;
    // Moves the start later by the time spent paused: paused at 5000 and resumed at 8000, it
    // shifts by 3000, so the game time goes on from about 5000.
    gStartTime += gGameTime - pausetime;
    gGameTime = ClockDiff(MilliSecs(), gStartTime);
  }
  return 0;
}

int TScreen_Pause::RenderPause() { RecordStubCall("TScreen_Pause.RenderPause"); return 0; }
int TScreen_Pause::Options() { RecordStubCall("TScreen_Pause.Options"); return 0; }
int TScreen_Pause::Quit() { RecordStubCall("TScreen_Pause.Quit"); return 0; }

void TScreen_Pause::ResetForTests() {
  btn_Quit = btn_Options = btn_Tactics = btn_Help = btn_Continue = nullptr;
  pausetime = 0;
  img_Pause.reset();
  pausedScreen.clear();
  pausedMode = 2;
}
