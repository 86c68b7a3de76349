// The saved tournament against the driver that plays it on: whatever the game saves at any step
// of a tournament loads again and plays to its end, and a save the driver could not play on (a
// knock-out side waiting for itself, a round of 16 missing or made of group losers, tables that
// do not match the results, a stage with nothing played before it...) is refused with its
// reason, the lists left as they were.
#include <algorithm>
#include <functional>

#include "nations/data_file.h"
#include "tournament_screens_fixture.h"

namespace {

class SavedTournamentTest : public TournamentScreensTest {
 protected:
  // The save of the tournament held now, as Save writes it (Save itself deletes the file of a
  // tournament with nothing left to play).
  static std::string SaveText() {
    auto bytes = std::make_shared<TByteStream>();
    bytes->WriteLine(std::to_string(gMyProfile->mynationid));
    bytes->WriteLine(std::to_string(gMyProfile->stage));
    TFixture::SaveData(bytes);
    TNation::SaveData(bytes);
    return std::string(bytes->Bytes().begin(), bytes->Bytes().end());
  }

  // The save's text loaded as Load Game loads it; the profile, or null with the log's reason.
  static std::unique_ptr<TProfile> Load(const std::string& text, std::string& refusal) {
    WriteText(TProfile::SavePath(), text);
    LogRecorder log;
    auto profile = TProfile::LoadProfile();
    const std::string prefix = "Saved tournament refused: ";
    for (const std::string& line : log.lines)
      if (line.rfind(prefix, 0) == 0) refusal = line.substr(prefix.size());
    return profile;
  }

  // The user's result in his m-th match, his goals first: in a group a win, a draw or a loss;
  // in the knock-out a win, a shoot-out won, a loss, a shoot-out lost.
  static void EndUsersMatch(TFixture* f, int m) {
    struct Result {
      int mine, theirs, myPens, theirPens;
    };
    const Result group[] = {{2, 1, 0, 0}, {1, 1, 0, 0}, {0, 2, 0, 0}};
    const Result knockout[] = {{1, 0, 0, 0}, {2, 2, 4, 3}, {0, 1, 0, 0}, {1, 1, 2, 4}};
    const Result r = f->stage < 4 ? group[m % 3] : knockout[m % 4];
    if (f->hometeam == gMyProfile->mynationid) EndUserMatch(f, r.mine, r.theirs, r.myPens, r.theirPens);
    else EndUserMatch(f, r.theirs, r.mine, r.theirPens, r.myPens);
  }
};

// Every step of a tournament saves a tournament that loads again: after every press of ">>"
// (a page turned, a fixture simulated, a group's third matchday, the user's match, a stage
// begun, the kit screen left on the third matchday) the save is loaded in its place and the
// same screen shown again, and the tournament still plays to its end. Simulated results are drawn, the user wins, draws, loses and goes to
// shoot-outs; the nations' ranks are those a nations file may give (gaps, equal, 45, both ends).
TEST_F(SavedTournamentTest, ATournamentSavedAndLoadedAfterEveryPressPlaysToItsEnd) {
  struct Case {
    const char* what;
    int nation, seed;
  };
  const Case cases[] = {{"group 1, seed 1", 1, 1}, {"group 5, seed 2", 20, 2}, {"group 8, seed 3", 32, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SeedRnd(c.seed);
    NewTournament(c.nation);
    const int ranks[] = {45, 45, 0, TNation::MIN_RANK, TNation::MAX_RANK, 7, 3, 46};
    for (size_t i = 0; i < TNation::list.size(); ++i) TNation::list[i]->rank = ranks[i % 8];
    int matches = 0, presses = 0;
    bool cancelled = false;
    for (; presses < 400 && gMyProfile->stage < 8; ++presses) {
      TFixture* mine = PressOK();
      // The first kit screen of the third matchday is left with Cancel, which takes back the
      // group's other fixture.
      if (mine && mine->stage == 3 && !cancelled) {
        cancelled = true;
        Press(TScreen_ChooseKits::btn_Cancel);
        ASSERT_EQ(mine->simultaneousfix->result, 0);
      } else if (mine) {
        EndUsersMatch(mine, matches++);
      }
      const std::string screen = ScreenName();
      const int page = TScreen_Groups::grouplist;
      std::string refusal;
      gMyProfile = Load(SaveText(), refusal);
      ASSERT_TRUE(gMyProfile) << "press " << presses << ": " << refusal;
      if (screen == "screen_knockout") TScreen_KnockOut::SetUpScreen();
      else TScreen_Groups::SetUpScreen(page);
    }
    EXPECT_EQ(gMyProfile->stage, 8);
    EXPECT_EQ(Played(), 63);
    EXPECT_GE(matches, 3);
    EXPECT_TRUE(cancelled);
  }
}

// The rules a save must keep to be played on, each broken once on a save of a real tournament
// at the stage given: refused with its reason, the lists left as they were. The saves the
// edits start from, one at the beginning of every stage, load.
TEST_F(SavedTournamentTest, ASaveTheDriverCouldNotPlayOnIsRefusedWithItsReason) {
  SeedRnd(11);
  NewTournament(1);
  std::string bases[9];
  for (int stage = 1; stage <= 8; ++stage) {
    PlayUntilStage(stage);
    bases[stage] = SaveText();
  }
  auto F = [](int id) { return FixtureById(id); };
  auto erase = [](int stage) {
    auto& l = TFixture::list;
    l.erase(std::remove_if(l.begin(), l.end(), [stage](const auto& f) { return f->stage == stage; }), l.end());
  };
  // The nation at the place of a group's table, 1 for the leader.
  auto atPlace = [](int group, int place) {
    TNation::SortList(TNation::SORT_TABLE, true);
    for (const auto& n : TNation::list)
      if (n->group == group && --place == 0) return n->id;
    return 0;
  };
  // The first of the two nations in list order, whose table the check reads first.
  auto firstOf = [](int a, int b) {
    for (const auto& n : TNation::list)
      if (n->id == a || n->id == b) return n->id;
    return 0;
  };
  auto num = [](int n) { return std::to_string(n); };
  struct Case {
    const char* what;
    int stage;
    std::function<std::string()> edit;   // breaks the save, returns the reason expected
  };
  const Case cases[] = {
      {"a nation against itself", 1, [&] { F(1)->awayteam = 1; return "fixture 1 has side 1 twice"; }},
      {"a quarter-final of one round-of-16 fixture's winner twice", 1,
       [&] { F(57)->awayteam = -49; return "fixture 57 has side -49 twice"; }},
      {"a nation twice on a matchday", 1,
       [&] {
         F(18)->awayteam = 1;
         return "fixture 18 side 1 plays twice on matchday 2";
       }},
      {"a group fixture with a nation of another group", 1,
       [&] { F(1)->awayteam = 5; return "fixture 1 side 5 is not of group 1"; }},
      {"32 nations in one group", 1,
       [&] {
         for (const auto& n : TNation::list) n->group = 1;
         return "fixture 3 side 5 is not of group 2";
       }},
      {"32 nations and every group fixture in one group", 1,
       [&] {
         for (const auto& n : TNation::list) n->group = 1;
         for (const auto& f : TFixture::list)
           if (f->stage < 4) f->group = 1;
         return "fixture 49 away side -2: group 2 has no third matchday";
       }},
      {"a group without a third matchday", 1,
       [&] {
         auto& l = TFixture::list;
         l.erase(std::remove_if(l.begin(), l.end(), [](const auto& f) { return f->id == 47 || f->id == 48; }), l.end());
         return "fixture 52 away side -8: group 8 has no third matchday";
       }},
      {"stage 8 with nothing played", 1, [&] { gMyProfile->stage = 8; return "fixture 1 is unplayed at stage 8"; }},
      {"a round of 16 missing from the start", 1,
       [&] {
         erase(4);
         return "stage 4 has no fixtures";
       }},
      {"a fixture played ahead of its stage", 2,
       [&] {
         F(33)->result = 1;
         return "fixture 33 is played at stage 2";
       }},
      {"a result that the tables do not count", 2,
       [&] {
         F(17)->result = 1;
         return "nation " + num(firstOf(F(17)->hometeam, F(17)->awayteam)) + " table does not match its results";
       }},
      {"a score changed under the tables", 2,
       [&] {
         ++F(1)->score2;
         return "nation " + num(firstOf(1, 2)) + " table does not match its results";
       }},
      {"a group match with a shoot-out", 2,
       [&] {
         F(1)->penscore1 = 3;
         return "fixture 1 is a group match with a shoot-out";
       }},
      {"a round-of-16 side before its group is over", 2,
       [&] {
         F(49)->hometeam = 1;
         return "fixture 49 home side 1 is decided before its group is over";
       }},
      {"a group's place in the round of 16 taken twice", 2,
       [&] {
         F(50)->hometeam = -1;
         return "fixture 50 home side -1 comes from where another side comes from";
       }},
      {"a matchday before the saved one unplayed", 3,
       [&] {
         TFixture* f = F(17);
         f->ReverseNationPoints();
         return "fixture 17 is unplayed at stage 3";
       }},
      {"the fixtures of a stage before the saved one gone", 3,
       [&] {
         erase(1);
         return "stage 1 has no fixtures";
       }},
      {"a round of 16 made of group losers", 4,
       [&] {
         const int last = atPlace(1, 4);
         F(49)->hometeam = last;
         F(49)->awayteam = atPlace(2, 3);
         return "fixture 49 home side " + num(last) + " is not in place 1 of group 1";
       }},
      {"a round-of-16 place still waiting once the round begins", 4,
       [&] {
         F(49)->hometeam = -1;
         return "fixture 49 home side -1 is undecided at stage 4";
       }},
      {"an unplayed fixture with a score", 4,
       [&] {
         F(49)->score1 = 2;
         return "fixture 49 is unplayed with a score";
       }},
      {"a knock-out placeholder naming itself", 4,
       [&] {
         F(57)->hometeam = -57;
         return "fixture 57 home side -57 names no fixture of the stage before";
       }},
      {"a knock-out placeholder naming itself at its stage", 5,
       [&] {
         F(57)->hometeam = -57;
         return "fixture 57 home side -57 names no fixture of the stage before";
       }},
      {"a semi-final waiting for a round-of-16 fixture", 5,
       [&] {
         F(61)->hometeam = -49;
         return "fixture 61 home side -49 names no fixture of the stage before";
       }},
      {"a round of 16 missing", 5,
       [&] {
         erase(4);
         return "stage 4 has no fixtures";
       }},
      {"a quarter-final waiting for a fixture that is played", 5,
       [&] {
         F(57)->hometeam = -49;
         return "fixture 57 home side -49 is undecided though that fixture is played";
       }},
      {"a quarter-final side that won nothing", 5,
       [&] {
         TFixture* r16 = F(49);
         const int loser = r16->Winner() == r16->hometeam ? r16->awayteam : r16->hometeam;
         F(57)->hometeam = loser;
         return "fixture 57 home side " + num(loser) + " won no fixture of the stage before";
       }},
      {"one winner in two quarter-finals", 5,
       [&] {
         const int winner = F(57)->hometeam;
         F(58)->hometeam = winner;
         return "fixture 58 home side " + num(winner) + " comes from where another side comes from";
       }},
      {"a knock-out match without a winner", 5,
       [&] {
         TFixture* f = F(49);
         f->score1 = f->score2 = 1, f->penscore1 = f->penscore2 = 0;
         return "fixture 49 has no winner";
       }},
      {"a shoot-out after a decided knock-out match", 5,
       [&] {
         TFixture* f = F(49);
         f->score1 = 2, f->score2 = 1, f->penscore1 = 3, f->penscore2 = 4;
         return "fixture 49 has a shoot-out after a decided match";
       }},
      {"a played fixture with a side undecided", 5,
       [&] {
         F(49)->hometeam = -1;
         return "fixture 49 is played with a side undecided";
       }},
  };
  for (int stage = 1; stage <= 8; ++stage) {
    SCOPED_TRACE("the save at the beginning of stage " + num(stage));
    std::string refusal;
    EXPECT_TRUE(Load(bases[stage], refusal)) << refusal;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string refusal;
    gMyProfile = Load(bases[c.stage], refusal);
    ASSERT_TRUE(gMyProfile) << refusal;
    const std::string reason = c.edit();
    const size_t fixtures = TFixture::list.size();
    const TNation* first = TNation::list.front().get();
    EXPECT_FALSE(Load(SaveText(), refusal));
    EXPECT_EQ(refusal, reason);
    // Refused whole: the lists as they were.
    EXPECT_EQ(TFixture::list.size(), fixtures);
    EXPECT_EQ(TNation::list.front().get(), first);
  }
}

}  // namespace
