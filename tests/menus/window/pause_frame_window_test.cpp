// A paused match in a real window under Xvfb is a menu sitting idle: its frame is drawn once and
// then not again while nobody touches it; a screen message fading in over it starts from a kept
// picture of the paused match and its menu, the same pixels as the frame drawn straight; resumed,
// the match is drawn at once, and a second pause is held as the first.
#include <cstdlib>
#include <vector>

#include "platform/graphics_backend.h"
#include "platform/pixmap.h"
#include "startup/fonts.h"
#include "../menus_fixture.h"

namespace {

using O = TScreen_Options;

class PauseFrameWindowTest : public MenusTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs Xvfb)";
    realWindow = true;
    MenusTest::SetUp();
  }
  void TearDown() override {
    if (realWindow) MenusTest::TearDown();
  }

  static THeldFrameCounts Since(const THeldFrameCounts& before) {
    const THeldFrameCounts now = HeldFrameCounts();
    return {now.repeated - before.repeated, now.copied - before.copied,
            now.pictured - before.pictured, now.drawn - before.drawn};
  }
  static void ExpectCounts(const THeldFrameCounts& got, const THeldFrameCounts& want) {
    EXPECT_EQ(got.repeated, want.repeated) << "repeated";
    EXPECT_EQ(got.copied, want.copied) << "copied";
    EXPECT_EQ(got.pictured, want.pictured) << "pictured";
    EXPECT_EQ(got.drawn, want.drawn) << "drawn";
  }
  // The next engine frame as the window shows it after its flip.
  static PixmapPtr ShownFrame(int ms) {
    KeepShownFrame();
    Frames(1, ms);
    return GrabShownPixmap(0, 0, gScreenW, gScreenH);
  }
  static void TapPause() {
    ScriptKeyPress(O::j_Pause[0]);
    Frames(1);
  }
  // The clock on to the first millisecond of a wave of the corner flags (they change at 1 and
  // 501 past a whole second of game time), so that the frames of the next half second differ
  // only in what the test changes.
  static void ToAFlagsWave() {
    const int intoWave = (ClockDiff(MilliSecs(), gStartTime) + 499) % 500;
    AdvanceFakeClock(500 - intoWave);
  }
  // Whether two pictures are the same within the pause menu's panel.
  static bool SamePanel(const PixmapPtr& a, const PixmapPtr& b) {
    for (int y = 160; y < 450; ++y)
      for (int x = 280; x < 520; ++x)
        if (a->Pixel(x, y) != b->Pixel(x, y)) return false;
    return true;
  }
};

TEST_F(PauseFrameWindowTest, APausedMatchIsDrawnOnceThenHeldAndResumedAtOnce) {
  StartMatch(1, 0);
  // Other tests' windows may share the display and have taken the focus meanwhile, which would
  // pause the match by itself.
  PollSystem();
  ScriptSuspend(false);
  Frames(150);   // the sides walk out, and the hints fade in over the wait for the kick
  ASSERT_EQ(gEngineMode, 2);
  ASSERT_EQ(TEngine_Match::state, kStateTunnel);
  ASSERT_TRUE(fnt_Medium);

  for (int pause = 1; pause <= 2; ++pause) {
    SCOPED_TRACE("pause " + std::to_string(pause));
    TapPause();
    ASSERT_EQ(gEngineMode, 1);
    ASSERT_EQ(ScreenName(), "screen_paused");

    // Nobody touches it: once drawn, the frame is not drawn again, the clock running. (The
    // first may be drawn straight: a font's glyph picture can grow under its new texts.)
    ToAFlagsWave();
    Frames(2, 10);
    THeldFrameCounts before = HeldFrameCounts();
    Frames(20, 10);
    ExpectCounts(Since(before), {.repeated = 20});

    // A message fades in over it: drawn, then its backdrop pictured, then copied from that
    // picture; each the same as the frame drawn straight at the same moment.
    ToAFlagsWave();
    const int start = ClockDiff(MilliSecs(), gStartTime);
    gGameTime = start;
    TScreenMessage::Create(0, 0, "Paused", 4000, fnt_Medium, nullptr, 1);
    std::vector<PixmapPtr> held, straight;
    for (const bool hold : {true, false}) {
      DrawEngineFrame(0);   // drawn straight: nothing of it is shown when the next is held
      GrabPixmap(0, 0, 1, 1);
      Flip(0);
      before = HeldFrameCounts();
      for (const int at : {100, 200, 300}) {
        gGameTime = start + at;
        DrawEngineFrame(0);
        if (hold) {
          KeepShownFrame();
          Flip(0);
          held.push_back(GrabShownPixmap(0, 0, gScreenW, gScreenH));
        } else {
          straight.push_back(GrabPixmap(0, 0, gScreenW, gScreenH));
          Flip(0);
        }
      }
      if (hold) ExpectCounts(Since(before), {.copied = 1, .pictured = 1, .drawn = 1});
    }
    for (size_t i = 0; i < held.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_TRUE(held[i] && straight[i]);
      EXPECT_TRUE(held[i]->pixels == straight[i]->pixels);
    }
    EXPECT_FALSE(held[0]->pixels == held[2]->pixels) << "the message fades in";
    TScreenMessage::ClearAll();

    // Resumed: the next frame draws the match where the menu was.
    TapPause();
    ASSERT_EQ(gEngineMode, 2);
    before = HeldFrameCounts();
    const PixmapPtr resumed = ShownFrame(16);
    ExpectCounts(Since(before), {});
    ASSERT_TRUE(resumed);
    EXPECT_FALSE(SamePanel(resumed, held[0]));
  }
}

}  // namespace
