// Stand-in for the groups screen until it is built: gadget references fetched
// by layout path, handlers that record their calls (shell/stub_calls.h).
#include <string>

#include "platform/gui/gui.h"
#include "shell/stub_calls.h"
#include "tournament/groups_screen.h"

// The button references stay null until SetUp fetches them.
TButton* TScreen_Groups::btn_Groups1 = nullptr;
TButton* TScreen_Groups::btn_Groups2 = nullptr;
TButton* TScreen_Groups::btn_KnockOut = nullptr;
TButton* TScreen_Groups::btn_Exit = nullptr;
TButton* TScreen_Groups::btn_OK = nullptr;
int TScreen_Groups::grouplist = 0;

namespace {
// The cast gives null when the gadget is of another kind, and unlike FetchGadget nothing is logged
// or put in its place, so a caller has to allow for null.
TButton* Button(const std::string& path) { return dynamic_cast<TButton*>(GetGadget(path)); }
std::string Num(int n) { return std::to_string(n); }
}  // namespace

int TScreen_Groups::SetUp() {
  RecordStubCall("TScreen_Groups.SetUp");
  btn_Groups1 = Button("pan_footergroups/btn_groups1");
  btn_Groups2 = Button("pan_footergroups/btn_groups2");
  btn_KnockOut = Button("pan_footergroups/btn_knockout");
  btn_Exit = Button("pan_footergroups/btn_exit");
  btn_OK = Button("pan_footergroups/btn_ok");
  return 0;
}
// The page becomes part of the recorded text, so a call with -1 is told apart from one with 0.
// grouplist is not touched and keeps its value whatever page is asked for.
int TScreen_Groups::SetUpScreen(int page) { RecordStubCall("TScreen_Groups.SetUpScreen(" + Num(page) + ")"); return 0; }
int TScreen_Groups::ButtonExit() { RecordStubCall("TScreen_Groups.ButtonExit"); return 0; }
int TScreen_Groups::ButtonOK() { RecordStubCall("TScreen_Groups.ButtonOK"); return 0; }
