// The same seed twice in one process: every update's positions (players, balls) and match
// state are the same, update for update. (Two processes: the ctest match_sim_repeatable.)
#include <cstdint>

#include "shell/headless_match.h"
#include "match_fixture.h"
#include "support/temp_dir.h"

namespace {

class MatchDeterminismTest : public MatchTest {
 protected:
  // The digest of each update's positions alone, one per update.
  std::vector<uint64_t> Play(int seed, int rain, bool render, THeadlessMatchResult& r) {
    THeadlessMatchOptions o;
    o.seed = seed;
    o.difficulty = 3;
    o.rain = rain;
    o.render = render;
    o.stopAfterMs = 40000;   // the walk out, kick-off and some fifteen minutes of play
    o.appLoc = std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/";
    o.saveLoc = save.path() + "/";
    std::vector<uint64_t> perUpdate;
    o.onUpdate = [&perUpdate] { perUpdate.push_back(MixPositionDigest(0)); };
    r = RunHeadlessMatch(o);
    return perUpdate;
  }
  TempDir save;
};

TEST_F(MatchDeterminismTest, ASeedReplaysEveryPositionOfEveryUpdate) {
  // Drawn and dry, and undrawn in the rain (drawing changes no play; the rain may).
  for (int rain : {0, 1}) {
    SCOPED_TRACE("rain " + std::to_string(rain));
    THeadlessMatchResult first, second;
    const std::vector<uint64_t> a = Play(7, rain, rain == 0, first);
    const std::vector<uint64_t> b = Play(7, rain, rain == 0, second);
    ASSERT_EQ(first.error, "");
    ASSERT_GT(a.size(), 2000u);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
      ASSERT_EQ(a[i], b[i]) << "the runs part at update " << i + 1;
    }
    EXPECT_EQ(first.positionDigest, second.positionDigest);
    EXPECT_EQ(first.frameDigest, second.frameDigest);
    EXPECT_EQ(first.Summary(), second.Summary());
  }
}

TEST_F(MatchDeterminismTest, TheDigestSeesTheMatchMove) {
  THeadlessMatchResult one, other;
  const std::vector<uint64_t> a = Play(7, 0, false, one);
  const std::vector<uint64_t> b = Play(8, 0, false, other);
  ASSERT_EQ(one.error, "");
  // Positions change from update to update, and another seed plays another match.
  size_t changes = 0;
  for (size_t i = 1; i < a.size(); ++i) changes += a[i] != a[i - 1] ? 1 : 0;
  EXPECT_GT(changes, a.size() / 2);
  EXPECT_NE(one.positionDigest, other.positionDigest);
  EXPECT_NE(a, b);
}

}  // namespace
