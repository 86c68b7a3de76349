// Animation states: facing by angle, the sheet frame of a table entry per facing, the frame
// clock and the end mark, the choice of standing, running and the keeper's tables, the state
// predicates and the starters with their effects and sounds.
#include <gtest/gtest.h>

#include "ball/ball.h"
#include "match/engine_match.h"
#include "match/joy.h"
#include "platform/audio.h"
#include "player_fixture.h"
#include "players/player.h"
#include "shell/shell.h"

namespace {
class PlayerAnimation : public PlayerTest {};
}  // namespace

TEST_F(PlayerAnimation, FacingByAngle) {
  TPlayer* p = AddPlayer(1);
  const struct { float angle; int facing; } cases[] = {
      {0, TPlayer::CRIGHT},     {45, TPlayer::CRIGHT},   {45.5f, TPlayer::CDOWN},
      {90, TPlayer::CDOWN},     {135, TPlayer::CDOWN},   {135.5f, TPlayer::CLEFT},
      {180, TPlayer::CLEFT},    {215, TPlayer::CLEFT},   {215.5f, TPlayer::CUP},
      {270, TPlayer::CUP},      {305, TPlayer::CUP},     {305.5f, TPlayer::CRIGHT},
      {-90, TPlayer::CUP},      {-180, TPlayer::CLEFT},  {-45, TPlayer::CRIGHT},
      {359.5f, TPlayer::CRIGHT}, {360, TPlayer::CRIGHT}, {720 + 100, TPlayer::CDOWN},
  };
  for (const auto& c : cases) EXPECT_EQ(p->GetFacingDirection(c.angle), c.facing) << c.angle;
}

TEST_F(PlayerAnimation, SheetFrameOfAnEntryPerFacing) {
  TPlayer* p = AddPlayer(1);
  EXPECT_EQ(p->GetAnimFrame(0), -1);   // no table yet
  EXPECT_EQ(p->GetAnimFrame(1), -1);
  p->currentanim = TPlayer::animKick;
  const struct { int facing, frame, hold, expected; } cases[] = {
      {TPlayer::CRIGHT, 0, 0, 34}, {TPlayer::CLEFT, 0, 0, 34}, {TPlayer::CUP, 0, 0, 98},
      {TPlayer::CDOWN, 1, 0, 162},
      // At the end mark: -1 without hold in every facing, the entry before it with hold.
      {TPlayer::CDOWN, 2, 0, -1}, {TPlayer::CUP, 2, 0, -1}, {TPlayer::CDOWN, 2, 1, 162},
      {TPlayer::CUP, 2, 1, 98}, {TPlayer::CLEFT, 2, 1, 34}, {TPlayer::CRIGHT, 2, 1, 34},
  };
  for (const auto& c : cases) {
    p->facing = c.facing;
    p->frame = c.frame;
    EXPECT_EQ(p->GetAnimFrame(c.hold), c.expected) << c.facing << " " << c.frame << " " << c.hold;
  }
  p->currentanim = TPlayer::animHeader;
  p->frame = 6;
  p->facing = TPlayer::CUP;
  EXPECT_EQ(p->GetAnimFrame(1), 83);   // the last header frame, 19, facing up
}

TEST_F(PlayerAnimation, FrameClockStepsAfterTheFrameLengthAndLoops) {
  TPlayer* p = AddPlayer(1);   // framelength 100 in the fixture's engine file
  gGameTime = 1000;
  p->UpdateAnimation();        // no table: standing, frame 0, clock at 1000
  EXPECT_EQ(p->currentanim, TPlayer::animStand);
  EXPECT_EQ(p->frame, 0);
  EXPECT_EQ(p->lastframetime, 1000);
  const struct { int time, frame; } steps[] = {
      {1100, 0}, {1101, 1}, {1150, 1}, {1201, 1}, {1202, 2}, {1400, 3}, {1600, 4}, {1800, 5},
  };
  for (const auto& s : steps) {
    gGameTime = s.time;
    p->UpdateAnimation();
    EXPECT_EQ(p->frame, s.frame) << s.time;
  }
  // Standing shows frame 0 for five lengths, frame 1 for five, then loops back to 0.
  EXPECT_EQ(p->GetAnimFrame(0), 1);
  for (int t = 2000; t <= 2800; t += 200) { gGameTime = t; p->UpdateAnimation(); }
  EXPECT_EQ(p->frame, 0);
}

TEST_F(PlayerAnimation, OneShotActionsEndOnTheGroundAndHoldInTheAir) {
  TPlayer* p = AddPlayer(1);
  gGameTime = 500;
  p->currentanim = TPlayer::animHeader;
  p->frame = 6;   // the end mark
  p->z = 3;
  p->lastframetime = 500;   // the clock does not step in this update
  p->UpdateAnimation();
  EXPECT_EQ(p->currentanim, TPlayer::animHeader);
  EXPECT_EQ(p->frame, 5);   // stepped back: still showing frame 19
  EXPECT_EQ(p->GetAnimFrame(1), 19);
  p->frame = 6;
  p->z = 0;
  p->speed = 0.5f;          // exactly 0.5 runs
  p->UpdateAnimation();
  EXPECT_EQ(p->currentanim, TPlayer::animRun);
  EXPECT_EQ(p->frame, 0);
  EXPECT_EQ(p->lastframetime, 500);
  p->speed = 0.49f;
  p->UpdateAnimation();
  EXPECT_EQ(p->currentanim, TPlayer::animStand);
  // A running player in the air keeps his table (only the end mark steps back).
  p->currentanim = TPlayer::animRun;
  p->z = 2;
  p->UpdateAnimation();
  EXPECT_EQ(p->currentanim, TPlayer::animRun);
}

TEST_F(PlayerAnimation, KeeperTablesWithAndWithoutTheBall) {
  TPlayer* k = AddPlayer(1, 0);
  TBall* ball = MakeActiveBall(0, 0);
  k->activeball = ball;
  TEngine_Match::state = 1;
  k->UpdateAnimation();
  EXPECT_EQ(k->currentanim, TPlayer::animStandGK);
  TEngine_Match::state = 4;   // at a set piece he stands like everyone
  k->UpdateAnimation();
  EXPECT_EQ(k->currentanim, TPlayer::animStand);

  TEngine_Match::state = 1;
  ball->controlledby = k;
  ball->backpass = 0;
  k->directiontogoal_opp = 90;
  k->UpdateAnimation();
  EXPECT_EQ(k->currentanim, TPlayer::animStandWithBallGK);
  EXPECT_EQ(k->facing, TPlayer::CDOWN);   // toward the goal he attacks
  EXPECT_EQ(k->KeeperHoldingBall(), 1);
  k->speed = 1;
  k->UpdateAnimation();
  EXPECT_EQ(k->currentanim, TPlayer::animWalkWithBallGK);
  k->currentanim = TPlayer::animCatchLowGK;
  k->frame = 0;
  k->UpdateAnimation();
  EXPECT_EQ(k->currentanim, TPlayer::animCatchLowWithBallGK);
  // A back-pass he must play with his feet: no holding table.
  ball->backpass = 1;
  k->currentanim = TPlayer::animStand;
  k->speed = 0;
  k->UpdateAnimation();
  EXPECT_EQ(k->currentanim, TPlayer::animStandGK);
  // Losing the ball turns the holding tables back.
  ball->backpass = 0;
  ball->controlledby = nullptr;
  k->currentanim = TPlayer::animJumpWithBallGK;
  k->frame = 0;
  k->z = 5;
  k->UpdateAnimation();
  EXPECT_EQ(k->currentanim, TPlayer::animJumpGK);
  // Jumping keepers face the half-way line.
  k->y = 300;
  k->UpdateAnimation();
  EXPECT_EQ(k->facing, TPlayer::CUP);
  k->y = -300;
  k->UpdateAnimation();
  EXPECT_EQ(k->facing, TPlayer::CDOWN);
}

TEST_F(PlayerAnimation, FixedFacingsAndTheThrowIn) {
  TPlayer* p = AddPlayer(1);
  p->direction = 0;
  p->directiontoball = 180;
  const struct { const TAnimTable* table; int facing; } cases[] = {
      {&TPlayer::animCelebrate1, TPlayer::CUP},       {&TPlayer::animCelebrate2, TPlayer::CDOWN},
      {&TPlayer::animCelebrate3, TPlayer::CLEFT},     {&TPlayer::animCelebrate4, TPlayer::CRIGHT},
      {&TPlayer::animCommiserate1, TPlayer::CUP},     {&TPlayer::animCommiserate2, TPlayer::CDOWN},
      {&TPlayer::animCommiserate3, TPlayer::CLEFT},   {&TPlayer::animCommiserate4, TPlayer::CRIGHT},
      {&TPlayer::animCelebrate5, TPlayer::CRIGHT},    // movement
      {&TPlayer::animKick, TPlayer::CLEFT},           // toward the ball
  };
  p->z = 1;   // in the air, so the tables are not replaced by standing
  for (const auto& c : cases) {
    p->currentanim = *c.table;
    p->frame = 0;
    p->UpdateAnimation();
    EXPECT_EQ(p->facing, c.facing) << TPlayer::GetStringAnim(*c.table);
  }

  // The throw-in taker within touch distance is put on the spot, holding the ball.
  p->z = 0;
  p->currentanim = TPlayer::animRun;
  TBall* ball = MakeActiveBall(0, 0);
  ball->setpiecetaker = p;
  ball->setpiecex = 300;
  ball->setpiecey = -40;
  p->activeball = ball;
  p->distancetoball = 5;   // within touchdist_ball (10)
  p->xvel = 1;
  TEngine_Match::state = 3;
  p->UpdateAnimation();
  EXPECT_EQ(p->currentanim, TPlayer::animThrowHold);
  EXPECT_EQ(p->x, 300);
  EXPECT_EQ(p->y, -40);
  EXPECT_EQ(p->xvel, 0);
  EXPECT_EQ(p->facing, TPlayer::CLEFT);   // on the +x touch line, facing the pitch
  ball->setpiecex = -300;
  p->UpdateAnimation();
  EXPECT_EQ(p->facing, TPlayer::CRIGHT);
}

TEST_F(PlayerAnimation, Predicates) {
  TPlayer* p = AddPlayer(1);
  TPlayer* k = AddPlayer(1, 0);
  TBall* ball = MakeActiveBall(0, 0);
  k->activeball = ball;

  struct Case {
    const char* what;
    TPlayer* who;
    const TAnimTable* table;
    float z;
    int onfeet, sliding, diving, falling, kicking, holding;
  };
  const Case cases[] = {
      {"stand", p, &TPlayer::animStand, 0, 1, 0, 0, 0, 0, 0},
      {"run in the air", p, &TPlayer::animRun, 0.5f, 0, 0, 0, 0, 0, 0},
      {"throw hold", p, &TPlayer::animThrowHold, 0, 1, 0, 0, 0, 0, 0},
      {"slide", p, &TPlayer::animSlide, 0, 0, 1, 0, 0, 0, 0},
      {"dive", p, &TPlayer::animDive, 0, 0, 0, 1, 0, 0, 0},
      {"fall", p, &TPlayer::animFall, 0, 0, 0, 0, 1, 0, 0},
      {"kick", p, &TPlayer::animKick, 0, 0, 0, 0, 0, 1, 0},
      {"celebrate", p, &TPlayer::animCelebrate1, 0, 0, 0, 0, 0, 0, 0},
      {"outfield with a keeper table", p, &TPlayer::animStandWithBallGK, 0, 1, 0, 0, 0, 0, 0},
      {"keeper with the ball", k, &TPlayer::animStandWithBallGK, 0, 1, 0, 0, 0, 0, 1},
      {"keeper walking with it", k, &TPlayer::animWalkWithBallGK, 0, 1, 0, 0, 0, 0, 1},
      {"keeper jump with it", k, &TPlayer::animJumpWithBallGK, 3, 0, 0, 0, 0, 0, 1},
      {"keeper high catch with it", k, &TPlayer::animCatchWithBallGK, 0, 0, 0, 0, 0, 0, 1},
      {"keeper low catch with it", k, &TPlayer::animCatchLowWithBallGK, 0, 0, 0, 0, 0, 0, 1},
      {"keeper diving, ball free", k, &TPlayer::animDiveGK, 0, 0, 0, 0, 0, 0, 0},
      {"keeper standing", k, &TPlayer::animStandGK, 0, 1, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.who->currentanim = *c.table;
    c.who->z = c.z;
    EXPECT_EQ(c.who->PlayerOnFeet(), c.onfeet);
    EXPECT_EQ(c.who->PlayerSliding(), c.sliding);
    EXPECT_EQ(c.who->PlayerDiving(), c.diving);
    EXPECT_EQ(c.who->PlayerFalling(), c.falling);
    EXPECT_EQ(c.who->PlayerKicking(), c.kicking);
    EXPECT_EQ(c.who->KeeperHoldingBall(), c.holding);
  }
  // Equal contents are not the same state: a fresh copy of the standing table is not standing.
  p->currentanim = std::make_shared<const std::vector<int>>(*TPlayer::animStand);
  p->z = 0;
  EXPECT_EQ(p->PlayerOnFeet(), 0);
  p->currentanim = nullptr;
  EXPECT_EQ(p->PlayerOnFeet(), 0);

  // A diving keeper holds the ball only while he controls it; without a ball he does not.
  k->currentanim = TPlayer::animDiveGK;
  ball->controlledby = k;
  EXPECT_EQ(k->KeeperHoldingBall(), 1);
  k->activeball = nullptr;
  EXPECT_EQ(k->KeeperHoldingBall(), 0);
}

TEST_F(PlayerAnimation, FramePredicatesMatchEveryFacing) {
  TPlayer* p = AddPlayer(1);
  TPlayer* k = AddPlayer(1, 0);
  // The fixture's lists: jumpframes 18,19,55; fallframes 13,14; holdballframes 50,51,54.
  struct Case { int frame, jumping, falling, kdiving, kjumping, holding; };
  const Case cases[] = {
      {18, 1, 0, 0, 0, 0},   {82, 1, 0, 0, 0, 0},  {147, 1, 0, 0, 0, 0}, {20, 0, 0, 0, 0, 0},
      {13, 0, 1, 0, 0, 0},   {142, 0, 1, 0, 0, 0}, {59, 0, 0, 1, 0, 0},  {125, 0, 0, 1, 0, 0},
      {189, 0, 0, 1, 0, 0},  {58, 0, 0, 0, 1, 0},  {56, 0, 0, 0, 1, 0},  {183, 1, 0, 0, 1, 0},
      {50, 0, 0, 0, 0, 1},   {114, 0, 0, 0, 0, 1}, {178, 0, 0, 0, 0, 1}, {63, 0, 0, 0, 0, 0},
      {127, 0, 0, 0, 0, 0},  {191, 0, 0, 0, 0, 0}, {-1, 0, 0, 0, 0, 0},  {255, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    k->imageframenumber = c.frame;
    p->imageframenumber = c.frame;
    EXPECT_EQ(k->ImageJumping(), c.jumping);
    EXPECT_EQ(k->ImageFalling(), c.falling);
    EXPECT_EQ(k->KeeperDiving(), c.kdiving);
    EXPECT_EQ(p->KeeperDiving(), 0);   // never for an outfield player
    EXPECT_EQ(k->KeeperJumping(), c.kjumping);
    EXPECT_EQ(p->KeeperJumping(), c.kjumping);   // no selection test
    EXPECT_EQ(k->ImageHoldingBall(c.frame), c.holding);
  }
  // A list read from a missing key holds frame 0, which then matches 0, 64 and 128.
  TPlayer::holdballframes = std::make_shared<const std::vector<int>>(std::vector<int>{0});
  EXPECT_EQ(k->ImageHoldingBall(64), 1);
  TPlayer::holdballframes = std::make_shared<const std::vector<int>>(std::vector<int>{-1});
  EXPECT_EQ(k->ImageHoldingBall(-1), 0);   // the end mark matches nothing
}

TEST_F(PlayerAnimation, StartersAndTheirSounds) {
  TPlayer::sndSlide = CreateSound(std::vector<float>(4410, 0.1f), 1, 44100);
  TPlayer::sndOof = CreateSound(std::vector<float>(4410, 0.1f), 1, 44100);
  gGameTime = 4000;
  TPlayer* p = AddPlayer(1);
  p->joy.force = 1;
  p->joy.direction = 33;
  p->joy.kickbuttonhits = 10;
  p->tackling = 1.2f;
  p->xvel = 2;
  p->yvel = 0;
  p->direction = 0;
  p->frame = 4;
  p->lastframetime = 123;
  LogRecorder log;

  p->DoAnimSlide();
  EXPECT_EQ(p->currentanim, TPlayer::animSlide);
  EXPECT_EQ(p->frame, 0);
  EXPECT_EQ(p->lastframetime, 123);   // only the kick restarts the frame clock
  EXPECT_FLOAT_EQ(p->xvel, 2.4f);
  EXPECT_EQ(p->joy.force, 0);
  EXPECT_EQ(p->joy.kickbuttonhits, 0);
  EXPECT_EQ(p->joy.direction, 33);   // the stick's direction stays
  EXPECT_TRUE(ChannelPlaying(TPlayer::chnSlide));
  EXPECT_FALSE(ChannelPlaying(TPlayer::chnOof));

  p->xvel = 2;
  p->yvel = -1;
  p->DoAnimDive();
  EXPECT_EQ(p->currentanim, TPlayer::animDive);
  EXPECT_FLOAT_EQ(p->xvel, 2 * TPlayer::slidevelocity);
  EXPECT_FLOAT_EQ(p->yvel, -TPlayer::slidevelocity);
  EXPECT_FLOAT_EQ(p->zvel, TPlayer::jumpvelocity * 0.75f);

  p->zvel = 0;
  p->xvel = 1;
  p->DoAnimJump();
  EXPECT_EQ(p->currentanim, TPlayer::animHeader);
  EXPECT_EQ(p->zvel, TPlayer::jumpvelocity);
  EXPECT_EQ(p->xvel, 1);

  // A fall plays the cry and frees the ball he carried; another player's fall leaves it.
  TBall* ball = MakeActiveBall(0, 0);
  TPlayer* q = AddPlayer(2);
  ball->controlledby = p;
  p->activeball = ball;
  q->activeball = ball;
  q->DoAnimFall();
  EXPECT_EQ(ball->controlledby, p);
  EXPECT_TRUE(ChannelPlaying(TPlayer::chnOof));
  p->DoAnimFall();
  EXPECT_EQ(p->currentanim, TPlayer::animFall);
  EXPECT_EQ(ball->controlledby, nullptr);

  // Kicks: below power 20 nothing changes; from 20 the kick starts with a fresh clock and the
  // kicker turns to the ball; at a throw-in any power releases the throw.
  p->currentanim = TPlayer::animRun;
  p->frame = 3;
  p->directiontoball = 250;
  p->direction = 10;
  TEngine_Match::state = 1;
  p->DoAnimKick(19);
  EXPECT_EQ(p->currentanim, TPlayer::animRun);
  EXPECT_EQ(p->frame, 3);
  EXPECT_EQ(p->direction, 10);
  p->DoAnimKick(20);
  EXPECT_EQ(p->currentanim, TPlayer::animKick);
  EXPECT_EQ(p->frame, 0);
  EXPECT_EQ(p->lastframetime, 4000);
  EXPECT_EQ(p->direction, 250);
  TEngine_Match::state = 3;
  p->DoAnimKick(5);
  EXPECT_EQ(p->currentanim, TPlayer::animThrowRelease);

  const std::vector<std::string> expected = {"DoAnimSlide", "DoAnimDive", "DoAnimJump", "DoAnimFall",
                                             "DoAnimFall",  "DoAnimKick", "DoAnimKick", "DoAnimKick"};
  std::vector<std::string> starters;
  for (const auto& line : log.lines) {
    if (line.rfind("DoAnim", 0) == 0) starters.push_back(line);
  }
  EXPECT_EQ(starters, expected);
}

TEST_F(PlayerAnimation, StartersWithoutSoundsOrBall) {
  TPlayer* p = AddPlayer(1);   // the fixture loads no sounds: playing a null sound is skipped
  p->DoAnimSlide();
  p->DoAnimFall();
  EXPECT_EQ(p->currentanim, TPlayer::animFall);
}
