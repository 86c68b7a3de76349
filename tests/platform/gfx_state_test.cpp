// The drawing state (defaults, limits, read-back), the recorded draw calls and the window
// calls of the headless backend.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics.h"

namespace {

// Sets drawing values through free functions and reads them back, then checks that each recorded
// draw call carries the state in force when it was made. SetUp opens an 800x600 window before each
// test, and its fatal assertion keeps the test body from running without one. The state does not
// belong to the fixture, so a test that relies on defaults or an empty record list asks for that
// itself.
class GfxState : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Graphics(800, 600)); }
};

TEST_F(GfxState, DefaultsAreWhiteScaleOneOpaqueUnrotatedAlphaBlend) {
  ResetDrawingStateForTests();
  int r, g, b;
  GetColor(r, g, b);
  // 765 is 3 * 255, so white is checked in one sum.
  EXPECT_EQ(r + g + b, 765);
  float sx, sy, ox, oy, hx, hy;
  GetScale(sx, sy);
  EXPECT_EQ(sx, 1.0f);
  EXPECT_EQ(sy, 1.0f);
  EXPECT_EQ(GetAlpha(), 1.0f);
  EXPECT_EQ(GetRotation(), 0.0f);
  EXPECT_EQ(GetBlend(), ALPHABLEND);
  GetOrigin(ox, oy);
  GetHandle(hx, hy);
  EXPECT_EQ(ox + oy + hx + hy, 0.0f);
  int vx, vy, vw, vh;
  GetViewport(vx, vy, vw, vh);
  EXPECT_EQ((std::vector{vx, vy, vw, vh}), (std::vector{0, 0, 800, 600}));
}

TEST_F(GfxState, ReadBackAndLimits) {
  // NaN must come back as 0: it compares unequal to itself, so a plain clamp could let it through.
  const std::pair<float, float> alphas[] = {
      {0.5f, 0.5f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {NAN, 0.0f}, {INFINITY, 1.0f}};
  for (auto [in, out] : alphas) {
    SetAlpha(in);
    EXPECT_EQ(GetAlpha(), out) << in;
  }
  SetColor(300, -5, 128);
  int r, g, b;
  GetColor(r, g, b);
  EXPECT_EQ((std::vector{r, g, b}), (std::vector{255, 0, 128}));
  SetScale(-1.5f, 0.25f);
  float sx, sy;
  GetScale(sx, sy);
  EXPECT_EQ(sx, -1.5f);
  EXPECT_EQ(sy, 0.25f);
  // Angles are not wrapped: 370 stays 370 and does not become 10.
  SetRotation(370);
  EXPECT_EQ(GetRotation(), 370.0f);
  // ALPHABLEND has to stay last, because the check after the unknown modes expects the mode this
  // loop ended on.
  for (int blend : {MASKBLEND, SOLIDBLEND, LIGHTBLEND, SHADEBLEND, ALPHABLEND}) {
    SetBlend(blend);
    EXPECT_EQ(GetBlend(), blend);
  }
  SetBlend(0);   // unknown modes leave the mode as it was
  SetBlend(6);
  EXPECT_EQ(GetBlend(), ALPHABLEND);
  SetOrigin(10, -20);
  SetHandle(3, 4);
  SetViewport(5, 6, 70, 80);
  float ox, oy, hx, hy;
  GetOrigin(ox, oy);
  GetHandle(hx, hy);
  int vx, vy, vw, vh;
  GetViewport(vx, vy, vw, vh);
  EXPECT_EQ((std::vector{ox, oy, hx, hy}), (std::vector{10.0f, -20.0f, 3.0f, 4.0f}));
  EXPECT_EQ((std::vector{vx, vy, vw, vh}), (std::vector{5, 6, 70, 80}));
}

TEST_F(GfxState, DrawCallsAreRecordedWithTheirState) {
  ImagePtr image = CreateImage(16, 8, 2);
  // The indices into calls below count from the Cls that follows, so earlier records must go
  // first.
  ClearRecordedDrawCalls();
  Cls();
  SetColor(10, 20, 30);
  SetAlpha(0.5f);
  SetScale(2, 3);
  SetRotation(45);
  SetBlend(LIGHTBLEND);
  SetOrigin(1, 2);
  DrawImage(image, 100, 50, 1);
  DrawImageRect(image, 1, 2, 30, 40);
  DrawSubImageRect(image, 1, 2, 30, 40, 4, 0, 8, 8);
  DrawRect(5, 6, 7, 8);
  DrawLine(0, 0, 9, 9);
  DrawOval(1, 1, 4, 4);
  TileImage(image, 3, 4);
  Flip(0);
  // Nothing to draw: no record.
  DrawImage(nullptr, 0, 0);
  // The image has two frames, 0 and 1, so 2 and -1 fall just outside on either side.
  DrawImage(image, 0, 0, 2);
  DrawImage(image, 0, 0, -1);
  const auto& calls = RecordedDrawCalls();
  std::vector<std::string> ops;
  for (const TDrawCall& c : calls) ops.push_back(DrawOpName(c.op));
  EXPECT_EQ(ops, (std::vector<std::string>{"cls", "image", "imagerect", "subimagerect", "rect",
                                           "line", "oval", "tile", "flip"}));
  const TDrawCall& img = calls[1];
  EXPECT_EQ(img.image, image.get());
  EXPECT_EQ(img.frame, 1);
  EXPECT_EQ(img.x, 100);
  EXPECT_EQ(img.y, 50);
  EXPECT_EQ((std::vector{img.r, img.g, img.b, img.blend}), (std::vector{10, 20, 30, 4}));
  EXPECT_EQ((std::vector{img.alpha, img.sx, img.sy, img.rotation, img.originX, img.originY}),
            (std::vector{0.5f, 2.0f, 3.0f, 45.0f, 1.0f, 2.0f}));
  // x2 depends on the operation: the source x for a sub-image, the end point for a line.
  EXPECT_EQ(calls[3].x2, 4);
  EXPECT_EQ(calls[3].srcW, 8);
  EXPECT_EQ(calls[5].x2, 9);
  EXPECT_EQ(calls[8].frame, 0);   // the sync argument
  ClearRecordedDrawCalls();
  EXPECT_TRUE(RecordedDrawCalls().empty());
}

TEST_F(GfxState, WindowSizeModesAndReplacing) {
  EXPECT_TRUE(GraphicsOpen());
  EXPECT_EQ(GraphicsWidth(), 800);
  ASSERT_TRUE(Graphics(1024, 768, 32, 60));
  EXPECT_EQ(GraphicsHeight(), 768);
  int vx, vy, vw, vh;
  GetViewport(vx, vy, vw, vh);
  EXPECT_EQ(vw, 1024);
  EXPECT_FALSE(Graphics(0, 600));
  SetHeadlessGraphicsModes({{800, 600, 32, 60}, {800, 600, 16, 60}, {1280, 720, 32, 75}});
  auto modes = GraphicsModes();
  ASSERT_EQ(modes.size(), 3u);
  EXPECT_EQ(modes[2].hz, 75);
  EXPECT_EQ(GraphicsModes().size(), 3u);   // the same list each time
  EndGraphics();
  EXPECT_FALSE(GraphicsOpen());
  EXPECT_EQ(GraphicsWidth(), 0);
  // Being headless is independent of a window being open.
  EXPECT_TRUE(HeadlessGraphics());
}

TEST_F(GfxState, GrabPixmapHeadlessIsTheClearColour) {
  SetClsColor(1, 2, 3);
  Cls();
  PixmapPtr p = GrabPixmap(0, 0, 3, 2);
  ASSERT_EQ(p->pixels.size(), 6u);
  // Pixels are packed ARGB with full alpha: 1, 2, 3 gives 0xff010203. Index 5 is the last of 3 *
  // 2.
  EXPECT_EQ(p->pixels[5], 0xff010203u);
  // An empty area still yields a pixmap, one without pixels, not null.
  EXPECT_EQ(GrabPixmap(0, 0, 0, 5)->pixels.size(), 0u);
  // Puts the clear colour back to black for whatever runs next.
  SetClsColor(0, 0, 0);
}

}  // namespace
