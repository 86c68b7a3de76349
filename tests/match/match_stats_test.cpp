// The match's counters: what counts as a shot and as a save, goals credited with their
// scorer (own goals marked), the restarts and the set-up's reset.
#include "match/match_stats.h"

#include "rules_fixture.h"

namespace {

class MatchStatsTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    TMatchStats::Reset();
    ball = TBall::CreateBall(0, 0, 0);
    home = TEngine_Match::club1->squad[5];
    away = TEngine_Match::club2->squad[5];
    awayKeeper = TEngine_Match::club2->squad[0];
    homeKeeper = TEngine_Match::club1->squad[0];
  }
  void TearDown() override {
    TMatchStats::Reset();
    RulesTest::TearDown();
  }
  // A kick of the given kind as the kick button plays it: the ball's kick time moves on.
  void Kick(TPlayer* kicker, int state, int kind) {
    gGameTime += 100;
    ball->kicktime = gGameTime;
    ball->lastkickedby = ball->lasttouchedby = kicker;
    ball->controlledby = nullptr;
    TMatchStats::CountShot(*kicker, state, kind, *ball);
  }
  TBall* ball = nullptr;
  TPlayer *home = nullptr, *away = nullptr, *homeKeeper = nullptr, *awayKeeper = nullptr;
};

TEST_F(MatchStatsTest, AShotIsAShotKindInOpenPlayAFreeKickOrAPenalty) {
  struct Case { int state, kind; bool shot; } cases[] = {
      {kStateInPlay, 2, true},       {kStateFreeKick, 2, true},   {kStatePenalty, 2, true},
      {kStateInPlay, 1, false},      {kStateInPlay, 3, false},    {kStateInPlay, 4, false},
      {kStateCorner, 2, false},      {kStateThrowIn, 2, false},   {kStateGoalKick, 2, false},
      {kStateShootOut, 2, false},    {kStateCentre, 2, false},
  };
  for (const Case& c : cases) {
    TMatchStats::Reset();
    Kick(home, c.state, c.kind);
    EXPECT_EQ(TMatchStats::sides[0].shots, c.shot ? 1 : 0) << c.state << " " << c.kind;
    EXPECT_EQ(TMatchStats::sides[1].shots, 0);
  }
}

TEST_F(MatchStatsTest, AKeeperSavesEachShotOfTheOtherSideOnce) {
  // Caught or parried, the first touch of the other keeper is a save; the next is not.
  Kick(home, kStateInPlay, 2);
  TMatchStats::CountSave(*awayKeeper, *ball);
  TMatchStats::CountSave(*awayKeeper, *ball);
  EXPECT_EQ(TMatchStats::sides[1].saves, 1);

  // His own side's shot, a shot someone has touched since, a pass and a ball under control
  // are no saves.
  Kick(away, kStateInPlay, 2);
  TMatchStats::CountSave(*awayKeeper, *ball);
  Kick(home, kStateInPlay, 2);
  gGameTime += 50;
  ball->kicktime = gGameTime;   // deflected on the way
  TMatchStats::CountSave(*awayKeeper, *ball);
  Kick(home, kStateInPlay, 1);
  TMatchStats::CountSave(*awayKeeper, *ball);
  Kick(home, kStateInPlay, 2);
  ball->controlledby = away;
  TMatchStats::CountSave(*awayKeeper, *ball);
  EXPECT_EQ(TMatchStats::sides[1].saves, 1);
  EXPECT_EQ(TMatchStats::sides[0].saves, 0);

  // The other keeper saves the other side's shot.
  Kick(away, kStateFreeKick, 2);
  TMatchStats::CountSave(*homeKeeper, *ball);
  EXPECT_EQ(TMatchStats::sides[0].saves, 1);
}

TEST_F(MatchStatsTest, GoalsAreCreditedWithScorerMinuteAndOwnGoals) {
  // Side 1 attacks -y in the first half.
  TEngine_Match::matchmin = 23;
  ball->y = static_cast<float>(-TPitch::goalline - 5);
  ball->lasttouchedby = ball->lastkickedby = home;
  TEngine_Match::GoalScored(ball);
  TEngine_Match::state = kStateInPlay;
  TEngine_Match::matchmin = 67;
  ball->lasttouchedby = ball->lastkickedby = away;   // into his own goal
  TEngine_Match::GoalScored(ball);
  ASSERT_EQ(TMatchStats::goals.size(), 2u);
  EXPECT_EQ(TEngine_Match::scoreteam1, 2);
  const TMatchGoal& first = TMatchStats::goals[0];
  const TMatchGoal& second = TMatchStats::goals[1];
  EXPECT_EQ(first.side, 1);
  EXPECT_FALSE(first.ownGoal);
  EXPECT_EQ(TMatchStats::GoalText(first, "HOM", "AWY"),
            "23' HOM #" + std::to_string(home->selectionno + 1));
  EXPECT_EQ(second.side, 1);
  EXPECT_TRUE(second.ownGoal);
  EXPECT_EQ(TMatchStats::GoalText(second, "HOM", "AWY"),
            "67' HOM, own goal by AWY #" + std::to_string(away->selectionno + 1));
  TMatchGoal unknown;
  unknown.side = 2;
  unknown.minute = 5;
  EXPECT_EQ(TMatchStats::GoalText(unknown, "HOM", "AWY"), "5' AWY (scorer unknown)");

  // A shoot-out kick is no goal of the match.
  TEngine_Match::state = kStateShootOutTaken;
  TEngine_Match::penshootoutnumber = 1;
  TEngine_Match::GoalScored(ball);
  EXPECT_EQ(TMatchStats::goals.size(), 2u);
}

TEST_F(MatchStatsTest, CornersFoulsCardsAndOffsidesCountForTheirSide) {
  TEngine_Match::SetUpSetPiece(kStateCorner, 2, 0, 0);
  TMatchStats::CountFoul(*home);
  TMatchStats::CountCard(*home, false);
  TMatchStats::CountCard(*home, true);
  TMatchStats::CountOffside(*away);
  const TMatchSideStats& h = TMatchStats::sides[0];
  const TMatchSideStats& a = TMatchStats::sides[1];
  EXPECT_EQ(a.corners, 1);
  EXPECT_EQ(h.corners, 0);
  EXPECT_EQ(h.fouls, 1);
  EXPECT_EQ(h.yellows, 1);
  EXPECT_EQ(h.reds, 1);
  EXPECT_EQ(a.offsides, 1);
  // A player of neither side (a replay's) counts for nobody; the reset clears everything.
  TPlayer stranger;
  stranger.teamid = 999;
  TMatchStats::CountFoul(stranger);
  EXPECT_EQ(h.fouls + a.fouls, 1);
  TMatchStats::Reset();
  EXPECT_EQ(TMatchStats::sides[0].fouls, 0);
  EXPECT_EQ(TMatchStats::sides[1].corners, 0);
}

}  // namespace
