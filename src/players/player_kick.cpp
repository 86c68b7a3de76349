// The kick button: the power bar and its release into a quick pass or a shot, the tackle and
// header presses without the ball, the scorer's press, and swallowing a button still held when
// a player gets the ball.
#include "ball/ball.h"
#include "core/maths.h"
#include "match/match_settings.h"
#include "match/engine_match.h"
#include "match/match_stats.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "core/game_clock.h"
#include "team/club.h"

namespace {

// The outfield player of the side on his feet nearest the point (the kicker included); the
// first in squad order among equals. Null when there is none.
TPlayer* NearestOutfieldOnFeet(const TClub* club, float px, float py) {
  if (!club) return nullptr;
  TPlayer* best = nullptr;
  float bestd = 0;
  for (TPlayer* p : club->squad) {
    // The range 1 to 10 also leaves out a player who has been sent off, since the card methods set
    // selectionno to 50.
    if (!p || p->selectionno < 1 || p->selectionno > 10 || p->PlayerOnFeet() == 0) continue;
    float d = GetDistance(p->x, p->y, px, py);
    if (!best || d < bestd) {
      best = p;
      bestd = d;
    }
  }
  return best;
}

}  // namespace

int TPlayer::CheckHoldingKick() {
  // This uses the reading from before joy.Update, so it has to come first: a button already held
  // when the ball arrives must not start a new kick.
  if (joy.kickbuttondown != 0) joy.kickenabled = 0;
  ResetKick();
  joy.Update(GetHumanNumber());
  return 0;
}

int TPlayer::CheckKick() {
  const int state = TEngine_Match::state;
  TBall* ball = activeball;
  if (MatchSettings().debugMode != 0 && state == kStateInPlay && controller == 1 && ball) {
    if (KeyHit(KEY_BACKSPACE) != 0 || (MatchSettings().joyCount != 0 && JoyHit(5, 0) != 0)) {
      ball->NewController(this);
      // Old and new positions are set alike so that the jump to the player does not look like
      // travel.
      ball->x = ball->oldx = x;
      ball->y = ball->oldy = y;
      ball->z = ball->oldz = 0;
      ball->velocity = 0;
      ball->zvelocity = 0;
    }
  }
  const int ready = TEngine_Match::setpieceready;
  // Kick input is dropped until a full second after the set piece is ready. With ready at 20000, a
  // press counts from 21000 on.
  if (ready == 0 || gGameTime < ready + 1000) {
    ResetKick();
    return 0;
  }
  if (GoalScorer() == 1 && joy.kickbuttonhits != 0 && joy.kickbuttondown == 0 &&
      PlayerOnFeet() == 1) {
    // A scorer whose own side did not get the goal has put it in his own net, so he commiserates.
    if (teamid == TEngine_Match::lastteamtoscoreid) {
      DoAnimCelebrate(facing);
    } else {
      DoAnimCommiserate(facing);
    }
  }
  if (!ball || PlayerOnFeet() == 0) return 0;
  if (ball->controlledby == this) {
    if (joy.kickbuttondown == 1) {
      kickpower = static_cast<float>(static_cast<double>(kickpower) + powerbarspeed);
      // The aim is fixed on the first update of the press, while kickdirection is still -1;
      // turning while the bar fills does not change it.
      if (kickdirection == -1) kickdirection = direction;
    }
    // Three things let the kick go: the button coming up after a press, a full bar of 50, or any
    // power at all at the centre kick.
    const bool release = (joy.kickbuttonhits > 0 && joy.kickbuttondown == 0) ||
                         kickpower >= 50 || (state == kStateCentre && kickpower > 0);
    if (release) {
      // Penalties and shoot-out kicks go to Shoot even with a weak press, since QuickPass would
      // aim at a teammate.
      if (kickpower < 15 && state != kStatePenalty && state != kStateShootOut) {
        QuickPass();
      } else {
        Shoot();
      }
    }
    return 0;
  }
  if (state != kStateInPlay) return 0;
  // kickbuttonhits is compared with the clock, so only a short tap counts: at 5000 the press must
  // be later than 4800 and the button already up.
  if (joy.kickbuttonhits > gGameTime - 200 && joy.kickbuttondown == 0) {
    const double half = 0.5 * height;
    // With height 2, a ball at 0.5 brings a slide, at 1.5 a dive, and at 2.5 a jump, or a dive if
    // jumpspotgood is not 1. A low ball passed to this player matches no branch, so he does not
    // slide at it.
    if (ball->z < half && ball->passtoid != id) {
      DoAnimSlide();
    } else if (ball->z >= height && jumpspotgood == 1) {
      DoAnimJump();
    } else if (ball->z >= half) {
      DoAnimDive();
    }
  }
  // Clears the aim and the bar so that his next spell on the ball starts afresh.
  kickdirection = -1;
  kickpower = 0;
  return 0;
}

int TPlayer::QuickPass() {
  AppLog("QuickPass");
  TBall* ball = activeball ? activeball : TBall::GetActiveBall();
  if (!ball) return 0;
  const int state = TEngine_Match::state;
  kickdirection = static_cast<float>(directiontoteammate);
  const int attack = GetShootingDirection();
  int crosszone = TPitch::InsideCrossZone(static_cast<int>(x), static_cast<int>(y), attack);
  if (state == kStateThrowIn) crosszone = 0;
  int kind = 1;
  // With a teammate chosen, a player whose controller is not 0 passes to him even from the
  // crossing zone.
  if (teammateid == 0 || (state != kStateCorner && crosszone == 1 && controller == 0)) {
    if (crosszone == 1 && state == kStateInPlay) {
      AppLog("Cross");
      kind = 3;
      const float spotx = 0;
      const float spoty = static_cast<float>(TPitch::penspoty * attack);
      TPlayer* receiver = NearestOutfieldOnFeet(GetMyClub(), spotx, spoty);
      // With nobody to aim at, the cross goes to the spot with no receiver.
      teammateid = receiver ? receiver->id : 0;
      // A receiver 12 yards or more from the spot stays the kick's target by id, but the ball is
      // aimed at the spot.
      if (receiver && GetDistance(receiver->x, receiver->y, spotx, spoty) < TPitch::Yards(12)) {
        kickdirection = GetDirection(x, y, receiver->x, receiver->y);
      } else {
        kickdirection = GetDirection(x, y, spotx, spoty);
      }
      kickpower = static_cast<float>(Rand(40, 50));
    } else {
      AppLog("Shot");
      kickpower = 35;
      kickdirection = joy.direction;
      kind = static_cast<float>(distancetogoal_opp) >= TPitch::Yards(30) ? 1 : 2;
    }
  } else {
    // The two factors differ widely: a distance of 200 gives power 14 here and 100 in the other
    // branch.
    if (distancetoteammate > TPitch::Yards(5) &&
        (joy.force < 0.5f || (controller == 0 && passison == 0))) {
      kickpower = static_cast<float>(static_cast<double>(distancetoteammate) * 0.07);
      kind = 3;
    } else {
      kickpower = static_cast<float>(static_cast<double>(distancetoteammate) * 0.5);
      kind = 1;
    }
    // A higher passing number means a larger error. Rank 16 gives passing 8 in CreatePlayer, so
    // the direction can be off by up to 8 degrees either way. At difficulty 1 or below, only
    // controller 0 gets this error.
    if (MatchSettings().difficulty > 1 || controller == 0) {
      const int p = static_cast<int>(passing);
      kickpower = static_cast<float>(static_cast<double>(kickpower) - Rand(p, 1));
      kickdirection = static_cast<float>(static_cast<double>(kickdirection) + Rand(-p, p));
    }
  }
  DoAnimKick(static_cast<int>(kickpower));
  ball->Kick(this, kickdirection, kickpower, kind, teammateid);
  TMatchStats::CountShot(*this, state, kind, *ball);
  return 0;
}

int TPlayer::Shoot() {
  AppLog("Shoot");
  TBall* ball = activeball ? activeball : TBall::GetActiveBall();
  if (!ball) return 0;
  DoAnimKick(static_cast<int>(kickpower));
  const int state = TEngine_Match::state;
  if (state != kStatePenalty && state != kStateShootOut) {
    const int s = static_cast<int>(shooting);
    const int r = Rand(-s, s);
    const TClub* club = GetMyClub();
    const int difficulty = MatchSettings().difficulty;
    // The factor scales the aiming error: with shooting 8 and factor 2 the shot strays by up to 16
    // degrees. It stays 0, and the aim exact, for difficulties not named below.
    double factor = 0;
    if (!club || club->controller == 0) {
      if (difficulty == 1) factor = 2.0;
      if (difficulty == 2) factor = 1.5;
    } else if (difficulty >= 2) {
      factor = 1;
    }
    kickdirection = static_cast<float>(static_cast<double>(kickdirection) + factor * r);
  }
  // Exactly 30 yards counts as near here, while the fallback shot in QuickPass treats it as far.
  const int kind = static_cast<float>(distancetogoal_opp) <= TPitch::Yards(30) ? 2 : 3;
  ball->Kick(this, kickdirection, kickpower, kind, 0);
  // CountShot is handed the ball after Kick has acted on it, so keep this order.
  TMatchStats::CountShot(*this, state, kind, *ball);
  return 0;
}
