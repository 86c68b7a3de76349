#include "startup/startup.h"

#include "assets/assets.h"
#include "core/bitmap_fonts.h"
#include "core/folders.h"
#include "core/screen.h"
#include "core/settings.h"
#include "keynames/keynames.h"
#include "launcher/launcher.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/system.h"
#include "platform/text.h"
#include "shell/shell.h"
#include "startup/globals.h"

#ifndef CORVANE_SUPPORT_ADDRESS
#define CORVANE_SUPPORT_ADDRESS ""
#endif

// Where help is found: the packager's address when the build names one, else the README the
// build copies into the bundle.
static std::string SupportAddress() {
  const std::string address = CORVANE_SUPPORT_ADDRESS;
  if (!address.empty()) return address;
  return "the file README.md in \"" + gAppName + "/Contents/Resources/\"";
}

// The settings file cannot be made: the player is told why, then the game ends.
[[noreturn]] static void SettingsFileNotice(const std::string& reason) {
  Notify("Error SETTINGS1: Unable to create a settings file. " + reason + " Please go to " + SupportAddress() +
             " for assistance.",
         1);
  EndProgram(1);
}

// The first folder along the path (each part up to a slash) that is not there; "" when all are.
static std::string FirstMissingFolder(const std::string& folder) {
  const std::string path = NormalisePath(folder);
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    if (FileType(path.substr(0, slash + 1)) != 2) return path.substr(0, slash + 1);
  }
  return "";
}

static std::string EngineFile() { return gAppLoc + "Settings/Engine.ini"; }

void SetUpFolders() {
  AppLogMode(0);
  SeedRnd(MilliSecs());
  AppTitle = "Corvane";
  gAppName = StripDir(AppFile()) + ".app";
  gAppLoc = gAppName + "/Contents/Resources/Data/";

  // A folder path: its letters keep their case, since on this file system "Games" and
  // "games" are different folders.
  gSaveLoc = Trim(LoadVariableStringKeepCase(EngineFile(), "saveloc"));
  if (Len(gSaveLoc) < 4) {
    const std::string documents = GetUserDocumentsDir();
    // With no home folder there is nowhere of the user's to keep anything; the root of the file
    // system is no place for it.
    if (documents.empty()) SettingsFileNotice("There is no home folder (HOME is not set).");
    gSaveLoc = documents + "/" + AppTitle + "/";
  } else if (gSaveLoc.back() != '/' && gSaveLoc.back() != '\\') {
    // Without the slash every user file would land beside the folder instead of in it.
    gSaveLoc += "/";
  }

  CreateDir(gSaveLoc, 0);
  for (const char* sub : {"Settings/", "Save/", "Replays/", "Tactics/"}) CreateDir(gSaveLoc + sub, 0);

  const std::string settings = gSaveLoc + "Settings/Settings.ini";
  if (FileType(settings) != 1) {
    DebugLog("Settings.ini doesn't exist. Writing new one. (1)");
    WriteNewIni();
    if (FileType(settings) != 1) {
      const std::string missing = FirstMissingFolder(gSaveLoc + "Settings/");
      SettingsFileNotice(missing.empty() ? "The file \"" + settings + "\" could not be written."
                                         : "The folder \"" + missing + "\" could not be made.");
    }
  }

  for (const char* name : {"Tactics/Custom 1.tac", "Tactics/Custom 2.tac", "Tactics/Custom 3.tac"}) {
    if (FileType(gSaveLoc + name) != 1) CopyFile(gAppLoc + "Media/Tactics/4-4-2 A.tac", gSaveLoc + name);
  }
}

void SetUpEngineSettings() {
  gOffSetY = static_cast<float>((gScreenH - 600) / 2);
  gFlip = static_cast<int>(LoadVariable(EngineFile(), "flip", -1.0f, 1.0f));
  fnt_Small = std::make_shared<TBitmapFont>();
  fnt_Medium = std::make_shared<TBitmapFont>();
  fnt_Large = std::make_shared<TBitmapFont>();
  CDEFCOL1 = LoadVariableString(EngineFile(), "colpanel");
  CDEFCOL2 = LoadVariableString(EngineFile(), "colbutton");
  CDEFCOL3 = LoadVariableString(EngineFile(), "coltext");
  CDEFCOL4 = LoadVariableString(EngineFile(), "col4");
  OpPanelAlpha = LoadVariable(EngineFile(), "panalpha", 0.0f, 1.0f);
}

void SetUpGameClock() {
  gStartTime = MilliSecs();
  int ups = static_cast<int>(LoadVariable(EngineFile(), "updatespersecond", 10.0f, 120.0f));
  // An unreadable engine file answers 0 unclamped; the rate must still be usable.
  if (ups < 10) ups = 10;
  if (ups > 120) ups = 120;
  gUpdatesPerSecond = ups;
  gUpdateTime = 1000 / gUpdatesPerSecond;
}

int CorvaneMain(int, char**) {
  SetUpFolders();
  SetUpEngineSettings();
  SetUpAssets();
  RunLauncher();
  SetUpKeyStrings();
  SetUpGameClock();
  SetUpScreens();
  MainLoop();
  return 0;
}
