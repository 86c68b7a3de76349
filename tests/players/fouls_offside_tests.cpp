// Fouls and cards, clean through, offside flags, their freezing at a kick and the offside
// free kick.
#include <gtest/gtest.h>

#include <string>

#include "ball/ball.h"
#include "core/screen_message.h"
#include "match/engine_match.h"
#include "player_fixture.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "shell/shell.h"
#include "support/temp_dir.h"
#include "team/club.h"

namespace {

// A tackler of team 11, already in his slide, and a standing victim of team 22 share one ball. No
// update runs, so the checks read the distances and directions a test writes.
class PlayerFouls : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    gGameTime = 20000;
    MakeSide(1, 11, 1);
    MakeSide(2, 22, 0);
    ball = MakeActiveBall(0, 0);
    tackler = AddPlayer(11, 4);
    victim = AddPlayer(22, 8);
    for (TPlayer* p : {tackler, victim}) {
      p->currentanim = TPlayer::animStand;
      p->activeball = ball;
    }
    tackler->currentanim = TPlayer::animSlide;
  }
  TBall* ball = nullptr;
  TPlayer* tackler = nullptr;
  TPlayer* victim = nullptr;
};

// Two questions pick the card: was the victim clean through, and do the two headings differ by
// less than 55 degrees. Both give a red, either one a yellow, neither a foul without a card.
TEST_F(PlayerFouls, CardTable) {
  // Clean through: no outfield opponent of the victim nearer his goal than he is minus 2 yards.
  struct Case {
    bool clean;
    float angle;
    const char* line;
    int yellows, reds;
  } cases[] = {
      {true, 54.9f, "Red card: Clean through and from behind", 0, 1},
      {true, 55, "Yellow card: Clean through but not from behind", 1, 0},
      {false, 10, "Yellow card: From behind", 1, 0},
      {false, 55, nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    // The red in the first row leaves selectionno at 50, so cards and number are put back before
    // each row; otherwise the later rows would not find 4.
    tackler->yellows = tackler->reds = 0;
    tackler->selectionno = 4;
    victim->currentanim = TPlayer::animStand;
    victim->distancetogoal_opp = 300;
    // A yard is 10 units, so the limit is 300 - 20 = 280: a tackler at 290 leaves the victim clean
    // through, one at 270 does not.
    tackler->distancetogoal_own = c.clean ? 290 : 270;   // 280 is the limit
    tackler->direction = 0;
    victim->direction = c.angle;
    LogRecorder log;
    EXPECT_EQ(tackler->CheckFoul(victim), 1);
    EXPECT_EQ(victim->currentanim, TPlayer::animFall);
    if (c.line) {
      EXPECT_TRUE(Logged(log, c.line));
    }
    EXPECT_EQ(tackler->yellows, c.yellows);
    EXPECT_EQ(tackler->reds, c.reds);
    EXPECT_EQ(tackler->selectionno, c.reds ? 50 : 4);
  }
}

TEST_F(PlayerFouls, NoFoulCases) {
  LogRecorder log;
  tackler->distancetoball = 76;   // beyond 7.5 yards
  EXPECT_EQ(tackler->CheckFoul(victim), 0);
  EXPECT_TRUE(Logged(log, "No Foul: Too far from ball"));
  EXPECT_EQ(victim->currentanim, TPlayer::animFall);
  // 75 is the limit itself and still passes the distance check, so the verdict now depends on who
  // last kicked the ball.
  tackler->distancetoball = 75;
  ball->lastkickedby = tackler;
  EXPECT_EQ(tackler->CheckFoul(victim), 0);
  EXPECT_TRUE(Logged(log, "No Foul: Got ball"));
  // Somebody else has the ball: no foul and no line.
  TPlayer* third = AddPlayer(11, 2);
  ball->controlledby = third;
  // lastkickedby is still the tackler, yet no "Got ball" line follows: a ball controlled by
  // another player settles the matter before that reason is reached.
  size_t lines = log.lines.size();
  EXPECT_EQ(tackler->CheckFoul(victim), 0);
  EXPECT_EQ(log.lines.size(), lines + 1);   // only the fall's own line
}

// Bringing down a keeper who holds the ball is a foul in all four rows. A booking also needs a
// slide, inside the box, by a tackler who was not the last to touch the ball; each later row
// breaks one of these.
TEST_F(PlayerFouls, KeeperHoldingTheBall) {
  TPlayer* keeper = AddPlayer(22, 0);
  keeper->activeball = ball;
  TEngine_Match::half = 1;
  const int attack = tackler->GetShootingDirection();
  struct Case {
    bool slide;
    bool inbox;
    bool touchedlast;
    bool booked;
  } cases[] = {{true, true, false, true},
               {true, false, false, false},
               {true, true, true, false},
               {false, true, false, false}};
  for (const Case& c : cases) {
    // Each foul restarts play with a new ball; the next case is judged on that one.
    TBall* ball = TBall::GetActiveBall();
    keeper->activeball = ball;
    keeper->currentanim = TPlayer::animStandWithBallGK;
    ball->controlledby = keeper;
    ball->lasttouchedby = c.touchedlast ? tackler : keeper;
    tackler->yellows = 0;
    tackler->currentanim = c.slide ? TPlayer::animSlide : TPlayer::animStand;
    tackler->x = 0;
    tackler->y = static_cast<float>((c.inbox ? 700 : 400) * attack);
    LogRecorder log;
    EXPECT_EQ(tackler->CheckFoul(keeper), 1);
    EXPECT_EQ(tackler->yellows, c.booked ? 1 : 0);
    EXPECT_TRUE(Logged(log, c.booked ? "Foul: Slide on keeper!" : "Foul: Block tackle on keeper."));
    EXPECT_EQ(keeper->currentanim, TPlayer::animFall);
  }
}

TEST_F(PlayerFouls, SecondYellowAndKeepersNeverSentOff) {
  TScreenMessage::ResetForTests();
  tackler->YellowCard();
  EXPECT_EQ(tackler->yellows, 1);
  EXPECT_EQ(tackler->selectionno, 4);
  tackler->YellowCard();
  EXPECT_EQ(tackler->yellows, 2);
  // The second yellow sends him off through selectionno alone; reds stays at 0.
  EXPECT_EQ(tackler->reds, 0);
  EXPECT_EQ(tackler->selectionno, 50);
  ASSERT_EQ(TScreenMessage::Count(), 2);
  const TScreenMessage& second = TScreenMessage::List()->back();
  EXPECT_NE(second.message.find("SECOND YELLOW!"), std::string::npos);
  TPlayer* keeper = AddPlayer(22, 0);
  keeper->YellowCard();
  keeper->YellowCard();
  keeper->RedCard();
  EXPECT_EQ(keeper->yellows, 1);
  EXPECT_EQ(keeper->reds, 0);
  EXPECT_EQ(keeper->selectionno, 0);
  // Two messages from the tackler and one from the keeper's first yellow make 3; the keeper's
  // second yellow and his red change nothing and show nothing.
  EXPECT_EQ(TScreenMessage::Count(), 3);
  victim->RedCard();
  EXPECT_EQ(victim->reds, 1);
  EXPECT_EQ(victim->selectionno, 50);
  EXPECT_NE(TScreenMessage::List()->back().message.find("RED CARD!"), std::string::npos);
  TScreenMessage::ResetForTests();
}

TEST_F(PlayerFouls, CleanThroughCountsSentOffButNotKeepers) {
  victim->distancetogoal_opp = 300;
  TPlayer* keeper = AddPlayer(11, 0);
  keeper->distancetogoal_own = 0;
  tackler->distancetogoal_own = 280;   // exactly 2 yards nearer: not enough
  EXPECT_EQ(victim->CleanThrough(), 1);
  tackler->selectionno = 50;
  // 279 is under the limit of 280, so this opponent blocks the run even though 50 marks him as
  // sent off.
  tackler->distancetogoal_own = 279;
  EXPECT_EQ(victim->CleanThrough(), 0);
}

// The same two players recast: the tackler, out of his slide, attacks for the side in possession
// and the victim defends. Positions are multiplied by attack, so they follow the end he shoots at.
class PlayerOffside : public PlayerFouls {
 protected:
  void SetUp() override {
    PlayerFouls::SetUp();
    TEngine_Match::half = 1;
    attacker = tackler;
    defender = victim;
    attacker->currentanim = TPlayer::animStand;
    ball->teaminpossession = attacker->teamid;
    attacker->goalside = 0;
    attack = attacker->GetShootingDirection();
  }
  TPlayer* attacker = nullptr;
  TPlayer* defender = nullptr;
  int attack = 0;
};

TEST_F(PlayerOffside, LastDefenderAtDMinusOneAndAtD) {
  // 100 units from the goal line he attacks: d = 100 + 5 (half a yard) = 105.
  attacker->y = static_cast<float>((800 - 100) * attack);
  // 104 is less than 105, so the defender keeps him onside although he is 4 units farther from the
  // line than the attacker; at 105 he no longer does.
  defender->y = static_cast<float>((800 - 104) * attack);
  attacker->UpdateOffside();
  EXPECT_EQ(attacker->offside, 0);
  defender->y = static_cast<float>((800 - 105) * attack);
  attacker->UpdateOffside();
  EXPECT_EQ(attacker->offside, 1);
  // A keeper nearer the line does not count.
  TPlayer* keeper = AddPlayer(22, 0);
  keeper->y = static_cast<float>(790 * attack);
  attacker->UpdateOffside();
  EXPECT_EQ(attacker->offside, 1);
  // The half-way line is never offside; nor a player goal-side, the carrier or the other side.
  struct Case {
    const char* name;
    float y;
    int goalside;
    bool carrier;
    int state;
  } cases[] = {{"half-way", 0, 0, false, kStateInPlay},
               {"goal-side", 700.0f * attack, 1, false, kStateInPlay},
               {"carrier", 700.0f * attack, 0, true, kStateInPlay},
               {"corner", 700.0f * attack, 0, false, kStateCorner}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    attacker->y = c.y;
    attacker->goalside = c.goalside;
    ball->controlledby = c.carrier ? attacker : nullptr;
    TEngine_Match::state = c.state;
    // Starting from 1 proves that the update itself writes the 0, rather than leaving it from an
    // earlier row.
    attacker->offside = 1;
    attacker->UpdateOffside();
    EXPECT_EQ(attacker->offside, 0);
  }
}

TEST_F(PlayerOffside, FrozenAtTheKickAndPenalised) {
  attacker->x = 33.7f;
  // The stored position is cut toward zero: 33.7 gives 33 and -99.9 gives -99, where rounding down
  // would give -100.
  attacker->y = -99.9f;
  attacker->offside = 1;
  defender->offside = 1;   // never frozen: not the kicking side
  TPlayer::UpdatePositionWhenKickedAll(attacker->teamid);
  EXPECT_EQ(attacker->offsidewhenkicked, 1);
  EXPECT_EQ(defender->offsidewhenkicked, 0);
  EXPECT_EQ(attacker->posxwhenkicked, 33);
  EXPECT_EQ(attacker->posywhenkicked, -99);
  TScreenMessage::ResetForTests();
  // The verdict uses the flag frozen at the kick: the defender's live flag is 1 but his frozen one
  // is 0, so he is not penalised and adds no message.
  EXPECT_EQ(defender->CheckOffside(), 0);
  EXPECT_EQ(attacker->CheckOffside(), 1);
  ASSERT_EQ(TScreenMessage::Count(), 1);
  EXPECT_NE(TScreenMessage::List()->back().message.find("OFFSIDE"), std::string::npos);
  TPlayer::ResetOffsideAll();
  EXPECT_EQ(attacker->offsidewhenkicked, 0);
  EXPECT_EQ(attacker->offside, 0);
  // The reset clears both flags but keeps the position stored at the kick.
  EXPECT_EQ(attacker->posxwhenkicked, 33);
  TScreenMessage::ResetForTests();
}

}  // namespace
