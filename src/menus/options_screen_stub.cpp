// Stand-in for the options screen until it is built: gadget references fetched by layout path
// and handlers that record their calls (shell/stub_calls.h). The store itself is
// options_store.cpp.
#include <string>

#include "keynames/keynames.h"
#include "menus/options_store.h"
#include "platform/gui/gui.h"
#include "platform/input.h"
#include "platform/language.h"
#include "shell/stub_calls.h"

// Holds the references to the options screen's gadgets and answers the calls meant for its
// handlers. SetUp looks the gadgets up, then has the store create and load the options file. That
// load runs setters which come back to SetUpPanel_Options here, so control passes both ways
// between the two halves of TScreen_Options. The handlers record the call and return a fixed or
// preset number, while GetButtonLabel does real work on the store's j_Control and the key name
// table.
TSlider* TScreen_Options::sld_Options_SoundFX = nullptr;
TSlider* TScreen_Options::sld_Options_Music = nullptr;
TButton* TScreen_Options::btn_Options_Difficulty1 = nullptr;
TButton* TScreen_Options::btn_Options_Difficulty2 = nullptr;
TButton* TScreen_Options::btn_Options_Difficulty3 = nullptr;
TButton* TScreen_Options::btn_Options_Radar1 = nullptr;
TButton* TScreen_Options::btn_Options_Radar2 = nullptr;
TButton* TScreen_Options::btn_Options_Radar3 = nullptr;
TButton* TScreen_Options::btn_Options_GameSpeed1 = nullptr;
TButton* TScreen_Options::btn_Options_GameSpeed2 = nullptr;
TButton* TScreen_Options::btn_Options_GameSpeed3 = nullptr;
TButton* TScreen_Options::btn_Options_MatchLength3 = nullptr;
TButton* TScreen_Options::btn_Options_MatchLength5 = nullptr;
TButton* TScreen_Options::btn_Options_MatchLength7 = nullptr;
TButton* TScreen_Options::btn_Options_Joy[2] = {nullptr, nullptr};
TButton* TScreen_Options::btn_Options_Left[2] = {nullptr, nullptr};
TButton* TScreen_Options::btn_Options_Right[2] = {nullptr, nullptr};
TButton* TScreen_Options::btn_Options_Up[2] = {nullptr, nullptr};
TButton* TScreen_Options::btn_Options_Down[2] = {nullptr, nullptr};
TButton* TScreen_Options::btn_Options_Shoot[2] = {nullptr, nullptr};
TButton* TScreen_Options::btn_Options_Pause = nullptr;
TButton* TScreen_Options::btn_Options_Replay = nullptr;
TButton* TScreen_Options::btn_Options_OK = nullptr;
// Handed back by GetNewControl as if the player had just pressed it. The resting value 0 equals
// the answer of a capture that ran out of time.
int TScreen_Options::stubNextControl = 0;

namespace {
// The cast gives null for a gadget that is not a button, so a path naming another kind of gadget
// never yields a pointer of the wrong type.
TButton* Button(const std::string& path) { return dynamic_cast<TButton*>(GetGadget(path)); }
std::string Num(int n) { return std::to_string(n); }
}  // namespace

int TScreen_Options::SetUp() {
  RecordStubCall("TScreen_Options.SetUp");
  sld_Options_SoundFX = dynamic_cast<TSlider*>(GetGadget("pan_options/sld_volumefx"));
  sld_Options_Music = dynamic_cast<TSlider*>(GetGadget("pan_options/sld_volumemusic"));
  btn_Options_Difficulty1 = Button("pan_options/btn_easy");
  btn_Options_Difficulty2 = Button("pan_options/btn_normal");
  btn_Options_Difficulty3 = Button("pan_options/btn_hard");
  btn_Options_Radar1 = Button("pan_options/btn_radar1");
  btn_Options_Radar2 = Button("pan_options/btn_radar2");
  btn_Options_Radar3 = Button("pan_options/btn_radar3");
  btn_Options_GameSpeed1 = Button("pan_options/btn_gamespeed1");
  btn_Options_GameSpeed2 = Button("pan_options/btn_gamespeed2");
  btn_Options_GameSpeed3 = Button("pan_options/btn_gamespeed3");
  btn_Options_MatchLength3 = Button("pan_options/btn_mins3");
  btn_Options_MatchLength5 = Button("pan_options/btn_mins5");
  btn_Options_MatchLength7 = Button("pan_options/btn_mins7");
  // One button per player and action, although the store keeps two bindings for each, one per
  // device. For i = 1 the first path is pan_options/btn_left1.
  for (int i = 0; i < 2; ++i) {
    btn_Options_Left[i] = Button("pan_options/btn_left" + Num(i));
    btn_Options_Right[i] = Button("pan_options/btn_right" + Num(i));
    btn_Options_Up[i] = Button("pan_options/btn_up" + Num(i));
    btn_Options_Down[i] = Button("pan_options/btn_down" + Num(i));
    btn_Options_Shoot[i] = Button("pan_options/btn_shoot" + Num(i));
  }
  btn_Options_Pause = Button("pan_options/btn_pause");
  btn_Options_Replay = Button("pan_options/btn_replay");
  btn_Options_OK = Button("pan_options/btn_ok");
  // Comes last because the load ends in ButtonGameSpeed and ButtonMatchLength, which both refresh
  // the panel; by then the references above are filled.
  SetUpOptionsFile();
  return 0;
}

int TScreen_Options::SetUpScreen() { RecordStubCall("TScreen_Options.SetUpScreen"); return 0; }

// The store's four button setters all end here, so a change of option also drops whatever GUI
// events were waiting.
int TScreen_Options::SetUpPanel_Options() {
  RecordStubCall("TScreen_Options.SetUpPanel_Options");
  // The real refresh sets the sliders, which queues events, then discards the whole queue.
  FlushGuiEvents();
  return 0;
}

int TScreen_Options::ButtonChangeJoy(int player) { RecordStubCall("TScreen_Options.ButtonChangeJoy(" + Num(player) + ")"); return 0; }
int TScreen_Options::ButtonOptionsOK() { RecordStubCall("TScreen_Options.ButtonOptionsOK"); return 0; }

// Returns at once without waiting for input; the player number only goes into the record.
int TScreen_Options::GetNewControl(int player) {
  RecordStubCall("TScreen_Options.GetNewControl(" + Num(player) + ")");
  return stubNextControl;
}

std::string TScreen_Options::GetButtonLabel(int code, int player) {
  // The player is checked before j_Control is indexed, as it has two entries. Any other number
  // becomes device -1 and ends in the empty label.
  const int device = (player == 0 || player == 1) ? j_Control[player] : -1;
  if (device == 0) {
    // Bindings come from an editable file and may lie outside the key name table, so both ends are
    // checked before the cast to an unsigned index.
    if (code < 0 || code >= static_cast<int>(keystring.size())) return "";
    return keystring[static_cast<size_t>(code)];
  }
  if (device == 1) {
    // Code -3 gives the JoyUp text, and code 4 the JoyButton text followed by " 4".
    switch (code) {
      case -1: return GetLocaleText("JoyLeft");
      case -2: return GetLocaleText("JoyRight");
      case -3: return GetLocaleText("JoyUp");
      case -4: return GetLocaleText("JoyDown");
      default: return GetLocaleText("JoyButton") + " " + Num(code);
    }
  }
  // Also reached for devices above 1, which the store's loader lets through up to 10.
  return "";
}

void TScreen_Options::ResetForTests() {
  ResetStoreForTests();
  sld_Options_SoundFX = sld_Options_Music = nullptr;
  // The list holds the addresses of the static members, so the assignment clears the members
  // themselves and not copies of them.
  for (TButton** b : {&btn_Options_Difficulty1, &btn_Options_Difficulty2, &btn_Options_Difficulty3,
                      &btn_Options_Radar1, &btn_Options_Radar2, &btn_Options_Radar3,
                      &btn_Options_GameSpeed1, &btn_Options_GameSpeed2, &btn_Options_GameSpeed3,
                      &btn_Options_MatchLength3, &btn_Options_MatchLength5, &btn_Options_MatchLength7,
                      &btn_Options_Pause, &btn_Options_Replay, &btn_Options_OK})
    *b = nullptr;
  for (int i = 0; i < 2; ++i) {
    btn_Options_Joy[i] = btn_Options_Left[i] = btn_Options_Right[i] = nullptr;
    btn_Options_Up[i] = btn_Options_Down[i] = btn_Options_Shoot[i] = nullptr;
  }
  stubNextControl = 0;
}
