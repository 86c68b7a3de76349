// The headless recording: calls kept only while recording is on, the viewport and handle of
// each call, and the per-frame digest that is kept either way.
#include <gtest/gtest.h>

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

}  // namespace
