// Destinations of computer-steered players: meeting the ball, chasing goal-side, covering, the
// carrier's dribble line, repulsion steps and clearing a set-piece spot.
#include <gtest/gtest.h>

#include <cmath>

#include "ball/ball.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "player_fixture.h"
#include "players/player.h"
#include "presentation/pitch.h"

namespace {
// Side 2 (id 20) attacks +y in the first half, so its own goal centre is (0, -800).
class PlayerAiMovement : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    MakeSide(1, 10);
    MakeSide(2, 20);
  }
  static double FromOwnGoal(const TPlayer* p) {
    return std::hypot(static_cast<double>(p->desx), p->desy + 800.0);
  }
};
}  // namespace

TEST_F(PlayerAiMovement, CoveringDistanceFollowsTheBallDistance) {
  TPlayer* p = AddPlayer(20);
  const struct { double ballyards, coveryards; } cases[] = {
      {10, 10 / 1.1}, {20.9, 19}, {25, 19}, {28.5, 19}, {45, 30}, {0, 0}};
  for (const auto& c : cases) {
    p->GetCoveringLocation(0, static_cast<float>(-800 + c.ballyards * 10));
    EXPECT_NEAR(FromOwnGoal(p), c.coveryards * 10, 0.01) << c.ballyards;
    EXPECT_NEAR(p->desx, 0, 1e-3);
  }
  // Off the centre line the point stays on the line from the goal centre to the ball.
  p->GetCoveringLocation(300, -400);
  EXPECT_NEAR(FromOwnGoal(p), 500 / 1.5, 0.01);
  EXPECT_NEAR(p->desx / (p->desy + 800), 300.0 / 400.0, 1e-4);
}

TEST_F(PlayerAiMovement, ChaseBallAimsGoalSideOfARunningCarrier) {
  TPlayer* chaser = AddPlayer(20);
  TPlayer* carrier = AddPlayer(10);
  const float px = 0, py = -400;   // 400 units from the own goal centre
  // Chaser placed at an angle off the line from the point to the goal centre (270 degrees).
  auto place = [&](double off) {
    chaser->x = static_cast<float>(px + 100 * Cos(270 + off));
    chaser->y = static_cast<float>(py + 100 * Sin(270 + off));
  };
  const struct { double off; float speed; bool withcarrier; double k; } cases[] = {
      {50, 5, false, 1.0}, {50, 0.99f, true, 1.0}, {50, 1.0f, true, 1.08},
      {40, 1.0f, true, 1.06}, {30, 1.0f, true, 1.04}, {20, 1.0f, true, 1.02},
      {14, 1.0f, true, 1.0}, {-50, 3.0f, true, 1.08}};
  for (const auto& c : cases) {
    place(c.off);
    carrier->speed = c.speed;
    chaser->ChaseBall(px, py, c.withcarrier ? carrier : nullptr);
    EXPECT_NEAR(FromOwnGoal(chaser), 400 / c.k, 0.01) << c.off << " " << c.speed;
    EXPECT_NEAR(chaser->desx, 0, 1e-3);
  }
}

TEST_F(PlayerAiMovement, InterceptBallPredictsOnlyAtSpeedTwoOrMore) {
  TPlayer* p = AddPlayer(20);
  p->x = 0;
  p->y = 100;
  TBall* b = MakeActiveBall(0, 0);
  b->direction = 0;
  b->velocity = 1.99f;
  p->InterceptBall(b);
  EXPECT_FLOAT_EQ(p->desx, 0);
  EXPECT_FLOAT_EQ(p->desy, 0);
  // R = (0,-100), W = (2,0): t = 100 / 2 x 0.95 = 47.5 updates, 95 units down the ball's path.
  b->velocity = 2.0f;
  p->InterceptBall(b);
  EXPECT_NEAR(p->desx, 95, 1e-3);
  EXPECT_NEAR(p->desy, 0, 1e-3);
  // A dropping ball is met at its jump point wherever the prediction lies.
  b->jumpx = -40;
  b->jumpy = 30;
  p->InterceptBall(b);
  EXPECT_FLOAT_EQ(p->desx, -40);
  EXPECT_FLOAT_EQ(p->desy, 30);
}

TEST_F(PlayerAiMovement, InterceptBallFallsBackToTheBallPosition) {
  TPlayer* p = AddPlayer(20);
  TBall* b = MakeActiveBall(0, 0);
  b->direction = 0;
  b->velocity = 10;
  // A player ahead of the ball running almost as fast: the meeting point lies behind him.
  p->x = 50;
  p->y = 10;
  p->xvel = 9;
  p->InterceptBall(b);
  EXPECT_FLOAT_EQ(p->desx, 0);
  EXPECT_FLOAT_EQ(p->desy, 0);
  // Moving exactly with the ball: no relative speed, so the ball itself is the target.
  p->xvel = 10;
  p->yvel = 0;
  p->InterceptBall(b);
  EXPECT_TRUE(std::isfinite(p->desx) && std::isfinite(p->desy));
  EXPECT_FLOAT_EQ(p->desx, 0);
  EXPECT_FLOAT_EQ(p->desy, 0);
}

TEST_F(PlayerAiMovement, RepulsionStepsWithDistanceInBodyRadii) {
  TPlayer::radius = 5;
  TPlayer* p = AddPlayer(20);
  const struct { float px; double push; } cases[] = {
      {99, 100}, {100, 100.0 / 8}, {150, 100.0 / 27}, {-99, -100}};
  for (const auto& c : cases) {
    float dx = 0, dy = 0;
    p->DoRepulsion(c.px, 0, dx, dy, 100);
    EXPECT_NEAR(dx, -c.push, 1e-3) << c.px;
    EXPECT_NEAR(dy, 0, 1e-3);
  }
  // A point on top of the player pushes by the full strength toward -x; pushes add up.
  float dx = 10, dy = 0;
  p->DoRepulsion(0, 0, dx, dy, 100);
  p->DoRepulsion(0, 0, dx, dy, 100);
  EXPECT_NEAR(dx, -190, 1e-3);
  // No radius: the quotient is not finite and the exponent stays 1.
  TPlayer::radius = 0;
  dx = dy = 0;
  p->DoRepulsion(0, 300, dx, dy, 50);
  EXPECT_NEAR(dy, -50, 1e-3);
  EXPECT_NEAR(dx, 0, 1e-3);
}

TEST_F(PlayerAiMovement, PowHasOneFactorMore) {
  TPlayer* p = AddPlayer(20);
  const struct { int a, n, r; } cases[] = {{3, 2, 27}, {5, 0, 5}, {2, -1, 2}, {1, 2, 1}, {2, 3, 16}};
  for (const auto& c : cases) EXPECT_EQ(p->pow(c.a, c.n), c.r) << c.a << "^" << c.n;
}

TEST_F(PlayerAiMovement, MoveYardsClearPushesOutOfTheCircle) {
  TPlayer* p = AddPlayer(20);   // radius 8: r = 100 + 8 = 108
  const struct { float dx, dy, ex, ey; } cases[] = {
      {108, 0, 108, 0}, {200, 50, 200, 50}, {107, 0, 109, 0}, {0, -100, 0, -116}, {0, 0, -216, 0}};
  for (const auto& c : cases) {
    p->desx = c.dx;
    p->desy = c.dy;
    p->MoveYardsClear(10, 0, 0);
    EXPECT_NEAR(p->desx, c.ex, 1e-3) << c.dx << "," << c.dy;
    EXPECT_NEAR(p->desy, c.ey, 1e-3) << c.dx << "," << c.dy;
  }
}

TEST_F(PlayerAiMovement, DribbleLineByDistanceAndMinute) {
  TPlayer* c = AddPlayer(20);   // attacks y = +800
  c->x = 300;
  c->y = 290;
  c->distancetogoal_opp = 510;
  TEngine_Match::matchmin = 4;
  c->DoDribbling();
  float evenx = c->desx, eveny = c->desy;
  TEngine_Match::matchmin = 5;
  c->DoDribbling();
  EXPECT_FLOAT_EQ(c->desx, evenx);   // over 50 yards out: straight on whatever the minute
  EXPECT_FLOAT_EQ(c->desy, eveny);
  // The edges push by the same amounts in every case, as they are measured from the player.
  c->distancetogoal_opp = 490;
  c->DoDribbling();
  float oddx = c->desx;
  TEngine_Match::matchmin = 4;
  c->DoDribbling();
  EXPECT_NEAR(c->desx, evenx, 1e-3);
  EXPECT_NEAR(evenx - oddx, 300, 1e-3);
  EXPECT_NEAR(c->desy, eveny, 1e-3);
  // Inside the box width near goal: straight on in odd minutes too.
  c->x = 100;
  c->distancetogoal_opp = 190;
  c->DoDribbling();
  float straightx = c->desx;
  TEngine_Match::matchmin = 5;
  c->DoDribbling();
  EXPECT_NEAR(c->desx, straightx, 1e-3);
}

TEST_F(PlayerAiMovement, DribblerIsPushedOnlyByStandingDefendersAheadWithinTenYards) {
  TPlayer* c = AddPlayer(20);
  c->x = 0;
  c->y = 0;
  c->distancetogoal_opp = 800;
  c->DoDribbling();
  float basex = c->desx, basey = c->desy;
  TPlayer* d = AddPlayer(10);
  const struct { float dx, dy; int owngoal; bool onground, pushes; } cases[] = {
      {0, 99, 700, false, true},     // ahead, 9.9 yards
      {0, 99, 800, false, false},    // not nearer his goal than the carrier is to it
      {0, 99, 700, true, false},     // lying on the ground
      {0, 100, 700, false, false},   // exactly 10 yards
      {0, -50, 900, false, false},   // behind
  };
  for (const auto& k : cases) {
    d->x = k.dx;
    d->y = k.dy;
    d->distancetogoal_own = k.owngoal;
    d->currentanim = k.onground ? TPlayer::animFall : TPlayer::animStand;
    c->DoDribbling();
    bool moved = std::fabs(c->desx - basex) > 1e-3 || std::fabs(c->desy - basey) > 1e-3;
    EXPECT_EQ(moved, k.pushes) << k.dy << " " << k.owngoal << " " << k.onground;
  }
}
