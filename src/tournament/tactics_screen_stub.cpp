// Stand-in for the tactics screen until it is built: gadget references fetched
// by layout path, handlers that record their calls (shell/stub_calls.h).
#include <string>

#include "platform/gui/gui.h"
#include "shell/stub_calls.h"
#include "tournament/tactics_screen.h"

TButton* TScreen_Tactics::btn_Cancel = nullptr;
TButton* TScreen_Tactics::btn_OK = nullptr;
TButton* TScreen_Tactics::btn_Tactics[14] = {};

namespace {
TButton* Button(const std::string& path) { return dynamic_cast<TButton*>(GetGadget(path)); }
std::string Num(int n) { return std::to_string(n); }
}  // namespace

int TScreen_Tactics::SetUp() {
  RecordStubCall("TScreen_Tactics.SetUp");
  btn_Cancel = Button("pan_footertactics/btn_cancel");
  btn_OK = Button("pan_footertactics/btn_ok");
  // The layout counts its buttons from 1 and the array from 0: i = 0 fetches btn_tac1 and i = 13
  // fetches btn_tac14.
  for (int i = 0; i < 14; ++i) btn_Tactics[i] = Button("pan_tactics/btn_tac" + Num(i + 1));
  return 0;
}
// The parameter hides the static member of the same name, so the side recorded is the one asked
// for and the member is left alone.
int TScreen_Tactics::SetUpScreen(int team) { RecordStubCall("TScreen_Tactics.SetUpScreen(" + Num(team) + ")"); return 0; }
// Only the number is recorded; no tactic is loaded or stored.
int TScreen_Tactics::ButtonTactics(int n) { RecordStubCall("TScreen_Tactics.ButtonTactics(" + Num(n) + ")"); return 0; }
int TScreen_Tactics::ButtonCancel() { RecordStubCall("TScreen_Tactics.ButtonCancel"); return 0; }
int TScreen_Tactics::ButtonOK() { RecordStubCall("TScreen_Tactics.ButtonOK"); return 0; }
