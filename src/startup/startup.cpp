#include "startup/startup.h"

#include "assets/assets.h"
#include "core/bitmap_fonts.h"
#include "core/folders.h"
#include "core/screen.h"
#include "core/settings.h"
#include "core/user_file_notice.h"
#include "keynames/keynames.h"
#include "launcher/launcher.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/system.h"
#include "platform/text.h"
#include "shell/shell.h"
#include "startup/globals.h"

// The settings file cannot be made: the player is told why, then the game ends.
[[noreturn]] static void SettingsFileNotice(const std::string& reason) {
  EndWithFileNotice("Error SETTINGS1: Unable to create a settings file.", reason);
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
    if (FileType(settings) != 1) SettingsFileNotice(UnmadeFileReason(settings));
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
