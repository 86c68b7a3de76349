// Anim images kept packed (frames trimmed to their visible boxes in one atlas, one-bit masks):
// they must answer every question exactly as whole frames would.
#include <gtest/gtest.h>

#include "platform/image.h"
#include "platform/system.h"

namespace {

constexpr uint32_t kKey = 0x08846Bu;

// Four 16 x 12 cells without alpha on the mask colour: a ball, a bar touching the cell's
// edges, nothing, and the ball again.
PixmapPtr Sheet() {
  PixmapPtr p = CreatePixmap(64, 12);
  p->hasAlpha = false;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 64; ++x) {
      int cell = x / 16, cx = x % 16;
      bool on = false;
      if (cell == 0 || cell == 3) on = (cx - 6) * (cx - 6) + (y - 5) * (y - 5) <= 9;
      if (cell == 1) on = y >= 10 || cx == 15;
      uint32_t colour = 0xff000000u | uint32_t(0x203040 + cx * 0x010101 + y * 0x000100);
      p->Pixel(x, y) = on ? colour : (0xff000000u | kKey);
    }
  return p;
}

class GfxPacked : public testing::Test {
 protected:
  void SetUp() override {
    int r, g, b;
    GetMaskColor(r, g, b);
    saved_[0] = r;
    saved_[1] = g;
    saved_[2] = b;
    SetMaskColor(8, 132, 107);
  }
  void TearDown() override { SetMaskColor(saved_[0], saved_[1], saved_[2]); }
  int saved_[3] = {0, 0, 0};
};

TEST_F(GfxPacked, BoxesMasksAndSharedFrames) {
  ImagePtr packed = LoadAnimImage(Sheet(), 16, 12, 0, 4, -1);
  ASSERT_TRUE(packed);
  ASSERT_TRUE(packed->packed);
  EXPECT_EQ(ImageFrameCount(packed), 4);
  EXPECT_EQ(ImageWidth(packed), 16);
  struct Case {
    int frame, x, y, w, h;
  };
  for (const Case& c : {Case{0, 3, 2, 7, 7}, Case{1, 0, 0, 16, 12}, Case{2, 0, 0, 0, 0},
                        Case{3, 3, 2, 7, 7}}) {
    int x, y, w, h;
    ASSERT_TRUE(ImageFrameBox(packed, c.frame, x, y, w, h));
    EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({c.x, c.y, c.w, c.h})) << c.frame;
  }
  // The repeated ball is stored once: the atlas holds two boxes with their borders.
  EXPECT_EQ(packed->boxes[0].ax, packed->boxes[3].ax);
  EXPECT_EQ(packed->boxes[0].ay, packed->boxes[3].ay);
  ASSERT_TRUE(packed->atlas);
  EXPECT_LE(packed->atlas->width * packed->atlas->height, 2 * (18 * 14 + 9 * 9));
  EXPECT_EQ(packed->atlas->Bytes(), size_t(packed->atlas->width * packed->atlas->height) +
                                        packed->atlas->palette.size() * 4);   // a byte a pixel
  // Every pixel reads as the whole frame's alpha says, the cell's border included.
  ImagePtr whole = LoadAnimImage(Sheet(), 16, 12, 0, 4, -1);
  UnpackImage(whole);
  ASSERT_FALSE(whole->packed);
  for (int f = 0; f < 4; ++f)
    for (int y = -1; y <= 12; ++y)
      for (int x = -1; x <= 16; ++x) {
        bool solid = x >= 0 && y >= 0 && x < 16 && y < 12 && (whole->frames[size_t(f)]->Pixel(x, y) >> 24);
        ASSERT_EQ(ImageFrameSolid(packed, f, x, y), solid) << f << " " << x << "," << y;
        ASSERT_EQ(ImageFrameSolid(whole, f, x, y), solid) << f << " " << x << "," << y;
      }
}

TEST_F(GfxPacked, CollisionsMatchWholeFrames) {
  ImagePtr packed = LoadAnimImage(Sheet(), 16, 12, 0, 4, -1);
  ImagePtr whole = LoadAnimImage(Sheet(), 16, 12, 0, 4, -1);
  UnpackImage(whole);
  SetImageHandle(packed, 6, 11);
  SetImageHandle(whole, 6, 11);
  SeedRnd(7);
  int hits = 0;
  for (int i = 0; i < 3000; ++i) {
    int fa = Rand(0, 3), fb = Rand(0, 3);
    float x = float(Rnd(-20, 20)), y = float(Rnd(-14, 14)), rot = float(Rnd(0, 360));
    float sx = float(Rnd(0.3, 1.6)) * (Rand(0, 1) ? 1 : -1), sy = float(Rnd(0.3, 1.6));
    bool want = ImagesCollide2(whole, 0, 0, fa, 0, 1, 1, whole, x, y, fb, rot, sx, sy);
    bool got = ImagesCollide2(packed, 0, 0, fa, 0, 1, 1, packed, x, y, fb, rot, sx, sy);
    ASSERT_EQ(got, want) << i;
    hits += want;
  }
  EXPECT_GT(hits, 150);   // the placements test both answers
  EXPECT_LT(hits, 2700);
}

TEST_F(GfxPacked, LockingUnpacksAndKeepsThePixels) {
  ImagePtr image = LoadAnimImage(Sheet(), 16, 12, 0, 4, -1);
  PixmapPtr frame = LockImage(image, 1, 1, 1);
  ASSERT_TRUE(frame);
  EXPECT_FALSE(image->packed);
  EXPECT_EQ(frame->Pixel(15, 0) >> 24, 0xffu);
  EXPECT_EQ(frame->Pixel(3, 3) >> 24, 0u);
  WritePixel(frame, 3, 3, int(0xff112233u));
  UnlockImage(image, 1);
  EXPECT_TRUE(ImageFrameSolid(image, 1, 3, 3));
  // A sheet with no visible pixel packs to empty boxes and draws nothing.
  PixmapPtr blank = CreatePixmap(32, 8);
  blank->hasAlpha = false;
  for (uint32_t& p : blank->pixels) p = 0xff000000u | kKey;
  ImagePtr none = LoadAnimImage(blank, 16, 8, 0, 2, -1);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->atlas);
  EXPECT_FALSE(ImagesCollide2(none, 0, 0, 0, 0, 1, 1, none, 0, 0, 1, 0, 1, 1));
}

}  // namespace
