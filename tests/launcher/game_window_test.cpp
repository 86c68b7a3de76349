// The game window opened from the settings file at the launcher's hand-over (headless).
#include "launcher_fixture.h"

#include "menus/options_store.h"
#include "platform/log.h"
#include "platform/system.h"
#include "startup/game_window.h"

namespace {

// Opens the game window from prepared settings and options files and checks the size, layout
// offsets, window mode, log file and music volume that result. Each test sets up its files before
// it calls SetUpGraphicsWindow, whose results are then read back from globals and the headless
// display. SetUp points the executable path into the test's own folder, so the log is looked for
// there; TearDown turns logging off before it drops that path.
class GameWindow : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    SetAppFileOverride(dir / "Corvane");   // the log file goes beside this "executable"
    ResetLogForTests();
  }
  void TearDown() override {
    AppLogMode(0);
    ResetLogForTests();
    SetAppFileOverride("");
    EndGraphics();
    LauncherTest::TearDown();
  }
};

}  // namespace

TEST_F(GameWindow, SizeAndLayoutOffsetsComeFromTheSettingsFile) {
  struct Case {
    const char* content;
    int w, h;
    float offX, offY;
  };
  // The offsets centre an 800x600 layout: 1024 gives (1024 - 800) / 2 = 112 and 768 gives 84.
  // Fractions are cut, so 1920.7 opens as 1920 and the one spare pixel of 801 gives 0, not 0.5.
  const Case cases[] = {
      {"screenw=1024\r\nscreenh=768\r\n", 1024, 768, 112, 84},
      {"screenw=640\r\n", 800, 600, 0, 0},                 // below the minimum; height missing
      {"screenw=1920.7\r\nscreenh=1080\r\n", 1920, 1080, 560, 240},
      {"screenw=801\r\nscreenh=601\r\n", 801, 601, 0, 0},
      {"", 800, 600, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    Settings(c.content);
    SetUpGraphicsWindow(0);
    EXPECT_EQ(gScreenW, c.w);
    EXPECT_EQ(gScreenH, c.h);
    EXPECT_EQ(GraphicsWidth(), c.w);
    EXPECT_EQ(GraphicsHeight(), c.h);
    EXPECT_EQ(gOffSetX, c.offX);
    EXPECT_EQ(gOffSetY, c.offY);
    EXPECT_EQ(gFullscreen, 0);
  }
  Settings("screenw=1024\r\nscreenh=768\r\n");
  SetUpGraphicsWindow(1);
  EXPECT_EQ(gFullscreen, 1);
  EXPECT_EQ(GraphicsWidth(), 1024);
}

TEST_F(GameWindow, UnreadableSettingsFileOpens800x600InAWindow) {
  CreateDir(SettingsFilePath());   // a folder where the file belongs: every value reads 0
  SetUpGraphicsWindow(1);
  EXPECT_EQ(gScreenW, 800);
  EXPECT_EQ(gScreenH, 600);
  EXPECT_EQ(GraphicsWidth(), 800);
  EXPECT_EQ(GraphicsHeight(), 600);
  EXPECT_EQ(gFullscreen, 0);
  EXPECT_EQ(gOffSetY, 0);
}

TEST_F(GameWindow, DebugModeStartsTheLogFileBesideTheExecutable) {
  Settings("debug=1\r\nscreenw=1024\r\nscreenh=768\r\n");
  SetUpGraphicsWindow(0);
  const std::string log = ReadText(dir / "Corvane.log");
  // With start position 0, rfind can match only at the very beginning, so this is a starts-with
  // test.
  EXPECT_EQ(log.rfind("Logging started\r\n", 0), 0u) << log;
  EXPECT_NE(log.find("Load variable: screenw = 1024.00000\r\n"), std::string::npos) << log;
}

TEST_F(GameWindow, WithoutDebugModeNoLogFileIsWritten) {
  // A fraction below 1 counts as debug off.
  Settings("debug=0.5\r\n");
  SetUpGraphicsWindow(0);
  EXPECT_EQ(AppLogModeNow(), 0);
  EXPECT_EQ(FileType(dir / "Corvane.log"), 0);
}

TEST_F(GameWindow, MusicVolumeFromTheOptionsFile) {
  const std::pair<const char*, float> cases[] = {
      {"music=55.5\r\n", 55.5f}, {"music=150\r\n", 100.0f}, {"sound=20\r\n", 0.0f}, {nullptr, 0.0f}};
  for (const auto& [content, volume] : cases) {
    if (content) WriteText(gSaveLoc + "Settings/Options.ini", content);
    else DeleteFile(gSaveLoc + "Settings/Options.ini");
    // Starting from a non-zero volume shows that a missing key or file really sets it to 0.
    TScreen_Options::vol_Music = 100.0f;
    SetUpGraphicsWindow(0);
    EXPECT_EQ(TScreen_Options::vol_Music, volume) << (content ? content : "no file");
  }
  TScreen_Options::vol_Music = 100.0f;
}
