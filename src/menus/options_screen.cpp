// The options and controls screen: its gadgets, opening and closing, the refresh of every gadget
// from the store, each player's device toggle, the labels of bindings, the modal capture of a
// key, joypad button or stick direction, and the direction diagram. The store and its file are
// options_store.cpp; the shell's dispatcher calls the handlers.
#include <string>

#include "assets/assets.h"
#include "core/bitmap_fonts.h"
#include "core/drawing.h"
#include "core/game_clock.h"
#include "core/loaders.h"
#include "core/screen.h"
#include "core/screen_message.h"
#include "keynames/keynames.h"
#include "launcher/launcher.h"
#include "menus/options_store.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/input.h"
#include "platform/language.h"
#include "platform/log.h"
#include "platform/system.h"
#include "shell/shell.h"
#include "startup/globals.h"

TPanel* TScreen_Options::pan_Options = nullptr;
TSlider* TScreen_Options::sld_Options_SoundFX = nullptr;
TSlider* TScreen_Options::sld_Options_Music = nullptr;
TLabel* TScreen_Options::lbl_Options_SoundFX = nullptr;
TLabel* TScreen_Options::lbl_Options_Music = nullptr;
TCanvas* TScreen_Options::can_OptionsDirecs[2] = {nullptr, nullptr};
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
// When set, GetNewControl calls it on each pass with the pass number, counted from 0.
std::function<void(int)> TScreen_Options::capturePassHook;

namespace {

using O = TScreen_Options;

// Both picture paths are relative: LoadMyImage is given them as they are, while CreateImageButton
// gets them with gAppLoc in front.
constexpr const char* kKeyboardPicture = "Skin/Graphics/Buttons/Controls_Key.png";
constexpr const char* kJoypadPicture = "Skin/Graphics/Buttons/Controls_Joy.png";
// How long a capture waits for an input, in milliseconds; its prompt is given the same time.
constexpr int kCaptureMs = 5000;
// How far the stick must be pushed for a capture to take its direction.
constexpr float kStickCapture = 0.4f;

// A gadget of another type comes back as null, which is why the helpers below test each button
// before using it.
TButton* Button(const std::string& path) { return dynamic_cast<TButton*>(GetGadget(path)); }
std::string Num(int n) { return std::to_string(n); }

// The player's device, or -1 for a player index outside the two.
int DeviceOf(int player) { return player == 0 || player == 1 ? O::j_Control[player] : -1; }

void SetButtonAlpha(TButton* button, float alpha) {
  if (button) button->SetAlpha(alpha);
}

// A group of three choices: the chosen one at full alpha, the others dimmed; -1 lights none.
void LightChoice(TButton* const (&buttons)[3], int chosen) {
  for (int i = 0; i < 3; ++i) SetButtonAlpha(buttons[i], i == chosen ? 1.0f : 0.5f);
}

void SetCaption(TButton* button, const std::string& text) {
  if (button) button->SetText(text);
}

void SetUpVolume(TSlider* slider, TLabel* label, float volume) {
  // The fraction is cut off, not rounded: a volume of 79.9 gives 79 on both the slider and the
  // label.
  const int percent = static_cast<int>(volume);
  if (slider) SetUpSlider(slider, 0, 100, percent, 1);
  if (label) label->SetText(Num(percent) + "%");
}

// The device button's picture and the five binding captions of one player.
void RefreshPlayer(int p) {
  const int device = O::j_Control[p];
  // With a device value other than 0 or 1 the button keeps the picture it has.
  if (O::btn_Options_Joy[p] && (device == 0 || device == 1))
    O::btn_Options_Joy[p]->SetImage(LoadMyImage(device == 0 ? kKeyboardPicture : kJoypadPicture));
  // A device other than the two has no binding: its captions are empty and no entry is read.
  const int entry = p * 2 + device;
  // Each binding array holds a key and a joypad entry per player: entries 0 and 1 for the first
  // player, 2 and 3 for the second. The second player on a joypad therefore reads 1 * 2 + 1 = 3.
  // The device is tested before the array is indexed, so a stray value never reads past the end.
  auto label = [&](const int* bindings) {
    return device == 0 || device == 1 ? O::GetButtonLabel(bindings[entry], p) : std::string();
  };
  SetCaption(O::btn_Options_Left[p], label(O::j_Left));
  SetCaption(O::btn_Options_Right[p], label(O::j_Right));
  SetCaption(O::btn_Options_Up[p], label(O::j_Up));
  SetCaption(O::btn_Options_Down[p], label(O::j_Down));
  SetCaption(O::btn_Options_Shoot[p], label(O::j_Button));
}

// The pause and replay bindings are the first player's device's entries (0 key, 1 button).
void RefreshMatchKeys() {
  // Unlike the directions, these arrays are indexed by device alone, with no entries for the
  // second player. Passing player 0 makes GetButtonLabel name the code for the same device that
  // chose the entry.
  const int device = O::j_Control[0];
  const bool bound = device == 0 || device == 1;
  SetCaption(O::btn_Options_Pause, bound ? O::GetButtonLabel(O::j_Pause[device], 0) : "");
  SetCaption(O::btn_Options_Replay, bound ? O::GetButtonLabel(O::j_Replay[device], 0) : "");
}

// The first input held on the device: keys by rising code, then joypad port 0's buttons, then
// its stick (left, right, up, down; the bound itself does not count). Button 0 is an answer
// like any other, so "nothing held" is told apart from it.
bool HeldControl(int device, int& control) {
  if (device == 0) {
    for (int key = 0; key < KEY_COUNT; ++key) {
      // The comma operator stores the code first and then returns true, here and in the returns
      // below.
      if (KeyDown(key)) return control = key, true;
    }
  } else if (device == 1 && gJoyCount != 0) {
    // Buttons give 0 to 31 and stick directions -1 to -4, so one int can hold either.
    // GetButtonLabel reads the codes back the same way, and the two must change together.
    for (int button = 0; button < 32; ++button) {
      if (JoyDown(button, 0)) return control = button, true;
    }
    const float x = JoyX(0), y = JoyY(0);
    // The order decides a diagonal: a stick at x -0.6 and y -0.9 is taken as left, although it is
    // pushed further up.
    if (x < -kStickCapture) return control = -1, true;
    if (x > kStickCapture) return control = -2, true;
    if (y < -kStickCapture) return control = -3, true;
    if (y > kStickCapture) return control = -4, true;
  }
  // Nothing is held, or the device is neither of the two; control keeps the value the caller gave
  // it.
  return false;
}

void MakeDeviceButton(int p) {
  // This button is created on the panel instead of being fetched from the layout, so pan_Options
  // must already be set when the player gadgets are made.
  if (!O::pan_Options) return;
  // The two players' buttons differ only in their name and this x position.
  const float x = p == 0 ? 166.0f : 556.0f;
  O::btn_Options_Joy[p] = CreateImageButton("btn_JoyType" + Num(p), gAppLoc + kKeyboardPicture, x,
                                            330, 56, 48, O::pan_Options);
}

void FetchPlayerGadgets(int p) {
  O::can_OptionsDirecs[p] = dynamic_cast<TCanvas*>(GetGadget("pan_options/can_direcs" + Num(p)));
  if (TCanvas* canvas = O::can_OptionsDirecs[p]) {
    canvas->SetBackground(0);
    // Both players' canvases share one draw callback, as the diagram is the same for each.
    canvas->SetDraw(O::DrawJoyDirecs);
  }
  MakeDeviceButton(p);
  O::btn_Options_Left[p] = Button("pan_options/btn_left" + Num(p));
  O::btn_Options_Right[p] = Button("pan_options/btn_right" + Num(p));
  O::btn_Options_Up[p] = Button("pan_options/btn_up" + Num(p));
  O::btn_Options_Down[p] = Button("pan_options/btn_down" + Num(p));
  O::btn_Options_Shoot[p] = Button("pan_options/btn_shoot" + Num(p));
}

}  // namespace

int TScreen_Options::SetUp() {
  pan_Options = dynamic_cast<TPanel*>(GetGadget("pan_options"));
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
  sld_Options_SoundFX = dynamic_cast<TSlider*>(GetGadget("pan_options/sld_volumefx"));
  sld_Options_Music = dynamic_cast<TSlider*>(GetGadget("pan_options/sld_volumemusic"));
  lbl_Options_SoundFX = dynamic_cast<TLabel*>(GetGadget("pan_options/lbl_volumefx"));
  lbl_Options_Music = dynamic_cast<TLabel*>(GetGadget("pan_options/lbl_volumemusic"));
  // Has to come after pan_Options is fetched above, because the device buttons are placed on that
  // panel.
  for (int p = 0; p < 2; ++p) FetchPlayerGadgets(p);
  btn_Options_Pause = Button("pan_options/btn_pause");
  btn_Options_Replay = Button("pan_options/btn_replay");
  btn_Options_OK = Button("pan_options/btn_ok");
  SetUpOptionsFile();
  return 0;
}

int TScreen_Options::SetUpScreen() {
  AppLog("SetUpScreen_Options");
  // Called while the options are open, this acts as the OK button: it saves and goes back. Without
  // the early return, currentscreen would become the options screen itself and OK would have
  // nowhere else to lead.
  if (ScreenName() == "screen_options") return ButtonOptionsOK();
  // Remembered before SetScreen changes the name; ButtonOptionsOK returns to it.
  currentscreen = ScreenName();
  SetScreen("screen_options", 1);
  SetUpPanel_Options();
  return 0;
}

// Sets the gadgets from the stored values and changes none of those settings, so it can be run
// again after a change, as ButtonChangeJoy does.
int TScreen_Options::SetUpPanel_Options() {
  AppLog("SetUpPanel_Options");
  FlushKeys();
  FlushJoy();
  TScreenMessage::ClearAll();
  // GetNewControl hides the OK button and does not show it again, so a refresh has to follow a
  // capture.
  if (btn_Options_OK) btn_Options_OK->Show();
  // Difficulty counts from 1 and the buttons from 0: difficulty 2 lights index 1, the middle
  // button. A value out of range becomes -1 and leaves all three dimmed.
  LightChoice({btn_Options_Difficulty1, btn_Options_Difficulty2, btn_Options_Difficulty3},
              difficulty >= 1 && difficulty <= 3 ? difficulty - 1 : -1);
  // Radar already counts from 0, so it is used as the index without the shift that difficulty and
  // game speed need.
  LightChoice({btn_Options_Radar1, btn_Options_Radar2, btn_Options_Radar3},
              radar >= 0 && radar <= 2 ? radar : -1);
  LightChoice({btn_Options_GameSpeed1, btn_Options_GameSpeed2, btn_Options_GameSpeed3},
              gamespeed >= 1 && gamespeed <= 3 ? gamespeed - 1 : -1);
  // Any length but 5 and 7 lights the shortest, the length a load would give it.
  LightChoice({btn_Options_MatchLength3, btn_Options_MatchLength5, btn_Options_MatchLength7},
              matchlength == 5 ? 1 : matchlength == 7 ? 2 : 0);
  UpdateChannels();
  SetUpVolume(sld_Options_SoundFX, lbl_Options_SoundFX, vol_SoundFX);
  SetUpVolume(sld_Options_Music, lbl_Options_Music, vol_Music);
  // The captions depend on each player's device, so all of them are written again and not only
  // those of the player who changed.
  for (int p = 0; p < 2; ++p) RefreshPlayer(p);
  RefreshMatchKeys();
  AppLog("PanelSetupComplete");
  return 0;
}

int TScreen_Options::ButtonOptionsOK() {
  // Changes are saved on the way out; there is no path here that leaves without keeping them.
  SaveOptions();
  SetScreen(currentscreen, 1);
  return 0;
}

int TScreen_Options::ButtonChangeJoy(int player) {
  // The player is used as an index into j_Control, which has entries for 0 and 1 only.
  if (player != 0 && player != 1) return 0;
  // Counted again at each press, so the test below goes by the joypads present now and not by an
  // earlier count.
  gJoyCount = JoyCount();
  // Only the switch from keyboard to joypad can be refused. A player already on a joypad can go
  // back to the keyboard even when none is connected.
  if (j_Control[player] == 0 && gJoyCount < 1) {
    TScreenMessage::ClearAll();
    TScreenMessage::Create(gScreenW / 2, gScreenH / 2, GetLocaleText("settings_JOYNOTFOUND"), 2500,
                           fnt_Medium, nullptr, 1);
    return 0;
  }
  // Any value other than 0 goes to 0, so a stray device value ends up as the keyboard.
  j_Control[player] = j_Control[player] == 0 ? 1 : 0;
  // The new device uses other binding entries, so the picture and the captions have to be read
  // again.
  SetUpPanel_Options();
  return 0;
}

// The same code means different things by device: 3 is the name of key 3 on the keyboard, but the
// joypad button text followed by 3 on a joypad. A player index outside the two, or an unknown
// device, gives an empty label.
std::string TScreen_Options::GetButtonLabel(int code, int player) {
  switch (DeviceOf(player)) {
    case 0:
      return KeyString(code);
    case 1:
      switch (code) {
        case -1: return GetLocaleText("JoyLeft");
        case -2: return GetLocaleText("JoyRight");
        case -3: return GetLocaleText("JoyUp");
        case -4: return GetLocaleText("JoyDown");
        default: return GetLocaleText("JoyButton") + " " + Num(code);
      }
    default:
      return "";
  }
}

// Blocks until the player's device gives an input and returns its code, or 0 once the time is up.
// Storing the code and refreshing the screen are left to the caller.
int TScreen_Options::GetNewControl(int player) {
  // Clears earlier input, so that the press which started the capture is not taken as its answer.
  FlushKeys();
  FlushMouse();
  FlushJoy();
  // HeldControl skips the joypad while this count is 0, so it is brought up to date before the
  // wait.
  gJoyCount = JoyCount();
  TScreenMessage::ClearAll();
  TScreenMessage::Create(gScreenW / 2, gScreenH - 40, GetLocaleText("CMESSAGE_GETKEY"), kCaptureMs,
                         fnt_Medium, nullptr, 1);
  // Hidden for the length of the capture; SetUpPanel_Options brings it back.
  if (btn_Options_OK) btn_Options_OK->Hide();
  const int device = DeviceOf(player);
  // The wait is measured on gGameTime: from a start of 12000, passes go on up to and including
  // 17000.
  const int start = gGameTime;
  int pass = 0;
  do {
    // The window stays alive while it waits: a close request ends the program as anywhere.
    if (AppTerminate()) QuitGame();
    // Runs before the inputs are read, so an input the hook sets up can be picked up in the same
    // pass.
    if (capturePassHook) capturePassHook(pass++);
    int control = 0;
    // The first input found ends the capture at once, without drawing another frame.
    if (HeldControl(device, control)) return control;
    MenuFrame();
  } while (ClockDiff(gGameTime, start) <= kCaptureMs);
  return 0;
}

int TScreen_Options::DrawJoyDirecs() {
  // Without the image the canvas callback draws nothing.
  if (imgJoyDirecs) DrawImage(imgJoyDirecs, 0, 0, 0);
  return 0;
}

void TScreen_Options::ResetForTests() {
  // The store has its own reset; the lines below clear only the gadget references and the hook.
  ResetStoreForTests();
  pan_Options = nullptr;
  sld_Options_SoundFX = sld_Options_Music = nullptr;
  lbl_Options_SoundFX = lbl_Options_Music = nullptr;
  for (TButton** b : {&btn_Options_Difficulty1, &btn_Options_Difficulty2, &btn_Options_Difficulty3,
                      &btn_Options_Radar1, &btn_Options_Radar2, &btn_Options_Radar3,
                      &btn_Options_GameSpeed1, &btn_Options_GameSpeed2, &btn_Options_GameSpeed3,
                      &btn_Options_MatchLength3, &btn_Options_MatchLength5, &btn_Options_MatchLength7,
                      &btn_Options_Pause, &btn_Options_Replay, &btn_Options_OK})
    *b = nullptr;
  for (int i = 0; i < 2; ++i) {
    can_OptionsDirecs[i] = nullptr;
    btn_Options_Joy[i] = btn_Options_Left[i] = btn_Options_Right[i] = nullptr;
    btn_Options_Up[i] = btn_Options_Down[i] = btn_Options_Shoot[i] = nullptr;
  }
  // Dropped so that a callback set by one test is not called during the next.
  capturePassHook = nullptr;
}
