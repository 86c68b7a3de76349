// Pass targets: the human's stick chooser with its angle table, the computer's best score, and
// the score itself.
#include <gtest/gtest.h>

#include <cmath>

#include "ball/ball.h"
#include "match/engine_match.h"
#include "menus/options_store.h"
#include "player_fixture.h"
#include "players/player.h"
#include "shell/shell.h"
#include "support/match_settings_edit.h"

namespace {

class PassTargets : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    gGameTime = 20000;
    p = AddPlayer(11, 5);
    p->controller = 1;
    p->joy.force = 1;
    p->joy.direction = 0;
    p->directiontogoal_opp = 0;   // the stick aims straight at the goal he attacks
    p->distancetogoal_opp = 500;
  }
  // A team-mate at the given angle (degrees) and distance from p at the origin.
  TPlayer* MateAt(double angle, double dist) {
    TPlayer* m = AddPlayer(11, 6);
    m->x = static_cast<float>(dist * std::cos(angle * M_PI / 180));
    m->y = static_cast<float>(dist * std::sin(angle * M_PI / 180));
    return m;
  }
  TPlayer* p = nullptr;
};

TEST_F(PassTargets, StickChooserAngleTable) {
  struct Case {
    double angle, dist;
    bool chosen;
  } cases[] = {{20, 100, true}, {30, 100, false}, {20, 600, false}, {45.5, 100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    TPlayer* m = MateAt(c.angle, c.dist);
    p->teammateid = 0;
    p->UpdateTeamMateId_Human();
    EXPECT_EQ(p->teammateid, c.chosen ? m->id : 0);
    m->selectionno = 50;   // out of the later cases
  }
}

TEST_F(PassTargets, AngleReplacesOnlyBeyond25AndTheRecheckPause) {
  p->directiontogoal_opp = 180;   // the goal is behind: the first team-mate wins outright
  TPlayer* a = MateAt(40, 100);
  TPlayer* b = MateAt(15, 200);   // exactly 25 better aligned but farther: stays a
  p->UpdateTeamMateId_Human();
  EXPECT_EQ(p->teammateid, a->id);
  b->x = 100;
  b->y = 0;   // straight ahead now
  gGameTime += 99;
  p->UpdateTeamMateId_Human();
  EXPECT_EQ(p->teammateid, a->id);   // within 100 ms of the last choice
  gGameTime += 1;
  p->UpdateTeamMateId_Human();
  EXPECT_EQ(p->teammateid, b->id);
  // Stick released: the heading aims.
  p->joy.force = 0.1f;
  p->direction = 40;
  gGameTime += 100;
  p->UpdateTeamMateId_Human();
  EXPECT_EQ(p->teammateid, a->id);
}

TEST_F(PassTargets, ComputerChooserAndScores) {
  p->controller = 0;
  TPlayer* a = AddPlayer(11, 6);
  TPlayer* b = AddPlayer(11, 7);
  p->teammateid = 99;
  p->passpotential = 0;
  a->passpotential = -1;
  b->passpotential = 0;
  p->UpdateTeamMateId_CPU();
  EXPECT_EQ(p->teammateid, 99);   // nobody above 0: the old target stays
  a->passpotential = 3;
  b->passpotential = 3;
  p->UpdateTeamMateId_CPU();
  EXPECT_EQ(p->teammateid, a->id);   // first among equals
  p->passpotential = 4;
  p->UpdateTeamMateId_CPU();
  EXPECT_EQ(p->teammateid, p->id);   // himself
}

TEST_F(PassTargets, Score) {
  TBall* ball = MakeActiveBall(0, 0);
  TPlayer* opp = AddPlayer(22, 3);
  opp->distancetogoal_own = 1000;
  // The carrier 10 yards out, clean through, nobody within 7.5 yards: 10.
  p->x = 0;
  p->y = -700;
  p->distancetogoal_opp = 100;
  p->distancetoopponent = 100;
  ball->controlledby = p;
  p->UpdatePassPotential();
  EXPECT_EQ(p->passpotential, 10);
  // Off the ball, the last kicker loses a point for a second.
  ball->controlledby = nullptr;
  ball->lastkickedby = p;
  ball->kicktime = gGameTime - 999;
  p->passison = 1;
  p->distancetoball = 100;   // between 7.5 and 25 yards: +1
  p->UpdatePassPotential();
  EXPECT_EQ(p->passpotential, 6);   // 2 + 1 + 3 - 1 + 1
  ball->kicktime = gGameTime - 1000;
  p->UpdatePassPotential();
  EXPECT_EQ(p->passpotential, 7);
  // A blocked line costs 2 above difficulty 1 only.
  p->passison = 0;
  p->UpdatePassPotential();
  EXPECT_EQ(p->passpotential, 5);
  SetMatchSetting(&TMatchSettings::difficulty, 1);
  p->UpdatePassPotential();
  EXPECT_EQ(p->passpotential, 7);
  // Near the centre spot 1; a keeper 1; sent off 0; the set-piece taker 0.
  p->x = 0;
  p->y = 49;
  p->UpdatePassPotential();
  EXPECT_EQ(p->passpotential, 1);
  p->selectionno = 50;
  p->UpdatePassPotential();
  EXPECT_EQ(p->passpotential, 0);
  p->selectionno = 0;
  p->UpdatePassPotential();
  EXPECT_EQ(p->passpotential, 1);
  TEngine_Match::state = kStateGoalKick;
  ball->setpiecetaker = p;
  p->UpdatePassPotential();
  EXPECT_EQ(p->passpotential, 0);
}

TEST_F(PassTargets, KickOffTargetIsTheBuddyForEveryone) {
  TBall* ball = MakeActiveBall(0, 0);
  TPlayer* buddy = AddPlayer(11, 9);
  TPlayer* opp = AddPlayer(22, 3);
  buddy->metax = 30;
  buddy->metay = 40;
  ball->setpiecebuddy = buddy;
  TEngine_Match::state = kStateCentre;
  opp->UpdateTeamMateId();
  EXPECT_EQ(opp->teammateid, buddy->id);
  EXPECT_FLOAT_EQ(opp->distancetoteammate, 50);
  EXPECT_EQ(opp->directiontoteammate, 53);
}

}  // namespace
