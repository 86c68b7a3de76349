// Goals: who scored, which side it counts for by end and half, the celebration; the penalty
// shoot-out's kicks, record and decision.
#include "rules_fixture.h"

namespace {

// Feeds goals and shoot-out kicks straight into the match rules and checks the score, scorer,
// state, messages and sounds that result. A ball placed by hand stands in for real play: its y
// gives the end, and its last kicker and toucher give the scorer. In normal play the end and the
// half decide the side, while in the shoot-out the sides take turns by kick number. A shoot-out
// runs in a fixed cycle: DoShootOut sets up the first kick, TakeKick takes it, and then either
// GoalScored or the passing of time settles it and moves on to the next.
class GoalsTest : public RulesTest {
 protected:
  // The ball in the net at the given end, last kicked and touched as given.
  static TBall* BallIn(float y, TPlayer* kicker, TPlayer* toucher) {
    TBall* ball = TBall::CreateBall(0, 0, 0);
    ball->y = y;
    ball->lastkickedby = kicker;
    ball->lasttouchedby = toucher;
    return ball;
  }
};

TEST_F(GoalsTest, EachGoalCountsForTheSideThatAttacksThatEnd) {
  struct Case {
    float y;
    int half, side;
  };
  // In odd halves a goal at y of 0 or more counts for side 2 and one below 0 for side 1; in even
  // halves this is reversed. So -530 in half 3 is side 1's goal, and 0 belongs to the +y end.
  const Case cases[] = {
      {530, 1, 2}, {0, 1, 2}, {-530, 1, 1}, {-0.1f, 1, 1},
      {530, 2, 1}, {0, 2, 1}, {-530, 2, 2},
      {530, 3, 2}, {-530, 3, 1},
      {530, 4, 1}, {-530, 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "y " << c.y << " half " << c.half);
    // Builds a new match for each case, since the score, messages and sounds are expected to hold
    // one goal only.
    TearDown();
    SetUp();
    TEngine_Match::half = c.half;
    // A player of side 1 kicks every ball, even where side 2 gets the goal, which shows that the
    // kicker has no say in the side.
    TEngine_Match::GoalScored(BallIn(c.y, Player(1, 9), Player(1, 9)));
    EXPECT_EQ(TEngine_Match::scoreteam1, c.side == 1 ? 1 : 0);
    EXPECT_EQ(TEngine_Match::scoreteam2, c.side == 2 ? 1 : 0);
    EXPECT_EQ(TEngine_Match::lastteamtoscore, c.side);
    EXPECT_EQ(TEngine_Match::lastteamtoscoreid, c.side == 1 ? kId1 : kId2);
    EXPECT_EQ(TEngine_Match::state, 8);
    EXPECT_EQ(TEngine_Match::celebratestarttime, gGameTime);
    EXPECT_EQ(Messages(), std::vector<std::string>{"GOAL!/5000"});
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sndCrowdGoal"});
  }
}

TEST_F(GoalsTest, TheScorer) {
  TPlayer* shooter = Player(2, 9);
  TPlayer* keeper = Player(1, 0);
  TPlayer* defender = Player(1, 4);
  TPlayer* earlier = Player(2, 3);
  struct Case {
    const char* what;
    TPlayer* kicker;
    TPlayer* toucher;
    TPlayer* scorer;
  };
  // The last toucher scores, unless he is the keeper and there is a kicker, who then gets it.
  // Without a toucher the scorer is left alone, but the goal still counts.
  const Case cases[] = {
      {"a clean shot", shooter, shooter, shooter},
      {"parried in by the keeper: the shooter", shooter, keeper, shooter},
      {"deflected in by a defender: the defender", shooter, defender, defender},
      {"the keeper's own kick: the keeper", keeper, keeper, keeper},
      {"a keeper's touch with no kicker: the keeper", nullptr, keeper, keeper},
      {"no toucher: the last scorer stays", shooter, nullptr, earlier},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The goal before left the state at 8, so play is put back to 1. The score is not reset and
    // adds up over the six cases.
    TEngine_Match::state = 1;
    TEngine_Match::lastgoalscorer = earlier;
    TEngine_Match::GoalScored(BallIn(530, c.kicker, c.toucher));
    EXPECT_EQ(TEngine_Match::lastgoalscorer, c.scorer);
  }
  // A defender's own goal still counts by the end: side 2 attacks +y in half 1.
  EXPECT_EQ(TEngine_Match::scoreteam2, 6);
}

TEST_F(GoalsTest, ShootOutDecision) {
  struct Case {
    int n, p1, p2, decided;
  };
  // n is the number of kicks taken, the latest included. Up to ten, it is decided once a side
  // cannot catch up: at 7 kicks and 4-1, side 2 has two left and reaches 3 at most, while at 4-2
  // it can still level. After ten, a lead counts only when n is even.
  const Case cases[] = {
      {0, 0, 0, 0}, {5, 3, 0, 0}, {5, 0, 3, 0},
      {6, 3, 0, 1}, {6, 3, 1, 0}, {6, 0, 3, 1},
      {7, 4, 1, 1}, {7, 1, 3, 1}, {7, 4, 2, 0}, {7, 2, 3, 0},
      {8, 4, 2, 1}, {8, 2, 4, 1}, {8, 3, 2, 0},
      {9, 5, 3, 1}, {9, 3, 4, 1}, {9, 4, 3, 0},
      {10, 4, 3, 1}, {10, 4, 4, 0},
      {11, 5, 4, 0}, {11, 4, 4, 0}, {12, 5, 4, 1}, {12, 5, 5, 0},
      {13, 6, 5, 0}, {40, 15, 14, 1}, {40, 15, 15, 0},
  };
  for (const Case& c : cases) {
    TEngine_Match::penshootoutnumber = c.n;
    TEngine_Match::penscore1 = c.p1;
    TEngine_Match::penscore2 = c.p2;
    EXPECT_EQ(TEngine_Match::CheckShootOutComplete(), c.decided) << c.n << " kicks, " << c.p1 << "-" << c.p2;
  }
}

TEST_F(GoalsTest, ShootOutKicksAlternateAndScoredOnesAreRecorded) {
  TEngine_Match::half = 5;
  TEngine_Match::state = 1;
  TEngine_Match::DoShootOut();   // from the end of extra time
  EXPECT_EQ(TEngine_Match::penshootoutnumber, 1);
  EXPECT_EQ(TEngine_Match::state, 9);
  EXPECT_EQ(TBall::GetActiveBall()->teaminpossession, kId1);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"sndCrowdGoal", "sndWhistle"}));

  // Kick 1 scored: side 1's shoot-out goal, no Goal! state and no match goal.
  TakeKick();
  TEngine_Match::GoalScored(BallIn(-530, Player(1, 10), Player(1, 10)));
  EXPECT_EQ(TEngine_Match::penscore1, 1);
  EXPECT_EQ(TEngine_Match::scoreteam1 + TEngine_Match::scoreteam2, 0);
  EXPECT_EQ(TEngine_Match::lastteamtoscore, 0);
  EXPECT_EQ(TEngine_Match::penshootoutrecord[1], 1);
  EXPECT_EQ(TEngine_Match::penshootoutnumber, 2);
  EXPECT_EQ(TEngine_Match::state, 9);
  EXPECT_EQ(TBall::GetActiveBall()->teaminpossession, kId2);
  EXPECT_TRUE(Messages().size() <= 1) << "at most the Penalties message of kick 1";

  // Kick 2 missed: the cheer plays all the same, and nothing is recorded.
  Sounds();
  TakeKick();
  // A miss is never reported as such: the kick ends when enough game time has passed without a
  // goal and UpdateMatchTime runs.
  gGameTime += 2501;
  TEngine_Match::UpdateMatchTime();
  EXPECT_EQ(TEngine_Match::penshootoutrecord[2], 0);
  EXPECT_EQ(TEngine_Match::penscore2, 0);
  EXPECT_EQ(TEngine_Match::penshootoutnumber, 3);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"sndCrowdGoal", "sndWhistle"}));
}

TEST_F(GoalsTest, SuddenDeathEndsAfterKickTwelve) {
  TEngine_Match::half = 5;
  TEngine_Match::state = 1;
  TEngine_Match::DoShootOut();
  // Both sides score their first five, side 1 scores kick 11 and side 2 misses kick 12.
  while (TEngine_Match::state == 9) {
    // Read before the kick is settled, because that moves the number on to the next kick.
    const int kick = TEngine_Match::penshootoutnumber;
    TakeKick();
    if (kick <= 11) {
      // Odd kicks are side 1's, so it scores six (1, 3, 5, 7, 9, 11) and side 2 five (2 to 10).
      TEngine_Match::GoalScored(BallIn(-530, Player(kick % 2 == 1 ? 1 : 2, 10), nullptr));
    } else {
      gGameTime += 2501;
      TEngine_Match::UpdateMatchTime();
    }
  }
  EXPECT_EQ(TEngine_Match::state, 11);
  // The number moves on after the deciding kick too, so it ends one past the twelve taken.
  EXPECT_EQ(TEngine_Match::penshootoutnumber, 13);
  EXPECT_EQ(TEngine_Match::penscore1, 6);
  EXPECT_EQ(TEngine_Match::penscore2, 5);
  EXPECT_EQ(TEngine_Match::celebratestarttime, gGameTime);
  EXPECT_EQ(TEngine_Match::GetWinningClub(), TEngine_Match::club1.get());
}

TEST_F(GoalsTest, ALongSuddenDeathNeverWritesPastTheRecord) {
  TEngine_Match::half = 5;
  TEngine_Match::state = 1;
  TEngine_Match::DoShootOut();
  // Every kick scored: level after every pair, so it goes on well past kick 98.
  while (TEngine_Match::penshootoutnumber < 150) {
    TakeKick();
    TEngine_Match::GoalScored(BallIn(-530, nullptr, nullptr));
  }
  // Kick 149 was side 1's, which leads 75-74, but side 2 still has its answer to come, so the
  // shoot-out stays open.
  EXPECT_EQ(TEngine_Match::state, 9);
  EXPECT_EQ(TEngine_Match::penscore1 + TEngine_Match::penscore2, 149);
  // Stops the test here if the record is too short, before entry 149 is read.
  ASSERT_GE(TEngine_Match::penshootoutrecord.size(), 150u);
  EXPECT_EQ(TEngine_Match::penshootoutrecord[149], 1);
  // The record is indexed by kick number from 1, so entry 0 stays unused.
  EXPECT_EQ(TEngine_Match::penshootoutrecord[0], 0);
}

}  // namespace
