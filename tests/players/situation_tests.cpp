// A player's situation: goal distances by attack direction, the ball fields kept without a ball
// or on top of it, goal-side by the truncated distance, the strict jump and dive spot tests and
// the nearest opponent by truncated distance in list order.
#include <gtest/gtest.h>

#include "ball/ball.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "player_fixture.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "team/club.h"

namespace {
class PlayerSituation : public PlayerTest {};
}  // namespace

TEST_F(PlayerSituation, GoalsSwapEndsWithTheHalf) {
  MakeSide(1, 1);
  TPlayer* p = AddPlayer(1);
  p->x = 0;
  p->y = 100;
  TEngine_Match::half = 1;   // side 1 attacks -y
  p->UpdateFundamentals();
  EXPECT_EQ(p->distancetogoal_opp, TPitch::goalline + 100);
  EXPECT_EQ(p->distancetogoal_own, TPitch::goalline - 100);
  EXPECT_EQ(p->directiontogoal_opp, 270);
  TEngine_Match::half = 2;
  p->UpdateFundamentals();
  EXPECT_EQ(p->distancetogoal_opp, TPitch::goalline - 100);
  EXPECT_EQ(p->directiontogoal_opp, 90);
  p->x = 0.5f;
  p->y = 0.9f;
  p->UpdateFundamentals();   // truncated toward zero
  EXPECT_EQ(p->distancetogoal_own, static_cast<int>(GetDistance(0.5f, 0.9f, 0, -TPitch::goalline)));
}

TEST_F(PlayerSituation, BallFieldsKeptWithoutABallOrOnTopOfIt) {
  TPlayer* p = AddPlayer(1);
  TPlayer* q = AddPlayer(2);
  q->x = 30;
  p->directiontoball = 77;
  p->distancetoball = 5;
  p->goalside = 1;
  p->passison = 1;
  p->UpdateFundamentals();   // no ball: only goals and opponent are refreshed
  EXPECT_EQ(p->activeball, nullptr);
  EXPECT_EQ(p->directiontoball, 77);
  EXPECT_EQ(p->distancetoball, 5);
  EXPECT_EQ(p->goalside, 1);
  EXPECT_EQ(p->passison, 1);
  EXPECT_EQ(p->opponentid, q->id);
  EXPECT_EQ(p->distancetoopponent, 30);

  TBall* ball = MakeActiveBall(0.5f, 0);
  ball->metax = 3;
  ball->metay = 4;
  p->UpdateFundamentals();
  EXPECT_EQ(p->activeball, ball);
  EXPECT_FLOAT_EQ(p->distancetoball, 0.5f);
  EXPECT_EQ(p->directiontoball, 77);   // within 1 unit: the last direction stays
  EXPECT_FLOAT_EQ(p->distancetometaball, 5);
  ball->x = 0;
  ball->y = -1.5f;
  p->UpdateFundamentals();
  EXPECT_EQ(p->directiontoball, 270);
}

TEST_F(PlayerSituation, GoalSideByTheTruncatedDistance) {
  // Neither side: an outfield player attacks -y and defends the goal at +goalline.
  const float g = static_cast<float>(TPitch::goalline);
  const struct { float player, ball; int goalside; } cases[] = {
      {100.7f, 100.5f, 1},   // 100 < 100.5
      {100.2f, 100.0f, 0},   // 100 is not below 100
      {50, 100, 1},
      {100, 50, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.player << " " << c.ball);
    TPlayer::list.reset();
    TPlayer* p = AddPlayer(1);
    p->y = g - c.player;
    TBall* ball = MakeActiveBall(0, g - c.ball);
    (void)ball;
    p->UpdateFundamentals();
    EXPECT_EQ(p->goalside, c.goalside);
  }
}

TEST_F(PlayerSituation, JumpAndDiveSpots) {
  // jumpspotradius 10 and height 14 in the fixture's engine file.
  struct Case {
    const char* what;
    float jumpx, divex, spotdist, balldist, z;
    int good;
  };
  const Case cases[] = {
      {"jump spot within reach, ball high", 5, 0, 9, 19, 14.5f, 1},
      {"ball exactly at the height: no jump", 5, 0, 9, 19, 14, 0},
      {"...but the dive spot then counts", 5, 5, 9, 19, 14, 1},
      {"ball too far", 5, 0, 9, 20, 20, 0},
      {"spot too far", 5, 0, 10, 15, 20, 0},
      {"jump spot on x = 0 is no spot", 0, 0, 0, 15, 20, 0},
      {"dive spot, above half the height", 0, 5, 9, 15, 7.5f, 1},
      {"dive spot, exactly half the height", 0, 5, 9, 15, 7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TPlayer::list.reset();
    TPlayer* p = AddPlayer(1);
    p->x = 5;
    p->y = 0;
    TBall* ball = MakeActiveBall(5, c.balldist);
    ball->z = c.z;
    ball->jumpx = c.jumpx;
    ball->jumpy = c.spotdist;
    ball->divex = c.divex;
    ball->divey = c.spotdist;
    p->UpdateFundamentals();
    EXPECT_EQ(p->jumpspotgood, c.good);
  }
}

TEST_F(PlayerSituation, NearestOpponentInListOrder) {
  TPlayer* p = AddPlayer(1);
  TPlayer* mate = AddPlayer(1);
  TPlayer* far = AddPlayer(2);
  TPlayer* first = AddPlayer(2);
  TPlayer* second = AddPlayer(2);
  mate->x = 1;
  far->x = 500;
  first->x = 120.9f;
  second->x = -120.3f;   // nearer, but the same 120 after truncation
  p->UpdateOpponent();
  EXPECT_EQ(p->opponentid, first->id);
  EXPECT_EQ(p->distancetoopponent, 120);
  // A sent-off opponent walking off beside him counts.
  far->selectionno = 50;
  far->x = 3;
  p->UpdateOpponent();
  EXPECT_EQ(p->opponentid, far->id);
  // With nobody of another side both fields are 0.
  TPlayer::list->resize(2);
  p->opponentid = 9;
  p->UpdateOpponent();
  EXPECT_EQ(p->opponentid, 0);
  EXPECT_EQ(p->distancetoopponent, 0);
}
