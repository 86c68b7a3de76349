// The computer's decisions: the stick it builds, the order in which it picks one decision, the
// set-piece taker's choice, when a kick is a clearance, cross, shot or pass, the shot's aim and
// power with the seeded generator, passes, tackles, and what a human side's team-mates skip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "ball/ball.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "menus/options_store.h"
#include "platform/system.h"
#include "player_fixture.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "shell/shell.h"
#include "support/temp_dir.h"
#include "team/club.h"
#include "support/match_settings_edit.h"

namespace {

// Side 2 (id 20) attacks +y in the first half: the goal it attacks is centred on (0, 800), its
// own on (0, -800); its own penalty box is y < -640, |x| <= 200; its cross zone |x| >= 200,
// y >= 640. One yard is 10 units.
class PlayerAiDecisions : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The clock is fixed so that tests can place times around it, such as a catch at 20000 - 2499.
    // It also makes the two kinds of press distinguishable, since a press without the ball stores
    // this value in kickbuttonhits and a press with it stores 1.
    gGameTime = 20000;
    // The post aim on difficulty 3 is expected at x = -30 or 30, which is 10 units inside these
    // posts. Changing this value moves the postx column of the shot test.
    TPitch::goalpost = 40;
    TPitch::penspoty = 680;
    SetMatchSetting(&TMatchSettings::difficulty, 2);
    MakeSide(1, 10);
    MakeSide(2, 20);
    // The ball must exist before the first Add, which copies this pointer into each player's
    // activeball. A player without one builds his stick but makes no decision.
    ball = MakeActiveBall(0, 0);
    p = Add(20, 5);
    mate = Add(20, 6);
    opp = Add(10, 7);
    Put(mate, 0, -300);
    Put(opp, -400, -700);
    // PassAI looks up its target through this id. p himself gets no position here, so each test
    // has to place him before relying on his distances.
    p->teammateid = mate->id;
  }
  TPlayer* Add(int teamid, int selectionno) {
    TPlayer* q = AddPlayer(teamid, selectionno);
    q->currentanim = TPlayer::animStand;
    q->activeball = ball;
    return q;
  }
  // Places a player and refreshes what he knows of goals, ball and opponents.
  static void Put(TPlayer* q, float x, float y) {
    // Writing x and y alone would leave the distances and directions of the old spot in place.
    // Because the refresh overwrites them, tests that set distancetoopponent or distancetoball by
    // hand do so after Put.
    q->x = x;
    q->y = y;
    q->UpdateFundamentals();
  }
  void Give(TPlayer* q) {
    // Control and position are set together, but the ball doesn't follow later moves. Tests that
    // move the carrier call Give again where the ball's place matters.
    ball->controlledby = q;
    ball->x = q->x;
    ball->y = q->y;
  }
  static bool PressedWithBall(const TPlayer* q) {
    // A press with the ball is a count of exactly 1 with the button already up, so repeated
    // updates must not add up to 2.
    return q->joy.kickbuttonhits == 1 && q->joy.kickbuttondown == 0;
  }
  static bool PressedWithoutBall(const TPlayer* q) {
    // Here the hit field holds the game time rather than a count. The check therefore compares
    // with the current gGameTime, and a test that moves the clock must do so before the press.
    return q->joy.kickbuttonhits == gGameTime && q->joy.kickbuttondown == 0;
  }
  static void Fresh(TPlayer* q) {
    // Clears what the previous table row left behind. Power 0 and direction -1 then show that no
    // kick was prepared.
    q->joy.Clear();
    q->kickpower = 0;
    q->kickdirection = -1;
  }
  TBall* ball = nullptr;
  TPlayer* p = nullptr;
  TPlayer* mate = nullptr;
  TPlayer* opp = nullptr;
};

}  // namespace

// Checks force, direction and both axes of the stick. Direction is worked out even when force is
// 0: from (100, 0) a destination of (90, 0) gives 180 degrees with no push, and only the axes drop
// to zero.
TEST_F(PlayerAiDecisions, StickPointsAtTheDestinationOrAcrossAtSetPieces) {
  // In play: pushed only when the destination is more than a yard away.
  const struct { float desx, desy, force, direction; } play[] = {
      {100, 10.01f, 1, 90}, {100, 10, 0, 90}, {90, 0, 0, 180}, {100, 0, 0, 0}};
  Put(p, 100, 0);
  for (const auto& c : play) {
    SCOPED_TRACE(std::to_string(c.desx) + "," + std::to_string(c.desy));
    p->desx = c.desx;
    p->desy = c.desy;
    p->UpdateJoyAI();
    EXPECT_FLOAT_EQ(p->joy.force, c.force);
    EXPECT_NEAR(p->joy.direction, c.direction, 1e-3);
    EXPECT_NEAR(p->joy.axis_x, Cos(c.direction) * c.force, 1e-5);
    EXPECT_NEAR(p->joy.axis_y, Sin(c.direction) * c.force, 1e-5);
  }
  // Set pieces: always pushed, wherever the destination; across at kick-offs and throw-ins,
  // at the goal he attacks otherwise.
  const struct { int state; float x, y, direction; } pieces[] = {
      {kStateCentre, -600, 0, 0},   {kStateCentre, 0, 50, 0},    {kStateThrowIn, 520, -100, 180},
      {kStateFreeKick, 0, 0, 90},   {kStateCorner, 400, 400, 90 + 45},
      {kStateGoalKick, 0, 0, 90},   {kStatePenalty, -400, 400, 45},
      {kStateShootOut, 0, 0, 90}};
  for (const auto& c : pieces) {
    SCOPED_TRACE(c.state);
    TEngine_Match::state = c.state;
    Put(p, c.x, c.y);
    // The destination is his own position, a distance of 0 that would leave the stick at rest in
    // open play. Force 1 must therefore come from the match state. For the corner row, (400, 400)
    // to the goal at (0, 800) is -400 across and 400 up, hence 135 degrees.
    p->desx = c.x;
    p->desy = c.y;
    p->UpdateJoyAI();
    EXPECT_FLOAT_EQ(p->joy.force, 1);
    EXPECT_NEAR(p->joy.direction, c.direction, 1);
  }
  // A diving or sliding player steers at the centre of the goal he attacks and decides nothing.
  TEngine_Match::state = kStateInPlay;
  Put(p, 300, 0);
  Give(p);
  // A destination far from the goal shows that UpdateJoyAI overwrites it, not merely that it
  // steers elsewhere. He also holds the ball, so the missing press comes from the slide.
  p->desx = -500;
  p->desy = -500;
  p->currentanim = TPlayer::animSlide;
  p->UpdateJoyAI();
  EXPECT_FLOAT_EQ(p->desx, 0);
  EXPECT_FLOAT_EQ(p->desy, 800);
  EXPECT_NEAR(p->joy.direction, GetDirection(300, 0, 0, 800), 1e-3);
  EXPECT_EQ(p->joy.kickbuttonhits, 0);
}

// Runs the whole UpdateJoyAI on one fixed position and changes one circumstance per row. The rows
// for a goal, a finished match and a sent-off player keep p as carrier in shooting range, so a
// press there would mean the earlier rule had not stopped him.
TEST_F(PlayerAiDecisions, DecisionRulesTakeTheFirstThatApplies) {
  // Within 22 yards of the goal he attacks and away from the cross zone: with the ball he shoots.
  Put(p, 0, 650);
  TPlayer* near = Add(10, 8);
  Put(near, 30, 650);
  // p was placed before this opponent existed, so his nearest-opponent data has to be refreshed
  // now that one stands 3 yards away.
  p->UpdateFundamentals();
  enum Expect { kNone, kWithBall, kWithoutBall };
  const struct {
    const char* name;
    int state;
    TPlayer* holder;
    int jumpspot;
    int selectionno;
    Expect expect;
  } cases[] = {
      {"carrier shoots", kStateInPlay, p, 0, 5, kWithBall},
      {"goal: celebrations only", kStateGoal, p, 0, 5, kNone},
      {"match over: celebrations only", kStateMatchOver, p, 0, 5, kNone},
      {"sent off decides nothing", kStateInPlay, p, 0, 50, kNone},
      {"free ball at the jump spot: header", kStateInPlay, nullptr, 1, 5, kWithoutBall},
      {"free ball out of reach", kStateInPlay, nullptr, 0, 5, kNone},
      {"opponent carries: tackle", kStateInPlay, near, 0, 5, kWithoutBall},
      {"team-mate carries", kStateInPlay, mate, 0, 5, kNone},
  };
  // Directions 0 and 180 are head-on, speed 2 is above the limit of 1, and the ball distance set
  // below is 1 yard. Every condition for a tackle holds, so in the tackle row only the ball's
  // holder decides.
  near->direction = 0;
  p->direction = 180;
  p->speed = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TEngine_Match::state = c.state;
    p->selectionno = c.selectionno;
    ball->controlledby = c.holder;
    p->jumpspotgood = c.jumpspot;
    p->distancetoball = 10;
    p->currentanim = TPlayer::animStand;
    Fresh(p);
    p->UpdateJoyAI();
    EXPECT_EQ(PressedWithBall(p), c.expect == kWithBall);
    EXPECT_EQ(PressedWithoutBall(p), c.expect == kWithoutBall);
  }
  // Without an active ball the stick is built and nothing is decided.
  TEngine_Match::state = kStateInPlay;
  p->selectionno = 5;
  // He is the ball's holder and 15 yards from goal, which made him shoot in the first row. The
  // missing activeball alone now stops the decision, while the stick is still pushed toward (0,
  // 0).
  ball->controlledby = p;
  p->activeball = nullptr;
  p->desx = 0;
  p->desy = 0;
  Fresh(p);
  p->UpdateJoyAI();
  EXPECT_FLOAT_EQ(p->joy.force, 1);
  EXPECT_EQ(p->joy.kickbuttonhits, 0);
}

// Uses a header as the sign of outfield play. Inside the box it takes both a team-mate as last
// kicker and the backpass flag: the first row has the flag with an opponent's kick, the third a
// team-mate's kick without the flag.
TEST_F(PlayerAiDecisions, KeeperPlaysLikeAnOutfielderOnlyOutOfHisBoxOrOnABackPass) {
  TPlayer* keeper = Add(20, 0);
  TPlayer* near = Add(10, 8);
  const struct {
    const char* name;
    float y;
    TPlayer* kicker;
    int backpass;
    bool heads;
  } cases[] = {
      {"in his box", -700, opp, 1, false},
      {"in his box, back pass", -700, mate, 1, true},
      {"in his box, own side's touch that is no back pass", -700, mate, 0, false},
      {"out of his box", -600, opp, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    keeper->currentanim = TPlayer::animStandGK;
    // The opponent is placed first so that the keeper's own refresh on the next line already sees
    // him 2 yards away.
    Put(near, 20, c.y);
    Put(keeper, 0, c.y);
    ball->controlledby = nullptr;
    ball->lastkickedby = c.kicker;
    ball->backpass = c.backpass;
    keeper->jumpspotgood = 1;
    Fresh(keeper);
    keeper->UpdateJoyAI();
    EXPECT_EQ(PressedWithoutBall(keeper), c.heads);
  }
}

// With the clock at 20000, a catch at 17501 is 2499 ms old and he holds on, while one at 17500 is
// exactly 2500 ms old and he kicks. The walking animation also holds the ball, and without a
// ball-holding animation the catch time is ignored.
TEST_F(PlayerAiDecisions, KeeperKeepsTheBallFor2500MsAfterTheCatch) {
  TPlayer* keeper = Add(20, 0);
  Put(keeper, 0, -750);
  Give(keeper);
  const struct { TAnimTable anim; int caught; bool kicks; } cases[] = {
      {TPlayer::animStandWithBallGK, 20000 - 2499, false},
      {TPlayer::animStandWithBallGK, 20000 - 2500, true},
      {TPlayer::animWalkWithBallGK, 20000, false},
      {TPlayer::animStandGK, 20000, true},   // not holding it in his hands: played at once
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caught);
    keeper->currentanim = c.anim;
    keeper->keepercatchtime = c.caught;
    Fresh(keeper);
    keeper->UpdateJoyAI();
    EXPECT_EQ(PressedWithBall(keeper), c.kicks);
    // What he plays from his own box is a clearance, a shot's power.
    if (c.kicks) {
      // At (0, -750) he is 5 yards from his own goal, so the clearance rule applies. The power
      // comes from the distance to the far goal: 1550 / 5 = 310.
      EXPECT_FLOAT_EQ(keeper->kickpower, keeper->distancetogoal_opp / 5.0f);
    }
  }
}

// Kick-offs and throw-ins are passed in both minutes; goal kicks, penalties and shoot-out kicks
// are shot in both. Free kicks and corners depend on parity: shot in even minutes, passed in odd
// ones, with minute 0 counting as even.
TEST_F(PlayerAiDecisions, SetPieceTakerChoosesByStateAndMinuteParity) {
  // The pass target outscores the taker, so a pass shows as a press with power 1; a shot as a
  // press with another power.
  Put(p, 100, 100);
  Give(p);
  ball->setpiecetaker = p;
  mate->passpotential = 1;
  p->passpotential = 0;
  const struct { int state, minute; bool shoots; } cases[] = {
      {kStateCentre, 10, false},  {kStateCentre, 11, false},  {kStateThrowIn, 10, false},
      {kStateThrowIn, 11, false}, {kStateFreeKick, 10, true}, {kStateFreeKick, 11, false},
      {kStateCorner, 10, true},   {kStateCorner, 11, false},  {kStateGoalKick, 10, true},
      {kStateGoalKick, 11, true}, {kStatePenalty, 10, true},  {kStatePenalty, 11, true},
      {kStateShootOut, 10, true}, {kStateShootOut, 11, true}, {kStateFreeKick, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " minute " + std::to_string(c.minute));
    TEngine_Match::state = c.state;
    TEngine_Match::matchmin = c.minute;
    Fresh(p);
    p->DoKickingAI();
    EXPECT_TRUE(PressedWithBall(p));
    EXPECT_EQ(p->kickpower != 1, c.shoots);
  }
  // Only the taker decides by the table: anyone else at (100, 100) passes.
  TEngine_Match::state = kStateGoalKick;
  // From (100, 100) the goal he attacks is about 71 yards away and his own about 91, so neither a
  // shot nor a clearance applies. With the state still a goal kick, only the change of taker turns
  // the shot into a pass.
  ball->setpiecetaker = mate;
  Fresh(p);
  p->DoKickingAI();
  EXPECT_FLOAT_EQ(p->kickpower, 1);
  // A taker whose pass target does not outscore him waits.
  ball->setpiecetaker = p;
  TEngine_Match::state = kStateThrowIn;
  // Equal scores of 0 are not enough, as the target must score strictly more. Unlike the other
  // rows, the taker then doesn't press at all.
  mate->passpotential = 0;
  Fresh(p);
  p->DoKickingAI();
  EXPECT_EQ(p->joy.kickbuttonhits, 0);
  EXPECT_FLOAT_EQ(p->kickpower, 0);
}

// Follows a penalty from the decision to the kick. UpdateJoyAI presses each time, but CheckKick
// releases the ball only 1000 ms after setpieceready: at 20999 he still controls it, and at 21000
// it is free and the match is in play.
TEST_F(PlayerAiDecisions, TakerPressesEveryUpdateAndTheButtonWaitsASecond) {
  TEngine_Match::state = kStatePenalty;
  Put(p, 0, 680);
  Give(p);
  ball->setpiecetaker = p;
  TEngine_Match::setpieceready = 20000;
  for (int t : {20000, 20999}) {
    gGameTime = t;
    p->UpdateJoyAI();
    // No Fresh is called between updates, so a hit count still equal to 1 shows that presses don't
    // pile up while the button is waiting.
    EXPECT_TRUE(PressedWithBall(p)) << t;
    p->CheckKick();
    EXPECT_EQ(ball->controlledby, p) << t;
  }
  gGameTime = 21000;
  p->UpdateJoyAI();
  p->CheckKick();
  EXPECT_EQ(ball->controlledby, nullptr);
  EXPECT_EQ(ball->lastkickedby, p);
  EXPECT_EQ(TEngine_Match::state, kStateInPlay);
}

// Each limit is tested just inside and exactly on it, because all of them are strict. At y = -501
// his own goal is 299 units away and he clears; at -500 it is 300 and he doesn't. The kNothing
// rows also rely on the pass target not outscoring him, since a pass would press too.
TEST_F(PlayerAiDecisions, ClearanceCrossShotOrPassByDistance) {
  enum Expect { kNothing, kShot, kCross };
  const struct {
    const char* name;
    float x, y, opponent;
    Expect expect;
    bool logged;
  } cases[] = {
      {"own goal 29.9 yards: clearance", 0, -501, 1000, kShot, false},
      {"own goal exactly 30 yards", 0, -500, 1000, kNothing, false},
      {"goal 21.9 yards: shot", 0, 581, 1000, kShot, false},
      {"goal exactly 22 yards", 0, 580, 1000, kNothing, false},
      {"cross zone, nothing near", 300, 700, 1000, kNothing, false},
      {"cross zone, opponent 9.9 yards", 300, 700, 99, kCross, true},
      {"cross zone, opponent exactly 10 yards", 300, 700, 100, kNothing, false},
      {"cross zone, 3.9 yards from the touch line", 461, 700, 1000, kCross, true},
      {"cross zone, same on the other wing", -461, 700, 1000, kCross, true},
      {"cross zone, exactly 4 yards from the touch line", 460, 700, 1000, kNothing, false},
      {"cross zone, 2.9 yards from the goal line", 300, 771, 1000, kCross, true},
      {"cross zone, exactly 3 yards from the goal line", 300, 770, 1000, kNothing, false},
      // In the zone but none of the three: within shooting range, ShootAI sets up a cross.
      {"cross zone edge within 22 yards", 200, 720, 1000, kCross, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Put(p, c.x, c.y);
    // Replaces the distance Put has just worked out, so opp's real position plays no part.
    p->distancetoopponent = c.opponent;
    Give(p);
    Fresh(p);
    LogRecorder log;
    p->DoKickingAI();
    EXPECT_EQ(PressedWithBall(p), c.expect != kNothing);
    // A clearance counts as kShot because it uses the same power, the distance to the goal he
    // attacks divided by 5. From y = 581 that is 219 / 5 = 43.8.
    const float power = c.expect == kShot    ? p->distancetogoal_opp / 5.0f
                        : c.expect == kCross ? 1.0f
                                             : 0.0f;
    EXPECT_FLOAT_EQ(p->kickpower, power);
    // A cross chosen directly and one set up by ShootAI both have power 1, so only the log tells
    // them apart. The last row, about 21.5 yards from goal, takes the second route and logs
    // nothing.
    EXPECT_EQ(Logged(log, "ComCross"), c.logged);
  }
}

// Rebuilds each shot's expected values from the same seed, then compares the generator's final
// state as well. An added, dropped or reordered draw in ShootAI fails here and would also shift
// later random results for a given seed.
TEST_F(PlayerAiDecisions, ShotAimPowerAndDrawOrder) {
  TPlayer* ownkeeper = Add(20, 0);
  TPlayer* keeper = Add(10, 0);
  // Standing at x = -100, he would send the aim to the post at 30 if taken for the opposing
  // keeper. The row with the keeper on x = 0 expects -30 and so catches the mix-up.
  Put(ownkeeper, -100, -790);   // of his own side: never the keeper he aims away from
  enum Aim { kSpread20, kSpread30, kPenalty, kCorner, kPost };
  const float none = 1e9f;
  const struct {
    const char* name;
    int state, difficulty;
    float x, y, keeperx;
    Aim aim;
    float power;   // < 0: drawn
    float postx;
  } cases[] = {
      {"far", kStateInPlay, 2, 0, 0, 0, kSpread20, 160, 0},
      {"exactly 16 yards keeps +-20", kStateInPlay, 2, 0, 640, 0, kSpread20, 32, 0},
      {"15.9 yards: +-30", kStateInPlay, 2, 0, 641, 0, kSpread30, 31.8f, 0},
      {"power is a real division", kStateInPlay, 2, 0, 724, 0, kSpread30, 15.2f, 0},
      {"penalty", kStatePenalty, 2, 0, 680, 0, kPenalty, -1, 0},
      {"penalty on difficulty 3", kStatePenalty, 3, 0, 680, 0, kPenalty, -1, 0},
      {"shoot-out kick", kStateShootOut, 1, 0, 680, 0, kPenalty, -1, 0},
      {"corner", kStateCorner, 3, 506, 797, 0, kCorner, -1, 0},
      {"cross zone", kStateInPlay, 2, 300, 700, 0, kSpread20, 1, 0},
      {"cross zone on difficulty 3", kStateInPlay, 3, -300, 700, 0, kSpread20, 1, 0},
      {"difficulty 3, keeper on x = 0", kStateInPlay, 3, 0, 500, 0, kPost, 60, -30},
      {"difficulty 3, keeper right", kStateInPlay, 3, 100, 500, 12, kPost, 63.2f, -30},
      {"difficulty 3, keeper left", kStateInPlay, 3, 0, 500, -0.5f, kPost, 60, 30},
      {"difficulty 3, no keeper", kStateInPlay, 3, 0, 500, none, kSpread20, 60, 0},
      {"difficulty 3, free kick", kStateFreeKick, 3, 0, 500, 0, kSpread20, 60, 0},
      {"difficulty 2", kStateInPlay, 2, 0, 500, 0, kSpread20, 60, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TEngine_Match::state = c.state;
    SetMatchSetting(&TMatchSettings::difficulty, c.difficulty);
    // Selection number 0 is what marks a keeper. Giving him 1 leaves the side without one, and the
    // aim falls back to the ordinary spread.
    keeper->selectionno = c.keeperx == none ? 1 : 0;
    keeper->x = c.keeperx == none ? 0 : c.keeperx;
    Put(p, c.x, c.y);
    Give(p);
    Fresh(p);
    // The expected values from the same generator, drawn in the order the shot draws them.
    SeedRnd(77);
    const double togoal = p->directiontogoal_opp;
    double aim = togoal + Rnd(-20, 20);
    // The narrow draw is made first even when the wide one replaces it, so a shot from inside 16
    // yards uses two. A penalty from 12 yards uses four: both of these, then its own aim and its
    // power.
    if (p->distancetogoal_opp < 160) aim = togoal + Rnd(-30, 30);
    double power = c.power;
    if (c.aim == kPenalty) {
      aim = togoal + Rnd(-30, 30);
      power = Rand(15, 45);
    } else if (c.aim == kCorner) {
      // A corner is aimed at the penalty spot, not the goal, within 5 degrees either way.
      aim = GetDirection(c.x, c.y, 0, 680) + Rnd(-5, 5);
      power = Rand(35, 45);
    } else if (c.aim == kPost) {
      // No draw belongs to the post aim, but the spread draw above has already been used and is
      // thrown away. The seed check depends on that.
      aim = GetDirection(c.x, c.y, c.postx, 800);
    }
    const int after = RndSeed();
    SeedRnd(77);
    p->ShootAI();
    EXPECT_NEAR(p->joy.direction, aim, 1e-3);
    EXPECT_FLOAT_EQ(p->kickdirection, p->joy.direction);
    // The expected powers also show that the distance is kept in whole units. From (100, 500) it
    // is about 316.2, and the expected 63.2 is 316 / 5.
    EXPECT_NEAR(p->kickpower, power, 1e-3);
    EXPECT_TRUE(PressedWithBall(p));
    EXPECT_EQ(RndSeed(), after);
    if (c.aim == kPenalty) {
      EXPECT_GE(p->kickpower, 15);
      EXPECT_LE(p->kickpower, 45);
      EXPECT_LT(std::fabs(p->joy.direction - togoal), 30);
    }
    if (c.aim == kCorner) {
      EXPECT_GE(p->kickpower, 35);
      EXPECT_LE(p->kickpower, 45);
      EXPECT_LT(std::fabs(p->joy.direction - GetDirection(c.x, c.y, 0, 680)), 5);
    }
  }
}

TEST_F(PlayerAiDecisions, SpreadWidensInsideSixteenYards) {
  // Over many draws the spread reaches beyond 20 degrees only inside 16 yards.
  for (const auto& c : {std::pair{640.0f, 20.0}, std::pair{641.0f, 30.0}}) {
    Put(p, 0, c.first);
    double widest = 0;
    for (int seed = 1; seed <= 300; ++seed) {
      SeedRnd(seed);
      p->ShootAI();
      // From x = 0 the goal lies at exactly 90 degrees, so the difference is the spread itself.
      // The upper check keeps it within the limit, and the lower one shows that draws come within
      // 2 degrees of it.
      widest = std::max(widest, std::fabs(p->joy.direction - 90.0));
    }
    EXPECT_LE(widest, c.second) << c.first;
    EXPECT_GT(widest, c.second - 2) << c.first;
  }
}

TEST_F(PlayerAiDecisions, PassOnlyToATargetThatOutscoresHim) {
  p->passpotential = 3;
  // Real ids exist only once the players are added, so the table uses these negative markers and
  // the loop swaps in the ids.
  const int self = -1, tomate = -2;
  const struct { const char* name; int target; int score; bool passes; } cases[] = {
      {"no target", 0, 9, false},          {"an id of nobody", 99, 9, false},
      {"himself", self, 3, false},         {"equal score", tomate, 3, false},
      {"higher score", tomate, 4, true},   {"lower score", tomate, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    p->teammateid = c.target == self ? p->id : (c.target == tomate ? mate->id : c.target);
    // The first two rows give the mate a winning score of 9 although he isn't the target, which
    // shows that the score is read from the player with the id in teammateid.
    mate->passpotential = c.score;
    Fresh(p);
    p->PassAI();
    EXPECT_EQ(PressedWithBall(p), c.passes);
    EXPECT_FLOAT_EQ(p->kickpower, c.passes ? 1 : 0);
  }
}

// The directions must differ by more than 115 degrees, or more than 155 in his own box, where a
// mistimed slide is limited further. The wrap row has -170 and 30: a plain difference is 200, but
// the true angle is 160, still enough.
TEST_F(PlayerAiDecisions, TackleNeedsAHeadOnRunAndSpeed) {
  Give(opp);
  const struct {
    const char* name;
    float carrier, mine, speed, y, toball;
    int controller;
    bool slides;
  } cases[] = {
      {"115.1 degrees", 0, 115.1f, 1.01f, 0, 20, 0, true},
      {"114.9 degrees", 0, 114.9f, 1.01f, 0, 20, 0, false},
      {"speed exactly 1", 0, 180, 1.0f, 0, 20, 0, false},
      {"standing still", 0, 180, 0, 0, 20, 0, false},
      {"across the 180 wrap", -170, 30, 2, 0, 20, 0, true},
      {"own box, 155.1 degrees", 0, 155.1f, 2, -700, 20, 0, true},
      {"own box, 154.9 degrees", 0, 154.9f, 2, -700, 20, 0, false},
      {"the other box, 154.9 degrees", 0, 154.9f, 2, 700, 20, 0, true},
      {"ball 2.49 yards away", 0, 180, 2, 0, 24.9f, 0, true},
      {"ball exactly 2.5 yards away", 0, 180, 2, 0, 25, 0, false},
      {"a human side's team-mate", 0, 180, 2, 0, 20, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TEngine_Match::club2->controller = c.controller;
    opp->direction = c.carrier;
    Put(p, 0, c.y);
    p->direction = c.mine;
    p->speed = c.speed;
    // The carrier stays at (-400, -700) while p is moved, so the real distance would rule out
    // every tackle. The value from the table stands in for it and must follow Put.
    p->distancetoball = c.toball;
    Fresh(p);
    p->DoTacklingAI();
    EXPECT_EQ(PressedWithoutBall(p), c.slides);
  }
}

// Sets up each skill so that a computer player would use it, then expects nothing because the
// side's controller is 1. Kicking is the exception: 15 yards from goal he shoots with power 150 /
// 5 = 30, and from the centre spot he passes.
TEST_F(PlayerAiDecisions, HumanSideTeamMatesKickButNeverHeadTackleOrCurl) {
  TEngine_Match::club2->controller = 1;
  // Heading: a free ball at his jump spot with an opponent close.
  Put(p, 0, 650);
  p->distancetoopponent = 10;
  p->jumpspotgood = 1;
  Fresh(p);
  p->DoHeadingAI();
  EXPECT_EQ(p->joy.kickbuttonhits, 0);
  // Tackling: head-on, fast, beside the ball.
  Give(opp);
  opp->direction = 0;
  p->direction = 180;
  p->speed = 3;
  p->distancetoball = 5;
  p->DoTacklingAI();
  EXPECT_EQ(p->joy.kickbuttonhits, 0);
  // No after-touch.
  p->desx = 11;
  p->desy = 22;
  p->ApplyCurlAI();
  EXPECT_FLOAT_EQ(p->desx, 11);
  EXPECT_FLOAT_EQ(p->desy, 22);
  // Shots and passes as for a computer side.
  Give(p);
  p->DoKickingAI();
  EXPECT_TRUE(PressedWithBall(p));
  EXPECT_FLOAT_EQ(p->kickpower, p->distancetogoal_opp / 5.0f);
  Put(p, 0, 0);
  p->passpotential = 0;
  mate->passpotential = 5;
  Fresh(p);
  p->DoKickingAI();
  EXPECT_TRUE(PressedWithBall(p));
  EXPECT_FLOAT_EQ(p->kickpower, 1);
  // The same press on a computer side heads.
  TEngine_Match::club2->controller = 0;
  Put(p, 0, 650);
  p->distancetoopponent = 10;
  Fresh(p);
  p->DoHeadingAI();
  EXPECT_TRUE(PressedWithoutBall(p));
}

// Three successive minutes give three kinds of curl. A shot bends 45 degrees to one side, goes
// straight or bends to the other, with the destination 20 units away. A cross stays on his own
// position or moves it 20 units up or down the pitch.
TEST_F(PlayerAiDecisions, AfterTouchByMinute) {
  const struct { const char* name; float x, y; int minute; float desx, desy; } cases[] = {
      {"cross, minute 12", 300, 700, 12, 300, 700},
      {"cross, minute 13", 300, 700, 13, 300, 720},
      {"cross, minute 14", 300, 700, 14, 300, 680},
      {"clearance", 0, -600, 13, 11, -620},
      {"shot, minute 12", 0, 0, 12, static_cast<float>(20 * Cos(135)), static_cast<float>(20 * Sin(135))},
      {"shot, minute 13", 0, 0, 13, 0, 20},
      {"shot, minute 14", 0, 0, 14, static_cast<float>(20 * Cos(45)), static_cast<float>(20 * Sin(45))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TEngine_Match::matchmin = c.minute;
    Put(p, c.x, c.y);
    // Odd starting values show which coordinates ApplyCurlAI writes. The clearance row keeps desx
    // at 11 and sets only desy, 20 units behind him at -620.
    p->desx = 11;
    p->desy = 22;
    p->ApplyCurlAI();
    EXPECT_NEAR(p->desx, c.desx, 1e-3);
    EXPECT_NEAR(p->desy, c.desy, 1e-3);
  }
}
