// The launcher in a real window with the shipped data: it opens at 600x400 with its title,
// flag and lists, Enter hands over to a game window of the size written to the settings file,
// and in debug mode the log beside the executable begins with "Logging started". The
// screenshot is kept in the build folder to look at.
#include <gtest/gtest.h>

#include "core/settings.h"
#include "launcher/launcher.h"
#include "launcher/launcher_panel.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/input.h"
#include "platform/language.h"
#include "platform/log.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "startup/game_window.h"
#include "startup/globals.h"
#include "startup/language.h"
#include "startup/startup.h"
#include "support/temp_dir.h"

namespace {

int Brightness(uint32_t px) { return ((px >> 16) & 0xff) + ((px >> 8) & 0xff) + (px & 0xff); }

}  // namespace

TEST(LauncherWindow, OpensShowsItsPanelAndHandsOverOnEnter) {
  TempDir dir;
  ResetStartupGlobals();
  ResetLauncherGlobals();
  gAppLoc = CORVANE_BUNDLE_DIR "/Contents/Resources/Data/";
  gSaveLoc = dir.path() + "/";
  CreateDir(gSaveLoc + "Settings");
  WriteText(SettingsFilePath(), "screenw=800\r\nscreenh=600\r\nfullscreen=0\r\ndetail=0\r\nlanguage=en\r\ndebug=1\r\n");
  SetAppFileOverride(dir / "Corvane");   // the log file goes beside this "executable"
  ResetLogForTests();
  SetUpEngineSettings();

  UseHeadlessGraphics(false);
  SetNotifyHandler([](const std::string&, bool) {});
  try {
    OpenLauncherWindow();
  } catch (const ProgramEnded&) {
    SetNotifyHandler(nullptr);
    UseHeadlessGraphics(true);
    GTEST_SKIP() << "no display";
  }
  SetNotifyHandler(nullptr);
  EXPECT_EQ(GraphicsWidth(), 600);
  EXPECT_EQ(GraphicsHeight(), 400);
  SetUpLauncherPanel();
  EXPECT_GT(cmb_Language->CountItems(), 0);
  EXPECT_EQ(cmb_Screen->CountItems(), 2);
  EXPECT_GT(cmb_Res->CountItems(), 0);
  EXPECT_EQ(cmb_Detail->CountItems(), 2);

  PixmapPtr shot;
  SetLauncherPassHook([&](int pass) {
    if (pass == 10) {   // one frame drawn as the loop draws it, read before the flip
      Cls();
      RefreshGui();
      shot = GrabPixmap(0, 0, 600, 400);
    }
    if (pass == 12) ScriptKeyPress(KEY_ENTER);
  });
  RunLauncherLoop();
  SetLauncherPassHook(nullptr);
  ASSERT_TRUE(shot);
  SavePixmapPNG(shot, CORVANE_BUILD_DIR "/launcher_window.png");

  // The title's white letters around (300, 40) and the flag's frame at the flag canvas.
  int brightTitle = 0;
  for (int y = 28; y < 52; ++y) {
    for (int x = 260; x < 340; ++x) brightTitle += Brightness(shot->Pixel(x, y)) > 600;
  }
  EXPECT_GT(brightTitle, 20);
  if (imgLang) {
    EXPECT_LT(Brightness(shot->Pixel(can_Lang->AbsoluteX() + 1, can_Lang->AbsoluteY() + 1)), 30);
  }

  LauncherHandOver();
  const int w = static_cast<int>(LoadVariable(SettingsFilePath(), "screenw", 0, 100000));
  const int h = static_cast<int>(LoadVariable(SettingsFilePath(), "screenh", 0, 100000));
  EXPECT_GE(w, 800);
  EXPECT_EQ(GraphicsWidth(), w);
  EXPECT_EQ(GraphicsHeight(), h);
  EXPECT_EQ(ReadText(dir / "Corvane.log").rfind("Logging started\r\n", 0), 0u);

  AppLogMode(0);
  ResetLogForTests();
  SetAppFileOverride("");
  ResetGui();
  ResetLocales();
  ResetInput();
  EndGraphics();
  UseHeadlessGraphics(true);
  ResetLauncherGlobals();
  ResetStartupGlobals();
}

TEST(LauncherWindow, ASizeTheDisplayRefusesGivesAn800x600Window) {
  TempDir dir;
  ResetStartupGlobals();
  ResetLauncherGlobals();
  gSaveLoc = dir.path() + "/";
  CreateDir(gSaveLoc + "Settings");
  // Only a file the launcher could not rewrite still holds such a size.
  WriteText(SettingsFilePath(), "screenw=1111111\r\nscreenh=1111111\r\ndebug=1\r\n");
  gDebugMode = 1;   // no splash fade
  SetAppFileOverride(dir / "Corvane");
  ResetLogForTests();
  UseHeadlessGraphics(false);
  if (!Graphics(600, 400, 0, 60)) {
    UseHeadlessGraphics(true);
    GTEST_SKIP() << "no display";
  }
  SetUpGraphicsWindow(0);
  EXPECT_EQ(gScreenW, 800);
  EXPECT_EQ(gScreenH, 600);
  EXPECT_EQ(GraphicsWidth(), 800);
  EXPECT_EQ(GraphicsHeight(), 600);
  EXPECT_EQ(gOffSetY, 0);
  EXPECT_NE(ReadText(dir / "Corvane.log").find("trying 800 x 600 in a window"), std::string::npos);
  AppLogMode(0);
  ResetLogForTests();
  SetAppFileOverride("");
  EndGraphics();
  UseHeadlessGraphics(true);
  ResetLauncherGlobals();
  ResetStartupGlobals();
}
