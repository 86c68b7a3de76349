// Drawing helpers: the drawing state, aligned bitmap-font text, tiling, resizing, the blurred
// grab and the GUI slider and progress-bar set-up, checked on the recording renderer.
#include <gtest/gtest.h>

#include <set>

#include "core/drawing.h"
#include "fake_font.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "startup/globals.h"
#include "support/temp_dir.h"

namespace {
// Runs the drawing helpers against a renderer that records calls, then compares the recorded
// positions, colours, scales and alphas with worked values. The fixture fixes the window at 800 by
// 600, removes the medium font and resets the drawing state before each test, then puts the
// globals back. A fake font with known advances makes text positions exact. Tests that draw more
// than once clear the recording in between, because it otherwise keeps growing.
class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedW = gScreenW;
    savedH = gScreenH;
    savedFont = fnt_Medium;
    gScreenW = 800;
    gScreenH = 600;
    // With no medium font, the fallback test can start from having no font at all.
    fnt_Medium = nullptr;
    ResetDrawingStateForTests();
    SetViewport(0, 0, 800, 600);
    // Clearing comes last, so a test sees only its own draw calls.
    ClearRecordedDrawCalls();
  }
  void TearDown() override {
    gScreenW = savedW;
    gScreenH = savedH;
    fnt_Medium = savedFont;
    // Drops any events a test left in the shared queue.
    FlushGuiEvents();
  }
  // The first glyph drawn: the text's top-left corner.
  static const TDrawCall& FirstImage() {
    for (const TDrawCall& c : RecordedDrawCalls())
      if (c.op == "image") return c;
    // ADD_FAILURE does not stop the test, so the caller still needs a valid reference; a static
    // object outlives the return.
    static TDrawCall none;
    ADD_FAILURE() << "nothing drawn";
    return none;
  }
  static void ExpectDefaultState() {
    int r, g, b;
    GetColor(r, g, b);
    float sx, sy;
    GetScale(sx, sy);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 255);
    EXPECT_EQ(sx, 1.0f);
    EXPECT_EQ(sy, 1.0f);
    EXPECT_EQ(GetAlpha(), 1.0f);
    EXPECT_EQ(GetRotation(), 0.0f);
    EXPECT_EQ(GetBlend(), 3);
  }
  int savedW = 0, savedH = 0;
  BitmapFontPtr savedFont;
  // "AB" is 30 + 20 = 50 wide; "W" is 45 wide; lines are 21 high.
  BitmapFontPtr font = MakeFakeFont({{'A', 30}, {'B', 20}, {'W', 45}}, 21);
};

TEST_F(DrawingTest, ResetDrawingSetsTheWholeState) {
  // Each value differs from its default, so a part of the state left unset would show up. The one
  // scale argument sets both axes.
  ResetDrawing("00ff80", 2.5f, 0.25f, 30, 4);
  int r, g, b;
  GetColor(r, g, b);
  float sx, sy;
  GetScale(sx, sy);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(b, 128);
  EXPECT_EQ(sx, 2.5f);
  EXPECT_EQ(sy, 2.5f);
  EXPECT_EQ(GetAlpha(), 0.25f);
  EXPECT_EQ(GetRotation(), 30.0f);
  EXPECT_EQ(GetBlend(), 4);
  ResetDrawing("abc", 1, 1, 0, 3);   // too short: black
  GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 0);
  ResetDrawing("FFFFFF", 1, 1, 0, 3);
  ExpectDefaultState();
}

TEST_F(DrawingTest, DrawMyTextAlignment) {
  struct Case { float x, y; int ax, ay; float scale; float firstX, firstY; const char* what; };
  // "AB" is 50 by 21. Aligned to the end it starts at 100 - 50 = 50 and 50 - 21 = 29; centred, at
  // 100 - 25 = 75 and 50 - 10 = 40. The window centre is 400, 300, which gives 375 and 290. At
  // scale 2 the centring move is 2 * 25, so x is 50.
  const Case cases[] = {
      {100, 50, 0, 0, 1, 100, 50, "start at x, top at y"},
      {100, 50, 2, 2, 1, 50, 29, "end at x, bottom at y"},
      {100, 50, 1, 1, 1, 75, 40, "centred (21 / 2 is 10)"},
      {0, 0, 1, 1, 1, 375, 290, "0,0 is the window centre"},
      {300, -300, 1, 1, 1, 375, 290, "any x + y = 0 is the window centre"},
      {100, 50, 1, 0, 2, 50, 50, "scale 2 doubles the move"},
      {100, 50, 7, -1, 1, 100, 50, "unknown codes act as 0"},
  };
  for (const Case& c : cases) {
    ClearRecordedDrawCalls();
    DrawMyText("AB", c.x, c.y, c.ax, c.ay, c.scale, 1, "FFFFFF", font);
    const TDrawCall& first = FirstImage();
    EXPECT_EQ(first.x, c.firstX) << c.what;
    EXPECT_EQ(first.y, c.firstY) << c.what;
  }
  // Width 45 centred at scale 2 moves by 2 * 22 = 44, not 45.
  ClearRecordedDrawCalls();
  DrawMyText("W", 200, 10, 1, 0, 2, 1, "FFFFFF", font);
  EXPECT_EQ(FirstImage().x, 156.0f);
  // An empty text has width 0: x stays.
  ClearRecordedDrawCalls();
  DrawMyText("", 200, 10, 2, 0, 1, 1, "FFFFFF", font);
  EXPECT_TRUE(RecordedDrawCalls().empty());
}

TEST_F(DrawingTest, DrawMyTextDrawsInTheGivenStateAndLeavesTheDefault) {
  // Rotation and blend set beforehand must not reach the glyphs: they are drawn at rotation 0 with
  // the font's own FaceBlend.
  SetRotation(45);
  SetBlend(5);
  DrawMyText("AB", 10, 20, 0, 0, 2, 0.5f, "00FF00", font);
  const TDrawCall& glyph = FirstImage();
  EXPECT_EQ(glyph.r, 0);
  EXPECT_EQ(glyph.g, 255);
  EXPECT_EQ(glyph.b, 0);
  EXPECT_EQ(glyph.alpha, 0.5f);
  EXPECT_EQ(glyph.sx, 2.0f);
  EXPECT_EQ(glyph.rotation, 0.0f);
  EXPECT_EQ(glyph.blend, font->FaceBlend);
  ExpectDefaultState();
}

TEST_F(DrawingTest, DrawMyTextFallsBackToTheMediumFont) {
  // These values are not the defaults, so finding them afterwards proves that a call without any
  // font returns before it touches the drawing state.
  SetColor(10, 20, 30);
  SetScale(3, 3);
  SetAlpha(0.5f);
  DrawMyText("AB", 10, 20, 0, 0, 1, 1, "FFFFFF", nullptr);   // no font at all
  EXPECT_TRUE(RecordedDrawCalls().empty());
  int r, g, b;
  GetColor(r, g, b);
  float sx, sy;
  GetScale(sx, sy);
  EXPECT_EQ(r, 10);
  EXPECT_EQ(sx, 3.0f);
  EXPECT_EQ(GetAlpha(), 0.5f);

  fnt_Medium = font;
  DrawMyText("AB", 10, 20, 0, 0, 1, 1, "FFFFFF", nullptr);
  EXPECT_EQ(FirstImage().x, 10.0f);
  ExpectDefaultState();
}

TEST_F(DrawingTest, TileImage2CoversTheViewportAtTheScale) {
  ImagePtr tile = CreateImage(256, 256, 1);
  // At half scale a 256-pixel tile advances by 128. Columns from -10 to 886 make eight and rows
  // from -10 to 630 make six, so 48 tiles are drawn. The last column and row already lie outside
  // the 800 by 600 view.
  SetScale(0.5f, 0.5f);
  TileImage2(tile, -10, -10, 0);
  std::set<float> xs, ys;
  int count = 0;
  for (const TDrawCall& c : RecordedDrawCalls()) {
    ASSERT_EQ(c.op, "image");
    EXPECT_EQ(c.sx, 0.5f);
    ++count;
    xs.insert(c.x);
    ys.insert(c.y);
  }
  EXPECT_EQ(count, 48);
  EXPECT_EQ(xs, (std::set<float>{-10, 118, 246, 374, 502, 630, 758, 886}));
  EXPECT_EQ(ys, (std::set<float>{-10, 118, 246, 374, 502, 630}));
  EXPECT_EQ(RecordedDrawCalls().front().x, -10.0f);   // rows top down, columns left to right
  EXPECT_EQ(RecordedDrawCalls()[1].x, 118.0f);
}

TEST_F(DrawingTest, TileImage2FoldsTheOriginAndRestoresIt) {
  ImagePtr tile = CreateImage(100, 50, 1);
  SetOrigin(130, 20);
  SetHandle(5, 0);
  TileImage2(tile, 0.5f, 0, 0);
  float ox, oy;
  GetOrigin(ox, oy);
  EXPECT_EQ(ox, 130.0f);
  EXPECT_EQ(oy, 20.0f);
  ASSERT_FALSE(RecordedDrawCalls().empty());
  const TDrawCall& first = RecordedDrawCalls().front();
  // The origin is added into the tile positions and is 0 while drawing, so it cannot be applied
  // twice. One tile back from 25.5 and 20 gives -74.5 and -30.
  EXPECT_EQ(first.originX, 0.0f);
  // Grid through 0.5 + (130 mod 100) - 5 = 25.5 and 0 + 20 = 20, starting left of the view.
  EXPECT_EQ(first.x, -74.5f);
  EXPECT_EQ(first.y, -30.0f);
  // Scale 0 would never advance: nothing is drawn.
  ClearRecordedDrawCalls();
  SetScale(0, 1);
  TileImage2(tile, 0, 0, 0);
  EXPECT_TRUE(RecordedDrawCalls().empty());
  // A null image must be accepted, and the call simply returns.
  TileImage2(nullptr, 0, 0, 0);
}

TEST_F(DrawingTest, ResizeImageMakesANewTopLeftHandledImage) {
  ImagePtr source = CreateImage(40, 20, 1);
  // Moves the source's handle to its centre, 20 across, to show that the new image does not take
  // it over and that the source keeps it.
  MidHandleImage(source);
  ImagePtr small = ResizeImage(source, 42, 30);
  ASSERT_TRUE(small);
  EXPECT_NE(small, source);
  EXPECT_EQ(ImageWidth(small), 42);
  EXPECT_EQ(ImageHeight(small), 30);
  EXPECT_EQ(small->handleX, 0.0f);
  EXPECT_EQ(small->handleY, 0.0f);
  EXPECT_EQ(ImageWidth(source), 40);
  EXPECT_EQ(source->handleX, 20.0f);
  EXPECT_EQ(ResizeImage(nullptr, 4, 4), nullptr);
}

TEST_F(DrawingTest, GrabScreenBlurredCopies) {
  ResetBlurImagesForTests();
  LogRecorder log;
  struct Case { float radius; int copies; };
  // The counts match offsets two apart, starting at minus the radius, that lie within the radius.
  // Radius 4 uses -4, -2, 0, 2 and 4 on each axis, and 13 of those pairs are within distance 4.
  // Radius 3 keeps only the four pairs of -1 and 1. A negative radius draws nothing.
  for (const Case& c : {Case{4, 13}, Case{0, 1}, Case{-1, 0}, Case{0.5f, 1}, Case{3, 4}}) {
    ClearRecordedDrawCalls();
    GrabScreenBlurred(c.radius, 0.8f);
    int copies = 0;
    for (const TDrawCall& d : RecordedDrawCalls()) copies += d.op == "image";
    EXPECT_EQ(copies, c.copies) << c.radius;
    ExpectDefaultState();
  }
  ClearRecordedDrawCalls();
  GrabScreenBlurred(0, 0.8f);
  // Radius 0 still draws one copy, but a fully transparent one.
  EXPECT_EQ(RecordedDrawCalls().at(0).alpha, 0.0f);
  ClearRecordedDrawCalls();
  ImagePtr first = GrabScreenBlurred(0.5f, 0.8f);
  const TDrawCall& one = RecordedDrawCalls().at(0);
  EXPECT_EQ(one.x, -7.0f);
  EXPECT_EQ(one.y, -1.0f);
  EXPECT_FLOAT_EQ(one.alpha, 0.8f);
  ClearRecordedDrawCalls();
  GrabScreenBlurred(4, 1);
  // The centre copy at (-7, -1) is the strongest; one at distance 4 fades to 0.
  for (const TDrawCall& d : RecordedDrawCalls()) {
    if (d.x == -7 && d.y == -1) {
      EXPECT_EQ(d.alpha, 1.0f);
    }
    if (d.x == -3 && d.y == -1) {
      EXPECT_EQ(d.alpha, 0.0f);
    }
  }
  EXPECT_EQ(GrabScreenBlurred(1, 1), first);   // the same image every time
  EXPECT_EQ(ImageWidth(first), 800);
  // One log line for each call: five from the table and four after it.
  EXPECT_EQ(log.lines.size(), 9u);
  EXPECT_EQ(log.lines.back(), "GrabScreenBlurred");
  ResetBlurImagesForTests();
}

TEST_F(DrawingTest, SetUpSliderClampsAndDrainsTheEventQueue) {
  TSlider slider("sld", 0, 0, 100, 1, nullptr);
  // Queues an event first, so that the empty queue afterwards shows that SetUpSlider drained it.
  TGuiEvent::Create(GadgetSelect, nullptr);
  // The arguments after the slider are minimum, maximum, value and step; 150 is held at the
  // maximum, 100.
  SetUpSlider(&slider, 0, 100, 150, 1);
  EXPECT_EQ(slider.GetValue(), 100);
  EXPECT_EQ(slider.gInc, 1);
  EXPECT_EQ(PollEvent(), 0);
  SetUpSlider(&slider, 10, 20, 15, 2);
  EXPECT_EQ(slider.GetValue(), 15);
  EXPECT_EQ(GuiEventCount(), 0);
  SetUpSlider(nullptr, 0, 1, 0, 1);
}

TEST_F(DrawingTest, SetProgressColourRunsFromRedToGreen) {
  TProgressBar bar("bar", 0, 0, 100, 20, nullptr);
  struct Case { int value, r, g, b; };
  // Up to 90 red stays at 255 while green grows with the value and is cut to a whole number: 127.5
  // becomes 127 at 50, and 229.5 becomes 229 at 90. At 91 red drops to 0 and green is full.
  for (const Case& c : {Case{0, 255, 0, 0}, Case{20, 255, 50, 0}, Case{50, 255, 127, 0},
                        Case{90, 255, 229, 0}, Case{91, 0, 255, 0}, Case{100, 0, 255, 0}}) {
    bar.SetValue(c.value);
    SetProgressColour(&bar);
    EXPECT_EQ(bar.gFill[0], c.r) << c.value;
    EXPECT_EQ(bar.gFill[1], c.g) << c.value;
    EXPECT_EQ(bar.gFill[2], c.b) << c.value;
  }
  SetProgressColour(nullptr);
}
}  // namespace
