// The radar: the sides' dot colours with their clash rule, the plan of the pitch for both sizes
// read from the recorded draw calls, the dots of players and ball, and when it hides.
#include <memory>

#include "match/radar.h"
#include "match_fixture.h"
#include "presentation/kit.h"
#include "support/match_settings_edit.h"

namespace {

// Fixture for tests that read the radar back from the recorded draw calls instead of from pixels.
// SetUp gives two sides whose first shirts differ, a two-frame dot image and the small radar
// switched on; a test then renders, picks out calls by kind with Calls and compares positions,
// colours and scale with numbers worked out by hand.
class RadarTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    // The ids 11 and 22 are the ones later passed to CreatePlayer, which is how a dot finds its
    // side's colour. Second shirt and shorts can stay empty because red and blue already differ.
    TEngine_Match::club1 = Side(11, "FF0000", "", "");
    TEngine_Match::club2 = Side(22, "0000FF", "", "");
    // Two frames, since the players' dots use frame 0 and the ball's uses frame 1.
    TEngine_Match::imgRadarPlayer = CreateImage(8, 8, 2);
    // With the handle in the middle a dot is centred on the point it marks, not hung from its top
    // left corner.
    MidHandleImage(TEngine_Match::imgRadarPlayer);
    TEngine_Match::state = kStateInPlay;
    SetMatchSetting(&TMatchSettings::radar, 1);
    SetDrawRecording(true);
    // Starts each test from an empty record, so the counts cover only what the test itself
    // renders.
    ClearRecordedDrawCalls();
  }
  void TearDown() override {
    // Recording is switched off before the base class tears down, so it does not run on into later
    // tests.
    SetDrawRecording(false);
    MatchTest::TearDown();
  }

  // Builds a club with only what the radar colours need. The slots 1, 4 and 7 of newcol must stay
  // in step with those SetUpRadarColours reads.
  static std::unique_ptr<TClub> Side(int id, const std::string& shirt1, const std::string& shirt2,
                                     const std::string& shorts) {
    auto club = std::make_unique<TClub>();
    club->id = id;
    club->kitplayer = std::make_shared<TKit>();
    club->kitplayer->newcol[1] = shirt1;
    club->kitplayer->newcol[4] = shirt2;
    club->kitplayer->newcol[7] = shorts;
    return club;
  }

  // Keeps the drawing order, so an index into the result is also a place in the stacking. The
  // calls are copied and outlast the next clear.
  static std::vector<TDrawCall> Calls(DrawOp op) {
    std::vector<TDrawCall> out;
    for (const TDrawCall& c : RecordedDrawCalls())
      if (c.op == op) out.push_back(c);
    return out;
  }
};

// Each row goes one step further down the fallbacks. With FF0000 for both first shirts, side 1
// moves to its second; if that is FF0000 too, side 1 keeps it and side 2 tries its second shirt,
// then its shorts, then grey 555555. When side 1 is itself that grey, it turns white instead.
TEST_F(RadarTest, ColoursNeverClash) {
  struct Case {
    const char *shirt1a, *shirt2a, *shirt1b, *shirt2b, *shortsb, *col1, *col2, *what;
  } cases[] = {
      {"FF0000", "FFFFFF", "0000FF", "FFFFFF", "000000", "FF0000", "0000FF", "different shirts"},
      {"FF0000", "00FF00", "FF0000", "0000FF", "FFFFFF", "00FF00", "FF0000",
       "same shirts: side 1's second"},
      {"FF0000", "FF0000", "FF0000", "0000FF", "FFFFFF", "FF0000", "0000FF",
       "that too: side 2's second"},
      {"FF0000", "FF0000", "FF0000", "FF0000", "FFFFFF", "FF0000", "FFFFFF",
       "and that: side 2's shorts"},
      {"FF0000", "FF0000", "FF0000", "FF0000", "FF0000", "FF0000", "555555", "all red: grey"},
      {"555555", "555555", "555555", "555555", "555555", "FFFFFF", "555555", "all grey: white"},
      {"ff0000", "00FF00", "FF0000", "0000FF", "FFFFFF", "ff0000", "FF0000",
       "letter case counts"},
  };
  for (const Case& c : cases) {
    // Side 1's shorts are a colour no row expects, so a result that took them would fail.
    TEngine_Match::club1 = Side(11, c.shirt1a, c.shirt2a, "123456");
    TEngine_Match::club2 = Side(22, c.shirt1b, c.shirt2b, c.shortsb);
    TEngine_Match::SetUpRadarColours();
    EXPECT_EQ(TEngine_Match::radarcol1, c.col1) << c.what;
    EXPECT_EQ(TEngine_Match::radarcol2, c.col2) << c.what;
  }
  // Sides without kits (stand-ins) still get two colours apart.
  TEngine_Match::club1->kitplayer.reset();
  // One club without a kit and one missing altogether cover both ways a side can lack colours.
  TEngine_Match::club2.reset();
  TEngine_Match::SetUpRadarColours();
  EXPECT_NE(TEngine_Match::radarcol1, TEngine_Match::radarcol2);
}

TEST_F(RadarTest, PlanOfThePitchForBothSizes) {
  // Sideline 340, goal line 525, box side 165, box line 390, window height 600.
  struct Case { int radar; int sx, gy, bx, bd, cx; float dot; } cases[] = {
      {1, 34, 52, 16, 17, 54, 0.5f},
      {2, 68, 105, 33, 35, 88, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radar);
    const TRadarGeometry g = RadarGeometry(c.radar);
    EXPECT_EQ(g.sx, c.sx);
    EXPECT_EQ(g.gy, c.gy);
    EXPECT_EQ(g.bx, c.bx);
    EXPECT_EQ(g.bd, c.bd);
    EXPECT_EQ(g.cx, c.cx);
    EXPECT_EQ(g.cy, 300);

    SetMatchSetting(&TMatchSettings::radar, c.radar);
    // Without this the second size would also count the first one's rectangles and lines.
    ClearRecordedDrawCalls();
    TEngine_Match::RenderRadar();
    // A dark backing three pixels wider all round, then the translucent white plan on it:
    // the plan reads over a white roof or a bright crowd as well as over the grass.
    const auto rects = Calls(DrawOp::Rect);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].x, 17);
    EXPECT_EQ(rects[0].y, 297 - c.gy);
    EXPECT_EQ(rects[0].w, 2 * c.sx + 6);
    EXPECT_EQ(rects[0].h, 2 * c.gy + 6);
    EXPECT_GE(rects[0].alpha, 0.8f);
    EXPECT_EQ(rects[0].r + rects[0].g + rects[0].b, 0);
    EXPECT_EQ(rects[1].x, 20);
    EXPECT_EQ(rects[1].y, 300 - c.gy);
    EXPECT_EQ(rects[1].w, 2 * c.sx);
    EXPECT_EQ(rects[1].h, 2 * c.gy);
    EXPECT_EQ(rects[1].alpha, 0.5f);
    EXPECT_EQ(rects[1].r + rects[1].g + rects[1].b, 3 * 255);

    const auto lines = Calls(DrawOp::Line);
    ASSERT_EQ(lines.size(), 11u);
    const float L = 20, R = 20 + 2 * c.sx, T = 300 - c.gy, B = 300 + c.gy;
    const float bl = c.cx - c.bx, br = c.cx + c.bx;
    // Four sides of the outline, the halfway line, then three lines for each box; a box's fourth
    // side is the goal line already drawn. For size 1 the box at the top runs from x = 38 to 70
    // and from y = 248 down to 265.
    const float want[11][4] = {
        {L, T, R, T}, {L, T, L, B}, {L, B, R, B}, {R, B, R, T}, {L, 300, R, 300},
        {bl, T, bl, T + c.bd}, {br, T, br, T + c.bd}, {bl, T + c.bd, br, T + c.bd},
        {bl, B, bl, B - c.bd}, {br, B, br, B - c.bd}, {bl, B - c.bd, br, B - c.bd},
    };
    for (size_t i = 0; i < 11; ++i) {
      EXPECT_EQ(lines[i].x, want[i][0]) << "line " << i;
      EXPECT_EQ(lines[i].y, want[i][1]) << "line " << i;
      EXPECT_EQ(lines[i].x2, want[i][2]) << "line " << i;
      EXPECT_EQ(lines[i].y2, want[i][3]) << "line " << i;
      EXPECT_EQ(lines[i].alpha, 0.8f) << "line " << i;
    }
    // Dots at a quarter or the whole size, the state left at full alpha.
    float sx = 0, sy = 0;
    // No player or ball exists in this test, so the dot size is read from the scale the render
    // leaves set.
    GetScale(sx, sy);
    EXPECT_EQ(sx, c.dot);
    EXPECT_EQ(GetAlpha(), 1.0f);
  }
}

TEST_F(RadarTest, DotsOfEveryPlayerThenTheBallOnTop) {
  // SetUp only supplies the kits; the dots take their colours from what this call works out.
  TEngine_Match::SetUpRadarColours();
  TPlayer* home = TPlayer::CreatePlayer(11);
  home->x = -100;
  home->y = 200;
  TPlayer* away = TPlayer::CreatePlayer(22);
  away->x = 55;
  away->y = -37;
  TPlayer* tunnel = TPlayer::CreatePlayer(11);   // off the pitch: still drawn, not clipped
  tunnel->x = -800;
  tunnel->y = 0;
  TBall* ball = TBall::CreateBall(10, 20, 0);
  ball->x = 33.9f;
  ball->y = -60.5f;
  for (int radar : {1, 2}) {
    SCOPED_TRACE(radar);
    SetMatchSetting(&TMatchSettings::radar, radar);
    ClearRecordedDrawCalls();
    TEngine_Match::RenderRadar();
    const auto dots = Calls(DrawOp::Image);
    ASSERT_EQ(dots.size(), 4u);
    struct Want { float x, y; int r, b, frame; };
    // (-100, 200), (55, -37), (-800, 0) and the ball at (33.9, -60.5), truncated toward zero.
    const Want small[] = {{44, 320, 255, 0, 0}, {59, 296, 0, 255, 0}, {-26, 300, 255, 0, 0},
                          {57, 293, 255, 255, 1}};
    // The finished position is truncated, not the offset from the centre: for y = -37 at size 1,
    // 300 - 3.7 = 296.3 gives 296, where an offset cut to -3 would give 297.
    const Want large[] = {{68, 340, 255, 0, 0}, {99, 292, 0, 255, 0}, {-72, 300, 255, 0, 0},
                          {94, 287, 255, 255, 1}};
    const Want* want = radar == 1 ? small : large;
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(dots[i].x, want[i].x) << i;
      EXPECT_EQ(dots[i].y, want[i].y) << i;
      EXPECT_EQ(dots[i].r, want[i].r) << i;
      EXPECT_EQ(dots[i].b, want[i].b) << i;
      EXPECT_EQ(dots[i].frame, want[i].frame) << i;
      EXPECT_EQ(dots[i].sx, radar == 1 ? 0.5f : 1.0f) << i;
      EXPECT_EQ(dots[i].alpha, 1.0f) << i;
    }
    EXPECT_EQ(dots[3].g, 255);   // the ball is white whatever the sides wear
  }
}

// The setting 0 hides both radars, while the goal state hides only the match's own, as the rows
// with kStateGoal and radar 1 show: no rectangles in the match, two in the replay.
TEST_F(RadarTest, HiddenWhenOffAndDuringAGoalButNotInTheReplay) {
  // Shown: the backing and the plan, two rectangles.
  struct Case { int radar, state; bool replay; size_t rects; } cases[] = {
      {0, kStateInPlay, false, 0}, {1, kStateGoal, false, 0}, {2, kStateGoal, false, 0},
      {1, kStateCentre, false, 2}, {0, kStateGoal, true, 0},  {1, kStateGoal, true, 2},
      {2, kStateInPlay, true, 2},
  };
  for (const Case& c : cases) {
    SetMatchSetting(&TMatchSettings::radar, c.radar);
    TEngine_Match::state = c.state;
    ClearRecordedDrawCalls();
    if (c.replay)
      TEngine_Match::RenderReplayRadar();
    else
      TEngine_Match::RenderRadar();
    EXPECT_EQ(Calls(DrawOp::Rect).size(), c.rects)
        << c.radar << " " << c.state << (c.replay ? " replay" : " match");
  }
}

TEST_F(RadarTest, TheReplayShowsTheFirstBallActiveAtTheShownFrame) {
  // Only the time and the active flag matter here. The frames carry no position, so the expected
  // dots follow from each ball's own x.
  auto frame = [](int t, int active) {
    TReplayFrame f;
    f.frametime = t;
    f.obtype = 1;
    f.active = active;
    return f;
  };
  TBall* old = TBall::CreateBall(0, 0, 0);   // the faded ball: inactive at frame 50
  old->x = -200;
  old->replayframes = {frame(49, 1), frame(50, 0)};
  TBall* second = TBall::CreateBall(0, 0, 0);
  second->x = 100;
  second->replayframes = {frame(50, 1)};
  TBall* third = TBall::CreateBall(0, 0, 0);   // also active there, but later in the list
  third->x = 200;
  third->replayframes = {frame(50, 1)};
  // At frame 50 the second ball shows at 54 + 100 / 10 = 64, where the third would give 74; at 49
  // the old ball shows at 34. No ball has a frame 51, and -1 stands for no dot expected.
  struct Case { int shown; float x; } cases[] = {{50, 54 + 10}, {49, 54 - 20}, {51, -1}};
  for (const Case& c : cases) {
    TEngine_Match::replaycurrentframe = c.shown;
    ClearRecordedDrawCalls();
    TEngine_Match::RenderReplayRadar();
    const auto dots = Calls(DrawOp::Image);
    if (c.x < 0) {
      EXPECT_TRUE(dots.empty()) << c.shown;
      int r = 0, g = 0, b = 0;
      GetColor(r, g, b);
      // The colour is set to white before a ball is looked for, so later drawing finds it white
      // even when no dot was drawn.
      EXPECT_EQ(r + g + b, 3 * 255) << "white is still set";
      continue;
    }
    ASSERT_EQ(dots.size(), 1u) << c.shown;
    EXPECT_EQ(dots[0].x, c.x) << c.shown;
    EXPECT_EQ(dots[0].frame, 1) << c.shown;
  }
}

}  // namespace
