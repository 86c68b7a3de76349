// The match and replay cameras: targets by state, the set-piece look-ahead, the glide, and the
// clamp that keeps the view within the scroll limits.
#include <cmath>

#include "match_fixture.h"

#include "core/maths.h"
#include "support/match_settings_edit.h"

namespace {

// Each test places the ball, players and clubs, sets the match state and zoom, then calls
// UpdateOffset or UpdateOffsetReplay and reads the resulting offset. The offset is the scroll
// position of the window's top left corner, so a target in the middle of the window gives target
// times zoom minus half the window. Since the camera state is static in TEngine_Match, a test sets
// zoom and state before it steps the camera.
class CameraTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    // The limits are in yards beyond the pitch lines. A yard is 7.5 units, so 12 yards let the
    // view go 90 units past a side line at 340, to 430.
    TEngine_Match::limitscrollx = 12;
    TEngine_Match::limitscrolly1 = 16;
    TEngine_Match::limitscrolly2 = 12;
    // A small window, so the targets below lie inside the scroll limits.
    gScreenW = 200;
    gScreenH = 150;
  }
  // Where a factor-1 step puts the offset for a world target, unclamped.
  static float AimX(double x) { return static_cast<float>(x * TEngine_Match::scl - gScreenW / 2); }
  // With the 150 high window, y = 60 at zoom 2 gives 120 - 75 = 45. The result matches the camera
  // only while it lies within the scroll limits.
  static float AimY(double y) { return static_cast<float>(y * TEngine_Match::scl - gScreenH / 2); }
  static TPlayer* Player(float x, float y, int teamid = 0) {
    TPlayer* p = TPlayer::CreatePlayer(teamid);
    p->x = x;
    p->y = y;
    return p;
  }
};

TEST_F(CameraTest, ClampHoldsForRandomTargetsZoomsFactorsAndWindows) {
  SeedRnd(4242);
  TBall* ball = TBall::CreateBall(0, 0, 0);
  TEngine_Match::state = kStateInPlay;
  for (int i = 0; i < 3000; ++i) {
    gScreenW = Rand(320, 1920);
    gScreenH = Rand(240, 1200);
    TEngine_Match::scl = static_cast<float>(Rand(3, 12)) * 0.25f;
    // Targets reach far beyond the pitch on both sides, so both ends of the clamp come into play.
    ball->x = static_cast<float>(Rnd(-3000, 3000));
    ball->y = static_cast<float>(Rnd(-3000, 3000));
    // Every third step jumps straight to its target; the others glide part of the way, starting
    // from the offset the previous step left under another zoom and window.
    const float factor = i % 3 == 0 ? 1.0f : static_cast<float>(Rnd(0, 1));
    TEngine_Match::UpdateOffset(factor);
    const double scl = TEngine_Match::scl;
    const float lowerX = static_cast<float>(-(340 + TPitch::Yards(12)) * scl);
    const float upperX = static_cast<float>((340 + TPitch::Yards(12)) * scl - gScreenW);
    const float lowerY = static_cast<float>(-(525 + TPitch::Yards(16)) * scl);
    const float upperY = static_cast<float>((525 + TPitch::Yards(12)) * scl - gScreenH);
    SCOPED_TRACE(testing::Message() << "step " << i << " window " << gScreenW << "x" << gScreenH
                                    << " zoom " << scl);
    // The limits cross when the window is at least as wide as the scrollable area. At zoom 0.75
    // and width 1920 they are -322.5 and 322.5 - 1920 = -1597.5, so no offset satisfies both and
    // the pitch is centred instead.
    if (lowerX >= upperX) {
      EXPECT_EQ(TEngine_Match::offsetx, -(gScreenW / 2));
    } else {
      EXPECT_GE(TEngine_Match::offsetx, lowerX);
      EXPECT_LE(TEngine_Match::offsetx, upperX);
    }
    // The area reaches 645 units above the half-way line but only 615 below it, yet a window too
    // tall for it is centred on the line itself, not on the middle of that area.
    if (lowerY >= upperY) {
      EXPECT_EQ(TEngine_Match::offsety, -(gScreenH / 2));
    } else {
      EXPECT_GE(TEngine_Match::offsety, lowerY);
      EXPECT_LE(TEngine_Match::offsety, upperY);
    }
    // Later steps start from this one's offset, so the first failure ends the run instead of
    // repeating itself.
    if (HasFailure()) break;
  }
}

TEST_F(CameraTest, AWindowWiderThanThePitchCentresItInEveryState) {
  gScreenW = 2000;   // wider than (340 + 90) * 2 * 2 at zoom 2
  gScreenH = 600;
  TEngine_Match::scl = 2;
  TBall* ball = TBall::CreateBall(300, 500, 0);
  for (int state = 0; state <= 11; ++state) {
    TEngine_Match::state = state;
    // Centring has to be complete after one step even at factor 0.1; it does not glide.
    for (float factor : {0.1f, 1.0f}) {
      TEngine_Match::UpdateOffset(factor);
      EXPECT_EQ(TEngine_Match::offsetx, -1000);
    }
  }
  // And upright: a tall window centres the half-way line.
  gScreenH = 3000;
  // The scrollable height at zoom 2 is (645 + 615) * 2 = 2520, less than 3000.
  TEngine_Match::UpdateOffset(0.1f);
  EXPECT_EQ(TEngine_Match::offsety, -1500);
  EXPECT_EQ(TEngine_Match::oldoffsetx, -1000);
  (void)ball;
}

TEST_F(CameraTest, GlidesATenthOfTheWayAndRemembersTheOldOffset) {
  TEngine_Match::scl = 1;
  TEngine_Match::state = kStateInPlay;
  TBall::CreateBall(100, 200, 0);
  TEngine_Match::offsetx = 0;
  TEngine_Match::offsety = 0;
  TEngine_Match::UpdateOffset(0.1f);
  EXPECT_EQ(TEngine_Match::oldoffsetx, 0);
  EXPECT_FLOAT_EQ(TEngine_Match::offsetx, 0);   // the ball is at the window's centre in x
  // The target is 200 - 75 = 125, and a tenth of the way from 0 is 12.5.
  EXPECT_FLOAT_EQ(TEngine_Match::offsety, (200 - 75) * 0.1f);
  TBall::GetActiveBall()->x = 300;
  TEngine_Match::UpdateOffset(0.1f);
  // Moving the ball to x = 300 puts the target at 200, so the first step covers 20 and the next a
  // tenth of the remaining 180.
  EXPECT_FLOAT_EQ(TEngine_Match::offsetx, 20);
  const float before = TEngine_Match::offsety;
  TEngine_Match::UpdateOffset(0.1f);
  EXPECT_EQ(TEngine_Match::oldoffsety, before);
  EXPECT_FLOAT_EQ(TEngine_Match::offsetx, 38);   // 0.9 of the remaining 180 is left
  EXPECT_NEAR(125 - TEngine_Match::offsety, (125 - before) * 0.9, 1e-3);
}

TEST_F(CameraTest, TargetsByState) {
  TEngine_Match::scl = 2;
  TBall* ball = TBall::CreateBall(50, 60, 0);
  TPlayer* taker = Player(-20, -30);
  TPlayer* scorer = Player(200, -250);
  struct Case {
    const char* what;
    int state;
    TPlayer* setpiecetaker;
    TPlayer* goalscorer;
    float x, y;   // world target
  } cases[] = {
      {"in play follows the ball", kStateInPlay, nullptr, nullptr, 50, 60},
      {"kick-off follows the taker", kStateCentre, taker, nullptr, -20, -30},
      {"kick-off without a taker: the ball", kStateCentre, nullptr, nullptr, 50, 60},
      {"goal follows the scorer", kStateGoal, nullptr, scorer, 200, -250},
      {"goal without a scorer: the ball", kStateGoal, nullptr, nullptr, 50, 60},
      {"throw-in: no look-ahead", kStateThrowIn, taker, nullptr, 50, 60},
      {"level match over: left touch line", kStateMatchOver, nullptr, nullptr, -340, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEngine_Match::state = c.state;
    ball->setpiecetaker = c.setpiecetaker;
    // The taker is already on the ball in the cases that have one, so the throw-in shows that this
    // alone brings no look-ahead.
    ball->controlledby = c.setpiecetaker;
    TEngine_Match::lastgoalscorer = c.goalscorer;
    TEngine_Match::UpdateOffset(1.0f);
    EXPECT_FLOAT_EQ(TEngine_Match::offsetx, AimX(c.x));
    EXPECT_FLOAT_EQ(TEngine_Match::offsety, AimY(c.y));
  }
}

TEST_F(CameraTest, TunnelAndNoBallAimAboveTheHalfWayLineAtEveryZoom) {
  for (int low : {0, 1}) {
    SetMatchSetting(&TMatchSettings::lowDetail, low);
    for (float scl : {0.75f, 1.0f, 2.0f, 3.0f}) {
      SCOPED_TRACE(testing::Message() << "low " << low << " zoom " << scl);
      TEngine_Match::scl = scl;
      TEngine_Match::state = kStateInPlay;
      // Drops the ball left by the previous zoom, so this step really runs without one.
      TBall::list.reset();
      TEngine_Match::UpdateOffset(1.0f);   // no ball at all
      // The 90 is not multiplied by the zoom: it is a distance on the screen, and low detail
      // leaves it out.
      EXPECT_FLOAT_EQ(TEngine_Match::offsety, (low ? 0 : -90) - 75);
      TBall::CreateBall(100, 100, 0);
      TEngine_Match::state = kStateTunnel;
      TEngine_Match::UpdateOffset(1.0f);
      EXPECT_FLOAT_EQ(TEngine_Match::offsety, (low ? 0 : -90) - 75);
      const float limx = (340 + TPitch::Yards(12)) * scl;
      // The aim is the left touch line, which the clamp cuts off at small zooms. At zoom 1, -440
      // becomes -430; at zoom 2, -780 lies inside the limit of -860 and stays.
      EXPECT_FLOAT_EQ(TEngine_Match::offsetx, std::max(-340 * scl - 100, -limx));
    }
  }
}

TEST_F(CameraTest, SetPiecesLookAheadOnceTheTakerIsOnTheBall) {
  TEngine_Match::scl = 1;
  TBall* ball = TBall::CreateBall(100, -300, 0);
  TPlayer* taker = Player(100, -290);
  taker->directiontogoal_opp = 90;   // down the pitch
  ball->setpiecetaker = taker;
  for (int state : {kStateFreeKick, kStateGoalKick}) {
    TEngine_Match::state = state;
    ball->controlledby = nullptr;   // walking up: the ball
    TEngine_Match::UpdateOffset(1.0f);
    EXPECT_FLOAT_EQ(TEngine_Match::offsety, AimY(-300));
    ball->controlledby = taker;     // on the ball: 10 yards (75 units) ahead
    TEngine_Match::UpdateOffset(1.0f);
    EXPECT_NEAR(TEngine_Match::offsetx, AimX(100), 1e-3);
    // The look-ahead starts at the ball's y of -300, not the taker's -290: -300 + 75 = -225.
    EXPECT_FLOAT_EQ(TEngine_Match::offsety, AimY(-225));
  }
  // A corner looks 20 yards from the ball toward the spot of the goal the taker attacks
  // (the stand-in player attacks +y).
  ball->x = 346;
  ball->y = 522;
  taker->x = 346;
  taker->y = 522;
  // The taker still controls the ball from the last pass of the loop, so the corner looks ahead at
  // once.
  TEngine_Match::state = kStateCorner;
  TEngine_Match::UpdateOffset(1.0f);
  // The angle is cut to whole degrees before the 150 units are laid off along it, which brings the
  // target to about (200, 485), inside the scroll limits.
  const int a = static_cast<int>(GetDirection(346, 522, 0, 435));
  EXPECT_NEAR(TEngine_Match::offsetx, AimX(346 + Cos(a) * 150), 1e-3);
  EXPECT_NEAR(TEngine_Match::offsety, AimY(522 + Sin(a) * 150), 1e-3);
}

TEST_F(CameraTest, MatchOverFollowsTheWinnersNumberFive) {
  TEngine_Match::scl = 1;
  TEngine_Match::club1 = TClub::CreateClub(nullptr, 0, 0);
  TEngine_Match::club2 = TClub::CreateClub(nullptr, 1, 0);
  TEngine_Match::club2->CreateSquad(10);
  TEngine_Match::club2->SelectTeam();
  TEngine_Match::club2->squad[5]->x = -111;
  TEngine_Match::club2->squad[5]->y = 222;
  TBall::CreateBall(0, 0, 0);
  TEngine_Match::state = kStateMatchOver;
  // One goal makes club2 the winner, so the camera must leave both the ball at the centre and the
  // touch line used for a level match.
  TEngine_Match::scoreteam2 = 1;
  TEngine_Match::UpdateOffset(1.0f);
  EXPECT_FLOAT_EQ(TEngine_Match::offsetx, AimX(-111));
  EXPECT_FLOAT_EQ(TEngine_Match::offsety, AimY(222));
}

TEST_F(CameraTest, ReplayFollowsTheRecordedBallOrScorer) {
  TEngine_Match::scl = 1;
  TEngine_Match::replaycurrentframe = 7;
  auto frame = [](int t, int active) {
    TReplayFrame f;
    f.frametime = t;
    f.active = active;
    return f;
  };
  TBall* ball = TBall::CreateBall(30, 40, 0);
  TBall* other = TBall::CreateBall(-300, -400, 0);
  // Only the frame time and the active mark are filled in. The expected targets are the objects'
  // own positions, and the marks decide which object is followed.
  ball->replayframes = {frame(6, 0), frame(7, 1)};
  other->replayframes = {frame(7, 0)};
  TPlayer* scorer = Player(-60, 80);
  scorer->replayframes = {frame(7, 1)};
  struct Case { int state, t; float x, y; } cases[] = {
      {kStateInPlay, 7, 30, 40},    // the ball active in the frame about to be shown
      {kStateGoal, 7, -60, 80},     // the scorer in a replayed goal
      {kStateInPlay, 8, 0, 0},      // nothing active: the centre spot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // In the goal case the ball is active in frame 7 as well, so the scorer must take precedence.
    // No object has a frame 8.
    TEngine_Match::state = c.state;
    TEngine_Match::replaycurrentframe = c.t;
    TEngine_Match::UpdateOffsetReplay(1.0f);
    EXPECT_FLOAT_EQ(TEngine_Match::offsetx, AimX(c.x));
    EXPECT_FLOAT_EQ(TEngine_Match::offsety, AimY(c.y));
  }
}

}  // namespace
