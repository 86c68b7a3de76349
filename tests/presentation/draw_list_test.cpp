// The draw list: its order (level, y, z, then order of addition), the camera transform of
// images and lines, and the drawing state it leaves behind.
#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "match/match_state.h"
#include "presentation/draw_list.h"

namespace {

class DrawListTest : public testing::Test {
 protected:
  void SetUp() override {
    Match().draw = TDrawListState{};
    ClearRecordedDrawCalls();
  }
  void TearDown() override { Match().draw = TDrawListState{}; }
  // An image whose width tells the entries apart in the recording.
  static ImagePtr Tagged(int tag) { return CreateImage(tag, 4); }
  static void Add(const ImagePtr& img, float x, float y, float z, int level,
                  const std::string& col = "FFFFFF", float scale = 1, int blend = 3) {
    TDrawOb::AddDrawOb(img, x, y, z, 0, level, 1, 0, col, scale, scale, blend, 0);
  }
  static std::vector<int> DrawnTags() {
    std::vector<int> tags;
    for (const TDrawCall& c : RecordedDrawCalls())
      if (c.op == DrawOp::Image) tags.push_back(static_cast<int>(c.w));
    return tags;
  }
};

TEST_F(DrawListTest, LevelThenYThenZThenOrderOfAddition) {
  const ImagePtr a = Tagged(1), b = Tagged(2), c = Tagged(3), d = Tagged(4), e = Tagged(5),
                 f = Tagged(6);
  Add(a, 0, -500, 0, 2);   // a sprite far up the pitch
  Add(b, 0, 500, 0, 1);    // a shadow far down: its level still comes first
  Add(c, 0, 10, 30, 2);    // higher at the same y: over d
  Add(d, 0, 10, 0, 2);
  Add(e, 5, 10, 0, 2);     // equal keys to d: after it, as added
  Add(f, 0, 0, 0, 3);
  TDrawOb::RenderAll(1, 0, 0);
  EXPECT_EQ(DrawnTags(), (std::vector<int>{2, 1, 4, 5, 3, 6}));
}

TEST_F(DrawListTest, ImageEntriesGoThroughTheCameraTransform) {
  const ImagePtr img = Tagged(8);
  TDrawOb::AddDrawOb(img, 60, 40, 10, 0, 2, 0.5f, 45, "FF8000", 0.5f, 0.5f, 4, 0);
  TDrawOb::RenderAll(2, 100, 50);
  ASSERT_EQ(RecordedDrawCalls().size(), 1u);
  const TDrawCall& c = RecordedDrawCalls()[0];
  EXPECT_EQ(c.op, DrawOp::Image);
  EXPECT_FLOAT_EQ(c.x, 20);   // 60 * 2 - 100
  EXPECT_FLOAT_EQ(c.y, 10);   // (40 - 10) * 2 - 50
  EXPECT_FLOAT_EQ(c.sx, 1);
  EXPECT_FLOAT_EQ(c.sy, 1);
  EXPECT_FLOAT_EQ(c.alpha, 0.5f);
  EXPECT_FLOAT_EQ(c.rotation, 45);
  EXPECT_EQ(c.blend, 4);
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.g, 128);
  EXPECT_EQ(c.b, 0);
}

TEST_F(DrawListTest, LineEntriesAreZoomedAtTheirEndsOnly) {
  TDrawOb::AddDrawOb(nullptr, 10, 20, 30, 0, 1, 0.25f, 0, "00FF00", 3, 3, 3, 0);    // z2 0
  TDrawOb::AddDrawOb(nullptr, 10, 20, 30, 0, 1, 0.75f, 0, "00FF00", 3, 3, 5, 5);    // a line
  TDrawOb::AddDrawOb(nullptr, 10, 20, 30, 0, 1, 0.75f, 0, "00FF00", 3, 3, 3, -40);
  TDrawOb::RenderAll(2, 4, 6);
  const auto& calls = RecordedDrawCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].op, DrawOp::Line);
  EXPECT_FLOAT_EQ(calls[0].x, 16);    // 10 * 2 - 4
  EXPECT_FLOAT_EQ(calls[0].y, 34);    // 20 * 2 - 6
  EXPECT_FLOAT_EQ(calls[0].x2, 56);   // z is the far end's x
  EXPECT_FLOAT_EQ(calls[0].y2, 4);    // z2 its y
  EXPECT_FLOAT_EQ(calls[0].sx, 1);
  EXPECT_FLOAT_EQ(calls[0].sy, 1);
  EXPECT_EQ(calls[0].blend, 5);
  EXPECT_EQ(calls[0].g, 255);
  EXPECT_EQ(calls[0].r, 0);
  EXPECT_FLOAT_EQ(calls[1].y2, -86);
}

TEST_F(DrawListTest, RenderAllEmptiesTheListAndResetsAllButTheBlend) {
  for (bool empty : {false, true}) {
    SCOPED_TRACE(empty);
    SetBlend(3);
    SetRotation(33);
    if (!empty) TDrawOb::AddDrawOb(Tagged(2), 0, 0, 0, 0, 2, 0.5f, 90, "123456", 2, 3, 4, 0);
    TDrawOb::RenderAll(1.5f, 0, 0);
    ASSERT_TRUE(TDrawOb::list.has_value() || empty);
    if (TDrawOb::list) {
      EXPECT_TRUE(TDrawOb::list->empty());
    }
    float sx, sy;
    GetScale(sx, sy);
    EXPECT_EQ(sx, 1);
    EXPECT_EQ(sy, 1);
    EXPECT_EQ(GetRotation(), 0);
    EXPECT_EQ(GetAlpha(), 1);
    int r, g, b;
    GetColor(r, g, b);
    EXPECT_EQ(r + g + b, 765);
    EXPECT_EQ(GetBlend(), empty ? 3 : 4);
  }
}

TEST_F(DrawListTest, ShortColourTextDrawsBlack) {
  TDrawOb::AddDrawOb(Tagged(2), 0, 0, 0, 0, 2, 1, 0, "FFF", 1, 1, 3, 0);
  TDrawOb::RenderAll(1, 0, 0);
  ASSERT_EQ(RecordedDrawCalls().size(), 1u);
  EXPECT_EQ(RecordedDrawCalls()[0].r + RecordedDrawCalls()[0].g + RecordedDrawCalls()[0].b, 0);
}

}  // namespace
