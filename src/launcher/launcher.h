// The launcher window and the settings file it writes.
#pragma once
#include <string>
#include <vector>

extern int gDebugMode;
extern int gLowDetail;
extern int gJoyCount;
extern std::string gLanguageStr;
extern std::vector<std::string> credits;

void RunLauncher();
// Writes the default settings file; reports nothing (the caller tests for the file).
void WriteNewIni();

void ResetLauncherGlobals();
