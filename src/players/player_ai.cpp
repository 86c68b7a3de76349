// The computer's hand on a player's stick: every update the stick is rebuilt from scratch,
// pointed at the destination the positioning gave (or in a fixed direction at set pieces),
// bent for after-touch after his own kick, and at most one decision is taken.
#include <cmath>

#include "ball/ball.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "match/match_settings.h"
#include "platform/log.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "core/game_clock.h"
#include "team/club.h"

namespace {

bool IsComputerSide(const TPlayer* p) {
  const TClub* club = p->GetMyClub();
  return !club || club->controller == 0;
}

// The other side's goalkeeper: the first in list order; null when there is none.
TPlayer* OpposingKeeper(const TPlayer* p) {
  for (size_t i = 0; i < TPlayer::ListSize(); ++i) {
    TPlayer* q = TPlayer::ListAt(i);
    if (q->selectionno == 0 && q->teamid != p->teamid) return q;
  }
  return nullptr;
}

// A press of the kick button by a player who has the ball, and one by a player without it
// (the button takes that one only for 200 ms).
void PressWithBall(TJoy& joy) {
  joy.kickbuttonhits = 1;
  joy.kickbuttondown = 0;
}

void PressWithoutBall(TJoy& joy) {
  joy.kickbuttonhits = gGameTime;
  joy.kickbuttondown = 0;
}

}  // namespace

int TPlayer::UpdateJoyAI() {
  joy.Clear();
  TBall* ball = activeball;
  int state = TEngine_Match::state;
  if (TEngine_Match::SetPiece()) {
    if (state == kStateCentre || state == kStateThrowIn) {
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

  // At most one decision; a set-piece taker decides through DoKickingAI once he has the ball.
  if (!ball || PlayerDiving() || PlayerSliding() || selectionno >= 11) return 0;
  if (state == kStateGoal || state == kStateMatchOver) return DoCelebrations();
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
  if (!IsComputerSide(this)) return 0;
  if (distancetoopponent < TPitch::Yards(5) || distancetogoal_opp < TPitch::Yards(12)) {
    PressWithoutBall(joy);
  }
  return 0;
}

int TPlayer::DoKickingAI() {
  kickpower = 0;
  TBall* ball = activeball;
  const int state = TEngine_Match::state;
  if (TEngine_Match::SetPiece() == 1 && ball && ball->setpiecetaker == this) {
    switch (state) {
      case kStateFreeKick:
      case kStateCorner:
        // Even minutes shoot or cross, odd minutes pass.
        return TEngine_Match::matchmin % 2 == 0 ? ShootAI() : PassAI();
      case kStateGoalKick:
      case kStatePenalty:
      case kStateShootOut:
        return ShootAI();
      default:
        return PassAI();
    }
  }
  if (KeeperHoldingBall() == 1 && gGameTime < keepercatchtime + 2500) return 0;
  if (static_cast<float>(distancetogoal_own) < TPitch::Yards(30)) return ShootAI();
  const int dir = GetShootingDirection();
  if (TPitch::InsideCrossZone(static_cast<int>(x), static_cast<int>(y), dir) == 1 &&
      (std::fabs(x) > TPitch::sideline - TPitch::Yards(4) ||
       GetDistanceToByLine(1) < TPitch::Yards(3) || distancetoopponent < TPitch::Yards(10))) {
    AppLog("ComCross");
    return ShootAI();
  }
  if (static_cast<float>(distancetogoal_opp) < TPitch::Yards(22)) return ShootAI();
  return PassAI();
}

int TPlayer::ShootAI() {
  const double togoal = directiontogoal_opp;
  // Both spreads are drawn whatever the case below, so the draws stay in step.
  joy.direction = static_cast<float>(togoal + Rnd(-20, 20));
  if (static_cast<float>(distancetogoal_opp) < TPitch::Yards(16)) {
    joy.direction = static_cast<float>(togoal + Rnd(-30, 30));
  }
  kickpower = static_cast<float>(distancetogoal_opp / 5.0);
  const int state = TEngine_Match::state;
  const int dir = GetShootingDirection();
  const float goaly = static_cast<float>(TPitch::goalline * dir);
  TPlayer* keeper = nullptr;
  if (state == kStatePenalty || state == kStateShootOut) {
    joy.direction = static_cast<float>(togoal + Rnd(-30, 30));
    kickpower = static_cast<float>(Rand(15, 45));
  } else if (state == kStateCorner) {
    const float spoty = static_cast<float>(TPitch::penspoty * dir);
    joy.direction = static_cast<float>(GetDirection(x, y, 0, spoty) + Rnd(-5, 5));
    kickpower = static_cast<float>(Rand(35, 45));
  } else if (TPitch::InsideCrossZone(static_cast<int>(x), static_cast<int>(y), dir) == 1) {
    kickpower = 1;
  } else if (state == kStateInPlay && MatchSettings().difficulty == 3 &&
             (keeper = OpposingKeeper(this)) != nullptr) {
    // Inside the post away from the keeper; with no keeper the random aim stays.
    const float postx = static_cast<float>(keeper->x >= 0 ? 10 - TPitch::goalpost
                                                          : TPitch::goalpost - 10);
    joy.direction = GetDirection(x, y, postx, goaly);
  }
  kickdirection = joy.direction;
  PressWithBall(joy);
  return 0;
}

int TPlayer::PassAI() {
  const TPlayer* target = GetPlayerById(teammateid);
  if (!target || target->passpotential <= passpotential) return 0;
  kickpower = 1;
  PressWithBall(joy);
  return 0;
}

int TPlayer::DoTacklingAI() {
  if (!IsComputerSide(this) || !(distancetoball < TPitch::Yards(2.5f))) return 0;
  const TBall* ball = activeball;
  const TPlayer* carrier = ball ? ball->controlledby : nullptr;
  if (!carrier) return 0;
  const double a = std::fabs(GetDiffBetweenTwoAngles(carrier->direction, direction, 1));
  const int own = -GetShootingDirection();
  const double limit =
      TPitch::InsidePenaltyBox(static_cast<int>(x), static_cast<int>(y), own) == 1 ? 155 : 115;
  if (a > limit && speed > 1.0f) PressWithoutBall(joy);
  return 0;
}
