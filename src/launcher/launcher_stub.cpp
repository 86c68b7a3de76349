// Stand-in for the launcher window until it is built: takes the choices of the settings file
// as they stand, without a window.
#include "core/settings.h"
#include "launcher/launcher.h"
#include "startup/globals.h"

int gDebugMode = 0;
int gLowDetail = 0;
int gJoyCount = 0;
std::string gLanguageStr;
std::vector<std::string> credits;

void RunLauncher() {
  const std::string settings = gSaveLoc + "Settings/Settings.ini";
  gLowDetail = static_cast<int>(LoadVariable(settings, "detail", 0, 1));
  gDebugMode = static_cast<int>(LoadVariable(settings, "debug", 0, 1));
  gLanguageStr = LoadVariableString(settings, "language");
}

void ResetLauncherGlobals() {
  gDebugMode = 0;
  gLowDetail = 0;
  gJoyCount = 0;
  gLanguageStr.clear();
  credits.clear();
}
