// The launcher window and the settings file it writes.
#pragma once
#include <string>
#include <vector>

extern int gDebugMode;     // the settings file's "debug", read once before the launcher loop
extern int gLowDetail;     // the settings file's "detail" as it stood when the launcher opened
extern int gJoyCount;      // joypads counted by the launcher
extern std::string gLanguageStr;   // the language code written by the launcher
extern std::vector<std::string> credits;   // the credits lines, in file order
extern std::string gVersion;   // the version shown by the launcher

// The language codes of the launcher's language list: item i stands for locales[i].
extern std::vector<std::string> locales;

// Opens the launcher, runs it and, once accepted, hands over to the game window. Cancelling
// or choosing a language ends the program.
void RunLauncher();

// Writes the default settings file; reports nothing (the caller tests for the file).
void WriteNewIni();
// Writes the launcher's current choices to the settings file. Returns 0.
int WriteIni();
// The writer behind WriteIni, from the lists' selected positions (-1 when none is selected):
// the resolution item, window (0) or full screen (1), high (0) or low (1) detail, the
// language item.
void WriteIniSelections(int resItem, int screenItem, int detailItem, int languageItem);

// Position of a language code in locales (exact match), -1 when it is not there.
int GetLanguageNum(const std::string& code);
// The code at a position of locales, the position first held within the list.
std::string GetLanguageName(int index);

// What the settings file preselects in the launcher's lists.
struct TLauncherChoices {
  std::vector<std::string> resItems;   // "<w> x <h>", one per distinct display size
  int res = -1;        // -1 only when there is no size
  int language = -1;   // -1 when the saved code is not in locales
  int screen = 0;
  int detail = 0;
};
// Reads the saved choices, lists the display sizes (filling TMyGfxModes::list) and sets
// gLowDetail. Needs locales.
TLauncherChoices ReadLauncherChoices();

// Fills credits from the embedded credits text; a missing text is a fatal error.
void LoadCredits();
// The same from any file (the embedded one's reader).
void LoadCreditsFile(const std::string& path);

// Settings file path: gSaveLoc + "Settings/Settings.ini".
std::string SettingsFilePath();

void ResetLauncherGlobals();
