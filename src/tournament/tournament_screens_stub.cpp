// Stand-in for the tournament and match set-up screens until they are
// built: gadget references fetched by layout path, handlers that record their calls
// (shell/stub_calls.h).
#include <string>

#include "platform/gui/gui.h"
#include "shell/stub_calls.h"
#include "tournament/tournament_screens.h"

// Static members need one definition outside their class, and here they start out null. A class
// holds one set of references for the whole program, so what one test fetches is still there for
// the next until ResetTournamentScreensForTests clears it.
TButton* TScreen_ChooseNation::btn_Cancel = nullptr;
TButton* TScreen_ChooseNation::btn_OK = nullptr;
TButton* TScreen_ChooseNation::btn_Team[32] = {};
TButton* TScreen_ChooseKits::btn_P1 = nullptr;
TButton* TScreen_ChooseKits::btn_P2 = nullptr;
TButton* TScreen_ChooseKits::btn_ChangeKits = nullptr;
TButton* TScreen_ChooseKits::btn_Cancel = nullptr;
TButton* TScreen_ChooseKits::btn_OK = nullptr;
TButton* TScreen_Tactics::btn_Cancel = nullptr;
TButton* TScreen_Tactics::btn_OK = nullptr;
TButton* TScreen_Tactics::btn_Tactics[14] = {};
TButton* TScreen_Groups::btn_Groups1 = nullptr;
TButton* TScreen_Groups::btn_Groups2 = nullptr;
TButton* TScreen_Groups::btn_KnockOut = nullptr;
TButton* TScreen_Groups::btn_Exit = nullptr;
TButton* TScreen_Groups::btn_OK = nullptr;

namespace {
// The cast gives null both when the path finds no gadget and when the gadget found is not a
// TButton. A mistyped path therefore raises no error here and shows up only as a null reference.
TButton* Button(const std::string& path) { return dynamic_cast<TButton*>(GetGadget(path)); }
std::string Num(int n) { return std::to_string(n); }
}  // namespace

// The call is recorded before the lookups, so it is logged even if a path finds nothing. Gadgets
// are looked up at the moment of the call: the layout has to exist by then, and calling again
// fetches afresh.
int TScreen_ChooseNation::SetUp() {
  RecordStubCall("TScreen_ChooseNation.SetUp");
  btn_Cancel = Button("pan_footernations/btn_cancel");
  btn_OK = Button("pan_footernations/btn_ok");
  return 0;
}
// The argument becomes part of the recorded text, so index 3 logs
// "TScreen_ChooseNation.ChooseTeam(3)" and a test can tell which team was asked for. The index is
// not range-checked or used for anything else.
int TScreen_ChooseNation::ChooseTeam(int index) { RecordStubCall("TScreen_ChooseNation.ChooseTeam(" + Num(index) + ")"); return 0; }
int TScreen_ChooseNation::ButtonCancel() { RecordStubCall("TScreen_ChooseNation.ButtonCancel"); return 0; }
int TScreen_ChooseNation::ButtonOK() { RecordStubCall("TScreen_ChooseNation.ButtonOK"); return 0; }

int TScreen_ChooseKits::SetUp() {
  RecordStubCall("TScreen_ChooseKits.SetUp");
  btn_P1 = Button("pan_footerkits/btn_player1");
  btn_P2 = Button("pan_footerkits/btn_player2");
  btn_ChangeKits = Button("pan_footerkits/btn_changekits");
  btn_Cancel = Button("pan_footerkits/btn_cancel");
  btn_OK = Button("pan_footerkits/btn_ok");
  return 0;
}
int TScreen_ChooseKits::ButtonP1() { RecordStubCall("TScreen_ChooseKits.ButtonP1"); return 0; }
int TScreen_ChooseKits::ButtonP2() { RecordStubCall("TScreen_ChooseKits.ButtonP2"); return 0; }
// The recorded name follows the method, ButtonChangeKit, and not the plural of btn_ChangeKits.
// Tests compare against this exact text.
int TScreen_ChooseKits::ButtonChangeKit() { RecordStubCall("TScreen_ChooseKits.ButtonChangeKit"); return 0; }
int TScreen_ChooseKits::ButtonCancel() { RecordStubCall("TScreen_ChooseKits.ButtonCancel"); return 0; }
int TScreen_ChooseKits::ButtonOK() { RecordStubCall("TScreen_ChooseKits.ButtonOK"); return 0; }

int TScreen_Tactics::SetUp() {
  RecordStubCall("TScreen_Tactics.SetUp");
  btn_Cancel = Button("pan_footertactics/btn_cancel");
  btn_OK = Button("pan_footertactics/btn_ok");
  // Layout names count from 1 and the array from 0: entry 0 takes btn_tac1 and entry 13 takes
  // btn_tac14. The bound must stay equal to the size of btn_Tactics.
  for (int i = 0; i < 14; ++i) btn_Tactics[i] = Button("pan_tactics/btn_tac" + Num(i + 1));
  return 0;
}
int TScreen_Tactics::SetUpScreen(int team) { RecordStubCall("TScreen_Tactics.SetUpScreen(" + Num(team) + ")"); return 0; }
int TScreen_Tactics::ButtonTactics(int n) { RecordStubCall("TScreen_Tactics.ButtonTactics(" + Num(n) + ")"); return 0; }
int TScreen_Tactics::ButtonCancel() { RecordStubCall("TScreen_Tactics.ButtonCancel"); return 0; }
int TScreen_Tactics::ButtonOK() { RecordStubCall("TScreen_Tactics.ButtonOK"); return 0; }

int TScreen_Groups::SetUp() {
  RecordStubCall("TScreen_Groups.SetUp");
  btn_Groups1 = Button("pan_footergroups/btn_groups1");
  btn_Groups2 = Button("pan_footergroups/btn_groups2");
  btn_KnockOut = Button("pan_footergroups/btn_knockout");
  btn_Exit = Button("pan_footergroups/btn_exit");
  btn_OK = Button("pan_footergroups/btn_ok");
  return 0;
}
int TScreen_Groups::SetUpScreen(int page) { RecordStubCall("TScreen_Groups.SetUpScreen(" + Num(page) + ")"); return 0; }
int TScreen_Groups::ButtonExit() { RecordStubCall("TScreen_Groups.ButtonExit"); return 0; }
int TScreen_Groups::ButtonOK() { RecordStubCall("TScreen_Groups.ButtonOK"); return 0; }

// This screen fetches no gadgets, so the reset below has nothing to clear for it.
int TScreen_KnockOut::SetUp() { RecordStubCall("TScreen_KnockOut.SetUp"); return 0; }
int TScreen_KnockOut::SetUpScreen() { RecordStubCall("TScreen_KnockOut.SetUpScreen"); return 0; }

// Clears references only; the recorded calls are left alone. A button added to one of these
// classes needs a line here too, or its pointer outlives the test that fetched it.
void ResetTournamentScreensForTests() {
  TScreen_ChooseNation::btn_Cancel = TScreen_ChooseNation::btn_OK = nullptr;
  // The loop variable is a reference to the pointer, so the assignment reaches the array entry and
  // not a copy.
  for (TButton*& b : TScreen_ChooseNation::btn_Team) b = nullptr;
  TScreen_ChooseKits::btn_P1 = TScreen_ChooseKits::btn_P2 = TScreen_ChooseKits::btn_ChangeKits = nullptr;
  TScreen_ChooseKits::btn_Cancel = TScreen_ChooseKits::btn_OK = nullptr;
  TScreen_Tactics::btn_Cancel = TScreen_Tactics::btn_OK = nullptr;
  for (TButton*& b : TScreen_Tactics::btn_Tactics) b = nullptr;
  TScreen_Groups::btn_Groups1 = TScreen_Groups::btn_Groups2 = TScreen_Groups::btn_KnockOut = nullptr;
  TScreen_Groups::btn_Exit = TScreen_Groups::btn_OK = nullptr;
}
