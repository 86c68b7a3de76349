// Set-piece takers by kind and place, the shoot-out order, and the wall places.
#include <cmath>

#include "ball/ball.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "match/match_state.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "team/club.h"
#include "team_fixture.h"

namespace {

std::vector<int> Selections(const TClub& c) {
  std::vector<int> out;
  for (const TPlayer* p : c.squad) out.push_back(p->selectionno);
  return out;
}

class Takers : public TeamTest {
 protected:
  void SetUp() override {
    TeamTest::SetUp();
    side1 = &MakeSide(1, 1);   // attacks -y in the first half: own goal at y = +900
    side2 = &MakeSide(2, 2);
    for (TClub* c : {side1, side2})
      for (TPlayer* p : c->squad) p->x = 3000 + 10.0f * p->selectionno;   // all far away
  }
  TPlayer* Place(TClub& c, int sel, float x, float y) {
    TPlayer* p = BySelection(c, sel);
    p->x = x;
    p->y = y;
    return p;
  }
  TClub* side1 = nullptr;
  TClub* side2 = nullptr;
};

TEST_F(Takers, KickOff) {
  TBall* ball = MakeBall(0, 0, 1);
  side1->GetSetPieceTakers(kStateCentre, ball);
  EXPECT_EQ(ball->setpiecetaker, BySelection(*side1, 10));
  EXPECT_EQ(ball->setpiecebuddy, BySelection(*side1, 9));
  EXPECT_EQ(Selections(*side1), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));

  BySelection(*side2, 10)->selectionno = 50;
  ball = MakeBall(0, 0, 2);
  side2->GetSetPieceTakers(kStateCentre, ball);
  EXPECT_EQ(ball->setpiecetaker, BySelection(*side2, 9));
  EXPECT_EQ(ball->setpiecebuddy, BySelection(*side2, 8));
  EXPECT_EQ(Selections(*side2), (std::vector<int>{50, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST_F(Takers, ByKindAndPlace) {
  struct Case {
    const char* what;
    int kind;
    float x, y;
    int taker, buddy;   // selection numbers; -1 none
  };
  // Keeper at the spot, then 3 and 6 nearest among the outfield players, 1 first in squad order.
  const Case cases[] = {
      {"throw-in", kStateThrowIn, 600, 300, 3, 6},
      {"free kick in the own box", kStateFreeKick, 100, 800, 0, -1},
      {"free kick in the own half", kStateFreeKick, 600, 300, 0, -1},
      {"free kick on the half-way line", kStateFreeKick, 600, 0, 1, 3},
      {"free kick in the opponents' half", kStateFreeKick, 600, -300, 1, 3},
      {"corner", kStateCorner, 600, -900, 1, 3},
      {"goal kick", kStateGoalKick, 600, 300, 0, -1},
      {"penalty", kStatePenalty, 600, 300, 3, -1},
      {"tunnel", kStateTunnel, 600, 300, -1, -1},
      {"in play", kStateInPlay, 600, 300, -1, -1},
      {"goal", kStateGoal, 600, 300, -1, -1},
      {"shoot-out taken", kStateShootOutTaken, 600, 300, -1, -1},
      {"match over", kStateMatchOver, 600, 300, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Place(*side1, 0, c.x, c.y);
    Place(*side1, 3, c.x + 20, c.y);
    Place(*side1, 6, c.x + 40, c.y);
    std::vector<TPlayer*> before = side1->squad;
    Match().ball = TBallState{};
    TBall* ball = MakeBall(c.x, c.y, 1);
    side1->GetSetPieceTakers(c.kind, ball);
    EXPECT_EQ(ball->setpiecetaker, c.taker < 0 ? nullptr : BySelection(*side1, c.taker));
    EXPECT_EQ(ball->setpiecebuddy, c.buddy < 0 ? nullptr : BySelection(*side1, c.buddy));
    EXPECT_EQ(side1->squad, before);
  }
  // The keeper takes a free kick in his box wherever he stands.
  Place(*side1, 0, -3000, -3000);
  TBall* ball = MakeBall(0, 850, 1);
  side1->GetSetPieceTakers(kStateFreeKick, ball);
  EXPECT_EQ(ball->setpiecetaker, BySelection(*side1, 0));
  // A strictly better kicker later in the squad takes it; equals do not displace.
  BySelection(*side1, 7)->shooting = 5;
  BySelection(*side1, 8)->shooting = 5;
  ball = MakeBall(0, -300, 1);
  side1->GetSetPieceTakers(kStateFreeKick, ball);
  EXPECT_EQ(ball->setpiecetaker, BySelection(*side1, 7));
  // Nobody on his feet: nobody to take a throw.
  for (TPlayer* p : side1->squad) p->currentanim = TPlayer::animFall;
  ball = MakeBall(600, 0, 1);
  side1->GetSetPieceTakers(kStateThrowIn, ball);
  EXPECT_EQ(ball->setpiecetaker, nullptr);
  EXPECT_EQ(ball->setpiecebuddy, nullptr);
}

TEST_F(Takers, ShootOutOrder) {
  TEngine_Match::half = 5;
  struct Case { int kick; int side; int taker; };
  const Case cases[] = {{1, 1, 10}, {2, 2, 10}, {3, 1, 9}, {4, 2, 9}, {19, 1, 1},
                        {21, 1, 0}, {22, 2, 0}, {23, 1, 10}, {24, 2, 10}};
  for (const Case& c : cases) {
    TEngine_Match::penshootoutnumber = c.kick;
    TClub& side = c.side == 1 ? *side1 : *side2;
    TBall* ball = MakeBall(0, -780, side.id);
    side.GetSetPieceTakers(kStateShootOut, ball);
    EXPECT_EQ(ball->setpiecetaker, BySelection(side, c.taker)) << "kick " << c.kick;
    EXPECT_EQ(ball->setpiecebuddy, nullptr);
  }
  // Two sent off: nine kickers, so side 1's tenth kick (kick 19) goes back to its first.
  BySelection(*side1, 3)->selectionno = 50;
  BySelection(*side1, 5)->selectionno = 50;
  TEngine_Match::penshootoutnumber = 19;
  TBall* ball = MakeBall(0, -780, 1);
  side1->GetSetPieceTakers(kStateShootOut, ball);
  EXPECT_EQ(ball->setpiecetaker, BySelection(*side1, 10));
  // Side 2 asked for an odd kick (k below 0) still gets its first kicker, and a side with
  // nobody on the pitch gets none instead of a search without end.
  TEngine_Match::penshootoutnumber = 1;
  ball = MakeBall(0, -780, 2);
  side2->GetSetPieceTakers(kStateShootOut, ball);
  EXPECT_EQ(ball->setpiecetaker, BySelection(*side2, 10));
  for (TPlayer* p : side2->squad) p->selectionno = 50;
  ball = MakeBall(0, -780, 2);
  side2->GetSetPieceTakers(kStateShootOut, ball);
  EXPECT_EQ(ball->setpiecetaker, nullptr);
}

TEST_F(Takers, WallPlacesOnTheCircleTowardTheOwnGoal) {
  // Side 2 defends y = -900; the ball 25 yards straight out.
  const int by = -900 + 250;
  float x5 = 0, y5 = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  side2->GetWallLocation(5, 0, by, x5, y5);
  EXPECT_NEAR(x5, 0, 1e-3);
  EXPECT_NEAR(y5, -900 + 145, 1e-3);   // 14.5 yards out from the goal line
  side2->GetWallLocation(1, 0, by, x1, y1);
  side2->GetWallLocation(2, 0, by, x2, y2);
  EXPECT_NEAR(x1, -x2, 1e-3);
  EXPECT_NEAR(y1, y2, 1e-3);
  EXPECT_NEAR(GetDistance(0, static_cast<float>(by), x1, y1), 105, 1e-3);
  EXPECT_NEAR(std::fabs(GetDiffBetweenTwoAngles(GetDirection(0, static_cast<float>(by), x1, y1), 270, 0)), 10, 1e-3);
  // Side 1 (own goal at +900): the wall stands toward +y.
  float x = 0, y = 0;
  side1->GetWallLocation(5, 100, 600, x, y);
  EXPECT_NEAR(GetDistance(100, 600, x, y), 105, 1e-3);
  EXPECT_GT(y, 600);
}

}  // namespace
