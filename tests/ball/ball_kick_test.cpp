// Kicks: power, kind and match state into speed and height speed, the receiver, the back-pass
// flag, the state after the kick, the ball brought back inside the lines. After-touch: the
// window, the four bands of the stick against the flight, the curl limit and the pull-back.
#include <algorithm>
#include <cmath>
#include <string>

#include "ball_fixture.h"
#include "support/temp_dir.h"

namespace {

using BallKick = BallTest;

TEST_F(BallKick, PowerStateAndKindTable) {
  struct Case {
    const char* name;
    int kind, state;
    float power;
    float ballx, bally;
    float velocity, zvelocity;
    int receiver, stateAfter;
  } cases[] = {
      {"pass at power 0: p 50", 1, 1, 0, 0, 0, 2.5f, 0.5f, 0, 1},
      {"pass at power 50: p 100", 1, 1, 50, 0, 0, 5, 0.5f, 0, 1},
      {"pass at power 90: p held at 100", 1, 1, 90, 0, 0, 5, 0.5f, 0, 1},
      {"pass at power -70: no lower bound", 1, 1, -70, 0, 0, -1, 0.5f, 0, 1},
      {"shot in play", 2, 1, 30, 0, 0, 6.4f, 1.5f, 0, 1},
      {"penalty at power 0 stays low", 2, 7, 0, 0, 0, 4, 0, 0, 1},
      {"penalty at full power", 2, 7, 50, 0, 0, 8, 2.25f, 0, 1},
      {"shoot-out kick at power 25", 2, 9, 25, 0, 0, 6, 1.125f, 0, 10},
      {"shot at a throw-in", 2, 3, 30, 0, 0, 6.4f * 0.85f, 1.5f, -1, 1},
      {"lob at a throw-in", 3, 3, 30, 0, 0, 3.2f * 0.85f, 3, -1, 1},
      {"pass at a throw-in: unchanged", 1, 3, 30, 0, 0, 4, 0.5f, 0, 1},
      {"lob at a goal kick", 3, 6, 30, 0, 0, 3.84f, 4.2f, 0, 1},
      {"lob at a corner", 3, 5, 30, 0, 0, 3.52f, 3, 0, 1},
      {"lob in play from the attacked cross zone", 3, 1, 30, 200, -450, 3.52f, 3, 0, 1},
      {"lob in play from the other cross zone", 3, 1, 30, 200, 450, 3.2f, 3, 0, 1},
      {"lob in play from midfield", 3, 1, 30, 0, 0, 3.2f, 3, 0, 1},
      {"lob during Goal!", 3, 8, 30, 0, 0, 3.2f, 3, 0, 1},
      {"kick during Shoot-Out Taken", 1, 10, 0, 0, 0, 2.5f, 0.5f, 0, 1},
      {"header far from goal", 4, 1, 10, 0, 0, 3.6f, 1.2f, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    TEngine_Match::state = c.state;   // half 1: the kicker's side attacks the goal at -y
    TPlayer* kicker = AddPlayer(1, TEAM1, c.ballx, c.bally);
    kicker->distancetogoal_opp = 500;
    TBall* ball = AddBall(c.ballx, c.bally, 0);
    ball->velocity = 99;
    ball->zvelocity = 99;
    ball->curlamount = 3;
    ball->Kick(kicker, 123, c.power, c.kind, 0);
    EXPECT_NEAR(ball->velocity, c.velocity, 1e-5);
    EXPECT_NEAR(ball->zvelocity, c.zvelocity, 1e-5);
    EXPECT_EQ(ball->passtoid, c.receiver);
    EXPECT_EQ(TEngine_Match::state, c.stateAfter);
    EXPECT_EQ(ball->direction, 123);
    EXPECT_EQ(ball->curlamount, 0);
    EXPECT_EQ(ball->lastkicktype, c.kind);
    EXPECT_EQ(ball->kicktime, gGameTime);
    EXPECT_EQ(ball->lastkickedby, kicker);
    EXPECT_EQ(ball->lasttouchedby, kicker);
    EXPECT_EQ(ball->teaminpossession, TEAM1);
    EXPECT_EQ(ball->controlledby, nullptr);
    EXPECT_EQ(ball->backpass, c.kind == 4 ? 0 : 1);
    EXPECT_EQ(TEngine_Match::penshootouttimer, c.state == 9 ? gGameTime : 0);
  }
}

TEST_F(BallKick, HeadersNearGoalSlidesAndOtherKinds) {
  TPlayer* kicker = AddPlayer(1, TEAM1);
  TBall* ball = AddBall();
  kicker->distancetogoal_opp = 134;   // just inside 18 yards (135 units)
  ball->Kick(kicker, 0, 10, 4, 0);
  EXPECT_EQ(ball->zvelocity, 0);
  kicker->distancetogoal_opp = 135;
  ball->Kick(kicker, 0, 10, 4, 0);
  EXPECT_FLOAT_EQ(ball->zvelocity, 1.2f);
  Slide(kicker);   // a kick from a slide is no back pass
  ball->Kick(kicker, 0, 10, 1, 0);
  EXPECT_EQ(ball->backpass, 0);
  ball->velocity = 7;   // an unknown kind leaves the flight alone
  ball->zvelocity = 8;
  ball->Kick(kicker, 0, 10, 5, 0);
  EXPECT_EQ(ball->velocity, 7);
  EXPECT_EQ(ball->zvelocity, 8);
  EXPECT_EQ(ball->lastkicktype, 5);
}

TEST_F(BallKick, ReceiverControllerSoundLogAndLines) {
  LogRecorder log;
  TPlayer* kicker = AddPlayer(1, TEAM2, 0, 0);
  AddPlayer(9, TEAM2, 30, 40);
  TBall* ball = AddBall(0, 0, 0);
  ball->controlledby = kicker;
  TEngine_Match::club1->lastchangeplayer = 5;
  TEngine_Match::club2->lastchangeplayer = 6;
  ball->Kick(kicker, 0, 30, 1, 9);
  EXPECT_EQ(ball->passtoid, 9);
  EXPECT_FLOAT_EQ(ball->disttoreciever, 50);
  EXPECT_EQ(ball->controlledby, nullptr);
  EXPECT_TRUE(ChannelPlaying(TBall::chnBall));
  EXPECT_EQ(TEngine_Match::club1->lastchangeplayer, 0);
  EXPECT_EQ(TEngine_Match::club2->lastchangeplayer, 0);
  ASSERT_FALSE(log.lines.empty());
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Kick:30.0000000"), log.lines.end());
  // A receiver id that names nobody keeps the distance it had.
  ball->disttoreciever = 55;
  ball->Kick(kicker, 0, 30, 1, 99);
  EXPECT_EQ(ball->passtoid, 99);
  EXPECT_EQ(ball->disttoreciever, 55);
  // A ball beyond the lines (a corner stands 6 outside) starts 3 units inside them.
  struct Spot {
    float x, y, wantx, wanty;
  } spots[] = {{346, -530, 337, -522}, {-346, 530, -337, 522}, {10, 20, 10, 20}};
  for (const Spot& s : spots) {
    ball->x = s.x;
    ball->y = s.y;
    ball->Kick(kicker, 0, 30, 3, 0);
    EXPECT_EQ(ball->x, s.wantx);
    EXPECT_EQ(ball->y, s.wanty);
  }
}

class AfterTouch : public BallTest {
 protected:
  void SetUp() override {
    BallTest::SetUp();
    kicker = AddPlayer(1, TEAM1);
    ball = AddBall();
    ball->Kick(kicker, 0, 30, 2, 0);   // along +x, kick time now
    kicktime = gGameTime;
    Stick(kicker).force = 1;
  }
  // One after-touch step with the stick at `stick` degrees; returns the changes.
  struct Change {
    float zvel, velocity, curl;
  };
  Change StepWith(float stick, int at) {
    Stick(kicker).direction = stick;
    gGameTime = kicktime + at;
    const float z0 = ball->zvelocity, v0 = ball->velocity, c0 = ball->curlamount;
    ball->CheckAfterTouch();
    return {ball->zvelocity - z0, ball->velocity - v0, ball->curlamount - c0};
  }
  TPlayer* kicker = nullptr;
  TBall* ball = nullptr;
  int kicktime = 0;
};

TEST_F(AfterTouch, BandsOfTheStickAgainstTheFlight) {
  struct Case {
    float stick;   // the flight is along 0 degrees (and 360 + 0 after a rebound, see below)
    float zvel, velocity, curl;
  } cases[] = {
      {0, -0.4f, 0, 0},       // along: dips
      {45, -0.4f, 0, 0.2f},   // along and to the +angle side
      {30, -0.4f, 0, 0.2f},
      {90, 0, 0, 0.2f},
      {180, 0.4f, 0.2f, 0},   // against: lifts and speeds up, no curl
      {200, 0.4f, 0.2f, -0.2f},
      {270, 0, 0, -0.2f},
      {315, -0.4f, 0, -0.2f},
      {350, -0.4f, 0, -0.2f},
      {5, -0.4f, 0, 0},       // between the bands: only the dip
      {-90, 0, 0, -0.2f},     // stick angles outside 0..360 count as on the circle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stick);
    ball->curlamount = 0;
    const Change d = StepWith(c.stick, 100);
    EXPECT_NEAR(d.zvel, c.zvel, 1e-5);
    EXPECT_NEAR(d.velocity, c.velocity, 1e-5);
    EXPECT_NEAR(d.curl, c.curl, 1e-5);
  }
  // A flight heading stored as 720 degrees reads the same.
  ball->direction = 720;
  ball->curlamount = 0;
  EXPECT_NEAR(StepWith(90, 100).curl, 0.2f, 1e-5);
}

TEST_F(AfterTouch, WindowEdgesForceAndReceiver) {
  struct Case {
    const char* name;
    int at;
    float force;
    int receiver;
    bool acts;
  } cases[] = {
      {"at +50 ms", 50, 1, 0, false},
      {"at +51 ms", 51, 1, 0, true},
      {"at +449 ms", 449, 1, 0, true},
      {"at the window's end", 450, 1, 0, false},
      {"force exactly 0.5", 100, 0.5f, 0, false},
      {"force just above 0.5", 100, 0.51f, 0, true},
      {"a pass with a receiver", 100, 1, 7, false},
      {"a touch with no receiver", 100, 1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ball->curlamount = 0;
    ball->passtoid = c.receiver;
    Stick(kicker).force = c.force;
    EXPECT_EQ(StepWith(90, c.at).curl != 0, c.acts);
  }
  ball->passtoid = 0;   // no last kicker: no after-touch either
  ball->lastkickedby = nullptr;
  EXPECT_EQ(StepWith(90, 100).curl, 0);
}

TEST_F(AfterTouch, CurlLimitAndPullBack) {
  // The limit is tested before the step: 0.9 goes on to 1.1, then stops.
  ball->curlamount = 0.9f;
  StepWith(90, 100);
  EXPECT_NEAR(ball->curlamount, 1.1f, 1e-5);
  StepWith(90, 100);
  EXPECT_NEAR(ball->curlamount, 1.1f, 1e-5);
  ball->curlamount = -0.9f;
  StepWith(270, 100);
  StepWith(270, 100);
  EXPECT_NEAR(ball->curlamount, -1.1f, 1e-5);
  // In the window the curl is never pulled back, even with the stick let go.
  Stick(kicker).force = 0;
  StepWith(0, 200);
  EXPECT_NEAR(ball->curlamount, -1.1f, 1e-5);
  // Outside it: 2.9 x curlinc falls by a quarter curlinc an update and rests at 0.9 x curlinc.
  for (const float sign : {1.0f, -1.0f}) {
    SCOPED_TRACE(sign);
    ball->curlamount = sign * 2.9f * TBall::curlinc;
    for (int i = 0; i < 8; ++i) StepWith(0, 600);
    EXPECT_NEAR(ball->curlamount, sign * 0.9f * TBall::curlinc, 1e-5);
    StepWith(0, 600);
    EXPECT_NEAR(ball->curlamount, sign * 0.9f * TBall::curlinc, 1e-5);
  }
  ball->curlamount = 0.5f * TBall::curlinc;   // inside the band: left alone
  StepWith(0, 20);
  EXPECT_NEAR(ball->curlamount, 0.5f * TBall::curlinc, 1e-6);
}

TEST_F(AfterTouch, PassWhoseReceiverIsGivenUpBendsFromTheNextUpdate) {
  TPlayer* receiver = AddPlayer(2, TEAM1, -100, 0);   // behind the ball: given up at once
  ball->Kick(kicker, 0, 30, 1, receiver->id);
  Stick(kicker).direction = 90;
  gGameTime += 100;
  ball->CheckAfterTouch();
  EXPECT_EQ(ball->curlamount, 0);
  ball->UpdateMovement();
  EXPECT_EQ(ball->passtoid, 0);
  ball->CheckAfterTouch();
  EXPECT_NEAR(ball->curlamount, 0.2f, 1e-6);
}

}  // namespace
