// Out of play: the ball in play whose centre is more than its radius beyond a touch line or a
// goal line gives a throw-in, a corner or a goal kick to the side that did not put it out. The
// hoardings behind the goals send back every ball, in play or not.
#include "ball/ball.h"
#include "core/intersect.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "team/club.h"

int TBall::CheckSideLines() {
  const int state = TEngine_Match::state;
  if (active == 0 || (state != kStateInPlay && state != kStateShootOutTaken)) return 0;
  TPlayer* p = controlledby ? controlledby : lasttouchedby;
  if (!p) return 0;
  const TClub* club1 = TEngine_Match::club1.get();
  const int side = club1 && p->teamid == club1->id ? 2 : 1;

  const int touch = TPitch::sideline + ballradius;
  const int line = TPitch::goalline + ballradius;
  if (x > touch || x < -touch) {
    setUpSetPiece(kStateThrowIn, side, 0, 0);
  } else if (y > line) {
    setUpSetPiece(p->GetShootingDirection() == 1 ? kStateGoalKick : kStateCorner, side, 0, 0);
  } else if (y < -line) {
    setUpSetPiece(p->GetShootingDirection() == -1 ? kStateGoalKick : kStateCorner, side, 0, 0);
  }
  return 0;
}

int TBall::CheckAdHoardings() {
  const float sl = static_cast<float>(TPitch::sideline);
  const float hl = static_cast<float>(TPitch::hoardingline);
  const TInterceptPoint top = GetInterceptPoint(oldx, oldy, x, y, -sl, -hl, sl, -hl);
  const TInterceptPoint bottom = GetInterceptPoint(oldx, oldy, x, y, -sl, hl, sl, hl);
  if ((top.intercept == 1 || bottom.intercept == 1) && z <= 12) {
    PlaySound(sndPost, chnBall);
    x = oldx;
    y = oldy;
    velocity = static_cast<float>(static_cast<double>(velocity) * bounce);
    direction = static_cast<float>(ATan2(-Sin(direction), Cos(direction)));
  }
  return 0;
}
