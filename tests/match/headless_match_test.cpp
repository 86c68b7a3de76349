// A whole headless match: the same options give the same match, bit for bit, and the run
// keeps its invariants; bad options are refused before anything runs.
#include "match_fixture.h"

#include <filesystem>
#include <fstream>

#include "shell/headless_match.h"
#include "menus/options_store.h"
#include "support/temp_dir.h"

namespace {

class HeadlessMatchTest : public MatchTest {
 protected:
  THeadlessMatchOptions Options(int seed) {
    THeadlessMatchOptions o;
    o.seed = seed;
    o.appLoc = std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/";
    o.saveLoc = save.path() + "/";
    return o;
  }
  TempDir save;
};

TEST_F(HeadlessMatchTest, ASeedPlaysTheSameMatchEveryTime) {
  const THeadlessMatchResult first = RunHeadlessMatch(Options(1));
  ASSERT_EQ(first.error, "");
  const THeadlessMatchResult again = RunHeadlessMatch(Options(1));
  EXPECT_EQ(first.Summary(), again.Summary());
  EXPECT_NE(first.frameDigest, 0u);

  // Invariants of any run: it starts in the tunnel, counts one update per step of the match's
  // time, never ends past its time limit, and reports a state of the table.
  ASSERT_FALSE(first.changes.empty());
  EXPECT_EQ(first.changes.front(), "minute 0: Tunnel");
  EXPECT_GT(first.updates, 0);
  EXPECT_LE(first.gameTimeMs, 3 * 60000 * 3 / 2 + 5 * 60000);
  EXPECT_EQ(first.updates, first.gameTimeMs / 16);
  EXPECT_GE(first.finalState, 0);
  EXPECT_LE(first.finalState, 11);
  const std::string summary = first.Summary();
  for (const char* key : {"result: ", "final_state: ", "updates: ", "frame_digest: "})
    EXPECT_NE(summary.find(std::string("\n") + key), std::string::npos) << key;

  // Without drawing the simulation is the same.
  THeadlessMatchOptions blind = Options(1);
  blind.render = false;
  const THeadlessMatchResult unseen = RunHeadlessMatch(blind);
  EXPECT_EQ(unseen.updates, first.updates);
  EXPECT_EQ(unseen.changes, first.changes);
  EXPECT_EQ(unseen.finalState, first.finalState);
}

TEST_F(HeadlessMatchTest, AnOptionsFileLeftInTheFolderDoesNotDecideTheRun) {
  // A finished match saves the options, and a match reads them at its start: a later run in
  // the same folder must still play at its own difficulty and length.
  std::filesystem::create_directories(save.path() + "/Settings");
  std::ofstream(save.path() + "/Settings/Options.ini") << "difficulty=1\nmatchlength=3\n";
  THeadlessMatchOptions o = Options(1);
  o.difficulty = 3;
  o.minutes = 7;
  o.stopAfterMs = 2000;
  ASSERT_EQ(RunHeadlessMatch(o).error, "");
  EXPECT_EQ(TScreen_Options::difficulty, 3);
  EXPECT_EQ(TScreen_Options::matchlength, 7);
}

TEST_F(HeadlessMatchTest, TheAwaySideWearsItsAwayKitOnlyWhenTheHomeKitsClash) {
  struct Case {
    const char *home, *away;
    int kitchoice2;
  };
  // England's home shirt is white, Spain's red; Switzerland and Chile both play in red and white.
  const Case cases[] = {{"ESP", "ENG", 0}, {"SUI", "CHI", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.home) + " v " + c.away);
    THeadlessMatchOptions o = Options(1);
    o.home = c.home;
    o.away = c.away;
    o.stopAfterMs = 100;
    int kit1 = -1, kit2 = -1;
    o.onUpdate = [&] {
      kit1 = TEngine_Match::kitchoice1;
      kit2 = TEngine_Match::kitchoice2;
    };
    ASSERT_EQ(RunHeadlessMatch(o).error, "");
    EXPECT_EQ(kit1, 0);
    EXPECT_EQ(kit2, c.kitchoice2);
  }
}

TEST_F(HeadlessMatchTest, BadOptionsAreRefused) {
  struct Case { int minutes, difficulty; } cases[] = {{4, 2}, {0, 2}, {3, 0}, {7, 4}};
  for (const Case& c : cases) {
    THeadlessMatchOptions o = Options(1);
    o.minutes = c.minutes;
    o.difficulty = c.difficulty;
    EXPECT_NE(RunHeadlessMatch(o).error, "") << c.minutes << " " << c.difficulty;
  }
}

}  // namespace
