// The ball's own steps of every update: fading, the physics step (held at a set piece, carried
// by a dribbler or a keeper, or rolling and flying free under friction, gravity, curl and
// bounce) and the rolling sprite frame.
#include <cmath>

#include "ball/ball.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "core/game_clock.h"
#include "platform/system.h"

namespace {

// Truncation toward zero, as the engine stores positions it derives from floats.
int Trunc(double value) { return static_cast<int>(value); }

bool HoldsThrowIn(const TPlayer* thrower) {
  return TEngine_Match::state == kStateThrowIn && thrower && thrower->currentanim &&
         thrower->currentanim == TPlayer::animThrowHold;
}

// The active ball at a set piece waits on its spot, or over the thrower's head at a throw-in,
// always 2 units farther from the middle than him.
void HoldForSetPiece(TBall& ball) {
  const TPlayer* thrower = ball.controlledby;
  if (HoldsThrowIn(thrower)) {
    const double holdx = thrower->x >= 0 ? thrower->x + 2.0 : thrower->x - 2.0;
    ball.ResetPosition(Trunc(holdx), Trunc(thrower->y - 1.0), TPlayer::height - 5);
  } else {
    ball.ResetPosition(ball.setpiecex, ball.setpiecey, 0);
  }
}

// Carried a little ahead of the controller, easing a quarter of the way there each update.
void Carry(TBall& ball, TPlayer& c) {
  ball.passtoid = 0;
  ball.teaminpossession = c.teamid;
  ball.lastkickedby = ball.lasttouchedby = &c;
  ball.direction = c.direction;
  double reach = 6.0 + 3.0 * c.speed;
  if (c.KeeperHoldingBall() != 0) reach *= 1.5;
  const double tx = c.x + 1.25 * reach * Cos(ball.direction);
  const double ty = c.y + reach * Sin(ball.direction);
  ball.x = static_cast<float>(ball.x + (tx - ball.x) * 0.25);
  ball.y = static_cast<float>(ball.y + (ty - ball.y) * 0.25);
  ball.velocity = c.speed;
  if (TEngine_Match::state == kStateInPlay && ball.KeeperHolding() != 0) {
    ValidateMinMaxFloat(ball.y, static_cast<float>(-(TPitch::goalline - 5)),
                        static_cast<float>(TPitch::goalline - 5));
  }
}

// A free ball curls, slows by the grass or the air, and moves on.
void Roll(TBall& ball) {
  if (ball.lasttouchedby) {
    ball.teaminpossession = ball.lasttouchedby->teamid;
  } else if (ball.lastkickedby) {
    ball.teaminpossession = ball.lastkickedby->teamid;
  } else {
    ball.teaminpossession = 0;
  }
  ball.direction = static_cast<float>(static_cast<double>(ball.direction) + ball.curlamount);
  const double friction = ball.z > 0 ? TBall::fricAir : TBall::fricGrass;
  ball.velocity = static_cast<float>(ball.velocity * friction);
  ball.x = static_cast<float>(ball.x + Cos(ball.direction) * ball.velocity);
  ball.y = static_cast<float>(ball.y + Sin(ball.direction) * ball.velocity);
}

// A controlled ball above the grass: a keeper's hands hold it (following his dive, staying in
// his jump, easing to half his height otherwise); at a dribbler's feet it drops twice as fast
// and never above a player's height.
void HoldInTheAir(TBall& ball, const TPlayer& c) {
  if (c.KeeperHoldingBall() != 0) {
    if (c.KeeperDiving() != 0) {
      ball.z = static_cast<float>(ball.z + (static_cast<double>(c.z) - ball.z) * 0.25);
    } else if (c.KeeperJumping() == 0) {
      ball.z = static_cast<float>(ball.z + (TPlayer::height * 0.5 - ball.z) * 0.1);
    }
    ball.zvelocity = 0;
    return;
  }
  ball.zvelocity = static_cast<float>(static_cast<double>(ball.zvelocity) - TBall::gravity);
  if (ball.z > TPlayer::height) ball.z = static_cast<float>(TPlayer::height);
}

// Height and bounce; a bounce loud enough to hear plays its sound.
void Fall(TBall& ball) {
  ball.z = static_cast<float>(static_cast<double>(ball.z) + ball.zvelocity);
  if (ball.z > 0) return;
  ball.z = 0;
  ball.zvelocity = static_cast<float>(-static_cast<double>(ball.zvelocity) * TBall::bounce);
  if (ball.zvelocity > 1) PlaySound(TBall::sndBounce, TBall::chnBall);
}

// The receiver is forgotten for good once the ball stops getting closer to him.
void FollowReceiver(TBall& ball) {
  const TPlayer* receiver = TPlayer::GetPlayerById(ball.passtoid);
  if (!receiver) return;
  const float gap = GetDistance(ball.x, ball.y, receiver->x, receiver->y);
  if (gap > ball.disttoreciever) {
    ball.passtoid = 0;
  } else {
    ball.disttoreciever = gap;
  }
}

}  // namespace

int TBall::UpdateAlpha() {
  if (active != 0) {
    if (alph < 1) alph = static_cast<float>(alph + 0.025);
    return 0;
  }
  if (alph > 0) alph = static_cast<float>(alph - 0.015);
  if (TEngine_Match::state == kStateShootOutTaken) alph = 0;
  return 0;
}

int TBall::UpdateMovement() {
  oldx = x;
  oldy = y;
  oldz = z;
  if (active != 0 && TEngine_Match::SetPiece() == 1) {
    HoldForSetPiece(*this);
    return 0;
  }
  if (active != 0 && TEngine_Match::state != kStateInPlay) controlledby = nullptr;
  if (controlledby) {
    Carry(*this, *controlledby);
  } else {
    Roll(*this);
  }
  zvelocity = static_cast<float>(static_cast<double>(zvelocity) - gravity);
  if (controlledby && z > 0) HoldInTheAir(*this, *controlledby);
  Fall(*this);
  FollowReceiver(*this);
  // A shoot-out kick that comes back out ends the wait for it.
  if (active != 0 && TEngine_Match::state == kStateShootOutTaken && velocity > 0 &&
      Sin(direction) > 0) {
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
