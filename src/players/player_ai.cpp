// The computer's hand on a player's stick: every update the stick is rebuilt from scratch,
// pointed at the destination the positioning gave (or in a fixed direction at set pieces),
// bent for after-touch after his own kick, and at most one decision is taken.
#include <algorithm>

#include "ball/ball.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "shell/shell.h"
#include "team/club.h"

namespace {

// The power (-50..50) of a ground pass that rolls to rest about the given distance away; 0 when
// the ball's constants are not loaded.
float PassPowerFor(float distance) {
  const double f = TBall::fricGrass;
  if (!(TBall::kickpow_pass > 0) || !(f > 0 && f < 1)) return 0;
  const double speed = distance * (1 - f) / f;
  return static_cast<float>(std::clamp(speed / TBall::kickpow_pass - 50, -50.0, 50.0));
}

// Stand-in until the computer's set-piece aiming is built: the taker of a ready set piece takes
// it at once with the ball's own kick. A penalty or shoot-out kick is a low shot at a point
// across the goal mouth, some wide; a kick-off is rolled ten yards back, or to the taker's
// partner; every other restart rolls to about the centre spot, so the ball stays in play.
void TakeReadySetPiece(TPlayer* p, TBall* ball) {
  if (!ball || ball->setpiecetaker != p) return;
  if (TEngine_Match::SetPiece() == 0 || TEngine_Match::setpieceready == 0) return;
  const int state = TEngine_Match::state;
  if (state == kStatePenalty || state == kStateShootOut) {
    const float wide = static_cast<float>(TPitch::goalpost) * 1.5f;
    const float aimx = static_cast<float>(Rnd(-wide, wide));
    const float aimy = static_cast<float>(TPitch::goalline * p->GetShootingDirection());
    ball->Kick(p, GetDirection(ball->x, ball->y, aimx, aimy), 0, 2, 0);
    return;
  }
  float tx = 0, ty = 0;
  int receiver = 0;
  if (TPlayer* buddy = ball->setpiecebuddy) {
    tx = buddy->x;
    ty = buddy->y;
    receiver = buddy->id;
  } else if (state == kStateCentre) {
    tx = ball->x;
    ty = ball->y - TPitch::Yards(10) * static_cast<float>(p->GetShootingDirection());
  }
  const float distance = GetDistance(ball->x, ball->y, tx, ty);
  const float direction = distance > 0 ? GetDirection(ball->x, ball->y, tx, ty) : 0;
  ball->Kick(p, direction, PassPowerFor(distance), 1, receiver);
}

}  // namespace

int TPlayer::UpdateJoyAI() {
  joy.Clear();
  TBall* ball = activeball;
  int state = TEngine_Match::state;
  if (TEngine_Match::SetPiece()) {
    if (state == 2 || state == 3) {
      joy.direction = GetDirection(x, y, 0, y);
    } else {
      joy.direction = static_cast<float>(directiontogoal_opp);
    }
    joy.force = 1;
  } else {
    if (ball && ball->lastkickedby == this && ball->passtoid == 0 &&
        gGameTime < ball->kicktime + TBall::aftertouchtime) {
      ApplyCurlAI();
    }
    if (PlayerDiving() || PlayerSliding()) {
      // Steer a diving header or a slide toward the goal he attacks.
      desx = 0;
      desy = static_cast<float>(TPitch::goalline * GetShootingDirection());
    }
    joy.direction = GetDirection(x, y, desx, desy);
    joy.force = GetDistance(x, y, desx, desy) > TPitch::Yards(1) ? 1.0f : 0.0f;
  }
  joy.axis_x = static_cast<float>(Cos(joy.direction) * joy.force);
  joy.axis_y = static_cast<float>(Sin(joy.direction) * joy.force);

  if (!ball || PlayerDiving() || PlayerSliding() || selectionno >= 11) return 0;
  if (ball->setpiecetaker == this && TEngine_Match::SetPiece()) {
    TakeReadySetPiece(this, ball);
    return 0;
  }
  if (state == 8 || state == 11) return DoCelebrations();
  TPlayer* holder = ball->controlledby;
  if (selectionno == 0) {
    if (holder == this) return DoKickingAI();
    if (BackPass() == 0) return DoKeeperDiveAI();
  }
  if (!holder && jumpspotgood == 1) return DoHeadingAI();
  if (holder == this) return DoKickingAI();
  if (holder && holder->teamid != teamid) return DoTacklingAI();
  return 0;
}

int TPlayer::ApplyCurlAI() {
  const TClub* club = GetMyClub();
  if (club && club->controller == 1) return 0;
  int dir = GetShootingDirection();
  int minute = TEngine_Match::matchmin % 3;
  if (minute < 0) minute += 3;
  if (TPitch::InsideCrossZone(static_cast<int>(x), static_cast<int>(y), dir)) {
    desx = x;
    desy = minute == 0 ? y : (minute == 1 ? y + 20 : y - 20);
  } else if (distancetogoal_own < TPitch::Yards(30)) {
    desy = y - 20.0f * dir;
  } else {
    double k = minute == 0 ? 45 : (minute == 1 ? 0 : -45);
    desx = static_cast<float>(x + 20 * Cos(directiontogoal_opp + k));
    desy = static_cast<float>(y + 20 * Sin(directiontogoal_opp + k));
  }
  return 0;
}

int TPlayer::DoHeadingAI() {
  const TClub* club = GetMyClub();
  if (club && club->controller != 0) return 0;
  if (distancetoopponent < TPitch::Yards(5) || distancetogoal_opp < TPitch::Yards(12)) {
    joy.kickbuttonhits = gGameTime;
    joy.kickbuttondown = 0;
  }
  return 0;
}
