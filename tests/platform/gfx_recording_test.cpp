// The headless recording: calls kept only while recording is on, the viewport and handle of
// each call, and the per-frame digest that is kept either way.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "platform/graphics.h"

namespace {

class RecordingTest : public testing::Test {
 protected:
  void TearDown() override { SetDrawRecording(true); }
  // One frame: a few draws, then the flip.
  static void Frame(float x) {
    const ImagePtr img = CreateImage(16, 8, 2);
    Cls();
    DrawImage(img, x, 20, 1);
    DrawRect(1, 2, 3, 4);
    DrawLine(0, 0, x, 5);
    Flip(0);
  }
};

TEST_F(RecordingTest, CallsAreKeptOnlyWhileRecording) {
  SetDrawRecording(false);
  Frame(10);
  EXPECT_TRUE(RecordedDrawCalls().empty());
  EXPECT_EQ(LastFrameDigest().draws, 4);   // cls, image, rect, line
  SetDrawRecording(true);
  Frame(10);
  ASSERT_EQ(RecordedDrawCalls().size(), 5u);
  EXPECT_EQ(RecordedDrawCalls()[1].op, DrawOp::Image);
  EXPECT_EQ(RecordedDrawCalls()[1].op, "image");
  EXPECT_STREQ(DrawOpName(RecordedDrawCalls()[4].op), "flip");
}

TEST_F(RecordingTest, ViewportAndHandleAreRecorded) {
  const ImagePtr img = CreateImage(16, 8);
  MidHandleImage(img);
  SetViewport(5, 6, 70, 80);
  SetHandle(3, 4);
  DrawImage(img, 0, 0);
  DrawRect(0, 0, 1, 1);
  const auto& calls = RecordedDrawCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].vpX, 5);
  EXPECT_EQ(calls[0].vpH, 80);
  EXPECT_FLOAT_EQ(calls[0].handleX, 8);   // an image by its own handle
  EXPECT_FLOAT_EQ(calls[0].handleY, 4);
  EXPECT_FLOAT_EQ(calls[1].handleX, 3);   // a rectangle by the drawing handle
  EXPECT_FLOAT_EQ(calls[1].handleY, 4);
  EXPECT_EQ(calls[1].vpW, 70);
}

TEST_F(RecordingTest, FrameDigestsTellFramesApart) {
  SetDrawRecording(false);
  Frame(10);
  const TFrameDigest first = LastFrameDigest();
  Frame(10);   // the same draws with a new image of the same size: the same digest
  EXPECT_EQ(LastFrameDigest(), first);
  Frame(11);
  EXPECT_NE(LastFrameDigest().hash, first.hash);
  DrawRect(0, 0, 1, 1);
  EXPECT_EQ(CurrentFrameDigest().draws, 1);
  EXPECT_EQ(LastFrameDigest().draws, 4);
  Flip(0);
  EXPECT_EQ(CurrentFrameDigest().draws, 0);
  EXPECT_EQ(LastFrameDigest().draws, 1);
}

// Every field of a call reaches the digest: a frame of one draw, changed in one field at a time
// from a base, gives a digest unlike the base's and unlike every other change's.
TEST_F(RecordingTest, EveryFieldOfACallChangesTheDigest) {
  SetDrawRecording(false);
  const ImagePtr img = CreateImage(16, 8, 3);
  const ImagePtr wider = CreateImage(17, 8, 3), taller = CreateImage(16, 9, 3);
  const ImagePtr moreFrames = CreateImage(16, 8, 4);
  const std::function<void()> base = [&] { DrawSubImageRect(img, 10, 20, 30, 40, 1, 2, 3, 4, 1); };
  struct TCase {
    const char* field;
    std::function<void()> draw;
  };
  const TCase cases[] = {
      {"base", base},
      {"op", [&] { DrawImageRect(img, 10, 20, 30, 40, 1); }},
      {"image width", [&] { DrawSubImageRect(wider, 10, 20, 30, 40, 1, 2, 3, 4, 1); }},
      {"image height", [&] { DrawSubImageRect(taller, 10, 20, 30, 40, 1, 2, 3, 4, 1); }},
      {"image frames", [&] { DrawSubImageRect(moreFrames, 10, 20, 30, 40, 1, 2, 3, 4, 1); }},
      {"no image", [&] { DrawRect(10, 20, 30, 40); }},
      {"frame", [&] { DrawSubImageRect(img, 10, 20, 30, 40, 1, 2, 3, 4, 2); }},
      {"x", [&] { DrawSubImageRect(img, 11, 20, 30, 40, 1, 2, 3, 4, 1); }},
      {"y", [&] { DrawSubImageRect(img, 10, 21, 30, 40, 1, 2, 3, 4, 1); }},
      {"x as -0", [&] { DrawSubImageRect(img, -0.0f, 20, 30, 40, 1, 2, 3, 4, 1); }},
      {"x as 0", [&] { DrawSubImageRect(img, 0.0f, 20, 30, 40, 1, 2, 3, 4, 1); }},
      {"w", [&] { DrawSubImageRect(img, 10, 20, 31, 40, 1, 2, 3, 4, 1); }},
      {"h", [&] { DrawSubImageRect(img, 10, 20, 30, 41, 1, 2, 3, 4, 1); }},
      {"source x", [&] { DrawSubImageRect(img, 10, 20, 30, 40, 0, 2, 3, 4, 1); }},
      {"source y", [&] { DrawSubImageRect(img, 10, 20, 30, 40, 1, 0, 3, 4, 1); }},
      {"source w", [&] { DrawSubImageRect(img, 10, 20, 30, 40, 1, 2, 5, 4, 1); }},
      {"source h", [&] { DrawSubImageRect(img, 10, 20, 30, 40, 1, 2, 3, 5, 1); }},
      {"red", [&] { SetColor(254, 255, 255); base(); }},
      {"green", [&] { SetColor(255, 254, 255); base(); }},
      {"blue", [&] { SetColor(255, 255, 254); base(); }},
      {"alpha", [&] { SetAlpha(0.5f); base(); }},
      {"scale x", [&] { SetScale(2, 1); base(); }},
      {"scale y", [&] { SetScale(1, 2); base(); }},
      {"rotation", [&] { SetRotation(90); base(); }},
      {"blend", [&] { SetBlend(LIGHTBLEND); base(); }},
      {"origin x", [&] { SetOrigin(1, 0); base(); }},
      {"origin y", [&] { SetOrigin(0, 1); base(); }},
      {"handle x", [&] { SetImageHandle(img, 1, 0); base(); }},
      {"handle y", [&] { SetImageHandle(img, 0, 1); base(); }},
      {"viewport x", [&] { SetViewport(1, 0, 0, 0); base(); }},
      {"viewport y", [&] { SetViewport(0, 1, 0, 0); base(); }},
      {"viewport w", [&] { SetViewport(0, 0, 1, 0); base(); }},
      {"viewport h", [&] { SetViewport(0, 0, 0, 1); base(); }},
      {"two draws", [&] { base(); DrawRect(10, 20, 30, 40); }},
      {"the two swapped", [&] { DrawRect(10, 20, 30, 40); base(); }},
  };
  std::set<uint64_t> seen;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.field);
    ResetDrawingStateForTests();
    SetViewport(0, 0, 0, 0);
    SetImageHandle(img, 0, 0);
    c.draw();
    Flip(0);
    EXPECT_TRUE(seen.insert(LastFrameDigest().hash).second) << "same digest as an earlier case";
  }
}

// Headless, a kept frame is its clear colour; nothing is kept until a flip is asked to.
TEST_F(RecordingTest, AKeptFrameHoldsTheClearColourOfTheFrameShown) {
  Graphics(64, 48);   // a fresh window keeps nothing
  EXPECT_EQ(GrabShownPixmap(0, 0, 4, 4), nullptr);
  SetClsColor(10, 20, 30);
  Cls();
  Flip(0);
  EXPECT_EQ(GrabShownPixmap(0, 0, 4, 4), nullptr);
  KeepShownFrame();
  Flip(0);
  SetClsColor(200, 0, 0);
  Cls();
  Flip(0);   // not kept
  PixmapPtr kept = GrabShownPixmap(0, 0, 4, 4);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Pixel(3, 3), 0xff0a141eu);
  SetClsColor(0, 0, 0);
  EndGraphics();
}

}  // namespace
