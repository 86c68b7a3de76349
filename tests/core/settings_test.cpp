// The key=value settings reader: prefix match on lower-cased lines, one separator character,
// clamping, and its log lines.
#include <gtest/gtest.h>

#include <ctime>
#include <limits>

#include "core/settings.h"
#include "platform/files.h"
#include "startup/globals.h"
#include "support/temp_dir.h"

namespace {

class SettingsReader : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStartupGlobals();
    gAppLoc = dir.path() + "/app/";
    gSaveLoc = dir.path() + "/save/";
    CreateDir(gSaveLoc);
  }
  void TearDown() override { ResetStartupGlobals(); }
  std::string File(const std::string& text) {
    // Under the user data folder, so the path rule leaves it as it is.
    std::string path = gSaveLoc + "test.ini";
    WriteText(path, text);
    return path;
  }
  TempDir dir;
};

}  // namespace

TEST_F(SettingsReader, NumbersAndTheirClamping) {
  std::string f = File(
      "musicvolume=10\r\nmusic=80\r\ngravity = 0.3\r\nspeed= 2.5\r\nDEBUG=\r\nratio=0.1\r\n"
      "big=99999999\r\nhex=$10\r\nn=nan\r\ni=inf\r\nneg=-3\r\nlast=7");
  struct Case { const char* key; float min, max, expected; } cases[] = {
      {"music", 0, 100, 0},           // musicvolume=10 comes first: "olume=10" reads as 0
      {"gravity", -5, 5, 0},          // the blank is the separator: "= 0.3" reads as 0
      {"speed", 0, 10, 2.5f},         // a blank after "=" is harmless for numbers
      {"debug", 0, 1, 0},
      {"RATIO", 0, 1, 0.1f},          // any case of key
      {"big", 0, 1111111, 1111111},
      {"hex", 1, 20, 1},              // no "$" form: 0, clamped
      {"n", -1, 1, -1},               // nan gives min
      {"i", -1, 1, 1},                // inf gives max
      {"neg", -1, 1, -1},
      {"flip", 5, 2, 2},              // min above max: max
      {"missing", 3, 9, 3},           // missing key: 0 clamped
      {"last", 0, 10, 7},             // final line without line end
  };
  for (const auto& c : cases) EXPECT_EQ(LoadVariable(f, c.key, c.min, c.max), c.expected) << c.key;
}

TEST_F(SettingsReader, TextsComeBackLowerCasedWithBlanks) {
  std::string f = File("musicvolume=10\r\nLanguage=EN\r\nname= Blue Team \r\nempty=\r\nx");
  EXPECT_EQ(LoadVariableString(f, "music"), "olume=10");
  EXPECT_EQ(LoadVariableString(f, "LANGUAGE"), "en");
  EXPECT_EQ(LoadVariableString(f, "name"), " blue team ");
  EXPECT_EQ(LoadVariableString(f, "empty"), "");
  EXPECT_EQ(LoadVariableString(f, "x"), "");        // the key alone, no separator
  EXPECT_EQ(LoadVariableString(f, "xy"), "");       // a line shorter than the key never matches
  EXPECT_EQ(LoadVariableStringKeepCase(f, "name"), " Blue Team ");
}

TEST_F(SettingsReader, MissingFileGivesZeroUnclamped) {
  EXPECT_EQ(LoadVariable(gSaveLoc + "none.ini", "key", 10, 120), 0.0f);
  EXPECT_EQ(LoadVariableString(gSaveLoc + "none.ini", "key"), "");
}

TEST_F(SettingsReader, LogLines) {
  std::string f = File("Flip=0.1\r\ndebug=\r\n");
  LogRecorder log;
  LoadVariable(f, "FLIP", 0, 1);
  LoadVariable(f, "absent", 2, 3);
  LoadVariable("Settings/Engine.ini", "flip", 0, 1);
  LoadVariableString(f, "Flip");
  LoadVariableString(f, "absent");
  LoadVariableString("Settings/Engine.ini", "x");
  LoadVariable(f, "debug", 0, 1);
  std::vector<std::string> expected = {
      "Load variable: flip = 0.100000001",
      "Could not load variable: absent",
      "Load variable: absent = 2.00000000",
      "Could not open file: " + gAppLoc + "Settings/Engine.ini: flip",
      "Load variable: flip",
      "Load variable: absent",
      "Could not load variable: absent",
      "Load variable: x",
      "Could not open file: " + gAppLoc + "Settings/Engine.ini: x",
      "Load variable: debug = 0.00000000",
  };
  EXPECT_EQ(log.lines, expected);
}

TEST_F(SettingsReader, PathRule) {
  // A path holding a data folder anywhere is used as it is; others go under gAppLoc.
  EXPECT_EQ(RootPath("Settings/Engine.ini"), gAppLoc + "Settings/Engine.ini");
  EXPECT_EQ(RootPath(gSaveLoc + "Settings/Settings.ini"), gSaveLoc + "Settings/Settings.ini");
  EXPECT_EQ(RootPath("x" + gAppLoc + "y"), "x" + gAppLoc + "y");
  gAppLoc.clear();   // an empty folder text is contained in every path
  EXPECT_EQ(RootPath("a.ini"), "a.ini");
}

TEST_F(SettingsReader, RereadsAfterTheFileChanges) {
  std::string f = File("volume=1\r\n");
  EXPECT_EQ(LoadVariable(f, "volume", 0, 100), 1.0f);
  File("volume=55\r\n");
  EXPECT_EQ(LoadVariable(f, "volume", 0, 100), 55.0f);
}

TEST_F(SettingsReader, BrokenFilesGiveDefaults) {
  std::string cases[] = {
      "",
      std::string("\0\0\0\0", 4),
      std::string(100000, 'k') + "=1",
      "key=" + std::string(5000, '9'),
      "key=1e999999",
      "\xFF\xFE\x00k\x00=",
  };
  for (const auto& text : cases) {
    std::string f = File(text);
    float v = LoadVariable(f, "key", -10, 10);
    EXPECT_GE(v, -10.0f);
    EXPECT_LE(v, 10.0f);
    LoadVariableString(f, "key");
  }
}

// A 10 MB file, as lines and as one line: each look-up reads it once and compares each line only
// as far as the key, so a launcher's worth of keys costs milliseconds, not seconds.
TEST_F(SettingsReader, HugeFilesAreReadQuicklyAndStillAnswer) {
  std::string lines;
  while (lines.size() < 10'000'000) lines += "padding_key_that_is_not_it=0123456789012345\r\n";
  const std::string manyLines = File(lines + "Language=DE\r\nscreenw=1024\r\n");
  const std::string oneLine = gSaveLoc + "one line.ini";
  WriteText(oneLine, "screenw=" + std::string(10'000'000, '7') + "\r\nlanguage=fr\r\n");
  // CPU time, so that a busy machine does not fail the test.
  const std::clock_t start = std::clock();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(LoadVariableString(manyLines, "language"), "de");
    EXPECT_EQ(LoadVariable(manyLines, "screenW", 800, 1111111), 1024.0f);
    EXPECT_EQ(LoadVariableString(manyLines, "missing"), "");
    // Only the first 4096 bytes of a line count: the number is cut there, then clamped.
    EXPECT_EQ(LoadVariable(oneLine, "screenw", 800, 1111111), 1111111.0f);
    EXPECT_EQ(LoadVariableString(oneLine, "language"), "fr");
  }
  const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
  EXPECT_LT(seconds, 8.0) << "25 look-ups in 10 MB files";   // was seconds per key
}

TEST_F(SettingsReader, LinesEndAtLineFeedsAndNulsAndDropCarriageReturns) {
  const std::string f = File(std::string("a=1\0b=2\r\nc\r=3\rx\nlong=", 20) + std::string(5000, 'z'));
  EXPECT_EQ(LoadVariableString(f, "b"), "2");
  EXPECT_EQ(LoadVariableString(f, "c"), "3x");
  EXPECT_EQ(LoadVariableString(f, "long").size(), 4096u - 5u);
}
