// The goalkeeper: where he stands (holding the ball, his arc, coming out, the shoot-out), the
// guards and choices of his save decision, the save actions' states and velocities, and the
// back-pass rule.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ball/ball.h"
#include "core/intersect.h"
#include "core/maths.h"
#include "launcher/launcher.h"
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
#include "shell/match_handover.h"

namespace {

// Pitch of the player fixture: 10 units a yard, goal lines at -/+800, boxes 200 wide of the
// centre and 160 deep. Side 2 (id 20) attacks +y in the first half, so its keeper (d = +1)
// defends the goal at y = -800 and his box is x in -200..200, y in -800..-640.
class PlayerKeeper : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    MakeSide(1, 10);
    MakeSide(2, 20);
    TPitch::penspoty = 680;
    TScreen_Options::ResetStoreForTests();
    HandOverMatchSettings();
    ResetInput();
    savedJoyCount = MatchSettings().joyCount;
    SetMatchSetting(&TMatchSettings::joyCount, 0);
    keeper = AddPlayer(20, 0);
    keeper->currentanim = TPlayer::animStandGK;
  }
  void TearDown() override {
    ResetInput();
    SetMatchSetting(&TMatchSettings::joyCount, savedJoyCount);
    TScreen_Options::ResetStoreForTests();
    HandOverMatchSettings();
    PlayerTest::TearDown();
  }

  // A ball the keeper sees, at (x, y) heading for (mx, my) at the given speed; distancetoball
  // as his situation would have it.
  TBall* Ball(float x, float y, float mx, float my, float velocity) {
    TBall* b = MakeActiveBall(x, y);
    b->metax = mx;
    b->metay = my;
    b->velocity = velocity;
    b->direction = 90;   // up the pitch: never a cross
    keeper->activeball = b;
    keeper->distancetoball = GetDistance(keeper->x, keeper->y, x, y);
    return b;
  }

  // Which save the keeper started: the name of his table, "none" when he is still standing.
  std::string Save() const {
    if (keeper->currentanim == TPlayer::animDiveGK) return "dive";
    if (keeper->currentanim == TPlayer::animCatchLowGK) return "catchlow";
    if (keeper->currentanim == TPlayer::animCatchGK) return "catchhigh";
    if (keeper->currentanim == TPlayer::animJumpGK) return "jump";
    if (keeper->currentanim == TPlayer::animStandGK) return "none";
    return "other";
  }
  void Stand() {
    keeper->currentanim = TPlayer::animStandGK;
    keeper->frame = 3;
    keeper->xvel = keeper->yvel = keeper->zvel = 0;
  }

  TPlayer* keeper = nullptr;
  int savedJoyCount = 0;
};

}  // namespace

TEST_F(PlayerKeeper, HoldingTheBallHeWaitsThenWalksOutToADepthByMinute) {
  TPitch::pitchscale = 7.5f;   // Y(1) = 7.5, Y(1.5) = 11.25: the depth needs its truncation
  TPlayer* other = AddPlayer(10, 0);   // d = -1: defends the goal at +y
  for (TPlayer* p : {keeper, other}) {
    p->currentanim = TPlayer::animStandWithBallGK;
    p->keepercatchtime = 5000;
    p->x = 30;
    p->y = static_cast<float>(-700 * p->GetShootingDirection());
  }
  gGameTime = 5749;
  keeper->UpdateKeeperPosition();
  EXPECT_FLOAT_EQ(keeper->desx, 30);
  EXPECT_FLOAT_EQ(keeper->desy, -700);

  gGameTime = 5750;
  // Minute modulo 3 of 2: a yard beyond the spot (672.5 -> 672); else a yard and a half short
  // of it (691.25 -> 691).
  const struct { int minute; float depth; } cases[] = {
      {0, 691}, {1, 691}, {2, 672}, {3, 691}, {5, 672}, {89, 672}, {90, 691}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minute);
    TEngine_Match::matchmin = c.minute;
    keeper->UpdateKeeperPosition();
    other->UpdateKeeperPosition();
    EXPECT_FLOAT_EQ(keeper->desx, 0);
    EXPECT_FLOAT_EQ(keeper->desy, -c.depth);
    EXPECT_FLOAT_EQ(other->desx, 0);
    EXPECT_FLOAT_EQ(other->desy, c.depth);
  }
}

TEST_F(PlayerKeeper, ArcRoundTheGoalCentreAndTheOtherStates) {
  TPlayer* other = AddPlayer(10, 0);
  keeper->x = other->x = 77;
  // No ball: the centre of his own goal line.
  keeper->UpdateKeeperPosition();
  EXPECT_FLOAT_EQ(keeper->desx, 0);
  EXPECT_FLOAT_EQ(keeper->desy, -800);

  const struct { TPlayer* p; float bx, by, x, y; } cases[] = {
      {keeper, 0, -300, 0, -750},    // straight ahead
      {keeper, 300, -800, 50, -800}, // level with the goal line out on +x
      {keeper, -400, -400, static_cast<float>(-50 * std::sqrt(0.5)),
       static_cast<float>(-800 + 50 * std::sqrt(0.5))},
      {other, 0, 300, 0, 750},       // the keeper of the other end
      {other, -300, 800, -50, 800},
  };
  TBall* b = MakeActiveBall(0, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bx << "," << c.by);
    b->x = c.bx;
    b->y = c.by;
    c.p->UpdateKeeperPosition();
    EXPECT_NEAR(c.p->desx, c.x, 1e-3);
    EXPECT_NEAR(c.p->desy, c.y, 1e-3);
  }

  // At set pieces and after a goal he stands at the centre of his own goal line.
  b->x = 300;
  b->y = -500;
  for (int state : {2, 4, 5, 6, 7, 8}) {
    TEngine_Match::state = state;
    keeper->UpdateKeeperPosition();
    other->UpdateKeeperPosition();
    EXPECT_FLOAT_EQ(keeper->desx, 0) << state;
    EXPECT_FLOAT_EQ(keeper->desy, -800) << state;
    EXPECT_FLOAT_EQ(other->desy, 800) << state;
  }
}

TEST_F(PlayerKeeper, ComesOutOnlyToAnOpponentCleanThroughWithin24Yards) {
  TPlayer* carrier = AddPlayer(10, 9);
  TPlayer* mate = AddPlayer(20, 9);
  TPlayer* defender = AddPlayer(20, 4);
  defender->distancetogoal_own = 600;   // far behind the play: the carrier is clean through
  mate->distancetogoal_opp = 100;
  mate->distancetogoal_own = 600;
  TBall* b = MakeActiveBall(50, -600);  // slow: he goes straight for the ball itself
  const float arcx = static_cast<float>(50 * Cos(ATan2(200, 50)));
  const struct { TPlayer* holder; int distance; int defenderown; bool out; } cases[] = {
      {carrier, 240, 600, false},   // 24 yards: stays on his arc
      {carrier, 239, 600, true},
      {carrier, 239, 200, false},   // a defender between him and the goal: not clean through
      {mate, 100, 600, false},      // his own side's dribbler never brings him out
      {nullptr, 0, 600, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " " << c.defenderown);
    b->controlledby = c.holder;
    carrier->distancetogoal_opp = c.distance;
    defender->distancetogoal_own = c.defenderown;
    keeper->UpdateKeeperPosition();
    EXPECT_NEAR(keeper->desx, c.out ? 50 : arcx, 1e-3);
    if (c.out) {
      EXPECT_FLOAT_EQ(keeper->desy, -600);
    }
  }
}

TEST_F(PlayerKeeper, ShootOutPlaces) {
  TEngine_Match::half = 5;
  TEngine_Match::state = 9;
  TPlayer* other = AddPlayer(10, 0);
  // No ball yet: both at the centre of the shoot-out goal line.
  keeper->UpdateKeeperPosition();
  EXPECT_FLOAT_EQ(keeper->desx, 0);
  EXPECT_FLOAT_EQ(keeper->desy, -800);
  // The keeper of the kicking side waits at the corner of the box on that goal line.
  TBall* b = MakeActiveBall(0, -680);
  b->teaminpossession = 10;
  for (int state : {9, 10}) {
    TEngine_Match::state = state;
    keeper->UpdateKeeperPosition();
    other->UpdateKeeperPosition();
    EXPECT_FLOAT_EQ(keeper->desx, 0) << state;
    EXPECT_FLOAT_EQ(keeper->desy, -800) << state;
    EXPECT_FLOAT_EQ(other->desx, -200) << state;
    EXPECT_FLOAT_EQ(other->desy, -800) << state;
  }
  // The side's shoot-out placement reaches him too.
  other->desx = other->desy = 5;
  other->GetShootOutPosition();
  EXPECT_FLOAT_EQ(other->desx, -200);
  EXPECT_FLOAT_EQ(other->desy, -800);
}

TEST_F(PlayerKeeper, SevenGuardsEachKeepHimStanding) {
  // A fast ball sitting still by his feet (a path of length 0): the close-range rule would have
  // him catch it low unless a guard holds.
  keeper->x = 0;
  keeper->y = -780;
  TPlayer* opponent = AddPlayer(10, 9);
  TBall* b = Ball(15, -780, 15, -780, 2.5f);
  gGameTime = 10000;
  keeper->DoKeeperDiveAI();
  ASSERT_EQ(Save(), "catchlow");

  struct Guard {
    const char* what;
    std::function<void()> set;
  };
  const Guard guards[] = {
      {"no active ball", [&] { keeper->activeball = nullptr; }},
      {"ball in the goal", [&] { b->ingoal = 1; }},
      {"off his feet", [&] { keeper->z = 1; }},
      {"his own kick 299 ms ago", [&] { b->lastkickedby = keeper; b->kicktime = 9701; }},
      {"outside his box", [&] { keeper->x = 201; }},
      {"holding a ball", [&] { keeper->currentanim = TPlayer::animStandWithBallGK; }},
      {"a free kick", [&] { TEngine_Match::state = 4; }},
      {"the shoot-out before the kick", [&] { TEngine_Match::state = 9; }},
  };
  for (const Guard& g : guards) {
    SCOPED_TRACE(g.what);
    Stand();
    keeper->activeball = b;
    keeper->x = 0;
    keeper->z = 0;
    b->ingoal = 0;
    b->lastkickedby = opponent;
    b->kicktime = 0;
    TEngine_Match::state = 1;
    g.set();
    const TAnimTable before = keeper->currentanim;
    keeper->DoKeeperDiveAI();
    EXPECT_EQ(keeper->currentanim, before);
    EXPECT_EQ(keeper->xvel, 0);
    EXPECT_EQ(keeper->zvel, 0);
  }

  // The edges: 300 ms after his own kick he acts again; 0.9 beyond the box's side line still
  // counts as inside, his x being truncated first.
  const struct { const char* what; float x; int kicktime; } edges[] = {
      {"his own kick 300 ms ago", 0, 9700}, {"x at penboxside + 0.9", 200.9f, 0}};
  for (const auto& e : edges) {
    SCOPED_TRACE(e.what);
    Stand();
    TEngine_Match::state = 1;
    keeper->x = e.x;
    b->x = b->metax = e.x + 15;
    keeper->distancetoball = 15;
    b->lastkickedby = keeper;
    b->kicktime = e.kicktime;
    keeper->DoKeeperDiveAI();
    EXPECT_EQ(Save(), "catchlow");
  }
}

TEST_F(PlayerKeeper, OpenPlayCrossingOnHisLine) {
  keeper->x = 0;
  keeper->y = -780;   // his line is centred at (0, -765), square to the goal-ball direction
  keeper->desx = keeper->desy = 123;

  // A ball just behind the line's centre, running out: it crosses the line at its centre, so he
  // never dives, fast or not; the catch needs the ball within a yard. Inside his box the
  // decision ends there, so the close-range rule does not catch it at 1.1 yards either.
  const struct { float distance; float velocity; const char* save; } centre[] = {
      {9, 3, "catchlow"}, {9, 1, "catchlow"}, {11, 3, "none"}};
  for (const auto& c : centre) {
    SCOPED_TRACE(testing::Message() << c.distance << " " << c.velocity);
    Stand();
    Ball(0, -771, 0, -700, c.velocity);
    keeper->distancetoball = c.distance;
    keeper->DoKeeperDiveAI();
    EXPECT_EQ(Save(), c.save);
    EXPECT_NEAR(keeper->desx, 0, 1e-3);
    EXPECT_NEAR(keeper->desy, -765, 1e-3);
  }

  // A shot across him to the right of the centre (about 3.4 yards out along his line).
  const struct {
    const char* what;
    float velocity;
    bool controlled;
    float direction;
    const char* save;
  } offset[] = {
      {"fast shot", 2.0f, false, 90, "dive"},
      {"speed 1.5 exactly", 1.5f, false, 90, "none"},
      {"slow but dribbled", 1.5f, true, 90, "dive"},
      {"a cross", 2.0f, false, 0, "none"},
  };
  TPlayer* dribbler = AddPlayer(10, 9);
  for (const auto& c : offset) {
    SCOPED_TRACE(c.what);
    Stand();
    TBall* b = Ball(30, -745, 30, -800, c.velocity);
    b->direction = c.direction;
    b->controlledby = c.controlled ? dribbler : nullptr;
    b->jumpx = b->jumpy = b->divex = b->divey = 0;
    ASSERT_LT(keeper->distancetoball, 50);
    ASSERT_EQ(b->Crossing(), c.direction == 0 ? 1 : 0);
    keeper->DoKeeperDiveAI();
    EXPECT_EQ(Save(), c.save);
    EXPECT_NEAR(keeper->desx, 30, 1e-3);
    if (Save() == "dive") {
      EXPECT_FLOAT_EQ(keeper->direction, 0);   // toward +x, where the path crosses
      EXPECT_FLOAT_EQ(keeper->zvel, 0);        // kind 0: the predicted point is nearest
    }
  }
}

TEST_F(PlayerKeeper, TheKindChoosesCatchHighJumpOrLowCatch) {
  keeper->x = 0;
  keeper->y = -780;
  const float h = static_cast<float>(TPlayer::height);   // 14
  // The crossing is the line's centre (0, -765); the predicted point is 65 from it.
  const struct {
    const char* what;
    float divey, jumpy, z, distance;
    const char* save;
  } cases[] = {
      {"dive point nearest: kind 1", -740, 0, 0, 45, "catchhigh"},
      {"kind 1 needs the ball within 5 yards", -740, 0, 0, 50, "none"},
      {"jump point nearest and high: kind 2", 0, -740, 0.5f * h + 0.1f, 55, "jump"},
      {"kind 2 needs the ball within 6 yards", 0, -740, 0.5f * h + 0.1f, 60, "none"},
      {"jump point nearest at half height: kind 0", 0, -740, 0.5f * h, 9, "catchlow"},
      {"dive point as far as the predicted point: kind 0", -700, 0, 0, 9, "catchlow"},
      {"a cross with the jump kind still jumps", 0, -740, h, 55, "jump"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Stand();
    TBall* b = Ball(0, -771, 0, -700, 3);
    b->divex = b->jumpx = 0;
    b->divey = c.divey;
    b->jumpy = c.jumpy;
    b->z = c.z;
    if (std::string(c.what).find("cross") != std::string::npos) {
      b->y = -771;
      b->direction = 180;
      ASSERT_EQ(b->Crossing(), 1);
    }
    keeper->distancetoball = c.distance;
    keeper->DoKeeperDiveAI();
    EXPECT_EQ(Save(), c.save);
  }
}

TEST_F(PlayerKeeper, PathsThatNeverCrossLeaveOnlyTheCloseRangeRule) {
  keeper->x = 0;
  keeper->y = -780;
  // The line through (0, -765) square to the direction from (0, -800) to the ball at
  // (10, -770); a path along that line never crosses it.
  const double a = ATan2(30, 10) + 90;
  const float px = static_cast<float>(10 + 40 * Cos(a));
  const float py = static_cast<float>(-770 + 40 * Sin(a));
  const struct { const char* what; float bx, by, mx, my; const char* save; } cases[] = {
      {"at rest far off", 30, -745, 30, -745, "none"},
      {"at rest by his feet", 10, -770, 10, -770, "catchlow"},
      {"parallel by his feet", 10, -770, px, py, "catchlow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Stand();
    keeper->desx = keeper->desy = 123;
    Ball(c.bx, c.by, c.mx, c.my, 2.5f);
    keeper->DoKeeperDiveAI();
    EXPECT_EQ(Save(), c.save);
    EXPECT_FLOAT_EQ(keeper->desx, 123);   // no crossing: his destination is left alone
  }
}

TEST_F(PlayerKeeper, CloseRangeRuleWhenTheCrossingLiesOutsideHisBox) {
  // At the front edge of his box: his line (15 units ahead) lies outside it.
  keeper->x = 0;
  keeper->y = -645;
  const float h = static_cast<float>(TPlayer::height);
  TPlayer* dribbler = AddPlayer(10, 9);
  const struct { float velocity; bool controlled; float z; const char* save; } cases[] = {
      {2.5f, false, 0.6f * h, "catchhigh"},
      {2.0f, false, 0.6f * h, "none"},
      {2.0f, true, 0.6f * h, "catchhigh"},
      {2.5f, false, h + 0.1f, "jump"},
      {2.5f, false, h, "catchhigh"},
      {2.5f, false, 0.5f * h, "catchlow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.velocity << " " << c.controlled << " " << c.z);
    Stand();
    TBall* b = Ball(5, -630, 5, -700, c.velocity);
    b->z = c.z;
    b->controlledby = c.controlled ? dribbler : nullptr;
    ASSERT_NEAR(keeper->distancetoball, 15.8, 0.1);   // about 1.5 yards
    keeper->DoKeeperDiveAI();
    EXPECT_EQ(Save(), c.save);
    EXPECT_NEAR(keeper->desy, -630, 0.5);   // the crossing, outside the box
  }
}

TEST_F(PlayerKeeper, SaveActionsSetTheirTableVelocitiesAndLogLine) {
  LogRecorder log;
  TPlayer* other = AddPlayer(10, 0);   // d = -1
  TPlayer::jumpvelocity = 3;
  const struct {
    TPlayer* p;
    float ab;
    int kind;
    float direction, xvel, zvel;
  } dives[] = {
      {keeper, 0.51f, 0, 0, 2, 0},  {keeper, 0.5f, 1, 180, -2, 1.5f},
      {keeper, 0.0f, 2, 180, -2, 3}, {other, 0.51f, 0, 180, -2, 0},
      {other, 0.5f, 2, 0, 2, 3},
  };
  for (const auto& c : dives) {
    SCOPED_TRACE(testing::Message() << c.p->teamid << " " << c.ab << " " << c.kind);
    c.p->currentanim = TPlayer::animStandGK;
    c.p->frame = 4;
    c.p->lastframetime = 77;
    c.p->distancetoball = 60;   // speed 60 / 30 = 2 per update
    TInterceptPoint crossing;
    crossing.intercept_AB = c.ab;
    c.p->KeeperDive(crossing, c.kind);
    EXPECT_EQ(c.p->currentanim, TPlayer::animDiveGK);
    EXPECT_EQ(c.p->frame, 0);
    EXPECT_EQ(c.p->lastframetime, 77);
    EXPECT_FLOAT_EQ(c.p->direction, c.direction);
    EXPECT_NEAR(c.p->xvel, c.xvel, 1e-5);
    EXPECT_NEAR(c.p->yvel, 0, 1e-5);
    EXPECT_FLOAT_EQ(c.p->zvel, c.zvel);
  }

  Stand();
  keeper->xvel = 0.25f;
  keeper->KeeperCatchLow();
  EXPECT_EQ(Save(), "catchlow");
  keeper->KeeperCatchHigh();
  EXPECT_EQ(Save(), "catchhigh");
  EXPECT_FLOAT_EQ(keeper->xvel, 0.25f);   // catches leave his velocity alone
  EXPECT_FLOAT_EQ(keeper->zvel, 0);
  keeper->frame = 2;
  keeper->KeeperJump();
  EXPECT_EQ(Save(), "jump");
  EXPECT_EQ(keeper->frame, 0);
  EXPECT_FLOAT_EQ(keeper->zvel, 3);
  const std::vector<std::string> expected = {
      "KeeperDive:0", "KeeperDive:1", "KeeperDive:2", "KeeperDive:0", "KeeperDive:2",
      "KeeperCatchLow", "KeeperCatchHigh", "KeeperJump"};
  EXPECT_EQ(log.lines, expected);
}

TEST_F(PlayerKeeper, ShootOutChoicesOfTheHumanKeeper) {
  TEngine_Match::half = 5;   // every keeper has d = +1 in the shoot-out
  TEngine_Match::state = 10;
  TEngine_Match::club2->controller = 1;
  keeper->x = 0;
  keeper->y = -800;
  TPlayer* taker = AddPlayer(10, 5);
  const int up = MatchSettings().j_Up[0], down = MatchSettings().j_Down[0];
  const int left = MatchSettings().j_Left[0], right = MatchSettings().j_Right[0];
  const struct {
    std::vector<int> keys;
    const char* save;
    float direction;
  } cases[] = {
      {{down}, "catchhigh", 0},   {{up}, "jump", 0},
      {{down, up}, "jump", 0},    {{left, right}, "dive", 180},
      {{down, right}, "dive", 0}, {{up, left}, "dive", 180},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.save);
    Stand();
    TBall* b = Ball(0, -721, 0, -800, 3);
    b->lasttouchedby = taker;
    ASSERT_LT(keeper->distancetoball, 80);
    for (int k : c.keys) ScriptKeyDown(k);
    THumanInput::Sample();   // the update's read of the controls
    keeper->DoKeeperDiveAI();
    for (int k : c.keys) ScriptKeyUp(k);
    THumanInput::Sample();
    EXPECT_EQ(Save(), c.save);
    if (Save() == "dive") {
      EXPECT_FLOAT_EQ(keeper->direction, c.direction);
    }
  }

  // Nothing held: the draws a computer keeper makes, in their order.
  for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(seed);
    SeedRnd(seed);
    const double side = Rnd(0, 1);
    const int choice = Rand(1, 6);
    const int kind = choice > 2 ? Rand(0, 2) : 0;
    const std::string expected = choice == 1 ? "catchhigh" : choice == 2 ? "jump" : "dive";
    SeedRnd(seed);
    Stand();
    TBall* b = Ball(0, -721, 0, -800, 3);
    b->lasttouchedby = taker;
    keeper->DoKeeperDiveAI();
    EXPECT_EQ(Save(), expected);
    if (expected == "dive") {
      EXPECT_FLOAT_EQ(keeper->direction, side > 0.5 ? 0 : 180);
      EXPECT_FLOAT_EQ(keeper->zvel, kind == 0 ? 0 : kind == 1 ? 0.5f * TPlayer::jumpvelocity
                                                              : TPlayer::jumpvelocity);
    }
  }

  // Not yet: the ball exactly 8 yards away, or last touched by himself.
  ScriptKeyDown(down);
  THumanInput::Sample();
  Stand();
  TBall* b = Ball(0, -720, 0, -800, 3);
  b->lasttouchedby = taker;
  ASSERT_FLOAT_EQ(keeper->distancetoball, 80);
  keeper->DoKeeperDiveAI();
  EXPECT_EQ(Save(), "none");
  b = Ball(0, -750, 0, -800, 3);
  b->lasttouchedby = keeper;
  keeper->DoKeeperDiveAI();
  EXPECT_EQ(Save(), "none");
  ScriptKeyUp(down);
}

TEST_F(PlayerKeeper, ShootOutJoypadOfEachHuman) {
  TEngine_Match::half = 5;
  TEngine_Match::state = 10;
  TPlayer* keeper1 = AddPlayer(10, 0);   // side 1's keeper: human 0 when both sides are human
  keeper1->currentanim = TPlayer::animStandGK;
  TPlayer* taker = AddPlayer(10, 5);
  // Joypad bindings: human 0's pad on its stick, human 1's pad on buttons.
  EditMatchSettings([&](TMatchSettings& s) { s.j_Left[1] = -1; });
  EditMatchSettings([&](TMatchSettings& s) { s.j_Left[3] = 4; });
  EditMatchSettings([&](TMatchSettings& s) { s.j_Down[3] = 6; });
  struct Case {
    const char* what;
    TPlayer* p;
    int bothhuman, joycount;
    std::function<void()> press;
    bool reads;   // the press decides (a high catch) rather than the random draw
  };
  const Case cases[] = {
      {"human 0, stick down on pad 0", keeper1, 0, 1, [] { ScriptJoyAxes(0, 0, 0.6f); }, true},
      {"human 0, stick at 0.5 is not pushed", keeper1, 0, 1, [] { ScriptJoyAxes(0, 0, 0.5f); },
       false},
      {"human 0, no pad attached", keeper1, 0, 0, [] { ScriptJoyAxes(0, 0, 0.6f); }, false},
      {"human 1, down button on pad 1", keeper, 1, 2, [] { ScriptJoyButton(1, 6, true); }, true},
      {"human 1, only one pad attached", keeper, 1, 1, [] { ScriptJoyButton(1, 6, true); }, false},
      {"human 1 ignores pad 0", keeper, 1, 2, [] { ScriptJoyButton(0, 6, true); }, false},
      {"human 1's keys", keeper, 1, 0, [] { ScriptKeyDown(MatchSettings().j_Down[2]); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetInput();
    TEngine_Match::club1->controller = 1;
    TEngine_Match::club2->controller = c.bothhuman ? 1 : 0;
    SetMatchSetting(&TMatchSettings::joyCount, c.joycount);
    ScriptJoyCount(2);
    c.press();
    THumanInput::Sample();
    // A seed whose random draw is not the high catch, so the press shows.
    SeedRnd(3);
    Rnd(0, 1);
    ASSERT_NE(Rand(1, 6), 1);
    SeedRnd(3);
    TPlayer* saved = keeper;
    keeper = c.p;
    Stand();
    keeper->x = 0;
    keeper->y = -800;
    TBall* b = Ball(0, -750, 0, -800, 3);
    b->lasttouchedby = taker;
    keeper->DoKeeperDiveAI();
    EXPECT_EQ(Save() == "catchhigh", c.reads);
    keeper = saved;
  }
}

TEST_F(PlayerKeeper, BackPassRule) {
  keeper->x = 0;
  keeper->y = -780;
  TPlayer* mate = AddPlayer(20, 4);
  TPlayer* opponent = AddPlayer(10, 9);
  EXPECT_EQ(keeper->BackPass(), 0);   // no ball
  TBall* b = Ball(0, -700, 0, -700, 0);
  const struct { const char* what; int backpass; TPlayer* kicker; float x; int result; } cases[] = {
      {"team-mate's back pass", 1, mate, 0, 1},
      {"opponent's kick with the flag", 1, opponent, 0, 0},
      {"team-mate's kick without the flag", 0, mate, 0, 0},
      {"nobody kicked it", 1, nullptr, 0, 0},
      {"outside his box", 0, opponent, 201, 1},
      {"0.9 beyond the side line is inside", 0, opponent, 200.9f, 0},
      {"far up the pitch", 0, nullptr, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    b->backpass = c.backpass;
    b->lastkickedby = c.kicker;
    keeper->x = c.x;
    keeper->y = std::string(c.what) == "far up the pitch" ? 0.0f : -780.0f;
    EXPECT_EQ(keeper->BackPass(), c.result);
  }
}
