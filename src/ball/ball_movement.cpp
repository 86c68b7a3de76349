// The ball's own steps of every update: fading, the physics step (held at a set piece, carried
// by a dribbler or a keeper, or rolling and flying free under friction, gravity, curl and
// bounce) and the rolling sprite frame.
#include <cmath>

#include "ball/ball.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "shell/shell.h"
#include "platform/system.h"

namespace {

// Truncation toward zero, as the engine stores positions it derives from floats.
int Trunc(double value) { return static_cast<int>(value); }

}  // namespace

int TBall::UpdateAlpha() {
  if (active != 0) {
    if (alph < 1) alph = static_cast<float>(alph + 0.025);
    return 0;
  }
  if (alph > 0) alph = static_cast<float>(alph - 0.015);
  if (TEngine_Match::state == 10) alph = 0;
  return 0;
}

int TBall::UpdateMovement() {
  oldx = x;
  oldy = y;
  oldz = z;

  // Set piece: the ball waits on its spot, or over the thrower's head at a throw-in.
  if (active != 0 && TEngine_Match::SetPiece() == 1) {
    const TPlayer* thrower = controlledby;
    if (TEngine_Match::state == 3 && thrower && thrower->currentanim &&
        thrower->currentanim == TPlayer::animThrowHold) {
      const double holdx = thrower->x >= 0 ? thrower->x + 2.0 : thrower->x - 2.0;
      ResetPosition(Trunc(holdx), Trunc(thrower->y - 1.0), TPlayer::height - 5);
    } else {
      ResetPosition(setpiecex, setpiecey, 0);
    }
    return 0;
  }

  if (active != 0 && TEngine_Match::state != 1) controlledby = nullptr;

  if (TPlayer* c = controlledby) {
    // Carried a little ahead of the controller, easing a quarter of the way each update.
    passtoid = 0;
    teaminpossession = c->teamid;
    lastkickedby = lasttouchedby = c;
    direction = c->direction;
    double reach = 6.0 + 3.0 * c->speed;
    if (c->KeeperHoldingBall() != 0) reach *= 1.5;
    const double tx = c->x + 1.25 * reach * Cos(direction);
    const double ty = c->y + reach * Sin(direction);
    x = static_cast<float>(x + (tx - x) * 0.25);
    y = static_cast<float>(y + (ty - y) * 0.25);
    velocity = c->speed;
    if (TEngine_Match::state == 1 && KeeperHolding() != 0) {
      ValidateMinMaxFloat(y, static_cast<float>(-(TPitch::goalline - 5)),
                          static_cast<float>(TPitch::goalline - 5));
    }
  } else {
    if (lasttouchedby) {
      teaminpossession = lasttouchedby->teamid;
    } else if (lastkickedby) {
      teaminpossession = lastkickedby->teamid;
    } else {
      teaminpossession = 0;
    }
    direction = static_cast<float>(static_cast<double>(direction) + curlamount);
    velocity = static_cast<float>(static_cast<double>(velocity) * (z > 0 ? fricAir : fricGrass));
    x = static_cast<float>(x + Cos(direction) * velocity);
    y = static_cast<float>(y + Sin(direction) * velocity);
  }

  zvelocity = static_cast<float>(static_cast<double>(zvelocity) - gravity);

  if (TPlayer* c = controlledby; c && z > 0) {
    if (c->KeeperHoldingBall() != 0) {
      if (c->KeeperDiving() != 0) {
        z = static_cast<float>(z + (static_cast<double>(c->z) - z) * 0.25);
      } else if (c->KeeperJumping() == 0) {
        z = static_cast<float>(z + (TPlayer::height * 0.5 - z) * 0.1);
      }
      zvelocity = 0;
    } else {
      zvelocity = static_cast<float>(static_cast<double>(zvelocity) - gravity);
      if (z > TPlayer::height) z = static_cast<float>(TPlayer::height);
    }
  }

  z = static_cast<float>(static_cast<double>(z) + zvelocity);
  if (!(z > 0)) {
    z = 0;
    zvelocity = static_cast<float>(-static_cast<double>(zvelocity) * bounce);
    if (zvelocity > 1) PlaySound(sndBounce, chnBall);
  }

  // The receiver is forgotten for good once the ball stops getting closer to him.
  if (const TPlayer* receiver = TPlayer::GetPlayerById(passtoid)) {
    const float gap = GetDistance(x, y, receiver->x, receiver->y);
    if (gap > disttoreciever) {
      passtoid = 0;
    } else {
      disttoreciever = gap;
    }
  }

  // A shoot-out kick that comes back out ends the wait for it.
  if (active != 0 && TEngine_Match::state == 10 && velocity > 0 && Sin(direction) > 0) {
    TEngine_Match::penshootouttimer = 0;
  }
  return 0;
}

int TBall::UpdateAnimation() {
  hideball = KeeperImageHolding() != 0 ? 1 : 0;
  if (!(velocity > 0.1f) || ClockDiff(gGameTime, lastframetime) <= 50) return 0;
  lastframetime = gGameTime;
  const double c = Cos(direction);
  const double s = Sin(direction);
  if (std::fabs(c) > std::fabs(s)) {
    frame += c > 0 ? 1 : -1;   // frames 6..11 roll across the pitch
    if (frame > 11) frame = 6;
    if (frame < 6) frame = 11;
  } else {
    frame += s > 0 ? 1 : -1;   // frames 0..5 roll along it
    if (frame > 5) frame = 0;
    if (frame < 0) frame = 5;
  }
  return 0;
}
