// Contact: players meeting each other (tackles, keepers at the feet, pushing apart) and a player
// touching the ball (traps, first-time kicks, tackles, headers, slides and keeper saves). Pixel
// contact uses the sprite frames and rotations of the last drawing; the cheap distance and
// height tests run first and the platform's test rejects by bounding boxes before any pixel.
#include <cmath>

#include "ball/ball.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "match/match_stats.h"
#include "match/match_settings.h"
#include "platform/audio.h"
#include "platform/image.h"
#include "platform/log.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "core/game_clock.h"
#include "team/club.h"

namespace {

bool Is(const TAnimTable& current, const TAnimTable& table) {
  return current && current == table;
}

float Trunc(double v) { return static_cast<float>(static_cast<int>(v)); }

// The sprite's horizontal scale as drawn: left-facing frames are the right-facing ones mirrored.
float FacingScale(const TPlayer& p) {
  return p.facing == TPlayer::CLEFT ? -TPlayer::spritescale : TPlayer::spritescale;
}

// Ball sprite against the player's sprite. The usual test lifts both by their heights; the
// slide test leaves heights out and turns the player by his sprite rotation.
bool BallTouchesSprite(const TPlayer& p, const TBall& ball, double factor, float mirror,
                       bool slide) {
  const float bscale = static_cast<float>(factor * TPlayer::spritescale);
  double by = static_cast<double>(ball.y) + 4;
  double py = p.y;
  if (!slide) {
    by -= ball.z;
    py -= p.z;
  }
  return ImagesCollide2(TBall::imgBall, Trunc(ball.x), Trunc(by), 0, 0, bscale, bscale,
                        p.imgPlayer, Trunc(p.x), Trunc(py), p.imageframenumber,
                        slide ? p.spriterotation : 0.0f, mirror, TPlayer::spritescale);
}

// The acting player's sprite against a standing target's, the target squashed to half height.
bool PlayersTouch(const TPlayer& p, const TPlayer& q) {
  return ImagesCollide2(p.imgPlayer, Trunc(p.x), Trunc(p.y), p.imageframenumber,
                        p.spriterotation, FacingScale(p), TPlayer::spritescale, q.imgPlayer,
                        Trunc(q.x), Trunc(q.y), q.imageframenumber, q.spriterotation,
                        FacingScale(q),
                        static_cast<float>(static_cast<double>(TPlayer::spritescale) * 0.5));
}

// The slide and diving-header direction: the heading bent toward the stick by at most 30.
float SteeredDirection(const TPlayer& p) {
  float d = GetDiffBetweenTwoAngles(p.direction, p.joy.direction, 0);
  ValidateMinMaxFloat(d, -30, 30);
  return static_cast<float>(static_cast<double>(p.direction) + d);
}

}  // namespace

int TPlayer::CheckPlayerContactAll() {
  if (TEngine_Match::state != kStateInPlay) return 0;
  TBall* ball = TBall::GetActiveBall();
  TClub* sides[2] = {TEngine_Match::club1.get(), TEngine_Match::club2.get()};
  for (int s = 0; s < 2; ++s) {
    const TClub* a = sides[s];
    const TClub* b = sides[1 - s];
    if (!a || !b) continue;
    for (size_t i = 0; i < a->squad.size(); ++i) {
      TPlayer* p = a->squad[i];
      if (!p || p->selectionno >= 11) continue;
      // What p is doing, looked at again after anything that may change it.
      bool slide = false, dive = false;
      auto look = [p, &slide, &dive] {
        slide = Is(p->currentanim, animSlide);
        dive = (Is(p->currentanim, animDiveGK) || Is(p->currentanim, animCatchLowGK)) && p->z < 10;
      };
      look();
      for (size_t j = 0; j < b->squad.size(); ++j) {
        TPlayer* q = b->squad[j];
        if (!q || q->selectionno >= 11) continue;
        // Nothing happens unless p slides, dives at low height, or may tackle q on the ball:
        // the cheap tests of p come before q's state is looked at (all of them only read).
        if (!slide && !dive && !(ball && ball->controlledby == q)) continue;
        if (q->PlayerOnFeet() == 0) continue;
        // The distance is wanted only by a slide and a tackle, and worked out only there.
        auto d = [p, q] { return GetDistance(p->x, p->y, q->x, q->y); };
        if (slide) {
          if (d() < TPitch::Yards(1.25f) && PlayersTouch(*p, *q)) {
            // A foul stops play: nothing more is looked at in this update.
            if (p->CheckFoul(q) == 1) return 0;
            look();
          }
          continue;
        }
        if (dive) {
          if (PlayersTouch(*p, *q)) {
            if (ball && ball->controlledby == q) {
              p->BlockSave();
            } else {
              q->DoAnimFall();
            }
            look();
          }
          continue;
        }
        if (ball && ball->controlledby == q && p->PlayerOnFeet() == 1 && d() < radius) {
          const int limit = static_cast<int>(80.0 - static_cast<double>(p->tackling));
          if (p->facing != q->facing &&
              GetDiffBetweenTwoAngles(p->direction, q->direction, 1) > limit) {
            p->BlockTackle();
            look();
          }
        }
      }
    }
  }
  for (size_t i = 0; i < ListSize(); ++i) {
    TPlayer* a = ListAt(i);
    for (size_t j = 0; j < ListSize(); ++j) {
      TPlayer* b = ListAt(j);
      if (a == b || a->teamid == b->teamid) continue;
      if (SurelyFartherThan(a->x, a->y, b->x, b->y, radius)) continue;
      if (GetDistance(a->x, a->y, b->x, b->y) < radius && a->PlayerOnFeet() == 1 &&
          b->PlayerOnFeet() == 1) {
        DoCollision(a, b);
      }
    }
  }
  return 0;
}

int TPlayer::CheckBallContact() {
  TBall* ball = activeball;
  if (!ball) return 0;
  const int state = TEngine_Match::state;
  if (TEngine_Match::SetPiece() == 1) {
    if (ball->setpiecetaker != this) return 0;
    if (ball->controlledby != this &&
        distancetoball < static_cast<float>(2.0 * static_cast<double>(touchdist_ball))) {
      ball->NewController(this);
    }
  } else if (state != kStateInPlay && state != kStateShootOutTaken) {
    return 0;
  }
  double touch = touchdist_ball;
  if (MatchSettings().difficulty == 1 && controller == 1) touch *= 1.5;
  if (gGameTime < ball->kicktime + 300 && ball->lasttouchedby == this) return 0;
  double reach = 2.0;
  if (const TClub* club = GetMyClub(); club && club->controller == 0) {
    const int difficulty = MatchSettings().difficulty;
    if (difficulty == 1) reach = 1.75;
    if (difficulty == 3) reach = 2.25;
  }
  if (ball->controlledby == this) return 0;
  float mirror = spritescale;
  if (facing == CLEFT || (KeeperDiving() == 1 && xvel < 0)) mirror = -spritescale;

  // For T ms after a kick only the pass receiver may touch the ball.
  auto guarded = [&](int t) { return gGameTime < ball->kicktime + t && id != ball->passtoid; };
  const double h = height;
  const double bz = ball->z;
  const double dist = distancetoball;
  const TAnimTable& anim = currentanim;

  if (Is(anim, animKick) || Is(anim, animFall) || Is(anim, animStandWithBallGK) ||
      Is(anim, animWalkWithBallGK) || Is(anim, animJumpWithBallGK) ||
      Is(anim, animCatchWithBallGK) || Is(anim, animCatchLowWithBallGK)) {
    return 0;
  }
  if (Is(anim, animSlide)) {
    if (guarded(50) || !(speed > 0.25f)) return 0;
    if (!BallTouchesSprite(*this, *ball, 2.0, mirror, true) || !(bz < 0.75 * h)) return 0;
    if (CheckOffside() != 0) return 0;
    return SlideBall();
  }
  if (Is(anim, animHeader)) {
    if (guarded(150) || ball->KeeperHolding() == 1) return 0;
    if (!(dist < touch) || !(bz <= z + 1.1 * h)) return 0;
    if (CheckOffside() != 0) return 0;
    return HeadBall();
  }
  if (Is(anim, animDive)) {
    if (guarded(150) || ball->KeeperHolding() == 1) return 0;
    if (!(z > 1.0f) || !BallTouchesSprite(*this, *ball, 2.0, mirror, false)) return 0;
    if (!(bz < z + 0.85 * h)) return 0;
    if (CheckOffside() != 0) return 0;
    return DiveHeadBall();
  }
  if (Is(anim, animStandGK)) {
    if (!BallTouchesSprite(*this, *ball, reach, mirror, false) || !(bz < z + h)) return 0;
    return CheckKeeperSave();
  }
  if (Is(anim, animDiveGK)) {
    if (!(dist < touch) || !BallTouchesSprite(*this, *ball, reach, mirror, false)) return 0;
    if (!(bz < z + 0.85 * h)) return 0;
    return CheckKeeperSave();
  }
  if (Is(anim, animJumpGK) || Is(anim, animCatchGK)) {
    if (!(dist < 1.5 * touch) || !BallTouchesSprite(*this, *ball, reach, mirror, false)) return 0;
    if (!(bz < z + 1.35 * h)) return 0;
    return CheckKeeperSave();
  }
  if (Is(anim, animCatchLowGK)) {
    if (!BallTouchesSprite(*this, *ball, 2.0, mirror, false) || !(bz < z + h)) return 0;
    return CheckKeeperSave();
  }
  // On his feet (or in any other table).
  if (guarded(150) || !(dist < touch) || !(bz < z + h)) return 0;
  if (CheckOffside() != 0) return 0;
  if (selectionno == 0) return CheckKeeperSave();
  if (ball->controlledby && ball->teaminpossession != teamid) return BlockTackle();
  if (bz > 0.25 * h && ball->velocity > 5.5f) {
    ball->Deflect(this);   // a fast high ball bounces off him
    return 0;
  }
  if (joy.kickbuttonhits > 0 && joy.kickbuttondown == 0) return QuickPass();
  ball->NewController(this);
  return 0;
}

int TPlayer::CheckKeeperSave() {
  AppLog("CheckKeeperSave");
  TBall* ball = activeball ? activeball : TBall::GetActiveBall();
  if (!ball) return 0;
  const TPlayer* kicker = ball->lastkickedby;
  if (static_cast<float>(distancetogoal_own) < TPitch::Yards(18) &&
      (ball->velocity > 3.0f || ball->controlledby) && kicker && kicker->teamid != teamid) {
    PlaySound(TEngine_Match::sndCrowdOh, TEngine_Match::chnCrowdCheers);
  }
  TMatchStats::CountSave(*this, *ball);
  if (ball->controlledby) return BlockSave();
  if (Is(currentanim, animCatchLowGK)) {
    ball->NewController(this);
    return 0;
  }
  // Fast shots, and shots from close range, are parried.
  const bool close = kicker && GetDistance(x, y, static_cast<float>(kicker->posxwhenkicked),
                                           static_cast<float>(kicker->posywhenkicked)) <
                                   TPitch::Yards(5);
  if (ball->velocity > 5.75f || (close && ball->velocity > 2.5f)) {
    ball->Parry(this);
    return 0;
  }
  ball->NewController(this);
  return 0;
}

int TPlayer::SlideBall() {
  AppLog("SlideBall");
  TBall* ball = activeball ? activeball : TBall::GetActiveBall();
  if (!ball) return 0;
  if (ball->KeeperHolding() == 1) {
    // Sliding into a keeper who holds the ball is always a foul.
    if (ball->controlledby) CheckFoul(ball->controlledby);
    return 0;
  }
  ball->NewController(this);
  ball->Kick(this, SteeredDirection(*this), 15, 1, -1);
  return 0;
}

int TPlayer::DiveHeadBall() {
  AppLog("DiveHeadBall");
  TBall* ball = activeball ? activeball : TBall::GetActiveBall();
  if (!ball) return 0;
  ball->NewController(this);
  ball->Kick(this, SteeredDirection(*this), 17.5f, 1, -1);
  return 0;
}

int TPlayer::BlockTackle() {
  AppLog("BlockTackle");
  TBall* ball = TBall::GetActiveBall();
  if (!ball) return 0;
  if (TPlayer* carrier = ball->controlledby) {
    // A tackle on a keeper with the ball is judged; a foul stops play before the ball moves.
    if (carrier->selectionno == 0 && CheckFoul(carrier) == 1) return 0;
    carrier->DoAnimFall();
  }
  ball->NewController(this);
  DoAnimKick(5);
  ball->Kick(this, static_cast<float>(directiontoball), 5, 1, -1);
  return 0;
}

int TPlayer::BlockSave() {
  AppLog("BlockSave");
  TBall* ball = TBall::GetActiveBall();
  if (!ball) return 0;
  if (ball->controlledby) ball->controlledby->DoAnimFall();
  ball->NewController(this);
  // Crouched at the feet he keeps the ball in his hands.
  if (Is(currentanim, animCatchLowGK)) return 0;
  ball->Kick(this, static_cast<float>(directiontoball), 2, 1, -1);
  return 0;
}

int TPlayer::HeadBall() {
  AppLog("HeadBall");
  TBall* ball = activeball ? activeball : TBall::GetActiveBall();
  if (!ball) return 0;
  ball->NewController(this);
  float dir = static_cast<float>(directiontoteammate);
  float power = static_cast<float>(static_cast<double>(distancetoteammate) * 0.075);
  const bool clearance = static_cast<float>(distancetogoal_own) < TPitch::Yards(30);
  if (controller == 0) {
    if (teammateid == 0 || clearance ||
        static_cast<float>(distancetogoal_opp) < TPitch::Yards(18)) {
      dir = static_cast<float>(directiontogoal_opp);
      power = 40;
    }
  } else if (teammateid == 0 || clearance) {
    dir = joy.direction;
    power = 40;
  }
  ball->Kick(this, dir, power, 4, teammateid);
  return 0;
}
