// The launcher's program globals, kept in one place so tests can reset them.
#include "core/folders.h"
#include "launcher/display_modes.h"
#include "launcher/launcher.h"
#include "launcher/launcher_panel.h"

int gDebugMode = 0;
int gLowDetail = 0;
int gJoyCount = 0;
std::string gLanguageStr;
std::vector<std::string> credits;
std::vector<std::string> locales;
std::string gVersion = "v1.02";

std::string SettingsFilePath() { return gSaveLoc + "Settings/Settings.ini"; }

void ResetLauncherGlobals() {
  gDebugMode = 0;
  gLowDetail = 0;
  gJoyCount = 0;
  gLanguageStr.clear();
  credits.clear();
  locales.clear();
  TMyGfxModes::list.clear();
  ResetLauncherPanel();
}
