// Stand-in for the title menu until it is built: the gadget references are fetched by layout
// path and the handlers record their calls (shell/stub_calls.h).
#include <string>

#include "menus/title_screen.h"
#include "platform/gui/gui.h"
#include "shell/stub_calls.h"
#include "tournament/nation.h"

// Gives callers a title menu whose buttons do nothing: SetUp looks up the gadgets, SetUpScreen
// shows the menu, and the handlers just log that they were called and return 0. The gadget
// pointers are shared statics, null until SetUp fills them and again after ResetForTests. No
// handler reads them, so a gadget missing from the layout stops nothing here.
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

namespace {
// Null both when the lookup returns null and when the gadget found is no TButton, since a pointer
// dynamic_cast does not throw.
TButton* Button(const std::string& path) { return dynamic_cast<TButton*>(GetGadget(path)); }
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
  // These two calls are real, not just recorded: the menu screen is selected and the nation load
  // is called again at each showing.
  SetScreen("screen_start", 1);
  TNation::LoadData();
  return 0;
}

// The handlers from here to ButtonDelete change no menu state; a test sees a click only through
// the recorded call.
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
  // Loops over the addresses of the pointers, so the statics themselves are cleared and not
  // copies. The gadgets are not deleted here; SetUp has to run again to refill the references.
  for (TButton** b : {&btn_ExitGame, &btn_NewGame, &btn_LoadGame, &btn_QuickGame, &btn_StartOptions,
                      &btn_Replays, &btn_LoadUp, &btn_LoadDown, &btn_Load, &btn_Delete})
    *b = nullptr;
  pan_Load = nullptr;
  tbl_Load = nullptr;
}
