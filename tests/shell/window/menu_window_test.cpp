// A real window under Xvfb: the splash fades in and out, the screens are set up, the main loop
// runs on the title screen with its background, title and credits ticker, and closing the
// window ends the program. The last menu frame is kept as a screenshot in the build folder.
#include <gtest/gtest.h>

#include <fstream>

#include "assets/assets.h"
#include "assets/sound_catalogue.h"
#include "core/screen_message.h"
#include "launcher/launcher.h"
#include "menus/menu_screens.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/graphics_backend.h"
#include "platform/gui/gui.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "shell/shell.h"
#include "shell/shell_internal.h"
#include "match/call_record.h"
#include "platform/files.h"
#include "startup/globals.h"
#include "support/temp_dir.h"

namespace {

const std::string kGenerated = CORVANE_BUILD_DIR "/generated/Inc/";
const std::string kData = CORVANE_BUNDLE_DIR "/Contents/Resources/Data/";

TEST(MenuWindow, SplashThenTitleMenuWithCreditsThenCloseQuits) {
  UseSilentAudio(true);
  ResetGui();
  ResetShellGlobals();
  gScreenW = 800;
  gScreenH = 600;
  gOffSetY = 0;
  gFlip = 0;
  gDebugMode = 0;
  UseHeadlessGraphics(false);
  ASSERT_TRUE(Graphics(gScreenW, gScreenH, 0, 60, 0)) << "no display: run under Xvfb";
  gAppLoc = kData;
  // The options screen's set-up writes the options file into the user data folder.
  TempDir save;
  CreateDir(save / "Settings");
  gSaveLoc = save.path() + "/";

  imgBg_Main = LoadImage(kGenerated + "bg_main.png");
  imgTitle = LoadImage(kGenerated + "Title.png");
  imgSplashFront = LoadImage(kGenerated + "SplashFront.png");
  ASSERT_TRUE(imgBg_Main && imgTitle && imgSplashFront);
  MidHandleImage(imgTitle);
  MidHandleImage(imgSplashFront);
  imgStar = LoadImage(kData + "Media/Images/Interface/Star.png");
  fnt_Medium = std::make_shared<TBitmapFont>();
  fnt_Medium->Load(kData + "Media/Fonts/MatchFontM.fmf");
  fnt_Large = std::make_shared<TBitmapFont>();
  fnt_Large->Load(kData + "Media/Fonts/MatchFontL.fmf");
  chn_Music = AllocChannel();
  chn_Interface = AllocChannel();
  credits.clear();
  std::ifstream file(CORVANE_SOURCE_DIR "/tools/art/Credits.txt");
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    credits.push_back(line);
  }
  ASSERT_FALSE(credits.empty());

  RegisterLayoutElements();
  ParseScreenFile(kData + "Skin/Screens/screen_start.xml");
  ResolveScreenLinks();

  // The start-up's last steps: the splash fades in when the window opens, out after the set-up.
  gStartTime = MilliSecs();
  const int fadeStart = MilliSecs();
  DoFade(1, imgSplashFront, 0, 0, "");
  SetUpScreens();
  const int fadeMs = ClockDiff(MilliSecs(), fadeStart);
  EXPECT_GT(fadeMs, 1500);   // 218 flips paced at the window's refresh rate

  // The main loop's first steps, then passes until the first credit line is up.
  ClearEngineCalls();
  TScreen_Start::SetUpScreen();
  EXPECT_EQ(ScreenName(), "screen_start");
  gLastFrameTime = MilliSecs();
  gStartTime = MilliSecs() - 4800;   // the ticker's first line is due shortly
  for (int pass = 0; pass < 400 && ClockDiff(MilliSecs(), gStartTime) < 6200; ++pass) {
    MainLoopPass();
    Delay(10);
  }
  EXPECT_GT(TScreenMessage::Count(), 0);

  DrawMenuFrame();
  PixmapPtr shot = GrabPixmap(0, 0, gScreenW, gScreenH);
  ASSERT_TRUE(shot);
  SavePixmapPNG(shot, CORVANE_BUILD_DIR "/shell_title_menu.png");
  Flip(0);
  // Not one flat colour: the background, the title and the credits band differ.
  const uint32_t corner = shot->pixels[0];
  const uint32_t title = shot->pixels[static_cast<size_t>(60 * gScreenW + gScreenW / 2)];
  const uint32_t band = shot->pixels[static_cast<size_t>((gScreenH - 28) * gScreenW + 8)];
  EXPECT_NE(corner, title);
  EXPECT_NE(corner, band);

  // As the credits line fades out over the same title frame, the menu frame is first drawn,
  // then its backdrop pictured, then copied from that picture: each the same pixels as the
  // frame drawn straight at the same moment.
  ASSERT_TRUE(TScreenMessage::List() && !TScreenMessage::List()->empty());
  const int fading = TScreenMessage::List()->back().finishtime;
  const THeldFrameCounts before = HeldFrameCounts();
  std::vector<PixmapPtr> held, straight;
  for (const bool hold : {true, false}) {
    for (const int ahead : {600, 400, 200}) {
      UseFakeClock(true, gStartTime + fading - ahead);
      DrawMenuFrame();
      if (hold) {
        KeepShownFrame();
        Flip(0);
        held.push_back(GrabShownPixmap(0, 0, gScreenW, gScreenH));
      } else {
        straight.push_back(GrabPixmap(0, 0, gScreenW, gScreenH));
        Flip(0);
      }
    }
  }
  UseFakeClock(false);
  const THeldFrameCounts roads = HeldFrameCounts();
  EXPECT_EQ(roads.drawn - before.drawn, 1);
  EXPECT_EQ(roads.pictured - before.pictured, 1);
  EXPECT_EQ(roads.copied - before.copied, 1);
  for (size_t i = 0; i < held.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(held[i] && straight[i]);
    EXPECT_TRUE(held[i]->pixels == straight[i]->pixels);
  }
  EXPECT_FALSE(held[0]->pixels == held[2]->pixels) << "the line fades";

  ScriptCloseWindow();
  EXPECT_THROW(MainLoopPass(), ProgramEnded);
  ResetSoundCatalogue();
  EndGraphics();
  UseHeadlessGraphics(true);
  ResetGui();
}

}  // namespace
