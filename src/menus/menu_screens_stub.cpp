// Stand-in for the title menu, the pause menu and the help pop-up until they are built: the
// gadget references are fetched by layout path, the handlers record their calls
// (shell/stub_calls.h), and the pause menu keeps what the game clock needs across a pause.
#include <string>

#include "core/screen.h"
#include "menus/menu_screens.h"
#include "menus/options_store.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/input.h"
#include "platform/system.h"
#include "shell/message_box.h"
#include "shell/shell.h"
#include "shell/stub_calls.h"
#include "tournament/tournament_screens.h"

TButton* TScreen_Start::btn_ExitGame = nullptr;
TButton* TScreen_Start::btn_NewGame = nullptr;
TButton* TScreen_Start::btn_LoadGame = nullptr;
TButton* TScreen_Start::btn_QuickGame = nullptr;
TButton* TScreen_Start::btn_StartOptions = nullptr;
TButton* TScreen_Start::btn_Replays = nullptr;
TButton* TScreen_Start::btn_LoadUp = nullptr;
TButton* TScreen_Start::btn_LoadDown = nullptr;
TButton* TScreen_Start::btn_Load = nullptr;
TButton* TScreen_Start::btn_Delete = nullptr;
TPanel* TScreen_Start::pan_Load = nullptr;
TTable* TScreen_Start::tbl_Load = nullptr;

TButton* TScreen_Pause::btn_Quit = nullptr;
TButton* TScreen_Pause::btn_Options = nullptr;
TButton* TScreen_Pause::btn_Tactics = nullptr;
TButton* TScreen_Pause::btn_Help = nullptr;
TButton* TScreen_Pause::btn_Continue = nullptr;
// The value of gGameTime when the pause began; PauseEngine(0) works out the length of the pause
// from it.
int TScreen_Pause::pausetime = 0;
ImagePtr TScreen_Pause::img_Pause;

TPanel* TScreen_Help::pan_HelpFore = nullptr;

namespace {
TButton* Button(const std::string& path) { return dynamic_cast<TButton*>(GetGadget(path)); }
// The screen to go back to, written when a pause begins and read when it ends.
std::string pausedScreen;
// The engine mode to restore after a pause. It starts at 2, the mode in which CheckPause lets a
// pause begin.
int pausedMode = 2;
}  // namespace

int TScreen_Start::SetUp() {
  RecordStubCall("TScreen_Start.SetUp");
  btn_NewGame = Button("pan_start/btn_newgame");
  btn_LoadGame = Button("pan_start/btn_loadgame");
  btn_QuickGame = Button("pan_start/btn_quickgame");
  btn_StartOptions = Button("pan_start/btn_options");
  btn_Replays = Button("pan_start/btn_replays");
  pan_Load = dynamic_cast<TPanel*>(GetGadget("pan_load"));
  tbl_Load = dynamic_cast<TTable*>(GetGadget("pan_load/tbl_load"));
  btn_LoadUp = Button("pan_load/btn_up");
  btn_LoadDown = Button("pan_load/btn_down");
  btn_Load = Button("pan_load/btn_load");
  btn_Delete = Button("pan_load/btn_delete");
  return 0;
}

int TScreen_Start::SetUpScreen() {
  RecordStubCall("TScreen_Start.SetUpScreen");
  SetScreen("screen_start", 1);
  TNation::LoadData();
  return 0;
}

int TScreen_Start::NewGame() { RecordStubCall("TScreen_Start.NewGame"); return 0; }
int TScreen_Start::LoadGame() { RecordStubCall("TScreen_Start.LoadGame"); return 0; }
int TScreen_Start::QuickGame() { RecordStubCall("TScreen_Start.QuickGame"); return 0; }
int TScreen_Start::ButtonStartOptions() { RecordStubCall("TScreen_Start.ButtonStartOptions"); return 0; }
int TScreen_Start::ButtonReplays() { RecordStubCall("TScreen_Start.ButtonReplays"); return 0; }
int TScreen_Start::ButtonLoadUp() { RecordStubCall("TScreen_Start.ButtonLoadUp"); return 0; }
int TScreen_Start::ButtonLoadDown() { RecordStubCall("TScreen_Start.ButtonLoadDown"); return 0; }
int TScreen_Start::ButtonLoad() { RecordStubCall("TScreen_Start.ButtonLoad"); return 0; }
int TScreen_Start::ButtonDelete() { RecordStubCall("TScreen_Start.ButtonDelete"); return 0; }

void TScreen_Start::ResetForTests() {
  // The list holds the addresses of the static pointers, so the loop clears the members themselves
  // and not copies of them.
  for (TButton** b : {&btn_ExitGame, &btn_NewGame, &btn_LoadGame, &btn_QuickGame, &btn_StartOptions,
                      &btn_Replays, &btn_LoadUp, &btn_LoadDown, &btn_Load, &btn_Delete})
    *b = nullptr;
  pan_Load = nullptr;
  tbl_Load = nullptr;
}

int TScreen_Pause::SetUp() {
  RecordStubCall("TScreen_Pause.SetUp");
  btn_Quit = Button("pan_paused/btn_quit");
  btn_Options = Button("pan_paused/btn_options");
  btn_Tactics = Button("pan_paused/btn_tactics");
  btn_Help = Button("pan_paused/btn_help");
  btn_Continue = Button("pan_paused/btn_continue");
  // The image takes the window's size as it is now, so gScreenW and gScreenH must be set before
  // SetUp runs.
  img_Pause = CreateImage(gScreenW, gScreenH, 1, DYNAMICIMAGE);
  return 0;
}

// Mode 2 can only pause and mode 1 can only resume; in other modes the key does nothing. The else
// keeps one call from doing both, since PauseEngine(1) has already set the mode to 1 when it
// returns.
int TScreen_Pause::CheckPause() {
  RecordStubCall("TScreen_Pause.CheckPause");
  const int key = TScreen_Options::j_Pause[0];
  if (gEngineMode == 2) {
    // A suspended application pauses by itself, but coming back does not resume it: that takes the
    // key.
    if (KeyHit(key) || AppSuspended()) PauseEngine(1);
  } else if (gEngineMode == 1) {
    if (KeyHit(key)) PauseEngine(0);
  }
  return 0;
}

// 1 pauses and 0 resumes; for another value the call is recorded and nothing changes.
int TScreen_Pause::PauseEngine(int on) {
  RecordStubCall("TScreen_Pause.PauseEngine(" + std::to_string(on) + ")");
  if (on == 1) {
    // Clock, screen name and mode are saved first because the lines below overwrite the mode and
    // the screen.
    pausetime = gGameTime;
    pausedScreen = ScreenName();
    pausedMode = gEngineMode;
    gEngineMode = 1;
    // Grabbed before SetScreen, while the screen being paused is still the current one.
    if (img_Pause) GrabImage(img_Pause, 0, 0);
    SetScreen("screen_paused", 1);
  } else if (on == 0) {
    // Resumes only from the pause screen itself, and not while a message box is up, so the pause
    // key cannot restart play beneath an open box.
    if (ScreenName() != "screen_paused" || TMessageBox::bMessageBoxIsUp == 1) return 0;
    SetScreen(pausedScreen, 1);
    gEngineMode = pausedMode;
    // Moves the start forward by the length of the pause. With a start of 1000, a pause at game
    // time 5000 and a resume at 8000, the start becomes 4000; the system clock then reads 9000, so
    // the game time below is 5000 again.
    gStartTime += gGameTime - pausetime;
    // Worked out again at once, so that code running later in this frame does not see a time that
    // includes the pause.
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
  // The file's own two variables go back to their starting values as well, or a saved screen would
  // carry over into the next test.
  pausedScreen.clear();
  pausedMode = 2;
}

// These members are also defined in help_screen.cpp and help_screen_stub.cpp, so a program can
// link only one of the three.
int TScreen_Help::SetUp() {
  RecordStubCall("TScreen_Help.SetUp");
  pan_HelpFore = dynamic_cast<TPanel*>(GetGadget("pan_helpfore"));
  return 0;
}

int TScreen_Help::DoHelp() { RecordStubCall("TScreen_Help.DoHelp"); return 0; }
void TScreen_Help::ResetForTests() { pan_HelpFore = nullptr; }
