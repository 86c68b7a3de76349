// The same seed twice in one process: every update's positions (players, balls) and match
// state, and every drawn frame, are the same, update for update, a whole match after a whole
// match; and a match drawn and one not drawn play alike. Across processes the goldens
// (tests/goldens/) hold each run's summary fixed.
#include <cstdint>

#include "run/headless_match.h"
#include "match_fixture.h"
#include "platform/graphics.h"
#include "support/temp_dir.h"

namespace {

// One entry per update: the digest of its positions and state, and the digest of the frame
// drawn after it (0 when nothing is drawn).
struct TUpdateTrace {
  std::vector<uint64_t> positions;
  std::vector<uint64_t> frames;
};

class MatchDeterminismTest : public MatchTest {
 protected:
  // stopAfterMs 0 plays the whole match.
  TUpdateTrace Play(int seed, int rain, bool render, int stopAfterMs, THeadlessMatchResult& r) {
    THeadlessMatchOptions o;
    o.seed = seed;
    o.settings.difficulty = 3;
    o.rain = rain;
    o.render = render;
    o.stopAfterMs = stopAfterMs;
    o.appLoc = std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/";
    o.saveLoc = save.path() + "/";
    TUpdateTrace trace;
    o.onUpdate = [&trace, render] {
      trace.positions.push_back(MixPositionDigest(0));
      trace.frames.push_back(render ? LastFrameDigest().hash : 0);
    };
    r = RunHeadlessMatch(o);
    return trace;
  }
  TempDir save;
};

// Where two traces first part, or "" when they never do.
template <typename T>
std::string FirstParting(const std::vector<T>& a, const std::vector<T>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) return "the runs part at update " + std::to_string(i + 1);
  return a.size() == b.size() ? "" : "the runs differ in length";
}

// A summary without its frame digest line, which only a drawn run fills.
std::string WithoutFrames(std::string summary) {
  const size_t at = summary.find("\nframe_digest: ");
  if (at != std::string::npos) summary.erase(at + 1, summary.find('\n', at + 1) - at);
  return summary;
}

TEST_F(MatchDeterminismTest, AWholeMatchReplaysEveryPositionAndFrameOfEveryUpdate) {
  // The second run follows a whole match in the same process: nothing of the first, its extra
  // time and shoot-out included, may be read in the second.
  THeadlessMatchResult first, second;
  const TUpdateTrace a = Play(7, 0, true, 0, first);
  const TUpdateTrace b = Play(7, 0, true, 0, second);
  ASSERT_EQ(first.error, "");
  ASSERT_GT(a.positions.size(), 2000u);
  EXPECT_EQ(FirstParting(a.positions, b.positions), "");
  EXPECT_EQ(FirstParting(a.frames, b.frames), "");
  EXPECT_EQ(first.Summary(), second.Summary());

  // Invariants of any whole run: it starts in the tunnel, counts one update per step of the
  // match's time, never ends past its time limit, and ends in a state of the table.
  ASSERT_FALSE(first.changes.empty());
  EXPECT_EQ(first.changes.front(), "minute 0: Tunnel");
  EXPECT_TRUE(first.ended);
  EXPECT_EQ(first.updates, static_cast<int>(a.positions.size()));
  EXPECT_EQ(first.updates, first.gameTimeMs / 16);
  EXPECT_LE(first.gameTimeMs, 3 * 60000 * 3 / 2 + 5 * 60000);
  EXPECT_GE(first.finalState, 0);
  EXPECT_LE(first.finalState, 11);
  EXPECT_NE(first.frameDigest, 0u);
  const std::string summary = first.Summary();
  for (const char* key : {"result: ", "final_state: ", "updates: ", "frame_digest: "})
    EXPECT_NE(summary.find(std::string("\n") + key), std::string::npos) << key;
}

TEST_F(MatchDeterminismTest, DrawingChangesNoPlay) {
  // In the rain, where a drawn frame has the most to draw: drawing fixes each player's sheet
  // frame, which the contact tests read, and nothing else of the play.
  THeadlessMatchResult drawn, unseen;
  const TUpdateTrace a = Play(7, 1, true, 40000, drawn);
  const TUpdateTrace b = Play(7, 1, false, 40000, unseen);
  ASSERT_EQ(drawn.error, "");
  ASSERT_GT(a.positions.size(), 2000u);
  EXPECT_EQ(FirstParting(a.positions, b.positions), "");
  EXPECT_EQ(WithoutFrames(drawn.Summary()), WithoutFrames(unseen.Summary()));
}

TEST_F(MatchDeterminismTest, TheDigestSeesTheMatchMove) {
  THeadlessMatchResult one, other;
  const std::vector<uint64_t> a = Play(7, 0, false, 40000, one).positions;
  const std::vector<uint64_t> b = Play(8, 0, false, 40000, other).positions;
  ASSERT_EQ(one.error, "");
  // Positions change from update to update, and another seed plays another match.
  size_t changes = 0;
  for (size_t i = 1; i < a.size(); ++i) changes += a[i] != a[i - 1] ? 1 : 0;
  EXPECT_GT(changes, a.size() / 2);
  EXPECT_NE(one.positionDigest, other.positionDigest);
  EXPECT_NE(a, b);
}

}  // namespace
