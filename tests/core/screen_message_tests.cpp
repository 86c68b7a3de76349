// The timed screen-message queue on a fake game clock, read through the recording renderer.
#include <gtest/gtest.h>

#include <iterator>

#include "core/screen_message.h"
#include "fake_font.h"
#include "platform/graphics.h"
#include "shell/shell.h"
#include "startup/globals.h"
#include "support/temp_dir.h"

namespace {
class ScreenMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedW = gScreenW;
    savedH = gScreenH;
    savedTime = gGameTime;
    gScreenW = 800;
    gScreenH = 600;
    gGameTime = 0;
    TScreenMessage::ResetForTests();
    ResetDrawingStateForTests();
    ClearRecordedDrawCalls();
  }
  void TearDown() override {
    TScreenMessage::ResetForTests();
    gScreenW = savedW;
    gScreenH = savedH;
    gGameTime = savedTime;
  }
  static const TScreenMessage& At(int index) {
    return *std::next(TScreenMessage::List()->begin(), index);
  }
  // Draws one frame at the given game time.
  static void FrameAt(int now) {
    gGameTime = now;
    ClearRecordedDrawCalls();
    TScreenMessage::DrawAll();
  }
  static std::vector<TDrawCall> Calls(const std::string& op) {
    std::vector<TDrawCall> out;
    for (const TDrawCall& c : RecordedDrawCalls())
      if (c.op == op) out.push_back(c);
    return out;
  }
  int savedW = 0, savedH = 0, savedTime = 0;
  // "GOAL" is 4 x 25 = 100 wide and 20 high.
  BitmapFontPtr font = MakeFakeFont({{'G', 25}, {'O', 25}, {'A', 25}, {'L', 25}}, 20);
  ImagePtr card = CreateImage(16, 24, 1);
};

TEST_F(ScreenMessageTest, CentreRule) {
  struct Case { int w, h, x, y, outX, outY; };
  for (const Case& c : {Case{800, 600, 0, 0, 400, 480}, Case{800, 600, 10, -10, 400, 480},
                        Case{1024, 768, 0, 0, 512, 612}, Case{1280, 1024, -5, 5, 640, 816},
                        Case{800, 600, 10, 10, 10, 10}, Case{801, 603, 0, 0, 400, 480}}) {
    gScreenW = c.w;
    gScreenH = c.h;
    TScreenMessage::ResetForTests();
    TScreenMessage::Create(c.x, c.y, "GOAL", 1000, font, nullptr, 1);
    EXPECT_EQ(At(0).x, c.outX) << c.w << "x" << c.h;
    EXPECT_EQ(At(0).y, c.outY) << c.w << "x" << c.h;
  }
}

TEST_F(ScreenMessageTest, FieldsAtCreation) {
  gGameTime = 7000;
  TScreenMessage::Create(100, 200, "GOAL", 2500, font, card, 2);
  const TScreenMessage& m = At(0);
  EXPECT_EQ(m.message, "GOAL");
  EXPECT_EQ(m.starttime, 7000);
  EXPECT_EQ(m.delaytime, 2500);
  EXPECT_EQ(m.finishtime, 9500);
  EXPECT_EQ(m.delaystart, 0);
  EXPECT_EQ(m.alfa, 1.0f);
  EXPECT_EQ(m.bmfnt, font);
  EXPECT_EQ(m.img, card);
  EXPECT_EQ(m.imgScale, 2.0f);
}

TEST_F(ScreenMessageTest, SamePlaceQueuesBehindThePreviousMessage) {
  TScreenMessage::Create(0, 0, "GOAL", 2000, font, nullptr, 1);
  TScreenMessage::Create(0, 0, "GOAL", 2000, font, nullptr, 1);
  FrameAt(0);
  EXPECT_EQ(At(0).starttime, 0);
  EXPECT_EQ(At(1).starttime, 2500);
  EXPECT_EQ(At(1).finishtime, 4500);
  EXPECT_EQ(Calls("rect").size(), 1u);   // only the first shows
  FrameAt(2001);
  EXPECT_EQ(TScreenMessage::Count(), 1);
  EXPECT_TRUE(Calls("rect").empty());    // the second is still waiting
  EXPECT_EQ(At(0).starttime, 2500);      // the move was stored
  FrameAt(2500);
  EXPECT_EQ(Calls("rect").size(), 1u);
  FrameAt(4501);
  EXPECT_EQ(TScreenMessage::Count(), 0);
}

TEST_F(ScreenMessageTest, OnlyTheEntryJustBeforeIsCompared) {
  TScreenMessage::Create(0, 0, "GOAL", 2000, font, nullptr, 1);
  TScreenMessage::Create(100, 100, "GOAL", 2000, font, nullptr, 1);
  TScreenMessage::Create(0, 0, "GOAL", 2000, font, nullptr, 1);
  FrameAt(0);
  EXPECT_EQ(At(2).starttime, 0);
  EXPECT_EQ(Calls("rect").size(), 3u);
}

TEST_F(ScreenMessageTest, AMessageAfterTheEndOfThePreviousIsNotMoved) {
  TScreenMessage::Create(0, 0, "GOAL", 1000, font, nullptr, 1);
  FrameAt(1000);   // still drawn at its finish time, with alfa 0
  EXPECT_EQ(TScreenMessage::Count(), 1);
  EXPECT_EQ(At(0).alfa, 0.0f);
  gGameTime = 1001;
  TScreenMessage::Create(0, 0, "GOAL", 1000, font, nullptr, 1);
  FrameAt(1001);   // the first leaves; the second starts at once though the gap is < 500
  EXPECT_EQ(TScreenMessage::Count(), 1);
  EXPECT_EQ(At(0).starttime, 1001);
  EXPECT_EQ(Calls("rect").size(), 1u);
}

TEST_F(ScreenMessageTest, FadesByQuarters) {
  TScreenMessage::Create(0, 0, "GOAL", 5000, font, nullptr, 1);
  struct Step { int now; float alfa; };
  // In the hold the last value stays: 0.5 from the frame at 625 ms.
  for (const Step& s : {Step{0, 0}, Step{625, 0.5f}, Step{2000, 0.5f}, Step{3750, 0.5f},
                        Step{3751, 0.9992f}, Step{4375, 0.5f}, Step{5000, 0}}) {
    FrameAt(s.now);
    ASSERT_EQ(TScreenMessage::Count(), 1) << s.now;
    EXPECT_FLOAT_EQ(At(0).alfa, s.alfa) << s.now;
    ASSERT_EQ(Calls("rect").size(), 1u) << s.now;
    EXPECT_FLOAT_EQ(Calls("rect")[0].alpha, 0.25f * s.alfa) << s.now;
  }
  FrameAt(5001);
  EXPECT_EQ(TScreenMessage::Count(), 0);
  EXPECT_TRUE(RecordedDrawCalls().empty());

  // A message first drawn in its hold shows fully.
  gGameTime = 10000;
  TScreenMessage::Create(0, 0, "GOAL", 2000, font, nullptr, 1);
  FrameAt(11000);
  EXPECT_EQ(At(0).alfa, 1.0f);
}

TEST_F(ScreenMessageTest, ShortAndOddDurations) {
  // Under 100 ms d is 1: a 25 ms fade-in, and a 50 ms message never fades out.
  TScreenMessage::Create(0, 0, "GOAL", 50, font, nullptr, 1);
  FrameAt(10);
  EXPECT_FLOAT_EQ(At(0).alfa, 0.4f);
  FrameAt(50);
  EXPECT_FLOAT_EQ(At(0).alfa, 0.4f);
  FrameAt(51);
  EXPECT_EQ(TScreenMessage::Count(), 0);

  // 150 ms: d is 1 again, so at 76 ms alfa is 74 / 25 = 2.96; the band uses it unclamped.
  gGameTime = 1000;
  TScreenMessage::Create(0, 0, "GOAL", 150, font, nullptr, 1);
  FrameAt(1076);
  EXPECT_FLOAT_EQ(At(0).alfa, 2.96f);
  EXPECT_FLOAT_EQ(Calls("rect")[0].alpha, 0.74f);
  EXPECT_EQ(Calls("image")[0].alpha, 1.0f);
}

TEST_F(ScreenMessageTest, BandTextAndImagePlaces) {
  TScreenMessage::Create(0, 0, "GOAL", 2000, font, card, 2);
  FrameAt(1000);
  auto rects = Calls("rect");
  ASSERT_EQ(rects.size(), 1u);
  // Text 100 x 20 centred on 400, 480: top-left 350, 470; band from 450, 56 high, full width.
  EXPECT_EQ(rects[0].x, 0.0f);
  EXPECT_EQ(rects[0].y, 450.0f);
  EXPECT_EQ(rects[0].w, 800.0f);
  EXPECT_EQ(rects[0].h, 56.0f);
  EXPECT_EQ(rects[0].r + rects[0].g + rects[0].b, 0);
  auto images = Calls("image");
  ASSERT_EQ(images.size(), 5u);   // four glyphs and the card
  EXPECT_EQ(images[0].x, 350.0f);
  EXPECT_EQ(images[0].y, 470.0f);
  EXPECT_EQ(images[0].r, 255);
  EXPECT_EQ(images[0].sx, 1.0f);
  const TDrawCall& cardCall = images[4];
  EXPECT_EQ(cardCall.image, card.get());
  EXPECT_EQ(cardCall.x, 400.0f + 50 + 40);   // to the right of the text
  EXPECT_EQ(cardCall.y, 480.0f);
  EXPECT_EQ(cardCall.sx, 2.0f);
  EXPECT_EQ(cardCall.r, 255);

  // An image-only message draws the image at its anchor and no band.
  TScreenMessage::ClearAll();
  TScreenMessage::Create(300, 100, "", 2000, nullptr, card, 1);
  FrameAt(2000);
  EXPECT_TRUE(Calls("rect").empty());
  ASSERT_EQ(Calls("image").size(), 1u);
  EXPECT_EQ(Calls("image")[0].x, 300.0f);

  // Afterwards the drawing state is the default one.
  int r, g, b;
  GetColor(r, g, b);
  float sx, sy;
  GetScale(sx, sy);
  EXPECT_EQ(r + g + b, 765);
  EXPECT_EQ(sx, 1.0f);
  EXPECT_EQ(GetAlpha(), 1.0f);
  EXPECT_EQ(GetBlend(), 3);
}

TEST_F(ScreenMessageTest, CountClearAllAndLogLines) {
  LogRecorder log;
  EXPECT_EQ(TScreenMessage::Count(), 0);
  TScreenMessage::ClearAll();   // before any Create: no line
  TScreenMessage::DrawAll();
  EXPECT_TRUE(log.lines.empty());

  TScreenMessage::Create(0, 0, "GOAL", 1000, font, nullptr, 1);
  TScreenMessage::Create(0, 0, "", 1000, nullptr, card, 1);      // queued behind the first
  TScreenMessage::Create(5, 5, "", 1000, nullptr, nullptr, 1);   // draws nothing, still counts
  EXPECT_EQ(TScreenMessage::Count(), 3);
  FrameAt(500);
  EXPECT_EQ(TScreenMessage::Count(), 3);
  EXPECT_EQ(Calls("rect").size(), 1u);
  gGameTime = 1200;   // the first and third have ended but no pass has removed them
  EXPECT_EQ(TScreenMessage::Count(), 3);
  FrameAt(1200);
  EXPECT_EQ(TScreenMessage::Count(), 1);
  TScreenMessage::ClearAll();
  EXPECT_EQ(TScreenMessage::Count(), 0);
  TScreenMessage::ClearAll();   // logs again though the list is empty
  const std::vector<std::string> expected = {"Create message: GOAL", "Create image message",
                                             "TScreenMessage.ClearAll", "TScreenMessage.ClearAll"};
  EXPECT_EQ(log.lines, expected);
}
}  // namespace
