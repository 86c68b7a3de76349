// Stand-in for the launcher window until the GUI kit is built: takes the choices of the
// settings file as they stand, without a window.
#include "core/settings.h"
#include "launcher/launcher.h"

void RunLauncher() {
  const std::string settings = SettingsFilePath();
  gLowDetail = static_cast<int>(LoadVariable(settings, "detail", 0, 1));
  gDebugMode = static_cast<int>(LoadVariable(settings, "debug", 0, 1));
  gLanguageStr = LoadVariableString(settings, "language");
}

int WriteIni() { return 0; }
