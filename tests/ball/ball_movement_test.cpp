// The ball's own steps: fading, the physics of a free ball (friction on the grass and in the
// air, gravity, bounce, curl), a carried ball, a set-piece ball, the pass receiver, the end of
// a shoot-out kick's wait and the rolling sprite frame.
#include <cmath>

#include "ball_fixture.h"
#include "match/match_state.h"

namespace {

using BallMovement = BallTest;

TEST_F(BallMovement, FreeBallFrictionGravityBounceAndCurl) {
  struct Case {
    const char* name;
    float z, zvel, velocity, direction, curl;
    float dx, dy, z2, zvel2, v2;   // after one update
    bool bounceSound;
  } cases[] = {
      // On the grass: friction 0.9; speed 10 moves 9, then 8.1.
      {"grass roll", 0, 0.05f, 10, 0, 0, 9, 0, 0, 0.025f, 9, false},
      // In the air friction is 0.95 and gravity takes 0.1 of height speed.
      {"air", 10, 1, 10, 90, 0, 0, 9.5f, 10.9f, 0.9f, 9.5f, false},
      // Falling onto the grass at -4 after gravity: up again at 2, with the bounce sound.
      {"bounce loud", 2, -3.9f, 0, 0, 0, 0, 0, 0, 2, 0, true},
      // At -2 after gravity it comes back at 1, which is not above 1: silent.
      {"bounce soft", 1, -1.9f, 0, 0, 0, 0, 0, 0, 1, 0, false},
      // Curl turns the heading before the move.
      {"curl", 0, 0.05f, 10, -10, 10, 9, 0, 0, 0.025f, 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    TBall* ball = AddBall(100, 50, c.z);
    ball->zvelocity = c.zvel;
    ball->velocity = c.velocity;
    ball->direction = c.direction;
    ball->curlamount = c.curl;
    ball->UpdateMovement();
    EXPECT_FLOAT_EQ(ball->oldx, 100);
    EXPECT_NEAR(ball->x - 100, c.dx, 1e-4);
    EXPECT_NEAR(ball->y - 50, c.dy, 1e-4);
    EXPECT_NEAR(ball->z, c.z2, 1e-5);
    EXPECT_NEAR(ball->zvelocity, c.zvel2, 1e-5);
    EXPECT_NEAR(ball->velocity, c.v2, 1e-5);
    EXPECT_EQ(ChannelPlaying(TBall::chnBall), c.bounceSound);
    EXPECT_FLOAT_EQ(ball->direction, c.direction + c.curl);   // never wrapped
  }
  // The second update of the grass roll moves 8.1.
  TBall* ball = AddBall(0, 0, 0);
  ball->velocity = 10;
  ball->UpdateMovement();
  ball->UpdateMovement();
  EXPECT_NEAR(ball->x, 17.1, 1e-4);
}

TEST_F(BallMovement, CarriedBallSettlesAheadOfItsController) {
  for (const bool keeper : {false, true}) {
    SCOPED_TRACE(keeper ? "keeper holds it" : "dribbler");
    Match().ball = TBallState{};
    TPlayer* c = keeper ? AddKeeper(3, TEAM1, 20, -30) : AddPlayer(3, TEAM1, 20, -30);
    c->direction = 30;
    if (keeper) HoldBall(c);
    TBall* ball = AddBall(0, 0, 0);
    ball->controlledby = c;
    ball->passtoid = 7;
    const double reach = keeper ? 9 : 6;
    const double tx = 20 + 1.25 * reach * std::cos(30 * M_PI / 180);
    const double ty = -30 + reach * std::sin(30 * M_PI / 180);
    ball->UpdateMovement();
    EXPECT_NEAR(ball->x, tx * 0.25, 1e-4);   // a quarter of the gap in one update
    EXPECT_NEAR(ball->y, ty * 0.25, 1e-4);
    for (int i = 0; i < 80; ++i) ball->UpdateMovement();
    EXPECT_NEAR(ball->x, tx, 1e-3);
    EXPECT_NEAR(ball->y, ty, 1e-3);
    EXPECT_EQ(ball->passtoid, 0);
    EXPECT_EQ(ball->lastkickedby, c);
    EXPECT_EQ(ball->lasttouchedby, c);
    EXPECT_EQ(ball->teaminpossession, TEAM1);
    EXPECT_FLOAT_EQ(ball->direction, 30);
  }
  // A keeper holding the ball in play keeps it inside his goal line less 5.
  TPlayer* k = AddKeeper(1, TEAM2, 0, 560);
  HoldBall(k);
  k->direction = 90;
  TBall* ball = AddBall(0, 519, 0);
  ball->controlledby = k;
  ball->UpdateMovement();
  EXPECT_FLOAT_EQ(ball->y, 520);
  // Out of play the controller lets go at once.
  TEngine_Match::state = 8;
  ball->UpdateMovement();
  EXPECT_EQ(ball->controlledby, nullptr);
}

TEST_F(BallMovement, ControlledBallInTheAir) {
  TPlayer* c = AddKeeper(4, TEAM1);
  TBall* ball = AddBall(0, 0, 50);
  ball->controlledby = c;
  ball->zvelocity = 0;
  ball->UpdateMovement();   // not a keeper: twice the gravity, and no higher than a player
  EXPECT_FLOAT_EQ(ball->z, 40 - 0.2f);
  EXPECT_NEAR(ball->zvelocity, -0.2, 1e-6);

  HoldBall(c);   // a keeper standing with it eases it toward half his height
  ball->z = 30;
  ball->UpdateMovement();
  EXPECT_NEAR(ball->z, 29, 1e-5);
  EXPECT_EQ(ball->zvelocity, 0);
  ShowDive(c);   // diving: toward his own height
  c->z = 10;
  ball->z = 30;
  ball->UpdateMovement();
  EXPECT_NEAR(ball->z, 25, 1e-5);
  ShowJump(c);   // jumping: it stays where it is
  ball->z = 30;
  ball->UpdateMovement();
  EXPECT_EQ(ball->z, 30);
}

TEST_F(BallMovement, SetPieceBallWaitsOnItsSpotOrOverTheThrower) {
  TBall* ball = AddBall(0, 0, 0);
  ball->setpiecex = 340;
  ball->setpiecey = -200;
  ball->velocity = 5;
  ball->zvelocity = 3;
  for (int state : {2, 4, 5, 6, 7, 9}) {
    SCOPED_TRACE(state);
    TEngine_Match::state = state;
    ball->x = ball->y = 1;
    ball->UpdateMovement();
    EXPECT_EQ(ball->x, 340);
    EXPECT_EQ(ball->y, -200);
    EXPECT_EQ(ball->z, 0);
    EXPECT_EQ(ball->oldx, 340);
    EXPECT_EQ(ball->velocity, 0);
    EXPECT_EQ(ball->zvelocity, 0);
  }
  // A throw-in: held over the thrower's head, two units farther out, one unit toward -y.
  TEngine_Match::state = 3;
  TPlayer* thrower = AddPlayer(5, TEAM1, 341.7f, 100.9f);
  thrower->currentanim = TPlayer::animThrowHold;
  ball->controlledby = thrower;
  ball->UpdateMovement();
  EXPECT_EQ(ball->x, 343);
  EXPECT_EQ(ball->y, 99);
  EXPECT_EQ(ball->z, 35);
  thrower->x = -341.7f;
  ball->UpdateMovement();
  EXPECT_EQ(ball->x, -343);
  thrower->currentanim = nullptr;   // not yet holding it: on the spot
  ball->UpdateMovement();
  EXPECT_EQ(ball->x, 340);
  // An inactive ball moves on freely during a set piece.
  TBall* old = ball;
  AddBall();
  old->velocity = 5;
  old->direction = 0;
  old->UpdateMovement();
  EXPECT_NEAR(old->x, 340 + 4.5, 1e-4);
}

TEST_F(BallMovement, ReceiverKeptWhileTheBallClosesIn) {
  TPlayer* receiver = AddPlayer(9, TEAM1, 100, 0);
  TBall* ball = AddBall(0, 0, 0);
  ball->passtoid = 9;
  ball->disttoreciever = 100;
  ball->velocity = 10;
  ball->UpdateMovement();   // 91 away: still the receiver
  EXPECT_EQ(ball->passtoid, 9);
  EXPECT_NEAR(ball->disttoreciever, 91, 1e-4);
  receiver->x = ball->x + 91;   // the same distance again: kept
  ball->velocity = 0;
  ball->UpdateMovement();
  EXPECT_EQ(ball->passtoid, 9);
  ball->velocity = 20;          // moving away from him: forgotten
  ball->direction = 180;
  ball->UpdateMovement();
  EXPECT_EQ(ball->passtoid, 0);
  ball->direction = 0;          // and not taken up again
  ball->UpdateMovement();
  EXPECT_EQ(ball->passtoid, 0);
}

TEST_F(BallMovement, ShootOutWaitEndsWhenTheBallComesBack) {
  struct Case {
    float velocity, direction;
    int timer;
  } cases[] = {{3, 90, 0}, {3, 270, 777}, {0, 90, 777}, {3, 450, 0}};
  TEngine_Match::state = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    TBall* ball = AddBall(0, -400, 0);
    TEngine_Match::penshootouttimer = 777;
    ball->velocity = c.velocity / TBall::fricGrass;
    ball->direction = c.direction;
    ball->UpdateMovement();
    EXPECT_EQ(TEngine_Match::penshootouttimer, c.timer);
  }
}

TEST_F(BallMovement, AlphaFadesInWhileActiveAndOutWhileNot) {
  TBall* first = AddBall();
  for (int i = 0; i < 40; ++i) first->UpdateAlpha();
  EXPECT_NEAR(first->alph, 1.0, 1e-4);
  first->UpdateAlpha();
  EXPECT_GE(first->alph, 0.9999f);
  TBall* second = AddBall();
  const float before = first->alph;
  first->UpdateAlpha();
  second->UpdateAlpha();
  EXPECT_NEAR(first->alph, before - 0.015, 1e-6);
  EXPECT_NEAR(second->alph, 0.025, 1e-6);
  TEngine_Match::state = 10;   // in a shoot-out an old ball vanishes at once
  first->UpdateAlpha();
  EXPECT_EQ(first->alph, 0);
}

TEST_F(BallMovement, SpriteFrameRollsAtMostEvery50ms) {
  TBall* ball = AddBall();
  ball->velocity = 5;
  ball->direction = 90;   // along +y: frames 0..5 forward
  ball->frame = 4;
  ball->lastframetime = gGameTime;
  ball->UpdateAnimation();
  EXPECT_EQ(ball->frame, 4);   // not 50 ms yet
  gGameTime += 50;
  ball->UpdateAnimation();
  EXPECT_EQ(ball->frame, 4);
  gGameTime += 1;
  ball->UpdateAnimation();
  EXPECT_EQ(ball->frame, 5);
  gGameTime += 51;
  ball->UpdateAnimation();
  EXPECT_EQ(ball->frame, 0);   // wraps within 0..5
  struct Case {
    float direction;
    int from, to;
  } cases[] = {{270, 0, 5}, {0, 11, 6}, {180, 6, 11}, {0, 2, 11}, {100, 3, 4}, {-100, 3, 2}, {180, 1, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    ball->direction = c.direction;
    ball->frame = c.from;
    gGameTime += 51;
    ball->UpdateAnimation();
    EXPECT_EQ(ball->frame, c.to);
  }
  ball->velocity = 0.1f;   // too slow to roll
  gGameTime += 100;
  ball->UpdateAnimation();
  EXPECT_EQ(ball->frame, 11);
}

}  // namespace
