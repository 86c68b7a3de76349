// The match and replay cameras: choose a target, glide toward it, keep within the margins.
#include <cmath>

#include "ball/ball.h"
#include "core/maths.h"
#include "match/match_settings.h"
#include "match/engine_match.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "core/screen.h"
#include "team/club.h"

namespace {

// World units to pixels at the current zoom; the camera offsets are in these pixels too.
double Scaled(float v) { return static_cast<double>(v) * TEngine_Match::scl; }

// The set-piece look-ahead: a point d units from the ball in direction a.
bool LookAhead(TBall* ball, double& tx, double& ty) {
  // Applies only while the taker still controls the ball. On false tx and ty are untouched, so
  // MatchTarget keeps aiming at the ball itself.
  if (TEngine_Match::SetPiece() != 1 || !ball->setpiecetaker ||
      ball->setpiecetaker != ball->controlledby)
    return false;
  TPlayer* taker = ball->setpiecetaker;
  int d = 0;
  int a = 0;
  switch (TEngine_Match::state) {
    case kStateFreeKick:
    case kStateGoalKick:
      d = static_cast<int>(TPitch::Yards(10));
      a = taker->directiontogoal_opp;
      break;
    case kStateCorner:
      d = static_cast<int>(TPitch::Yards(20));
      // Aims from the taker at the penalty spot's distance on the side he attacks, at x 0.
      a = static_cast<int>(GetDirection(
          taker->x, taker->y, 0,
          static_cast<float>(TPitch::penspoty * taker->GetShootingDirection())));
      break;
    default:
      return false;
  }
  tx = (ball->x + Cos(a) * d) * TEngine_Match::scl;
  ty = (ball->y + Sin(a) * d) * TEngine_Match::scl;
  return true;
}

// Sets a touchline position first, then the ball, then lets the match state override it. Without
// an active ball the touchline position stands.
void MatchTarget(double& tx, double& ty) {
  const double scl = TEngine_Match::scl;
  tx = -TPitch::sideline * scl;
  ty = MatchSettings().lowDetail != 0 ? 0 : -90;
  TBall* ball = TBall::GetActiveBall();
  if (!ball) return;
  const double defaultX = tx, defaultY = ty;
  tx = Scaled(ball->x);
  ty = Scaled(ball->y);
  switch (TEngine_Match::state) {
    case kStateCentre:
      if (ball->setpiecetaker) {
        tx = Scaled(ball->setpiecetaker->x);
        ty = Scaled(ball->setpiecetaker->y);
      }
      break;
    case kStateGoal:
      if (TEngine_Match::lastgoalscorer) {
        tx = Scaled(TEngine_Match::lastgoalscorer->x);
        ty = Scaled(TEngine_Match::lastgoalscorer->y);
      }
      break;
    case kStateTunnel:
      tx = defaultX;
      ty = defaultY;
      break;
    case kStateMatchOver: {
      TClub* winner = TEngine_Match::GetWinningClub();
      if (!winner) {
        tx = -TPitch::sideline * scl;
        ty = 0;
        break;
      }
      // If nobody in the squad has selection number 5, the target stays on the ball.
      for (TPlayer* p : winner->squad) {
        if (p && p->selectionno == 5) {
          tx = Scaled(p->x);
          ty = Scaled(p->y);
        }
      }
      break;
    }
    default:
      LookAhead(ball, tx, ty);
      break;
  }
}

const TReplayFrame* FrameAt(const TReplayFrameList& frames, int t) {
  for (const TReplayFrame& f : frames)
    if (f.frametime == t) return &f;
  return nullptr;
}

// The recorded frame only decides whether an object counts; the position is the object's own x and
// y. With several active objects the last in the list wins, and with none the target is the world
// origin.
void ReplayTarget(double& tx, double& ty) {
  float x = 0, y = 0;
  const int t = TEngine_Match::replaycurrentframe;
  if (TEngine_Match::state == kStateGoal && TPlayer::list) {
    for (auto& p : *TPlayer::list) {
      const TReplayFrame* f = FrameAt(p->replayframes, t);
      if (f && f->active) {
        x = p->x;
        y = p->y;
      }
    }
  } else if (TBall::list) {
    for (auto& b : *TBall::list) {
      const TReplayFrame* f = FrameAt(b->replayframes, t);
      if (f && f->active) {
        x = b->x;
        y = b->y;
      }
    }
  }
  tx = Scaled(x);
  ty = Scaled(y);
}

// Glide toward the target (window pixels of the world point) and clamp to the margins.
void FollowAndClamp(double tx, double ty, float factor) {
  const int w = gScreenW, h = gScreenH;
  // Turns the point to look at into the offset that puts it in the middle of the window.
  tx -= w / 2;
  ty -= h / 2;
  float& ox = TEngine_Match::offsetx;
  float& oy = TEngine_Match::offsety;
  // Covers a share of the remaining distance: from 100 toward 200 with factor 0.1 the offset
  // becomes 110, then 119. A factor of 1 jumps straight there.
  ox = static_cast<float>(ox + (tx - ox) * factor);
  oy = static_cast<float>(oy + (ty - oy) * factor);
  const double scl = TEngine_Match::scl;
  const double limx = (TPitch::sideline + TPitch::Yards(TEngine_Match::limitscrollx)) * scl;
  const double limy1 = (TPitch::goalline + TPitch::Yards(TEngine_Match::limitscrolly1)) * scl;
  const double limy2 = (TPitch::goalline + TPitch::Yards(TEngine_Match::limitscrolly2)) * scl;
  auto clamp = [](float& offset, double lower, double upper, int size) {
    // The window is at least as large as the scrollable area, so no offset satisfies both limits.
    // With limx 300 and a width of 800 the limits would be -300 and -500; the offset becomes -400,
    // which centres the world origin.
    if (lower >= upper) {
      offset = static_cast<float>(-(size / 2));
      return;
    }
    if (offset < lower) offset = static_cast<float>(lower);
    if (offset > upper) offset = static_cast<float>(upper);
  };
  // The upper limit subtracts the window size because the offset marks the left or top edge of the
  // view.
  clamp(ox, -limx, limx - w, w);
  clamp(oy, -limy1, limy2 - h, h);
}

}  // namespace

int TEngine_Match::UpdateOffset(float factor) {
  // Must be saved before FollowAndClamp, which changes offsetx and offsety in place through
  // references.
  oldoffsetx = offsetx;
  oldoffsety = offsety;
  double tx = 0, ty = 0;
  MatchTarget(tx, ty);
  FollowAndClamp(tx, ty, factor);
  return 0;
}

int TEngine_Match::UpdateOffsetReplay(float factor) {
  oldoffsetx = offsetx;
  oldoffsety = offsety;
  double tx = 0, ty = 0;
  ReplayTarget(tx, ty);
  FollowAndClamp(tx, ty, factor);
  return 0;
}
