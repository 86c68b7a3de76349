// Turning a player's intention (his stick, or an automatic run to his destination) into motion:
// walking, jogging and running paces that grow while he runs straight, the difficulty's
// slow-down of computer sides, friction, gravity, the keeper's bounds and the predicted point.
#include <cmath>

#include "ball/ball.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "match/joy.h"
#include "match/match_settings.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "core/game_clock.h"
#include "team/club.h"

// Each update turns steering into motion. UpdateJoy refreshes the stick of a human's player, and
// UpdateMovement then takes a heading and force from that stick, from a pending kick or from the
// destination in desx, desy. ForceControlCPU decides when a human loses the steering during play.
// The chosen push is added to the velocity, friction is applied, and the result moves the player
// and gives his speed, heading and predicted point. ResetKick clears the aim and stick that the
// next update would otherwise read.
int TPlayer::UpdateJoy() {
  if (controller != 1) return UpdateJoyAI();
  if (TEngine_Match::canskip != 0) return 0;
  joy.Update(GetHumanNumber());
  CheckJoyAngle();
  // A press made at 1000 is forgotten once the clock passes 1250 if this player still lacks the
  // ball. The button's down state is left alone, so ForceControlCPU keeps him chasing while it is
  // held.
  if (activeball && activeball->controlledby != this && joy.kickbuttonhits != 0 &&
      joy.kickbuttondown != 0 && gGameTime > joy.kickbuttonhits + 250) {
    joy.kickbuttonhits = 0;
  }
  return 0;
}

// An answer of 1 makes UpdateMovement drop the stick and run to desx, desy. Computer players get 0
// and so keep steering by their own joy values in open play.
int TPlayer::ForceControlCPU() {
  if (controller != 1 || PlayerOnFeet() == 0 || !activeball) return 0;
  TBall* ball = activeball;
  if (ball->KeeperHolding() == 1 && ball->controlledby != this) return 1;
  if (ball->passtoid == id) return 1;
  if (joy.kickbuttondown != 0 && ball->controlledby != this) {
    ChaseBall(ball->x, ball->y, ball->controlledby);
    return 1;
  }
  return 0;
}

namespace {

// The top pace after the difficulty's slow-down of computer sides.
double DifficultyFactor(const TClub* club) {
  // Only clubs with controller 0 are slowed, and a missing club counts as full pace. A pace of 0.4
  // at difficulty 1 becomes 0.26.
  if (!club || club->controller != 0) return 1.0;
  if (MatchSettings().difficulty == 1) return 0.65;
  if (MatchSettings().difficulty == 2) return 0.85;
  return 1.0;
}

}  // namespace

int TPlayer::UpdateMovement() {
  const int state = TEngine_Match::state;
  const bool setpiece = TEngine_Match::SetPiece() == 1;

  // The old place must be saved before anything moves him, because Render blends between it and
  // the new one.
  oldx = x;
  oldy = y;
  oldz = z;
  float d0 = direction;
  int a = static_cast<int>(joy.direction);
  double f = joy.force;

  // A pending kick: run along a fixed aim, or ease the aim toward the stick.
  if (kickdirection != -1) {
    if (fixkick != 0 || setpiece) {
      a = static_cast<int>(kickdirection);
    } else {
      // Only the aim turns here; the body still follows the stick. Each update closes 15% of the
      // gap, so 40 degrees apart shrinks by 6, then by 5.1.
      float stick = joy.direction;
      kickdirection = static_cast<float>(
          kickdirection + 0.15 * GetDiffBetweenTwoAngles(kickdirection, stick, 0));
    }
  }

  // Automatic steering.
  if (state == kStateCentre && selectionno < 11 && x < -TPitch::sideline - 40) {
    a = 0;
    f = 1;
  } else if (GoalScorer() == 1 && controller == 1) {
    // The human-steered scorer steers his own celebration.
  } else {
    int forced = ForceControlCPU();
    if (forced == 1 || state != kStateInPlay) {
      a = static_cast<int>(GetDirection(x, y, desx, desy));
      // The force approaches 1 with distance and is 0.2 at 1.25 units. The push below needs more
      // than 0.2, so closer than that he coasts to rest instead of jittering about the spot.
      double dist = GetDistance(x, y, desx, desy);
      // At the destination itself there is nothing to push toward.
      f = dist > 0 ? 1.0 - 1.0 / dist : 0.0;
    }
  }

  // Pace and turning limit.
  const bool dribbling_ball = activeball && activeball->controlledby == this;
  double top = dribbling_ball ? dribbling : pace;
  float limit = dribbling_ball ? 10.0f : 25.0f;
  if (MatchSettings().difficulty == 1 && controller == 1) top = acceleration;
  top *= DifficultyFactor(GetMyClub());

  // Gait: walk, jog, then run while the run stays straight.
  double step = top * walkingspeed;
  if (KeeperHoldingBall() != 1) {
    // A turn of at least the limit restarts the run clock and drops him to a walk. Held straight,
    // he walks at 400, jogs at 900 and has full pace at 1600, except the keeper, who stays at a
    // jog.
    if (GetDiffBetweenTwoAngles(d0, static_cast<float>(a), 1) >= limit) {
      runtime = gGameTime;
    } else {
      int t = gGameTime - runtime;
      if (t > 500) step = top * joggingspeed;
      if (t > 1500 && selectionno > 0) step = top;
    }
  }

  // Hurry to one's place at restarts and in the walk-out.
  if ((setpiece || state == kStateTunnel) && GetDistance(x, y, desx, desy) > TPitch::Yards(2.0f)) {
    // This replaces the gait step altogether, so the difficulty factor has no effect on the hurry.
    step = acceleration;
  }

  if (currentanim && currentanim == animCelebrate4) {
    xvel = static_cast<float>(xvel + acceleration * 0.5);
    xvel = static_cast<float>(static_cast<double>(xvel) * fric);
    yvel = static_cast<float>(static_cast<double>(yvel) * fric);
  } else if (PlayerOnFeet() == 0) {
    // Off his feet he gets no new push and only slides to a stop.
    xvel = static_cast<float>(static_cast<double>(xvel) * slidefric);
    yvel = static_cast<float>(static_cast<double>(yvel) * slidefric);
  } else {
    // The step is added every update, so it acts as acceleration, not speed. With step 0.2 and
    // friction 0.9 the speed levels out near 1.8.
    if (f > 0.2) {
      xvel = static_cast<float>(xvel + Cos(a) * step);
      yvel = static_cast<float>(yvel + Sin(a) * step);
    }
    xvel = static_cast<float>(static_cast<double>(xvel) * fric);
    yvel = static_cast<float>(static_cast<double>(yvel) * fric);
  }

  speed = static_cast<float>(std::sqrt(static_cast<double>(xvel) * xvel +
                                       static_cast<double>(yvel) * yvel));
  x += xvel;
  y += yvel;

  if (selectionno == 0) {
    TBall* ball = activeball;
    if (state != kStateShootOutTaken && ball &&
        (currentanim == animJumpGK || currentanim == animCatchGK ||
         currentanim == animCatchLowGK) &&
        !ball->controlledby && ball->lastkickedby != this && ball->lasttouchedby != this &&
        distancetoball < TPitch::Yards(2.5f)) {
      SmoothGroove(x, ball->x, 0.1f);
    }
    if (state == kStateInPlay) {
      ValidateMinMaxFloat(y, static_cast<float>(5 - TPitch::goalline),
                          static_cast<float>(TPitch::goalline - 5));
    }
    // The negated shooting direction selects his own box, so carrying the ball out of it marks the
    // ball.
    if (ball && KeeperHoldingBall() == 1 &&
        TPitch::InsidePenaltyBox(static_cast<int>(x), static_cast<int>(y),
                                 -GetShootingDirection()) == 0) {
      ball->backpass = 1;
    }
  }

  zvel = static_cast<float>(static_cast<double>(zvel) - TBall::gravity);
  z += zvel;
  if (z < 0) z = 0;

  // Velocity is multiplied by speed, so the lead grows with its square: 1 unit an update looks 8.5
  // ahead, 2 units look 34 ahead.
  metax = static_cast<float>(x + static_cast<double>(xvel) * speed * 8.5);
  metay = static_cast<float>(y + static_cast<double>(yvel) * speed * 8.5);

  // At a standstill the last heading is kept, since a zero velocity has no angle.
  if (speed > 0) direction = static_cast<float>(ATan2(yvel, xvel));
  if (setpiece && activeball && activeball->controlledby == this) direction = joy.direction;

  if (state == kStateGoal) {
    int bx = static_cast<int>(TPitch::sideline + TPitch::Yards(12.0f));
    int by = static_cast<int>(TPitch::goalline + TPitch::Yards(8.0f));
    ValidateMinMaxFloat(x, static_cast<float>(-bx), static_cast<float>(bx));
    ValidateMinMaxFloat(y, static_cast<float>(-by), static_cast<float>(by));
  }
  return 0;
}

int TPlayer::ResetKickAll() {
  for (size_t i = 0; i < ListSize(); ++i) ListAt(i)->ResetKick();
  return 0;
}

int TPlayer::ResetKick() {
  // The empty value for the aim is -1 because 0 is a real heading.
  kickpower = 0;
  kickdirection = -1;
  joy.Clear();
  return 0;
}
