// Team positioning: the shape each state lays out, the taker and buddy at restarts, the wall
// with its distances, the penalty-area clamp, the gathering after a goal, the walk of a
// sent-off player and the pressing order. The players' own movement targets (clearing the
// spot, intercepting, chasing) are theirs; these tests check what the side decides.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ball/ball.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "match/match_state.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "team/club.h"
#include "team_fixture.h"

namespace {

class Positioning : public TeamTest {
 protected:
  // Side 1 attacks -y in the first half (own goal at +900), side 2 attacks +y.
  void SetUp() override {
    TeamTest::SetUp();
    side1 = &MakeSide(1, 1);
    side2 = &MakeSide(2, 2);
  }
  // The formation target of a player of the side for that shape.
  static void Target(TClub& c, TPlayer* p, float refx, float refy, int poss, float wf, float& tx, float& ty) {
    c.formation->GetPlayerXY(p->selectionno, refx, refy, 1200, 1800, c.GetShootingDirection(), poss,
                             tx, ty, wf, 1);
  }
  // Every outfield player but the exceptions whose target is well clear of the spot stands on
  // his formation target of that shape (those nearer are the spot-clearing's to move).
  void ExpectShape(TClub& c, TBall* ball, float refx, float refy, int poss, float wf,
                   const std::vector<int>& skip = {}) {
    for (TPlayer* p : c.squad) {
      if (p->selectionno < 1 || p->selectionno > 10 || p == ball->setpiecetaker || p == ball->setpiecebuddy)
        continue;
      if (std::find(skip.begin(), skip.end(), p->selectionno) != skip.end()) continue;
      float tx = 0, ty = 0;
      Target(c, p, refx, refy, poss, wf, tx, ty);
      if (GetDistance(tx, ty, static_cast<float>(ball->setpiecex), static_cast<float>(ball->setpiecey)) <
          TPitch::Yards(10) + static_cast<float>(TPlayer::radius) + 1)
        continue;
      SCOPED_TRACE(p->selectionno);
      EXPECT_FLOAT_EQ(p->desx, tx);
      EXPECT_FLOAT_EQ(p->desy, ty);
    }
  }
  TClub* side1 = nullptr;
  TClub* side2 = nullptr;
};

TEST_F(Positioning, KickOffLayout) {
  TEngine_Match::state = kStateCentre;
  TBall* ball = MakeBall(0, 0, 1);
  side1->GetSetPieceTakers(kStateCentre, ball);
  side1->UpdatePlayerDestinations();
  side2->UpdatePlayerDestinations();
  TPlayer* taker = BySelection(*side1, 10);
  TPlayer* buddy = BySelection(*side1, 9);
  EXPECT_EQ(ball->setpiecetaker, taker);
  EXPECT_EQ(ball->setpiecebuddy, buddy);
  EXPECT_FLOAT_EQ(taker->desx, 5);
  EXPECT_FLOAT_EQ(taker->desy, 0);
  EXPECT_FLOAT_EQ(buddy->desx, -30);
  EXPECT_FLOAT_EQ(buddy->desy, 0);
  // Both sides take the with-ball shape around their own penalty spot.
  ExpectShape(*side1, ball, 0, 780, 1, 1);
  ExpectShape(*side2, ball, 0, -780, 1, 1);
}

TEST_F(Positioning, TakerAndBuddyAtOtherRestarts) {
  TEngine_Match::state = kStateThrowIn;
  TBall* ball = MakeBall(600, 300, 1);   // the +x touch line in the +y half
  TPlayer* taker = BySelection(*side1, 4);
  TPlayer* buddy = BySelection(*side1, 5);
  ball->setpiecetaker = taker;
  ball->setpiecebuddy = buddy;
  taker->joy.direction = 180;   // aiming toward -x: he stands half a yard on the +x side
  side1->UpdatePlayerDestinations();
  EXPECT_NEAR(taker->desx, 605, 1e-3);
  EXPECT_NEAR(taker->desy, 300, 1e-3);
  EXPECT_FLOAT_EQ(buddy->desx, 500);
  EXPECT_FLOAT_EQ(buddy->desy, 250);
  // A spot on the axes sends the buddy toward +x and +y; the other side's players are not his.
  ball->setpiecex = 0;
  ball->setpiecey = 0;
  side1->UpdatePlayerDestinations();
  EXPECT_FLOAT_EQ(buddy->desx, 100);
  EXPECT_FLOAT_EQ(buddy->desy, 50);
  // Without a taker, no taker, buddy, wall or clearance step at all.
  ball->setpiecetaker = nullptr;
  side1->UpdatePlayerDestinations();
  float tx = 0, ty = 0;
  Target(*side1, buddy, 600, 300, 1, 1, tx, ty);
  EXPECT_FLOAT_EQ(buddy->desx, tx);
  EXPECT_FLOAT_EQ(buddy->desy, ty);
}

TEST_F(Positioning, WallGrowsAsTheFreeKickNears) {
  TEngine_Match::state = kStateFreeKick;
  struct Case { float yards; std::vector<int> wall; };
  // Side 1 defends the goal at y = +900; the spot straight out from it.
  const Case cases[] = {{60, {}}, {59.9f, {10}}, {55, {10}}, {45, {10, 8}}, {38, {10, 8, 7}},
                        {32, {10, 8, 7, 6}}, {25, {10, 8, 7, 6, 5}}};
  const int slotOf[11] = {0, 0, 0, 0, 0, 1, 2, 3, 4, 0, 5};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yards);
    Match().ball = TBallState{};
    TBall* ball = MakeBall(0, 900 - TPitch::Yards(c.yards), 2);
    ball->setpiecetaker = BySelection(*side2, 10);
    side1->UpdatePlayerDestinations();
    for (int sel = 1; sel <= 10; ++sel) {
      TPlayer* p = BySelection(*side1, sel);
      float wx = 0, wy = 0;
      const bool inWall = std::find(c.wall.begin(), c.wall.end(), sel) != c.wall.end();
      if (slotOf[sel] != 0) side1->GetWallLocation(slotOf[sel], ball->setpiecex, ball->setpiecey, wx, wy);
      const bool atWall = slotOf[sel] != 0 && GetDistance(p->desx, p->desy, wx, wy) < TPitch::Yards(1);
      EXPECT_EQ(atWall, inWall) << "selection " << sel;
    }
    // The side taking it builds no wall.
    side2->UpdatePlayerDestinations();
    float wx = 0, wy = 0;
    side2->GetWallLocation(5, ball->setpiecex, ball->setpiecey, wx, wy);
    TPlayer* ten2 = BySelection(*side2, 10);
    EXPECT_GT(GetDistance(ten2->desx, ten2->desy, wx, wy), 1.0f);
  }
}

TEST_F(Positioning, FreeKickShapeAtFortyYards) {
  TEngine_Match::state = kStateFreeKick;
  // Side 2 defends y = -900. Its own free kick exactly 40 yards out is not near its goal: the
  // with-ball shape around the ball; just inside, the without-ball shape around the centre.
  TBall* ball = MakeBall(0, -500, 2);
  ball->setpiecetaker = BySelection(*side2, 3);
  side2->UpdatePlayerDestinations();
  ExpectShape(*side2, ball, 0, -500, 1, 1);
  // The other side, facing it exactly 40 yards from the goal it attacks: unchanged as well.
  side1->UpdatePlayerDestinations();
  ExpectShape(*side1, ball, 0, -500, 0, 1);

  Match().ball = TBallState{};
  ball = MakeBall(0, -501, 2);
  ball->setpiecetaker = BySelection(*side2, 3);
  side2->UpdatePlayerDestinations();
  ExpectShape(*side2, ball, 0, 0, 0, 1);
  side1->UpdatePlayerDestinations();   // facing it near the goal it attacks: around the centre
  ExpectShape(*side1, ball, 0, 0, 0, 1);

  // Near the goals the other way round: the defending side squeezes round the ball (its wall,
  // 31.6 yards out, stands apart).
  Match().ball = TBallState{};
  ball = MakeBall(100, 600, 2);   // 30 yards from side 1's goal
  ball->setpiecetaker = BySelection(*side2, 3);
  side1->UpdatePlayerDestinations();
  side2->UpdatePlayerDestinations();
  ExpectShape(*side1, ball, 100, 600, 0, 3, {6, 7, 8, 10});
  ExpectShape(*side2, ball, 100, 600, 1, 3);
}

TEST_F(Positioning, GoalKicksAndPenaltiesKeepEveryoneOutOfTheAreas) {
  for (int state : {kStateGoalKick, kStatePenalty}) {
    SCOPED_TRACE(state);
    TEngine_Match::state = state;
    Match().ball = TBallState{};
    TBall* ball = MakeBall(0, -780, 2);
    ball->setpiecetaker = BySelection(*side2, 0);
    // Everyone far up the pitch: the formation alone would put forwards in the box.
    for (TClub* c : {side1, side2}) {
      c->UpdatePlayerDestinations();
      for (TPlayer* p : c->squad) {
        if (p->selectionno < 1 || p->selectionno > 10 || p == ball->setpiecetaker) continue;
        EXPECT_GE(p->desy, -720);
        EXPECT_LE(p->desy, 720);
      }
    }
  }
  // The clamp bites: at a penalty the attackers' shape, pulled back only a little toward the
  // grid, would reach beyond the area's front line.
  TFormation::formationyshift = 10;
  TEngine_Match::state = kStatePenalty;
  Match().ball = TBallState{};
  TBall* ball = MakeBall(0, 780, 2);
  ball->setpiecetaker = BySelection(*side2, 10);
  side2->UpdatePlayerDestinations();
  int atLine = 0;
  for (TPlayer* p : side2->squad)
    if (p->selectionno >= 1 && p != ball->setpiecetaker && p->desy == 720) ++atLine;
  EXPECT_GT(atLine, 0);
}

TEST_F(Positioning, GoalGatheringAndTheScorersRun) {
  TEngine_Match::state = kStateGoal;
  TEngine_Match::matchmin = 13;   // 13 mod 4 = 1: the computer scorer runs to x = -sideline
  MakeBall(0, -880, 1);
  TPlayer* scorer = BySelection(*side1, 9);
  scorer->x = 50, scorer->y = -700;
  scorer->distancetogoal_opp = 200, scorer->distancetogoal_own = 1600;
  TEngine_Match::lastgoalscorer = scorer;
  TPlayer* mate = BySelection(*side1, 4);
  mate->x = 50, mate->y = -600, mate->distancetoball = 300;
  TPlayer* far = BySelection(*side1, 2);
  far->distancetoball = TPitch::Yards(50);
  side1->UpdatePlayerDestinations();
  EXPECT_FLOAT_EQ(scorer->desx, -600);
  EXPECT_FLOAT_EQ(scorer->desy, -700);
  // From below the scorer: three yards back toward him, turned 20 degrees (selection 4).
  const double a = 270 + 180 + 20;
  EXPECT_NEAR(mate->desx, 50 + 30 * std::cos(a * M_PI / 180), 1e-3);
  EXPECT_NEAR(mate->desy, -700 + 30 * std::sin(a * M_PI / 180), 1e-3);
  float tx = 0, ty = 0;
  Target(*side1, far, 0, -880, 1, 1, tx, ty);
  EXPECT_FLOAT_EQ(far->desx, tx);

  // The other three minutes of the computer scorer.
  struct Run { int minute; float x, y; };
  const Run runs[] = {{12, 300, -700}, {14, 110, -930}, {15, 0, -680}};
  for (const Run& r : runs) {
    TEngine_Match::matchmin = r.minute;
    side1->UpdatePlayerDestinations();
    EXPECT_FLOAT_EQ(scorer->desx, r.x) << r.minute;
    EXPECT_FLOAT_EQ(scorer->desy, r.y) << r.minute;
  }

  // A human side's scorer gathers like a team-mate: 3 yards off himself at 180 + 5 x 9 degrees.
  side1->controller = 1;
  scorer->distancetoball = 100;
  side1->UpdatePlayerDestinations();
  EXPECT_NEAR(scorer->desx, 50 + 30 * std::cos(225 * M_PI / 180), 1e-3);
  EXPECT_NEAR(scorer->desy, -700 + 30 * std::sin(225 * M_PI / 180), 1e-3);

  // Scored from nearer his own goal: nobody gathers.
  scorer->distancetogoal_opp = 1600, scorer->distancetogoal_own = 200;
  side1->UpdatePlayerDestinations();
  Target(*side1, mate, 0, -880, 1, 1, tx, ty);
  EXPECT_FLOAT_EQ(mate->desx, tx);
  EXPECT_FLOAT_EQ(mate->desy, ty);
}

TEST_F(Positioning, SentOffPlayerWalksOffAndIsNotClamped) {
  TPlayer* p = BySelection(*side1, 6);
  p->selectionno = 50;
  p->x = 0;
  p->desx = p->desy = 77;
  MakeBall(0, 0, 2);
  side1->UpdatePlayerDestinations();
  EXPECT_FLOAT_EQ(p->desx, -610);
  EXPECT_FLOAT_EQ(p->desy, 0);
  // Once over the line he is the tunnel's, not the walk's.
  p->x = -600;
  p->desx = p->desy = 77;
  side1->UpdatePlayerDestinations();
  const float gotx = p->desx, goty = p->desy;
  p->desx = p->desy = 77;
  p->GetTunnelPosition(0);
  EXPECT_FLOAT_EQ(gotx, p->desx);
  EXPECT_FLOAT_EQ(goty, p->desy);
  EXPECT_NE(gotx, -610);
}

TEST_F(Positioning, OnlyAComputerSidePressesAndItsSquadEndsSortedByDistance) {
  TBall* ball = MakeBall(0, 0, 2);
  ball->controlledby = BySelection(*side2, 10);
  for (TClub* c : {side1, side2})
    for (TPlayer* p : c->squad) p->distancetoball = static_cast<float>(1000 - p->id * 10);
  BySelection(*side1, 3)->goalside = 1;

  side1->controller = 1;
  std::vector<TPlayer*> before = side1->squad;
  TPlayer::sortby = 0;
  side1->UpdatePlayerDestinations();
  EXPECT_EQ(side1->squad, before);
  EXPECT_EQ(TPlayer::sortby, 0);

  side1->controller = 0;
  side1->UpdatePlayerDestinations();
  EXPECT_EQ(TPlayer::sortby, TPlayer::SORT_DISTANCETOBALL);
  for (size_t i = 1; i < side1->squad.size(); ++i)
    EXPECT_LE(side1->squad[i - 1]->distancetoball, side1->squad[i]->distancetoball);
}

TEST_F(Positioning, StatesHandedToTheSetPositionsAndNoBall) {
  // Without a ball: the formation alone, laid round the centre without the ball.
  side1->UpdatePlayerDestinations();
  float tx = 0, ty = 0;
  TPlayer* p = BySelection(*side1, 7);
  Target(*side1, p, 0, 0, 0, 1, tx, ty);
  EXPECT_FLOAT_EQ(p->desx, tx);
  EXPECT_FLOAT_EQ(p->desy, ty);
  // Tunnel, shoot-out and match over leave the formation alone: the set positions place him.
  for (int state : {kStateTunnel, kStateShootOut, kStateShootOutTaken, kStateMatchOver}) {
    TEngine_Match::state = state;
    p->desx = p->desy = 12345;
    side1->UpdatePlayerDestinations();
    const float gotx = p->desx, goty = p->desy;
    p->desx = p->desy = 12345;
    if (state == kStateTunnel) side1->GetTunnelPositions(0);
    else if (state == kStateMatchOver) side1->GetMatchOverPositions();
    else side1->GetShootoutPositions();
    EXPECT_EQ(gotx, p->desx) << state;
    EXPECT_EQ(goty, p->desy) << state;
  }
  // A corner squeezes the shape round x = 0.
  TEngine_Match::state = kStateCorner;
  TBall* ball = MakeBall(600, -900, 1);
  ball->setpiecetaker = BySelection(*side1, 8);
  side1->UpdatePlayerDestinations();
  ExpectShape(*side1, ball, 0, -900, 1, 3);
}

}  // namespace
