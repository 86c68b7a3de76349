// What happens to the ball at a player other than a kick: taking it, glancing off him, a
// keeper's parry or tip, the placing of a set-piece ball, and the questions the players ask of
// it (does a keeper hold it, is it a cross, is the line to a player clear).
#include <algorithm>
#include <cmath>
#include <string>

#include "ball/ball.h"
#include "ball/ball_stick.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "match/joy.h"
#include "platform/log.h"
#include "platform/system.h"
#include "platform/text.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "core/game_clock.h"

int TBall::NewController(TPlayer* player) {
  AppLog("NewController:" + std::to_string(player->id));
  controlledby = player;
  player->CheckHoldingKick();
  if (player->selectionno == 0) player->keepercatchtime = gGameTime;
  teaminpossession = player->teamid;
  if (lastkickedby && lastkickedby->teamid != player->teamid) backpass = 0;
  lastkickedby = lasttouchedby = player;
  passtoid = 0;
  TEngine_Match::ResetClubLastChange();
  return 0;
}

int TBall::KeeperHolding() const {
  return controlledby && controlledby->KeeperHoldingBall() != 0 ? 1 : 0;
}

int TBall::KeeperImageHolding() const {
  if (!controlledby || controlledby->selectionno != 0) return 0;
  return controlledby->ImageHoldingBall(controlledby->imageframenumber) != 0 ? 1 : 0;
}

int TBall::Deflect(TPlayer* player) {
  controlledby = nullptr;
  teaminpossession = player->teamid;
  lasttouchedby = player;
  passtoid = -1;
  velocity = static_cast<float>(velocity * 0.5);
  kicktime = gGameTime;
  backpass = 0;
  const float against = GetDiffBetweenTwoAngles(direction, player->direction, 1);
  if (against >= 110) {
    direction = StickOf(*player).direction;
  } else {
    direction = static_cast<float>(static_cast<double>(direction) + 180 + Rand(-20, 20));
  }
  VerifyAngle(direction);
  player->CheckOffside();
  return 0;
}

int TBall::Parry(TPlayer* keeper) {
  AppLog("Parry: v=" + FloatToText(velocity));
  controlledby = nullptr;
  teaminpossession = keeper->teamid;
  lasttouchedby = keeper;
  passtoid = -1;
  kicktime = gGameTime;
  backpass = 0;
  // The reaches are single-precision products: 0.7 and 0.9 of a whole height come out whole
  // where a double would fall a hair short.
  const float h = static_cast<float>(TPlayer::height);
  const float sideReach = 0.7f * h;
  const float overReach = 0.9f * h;
  const int s = keeper->GetShootingDirection();

  if (keeper->KeeperDiving() != 0) {
    if (keeper->xvel < 0 && x < keeper->x - sideReach) {
      AppLog("Dive: Tip left");
      velocity = static_cast<float>(velocity * 0.7f);
      direction = static_cast<float>(static_cast<double>(direction) + Rand(25, 45) * -s);
      VerifyAngle(direction);
      return 0;
    }
    if (keeper->xvel > 0 && x > keeper->x + sideReach) {
      AppLog("Dive: Tip right");
      velocity = static_cast<float>(velocity * 0.7f);
      direction = static_cast<float>(static_cast<double>(direction) + Rand(25, 45) * s);
      VerifyAngle(direction);
      return 0;
    }
  }
  if (z > keeper->z + overReach) {
    AppLog("Parry: Tip over");
    velocity = static_cast<float>(velocity * 0.7f);
    zvelocity = static_cast<float>(Rnd(2.5, 3.5));
    direction = static_cast<float>(static_cast<double>(direction) + Rand(-15, 15));
    VerifyAngle(direction);
    return 0;
  }
  AppLog("Parry");
  velocity = static_cast<float>(velocity * 0.5);
  double across = Cos(direction);
  const double along = Sin(direction);
  // A diving keeper (his dive table, whatever its frame) pushes it out along his own movement.
  if (keeper->currentanim && keeper->currentanim == TPlayer::animDiveGK) {
    across = keeper->xvel * 2.0;
  }
  direction = static_cast<float>(ATan2(-along, across));
  VerifyAngle(direction);
  return 0;
}

int TBall::SetUpSetPieceBall(int spotx, int spoty, int teamid) {
  AppLog("SetUpSetPieceBall:" + std::to_string(spotx) + ", " + std::to_string(spoty) +
         "   Team:" + std::to_string(teamid));
  setpiecex = spotx;
  setpiecey = spoty;
  ValidateMinMax(setpiecex, -TPitch::sideline, TPitch::sideline);
  ValidateMinMax(setpiecey, -TPitch::goalline, TPitch::goalline);
  teaminpossession = teamid;
  ResetPosition(spotx, spoty, 0);
  ResetControllers();
  return 0;
}

int TBall::ResetPosition(int posx, int posy, int posz) {
  x = oldx = metax = static_cast<float>(posx);
  y = oldy = metay = static_cast<float>(posy);
  z = oldz = static_cast<float>(posz);
  velocity = 0;
  zvelocity = 0;
  return 0;
}

int TBall::ResetControllers() {
  kicktime = 0;
  controlledby = lastkickedby = lasttouchedby = nullptr;
  curlamount = 0;
  passtoid = 0;
  setpiecetaker = setpiecebuddy = nullptr;
  return 0;
}

int TBall::Crossing() const {
  if (controlledby) return 0;
  if (std::fabs(y) <= TPitch::Yards(40)) return 0;
  // The stored direction can lie outside 0..360 after a rebound or curl; the ranges below are
  // meant on the circle, so they are read on a copy brought into 0..360.
  double heading = std::fmod(static_cast<double>(direction), 360.0);
  if (heading < 0) heading += 360.0;
  return (heading > 155 && heading < 205) || heading > 335 || heading < 25 ? 1 : 0;
}

namespace {
// The box of the segment from x1, y1 to x2, y2 grown by r and a unit to spare: a circle of
// radius r round a centre off this box lies wholly off it, and then LineToCircle is 0 for
// certain, as the nearest point of the segment is in the box. The unit covers the rounding of
// that point (pitch positions are far too small for it to reach a unit). Most players are
// nowhere near a pass line.
struct TLineBox {
  double x0, x1, y0, y1;
  TLineBox(float x1_, float y1_, float x2_, float y2_, float r)
      : x0(std::min(x1_, x2_) - (double(r) + 1)), x1(std::max(x1_, x2_) + (double(r) + 1)),
        y0(std::min(y1_, y2_) - (double(r) + 1)), y1(std::max(y1_, y2_) + (double(r) + 1)) {}
  bool Off(float cx, float cy) const { return cx < x0 || cx > x1 || cy < y0 || cy > y1; }
};
}  // namespace

int TBall::CanSeePlayer(const TPlayer* player) const {
  if (controlledby == player) return 1;
  const float reach = TPitch::Yards(4);
  const float atBall = TPitch::Yards(2);
  const float metaReach = static_cast<float>(reach * 0.5);
  if (!TPlayer::list) return 1;
  const float px = player->x, py = player->y;
  const TLineBox box(x, y, px, py, reach), metaBox(x, y, px, py, metaReach);
  for (const auto& entry : *TPlayer::list) {
    const TPlayer* q = entry.get();
    if (q == player || q == controlledby) continue;
    const bool offLine = box.Off(q->x, q->y);
    const bool metaOffLine = metaBox.Off(q->metax, q->metay);
    if (offLine && metaOffLine) continue;
    if (GetDistance(x, y, q->x, q->y) <= atBall) continue;
    if (!offLine && LineToCircle(x, y, px, py, q->x, q->y, reach) == 1) return 0;
    if (!metaOffLine && LineToCircle(x, y, px, py, q->metax, q->metay, metaReach) != 0) return 0;
  }
  return 1;
}
