// Stand-in for the kit and controller screen until it is built: gadget references fetched
// by layout path, handlers that record their calls (shell/stub_calls.h).
#include <string>

#include "platform/gui/gui.h"
#include "shell/stub_calls.h"
#include "tournament/choose_kits.h"

// choose_kits.cpp defines these same members, so a program can link only one of the two files.
TButton* TScreen_ChooseKits::btn_P1 = nullptr;
TButton* TScreen_ChooseKits::btn_P2 = nullptr;
TButton* TScreen_ChooseKits::btn_ChangeKits = nullptr;
TButton* TScreen_ChooseKits::btn_Cancel = nullptr;
TButton* TScreen_ChooseKits::btn_OK = nullptr;
TFixture* TScreen_ChooseKits::fixture = nullptr;
// Stays 0 here unless a caller sets it, since ButtonChangeKit only records its call.
int TScreen_ChooseKits::kitorder = 0;
TNation* TScreen_ChooseKits::nation1 = nullptr;
TNation* TScreen_ChooseKits::nation2 = nullptr;
ImagePtr TScreen_ChooseKits::imgKit1;
ImagePtr TScreen_ChooseKits::imgKit2;
int TScreen_ChooseKits::p1 = 0;
int TScreen_ChooseKits::p2 = 0;

namespace {
// Gives null when the gadget at the path is not a button, so a wrong layout shows up as a null
// pointer.
TButton* Button(const std::string& path) { return dynamic_cast<TButton*>(GetGadget(path)); }
}  // namespace

int TScreen_ChooseKits::SetUp() {
  RecordStubCall("TScreen_ChooseKits.SetUp");
  btn_P1 = Button("pan_footerkits/btn_player1");
  btn_P2 = Button("pan_footerkits/btn_player2");
  btn_ChangeKits = Button("pan_footerkits/btn_changekits");
  btn_Cancel = Button("pan_footerkits/btn_cancel");
  btn_OK = Button("pan_footerkits/btn_ok");
  return 0;
}
// Keeps what it is handed without reading the fixture, so a null one is accepted. The nations, the
// kit order and the images stay as they were; a caller that needs them must set them itself.
int TScreen_ChooseKits::SetUpScreen(TFixture* f, int c1, int c2) {
  RecordStubCall("TScreen_ChooseKits.SetUpScreen");
  fixture = f;
  p1 = c1;
  p2 = c2;
  return 0;
}
// The handlers change no state: after ButtonP1 the controller in p1 is still the one SetUpScreen
// stored.
int TScreen_ChooseKits::ButtonP1() { RecordStubCall("TScreen_ChooseKits.ButtonP1"); return 0; }
int TScreen_ChooseKits::ButtonP2() { RecordStubCall("TScreen_ChooseKits.ButtonP2"); return 0; }
int TScreen_ChooseKits::ButtonChangeKit() { RecordStubCall("TScreen_ChooseKits.ButtonChangeKit"); return 0; }
int TScreen_ChooseKits::ButtonCancel() { RecordStubCall("TScreen_ChooseKits.ButtonCancel"); return 0; }
int TScreen_ChooseKits::ButtonOK() { RecordStubCall("TScreen_ChooseKits.ButtonOK"); return 0; }
