// Results: a fixture's line of text, the simulation, the table counters and their reversal, and
// the knock-out slots filled from groups and earlier rounds, up to a whole simulated tournament.
#include "tournament_fixture.h"

namespace {

// Each test starts with nations 1 to 4 in group 1, all of rank 10 and with every counter at 0.
// Level ranks favour neither side, so a test that needs a stronger team sets the ranks itself.
class FixtureResultsTest : public TournamentTest {
 protected:
  void SetUp() override {
    TournamentTest::SetUp();
    for (int id = 1; id <= 4; ++id) MakeNation(id, 10);
  }
  // The list owns the nation; the returned pointer is only good until the list is next reset.
  TNation* MakeNation(int id, int rank) {
    TNation::Create(id, Numbered("N", id), "X", 1, 1, rank, 8, "", "", "", "", "", "", "", "", "", "",
                    "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0);
    return TNation::list.back().get();
  }
  // Only type 1 is put in group 1; quick (0) and knock-out (2) fixtures get group 0. The five
  // zeros leave the fixture unplayed, with no goals or penalties.
  TFixture* Make(int id, int stage, int home, int away, int type) {
    TFixture::Create(id, type == 1 ? 1 : 0, stage, home, away, 0, 0, 0, 0, 0, type);
    return TFixture::list.back().get();
  }
  // Order: played, won, drawn, lost, goals for, goals against, points. Each number is followed by
  // a space, the last one too, so expected strings must end in one: a 3-1 win reads "1 1 0 0 3 1 3
  // ".
  static std::string Counters(const TNation& n) {
    std::string s;
    for (int v : {n.pld, n.won, n.drn, n.lst, n.glsf, n.glsa, n.pts}) s += std::to_string(v) + " ";
    return s;
  }
};

TEST_F(FixtureResultsTest, TheLineOfTextShowsScoresOncePlayedAndMarksTheShootOutWinner) {
  struct Case {
    int result, s1, s2, p1, p2;
    const char* text;
  };
  // The first case carries a 3-1 score with result 0, so it fails if the text looks at the scores
  // rather than at the result flag.
  const Case cases[] = {
      {0, 3, 1, 0, 0, "N1 v N2"},         {1, 3, 1, 0, 0, "N1 3 - 1 N2"},
      {1, 1, 1, 5, 4, "N1 p 1 - 1 N2"},   {1, 2, 2, 3, 4, "N1 2 - 2 N2 p"},
      {1, 0, 0, 0, 0, "N1 0 - 0 N2"},
  };
  TFixture* f = Make(1, 1, 1, 2, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // One fixture serves all the cases, so every field is written each time; otherwise penalties
    // from one case would leak into the next.
    f->result = c.result, f->score1 = c.s1, f->score2 = c.s2, f->penscore1 = c.p1, f->penscore2 = c.p2;
    EXPECT_EQ(f->GetStringFixture(), c.text);
  }
}

// A match's scores as recorded: within the 99 goals a side a fixture (and a save) holds, the
// same winner kept when a match went past them.
TEST_F(FixtureResultsTest, ARecordedResultStaysWithinWhatAFixtureHoldsWithTheSameWinner) {
  struct Case {
    int s1, s2, p1, p2;
    const char* text;
  };
  // Capping each side alone would turn 150-120 into a 99-99 draw, so the loser drops to 98. A true
  // 100-100 does become 99-99, and the shoot-out still decides it. Penalties follow the same rule:
  // 130-131 must leave the away side ahead.
  const Case cases[] = {
      {3, 1, 0, 0, "N1 3 - 1 N2"},       {99, 0, 0, 0, "N1 99 - 0 N2"},
      {120, 3, 0, 0, "N1 99 - 3 N2"},    {3, 120, 0, 0, "N1 3 - 99 N2"},
      {150, 120, 0, 0, "N1 99 - 98 N2"}, {100, 101, 0, 0, "N1 98 - 99 N2"},
      {100, 100, 5, 4, "N1 p 99 - 99 N2"}, {2, 2, 130, 131, "N1 2 - 2 N2 p"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TFixture::ResetForTests();
    TFixture* f = Make(1, 4, 1, 2, 2);
    f->RecordResult(c.s1, c.s2, c.p1, c.p2);
    EXPECT_EQ(f->result, 1);
    EXPECT_EQ(f->GetStringFixture(), c.text);
    // The text shows who won the shoot-out but not its numbers, so the limit on penalties is
    // checked on the fields.
    for (int score : {f->score1, f->score2, f->penscore1, f->penscore2}) EXPECT_LE(score, 99);
  }
}

TEST_F(FixtureResultsTest, TableCountersFollowTheResultAndComeBackOut) {
  struct Case {
    int s1, s2;
    const char* home;
    const char* away;
  };
  const Case cases[] = {{0, 0, "1 0 1 0 0 0 1 ", "1 0 1 0 0 0 1 "},
                        {3, 1, "1 1 0 0 3 1 3 ", "1 0 0 1 1 3 0 "},
                        {0, 2, "1 0 0 1 0 2 0 ", "1 1 0 0 2 0 3 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.s1) + "-" + std::to_string(c.s2));
    TFixture::ResetForTests();
    TFixture* f = Make(1, 1, 1, 2, 1);
    // The penalties and the goal minute have no effect on the table; they are set so that the
    // reversal has something to wipe.
    f->result = 1, f->score1 = c.s1, f->score2 = c.s2, f->penscore1 = 4;
    f->goaltimes1[0] = 5;
    f->FinalizeResult();
    EXPECT_EQ(Counters(*TNation::GetNationById(1)), c.home);
    EXPECT_EQ(Counters(*TNation::GetNationById(2)), c.away);
    f->ReverseNationPoints();
    EXPECT_EQ(Counters(*TNation::GetNationById(1)), "0 0 0 0 0 0 0 ");
    EXPECT_EQ(Counters(*TNation::GetNationById(2)), "0 0 0 0 0 0 0 ");
    // Reversal also returns the fixture itself to unplayed, which lets it be simulated again.
    EXPECT_EQ(f->result + f->score1 + f->score2 + f->penscore1 + f->goaltimes1[0], 0);
  }
  // A quick match changes nothing.
  TFixture* quick = Make(0, 0, 3, 4, 0);
  quick->result = 1, quick->score1 = 2;
  quick->FinalizeResult();
  EXPECT_EQ(Counters(*TNation::GetNationById(3)), "0 0 0 0 0 0 0 ");
}

TEST_F(FixtureResultsTest, SimulatedFixturesKeepTheirRules) {
  int shootOuts = 0;
  // Seeding inside the loop makes each pass repeatable on its own: the seed in the trace is enough
  // to replay a failure.
  for (int seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    TFixture::ResetForTests();
    SeedRnd(seed);
    TFixture* group = Make(1, 1, 1, 2, 1);
    TFixture* ko = Make(2, 4, 3, 4, 2);
    group->PlayMatch();
    ko->PlayMatch();
    EXPECT_EQ(group->result, 1);
    EXPECT_EQ(group->penscore1 + group->penscore2, 0);   // a group fixture may end level
    EXPECT_EQ(ko->result, 1);
    for (const TFixture* f : {group, ko}) {
      // Only a knock-out match can go on past 90 minutes, into extra time.
      const int last = f == group ? 90 : 120;
      int minutes1 = 0, minutes2 = 0;
      for (int m : f->goaltimes1) {
        // An entry of 0 reads as an empty slot, so a goal at the very start must be stored with a
        // minute above 0, or this count falls short of the score.
        minutes1 += m > 0;
        EXPECT_LE(m, last);
      }
      for (int m : f->goaltimes2) {
        minutes2 += m > 0;
        EXPECT_LE(m, last);
      }
      EXPECT_EQ(minutes1, f->score1);   // every goal has its minute, minute 0 included
      EXPECT_EQ(minutes2, f->score2);
    }
    if (ko->score1 == ko->score2) {
      ++shootOuts;
      EXPECT_NE(ko->penscore1, ko->penscore2);
      for (int p : {ko->penscore1, ko->penscore2}) EXPECT_TRUE(p >= 3 && p <= 6) << p;
    } else {
      EXPECT_EQ(ko->penscore1 + ko->penscore2, 0);
    }
  }
  // Guards against an empty pass: with few or no drawn knock-out matches, the penalty checks above
  // would hardly run.
  EXPECT_GT(shootOuts, 10);
}

TEST_F(FixtureResultsTest, TheStrongerSideScoresMoreOften) {
  // A lower rank number means a stronger side.
  TNation::GetNationById(1)->rank = 1;
  TNation::GetNationById(2)->rank = 20;
  SeedRnd(7);
  long long home = 0, away = 0;
  for (int i = 0; i < 3000; ++i) {
    TFixture* f = Make(i, 1, 1, 2, 0);   // quick matches: no table to fill
    f->PlayMatch();
    home += f->score1;
    away += f->score2;
  }
  // A goal goes home with chance 53 in 70.
  EXPECT_NEAR(static_cast<double>(home) / static_cast<double>(home + away), 53.0 / 70, 0.02);
}

// The first run uses another seed, so goals, minutes or points it left behind would show up as a
// difference from the fresh fixture.
TEST_F(FixtureResultsTest, SimulatingAgainAfterTakingBackIsAsIfOnlyTheSecondHappened) {
  TFixture* f = Make(1, 3, 1, 2, 1);
  SeedRnd(99);
  f->PlayMatch();
  f->ReverseNationPoints();
  SeedRnd(4242);
  f->PlayMatch();
  // Taken as strings before the resets below; neither f nor the old nations may be used after
  // those.
  const std::string home = Counters(*TNation::GetNationById(1)), away = Counters(*TNation::GetNationById(2));
  const auto minutes = f->goaltimes1;

  TNation::ResetForTests();
  TFixture::ResetForTests();
  for (int id = 1; id <= 4; ++id) MakeNation(id, 10);
  TFixture* fresh = Make(1, 3, 1, 2, 1);
  // The generator must start from the same seed right before the match, as any draw in between
  // would change the goals.
  SeedRnd(4242);
  fresh->PlayMatch();
  EXPECT_EQ(Counters(*TNation::GetNationById(1)), home);
  EXPECT_EQ(Counters(*TNation::GetNationById(2)), away);
  EXPECT_EQ(fresh->goaltimes1, minutes);
}

TEST_F(FixtureResultsTest, AFinishedGroupFillsItsRoundOf16SlotsOnce) {
  // Nations 1 and 2 level in every count: the lower id wins the group.
  for (int id : {1, 2}) {
    TNation* n = TNation::GetNationById(id);
    // Nation 3 leads on 5 points, so the tie between 1 and 2 is for second place: nation 1 takes
    // it and nation 2 is out.
    n->pts = 4, n->glsf = 3, n->glsa = 1, n->won = 1;
  }
  TNation::GetNationById(3)->pts = 5;
  // In a round of 16 fixture, home side -g waits for the winner of group g and away side -g for
  // its runner-up. Here -1 stands once on each side, so both places of group 1 have a slot.
  TFixture* r16a = Make(49, 4, -1, -2, 2);
  TFixture* r16b = Make(50, 4, -2, -1, 2);
  LogRecorder log;
  TFixture::PopulateRoundOf16(1);
  EXPECT_EQ(r16a->hometeam, 3);
  EXPECT_EQ(r16b->awayteam, 1);
  EXPECT_EQ(r16a->awayteam, -2);   // another group's slot
  EXPECT_EQ(log.lines, (std::vector<std::string>{"PopulateRoundOf16:1", "Group:1 Pos:1 Nid:3", "Group:1 Pos:2 Nid:1"}));
  EXPECT_EQ(TNation::list.front()->id, 3);   // the list stays in table order

  // Nation 4 would now win the group, but the slots hold real ids and no longer match -1, so a
  // repeated call cannot replace a team.
  TNation::GetNationById(4)->pts = 9;   // a second call finds its slots gone
  TFixture::PopulateRoundOf16(1);
  EXPECT_EQ(r16a->hometeam, 3);
  EXPECT_EQ(r16b->awayteam, 1);
}

TEST_F(FixtureResultsTest, AKnockOutWinnerGoesOnToTheNextUnplayedFixture) {
  struct Case {
    int s1, s2, p1, p2;
    int winner;
  };
  // Penalties count only when the goals are level: 1-1 with 4-5 sends nation 2 through.
  const Case cases[] = {{2, 1, 0, 0, 1}, {0, 1, 0, 0, 2}, {1, 1, 4, 5, 2}, {1, 1, 5, 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winner);
    TFixture::ResetForTests();
    // In later rounds a side of -7 waits for the winner of fixture 7. Slot -8 in the next fixture
    // waits for another match and must stay as it is.
    TFixture* played = Make(7, 5, 1, 2, 2);
    TFixture* done = Make(8, 6, -7, -9, 2);   // already played: left alone
    done->result = 1;
    TFixture* next = Make(9, 6, -8, -7, 2);
    played->result = 1, played->score1 = c.s1, played->score2 = c.s2;
    played->penscore1 = c.p1, played->penscore2 = c.p2;
    played->FinalizeResult();
    EXPECT_EQ(done->hometeam, -7);
    EXPECT_EQ(next->awayteam, c.winner);
    EXPECT_EQ(next->hometeam, -8);
  }
  // The final sends nobody on, not even into a fixture of its own round.
  TFixture::ResetForTests();
  TFixture* final = Make(63, 7, 1, 2, 2);
  // Both slots name fixture 63, so they would be filled if the final passed its winner on.
  TFixture* sameRound = Make(64, 7, -63, -63, 2);
  final->result = 1, final->score1 = 1;
  final->FinalizeResult();
  EXPECT_EQ(sameRound->hometeam, -63);
  EXPECT_EQ(sameRound->awayteam, -63);
}

// The shipped tournament simulated from the first matchday to the final: every placeholder is
// filled before its fixture is played, and the final has a winner.
TEST_F(FixtureResultsTest, TheShippedTournamentPlaysThroughToAWinner) {
  gAppLoc = std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/";
  for (int seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    SeedRnd(seed);
    // Every seed needs a new tournament: with results or counters left from the last one, fixtures
    // would be skipped and the game total would be wrong.
    auto profile = TProfile::Create(1);
    for (int stage = 1; stage <= 7; ++stage) {
      for (auto& f : TFixture::list) {
        if (f->stage != stage || f->result != 0) continue;
        // A placeholder is negative and finds no nation, so a slot not filled in time stops the
        // test here, before the match is played.
        ASSERT_NE(TNation::GetNationById(f->hometeam), nullptr) << f->id;
        ASSERT_NE(TNation::GetNationById(f->awayteam), nullptr) << f->id;
        f->PlayMatch();
      }
      // Group places are settled only after the third matchday. Later rounds need no call here, as
      // each match played passes its own winner on.
      if (stage == 3)
        for (int g = 1; g <= 8; ++g) TFixture::PopulateRoundOf16(g);
    }
    int points = 0, games = 0;
    for (const auto& n : TNation::list) points += n->pts, games += n->pld;
    // 48 group fixtures count one game for each of two nations, 96 in all; knock-out matches must
    // add nothing. At 2 points for a draw and 3 for a win, the total lies between 48 x 2 = 96 and
    // 48 x 3 = 144.
    EXPECT_EQ(games, 96);
    EXPECT_GE(points, 96);    // 2 or 3 a group fixture
    EXPECT_LE(points, 144);
    // Relies on the final being the last fixture in the list.
    const TFixture& final = *TFixture::list.back();
    EXPECT_EQ(final.stage, 7);
    EXPECT_EQ(final.result, 1);
    EXPECT_TRUE(final.score1 != final.score2 || final.penscore1 != final.penscore2);
    EXPECT_EQ(profile->Save(), 0);   // over: the save is gone again
    EXPECT_EQ(FileType(TProfile::SavePath()), 0);
  }
}

}  // namespace
