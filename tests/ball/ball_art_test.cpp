// The ball's generated pictures: the sizes and handles the ball's drawing expects, a white ball
// with dark panels whose frames really roll, a tintable marker, and a magnified contact sheet
// on grass to look at (build/<kind>/artifacts/ball_sheet.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pixels.h"
#include "platform/files.h"
#include "platform/pixmap.h"

namespace {

std::string BallFolder() {
  return std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/Media/Match/Ball/";
}

uint32_t Alpha(uint32_t px) { return px >> 24; }
int Luma(uint32_t px) { return (((px >> 16) & 0xff) * 3 + ((px >> 8) & 0xff) * 6 + (px & 0xff)) / 10; }

TEST(BallPictures, SizesAndShapes) {
  struct Want {
    const char* name;
    int w, h;
  };
  for (const Want& want : {Want{"Ball.png", 240, 20}, Want{"Shadow.png", 20, 10}, Want{"Marker.png", 16, 16}}) {
    SCOPED_TRACE(want.name);
    PixmapPtr p = LoadPixmapPNG(BallFolder() + want.name);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width, want.w);
    EXPECT_EQ(p->height, want.h);
    EXPECT_TRUE(p->hasAlpha);
    EXPECT_EQ(Alpha(p->Pixel(0, 0)), 0u);   // see-through round the shape
  }
  // Every cell holds a solid ball whose lowest solid row is just above the handle (10, 17), and
  // whose corners are clear.
  PixmapPtr ball = LoadPixmapPNG(BallFolder() + "Ball.png");
  ASSERT_TRUE(ball);
  for (int f = 0; f < 12; ++f) {
    SCOPED_TRACE(f);
    const int ox = f * 20;
    EXPECT_EQ(Alpha(ball->Pixel(ox + 10, 10)), 0xffu);
    EXPECT_GE(Alpha(ball->Pixel(ox + 10, 16)), 0xe0u);
    EXPECT_LT(Alpha(ball->Pixel(ox + 10, 18)), 0x20u);
    EXPECT_EQ(Alpha(ball->Pixel(ox, 0)), 0u);
    EXPECT_EQ(Alpha(ball->Pixel(ox + 19, 19)), 0u);
  }
  // The shadow is dark, strongest at its handle (10, 5).
  PixmapPtr shadow = LoadPixmapPNG(BallFolder() + "Shadow.png");
  ASSERT_TRUE(shadow);
  EXPECT_GT(Alpha(shadow->Pixel(10, 5)), 0xc0u);
  EXPECT_LT(Luma(shadow->Pixel(10, 5)), 16);
}

TEST(BallPictures, WhiteBallWithDarkPanelsThatRolls) {
  PixmapPtr ball = LoadPixmapPNG(BallFolder() + "Ball.png");
  ASSERT_TRUE(ball);
  for (int f = 0; f < 12; ++f) {
    SCOPED_TRACE(f);
    int white = 0, dark = 0;
    for (int y = 5; y < 16; ++y)
      for (int x = 5; x < 16; ++x) {
        const uint32_t px = ball->Pixel(f * 20 + x, y);
        if (Alpha(px) < 0xff) continue;
        white += Luma(px) > 170;
        dark += Luma(px) < 80;
      }
    EXPECT_GT(white, dark);   // mostly white
    EXPECT_GE(dark, 6);       // with panels that show
  }
  // Neighbouring frames differ (the ball turns), and each roll of six frames comes back round:
  // frame 5 steps to frame 0 no more abruptly than any other step.
  auto difference = [&](int a, int b) {
    long sum = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) sum += std::abs(Luma(ball->Pixel(a * 20 + x, y)) - Luma(ball->Pixel(b * 20 + x, y)));
    return sum;
  };
  for (int base : {0, 6}) {
    long largest = 0;
    for (int f = 0; f < 5; ++f) {
      const long step = difference(base + f, base + f + 1);
      EXPECT_GT(step, 400) << base + f;
      largest = std::max(largest, step);
    }
    EXPECT_LE(difference(base + 5, base), largest * 3 / 2) << base;
  }
  EXPECT_GT(difference(1, 7), 400);   // the two rolls turn different ways
}

TEST(BallPictures, MarkerIsWhiteAndGreyForTinting) {
  PixmapPtr marker = LoadPixmapPNG(BallFolder() + "Marker.png");
  ASSERT_TRUE(marker);
  int solid = 0;
  for (uint32_t px : marker->pixels) {
    if (Alpha(px) < 0x80) continue;
    ++solid;
    const int r = (px >> 16) & 0xff, g = (px >> 8) & 0xff, b = px & 0xff;
    EXPECT_EQ(r, g);
    EXPECT_EQ(g, b);
    EXPECT_GE(r, 120);
  }
  EXPECT_GT(solid, 40);
  EXPECT_LT(Alpha(marker->Pixel(8, 8)), 0x80u);   // a ring: the landing point itself stays clear
}

// ---- contact sheet ----

// A cell of a picture, tinted (colour times tint, as the game draws it) and faded.
PixmapPtr Cell(const PixmapPtr& pic, int sx, int sy, int w, int h, uint32_t tint = 0xffffff, float alpha = 1) {
  PixmapPtr cell = CreatePixmap(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t s = pic->Pixel(sx + x, sy + y);
      uint32_t c = static_cast<uint32_t>((s >> 24) * alpha) << 24;
      for (int shift = 0; shift <= 16; shift += 8) c |= (((s >> shift) & 0xff) * ((tint >> shift) & 0xff) / 255) << shift;
      cell->Pixel(x, y) = c;
    }
  return cell;
}

TEST(BallPictures, ContactSheet) {
  PixmapPtr ball = LoadPixmapPNG(BallFolder() + "Ball.png");
  PixmapPtr shadow = LoadPixmapPNG(BallFolder() + "Shadow.png");
  PixmapPtr marker = LoadPixmapPNG(BallFolder() + "Marker.png");
  ASSERT_TRUE(ball && shadow && marker);
  constexpr int K = 8;
  PixmapPtr sheet = CreatePixmap(6 * 24 * K + 16, 3 * 24 * K + 16);
  for (int y = 0; y < sheet->height; ++y)
    for (int x = 0; x < sheet->width; ++x) {
      const bool stripe = (y / 64) % 2 == 0;   // mown grass
      sheet->Pixel(x, y) = stripe ? 0xff2f7d32u : 0xff2a7330u;
    }
  // Rows 1 and 2: the two rolls, each frame standing on its shadow as the game draws them.
  for (int f = 0; f < 12; ++f) {
    const int col = f % 6, row = f / 6;
    const int x0 = 8 + col * 24 * K, y0 = 8 + row * 24 * K;
    const int hx = x0 + 12 * K, hy = y0 + 19 * K;   // where the handles meet
    draw::PutOver(*sheet, *draw::Enlarged(*Cell(shadow, 0, 0, 20, 10, 0xffffff, 0.35f), K), hx - 10 * K, hy - 5 * K);
    draw::PutOver(*sheet, *draw::Enlarged(*Cell(ball, f * 20, 0, 20, 20), K), hx - 10 * K, hy - 17 * K);
  }
  // Row 3: the marker in its three tints.
  const uint32_t tints[] = {0xffff00, 0xff0000, 0x00ffff};
  for (int i = 0; i < 3; ++i) {
    draw::PutOver(*sheet, *draw::Enlarged(*Cell(marker, 0, 0, 16, 16, tints[i]), K), 8 + i * 24 * K + 4 * K,
                  8 + 2 * 24 * K + 4 * K);
  }
  const std::string dir = std::string(CORVANE_BUILD_DIR) + "/artifacts";
  CreateDir(dir);
  ASSERT_TRUE(SavePixmapPNG(sheet, dir + "/ball_sheet.png"));
}

}  // namespace
