// Where a computer-steered player should run: to meet the ball, to stay goal-side of the
// carrier, to cover the goal, where the carrier dribbles, and how a destination is pushed away
// from a point. These only compute the destination; the stick steers the player there later.
#include <cmath>

#include "ball/ball.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "players/player.h"
#include "presentation/pitch.h"

namespace {
// The centre of the goal line a player defends.
void OwnGoalCentre(const TPlayer& p, double& gx, double& gy) {
  gx = 0;
  // The shooting direction gives the sign of the goal he attacks, so the minus picks the goal line
  // at his back.
  gy = -static_cast<double>(TPitch::goalline) * p.GetShootingDirection();
}
}  // namespace

// Sets desx and desy to a point on the ball's path that he can reach at about the same time as the
// ball. A slow ball is simply run at, and a ball with jumpx set sends him to that spot; a jumpx of
// exactly 0 counts as not set.
int TPlayer::InterceptBall(TBall* ball) {
  if (!ball) return 0;
  if (ball->velocity < 2.0f) {
    desx = ball->x;
    desy = ball->y;
    return 0;
  }
  if (ball->jumpx != 0) {
    desx = ball->jumpx;
    desy = ball->jumpy;
    return 0;
  }
  double vx = Cos(ball->direction) * ball->velocity;
  double vy = Sin(ball->direction) * ball->velocity;
  double rx = static_cast<double>(ball->x) - x;
  double ry = static_cast<double>(ball->y) - y;
  double wx = vx - xvel;
  double wy = vy - yvel;
  double w = std::sqrt(wx * wx + wy * wy);
  // Time to meet is the distance over the speed of the ball relative to him, cut by 5 percent.
  // With the ball 100 away and a relative speed of 5, t is 19, and the ball is projected 19 steps
  // ahead at unchanged velocity. Equal velocities give w = 0, and t = 0 then means the ball's
  // present place.
  double t = w > 0 ? std::sqrt(rx * rx + ry * ry) / w * 0.95 : 0.0;
  double px = ball->x + vx * t;
  double py = ball->y + vy * t;
  if (!std::isfinite(px) || !std::isfinite(py)) {
    desx = ball->x;
    desy = ball->y;
    return 0;
  }
  float a = GetDirection(x, y, ball->x, ball->y);
  float b = GetDirection(x, y, static_cast<float>(px), static_cast<float>(py));
  // A meeting point more than 90 degrees off the line to the ball would make him turn his back on
  // it, so he runs at the ball itself.
  if (GetDiffBetweenTwoAngles(a, b, 1) > 90) {
    desx = ball->x;
    desy = ball->y;
  } else {
    desx = static_cast<float>(px);
    desy = static_cast<float>(py);
  }
  return 0;
}

// The destination lies on the line from his own goal centre to (bx, by), at dist / k from the
// goal. With dist 540 and k 1.08 it is 500 out, 40 short of the ball on the goal side. Without a
// carrier, or with one slower than 1, k stays 1 and he goes straight to the point.
int TPlayer::ChaseBall(float bx, float by, TPlayer* carrier) {
  double gx, gy;
  OwnGoalCentre(*this, gx, gy);
  double dist = std::sqrt((bx - gx) * (bx - gx) + (by - gy) * (by - gy));
  double ang = ATan2(by - gy, bx - gx);
  double k = 1.0;
  if (carrier && carrier->speed >= 1.0f) {
    k = 1.08;
    float toGoal = GetDirection(bx, by, static_cast<float>(gx), static_cast<float>(gy));
    float toMe = GetDirection(bx, by, x, y);
    int diff = static_cast<int>(GetDiffBetweenTwoAngles(toGoal, toMe, 1));
    // The last true test wins, so the limits must run from wide to narrow: at 20 degrees k passes
    // through 1.06 and 1.04 and ends at 1.02. The better he already stands between ball and goal,
    // the more directly he closes in.
    if (diff < 45) k = 1.06;
    if (diff < 35) k = 1.04;
    if (diff < 25) k = 1.02;
    if (diff < 15) k = 1.0;
  }
  desx = static_cast<float>(gx + Cos(ang) * dist / k);
  desy = static_cast<float>(gy + Sin(ang) * dist / k);
  return 0;
}

int TPlayer::GetCoveringLocation(float bx, float by) {
  double gx, gy;
  OwnGoalCentre(*this, gx, gy);
  double dist = std::sqrt((bx - gx) * (bx - gx) + (by - gy) * (by - gy));
  double ang = ATan2(by - gy, bx - gx);
  // For a ball between 20.9 and 28.5 yards from goal, dist / f comes to exactly 19 yards. Outside
  // that range the clamps hold: at 38 yards f is 1.5 and he stands about 25.3 yards out.
  double f = dist / TPitch::Yards(19);
  if (!(f >= 1.1)) f = 1.1;   // also catches a zero pitch scale
  if (f > 1.5) f = 1.5;
  desx = static_cast<float>(gx + Cos(ang) * dist / f);
  desy = static_cast<float>(gy + Sin(ang) * dist / f);
  return 0;
}

int TPlayer::DoDribbling() {
  int d = GetShootingDirection();
  float line = static_cast<float>(TPitch::goalline * d);
  float dgo = static_cast<float>(distancetogoal_opp);
  desx = x;
  desy = line;
  // The two empty branches keep the straight run at the goal line; elsewhere an odd match minute
  // turns it toward the middle.
  if (dgo > TPitch::Yards(50)) {
  } else if (std::fabs(x) < TPitch::penboxside && dgo < TPitch::Yards(20)) {
  } else if (TEngine_Match::matchmin % 2 != 0) {
    desx = 0;
  }

  for (size_t i = 0; i < ListSize(); ++i) {
    TPlayer* p = ListAt(i);
    if (p->teamid == teamid || !p->PlayerOnFeet()) continue;
    // An opponent no nearer to the goal under attack is already beaten and does not bend the run.
    if (p->distancetogoal_own >= distancetogoal_opp) continue;
    if (GetDistance(x, y, p->x, p->y) >= TPitch::Yards(10)) continue;
    // The pushes add up in desx and desy, while each one's strength depends on where the player
    // stands, not on the destination.
    DoRepulsion(p->x, p->y, desx, desy, 20.0 * TPitch::pitchscale);
  }
  double edge = 10.0 * TPitch::pitchscale;
  float sl = static_cast<float>(TPitch::sideline);
  float gl = static_cast<float>(TPitch::goalline);
  DoRepulsion(-sl, y, desx, desy, edge);
  DoRepulsion(sl, y, desx, desy, edge);
  DoRepulsion(x, -gl, desx, desy, edge);
  DoRepulsion(x, gl, desx, desy, edge);
  return 0;
}

// Pushes (dx, dy) away from (px, py), weakening with the player's distance counted in whole radii,
// at least 1. The member pow multiplies once more than its exponent, so the divisor is e cubed: at
// 3 radii a strength of 20 becomes 20 / 27, about 0.74.
int TPlayer::DoRepulsion(float px, float py, float& dx, float& dy, double strength) {
  double yd = GetDistance(x, y, px, py) / static_cast<double>(TPitch::pitchscale);
  double q = yd / radius;
  // A radius or scale of 0 gives no finite quotient: the point then pushes at full strength.
  int e = 1;
  if (std::isfinite(q) && q >= 1 && q < 1e6) e = static_cast<int>(q);
  double f = strength / pow(e, 2);
  double a = GetDirection(x, y, px, py);
  dx = static_cast<float>(dx - f * Cos(a));
  dy = static_cast<float>(dy - f * Sin(a));
  return 0;
}

int TPlayer::pow(int base, int exponent) {
  // Wraps like a 32-bit integer rather than overflowing into undefined behaviour.
  unsigned int r = static_cast<unsigned int>(base);
  for (int i = 1; i <= exponent; ++i) r *= static_cast<unsigned int>(base);
  return static_cast<int>(r);
}

int TPlayer::MoveYardsClear(float yards, int px, int py) {
  double r = static_cast<double>(TPitch::Yards(yards)) + radius;
  double ddx = static_cast<double>(desx) - px;
  double ddy = static_cast<double>(desy) - py;
  double dist = std::sqrt(ddx * ddx + ddy * ddy);
  if (dist >= r) return 0;
  double ang = ATan2(py - static_cast<double>(desy), px - static_cast<double>(desx)) + 180;
  // The shift is twice the shortfall, so the destination ends as far outside the circle as it was
  // inside: with r 100 and dist 70 it moves 60 and ends 130 from the point.
  desx = static_cast<float>(desx + Cos(ang) * 2 * (r - dist));
  desy = static_cast<float>(desy + Sin(ang) * 2 * (r - dist));
  return 0;
}
