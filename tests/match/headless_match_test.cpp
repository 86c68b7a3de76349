// The headless match's options: the settings it is given decide it, and no options file is read
// or written; the away side's kit; bad options are refused before anything runs. (That the same options give
// the same match, bit for bit: match_determinism_test.cpp and the goldens.)
#include "match_fixture.h"

#include <filesystem>
#include <fstream>

#include "run/headless_match.h"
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

TEST_F(HeadlessMatchTest, TheRunPlaysWithTheSettingsItIsGivenAndWritesNoOptionsFile) {
  // The game's options file in the folder, if any, is neither read nor written.
  std::filesystem::create_directories(save.path() + "/Settings");
  const std::string path = save.path() + "/Settings/Options.ini";
  const std::string left = "difficulty=1\nmatchlength=3\n";
  for (bool fileLeft : {false, true}) {
    SCOPED_TRACE(fileLeft ? "a file left in the folder" : "no file");
    std::filesystem::remove(path);
    if (fileLeft) std::ofstream(path) << left;
    THeadlessMatchOptions o = Options(1);
    o.settings.difficulty = 3;
    o.settings.matchlength = 7;
    o.stopAfterMs = 2000;
    TMatchSettings seen;
    o.onUpdate = [&] { seen = MatchSettings(); };
    const THeadlessMatchResult r = RunHeadlessMatch(o);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.minutes, 7);
    EXPECT_EQ(seen.difficulty, 3);
    EXPECT_EQ(seen.matchlength, 7);
    EXPECT_EQ(ReadText(path), fileLeft ? left : "");
  }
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
    o.settings.matchlength = c.minutes;
    o.settings.difficulty = c.difficulty;
    EXPECT_NE(RunHeadlessMatch(o).error, "") << c.minutes << " " << c.difficulty;
  }
}

}  // namespace
