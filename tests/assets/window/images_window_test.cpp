// The catalogue runs before any window exists; its pictures must still show in the game window
// and again after the window has been replaced. Draws the title screen's backdrop and the
// splash, compares them with the decoded pixels and keeps a screenshot in the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "assets/assets.h"
#include "assets/sound_catalogue.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "startup/globals.h"

namespace {

int Channel(uint32_t px, int shift) { return static_cast<int>((px >> shift) & 0xff); }

// Largest difference of red, green or blue between the window and the picture, over a grid of
// points of the splash drawn centred at natural size.
int SplashDifference(const PixmapPtr& shot, const PixmapPtr& splash, int ox, int oy) {
  int worst = 0;
  for (int y = 5; y < splash->height; y += 23)
    for (int x = 5; x < splash->width; x += 19) {
      uint32_t a = shot->Pixel(ox + x, oy + y), b = splash->Pixel(x, y);
      for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(Channel(a, shift) - Channel(b, shift)));
    }
  return worst;
}

TEST(CatalogueInWindow, PicturesLoadedBeforeTheWindowDrawInItAndInItsReplacement) {
  UseSilentAudio(true);
  UseHeadlessGraphics(false);
  EndGraphics();
  const std::string savedAppLoc = gAppLoc;
  gAppLoc = std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/";
  ResetAssetImages();
  SetUpAssets();   // no window open yet
  ASSERT_TRUE(imgSplashFront && imgBg_Main && imgTitle);
  const PixmapPtr splash = LoadPixmapPNG("incbin::Inc/SplashFront.png");
  ASSERT_TRUE(splash);

  for (int window = 0; window < 2; ++window) {
    SCOPED_TRACE(window == 0 ? "first window" : "replaced window");
    ASSERT_TRUE(Graphics(800, 600, 0, 60, 0)) << "no display: run under Xvfb";
    SetColor(255, 255, 255);
    SetAlpha(1);
    SetBlend(ALPHABLEND);
    Cls();
    DrawImage(imgSplashFront, 400, 300, 0);   // centred by its handle
    PixmapPtr shot = GrabPixmap(0, 0, 800, 600);
    ASSERT_TRUE(shot);
    EXPECT_LE(SplashDifference(shot, splash, 200, 150), 3);
    EXPECT_EQ(shot->Pixel(100, 100) & 0xffffffu, 0u);   // outside it the window stays clear
    Flip(0);

    // The title screen's backdrop: the background stretched over the window, the title on top.
    Cls();
    DrawImageRect(imgBg_Main, 0, 0, 800, 600, 0);
    DrawImage(imgTitle, 400, 10 + 88, 0);
    shot = GrabPixmap(0, 0, 800, 600);
    ASSERT_TRUE(shot);
    int dark = 0;
    for (uint32_t px : shot->pixels) dark += (px & 0xffffffu) == 0;
    EXPECT_LT(dark, 800 * 600 / 100);   // the stretched background covers the window
    if (window == 0) {
      CreateDir(std::string(CORVANE_BUILD_DIR) + "/artifacts");
      SavePixmapPNG(shot, std::string(CORVANE_BUILD_DIR) + "/artifacts/title_backdrop.png");
    }
    Flip(0);
    EndGraphics();
  }
  ResetAssetImages();
  ResetSoundCatalogue();
  gAppLoc = savedAppLoc;
}

}  // namespace
