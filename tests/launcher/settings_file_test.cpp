// The settings writer of the launcher's choices: its bytes, the launcher reading back what it
// wrote, and the old file kept whole when a write fails.
#include <unistd.h>

#include <memory>

#include "launcher_fixture.h"

namespace {

std::vector<TGraphicsMode> LargestFirst() {
  return {{1280, 1024, 32, 60}, {1024, 768, 32, 75}, {1024, 768, 32, 60}, {800, 600, 32, 60},
          {640, 480, 32, 60}};
}

}  // namespace

TEST_F(LauncherTest, WriteIniWritesSixLinesByteExact) {
  Modes(LargestFirst());
  locales = {"de", "en", "fr"};
  gDebugMode = 1;
  Settings("screenw=1280\r\nscreenh=1024\r\nbitdepth=32\r\nhertz=75\r\nmy own line\r\n");
  ReadLauncherChoices();   // the launcher's walk has listed every size already
  WriteIniSelections(1, 0, 1, 2);
  EXPECT_EQ(SettingsText(),
            "screenw=1024\r\nscreenh=768\r\nfullscreen=0\r\ndetail=1\r\nlanguage=fr\r\ndebug=1\r\n");
  ASSERT_EQ(TMyGfxModes::list.size(), 3u);   // listed again by the writer's own walk
}

TEST_F(LauncherTest, WriteIniWithoutASizeWritesFourLines) {
  struct Case {
    const char* name;
    std::vector<TGraphicsMode> modes;
    int resItem;
  };
  const Case cases[] = {
      {"no display size", {{640, 480, 32, 60}}, -1},
      {"no modes at all", {}, -1},
      {"fewer sizes than when the list was filled", LargestFirst(), 3},
  };
  locales = {"de", "en"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Modes(c.modes);
    WriteIniSelections(c.resItem, 1, 0, -1);   // no language chosen: the first code
    EXPECT_EQ(SettingsText(), "fullscreen=1\r\ndetail=0\r\nlanguage=de\r\ndebug=0\r\n");
  }
}

TEST_F(LauncherTest, WhatWriteIniWritesTheLauncherPreselects) {
  Modes(LargestFirst());
  locales = {"de", "en", "fr"};
  for (int res = 0; res < 3; ++res) {
    for (int screen = 0; screen < 2; ++screen) {
      for (int lang = 0; lang < 3; ++lang) {
        const int detail = (res + lang) % 2;
        SCOPED_TRACE(testing::Message() << res << screen << detail << lang);
        WriteIniSelections(res, screen, detail, lang);
        TMyGfxModes::list.clear();   // a new run starts with no list
        const TLauncherChoices c = ReadLauncherChoices();
        EXPECT_EQ(c.res, res);
        EXPECT_EQ(c.screen, screen);
        EXPECT_EQ(c.detail, detail);
        EXPECT_EQ(c.language, lang);
      }
    }
  }
}

TEST_F(LauncherTest, WriteIniCannotWriteAndGoesOn) {
  CreateDir(SettingsFilePath());   // a folder stands where the file belongs
  Modes(LargestFirst());
  locales = {"en"};
  WriteIniSelections(0, 0, 0, 0);
  EXPECT_EQ(FileType(SettingsFilePath()), 2);
}

// A write that fails part-way (a full disk, a file-size limit) or a link planted at the old
// temporary name leaves the player's settings whole, and nothing else in the folder.
TEST_F(LauncherTest, TheSettingsFileIsReplacedWholeOrNotAtAll) {
  const std::string mine = "screenw=1024\r\nscreenh=768\r\nfullscreen=0\r\ndetail=1\r\nlanguage=de\r\ndebug=0\r\n";
  Modes(LargestFirst());
  locales = {"de", "en"};
  struct Case {
    const char* what;
    bool defaults;     // WriteNewIni, else WriteIniSelections
    bool fails;        // under a size limit smaller than the file
    const char* after;
  };
  const Case cases[] = {
      {"defaults, failing", true, true, nullptr},
      {"selections, failing", false, true, nullptr},
      {"selections", false, false, "screenw=1280\r\nscreenh=1024\r\nfullscreen=1\r\ndetail=0\r\nlanguage=en\r\ndebug=0\r\n"},
      {"defaults", true, false, "screenw=800\r\nscreenh=600\r\nfullscreen=1\r\ndetail=0\r\nlanguage=en\r\ndebug=0\r\n"},
  };
  TempDir elsewhere;
  const std::string target = elsewhere / "precious";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings(mine);
    WriteText(target, "keep me");
    ASSERT_EQ(symlink(target.c_str(), (SettingsFilePath() + ".tmp").c_str()), 0);
    {
      std::unique_ptr<FileSizeLimit> limit;
      if (c.fails) limit = std::make_unique<FileSizeLimit>(40);
      if (c.defaults) WriteNewIni();
      else WriteIniSelections(0, 1, 0, 1);
    }
    EXPECT_EQ(SettingsText(), c.after ? c.after : mine);
    EXPECT_EQ(ReadText(target), "keep me");
    EXPECT_EQ(ReadDir(gSaveLoc + "Settings"), (std::vector<std::string>{"Settings.ini", "Settings.ini.tmp"}));
    unlink((SettingsFilePath() + ".tmp").c_str());   // the link itself
  }
}

TEST_F(LauncherTest, DefaultsAreReadBackAsTheFirstRunExpects) {
  Modes(LargestFirst());
  locales = {"de", "en"};
  WriteNewIni();
  const TLauncherChoices c = ReadLauncherChoices();
  EXPECT_EQ(c.res, 2);        // 800 x 600
  EXPECT_EQ(c.screen, 1);     // full screen
  EXPECT_EQ(c.detail, 0);
  EXPECT_EQ(c.language, 1);   // en
}
