// Matches one after another in one process: a match plays bit for bit as it did before another
// one ran, so nothing a match leaves behind lives outside the match value that a new match
// replaces.
#include <memory>
#include <string>
#include <vector>

#include "match/match_state.h"
#include "match_fixture.h"
#include "run/headless_match.h"
#include "support/temp_dir.h"
#include "team/club.h"

namespace {

class MatchValueTest : public MatchTest {
 protected:
  // A short match: the walk out, kick-off and some ten minutes of play, every frame drawn.
  THeadlessMatchOptions Options(int seed, const char* home, const char* away, int rain) {
    THeadlessMatchOptions o;
    o.seed = seed;
    o.home = home;
    o.away = away;
    o.rain = rain;
    o.stopAfterMs = 25000;
    o.appLoc = std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/";
    o.saveLoc = save.path() + "/";
    return o;
  }
  TempDir save;
};

TEST_F(MatchValueTest, AMatchPlaysTheSameAfterAnotherOne) {
  const THeadlessMatchOptions match = Options(3, "BRA", "GER", 0);
  const THeadlessMatchResult first = RunHeadlessMatch(match);
  ASSERT_EQ(first.error, "");
  ASSERT_GT(first.updates, 1000);

  // Each leaves other sides, kits, images, players, balls, marks, rain, statistics, replay
  // frames and a camera behind; the knock-out with a human side also the human's commands.
  struct Case {
    const char* name;
    THeadlessMatchOptions before;
  };
  THeadlessMatchOptions rainy = Options(8, "ITA", "NED", 1);
  rainy.settings.difficulty = 3;
  rainy.settings.matchlength = 5;
  THeadlessMatchOptions knockout = Options(5, "ARG", "ENG", -1);
  knockout.matchtype = 1;
  knockout.controller1 = 1;
  knockout.settings.difficulty = 1;
  for (const Case& c : {Case{"rain, other sides, another length", rainy},
                        Case{"a knock-out with a human side", knockout}}) {
    SCOPED_TRACE(c.name);
    const THeadlessMatchResult before = RunHeadlessMatch(c.before);
    ASSERT_EQ(before.error, "");
    ASSERT_NE(before.positionDigest, first.positionDigest);
    const THeadlessMatchResult again = RunHeadlessMatch(match);
    EXPECT_EQ(again.Summary(), first.Summary());
  }
}

// A new match is the match value at its start, seen through the names the match code uses:
// what a match filled in is gone, and the values that do not start at zero are back.
TEST_F(MatchValueTest, ANewMatchStartsFromTheStartValues) {
  TEngine_Match::club1 = std::make_unique<TClub>();
  TEngine_Match::state = kStateInPlay;
  TEngine_Match::scl = 3;
  TEngine_Match::penshootoutrecord.assign(120, 1);
  TBall::CreateBall(0, 0, 0);
  TPitchMark::lmarks.emplace_back();
  TWeather::doingweather = 1;
  TMatchStats::goals.emplace_back();
  THumanInput::command[1].stickx = 1;
  ASSERT_EQ(Match().engine.state, kStateInPlay);
  ASSERT_EQ(Match().ball.list->size(), 1u);

  NewMatch();
  EXPECT_FALSE(TEngine_Match::club1);
  EXPECT_EQ(TEngine_Match::state, kStateTunnel);
  EXPECT_EQ(TEngine_Match::scl, 2.0f);
  EXPECT_EQ(TEngine_Match::penshootoutrecord, std::vector<int>(99, 0));
  EXPECT_FALSE(TBall::list);
  EXPECT_TRUE(TPitchMark::lmarks.empty());
  EXPECT_EQ(TWeather::doingweather, 0);
  EXPECT_TRUE(TMatchStats::goals.empty());
  EXPECT_EQ(THumanInput::command[1], THumanCommand{});
}

}  // namespace
