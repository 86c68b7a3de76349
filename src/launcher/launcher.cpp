// The launcher: a 600x400 window with one settings panel, shown before the game window.
#include "launcher/launcher.h"

#include "core/bitmap_fonts.h"
#include "core/drawing.h"
#include "core/folders.h"
#include "core/screen.h"
#include "core/settings.h"
#include "launcher/launcher_panel.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/language.h"
#include "platform/log.h"
#include "platform/relaunch.h"
#include "platform/system.h"
#include "shell/shell.h"
#include "startup/game_window.h"
#include "startup/globals.h"
#include "startup/language.h"

TPanel* pan_Settings = nullptr;
TButton* btn_ok = nullptr;
TCanvas* can_Title = nullptr;
TCanvas* can_Lang = nullptr;
TComboBox* cmb_Language = nullptr;
TComboBox* cmb_Screen = nullptr;
TComboBox* cmb_Res = nullptr;
TComboBox* cmb_Detail = nullptr;
TLabel* lbl_Joypad = nullptr;
int ok = 0;
int joyCheckTime = 0;

namespace {

std::function<void(int)> gPassHook;

// A gadget of the launcher's layout. The layouts are files a user can edit: a missing or
// mistyped gadget stops the program with a notice that names it, instead of a crash.
template <class T>
T* Fetch(const std::string& path) {
  T* gadget = dynamic_cast<T*>(GetGadget(path));
  if (!gadget) {
    // Each panel is a file of its own, named after the panel.
    const std::string panel = path.substr(0, path.find('/'));
    Notify("The launcher's layout lacks \"" + path + "\": \"" + gAppLoc + "Skin/Panels/" + panel +
               ".xml\" is missing or broken. Please reinstall the game.",
           1);
    EndProgram(1);
  }
  return gadget;
}

int Selected(const TComboBox* list) { return list ? list->SelectedItem() : -1; }

}  // namespace

void SetLauncherPassHook(std::function<void(int)> hook) { gPassHook = std::move(hook); }

void ResetLauncherPanel() {
  pan_Settings = nullptr;
  btn_ok = nullptr;
  can_Title = can_Lang = nullptr;
  cmb_Language = cmb_Screen = cmb_Res = cmb_Detail = nullptr;
  lbl_Joypad = nullptr;
  ok = 0;
  joyCheckTime = 0;
}

int WriteIni() {
  WriteIniSelections(Selected(cmb_Res), Selected(cmb_Screen), Selected(cmb_Detail),
                     Selected(cmb_Language));
  return 0;
}

int DrawSettingsTitle() {
  DrawMyText("Corvane", 300, 40, 1, 1, 1, 1, "FFFFFF", fnt_Medium);
  DrawMyText("Football", 300, 80, 1, 1, 1, 1, "FFFFFF", fnt_Medium);
  DrawMyText("Tournament", 300, 120, 1, 1, 1, 1, "FFFFFF", fnt_Medium);
  DrawMyText(gVersion, 380, 127, 0, 1, 0.5f, 1, "AAAAAA", fnt_Medium);
  return 0;
}

int DrawSettingsLanguage() {
  if (!imgLang) return 0;
  SetColor(0, 0, 0);
  // Two overlapping rectangles: a 64x44 frame whose corner pixels stay open.
  DrawRect(1, 0, 62, 44);
  DrawRect(0, 1, 64, 42);
  SetColor(255, 255, 255);
  DrawImage(imgLang, 2, 2, 0);
  return 0;
}

void OpenLauncherWindow() {
  SetGraphicsDriver(OpenGL2DDriver);
  if (!Graphics(600, 400, 0, 60, 0)) {
    Notify("Corvane could not open its window. Please check the display settings of your computer.", 1);
    EndProgram(1);
  }
  SetUpLanguage();
}

void SetUpLauncherPanel() {
  HideMouse();
  SetColor(255, 255, 255);
  SetBlend(ALPHABLEND);

  pan_Settings = Fetch<TPanel>("pan_settings");
  btn_ok = Fetch<TButton>("pan_settings/btn_ok");
  can_Title = Fetch<TCanvas>("pan_settings/can_title");
  can_Lang = Fetch<TCanvas>("pan_settings/can_lang");
  can_Title->SetBackground(0);
  can_Title->SetDraw(DrawSettingsTitle);
  can_Lang->SetBackground(0);
  can_Lang->SetDraw(DrawSettingsLanguage);

  cmb_Language = Fetch<TComboBox>("pan_settings/cmb_language");
  locales = GetAvailableLocales();
  for (const std::string& code : locales) cmb_Language->AddItem(GetLanguage(code, 1), 0, nullptr, nullptr);

  cmb_Screen = Fetch<TComboBox>("pan_settings/cmb_screen");
  cmb_Screen->AddItem(GetLocaleText("settings_Window", ""), 0, nullptr, nullptr);
  cmb_Screen->AddItem(GetLocaleText("settings_FullScreen", ""), 0, nullptr, nullptr);
  cmb_Res = Fetch<TComboBox>("pan_settings/cmb_res");
  cmb_Detail = Fetch<TComboBox>("pan_settings/cmb_detail");
  cmb_Detail->AddItem(GetLocaleText("settings_High", ""), 0, nullptr, nullptr);
  cmb_Detail->AddItem(GetLocaleText("settings_Low", ""), 0, nullptr, nullptr);

  // The saved choices. Selecting queues events like a user's choice; the loop drops them.
  const TLauncherChoices choices = ReadLauncherChoices();
  for (const std::string& item : choices.resItems) cmb_Res->AddItem(item, 0, nullptr, nullptr);
  cmb_Res->SelectItem(choices.res);
  cmb_Language->SelectItem(choices.language);
  cmb_Screen->SelectItem(choices.screen);
  cmb_Detail->SelectItem(choices.detail);
}

int CheckSettingsInput() {
  while (PollEvent()) {
    if (EventID() != GadgetSelect) continue;
    TGadget* source = EventSource();
    if (source == btn_ok) {
      ok = 1;
    } else if (source == cmb_Language) {
      // The language is fixed for a whole run: save the choice and start again in it.
      WriteIni();
      if (!RelaunchSelf()) AppLog("Could not start the game again; the language applies from the next start");
      EndProgram(0);
    }
  }
  return 0;
}

// Closes the launcher's open drop-down list, if any; true when one was open.
static bool CloseOpenList() {
  for (TComboBox* list : {cmb_Language, cmb_Screen, cmb_Res, cmb_Detail}) {
    if (list && list->IsOpen()) {
      list->Close();
      return true;
    }
  }
  return false;
}

void RunLauncherLoop() {
  const std::string settings = SettingsFilePath();
  lbl_Joypad = Fetch<TLabel>("pan_settings/lbl_joypad");
  gDebugMode = static_cast<int>(LoadVariable(settings, "debug", 0, 1));
  // Drop the preselection's events and the screen's: none of them is a choice of the user.
  while (PollEvent()) {
  }
  const int launcherStartTime = MilliSecs();
  SetGuiColour(CDEFCOL1, CDEFCOL2, CDEFCOL3, OpPanelAlpha, CDEFCOL4);
  ButtonDesignImage = nullptr;

  for (int pass = 0;; ++pass) {
    if (gPassHook) gPassHook(pass);
    pan_Settings->SetAlpha(1.0f);
    // Sitting idle, the launcher shows the same picture frame after frame.
    BeginBackdrop();
    Cls();
    RefreshGui();
    EndBackdrop();
    PollSystem();
    CheckSettingsInput();

    if (ClockDiff(MilliSecs(), launcherStartTime) > joyCheckTime + 1000) {
      joyCheckTime = ClockDiff(MilliSecs(), launcherStartTime);
      if (gJoyCount == 0) gJoyCount = JoyCount();
      lbl_Joypad->SetText(GetLocaleText(gJoyCount > 0 ? "settings_JOYFOUND" : "settings_JOYNOTFOUND", ""));
    }
    if (KeyHit(KEY_ENTER)) ok = 1;
    if (gJoyCount != 0 && JoyHit(0, 0)) ok = 1;
    Flip(gFlip);

    // Escape closes an open list first, as in any drop-down; only with none open does it
    // leave the launcher.
    if (KeyHit(KEY_ESCAPE) && !CloseOpenList()) break;
    if (AppTerminate() || ok == 1) break;
  }
  if (ok == 0) EndProgram(0);
}

void LauncherHandOver() {
  const std::string settings = SettingsFilePath();
  WriteIni();
  gLanguageStr = LoadVariableString(settings, "language");
  // The code names the help pages' folder: only a language the language file lists is taken.
  if (!IsAvailableLocale(gLanguageStr)) gLanguageStr = GetCurrentLocale();
  credits.clear();
  LoadCredits();
  SetUpGraphicsWindow(static_cast<int>(LoadVariable(settings, "fullscreen", 0, 1)));
  SetGuiResolution(gScreenW, gScreenH);
}

void RunLauncher() {
  OpenLauncherWindow();
  SetUpLauncherPanel();
  RunLauncherLoop();
  LauncherHandOver();
}
