// Movement: the gait of a straight run, the turning limits, the difficulty's top paces, the
// hurry to one's place, automatic runs and their dead zone, friction, gravity and the bounds.
// The fixture's values make the push easy to read: friction 0.5 on the feet, so after one
// update from rest the velocity is half the push.
#include <gtest/gtest.h>

#include <cmath>

#include "ball/ball.h"
#include "match/engine_match.h"
#include "match/joy.h"
#include "menus/options_store.h"
#include "player_fixture.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "shell/shell.h"
#include "team/club.h"
#include "support/match_settings_edit.h"

namespace {

class PlayerMovement : public PlayerTest {
 protected:
  // A computer-run player in open play pushing his stick along +x.
  TPlayer* Runner(int selectionno = 1) {
    TPlayer* p = AddPlayer(1, selectionno);
    p->pace = 2;
    p->dribbling = 1.5f;
    p->currentanim = TPlayer::animRun;
    p->joy.direction = 0;
    p->joy.force = 1;
    TEngine_Match::state = 1;
    return p;
  }
  // The push of one update from rest.
  static float Push(TPlayer* p) {
    p->xvel = 0;
    p->yvel = 0;
    p->UpdateMovement();
    return static_cast<float>(std::hypot(p->xvel, p->yvel) / TPlayer::fric);
  }
};

}  // namespace

TEST_F(PlayerMovement, GaitOfAStraightRun) {
  // pace 2: walking 0.25 x 2, jogging 0.5 x 2, full 2; a keeper never gets beyond jogging.
  const struct { int t, selectionno; float push; } cases[] = {
      {0, 1, 0.5f},    {500, 1, 0.5f},  {501, 1, 1},   {1500, 1, 1}, {1501, 1, 2},
      {50000, 1, 2},   {1501, 0, 1},    {50000, 0, 1}, {1501, 50, 2},   // sent off: full pace
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t << " " << c.selectionno);
    TPlayer* p = Runner(c.selectionno);
    if (c.selectionno == 0) TEngine_Match::state = 4;   // keeper bounds apply only in play
    if (c.selectionno == 0) p->desx = p->x + 10, p->desy = p->y;   // automatic run along +x
    gGameTime = 10000 + c.t;
    p->runtime = 10000;
    EXPECT_FLOAT_EQ(Push(p), c.push);
    EXPECT_EQ(p->runtime, 10000);
  }
}

TEST_F(PlayerMovement, TurningRestartsTheRun) {
  const struct { float stick; bool dribbling, restarts; } cases[] = {
      {26, false, true}, {24, false, false}, {-26, false, true}, {-24, false, false},
      {11, true, true},  {9, true, false},   {-11, true, true}, {0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stick << " " << c.dribbling);
    TPlayer* p = Runner();
    p->direction = 0;
    p->joy.direction = c.stick;
    TBall* ball = MakeActiveBall(0, 0);
    p->activeball = ball;
    if (c.dribbling) ball->controlledby = p;
    gGameTime = 5000;
    p->runtime = 1000;
    float top = c.dribbling ? 1.5f : 2;
    float push = Push(p);
    if (c.restarts) {
      EXPECT_EQ(p->runtime, 5000);
      EXPECT_FLOAT_EQ(push, top * 0.25f);
    } else {
      EXPECT_EQ(p->runtime, 1000);
      EXPECT_FLOAT_EQ(push, top);
    }
  }
}

TEST_F(PlayerMovement, DifficultySetsTheTopPace) {
  MakeSide(1, 1, 0);   // the computer's side
  MakeSide(2, 2, 1);   // the human's
  // pace 2; acceleration 1.
  const struct { int difficulty, side, controller; float top; } cases[] = {
      {1, 1, 0, 1.3f}, {2, 1, 0, 1.7f}, {3, 1, 0, 2},
      {1, 2, 1, 1},    {2, 2, 1, 2},    {3, 2, 1, 2},
      {1, 2, 0, 2},    {2, 2, 0, 2},    {3, 2, 0, 2},
      {1, 9, 0, 2},    // a player of neither side is never slowed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.side << " " << c.controller);
    SetMatchSetting(&TMatchSettings::difficulty, c.difficulty);
    TPlayer* p = Runner();
    p->teamid = c.side;
    p->controller = c.controller;
    gGameTime = 10000;
    p->runtime = 0;
    EXPECT_NEAR(Push(p), c.top, 1e-5);
  }
  // Hurrying to a set-piece place ignores both pace and difficulty: the base pace.
  SetMatchSetting(&TMatchSettings::difficulty, 1);
  TPlayer* p = Runner();
  p->teamid = 1;
  TEngine_Match::state = 4;
  p->desx = p->x + TPitch::Yards(2) + 1;
  p->desy = p->y;
  gGameTime = 0;
  p->runtime = 0;
  EXPECT_FLOAT_EQ(Push(p), TPlayer::acceleration);
}

TEST_F(PlayerMovement, HurryAndAutomaticRuns) {
  SetMatchSetting(&TMatchSettings::difficulty, 3);
  struct Case {
    const char* what;
    int state;
    float dx, dy;     // destination relative to the player
    float push;       // push of one update
    float heading;    // direction afterwards (when pushed)
  };
  const float far = TPitch::Yards(2) + 0.5f;
  const Case cases[] = {
      {"set piece, far: hurry", 4, 0, far, 1, 90},
      {"set piece, within 2 yards: gait", 4, 0, 10, 0.5f, 90},
      {"tunnel, far: hurry", 0, -far, 0, 1, 180},
      {"match over: gait", 11, -far, 0, 0.5f, 180},
      {"1.25 away: no push", 11, 1.25f, 0, 0, 0},
      {"at the destination: no push", 11, 0, 0, 0, 0},
      {"1.3 away: pushed", 11, 0, -1.3f, 0.5f, -90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TPlayer* p = Runner();
    p->joy.force = 0;   // the stick plays no part outside open play
    p->x = 100;
    p->y = 50;
    p->desx = p->x + c.dx;
    p->desy = p->y + c.dy;
    p->direction = c.heading;
    TEngine_Match::state = c.state;
    gGameTime = 0;
    p->runtime = 0;
    EXPECT_NEAR(Push(p), c.push, 1e-5);
    EXPECT_TRUE(std::isfinite(p->x) && std::isfinite(p->y));
    if (c.push > 0) {
      EXPECT_NEAR(p->direction, c.heading, 1e-3);
    }
  }
}

TEST_F(PlayerMovement, WalkInAtTheKickOff) {
  TPlayer* p = Runner();
  TPlayer* off = Runner(50);
  for (TPlayer* q : {p, off}) {
    q->joy.force = 0;
    q->x = -TPitch::sideline - 41.0f;
    q->desx = q->x - 100;   // the destination lies behind him
    q->desy = 0;
    q->direction = 0;
  }
  TEngine_Match::state = 2;
  gGameTime = 0;
  Push(p);
  Push(off);
  EXPECT_GT(p->xvel, 0);     // walks in along +x whatever his destination
  EXPECT_LT(off->xvel, 0);   // a sent-off player goes to his destination
}

TEST_F(PlayerMovement, SpeedSettlesAndFrictionOffTheFeet) {
  TPlayer* p = Runner();
  gGameTime = 100000;
  for (int i = 0; i < 60; ++i) p->UpdateMovement();
  // push 2, friction 0.5: 2 x 0.5 / (1 - 0.5) = 2.
  EXPECT_NEAR(p->speed, 2, 1e-4);
  EXPECT_NEAR(p->metax, p->x + p->xvel * p->speed * 8.5f, 1e-3);
  // Off his feet nobody accelerates: the slide friction alone slows him.
  p->currentanim = TPlayer::animSlide;
  float before = p->xvel;
  p->UpdateMovement();
  EXPECT_FLOAT_EQ(p->xvel, before * TPlayer::slidefric);
  // The fourth celebration carries him toward +x whatever the stick says.
  p->currentanim = TPlayer::animCelebrate4;
  p->joy.direction = 180;
  p->xvel = 0;
  p->yvel = 1;
  p->UpdateMovement();
  EXPECT_FLOAT_EQ(p->xvel, 0.5f * TPlayer::acceleration * TPlayer::fric);
  EXPECT_FLOAT_EQ(p->yvel, TPlayer::fric);
}

TEST_F(PlayerMovement, GravityAndRestingHeading) {
  TPlayer* p = Runner();
  p->joy.force = 0;
  p->direction = 123;
  p->z = 1;
  p->zvel = 0;
  p->UpdateMovement();
  EXPECT_FLOAT_EQ(p->zvel, -TBall::gravity);
  EXPECT_EQ(p->z, 0.5f);
  p->UpdateMovement();
  EXPECT_EQ(p->z, 0);   // never below the grass
  p->UpdateMovement();
  EXPECT_LT(p->zvel, -2 * TBall::gravity);   // keeps falling while he stands
  EXPECT_EQ(p->speed, 0);
  EXPECT_EQ(p->direction, 123);   // at rest he keeps his heading
  EXPECT_EQ(p->metax, p->x);
  EXPECT_EQ(p->oldz, 0);
}

TEST_F(PlayerMovement, PendingKickAim) {
  TPlayer* p = Runner();
  p->joy.direction = 90;
  p->kickdirection = 0;
  gGameTime = 100000;
  p->UpdateMovement();   // eased 15 % toward the stick; he follows the stick
  EXPECT_NEAR(p->kickdirection, 13.5f, 1e-4);
  EXPECT_NEAR(p->direction, 90, 1e-3);
  TPlayer::fixkick = 1;
  TPlayer* q = Runner();
  q->joy.direction = 90;
  q->kickdirection = 0;
  q->UpdateMovement();   // a fixed aim: he runs along it
  EXPECT_EQ(q->kickdirection, 0);
  EXPECT_NEAR(q->direction, 0, 1e-3);
  q->ResetKick();
  EXPECT_EQ(q->kickdirection, -1);
  EXPECT_EQ(q->kickpower, 0);
  EXPECT_EQ(q->joy.force, 0);
  EXPECT_EQ(q->joy.direction, 90);
}

TEST_F(PlayerMovement, KeeperAndGoalBounds) {
  TPlayer* k = Runner(0);
  k->joy.direction = 90;
  k->y = TPitch::goalline - 2.0f;
  k->runtime = 0;
  gGameTime = 100000;
  k->UpdateMovement();
  EXPECT_EQ(k->y, TPitch::goalline - 5.0f);
  k->y = -TPitch::goalline - 50.0f;
  k->UpdateMovement();
  EXPECT_EQ(k->y, 5.0f - TPitch::goalline);

  // A keeper holding the ball walks however long he runs, and marks a back-pass outside his box.
  TEngine_Match::club1 = nullptr;
  TEngine_Match::half = 5;   // neither side: a keeper defends the goal at -y
  TBall* ball = MakeActiveBall(0, 0);
  k->activeball = ball;
  ball->controlledby = k;
  ball->backpass = 0;
  k->currentanim = TPlayer::animWalkWithBallGK;
  k->joy.direction = 0;
  k->direction = 0;
  k->x = 0;
  k->y = 10.0f - TPitch::goalline;   // inside his box
  k->runtime = 0;
  EXPECT_FLOAT_EQ(Push(k), 1.5f * 0.25f);   // dribbling pace, walking
  EXPECT_EQ(ball->backpass, 0);
  k->y = 0;
  Push(k);
  EXPECT_EQ(ball->backpass, 1);

  // In the Goal! state nobody leaves the area 12 yards beyond a touch line, 8 beyond a goal line.
  TPlayer* p = Runner();
  TEngine_Match::state = 8;
  p->joy.force = 0;
  p->x = 5000;
  p->y = -5000;
  p->desx = p->x;
  p->desy = p->y;
  p->UpdateMovement();
  EXPECT_EQ(p->x, static_cast<int>(TPitch::sideline + TPitch::Yards(12)));
  EXPECT_EQ(p->y, -static_cast<int>(TPitch::goalline + TPitch::Yards(8)));
}
