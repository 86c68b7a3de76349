// The ball's path of one update against the goals (posts, crossbar, scoring line, roof, back
// and side nets) at both ends, the lines (throw-in, corner, goal kick, and for which side) and
// the hoardings, with the calls the ball makes into the match engine.
#include <cmath>
#include <string>
#include <vector>

#include "ball_fixture.h"

namespace {

using BallGoals = BallTest;

// Geometry of the fixture: goal lines at +-525, posts at x +-60 (2 thick each way), crossbar 24,
// ball radius 4 (scoring line 529), net depth line at 555, hoardings at +-592, touch lines +-340.

struct PathCase {
  const char* name;
  int state;
  float ox, oy, oz;      // start of the update's path
  float x, y, z;         // its end
  float direction;
  std::vector<std::string> calls;
  float endx, endy;      // where the ball is afterwards
  float velocity;        // its speed afterwards (from 10)
  float turn;            // the direction afterwards without the random part; NAN: unchanged
  bool randomTurn;       // a post or bar adds Rnd(-10, 10)
  int ingoal;
};

void ExpectDirection(float got, float want) {
  float d = std::fmod(got - want, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  EXPECT_NEAR(d, 0, 1e-3) << "got " << got << ", want " << want;
}

TEST_F(BallGoals, PathsAgainstPostsBarLinesAndNetsAtBothEnds) {
  const PathCase cases[] = {
      // Goals: the whole ball over the line between the posts, below the bar, in play.
      {"goal at +y", 1, 0, 520, 5, 0, 535, 5, 90, {"GoalScored"}, 0, 535, 10, NAN, false, 1},
      {"goal at -y", 1, 10, -520, 5, 10, -535, 5, 270, {"GoalScored"}, 10, -535, 10, NAN, false, 1},
      // From just past the goal line at the line's end: ends count, and the post is behind it.
      {"goal at the scoring line's end", 1, 60, 526, 5, 60, 530, 5, 90, {"GoalScored"}, 60, 530, 10, NAN, false, 1},
      {"goal in Shoot-Out Taken", 10, 0, -520, 5, 0, -535, 5, 270, {"GoalScored"}, 0, -535, 10, NAN, false, 1},
      {"stops short of the scoring line", 1, 0, 520, 5, 0, 528.9f, 5, 90, {}, 0, 528.9f, 10, NAN, false, 0},
      {"over the bar", 1, 0, 520, 24, 0, 535, 24, 90, {}, 0, 535, 10, NAN, false, 0},
      // Not in play: no goal, and the back net stops it from inside.
      {"Goal! state: into the net", 8, 0, 520, 5, 0, 535, 5, 90, {}, 0, 535, 10, NAN, false, 0},
      {"set piece: back net from inside", 2, 0, 550, 5, 0, 560, 5, 90, {}, 0, 550, 2, -90, false, 0},
      // Posts: the fraction across the post picks the turn; +y end reads it reversed.
      {"post 4, outer part", 1, 59, 520, 5, 59, 532, 5, 90, {}, 59, 520, 5, -90 - 30, true, 0},
      {"post 3 at f 0.1: -150", 1, -61.6f, 520, 5, -61.6f, 530, 5, 90, {}, -61.6f, 520, 5, -150, true, 0},
      {"post 1 at f 0.1: 150", 1, -61.6f, -520, 5, -61.6f, -530, 5, 270, {}, -61.6f, -520, 5, 150, true, 0},
      {"post 2 middle fifth", 1, 60, -520, 5, 60, -530, 5, 270, {}, 60, -520, 5, 90, true, 0},
      {"post hit in Goal! state too", 8, 60, -520, 5, 60, -530, 5, 270, {}, 60, -520, 5, 90, true, 0},
      // The bar: from 2 x postwidth below it (20) up to it (24, excluded); straight back.
      {"crossbar at 20", 1, 0, 520, 20, 0, 532, 20, 90, {}, 0, 520, 5, -90, true, 0},
      {"crossbar at 23.9 off the post's x", 1, 61, -520, 23.9f, 61, -532, 23.9f, 270, {}, 61, -520, 5, 90, true, 0},
      {"below 20 a post, not the bar", 1, 0, 520, 19.9f, 0, 532, 19.9f, 90, {"GoalScored"}, 0, 532, 10, NAN, false, 1},
      // Side nets met from outside the goal: back where it was, a fifth of the speed, x reversed.
      {"side net at +x, +y end", 1, 70, 540, 5, 50, 540, 5, 180, {}, 70, 540, 2, 0, false, 0},
      {"side net at -x, -y end", 1, -70, -540, 5, -50, -540, 5, 0, {}, -70, -540, 2, 180, false, 0},
      {"back net from behind", 1, 0, 570, 5, 0, 550, 5, 270, {}, 0, 570, 2, 90, false, 0},
      {"wide of the goal: nothing", 1, 100, 520, 5, 100, 535, 5, 90, {}, 100, 535, 10, NAN, false, 0},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    TEngine_Match::state = c.state;
    TBall* ball = AddBall(c.x, c.y, c.z);
    ball->oldx = c.ox;
    ball->oldy = c.oy;
    ball->oldz = c.oz;
    ball->velocity = 10;
    ball->direction = c.direction;
    SeedRnd(99);
    const double jitter = Rnd(-10, 10);
    SeedRnd(99);
    ball->CheckGoals();
    EXPECT_EQ(calls, c.calls);
    EXPECT_NEAR(ball->x, c.endx, 1e-4);
    EXPECT_NEAR(ball->y, c.endy, 1e-4);
    EXPECT_NEAR(ball->velocity, c.velocity, 1e-5);
    EXPECT_EQ(ball->ingoal, c.ingoal);
    if (!c.calls.empty()) {
      EXPECT_EQ(scoredBall, ball);
    }
    if (std::isnan(c.turn)) {
      EXPECT_EQ(ball->direction, c.direction);
    } else {
      ExpectDirection(ball->direction, c.randomTurn ? static_cast<float>(c.turn + jitter) : c.turn);
    }
    if (c.randomTurn) {
      EXPECT_TRUE(ChannelPlaying(TBall::chnBall));   // the post sound
    }
  }
}

TEST_F(BallGoals, RoofOfTheNet) {
  TBall* ball = AddBall(0, 540, 20);
  ball->oldx = 0;
  ball->oldy = 535;
  ball->oldz = 26;   // came down through the bar's height over the net
  ball->zvelocity = -6;
  ball->velocity = 0.5f;
  ball->CheckGoals();
  EXPECT_EQ(ball->z, 26);
  EXPECT_EQ(ball->zvelocity, 3);
  EXPECT_EQ(ball->velocity, 1);   // at least 1, so it rolls off
  EXPECT_EQ(ball->x, 0);
  EXPECT_EQ(ball->y, 540);
  // Beyond the net's depth line plus one it is not over the roof.
  TBall* behind = AddBall(0, -556, 20);
  behind->oldx = 0;
  behind->oldy = -556;
  behind->oldz = 26;
  behind->zvelocity = -6;
  behind->CheckGoals();
  EXPECT_EQ(behind->z, 20);
}

TEST_F(BallGoals, ScoredBallStaysInTheNet) {
  TBall* ball = AddBall(0, 520, 5);
  ball->oldx = 0;
  ball->oldy = 520;
  ball->x = 0;
  ball->y = 535;
  ball->CheckGoals();
  ASSERT_EQ(ball->ingoal, 1);
  struct Case {
    float x, y, oldz, z, wantx, wanty, wantz;
  } cases[] = {
      {0, 580, 5, 5, 0, 555, 5},      // driven to the back: held at the depth line
      {80, 540, 5, 5, 60, 540, 5},    // sideways: held at the post's x
      {-80, 540, 5, 5, -60, 540, 5},
      {0, 540, 20, 30, 0, 540, 20},   // cannot rise through the roof from inside
      {0, 500, 5, 5, 0, 500, 5},      // nothing holds it on the goal's side of the line
  };
  TEngine_Match::state = 8;
  AddBall();   // the restart's new ball: the scored one, now inactive, is still held
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    ball->x = c.x;
    ball->y = c.y;
    ball->oldx = 0;
    ball->oldy = 540;
    ball->oldz = c.oldz;
    ball->z = c.z;
    ball->CheckGoals();
    EXPECT_EQ(ball->x, c.wantx);
    EXPECT_EQ(ball->y, c.wanty);
    EXPECT_EQ(ball->z, c.wantz);
  }
  EXPECT_EQ(calls.size(), 1u);   // the one goal
}

using BallLines = BallTest;

TEST_F(BallLines, RestartKindAndSide) {
  struct Case {
    const char* name;
    int state;
    float x, y;
    int toucherTeam;       // the last to touch it; 0 nobody
    int controllerTeam;    // its controller's team; 0 none
    const char* call;      // "" none
  } cases[] = {
      // Half 1: side 1 (team 11) attacks -y, side 2 (team 22) attacks +y.
      {"throw-in at +x", 1, 344.1f, 0, TEAM1, 0, "SetUpSetPiece(3,2,0,0)"},
      {"throw-in at -x for side 1", 1, -344.1f, 0, TEAM2, 0, "SetUpSetPiece(3,1,0,0)"},
      {"exactly radius beyond: in play", 1, 344, 529, TEAM1, 0, ""},
      {"past the corner: throw-in", 1, 400, 600, TEAM1, 0, "SetUpSetPiece(3,2,0,0)"},
      {"attacker wide at -y: goal kick", 1, 100, -529.5f, TEAM1, 0, "SetUpSetPiece(6,2,0,0)"},
      {"defender last at -y: corner", 1, 100, -529.5f, TEAM2, 0, "SetUpSetPiece(5,1,0,0)"},
      {"attacker wide at +y: goal kick", 1, -100, 529.5f, TEAM2, 0, "SetUpSetPiece(6,1,0,0)"},
      {"defender last at +y: corner", 1, -100, 529.5f, TEAM1, 0, "SetUpSetPiece(5,2,0,0)"},
      {"dribbled out: the controller counts", 1, 345, 0, TEAM1, TEAM2, "SetUpSetPiece(3,1,0,0)"},
      {"nobody touched it", 1, 345, 0, 0, 0, ""},
      {"Goal! state", 8, 345, 0, TEAM1, 0, ""},
      {"set piece", 3, 345, 0, TEAM1, 0, ""},
      {"tunnel", 0, 345, 0, TEAM1, 0, ""},
      {"Shoot-Out Taken: the engine ends the kick", 10, 345, 0, TEAM1, 0, "SetUpSetPiece(3,2,0,0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    TEngine_Match::state = c.state;
    TBall* ball = AddBall(c.x, c.y, 0);
    if (c.toucherTeam) ball->lasttouchedby = AddPlayer(1, c.toucherTeam);
    if (c.controllerTeam) ball->controlledby = AddPlayer(2, c.controllerTeam);
    ball->CheckSideLines();
    EXPECT_EQ(calls, std::string(c.call).empty() ? std::vector<std::string>{}
                                                 : std::vector<std::string>{c.call});
  }
  // An old ball fading out gives no restart.
  TEngine_Match::state = 1;
  TBall* old = AddBall(400, 0, 0);
  old->lasttouchedby = AddPlayer(3, TEAM1);
  AddBall();
  old->lasttouchedby = TPlayer::GetPlayerById(3);
  calls.clear();
  old->CheckSideLines();
  EXPECT_TRUE(calls.empty());
}

TEST_F(BallLines, Hoardings) {
  struct Case {
    const char* name;
    bool active;
    int state;
    float ox, oy, x, y, z;
    bool bounces;
  } cases[] = {
      {"board at +y", true, 1, 0, 585, 0, 600, 5, true},
      {"board at -y, old ball, any state", false, 8, 100, -585, 100, -600, 12, true},
      {"over it above 12", true, 1, 0, 585, 0, 600, 12.5f, false},
      {"beyond the touch line's x: no board", true, 1, 345, 585, 345, 600, 0, false},
      {"ends on the board", true, 1, 0, 585, 0, 592, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    TEngine_Match::state = c.state;
    TBall* ball = AddBall(c.x, c.y, c.z);
    if (!c.active) AddBall();
    ball->oldx = c.ox;
    ball->oldy = c.oy;
    ball->velocity = 10;
    ball->direction = c.oy > 0 ? 60 : -60;
    ball->CheckAdHoardings();
    if (c.bounces) {
      EXPECT_EQ(ball->x, c.ox);
      EXPECT_EQ(ball->y, c.oy);
      EXPECT_FLOAT_EQ(ball->velocity, 5);
      EXPECT_NEAR(ball->direction, c.oy > 0 ? -60 : 60, 1e-4);   // y part reversed, x kept
      EXPECT_TRUE(ChannelPlaying(TBall::chnBall));
    } else {
      EXPECT_EQ(ball->y, c.y);
      EXPECT_EQ(ball->velocity, 10);
    }
  }
}

TEST_F(BallLines, GoalTestComesBeforeTheLineTestInOneUpdate) {
  // The engine's goal puts the match in Goal!, so the same update sets up no restart.
  onGoal = [] { TEngine_Match::state = 8; };
  TPlayer* shooter = AddPlayer(1, TEAM2, 0, 500);
  TBall* ball = AddBall(0, 520, 3);
  ball->lasttouchedby = shooter;
  ball->velocity = 15;
  ball->direction = 90;
  ball->Update();
  EXPECT_EQ(calls, std::vector<std::string>{"GoalScored"});
  // Wide of the post the same shot gives a goal kick to the other side.
  TearDown();
  SetUp();
  shooter = AddPlayer(1, TEAM2, 100, 500);
  ball = AddBall(100, 520, 3);
  ball->lasttouchedby = shooter;
  ball->velocity = 15;
  ball->direction = 90;
  ball->Update();
  EXPECT_EQ(calls, std::vector<std::string>{"SetUpSetPiece(6,1,0,0)"});
}

}  // namespace
