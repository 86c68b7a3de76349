// The goalkeeper: where he stands (his arc, walking out with the ball, coming out to a player
// clean through, his shoot-out place), when he dives, catches or jumps for the ball, and when
// the back-pass rule makes him play without his hands. The save actions only set his state and
// velocities; the movement, the ball contact test and the animation code do the rest.
#include <cmath>
#include <string>

#include "ball/ball.h"
#include "core/game_clock.h"
#include "core/intersect.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "match/human_command.h"
#include "platform/log.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "team/club.h"

namespace {

constexpr int kWalkOutWait = 750;        // ms holding the ball before walking out
constexpr int kOwnKickBlind = 300;       // ms after his own kick without a save decision
constexpr float kLineAhead = 15;         // the keeper's line lies this far in front of him
constexpr double kStickThreshold = 0.5;  // shoot-out: a stick pushed past this picks a side

// Milliseconds from a clock reading to now, taken so that it survives wrap-around.
int Since(int then) {
  return static_cast<int>(static_cast<unsigned>(gGameTime) - static_cast<unsigned>(then));
}

float Y(float yards) { return TPitch::Yards(yards); }

// His own penalty box, the point converted to integers toward zero first. A point that is not
// a finite pitch coordinate is in no box.
bool InOwnBox(const TPlayer& p, double px, double py) {
  if (!std::isfinite(px) || !std::isfinite(py) || std::fabs(px) > 1e9 || std::fabs(py) > 1e9)
    return false;
  return TPitch::InsidePenaltyBox(static_cast<int>(px), static_cast<int>(py),
                                  -p.GetShootingDirection()) == 1;
}

// The directions the human who keeps goal holds in the shoot-out: his keyboard bindings and,
// while his joypad is attached, its stick or buttons.
struct HeldDirections {
  bool up = false, down = false, left = false, right = false;
};

HeldDirections ReadShootOutHuman(int n) {
  HeldDirections held;
  if (n != 0 && n != 1) return held;
  const THumanCommand& c = THumanInput::command[n];
  if (c.joypad) {
    if (c.stick) {
      held.up = c.sticky < -kStickThreshold;
      held.down = c.sticky > kStickThreshold;
      held.left = c.stickx < -kStickThreshold;
      held.right = c.stickx > kStickThreshold;
    } else {
      held = {c.pad.up, c.pad.down, c.pad.left, c.pad.right};
    }
  }
  held.up = held.up || c.keys.up;
  held.down = held.down || c.keys.down;
  held.left = held.left || c.keys.left;
  held.right = held.right || c.keys.right;
  return held;
}

}  // namespace

int TPlayer::UpdateKeeperPosition() {
  const int state = TEngine_Match::state;
  const int d = GetShootingDirection();
  TBall* ball = TBall::GetActiveBall();

  // Shoot-out: every kick is taken at the goal at negative y; the keeper of the kicking side
  // waits on that goal line at the corner of the box.
  if (state == kStateShootOut || state == kStateShootOutTaken) {
    desx = 0;
    desy = static_cast<float>(-TPitch::goalline);
    if (ball && ball->teaminpossession == teamid) desx = static_cast<float>(-TPitch::penboxside);
    return 0;
  }

  const float y0 = static_cast<float>(-static_cast<double>(d) * TPitch::goalline);
  if (state != kStateInPlay) {
    desx = 0;
    desy = y0;
    return 0;
  }

  if (KeeperHoldingBall()) {
    if (Since(keepercatchtime) < kWalkOutWait) {
      desx = x;
      desy = y;
      return 0;
    }
    // Out to the middle of the width: a yard beyond his spot every third minute, a yard and a
    // half short of it otherwise, so his throws and kicks do not all start from one place.
    int minute = TEngine_Match::matchmin % 3;
    if (minute < 0) minute += 3;
    const double depth = minute == 2 ? TPitch::penspoty - static_cast<double>(Y(1))
                                     : TPitch::penspoty + static_cast<double>(Y(1.5f));
    desx = 0;
    desy = static_cast<float>(-d * static_cast<int>(depth));
    return 0;
  }

  desx = 0;
  desy = y0;
  if (!ball) return 0;

  // On an arc round the centre of his goal line, on the line toward the ball.
  const double a = ATan2(static_cast<double>(ball->y) - y0, ball->x);
  desx = static_cast<float>(Cos(a) * Y(5));
  desy = static_cast<float>(y0 + Sin(a) * Y(5));

  // Out to meet an opponent who is clean through and near.
  TPlayer* carrier = ball->controlledby;
  if (carrier && carrier->teamid != teamid &&
      static_cast<float>(carrier->distancetogoal_opp) < Y(24) && carrier->CleanThrough() == 1) {
    InterceptBall(ball);
  }
  return 0;
}

int TPlayer::DoKeeperDiveAI() {
  TBall* ball = activeball;
  if (!ball) return 0;
  if (ball->ingoal != 0) return 0;
  if (PlayerOnFeet() == 0) return 0;
  if (ball->lastkickedby == this && Since(ball->kicktime) < kOwnKickBlind) return 0;
  if (!InOwnBox(*this, x, y)) return 0;
  if (KeeperHoldingBall() != 0) return 0;
  const int state = TEngine_Match::state;
  if (state != kStateInPlay && state != kStateShootOutTaken) return 0;

  if (state == kStateShootOutTaken) {
    if (!(distancetoball < Y(8)) || ball->lasttouchedby == this) return 0;
    float side = static_cast<float>(Rnd(0, 1));
    int choice = Rand(1, 6);
    const TClub* club = GetMyClub();
    if (club && club->controller == 1) {
      const HeldDirections held = ReadShootOutHuman(GetHumanNumber());
      // Later rules win: a sideways press always dives, and left beats right.
      if (held.down) choice = 1;
      if (held.up) choice = 2;
      if (held.right) {
        side = 1.0f;
        choice = 3;
      }
      if (held.left) {
        side = 0.0f;
        choice = 3;
      }
    }
    if (choice == 1) return KeeperCatchHigh();
    if (choice == 2) return KeeperJump();
    TInterceptPoint crossing;
    crossing.intercept_AB = side;
    return KeeperDive(crossing, Rand(0, 2));
  }

  // Open play: a line ten yards long, square to the direction from his goal line to the ball,
  // just in front of him; where the ball's path crosses it is where he goes for it.
  const int d = GetShootingDirection();
  const float y0 = static_cast<float>(-static_cast<double>(d) * TPitch::goalline);
  float a = GetDirection(x, y0, ball->x, ball->y);
  VerifyAngle(a);
  const double cx = x;
  const double cy = y + static_cast<double>(kLineAhead) * d;
  const double half = Y(5);
  const double ux = Cos(a + 90.0) * half, uy = Sin(a + 90.0) * half;
  const TInterceptPoint crossing = GetInterceptPoint(
      static_cast<float>(cx + ux), static_cast<float>(cy + uy), static_cast<float>(cx - ux),
      static_cast<float>(cy - uy), ball->x, ball->y, ball->metax, ball->metay);

  if (crossing.intercept == 1) {
    desx = crossing.x;
    desy = crossing.y;
    const float reach =
        GetDistance(static_cast<float>(cx), static_cast<float>(cy), crossing.x, crossing.y);
    const float dm = GetDistance(crossing.x, crossing.y, ball->metax, ball->metay);
    const float dj = GetDistance(crossing.x, crossing.y, ball->jumpx, ball->jumpy);
    const float dd = GetDistance(crossing.x, crossing.y, ball->divex, ball->divey);
    int kind = 0;
    if (dd < dm && dd < dj) {
      kind = 1;
    } else if (dj < dm && dj < dd && ball->z > 0.5 * height) {
      kind = 2;
    }
    if (InOwnBox(*this, crossing.x, crossing.y)) {
      if (reach > Y(0.75f) && distancetoball < Y(5) && ball->Crossing() == 0 &&
          (ball->velocity > 1.5f || ball->controlledby)) {
        return KeeperDive(crossing, kind);
      }
      if (kind == 0 && reach < Y(1.25f) && distancetoball < Y(1)) return KeeperCatchLow();
      if (kind == 1 && reach < Y(1.25f) && distancetoball < Y(5)) return KeeperCatchHigh();
      if (kind == 2 && reach < Y(1) && distancetoball < Y(6)) return KeeperJump();
      return 0;
    }
  }

  // Close range: a fast or dribbled ball right on him is met at the height it has now.
  if (distancetoball <= Y(2) && (ball->velocity > 2.0f || ball->controlledby)) {
    if (ball->z > height) return KeeperJump();
    if (ball->z > 0.5 * height) return KeeperCatchHigh();
    return KeeperCatchLow();
  }
  return 0;
}

int TPlayer::KeeperDive(const TInterceptPoint& crossing, int kind) {
  AppLog("KeeperDive:" + std::to_string(kind));
  currentanim = animDiveGK;
  frame = 0;
  if (kind == 1) {
    zvel = static_cast<float>(0.5 * jumpvelocity);
  } else if (kind == 2) {
    zvel = jumpvelocity;
  } else {
    zvel = 0;
  }
  // Toward the end of his line the ball's path crosses; that end lies toward +x when he
  // defends the goal at negative y.
  const bool towardB = crossing.intercept_AB > 0.5f;
  const bool defendsLowEnd = GetShootingDirection() != -1;
  direction = towardB == defendsLowEnd ? 0.0f : 180.0f;
  const double s = distancetoball / 30.0;
  xvel = static_cast<float>(Cos(direction) * s);
  yvel = static_cast<float>(Sin(direction) * s);
  return 0;
}

int TPlayer::KeeperCatchLow() {
  AppLog("KeeperCatchLow");
  currentanim = animCatchLowGK;
  frame = 0;
  return 0;
}

int TPlayer::KeeperCatchHigh() {
  AppLog("KeeperCatchHigh");
  currentanim = animCatchGK;
  frame = 0;
  return 0;
}

int TPlayer::KeeperJump() {
  AppLog("KeeperJump");
  currentanim = animJumpGK;
  frame = 0;
  zvel = jumpvelocity;
  return 0;
}

int TPlayer::BackPass() {
  const TBall* ball = activeball;
  if (!ball) return 0;
  if (ball->backpass != 0 && ball->lastkickedby && ball->lastkickedby->teamid == teamid) return 1;
  if (!InOwnBox(*this, x, y)) return 1;
  return 0;
}
