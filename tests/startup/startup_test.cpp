// The start-up steps that need no window: data folders, the default settings file, the custom
// tactics, the engine file's display values and the simulation rate.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "core/folders.h"
#include "core/settings.h"
#include "launcher/launcher.h"
#include "platform/files.h"
#include "platform/system.h"
#include "shell/shell.h"
#include "startup/globals.h"
#include "startup/startup.h"
#include "support/temp_dir.h"

namespace {

// Tests compare the file with this text byte for byte, so the order of the keys and the CR LF line
// ends count. A changed default must be changed here as well.
const char* kDefaultSettings =
    "screenw=800\r\nscreenh=600\r\nfullscreen=1\r\ndetail=0\r\nlanguage=en\r\ndebug=0\r\n";

// A fake bundle "Corvane.app" in a temporary folder made current, and a fresh home folder.
class StartUp : public ::testing::Test {
 protected:
  // The start-up code reads process-wide state, so this points the current folder, HOME, the
  // program's path and the notice handler at the temporary folder. TearDown has to undo what would
  // otherwise reach into the next test.
  void SetUp() override {
    char cwd[4096];
    oldCwd_ = getcwd(cwd, sizeof cwd) ? cwd : "/";
    const char* h = std::getenv("HOME");
    // The value is copied because the pointer from getenv may no longer be valid after the setenv
    // below, and it is null when HOME is not set.
    oldHome_ = h ? h : "";
    CreateDir(root / "Corvane.app/Contents/MacOS", 1);
    CreateDir(root / "Corvane.app/Contents/Resources/Data/Settings", 1);
    CreateDir(root / "Corvane.app/Contents/Resources/Data/Media/Tactics", 1);
    CopyFile(std::string(CORVANE_SOURCE_DIR) + "/data/Media/Tactics/4-4-2 A.tac", Data("Media/Tactics/4-4-2 A.tac"));
    CreateDir(root / "home");
    setenv("HOME", (root / "home").c_str(), 1);
    // When set, this variable would move the place where user-dirs.dirs is looked for away from
    // the .config folder under the test's home.
    unsetenv("XDG_CONFIG_HOME");
    SetAppFileOverride(root / "Corvane.app/Contents/MacOS/Corvane");
    // With the bundle's parent as the current folder, gAppLoc comes out as the relative path
    // "Corvane.app/Contents/Resources/Data/", which the first test expects.
    ASSERT_EQ(chdir(root.path().c_str()), 0);
    ResetStartupGlobals();
    ResetShellGlobals();
    notices.clear();
    // Notices are collected instead of shown. The handler holds a pointer to this fixture, so it
    // must be removed before the fixture is destroyed.
    SetNotifyHandler([this](const std::string& text, bool) { notices.push_back(text); });
  }
  void TearDown() override {
    SetNotifyHandler(nullptr);
    SetAppFileOverride("");
    setenv("HOME", oldHome_.c_str(), 1);
    // The process leaves the temporary folder here, before root is destroyed along with the
    // fixture.
    if (chdir(oldCwd_.c_str()) != 0) ADD_FAILURE();
    ResetStartupGlobals();
    ResetShellGlobals();
  }
  // This is an absolute path, while gAppLoc is relative. Both lead to the same folder as long as
  // root is the current folder.
  std::string Data(const std::string& name) { return root / ("Corvane.app/Contents/Resources/Data/" + name); }
  void Engine(const std::string& text) { WriteText(Data("Settings/Engine.ini"), text); }
  std::string Save() { return root / "home/Documents/Corvane/"; }

  TempDir root;
  std::vector<std::string> notices;

 private:
  std::string oldCwd_;
  std::string oldHome_;
};

}  // namespace

TEST_F(StartUp, FirstRunMakesTheUserFolder) {
  SetUpFolders();
  EXPECT_EQ(AppTitle, "Corvane");
  EXPECT_EQ(gAppName, "Corvane.app");
  EXPECT_EQ(gAppLoc, "Corvane.app/Contents/Resources/Data/");
  EXPECT_EQ(gSaveLoc, Save());
  // FileType gives 2 for a folder, 1 for a file and 0 when nothing has that name.
  for (const char* sub : {"Settings", "Save", "Replays", "Tactics"}) EXPECT_EQ(FileType(Save() + sub), 2) << sub;
  EXPECT_EQ(ReadText(Save() + "Settings/Settings.ini"), kDefaultSettings);
  std::string tactic = ReadText(Data("Media/Tactics/4-4-2 A.tac"));
  // Checking the size first keeps the comparisons below from passing on a template that was read
  // as empty.
  ASSERT_EQ(tactic.size(), 105u);
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(ReadText(Save() + "Tactics/Custom " + std::to_string(i) + ".tac"), tactic) << i;
  EXPECT_TRUE(notices.empty());
}

// Customs 1 and 3 are deleted around the kept Custom 2, so the second start shows that each file
// is judged by itself: missing ones are filled from the template, while present ones stay whatever
// they contain.
TEST_F(StartUp, LaterRunsLeaveUserFilesAlone) {
  SetUpFolders();
  WriteText(Save() + "Settings/Settings.ini", "screenw=1024\r\n");
  WriteText(Save() + "Tactics/Custom 2.tac", "mine");
  DeleteFile(Save() + "Tactics/Custom 1.tac");
  DeleteFile(Save() + "Tactics/Custom 3.tac");
  SetUpFolders();
  EXPECT_EQ(ReadText(Save() + "Settings/Settings.ini"), "screenw=1024\r\n");
  EXPECT_EQ(ReadText(Save() + "Tactics/Custom 2.tac"), "mine");
  EXPECT_EQ(ReadText(Save() + "Tactics/Custom 1.tac").size(), 105u);
  EXPECT_EQ(ReadText(Save() + "Tactics/Custom 3.tac").size(), 105u);
}

TEST_F(StartUp, MissingTacticsTemplateIsIgnored) {
  DeleteFile(Data("Media/Tactics/4-4-2 A.tac"));
  SetUpFolders();
  EXPECT_EQ(FileType(Save() + "Tactics/Custom 1.tac"), 0);
  EXPECT_EQ(FileType(Save() + "Settings/Settings.ini"), 1);
}

// The notice names what could not be made, and nothing is ever made at the root of the file
// system in place of a user folder.
TEST_F(StartUp, UncreatableSettingsFileEndsTheProgram) {
  // Each case plants one obstacle, runs the start-up and expects exactly one notice followed by
  // the end of the program. The reasons are worked out when the table is built, whereas the plant
  // functions run later, inside the loop, after the previous case has been cleared away.
  const std::string home = root / "home";
  const struct {
    const char* what;
    std::function<void()> plant;
    std::string reason;
  } cases[] = {
      {"a folder at the settings file's name",
       [&] { CreateDir(Save() + "Settings/Settings.ini", 1); },
       "The file \"" + Save() + "Settings/Settings.ini\" could not be written."},
      {"a dangling link at the user folder",
       [&] {
         CreateDir(home + "/Documents");
         // The link occupies the name although its target does not exist, so making a folder there
         // fails.
         ASSERT_EQ(symlink((root / "gone").c_str(), (home + "/Documents/Corvane").c_str()), 0);
       },
       "The folder \"" + Save() + "\" could not be made."},
      {"a home folder that is a file, named with doubled slashes",
       [&] {
         WriteText(root / "file", "x");
         // The notice shows the path tidied: HOME is root + "//file/", and the folder is reported
         // as root + "/file/".
         setenv("HOME", (root.path() + "//file/").c_str(), 1);
       },
       "The folder \"" + root / "file/" + "\" could not be made."},
      {"a saved-files folder whose parent is missing",
       [&] { Engine("saveloc=" + root / "none/deeper/" + "\r\n"); },
       "The folder \"" + root / "none/" + "\" could not be made."},
      {"a saved-files folder whose parent is there in another case",
       [&] {
         // Only "games" exists while the engine file asks for "Games", so the first missing folder
         // is the one reported. The case needs a file system that tells upper from lower case.
         CreateDir(root / "games/deeper", 1);
         Engine("saveloc=" + root / "Games/deeper/" + "\r\n");
       },
       "The folder \"" + root / "Games/" + "\" could not be made."},
      {"a settings file kept as a link into a folder that is not there",
       [&] {
         // The link's own folder exists and only its target's folder is missing, which is why the
         // notice names both the link and the place it points to.
         CreateDir(Save() + "Settings", 1);
         ASSERT_EQ(symlink((root / "unmounted/Settings.ini").c_str(), (Save() + "Settings/Settings.ini").c_str()), 0);
       },
       "The file \"" + Save() + "Settings/Settings.ini\" is a link to \"" + root / "unmounted/Settings.ini" +
           "\", which could not be written."},
      {"no home folder",
       [&] { setenv("HOME", "", 1); },
       "There is no home folder (HOME is not set)."},
  };
  // If the machine already had this folder, the check at the end of each case would say nothing
  // about the game.
  ASSERT_EQ(FileType("/Corvane"), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Whatever the previous case planted is removed, including an Engine.ini whose saveloc would
    // redirect this case too. HOME is set again because some cases change it.
    DeleteDir(home, 1);
    DeleteFile(root / "file");
    DeleteDir(root / "games", 1);
    DeleteFile(Data("Settings/Engine.ini"));
    CreateDir(home);
    setenv("HOME", home.c_str(), 1);
    notices.clear();
    c.plant();
    try {
      SetUpFolders();
      ADD_FAILURE() << "the program should have ended";
    } catch (const ProgramEnded& e) {
      EXPECT_NE(e.status, 0);
    }
    // This has to be fatal, because the next lines read notices[0].
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "Error SETTINGS1: Unable to create a settings file. " + c.reason + " Please go to " +
                              "the file README.md in \"" + gAppName + "/Contents/Resources/\" for assistance.");
    EXPECT_EQ(FileType("/Corvane"), 0);
  }
  // Help is where it really is: the README inside the bundle (this build sets no address).
  EXPECT_EQ(notices[0].find("http"), std::string::npos);
}

// A documents folder named in another script is used under its own name.
TEST_F(StartUp, FirstRunInADocumentsFolderOfAnotherScript) {
  const std::string home = root / "home";
  CreateDir(home + "/.config");
  WriteText(home + "/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n");
  SetUpFolders();
  const std::string save = home + "/Документы/Corvane/";
  EXPECT_EQ(gSaveLoc, save);
  // The whole listing is compared, so an extra "Documents" made beside the named folder would fail
  // the test.
  EXPECT_EQ(ReadDir(home), (std::vector<std::string>{".config", "Документы"}));
  EXPECT_EQ(ReadText(save + "Settings/Settings.ini"), kDefaultSettings);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(FileType(save + "Tactics/Custom " + std::to_string(i) + ".tac"), 1) << i;
  EXPECT_TRUE(notices.empty());
}

// A documents folder is the one of exactly its name: beside a "documents" of another case the
// game makes "Documents" (as the user-dirs file names it, when it does), and every later start
// finds its settings there again.
TEST_F(StartUp, DocumentsFolderOfAnotherCase) {
  const std::string home = root / "home";
  const struct {
    const char* what;
    std::vector<std::string> folders;   // in the home folder before the first start
    const char* userDirs;               // "" for no user-dirs file
    const char* documents;              // the folder used, under the home folder
  } cases[] = {
      {"only documents", {"documents"}, "", "Documents"},
      {"only DOCUMENTS", {"DOCUMENTS"}, "", "Documents"},
      {"both Documents and documents", {"Documents", "documents"}, "", "Documents"},
      {"the user-dirs file names documents beside Documents", {"Documents"},
       "XDG_DOCUMENTS_DIR=\"$HOME/documents\"\n", "documents"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DeleteDir(home, 1);
    // The 1 asks for missing parents too, so this brings back the home folder deleted just above
    // together with .config.
    CreateDir(home + "/.config", 1);
    for (const std::string& folder : c.folders) CreateDir(home + "/" + folder);
    if (*c.userDirs) WriteText(home + "/.config/user-dirs.dirs", c.userDirs);
    const std::string save = home + "/" + c.documents + "/Corvane/";
    SetUpFolders();
    EXPECT_EQ(gSaveLoc, save);
    EXPECT_EQ(ReadText(save + "Settings/Settings.ini"), kDefaultSettings);
    // The launcher's choice, then a second start: the same folder, the same file.
    WriteText(save + "Settings/Settings.ini", "screenw=1024\r\n");
    // Forgetting the globals makes the second start find the save folder afresh, as a new process
    // would.
    ResetStartupGlobals();
    SetUpFolders();
    EXPECT_EQ(gSaveLoc, save);
    // If the second start had written the default settings again, this would read 800.
    EXPECT_EQ(LoadVariable(gSaveLoc + "Settings/Settings.ini", "screenw", 0, 5000), 1024.0f);
    for (const std::string& folder : c.folders) {
      // A folder whose name differs only in case must stay empty. In the last case that is
      // "Documents", because the user-dirs file names "documents".
      if (folder != c.documents) {
        EXPECT_TRUE(ReadDir(home + "/" + folder).empty()) << folder;
      }
    }
    EXPECT_TRUE(notices.empty());
  }
}

TEST_F(StartUp, SaveLocationFromTheEngineFile) {
  const std::string custom = root / "My Games/Corvane Data/";
  // The parent must exist beforehand, since the start-up makes only the last folder of a custom
  // location, here "Corvane Data". A missing parent ends the program, as the cases above show.
  CreateDir(root / "My Games");
  struct Case { std::string value; std::string expected; } cases[] = {
      {"", Save()},
      {"abc", Save()},                         // fewer than 4 characters
      {"   ", Save()},
      {"  " + custom + "  ", custom},          // blanks dropped, letters' case kept
      {custom.substr(0, custom.size() - 1), custom},   // the final slash is added
  };
  for (const auto& c : cases) {
    Engine("saveloc=" + c.value + "\r\n");
    SetUpFolders();
    EXPECT_EQ(gSaveLoc, c.expected) << "[" << c.value << "]";
    EXPECT_EQ(FileType(gSaveLoc + "Settings/Settings.ini"), 1) << c.value;
  }
}

// The flip value is held between -1 and 1 and loses its fraction, so -3 gives -1 and 0.5 gives 0.
// The panel's alpha is held between 0 and 1, so 1.5 gives 1 and -1 gives 0. A missing key gives 0
// for both.
TEST_F(StartUp, EngineDisplayValues) {
  struct Case { const char* engine; int flip; float alpha; } cases[] = {
      {"flip=1\r\npanalpha=0.25\r\n", 1, 0.25f},
      {"flip=0.5\r\npanalpha=1.5\r\n", 0, 1.0f},
      {"flip=-3\r\npanalpha=-1\r\n", -1, 0.0f},
      {"", 0, 0.0f},
  };
  for (const auto& c : cases) {
    Engine(std::string(c.engine) + "colpanel=1B2838\r\ncolbutton=2E6FD8\r\ncoltext=FFFFFF\r\ncol4=F5C542\r\n");
    // The folders come first because this step sets gAppLoc, the data folder in which the engine
    // file lies.
    SetUpFolders();
    SetUpEngineSettings();
    EXPECT_EQ(gFlip, c.flip) << c.engine;
    EXPECT_EQ(OpPanelAlpha, c.alpha) << c.engine;
    // Colours are kept as text in lower case, so "1B2838" is read as "1b2838".
    EXPECT_EQ(CDEFCOL1, "1b2838");
    EXPECT_EQ(CDEFCOL2, "2e6fd8");
    EXPECT_EQ(CDEFCOL3, "ffffff");
    EXPECT_EQ(CDEFCOL4, "f5c542");
    EXPECT_EQ(gOffSetY, 0.0f);
    // This is fatal because fnt_Medium is dereferenced below. At this step the font objects exist,
    // but FontLoaded is still 0.
    ASSERT_TRUE(fnt_Small && fnt_Medium && fnt_Large);
    EXPECT_NE(fnt_Small, fnt_Medium);
    EXPECT_EQ(fnt_Medium->FontLoaded, 0);
  }
}

TEST_F(StartUp, WithoutAnEngineFile) {
  SetUpFolders();
  SetUpEngineSettings();
  SetUpGameClock();
  EXPECT_EQ(gSaveLoc, Save());
  EXPECT_EQ(gFlip, 0);
  EXPECT_EQ(CDEFCOL1, "");
  EXPECT_EQ(OpPanelAlpha, 0.0f);
  // With no value to read, the rate falls to its lower limit of 10 updates a second, which makes a
  // step of 1000 / 10 = 100 ms.
  EXPECT_EQ(gUpdatesPerSecond, 10);
  EXPECT_EQ(gUpdateTime, 100);
}

// The rate drops its fraction and is held between 10 and 120, and the step is 1000 / rate in whole
// milliseconds. So "59.9" gives 59 and 16 ms, "500" gives 120 and 8 ms, and "x", which is no
// number, ends at 10 and 100 ms.
TEST_F(StartUp, SimulationRate) {
  // A clock fixed at 5000 lets gStartTime be compared exactly. It is switched off at the end so
  // that later tests get the real one.
  UseFakeClock(true, 5000);
  struct Case { const char* value; int ups; int step; } cases[] = {
      {"60", 60, 16}, {"59.9", 59, 16}, {"500", 120, 8}, {"3", 10, 100}, {"x", 10, 100}, {"120", 120, 8},
  };
  for (const auto& c : cases) {
    Engine(std::string("updatespersecond=") + c.value + "\r\n");
    SetUpFolders();
    SetUpGameClock();
    EXPECT_EQ(gUpdatesPerSecond, c.ups) << c.value;
    EXPECT_EQ(gUpdateTime, c.step) << c.value;
    EXPECT_EQ(gStartTime, 5000);
  }
  UseFakeClock(false);
}

TEST_F(StartUp, DefaultSettingsFileIsExactlySixLines) {
  // The save folder is set by hand because WriteNewIni is called directly here, without
  // SetUpFolders to choose it.
  gSaveLoc = root.path() + "/";
  CreateDir(root / "Settings");
  // Old content must be replaced completely, not added to.
  WriteText(root / "Settings/Settings.ini", "stale content that is longer than the new file\r\n");
  WriteNewIni();
  EXPECT_EQ(ReadText(root / "Settings/Settings.ini"), kDefaultSettings);
  // WriteNewIni makes no folders itself, so a missing save folder is simply left missing.
  gSaveLoc = root.path() + "/nowhere/";
  WriteNewIni();   // cannot be created: writes nothing, reports nothing
  EXPECT_EQ(FileType(root / "nowhere"), 0);
}
