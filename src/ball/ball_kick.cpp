// Every kick of the ball goes through Kick: the kind and the match state turn the kicker's
// power into ground speed and height speed. After-touch is the short time after a kick with
// no receiver during which the kicker's stick dips, lifts, speeds up or bends the ball; outside
// it a large curl is pulled back.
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

namespace {

// Speed and height speed of a kick by its kind, p being the power plus 50 (at most 100), then
// changed by the match state: a throw-in's shot or lob goes slower and to nobody, a goal kick's
// lob farther and higher, a corner or a cross from the attacked wing a little farther, a
// penalty or shoot-out shot rises with its power, a header near goal stays down.
void Launch(TBall& ball, TPlayer& kicker, double p, int kind) {
  const int state = TEngine_Match::state;
  switch (kind) {
    case 1:
      ball.velocity = static_cast<float>(p * TBall::kickpow_pass);
      ball.zvelocity = TBall::kickheight_pass;
      break;
    case 2:
      ball.velocity = static_cast<float>(p * TBall::kickpow_shoot);
      ball.zvelocity = TBall::kickheight_shoot;
      if (state == kStatePenalty || state == kStateShootOut) {
        ball.zvelocity =
            static_cast<float>(static_cast<double>(TBall::kickheight_shoot) * 1.5 / 50 * (p - 50));
      }
      if (state == kStateThrowIn) {
        ball.velocity = static_cast<float>(ball.velocity * 0.85);
        ball.passtoid = -1;
      }
      break;
    case 3: {
      ball.velocity = static_cast<float>(p * TBall::kickpow_lob);
      ball.zvelocity = TBall::kickheight_lob;
      if (state == kStateThrowIn) {
        ball.velocity = static_cast<float>(ball.velocity * 0.85);
        ball.passtoid = -1;
      }
      if (state == kStateGoalKick) {
        ball.velocity = static_cast<float>(ball.velocity * 1.2);
        ball.zvelocity = static_cast<float>(ball.zvelocity * 1.4);
      }
      const int fromx = static_cast<int>(ball.x), fromy = static_cast<int>(ball.y);
      const bool cross = state == kStateInPlay &&
                         TPitch::InsideCrossZone(fromx, fromy, kicker.GetShootingDirection()) != 0;
      if (state == kStateCorner || cross) {
        ball.velocity = static_cast<float>(ball.velocity * 1.1);
      }
      break;
    }
    case 4:
      ball.velocity = static_cast<float>(p * TBall::kickpow_head);
      ball.zvelocity =
          kicker.distancetogoal_opp < TPitch::Yards(18) ? 0.0f : TBall::kickheight_head;
      ball.backpass = 0;
      break;
    default:
      break;
  }
}

}  // namespace

int TBall::Kick(TPlayer* kicker, float kickdirection, float power, int kind, int receiver) {
  AppLog("Kick:" + FloatToText(power));
  PlaySound(sndKick, chnBall);
  double p = static_cast<double>(power) + 50;
  if (!(p <= 100)) p = 100;
  if (controlledby) controlledby->ResetKick();

  kicktime = gGameTime;
  lastkickedby = lasttouchedby = kicker;
  teaminpossession = kicker->teamid;
  controlledby = nullptr;

  passtoid = receiver;
  // An id that names nobody leaves the distance as it was; the movement step then ignores it.
  if (receiver > 0) {
    if (const TPlayer* target = TPlayer::GetPlayerById(receiver)) {
      disttoreciever = GetDistance(x, y, target->x, target->y);
    }
  }

  direction = kickdirection;
  curlamount = 0;
  backpass = kicker->PlayerSliding() != 0 ? 0 : 1;

  Launch(*this, *kicker, p, kind);
  lastkicktype = kind;

  TPlayer::UpdatePositionWhenKickedAll(teaminpossession);
  TEngine_Match::ResetClubLastChange();
  if (TEngine_Match::state == kStateShootOut) {
    TEngine_Match::state = kStateShootOutTaken;
    TEngine_Match::penshootouttimer = gGameTime;
  } else {
    TEngine_Match::state = kStateInPlay;
  }

  ValidateMinMaxFloat(x, static_cast<float>(3 - TPitch::sideline),
                      static_cast<float>(TPitch::sideline - 3));
  ValidateMinMaxFloat(y, static_cast<float>(3 - TPitch::goalline),
                      static_cast<float>(TPitch::goalline - 3));
  return 0;
}

int TBall::CheckAfterTouch() {
  const bool open = passtoid == 0 && lastkickedby != nullptr &&
                    ClockDiff(gGameTime, kicktime) > 50 &&
                    ClockDiff(gGameTime, kicktime) < aftertouchtime;
  if (open) {
    const TJoy& stick = StickOf(*lastkickedby);
    if (!(stick.force > 0.5f)) return 0;
    float a = static_cast<float>(static_cast<double>(stick.direction) - direction);
    VerifyAngle(a);
    if (a >= 315 || a <= 45) {   // along the flight: dip
      zvelocity = static_cast<float>(zvelocity - 2.0 * curlinc);
    }
    if (a >= 135 && a <= 225) {   // against it: lift and speed up
      zvelocity = static_cast<float>(zvelocity + 2.0 * curlinc);
      velocity = static_cast<float>(static_cast<double>(velocity) + curlinc);
    }
    if (a >= 190 && a <= 350 && curlamount > -curlmax) {
      curlamount = static_cast<float>(static_cast<double>(curlamount) - curlinc);
    }
    if (a >= 10 && a <= 170 && curlamount < curlmax) {
      curlamount = static_cast<float>(static_cast<double>(curlamount) + curlinc);
    }
    return 0;
  }
  if (curlamount > curlinc) {
    curlamount = static_cast<float>(curlamount - 0.25 * curlinc);
  } else if (curlamount < -curlinc) {
    curlamount = static_cast<float>(curlamount + 0.25 * curlinc);
  }
  return 0;
}
