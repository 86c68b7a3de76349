// The kick button: hold-back, power bar and release, presses without the ball, quick passes and
// shots with the seeded generator, and a press kept when the player gets the ball.
#include <gtest/gtest.h>

#include <string>

#include "ball/ball.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "match/human_command.h"
#include "menus/options_store.h"
#include "platform/input.h"
#include "platform/system.h"
#include "player_fixture.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "shell/shell.h"
#include "support/temp_dir.h"
#include "team/club.h"
#include "support/match_settings_edit.h"

namespace {

class PlayerKick : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    gGameTime = 20000;
    MakeSide(1, 11, 1);
    MakeSide(2, 22, 0);
    ball = MakeActiveBall(0, 0);
    p = AddPlayer(11, 5);
    p->currentanim = TPlayer::animStand;
    p->activeball = ball;
    p->passing = 4;
    p->shooting = 6;
    TEngine_Match::club1->squad.push_back(p);
  }
  void GiveBall() {
    ball->controlledby = p;
    ball->lastkickedby = nullptr;
  }
  TBall* ball = nullptr;
  TPlayer* p = nullptr;
};

TEST_F(PlayerKick, PowerBarReleaseRules) {
  GiveBall();
  TPlayer::powerbarspeed = 2;
  p->direction = 40;
  p->joy.kickbuttondown = 1;
  p->CheckKick();
  EXPECT_FLOAT_EQ(p->kickpower, 2);
  EXPECT_FLOAT_EQ(p->kickdirection, 40);   // the aim starts along his heading
  EXPECT_EQ(ball->controlledby, p);
  // A bar that reaches 50 kicks in that update, as a shot.
  p->kickpower = 48;
  LogRecorder log;
  p->CheckKick();
  EXPECT_TRUE(Logged(log, "Shoot"));
  EXPECT_EQ(ball->controlledby, nullptr);
  EXPECT_FLOAT_EQ(p->kickpower, 0);
  // Released under 15: a quick pass; exactly 15: a shot.
  struct Case {
    float power;
    int state;
    const char* op;
  } cases[] = {{14.9f, kStateInPlay, "QuickPass"}, {15, kStateInPlay, "Shoot"},
               {0, kStatePenalty, "Shoot"}, {0, kStateShootOut, "Shoot"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    TEngine_Match::state = c.state;
    GiveBall();
    p->currentanim = TPlayer::animStand;
    p->kickpower = c.power;
    p->joy.kickbuttondown = 0;
    p->joy.kickbuttonhits = gGameTime - 5;
    LogRecorder l;
    p->CheckKick();
    EXPECT_TRUE(Logged(l, c.op));
  }
  // At a kick-off the first update of a held press kicks.
  TEngine_Match::state = kStateCentre;
  GiveBall();
  p->currentanim = TPlayer::animStand;
  p->kickpower = 0;
  p->joy.kickbuttondown = 1;
  p->joy.kickbuttonhits = 0;
  LogRecorder l;
  p->CheckKick();
  EXPECT_TRUE(Logged(l, "QuickPass"));
}

TEST_F(PlayerKick, HeldBackUntilASecondAfterReadiness) {
  GiveBall();
  TEngine_Match::setpieceready = gGameTime - 999;
  p->kickpower = 30;
  p->joy.kickbuttonhits = gGameTime;
  p->CheckKick();
  EXPECT_EQ(ball->controlledby, p);
  EXPECT_FLOAT_EQ(p->kickpower, 0);
  EXPECT_EQ(p->joy.kickbuttonhits, 0);
  TEngine_Match::setpieceready = 0;
  p->joy.kickbuttondown = 1;
  p->CheckKick();
  EXPECT_FLOAT_EQ(p->kickpower, 0);
  TEngine_Match::setpieceready = gGameTime - 1000;
  p->joy.kickbuttondown = 1;
  p->CheckKick();
  EXPECT_FLOAT_EQ(p->kickpower, TPlayer::powerbarspeed);
}

TEST_F(PlayerKick, PressWithoutTheBall) {
  TPlayer::height = 14;
  struct Case {
    const char* name;
    int hitsago;
    float z;
    int passedtohim;
    int jumpspot;
    TAnimTable* anim;
  } cases[] = {
      {"slide", 199, 0, 0, 0, &TPlayer::animSlide},
      {"too old", 200, 0, 0, 0, &TPlayer::animStand},
      {"low ball passed to him", 0, 0, 1, 0, &TPlayer::animStand},
      {"header", 0, 14, 0, 1, &TPlayer::animHeader},
      {"dive without a jump spot", 0, 14, 0, 0, &TPlayer::animDive},
      {"dive at half height", 0, 7, 0, 1, &TPlayer::animDive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p->currentanim = TPlayer::animStand;
    p->z = 0;
    p->kickpower = 9;
    p->kickdirection = 9;
    p->joy.kickbuttonhits = gGameTime - c.hitsago;
    p->joy.kickbuttondown = 0;
    p->jumpspotgood = c.jumpspot;
    ball->z = c.z;
    ball->passtoid = c.passedtohim ? p->id : 0;
    p->CheckKick();
    EXPECT_EQ(p->currentanim, *c.anim);
    EXPECT_FLOAT_EQ(p->kickpower, 0);
    EXPECT_FLOAT_EQ(p->kickdirection, -1);
  }
}

TEST_F(PlayerKick, QuickPassBranches) {
  TPlayer* mate = AddPlayer(11, 7);
  mate->currentanim = TPlayer::animStand;
  GiveBall();
  p->teammateid = mate->id;
  p->directiontoteammate = 90;
  p->distancetoteammate = 100;   // beyond 5 yards (50)
  p->controller = 1;
  p->joy.force = 0.3f;   // a soft stick lobs it
  SetMatchSetting(&TMatchSettings::difficulty, 1);   // the human at difficulty 1: no error
  p->QuickPass();
  EXPECT_EQ(ball->lastkicktype, 3);
  EXPECT_FLOAT_EQ(ball->direction, 90);
  EXPECT_EQ(ball->passtoid, mate->id);
  // A hard stick, exactly 5 yards: a ground pass of power 25, errors by the seeded generator.
  SetMatchSetting(&TMatchSettings::difficulty, 2);
  ball->controlledby = nullptr;   // a first-time pass: the kick leaves his power as it was
  p->joy.force = 0.5f;
  p->distancetoteammate = 50;
  SeedRnd(7);
  int lose = Rand(4, 1);
  int turn = Rand(-4, 4);
  SeedRnd(7);
  p->QuickPass();
  EXPECT_EQ(ball->lastkicktype, 1);
  EXPECT_FLOAT_EQ(p->kickpower, 25.0f - lose);   // not the controller: the kick keeps it
  EXPECT_FLOAT_EQ(ball->direction, 90.0f + turn);
  // Passing 0: the power loses 0 or 1 and the direction nothing.
  p->passing = 0;
  for (int seed = 1; seed <= 20; ++seed) {
    SeedRnd(seed);
    p->QuickPass();
    EXPECT_GE(p->kickpower, 24);
    EXPECT_LE(p->kickpower, 25);
    EXPECT_FLOAT_EQ(ball->direction, 90);
  }
  // No target: along the stick, a pass from 30 yards out, a shot nearer.
  p->teammateid = 0;
  p->joy.direction = 200;
  p->distancetogoal_opp = 300;
  p->QuickPass();
  EXPECT_EQ(ball->lastkicktype, 1);
  EXPECT_FLOAT_EQ(ball->direction, 200);
  p->distancetogoal_opp = 299;
  p->QuickPass();
  EXPECT_EQ(ball->lastkicktype, 2);
}

TEST_F(PlayerKick, CrossAimsAtTheSpotOrTheReceiver) {
  TPitch::penspoty = 680;
  TEngine_Match::half = 1;
  // In the cross zone of the goal he attacks: wide of the box, beyond its front line.
  const int attack = p->GetShootingDirection();
  p->x = 300;
  p->y = static_cast<float>(700 * attack);
  p->controller = 0;
  p->teammateid = 0;
  ASSERT_EQ(TPitch::InsideCrossZone(300, 700 * attack, attack), 1);
  // The kicker is the only outfield player: he is the receiver, far from the spot.
  LogRecorder log;
  p->QuickPass();
  EXPECT_TRUE(Logged(log, "Cross"));
  EXPECT_EQ(ball->lastkicktype, 3);
  EXPECT_EQ(p->teammateid, p->id);
  EXPECT_NEAR(ball->direction, GetDirection(p->x, p->y, 0, 680.0f * attack), 1e-3);
  EXPECT_GE(p->kickpower, 40);
  EXPECT_LE(p->kickpower, 50);
  // A team-mate within 12 yards of the spot is aimed at.
  TPlayer* mate = AddPlayer(11, 9);
  mate->currentanim = TPlayer::animStand;
  mate->x = 30;
  mate->y = 650.0f * attack;
  TEngine_Match::club1->squad.push_back(mate);
  p->teammateid = 0;
  p->QuickPass();
  EXPECT_EQ(p->teammateid, mate->id);
  EXPECT_NEAR(ball->direction, GetDirection(p->x, p->y, mate->x, mate->y), 1e-3);
  // Nobody on his feet: the spot, with no receiver.
  p->currentanim = TPlayer::animFall;
  mate->currentanim = TPlayer::animFall;
  p->teammateid = 0;
  p->QuickPass();
  EXPECT_EQ(p->teammateid, 0);
  EXPECT_EQ(ball->passtoid, 0);
  EXPECT_NEAR(ball->direction, GetDirection(p->x, p->y, 0, 680.0f * attack), 1e-3);
}

TEST_F(PlayerKick, ShotErrorBySideAndDifficulty) {
  struct Case {
    int sidecontroller;
    int difficulty;
    int state;
    double factor;
  } cases[] = {{0, 1, kStateInPlay, 2.0}, {0, 2, kStateInPlay, 1.5}, {0, 3, kStateInPlay, 0},
               {1, 1, kStateInPlay, 0},   {1, 2, kStateInPlay, 1},   {1, 3, kStateInPlay, 1},
               {1, 3, kStatePenalty, 0},  {0, 1, kStateShootOut, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sidecontroller << " " << c.difficulty << " " << c.state);
    TEngine_Match::club1->controller = c.sidecontroller;
    SetMatchSetting(&TMatchSettings::difficulty, c.difficulty);
    TEngine_Match::state = c.state;
    GiveBall();
    p->kickdirection = 100;
    p->kickpower = 30;
    p->distancetogoal_opp = 300;
    SeedRnd(3);
    const int r = Rand(-6, 6);
    SeedRnd(3);
    p->Shoot();
    EXPECT_NEAR(ball->direction, 100 + c.factor * r, 1e-4);
    EXPECT_EQ(ball->lastkicktype, 2);
    EXPECT_EQ(ball->passtoid, 0);
  }
  GiveBall();
  p->distancetogoal_opp = 301;
  p->Shoot();
  EXPECT_EQ(ball->lastkicktype, 3);
}

// A press read by the per-update stick read is still there after the ball arrives and the
// stick is read again in the same update.
TEST_F(PlayerKick, PressSurvivesASecondReadInOneUpdate) {
  ResetInput();
  EditMatchSettings([&](TMatchSettings& s) { s.j_Control[0] = 0; });
  const int button = MatchSettings().j_Button[0];
  p->controller = 1;
  p->joy.kickenabled = 1;
  ScriptKeyPress(button);
  THumanInput::Sample();
  BeginInputFrame();
  THumanInput::BeginFrame();
  p->joy.Update(0);
  EXPECT_EQ(p->joy.kickbuttonhits, gGameTime);
  ball->NewController(p);   // the player traps it: the stick is reset and read again
  EXPECT_EQ(p->joy.kickbuttonhits, gGameTime);
  THumanInput::EndFrame();
  EndInputFrame();
  // The next update has no press of its own, and the platform's was taken with it.
  THumanInput::Sample();
  THumanInput::BeginFrame();
  EXPECT_EQ(THumanInput::TakeKickHits(0, 0), 0);
  THumanInput::EndFrame();
  EXPECT_EQ(KeyHit(button), 0);
  ResetInput();
}

}  // namespace
