// Clock, random numbers, documents folder, log writer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/system.h"
#include "support/temp_dir.h"

TEST(Clock, FakeClockMovesOnlyWhenTold) {
  UseFakeClock(true, 1000);
  EXPECT_EQ(MilliSecs(), 1000);
  AdvanceFakeClock(16);
  EXPECT_EQ(MilliSecs(), 1016);
  Delay(100);
  EXPECT_EQ(MilliSecs(), 1116);
  SetFakeMilliSecs(0x7fffffff);
  AdvanceFakeClock(1);   // wraps; differences still work
  EXPECT_EQ(ClockDiff(MilliSecs(), 0x7fffffff), 1);
  UseFakeClock(false);
  int a = MilliSecs();
  int b = MilliSecs();
  EXPECT_GE(ClockDiff(b, a), 0);
}

TEST(Random, ParkMillerSequence) {
  // x(n+1) = 48271 * x(n) mod (2^31 - 1), from seed 1.
  SeedRnd(1);
  RndDouble();
  EXPECT_EQ(RndSeed(), 48271);
  RndDouble();
  EXPECT_EQ(RndSeed(), 182605794);
  SeedRnd(42);
  int first = Rand(1, 100);
  SeedRnd(42);
  EXPECT_EQ(Rand(1, 100), first);   // same seed, same numbers
}

TEST(Random, BoundsAreInclusiveInEitherOrder) {
  SeedRnd(7);
  bool seen[7] = {};
  for (int i = 0; i < 2000; ++i) {
    int a = Rand(-3, 3);
    ASSERT_GE(a, -3);
    ASSERT_LE(a, 3);
    seen[a + 3] = true;
    int b = Rand(3, -3);
    ASSERT_GE(b, -3);
    ASSERT_LE(b, 3);
    double r = Rnd(-10, 10);
    ASSERT_GE(r, -10.0);
    ASSERT_LT(r, 10.0);
  }
  for (bool s : seen) EXPECT_TRUE(s);
  EXPECT_EQ(Rand(5, 5), 5);
}

TEST(Random, AScriptAnswersWithinTheBoundsAndLeavesTheGeneratorAlone) {
  SeedRnd(11);
  std::vector<std::pair<int, int>> asked;
  ScriptRand([&](int lo, int hi) {
    asked.emplace_back(lo, hi);
    return hi + 5;   // held to the upper bound
  });
  EXPECT_EQ(Rand(1, 30), 30);
  EXPECT_EQ(Rand(3, -3), 3);
  ScriptRand([](int lo, int) { return lo - 1; });
  EXPECT_EQ(Rand(2, 4), 2);
  ScriptRand(nullptr);
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 30}, {-3, 3}}));
  EXPECT_EQ(RndSeed(), 11);
  const int next = Rand(1, 1000);
  SeedRnd(11);
  EXPECT_EQ(Rand(1, 1000), next);
}

TEST(Paths, StripDirAndExtension) {
  EXPECT_EQ(StripDir("/a/b/Corvane"), "Corvane");
  EXPECT_EQ(StripDir("a\\b\\c.txt"), "c.txt");
  EXPECT_EQ(StripDir("plain"), "plain");
  EXPECT_EQ(StripExt("/x/Corvane.app/Contents/MacOS/Corvane"), "/x/Corvane.app/Contents/MacOS/Corvane");
  EXPECT_EQ(StripExt("/x/game.exe"), "/x/game");
}

TEST(Paths, DocumentsFolderFromXdgOrHome) {
  TempDir home;
  const char* oldHome = std::getenv("HOME");
  const char* oldCfg = std::getenv("XDG_CONFIG_HOME");
  std::string saveHome = oldHome ? oldHome : "";
  std::string saveCfg = oldCfg ? oldCfg : "";
  setenv("HOME", home.path().c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  CreateDir(home / ".config");

  // The user-dirs file as a desktop writes it (shell-quoted) or a user edits it; the folder is
  // the file's bytes exactly, whatever their script, and it is made when missing.
  const struct {
    const char* what;
    std::string file;       // "" for no file
    std::string expected;   // under the home folder
  } cases[] = {
      {"no file", "", "/Documents"},
      {"latin", "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "/Dokumente"},
      {"cyrillic", "XDG_DESKTOP_DIR=\"$HOME/Рабочий стол\"\nXDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n",
       "/Документы"},
      {"greek", "XDG_DOCUMENTS_DIR=\"$HOME/Έγγραφα\"\n", "/Έγγραφα"},
      {"chinese", "XDG_DOCUMENTS_DIR=\"$HOME/文档\"\n", "/文档"},
      {"above U+FFFF", "XDG_DOCUMENTS_DIR=\"$HOME/\xF0\x9F\x93\x81 docs\"\n", "/\xF0\x9F\x93\x81 docs"},
      {"not UTF-8", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente \xE4\xFF\"\n", "/Dokumente \xE4\xFF"},
      {"escapes", "XDG_DOCUMENTS_DIR=\"$HOME/a \\\"b\\\" \\$c \\` \\\\ \\d\"\n", "/a \"b\" $c ` \\ \\d"},
      {"CR LF, blanks, final slash", "  XDG_DOCUMENTS_DIR=\"$HOME/Crlf/\"  \r\n", "/Crlf"},
      {"unquoted", "XDG_DOCUMENTS_DIR=$HOME/Plain\\ Docs # note\n", "/Plain Docs"},
      {"absolute", "XDG_DOCUMENTS_DIR=\"" + home.path() + "/Absolute\"\n", "/Absolute"},
      {"the home folder itself", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "/Documents"},
      {"$HOME not alone", "XDG_DOCUMENTS_DIR=\"$HOMEx/y\"\n", "/Documents"},
      {"$ escaped", "XDG_DOCUMENTS_DIR=\"\\$HOME/z\"\n", "/Documents"},
      {"relative", "XDG_DOCUMENTS_DIR=\"Docs\"\n", "/Documents"},
      {"quote not closed", "XDG_DOCUMENTS_DIR=\"$HOME/Open\n", "/Documents"},
      {"two lines: the last holds", "XDG_DOCUMENTS_DIR=\"$HOME/First\"\nXDG_DOCUMENTS_DIR=\"$HOME/Last\"\n", "/Last"},
      {"the last line unusable", "XDG_DOCUMENTS_DIR=\"$HOME/First\"\nXDG_DOCUMENTS_DIR=\"Docs\"\n", "/Documents"},
      {"the root", "XDG_DOCUMENTS_DIR=\"/\"\n", "/Documents"},
      {"the root, doubled", "XDG_DOCUMENTS_DIR=//\n", "/Documents"},
      {"doubled slashes", "XDG_DOCUMENTS_DIR=\"$HOME//Double//x//\"\n", "/Double/x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DeleteFile(home / ".config/user-dirs.dirs");
    if (!c.file.empty()) WriteText(home / ".config/user-dirs.dirs", c.file);
    EXPECT_EQ(GetUserDocumentsDir(), home.path() + c.expected);
    EXPECT_EQ(FileType(home.path() + c.expected), 2);
  }
  // Nothing was made under a name read one byte a character.
  for (const std::string& name : ReadDir(home.path())) EXPECT_EQ(name.find("\xC3\x90"), std::string::npos) << name;

  // The folder is judged there by its exact name: "documents" and "DOCUMENTS" are other folders.
  DeleteFile(home / ".config/user-dirs.dirs");
  DeleteDir(home / "Documents", 1);
  CreateDir(home / "documents");
  CreateDir(home / "DOCUMENTS");
  EXPECT_EQ(GetUserDocumentsDir(), home / "Documents");
  EXPECT_TRUE(FolderExists(home / "Documents"));
  // A home folder named with doubled and final slashes gives a path without them.
  setenv("HOME", ("/" + home.path() + "//").c_str(), 1);
  EXPECT_EQ(GetUserDocumentsDir(), home / "Documents");

  // A home folder where the documents folder cannot be made: the folder is still named.
  DeleteFile(home / ".config/user-dirs.dirs");
  WriteText(home / "file", "x");
  setenv("HOME", (home / "file").c_str(), 1);
  EXPECT_EQ(GetUserDocumentsDir(), home / "file/Documents");

  setenv("HOME", "", 1);
  EXPECT_EQ(GetUserDocumentsDir(), "");

  setenv("HOME", saveHome.c_str(), 1);
  if (oldCfg) setenv("XDG_CONFIG_HOME", saveCfg.c_str(), 1);
}

TEST(EndProgram, ThrowsInTests) {
  try {
    EndProgram(3);
    FAIL();
  } catch (const ProgramEnded& e) {
    EXPECT_EQ(e.status, 3);
  }
}

TEST(Log, FileBesideTheExecutableWithCrLfAndLatin1) {
  TempDir dir;
  SetAppFileOverride(dir / "Game");
  ResetLogForTests();
  // While off, only a line flagged always is written, to standard error.
  testing::internal::CaptureStderr();
  AppLog("not written while off");
  AppLog("a reason told always", kLogAlways);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "a reason told always\n");
  EXPECT_EQ(FileType(dir / "Game.log"), 0);
  AppLogMode(1);
  AppLog("Load variable: flip = 1.00000000");
  AppLog("\xE2\x82\xAC");   // above 255: low eight bits
  AppLog("oops", 1);
  AppLog("no end", 2);
  AppLog("always", kLogAlways);
  AppLogMode(0);
  AppLog("after stop");
  EXPECT_EQ(ReadText(dir / "Game.log"),
            std::string("Logging started\r\nLoad variable: flip = 1.00000000\r\n\xAC\r\nError: oops\r\n"
                        "no endalways\r\nLogging stopped\r\n"));
  // A new run with logging on empties the file.
  ResetLogForTests();
  AppLogMode(1);
  EXPECT_EQ(ReadText(dir / "Game.log"), "Logging started\r\n");
  ResetLogForTests();
  SetAppFileOverride("");
}

// A dialog may never appear (no message system on the display) and the program may end right
// after it: the text must reach standard error whatever handler takes the notice.
TEST(Notices, AlwaysReachStandardErrorAndThenTheHandler) {
  std::vector<std::string> taken;
  NotifyHandler previous =
      SetNotifyHandler([&](const std::string& text, bool serious) { taken.push_back(text + (serious ? "!" : "")); });
  testing::internal::CaptureStderr();
  Notify("with a handler", 1);
  SetNotifyHandler(nullptr);
  Notify("without one");
  const std::string err = testing::internal::GetCapturedStderr();
  SetNotifyHandler(previous);
  EXPECT_NE(err.find("with a handler\n"), std::string::npos);
  EXPECT_NE(err.find("without one\n"), std::string::npos);
  EXPECT_EQ(taken, std::vector<std::string>{"with a handler!"});
}
