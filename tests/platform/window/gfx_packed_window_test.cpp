// A packed anim image draws exactly what its whole frames draw: plain, mirrored, scaled.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/graphics.h"

namespace {

// Three 20 x 16 cells on the mask colour: a diagonal band, a block at the cell's corner, a dot.
PixmapPtr Sheet() {
  PixmapPtr p = CreatePixmap(60, 16);
  p->hasAlpha = false;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 60; ++x) {
      // Red and green fall with cx and the low bits grow with y, so a texel taken from the wrong
      // place changes the colour.
      int c = x / 20, cx = x % 20;
      bool on = c == 0 ? std::abs(cx - y - 2) < 3 : c == 1 ? (cx >= 14 && y >= 10) : (cx == 9 && y == 7);
      p->Pixel(x, y) = on ? 0xff000000u | uint32_t(0x40a0f0 - cx * 0x020100 + y * 0x000004)
                          : 0xff08846Bu;
    }
  return p;
}

TEST(GfxPackedWindow, DrawsLikeWholeFrames) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs Xvfb)";
  UseHeadlessGraphics(false);
  ASSERT_TRUE(Graphics(200, 100)) << "no window";
  ResetDrawingStateForTests();
  // The same colour as Sheet's 0xff08846B (0x84 is 132, 0x6B is 107), set before the loads that
  // mask by it.
  SetMaskColor(8, 132, 107);
  ImagePtr packed = LoadAnimImage(Sheet(), 20, 16, 0, 3, ImageMasked);
  ImagePtr whole = LoadAnimImage(Sheet(), 20, 16, 0, 3, ImageMasked);
  UnpackImage(whole);
  // Without this the test could compare two whole images and prove nothing.
  ASSERT_TRUE(packed->packed);
  SetImageHandle(packed, 10, 15);
  SetImageHandle(whole, 10, 15);
  auto shoot = [](const ImagePtr& image) {
    SetClsColor(30, 30, 30);
    Cls();
    for (int f = 0; f < 3; ++f) {
      SetScale(1, 1);
      DrawImage(image, 20.f + f * 60, 30, f);
      // Mirrored about the handle at x 10, frame 0 covers x 20 to 60, clear of frame 1, which
      // starts at 80.
      SetScale(-2, 2);
      DrawImage(image, 40.f + f * 60, 90, f);
    }
    SetScale(1, 1);
    return GrabPixmap(0, 0, 200, 100);
  };
  PixmapPtr a = shoot(whole), b = shoot(packed);
  ASSERT_TRUE(a && b);
  int differ = 0, drawn = 0;
  for (size_t i = 0; i < a->pixels.size(); ++i) {
    differ += (a->pixels[i] & 0xffffffu) != (b->pixels[i] & 0xffffffu);
    // 0x1e1e1e is the clear colour (30, 30, 30); the count keeps two blank grabs from passing as
    // equal.
    drawn += (a->pixels[i] & 0xffffffu) != 0x1e1e1eu;
  }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(drawn, 100);
  EndGraphics();
  UseHeadlessGraphics(true);
}

}  // namespace
