// Stand-in for the choose-nation screen until it is built: gadget references fetched
// by layout path, handlers that record their calls (shell/stub_calls.h).
#include <string>

#include "platform/gui/gui.h"
#include "shell/stub_calls.h"
#include "tournament/choose_nation.h"

TButton* TScreen_ChooseNation::btn_Cancel = nullptr;
TButton* TScreen_ChooseNation::btn_OK = nullptr;
// The entries stay null, because this SetUp fetches only the two footer buttons.
TButton* TScreen_ChooseNation::btn_Team[32] = {};

namespace {
// Null when the gadget found is not a button.
TButton* Button(const std::string& path) { return dynamic_cast<TButton*>(GetGadget(path)); }
std::string Num(int n) { return std::to_string(n); }
}  // namespace

int TScreen_ChooseNation::SetUp() {
  RecordStubCall("TScreen_ChooseNation.SetUp");
  btn_Cancel = Button("pan_footernations/btn_cancel");
  btn_OK = Button("pan_footernations/btn_ok");
  return 0;
}
// The argument becomes part of the recorded text, so a quick match leaves
// "TScreen_ChooseNation.SetUpScreen(1)" and a tournament the same with 0.
int TScreen_ChooseNation::SetUpScreen(int quickmatch) { RecordStubCall("TScreen_ChooseNation.SetUpScreen(" + Num(quickmatch) + ")"); return 0; }
// Records the entry index, not the nation id, and stores no pick.
int TScreen_ChooseNation::ChooseTeam(int index) { RecordStubCall("TScreen_ChooseNation.ChooseTeam(" + Num(index) + ")"); return 0; }
int TScreen_ChooseNation::ButtonCancel() { RecordStubCall("TScreen_ChooseNation.ButtonCancel"); return 0; }
int TScreen_ChooseNation::ButtonOK() { RecordStubCall("TScreen_ChooseNation.ButtonOK"); return 0; }
