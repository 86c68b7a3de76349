// Human play as regression tests: each demo in tests/demo/demos/ (a human scoring, a human
// fouling and booked, a human in a penalty shoot-out) is played again and must give the match
// summary stored beside it, down to the digest of every position after every update. Dropping
// the one press that decides the moment must change the match.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ball/ball.h"
#include "run/demo_run.h"
#include "match/engine_match.h"
#include "match/match_stats.h"
#include "players/player.h"
#include "team/club.h"
#include "support/temp_dir.h"

namespace {

const std::string kDemos = std::string(CORVANE_SOURCE_DIR) + "/tests/demo/demos/";

struct DemoCase {
  const char* name;
  // Of the human's side (the home side in every demo): the count that marks the moment.
  std::function<int()> moment;
  const char* what;
};

int HomeGoals() { return TEngine_Match::scoreteam1; }
int HomeFouls() { return TMatchStats::sides[0].fouls; }
// A shoot-out kick of his side under way: it was kicked last by one of them.
int HomeShootOutKick() {
  const TBall* ball = TBall::GetActiveBall();
  return TEngine_Match::state == kStateShootOutTaken && ball && ball->lastkickedby &&
                 TEngine_Match::club1 && ball->lastkickedby->teamid == TEngine_Match::club1->id
             ? 1
             : 0;
}

const DemoCase kCases[] = {
    {"human_scores", HomeGoals, "his goal"},
    {"human_fouls_booked", HomeFouls, "his foul"},
    {"human_shootout", HomeShootOutKick, "his penalty kick in the shoot-out"},
};

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DemoPlay : public testing::TestWithParam<DemoCase> {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(LoadDemoFile(kDemos + GetParam().name + ".demo", demo, error)) << error;
  }
  // Plays a demo and notes the first update at which the moment's count went up.
  THeadlessMatchResult Play(const TDemo& d, int& momentUpdate) {
    momentUpdate = -1;
    int update = 0;
    const DemoCase& c = GetParam();
    THeadlessMatchResult r = PlayDemo(d, appLoc, save.path() + "/", [&] {
      ++update;
      if (momentUpdate < 0 && c.moment() > 0) momentUpdate = update;
    });
    return r;
  }
  TDemo demo;
  TempDir save;
  const std::string appLoc = std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/";
};

// One play serves both checks: the match as recorded, then the same demo without the press
// that decides its moment. The press is the last new press of the human's kick key before the
// moment, with the updates it stayed pending; without it the match must go another way.
TEST_P(DemoPlay, PlaysAsRecordedAndTheDecisivePressDecidesTheMatch) {
  int moment = -1;
  const THeadlessMatchResult played = Play(demo, moment);
  ASSERT_EQ(played.error, "");
  EXPECT_EQ(played.Summary(), ReadText(kDemos + GetParam().name + ".txt"));
  ASSERT_GT(moment, 0) << GetParam().what << " never happens";

  std::vector<THumanCommand>& human = demo.commands[0];
  int press = -1;
  for (int i = std::min(moment, demo.Updates()) - 1; i > 0 && press < 0; --i)
    if (human[size_t(i)].keys.kickhits > 0 && human[size_t(i) - 1].keys.kickhits == 0) press = i;
  ASSERT_GT(press, 0);
  for (size_t i = size_t(press); i < human.size() && human[i].keys.kickhits > 0; ++i)
    human[i].keys.kickhits = 0;

  int after = -1;
  const THeadlessMatchResult dropped = Play(demo, after);
  ASSERT_EQ(dropped.error, "");
  EXPECT_NE(dropped.positionDigest, played.positionDigest);
  EXPECT_NE(after, moment) << GetParam().what << " still comes at the same update";
}

INSTANTIATE_TEST_SUITE_P(Demos, DemoPlay, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DemoCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
