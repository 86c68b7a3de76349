// Where the ball says it is going: the rest point of a rolling ball, the landing point of a
// ball in the air with its jump and dive points, a controlled ball's controller's projection,
// the step limit for engine values that never let it settle, and a headless run in which a
// kicked ball really lands where its first prediction said.
#include <cmath>
#include <string>

#include "ball_fixture.h"
#include "core/maths.h"
#include "startup/globals.h"
#include "support/temp_dir.h"

namespace {

using BallPrediction = BallTest;

TEST_F(BallPrediction, GroundAndAirExamples) {
  struct Case {
    const char* name;
    float fricGrass, fricAir, gravity;
    int height;
    float z, velocity, zvelocity, direction;
    float metadx, metady;          // predicted point relative to the ball
    float jumpdx, divedx;          // jump and dive points along x; NAN: none
  } cases[] = {
      // Speed 10 with friction 0.5: steps of 5 and 2.5, then the speed is 2.5 <= 3.
      {"rolling 7.5 ahead", 0.5f, 0.95f, 0.1f, 40, 0, 10, 0, 0, 7.5f, 0, NAN, NAN},
      // At speed 3 or less one step is still taken.
      {"slow roll one step", 0.9f, 0.95f, 0.1f, 40, 0, 3, 0, 90, 0, 2.7f, NAN, NAN},
      {"lying still", 0.9f, 0.95f, 0.1f, 40, 0, 0, 0, 0, 0, 0, NAN, NAN},
      // In the air: z 5, speed 4, air friction 0.5, gravity 2, player height 2: the first step
      // (2 along) is still above 2.2 while descending, the second (1 more) lands.
      {"air", 0.9f, 0.5f, 2, 2, 5, 4, 0, 0, 3, 0, 2, 2},
      // Straight up at speed 0: one step and the speed is 0.
      {"straight up", 0.9f, 0.5f, 2, 2, 5, 0, 3, 0, 0, 0, NAN, NAN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBall::fricGrass = c.fricGrass;
    TBall::fricAir = c.fricAir;
    TBall::gravity = c.gravity;
    TPlayer::height = c.height;
    TBall ball;
    ball.x = 100;
    ball.y = -50;
    ball.z = c.z;
    ball.velocity = c.velocity;
    ball.zvelocity = c.zvelocity;
    ball.direction = c.direction;
    ball.divex = 77;   // a dive point from an earlier prediction
    ball.divey = 66;
    ball.UpdateMetaBall();
    EXPECT_NEAR(ball.metax - 100, c.metadx, 1e-4);
    EXPECT_NEAR(ball.metay + 50, c.metady, 1e-4);
    if (std::isnan(c.jumpdx)) {
      EXPECT_EQ(ball.jumpx, 0);
      EXPECT_EQ(ball.jumpy, 0);
    } else {
      EXPECT_NEAR(ball.jumpx - 100, c.jumpdx, 1e-4);
      EXPECT_NEAR(ball.jumpy, -50, 1e-4);
    }
    if (std::isnan(c.divedx)) {
      EXPECT_EQ(ball.divex, 77);   // kept, unlike the jump point
      EXPECT_EQ(ball.divey, 66);
    } else {
      EXPECT_NEAR(ball.divex - 100, c.divedx, 1e-4);
    }
    // Only the predicted points change.
    EXPECT_EQ(ball.x, 100);
    EXPECT_EQ(ball.velocity, c.velocity);
    EXPECT_EQ(ball.z, c.z);
  }
}

TEST_F(BallPrediction, LobGetsJumpAndDivePointsOnTheWayDown) {
  TBall::fricAir = 0.99f;
  TBall::gravity = 0.1f;
  TPlayer::height = 40;
  TBall ball;
  ball.z = 1;
  ball.velocity = 4;
  ball.zvelocity = 3.5f;   // peaks near 62, above 1.1 x 40
  ball.UpdateMetaBall();
  EXPECT_GT(ball.jumpx, 0);
  EXPECT_GT(ball.divex, ball.jumpx);    // the dive point comes later, lower down
  EXPECT_GT(ball.metax, ball.divex);
  // Follow the same ball: the last descending steps above 44 and above 24 are those points.
  float x = 0, h = 1, v = 4, zv = 3.5f, lastAbove44 = 0, lastAbove24 = 0;
  while (h > 0 && v > 0) {
    v *= 0.99f;
    x += v;
    zv -= 0.1f;
    h += zv;
    if (zv < 0 && h > 44) lastAbove44 = x;
    if (zv < 0 && h > 24) lastAbove24 = x;
  }
  EXPECT_NEAR(ball.jumpx, lastAbove44, 1e-3);
  EXPECT_NEAR(ball.divex, lastAbove24, 1e-3);
  EXPECT_NEAR(ball.metax, x, 1e-3);
}

TEST_F(BallPrediction, ControlledBallTakesItsControllersProjection) {
  TPlayer* c = AddPlayer(3, TEAM1, 10, 10);
  c->metax = 40;
  c->metay = -25;
  TBall* ball = AddBall(12, 12, 5);
  ball->controlledby = c;
  ball->velocity = 6;
  ball->jumpx = ball->jumpy = 9;
  ball->UpdateMetaBall();
  EXPECT_EQ(ball->metax, 40);
  EXPECT_EQ(ball->metay, -25);
  EXPECT_EQ(ball->jumpx, 0);
  EXPECT_EQ(ball->jumpy, 0);
}

TEST_F(BallPrediction, EngineValuesThatNeverSettleStopAtTheStepLimit) {
  LogRecorder log;
  struct Case {
    const char* name;
    float fricGrass, fricAir, gravity, z, zvelocity;
  } cases[] = {
      {"grass friction 1", 1, 0.9f, 0.1f, 0, 0},
      {"no gravity, level flight", 0.9f, 1, 0, 5, 0},
      {"no gravity, rising", 0.9f, 1, 0, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBall::fricGrass = c.fricGrass;
    TBall::fricAir = c.fricAir;
    TBall::gravity = c.gravity;
    TBall ball;
    ball.z = c.z;
    ball.zvelocity = c.zvelocity;
    ball.velocity = 5;
    ball.UpdateMetaBall();   // returns: the test would hang otherwise
    EXPECT_NEAR(ball.metax, 5.0 * TBall::PREDICTION_STEP_LIMIT, 1);
  }
  int notes = 0;
  for (const std::string& line : log.lines) notes += line.find("prediction stopped") != std::string::npos;
  EXPECT_LE(notes, 1);   // said once per run, not once per update
}

// The shipped engine values: a kicked ball in a headless run lands (or slows to a jog) where
// its own first prediction said it would.
TEST_F(BallPrediction, KickedBallLandsWhereItWasPredicted) {
  TempDir save;
  gAppLoc = std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/";
  gSaveLoc = save.path() + "/";
  ASSERT_EQ(TBall::SetUp(), 0);
  ASSERT_GT(TBall::fricGrass, 0);
  ASSERT_LT(TBall::fricGrass, 1);
  struct Case {
    const char* name;
    int kind;
    float power, direction;
  } cases[] = {{"lob", 3, 20, 60}, {"cross", 3, 45, 100}, {"shot", 2, 35, 250}, {"header", 4, 10, 10},
               {"pass", 1, 30, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPlayer* kicker = AddPlayer(static_cast<int>(TPlayer::list->size()) + 1, TEAM1, 0, 100);
    kicker->distancetogoal_opp = 600;
    TBall* ball = AddBall(0, 100, 0);
    TEngine_Match::state = 1;
    ball->Kick(kicker, c.direction, c.power, c.kind, 0);
    TBall::UpdateAll();
    const float predictedx = ball->metax, predictedy = ball->metay;
    const bool flying = ball->z > 0;
    int updates = 0;
    while (updates++ < 2000) {
      gGameTime += 16;
      TBall::UpdateAll();
      if (flying ? ball->z <= 0 : ball->velocity <= 3) break;
    }
    ASSERT_LT(updates, 2000);
    EXPECT_NEAR(ball->x, predictedx, 1.0);
    EXPECT_NEAR(ball->y, predictedy, 1.0);
    EXPECT_GT(GetDistance(0, 100, ball->x, ball->y), 20);   // it went somewhere
  }
  ResetStartupGlobals();
}

}  // namespace
