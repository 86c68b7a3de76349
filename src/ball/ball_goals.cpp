// The two goals: the path of one update crossed with the posts, the crossbar, the scoring line
// (the whole ball over the goal line), the roof of the net and the back and side nets. A ball
// that scored stays in the net for the rest of its life.
#include <string>

#include "ball/ball.h"
#include "core/intersect.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "platform/log.h"
#include "platform/system.h"
#include "presentation/pitch.h"

namespace {

// The goal's geometry in pitch units, gathered once per test.
struct GoalLines {
  float gl, gp, pw, cb, score, nd;
  GoalLines()
      : gl(static_cast<float>(TPitch::goalline)),
        gp(static_cast<float>(TPitch::goalpost)),
        pw(static_cast<float>(TPitch::postwidth)),
        cb(static_cast<float>(TPitch::crossbar)),
        score(static_cast<float>(TPitch::goalline + TBall::ballradius)),
        nd(static_cast<float>(TPitch::goalline + TPitch::netline)) {}
};

// A rebound keeps the flight's speed along one axis and reverses the other; the result stays
// between -180 and 180.
float ReverseY(float direction) {
  return static_cast<float>(ATan2(-Sin(direction), Cos(direction)));
}
float ReverseX(float direction) {
  return static_cast<float>(ATan2(Sin(direction), -Cos(direction)));
}

}  // namespace

int TBall::CheckGoals() {
  if (active == 0) {
    if (ingoal != 0) CheckNet();
    return 0;
  }
  const GoalLines g;
  auto cross = [this](float cx, float cy, float dx, float dy) {
    return GetInterceptPoint(oldx, oldy, x, y, cx, cy, dx, dy);
  };

  // Every test of the group runs; after a hit the path has no length, so nothing else hits.
  if (z < g.cb - 2 * g.pw) {
    TInterceptPoint hit = cross(-g.gp - g.pw, -g.gl, -g.gp + g.pw, -g.gl);
    if (hit.intercept == 1) HitPost(hit.intercept_CD);
    hit = cross(g.gp - g.pw, -g.gl, g.gp + g.pw, -g.gl);
    if (hit.intercept == 1) HitPost(hit.intercept_CD);
    hit = cross(-g.gp - g.pw, g.gl, -g.gp + g.pw, g.gl);
    if (hit.intercept == 1) HitPost(static_cast<float>(1.0 - hit.intercept_CD));
    hit = cross(g.gp - g.pw, g.gl, g.gp + g.pw, g.gl);
    if (hit.intercept == 1) HitPost(static_cast<float>(1.0 - hit.intercept_CD));
  } else if (z < g.cb) {
    if (cross(-g.gp - g.pw, -g.gl, g.gp + g.pw, -g.gl).intercept == 1) HitPost(0.5f);
    if (cross(-g.gp - g.pw, g.gl, g.gp + g.pw, g.gl).intercept == 1) HitPost(0.5f);
  }

  const int state = TEngine_Match::state;
  if (ingoal == 0 && (state == kStateInPlay || state == kStateShootOutTaken) && z < g.cb) {
    if (cross(-g.gp, -g.score, g.gp, -g.score).intercept == 1 ||
        cross(-g.gp, g.score, g.gp, g.score).intercept == 1) {
      goalScored(this);
      ingoal = 1;
    }
  }
  if (ingoal != 0) {
    CheckNet();
    return 0;
  }
  if (z >= g.cb) return 0;

  // Coming down onto the roof of the net: it bounces and rolls off.
  const bool overNet = -g.gp - 1 < x && x < g.gp + 1 &&
                       ((-g.nd - 1 < y && y < -g.score) || (g.score < y && y < g.nd + 1));
  if (oldz > g.cb && overNet) {
    z = oldz;
    zvelocity = static_cast<float>(-static_cast<double>(zvelocity) * bounce);
    if (velocity < 1) velocity = 1;
  }

  if (y < 0) {
    if (cross(-g.gp, -g.nd, g.gp, -g.nd).intercept == 1) HitNet(0);
    if (cross(-g.gp, -g.score, -g.gp, -g.nd).intercept == 1) HitNet(1);
    if (cross(g.gp, -g.score, g.gp, -g.nd).intercept == 1) HitNet(1);
  } else if (y > 0) {
    if (cross(-g.gp, g.nd, g.gp, g.nd).intercept == 1) HitNet(0);
    if (cross(-g.gp, g.score, -g.gp, g.nd).intercept == 1) HitNet(1);
    if (cross(g.gp, g.score, g.gp, g.nd).intercept == 1) HitNet(1);
  }
  return 0;
}

int TBall::CheckNet() {
  const GoalLines g;
  if (y < -g.nd) y = -g.nd;
  if (y > g.nd) y = g.nd;
  if (x < -g.gp) x = -g.gp;
  if (x > g.gp) x = g.gp;
  if (oldz < g.cb && z > g.cb) z = oldz;
  return 0;
}

int TBall::HitPost(float fraction) {
  PlaySound(sndPost, chnBall);
  PlaySound(TEngine_Match::sndCrowdOh, TEngine_Match::chnCrowdCheers);
  x = oldx;
  y = oldy;
  velocity = static_cast<float>(static_cast<double>(velocity) * bounce);
  double turned = ReverseY(direction);
  if (fraction < 0.2f) {
    turned += 60;
  } else if (fraction < 0.4f) {
    turned += 30;
  } else if (fraction < 0.6f) {
    // straight back
  } else if (fraction < 0.8f) {
    turned -= 30;
  } else {
    turned -= 60;
  }
  direction = static_cast<float>(turned);
  direction = static_cast<float>(direction + Rnd(-10, 10));
  return 0;
}

int TBall::HitNet(int side) {
  AppLog("HitNet");
  x = oldx;
  y = oldy;
  velocity = static_cast<float>(velocity * 0.2);
  direction = side == 0 ? ReverseY(direction) : ReverseX(direction);
  return 0;
}
