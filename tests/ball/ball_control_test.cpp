// What happens to the ball at a player: taking it, glancing off him, a keeper's parry or tip,
// placing a set-piece ball, and the questions the players ask (a keeper holding it, a cross,
// a clear line to a player). Random turns are checked against the same seeded draws.
#include <algorithm>
#include <cmath>
#include <string>

#include "ball_fixture.h"
#include "core/maths.h"

namespace {

using BallControl = BallTest;

TEST_F(BallControl, NewControllerAndTheBackPassFlag) {
  LogRecorder log;
  struct Case {
    const char* name;
    int lastKickerTeam;   // 0: no last kicker
    int takerTeam;
    int backpassAfter;
  } cases[] = {
      {"team-mate keeps the flag", TEAM1, TEAM1, 1},
      {"opponent clears it", TEAM1, TEAM2, 0},
      {"no last kicker leaves it", 0, TEAM2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    TBall* ball = AddBall();
    if (c.lastKickerTeam) ball->lastkickedby = AddPlayer(1, c.lastKickerTeam);
    TPlayer* taker = AddPlayer(7, c.takerTeam);
    ball->backpass = 1;
    ball->passtoid = 7;
    ball->velocity = 4;
    ball->curlamount = 0.3f;
    ball->kicktime = 5;
    TEngine_Match::club1->lastchangeplayer = 99;
    ball->NewController(taker);
    EXPECT_EQ(ball->backpass, c.backpassAfter);
    EXPECT_EQ(ball->controlledby, taker);
    EXPECT_EQ(ball->lastkickedby, taker);
    EXPECT_EQ(ball->lasttouchedby, taker);
    EXPECT_EQ(ball->passtoid, 0);
    EXPECT_EQ(ball->teaminpossession, c.takerTeam);
    EXPECT_EQ(taker->keepercatchtime, 0);   // not a keeper
    EXPECT_EQ(TEngine_Match::club1->lastchangeplayer, 0);
    // Speed, curl and kick time are the taker's business.
    EXPECT_EQ(ball->velocity, 4);
    EXPECT_FLOAT_EQ(ball->curlamount, 0.3f);
    EXPECT_EQ(ball->kicktime, 5);
  }
  EXPECT_TRUE(Logged(log, "NewController:7"));
  TPlayer* keeper = AddKeeper(12, TEAM1);
  TBall::GetActiveBall()->NewController(keeper);
  EXPECT_EQ(keeper->keepercatchtime, gGameTime);
}

TEST_F(BallControl, KeeperHoldingAndTheBallInHisHands) {
  TBall* ball = AddBall();
  EXPECT_EQ(ball->KeeperHolding(), 0);
  EXPECT_EQ(ball->KeeperImageHolding(), 0);
  TPlayer* keeper = AddKeeper(1, TEAM1);
  ball->controlledby = keeper;
  EXPECT_EQ(ball->KeeperHolding(), 0);
  HoldBall(keeper);
  EXPECT_EQ(ball->KeeperHolding(), 1);
  ShowBallInHands(keeper);
  EXPECT_EQ(ball->KeeperImageHolding(), 1);
  keeper->selectionno = 3;   // the same frame on an outfield player is not a keeper's hold
  EXPECT_EQ(ball->KeeperImageHolding(), 0);
  EXPECT_EQ(ball->KeeperHolding(), 0);
}

TEST_F(BallControl, DeflectionTakesTheStickOrBouncesBack) {
  struct Case {
    const char* name;
    float ballDirection, playerDirection;
    bool stick;   // else straight back give or take 20 degrees
  } cases[] = {
      {"against each other at exactly 110", 0, 110, true},
      {"head on", 90, -90, true},
      {"at 109.9: bounces back", 0, 109.9f, false},
      {"same way", 45, 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    TPlayer* kicker = AddPlayer(1, TEAM2);
    TPlayer* p = AddPlayer(2, TEAM1);
    p->direction = c.playerDirection;
    Stick(p).direction = 33;
    TBall* ball = AddBall();
    ball->lastkickedby = kicker;
    ball->controlledby = kicker;
    ball->backpass = 1;
    ball->velocity = 8;
    ball->direction = c.ballDirection;
    ball->curlamount = 0.4f;
    SeedRnd(7);
    float expected = static_cast<float>(c.ballDirection + 180 + Rand(-20, 20));
    VerifyAngle(expected);
    SeedRnd(7);
    ball->Deflect(p);
    EXPECT_FLOAT_EQ(ball->direction, c.stick ? 33 : expected);
    EXPECT_EQ(ball->velocity, 4);
    EXPECT_EQ(ball->passtoid, -1);
    EXPECT_EQ(ball->controlledby, nullptr);
    EXPECT_EQ(ball->lasttouchedby, p);
    EXPECT_EQ(ball->lastkickedby, kicker);   // the kicker of a deflected shot stays
    EXPECT_EQ(ball->teaminpossession, TEAM1);
    EXPECT_EQ(ball->kicktime, gGameTime);
    EXPECT_EQ(ball->backpass, 0);
    EXPECT_FLOAT_EQ(ball->curlamount, 0.4f);
  }
}

TEST_F(BallControl, ParryTipsAndParriesBySeededDraws) {
  // Player height 40: the tips need the ball more than 28 to the side, the tip over more than
  // 36 above the keeper (0.7 x 40 and 0.9 x 40 worked in single precision come out whole). The keeper of side 2 in half 1 attacks +y (s = +1).
  struct Case {
    const char* name;
    bool diving, diveAnim;
    float keeperXvel, ballx, ballz, direction;
    const char* log;
    float velocity;
    enum Turn { TipLeft, TipRight, TipOver, Back } turn;
    float backDirection;   // for Back: the direction it leaves along
  } cases[] = {
      {"tip left", true, true, -2, -29, 10, 270, "Dive: Tip left", 7, Case::TipLeft, 0},
      {"tip right", true, true, 2, 29, 10, 270, "Dive: Tip right", 7, Case::TipRight, 0},
      {"28 to the left is not a tip: parried", true, true, -2, -28, 10, 270, "Parry", 5, Case::Back,
       static_cast<float>(std::atan2(1.0, -4.0) * 180 / M_PI)},
      {"diving right, ball left: parried", true, false, 2, -29, 10, 270, "Parry", 5, Case::Back, 90},
      {"tip over above 36", false, false, 0, 0, 36.5f, 270, "Parry: Tip over", 7, Case::TipOver, 0},
      {"exactly 36: parried", false, false, 0, 0, 36, 270, "Parry", 5, Case::Back, 90},
      {"straight back along the pitch", false, false, 0, 0, 5, 90, "Parry", 5, Case::Back, 270},
      {"in the dive table: off to his side", false, true, 1.5f, 0, 5, 270, "Parry", 5, Case::Back,
       static_cast<float>(std::atan2(1.0, 3.0) * 180 / M_PI)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    LogRecorder log;
    TPlayer* keeper = AddKeeper(1, TEAM2, 0, -500);
    keeper->xvel = c.keeperXvel;
    if (c.diving) ShowDive(keeper);
    if (c.diveAnim) keeper->currentanim = TPlayer::animDiveGK;
    TPlayer* shooter = AddPlayer(2, TEAM1);
    TBall* ball = AddBall(c.ballx, -500, c.ballz);
    ball->lastkickedby = shooter;
    ball->backpass = 1;
    ball->velocity = 10;
    ball->zvelocity = -1;
    ball->direction = c.direction;
    SeedRnd(31);
    float expected = c.direction;
    float zvel = -1;
    switch (c.turn) {
      case Case::TipLeft: expected += static_cast<float>(Rand(25, 45) * -1); break;
      case Case::TipRight: expected += static_cast<float>(Rand(25, 45) * 1); break;
      case Case::TipOver:
        zvel = static_cast<float>(Rnd(2.5, 3.5));
        expected += static_cast<float>(Rand(-15, 15));
        break;
      case Case::Back: expected = c.backDirection; break;
    }
    VerifyAngle(expected);
    SeedRnd(31);
    ball->Parry(keeper);
    EXPECT_NEAR(ball->direction, expected, 1e-3);
    EXPECT_NEAR(ball->velocity, c.velocity, 1e-5);
    EXPECT_FLOAT_EQ(ball->zvelocity, zvel);
    EXPECT_EQ(ball->passtoid, -1);
    EXPECT_EQ(ball->lasttouchedby, keeper);
    EXPECT_EQ(ball->lastkickedby, shooter);
    EXPECT_EQ(ball->teaminpossession, TEAM2);
    EXPECT_EQ(ball->backpass, 0);
    EXPECT_TRUE(Logged(log, "Parry: v=10.0000000"));
    EXPECT_TRUE(Logged(log, c.log));
  }
}

TEST_F(BallControl, SetPieceBallPositionAndControllers) {
  LogRecorder log;
  TPlayer* p = AddPlayer(1, TEAM1);
  TBall* ball = AddBall(5, 5, 5);
  ball->controlledby = ball->lastkickedby = ball->lasttouchedby = p;
  ball->setpiecetaker = ball->setpiecebuddy = p;
  ball->curlamount = 2;
  ball->passtoid = 4;
  ball->kicktime = 9;
  ball->velocity = ball->zvelocity = 3;
  ball->direction = 77;
  ball->backpass = 1;
  ball->SetUpSetPieceBall(346, -522, TEAM2);
  EXPECT_TRUE(Logged(log, "SetUpSetPieceBall:346, -522   Team:22"));
  EXPECT_EQ(ball->setpiecex, 340);   // the spot on the touch line
  EXPECT_EQ(ball->setpiecey, -522);
  EXPECT_EQ(ball->x, 346);           // the ball where it was put, for this update
  EXPECT_EQ(ball->oldx, 346);
  EXPECT_EQ(ball->z, 0);
  EXPECT_EQ(ball->metax, 346);
  EXPECT_EQ(ball->metay, -522);
  EXPECT_EQ(ball->velocity, 0);
  EXPECT_EQ(ball->zvelocity, 0);
  EXPECT_EQ(ball->teaminpossession, TEAM2);
  EXPECT_EQ(ball->controlledby, nullptr);
  EXPECT_EQ(ball->lastkickedby, nullptr);
  EXPECT_EQ(ball->lasttouchedby, nullptr);
  EXPECT_EQ(ball->setpiecetaker, nullptr);
  EXPECT_EQ(ball->setpiecebuddy, nullptr);
  EXPECT_EQ(ball->curlamount, 0);
  EXPECT_EQ(ball->passtoid, 0);
  EXPECT_EQ(ball->kicktime, 0);
  EXPECT_EQ(ball->direction, 77);
  EXPECT_EQ(ball->backpass, 1);
  ball->SetUpSetPieceBall(-999, 999, TEAM1);
  EXPECT_EQ(ball->setpiecex, -340);
  EXPECT_EQ(ball->setpiecey, 525);
}

TEST_F(BallControl, CrossingReadsTheDirectionOnTheCircle) {
  struct Case {
    float y, direction;
    bool controlled;
    int want;
  } cases[] = {
      {301, 0, false, 1},     {301, 24.9f, false, 1}, {301, 25, false, 0},   {301, 155, false, 0},
      {301, 180, false, 1},   {301, 205, false, 0},   {301, 335, false, 0},  {-301, 336, false, 1},
      {300, 0, false, 0},     {-300, 180, false, 0},  {301, 0, true, 0},
      {301, -90, false, 0},   // straight along the pitch, stored after a rebound
      {301, 400, false, 0},   // 40 degrees after curl
      {301, 380, false, 1},   {301, -170, false, 1},
  };
  TPlayer* p = AddPlayer(1, TEAM1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.y) + " " + std::to_string(c.direction));
    TBall* ball = AddBall(0, c.y);
    ball->direction = c.direction;
    if (c.controlled) ball->controlledby = p;
    EXPECT_EQ(ball->Crossing(), c.want);
    EXPECT_EQ(ball->direction, c.direction);   // the stored direction is left alone
  }
}

TEST_F(BallControl, LineToAPlayer) {
  // Yards are 7.5 units: a player blocks within 30 of the line (4 yards), his projected point
  // within 15; anyone within 15 of the ball (2 yards) never blocks.
  TBall* ball = AddBall(0, 0, 0);
  TPlayer* target = AddPlayer(1, TEAM1, 200, 0);
  target->metax = 200;
  struct Case {
    const char* name;
    int team;
    float x, y, metax, metay;
    int want;
  } cases[] = {
      {"opponent on the line", TEAM2, 100, 29, 100, 29, 0},
      {"team-mate on the line", TEAM1, 100, -29, 100, -29, 0},
      {"off the line", TEAM2, 100, 31, 100, 31, 1},
      {"heading for the line", TEAM2, 100, 60, 100, 14, 0},
      {"projected just off the line", TEAM2, 100, 60, 100, 16, 1},
      {"at the ball", TEAM2, 10, 10, 10, 10, 1},
      {"beyond the player", TEAM2, 260, 0, 260, 0, 1},
      {"just within reach beyond the player", TEAM2, 229, 0, 229, 0, 0},
      {"just out of reach beyond the player", TEAM2, 230, 0, 230, 0, 1},
      {"out of reach behind the ball", TEAM2, -31, 0, -31, 0, 1},
      {"heading for the line from afar", TEAM2, 100, 500, 100, 14, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPlayer* q = AddPlayer(2, c.team, c.x, c.y);
    q->metax = c.metax;
    q->metay = c.metay;
    EXPECT_EQ(ball->CanSeePlayer(target), c.want);
    TPlayer::list->pop_back();
  }
  // The line to the ball's own controller is always clear, whoever stands in the way.
  AddPlayer(3, TEAM2, 100, 0);
  ball->controlledby = target;
  EXPECT_EQ(ball->CanSeePlayer(target), 1);
  // The controller himself never blocks the line to someone else.
  TPlayer* other = AddPlayer(4, TEAM1, 0, 200);
  other->metay = 200;
  ball->controlledby = TPlayer::GetPlayerById(3);
  EXPECT_EQ(ball->CanSeePlayer(target), 1);
  EXPECT_EQ(ball->CanSeePlayer(other), 1);
}

}  // namespace
