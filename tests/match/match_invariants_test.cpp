// Whole headless matches, checked after every update: every match ends, the score is the goals
// counted, no position is ever non-finite, the clock and the halves only move forward, and no
// player in play stays beyond the boards for more than a moment.
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "core/game_clock.h"
#include "run/headless_match.h"
#include "match/match_stats.h"
#include "match_fixture.h"
#include "support/temp_dir.h"

namespace {

// A player in play counts as off the pitch beyond the line of the boards behind the goals
// (9 yards past the goal line), or as far beyond a touch line, and only while the ball is in
// play; he may stay there 2 s of game time (a slide or a run carrying him over), no longer.
// The walk on from the tunnel is not judged: a player's clock runs only once he has stood on
// the pitch after the sides last left the tunnel (a skipped walk out starts play while
// they are still coming on).
constexpr int kOffPitchLimitMs = 2000;

struct TInvariantWatch {
  int updates = 0;
  int lastGameTime = -1;
  int lastHalf = 0;
  int lastMinute = 0;
  int highestMinute = 0;           // the clock runs on past the half's end until play stops
  int longestOffMs = 0;
  std::map<int, int> offSince;     // player id -> game time he was first seen off
  std::set<int> arrived;           // players on the pitch since the last time in the tunnel
  std::vector<std::string> faults;

  void Fault(const std::string& what) {
    if (faults.size() < 10) {
      faults.push_back("update " + std::to_string(updates) + " (minute " +
                       std::to_string(TEngine_Match::matchmin) + "): " + what);
    }
  }

  void Check() {
    ++updates;
    if (gGameTime <= lastGameTime) Fault("the game clock did not advance");
    lastGameTime = gGameTime;
    const int half = TEngine_Match::half;
    if (half < lastHalf) Fault("the half went back to " + std::to_string(half));
    if (half == lastHalf && TEngine_Match::matchmin < lastMinute) {
      Fault("the minute went back within half " + std::to_string(half));
    }
    lastHalf = half;
    lastMinute = TEngine_Match::matchmin;
    if (lastMinute > highestMinute) highestMinute = lastMinute;
    if (TEngine_Match::state == kStateTunnel) arrived.clear();
    for (const auto& p : *TPlayer::list) CheckPlayer(*p);
    if (TBall::list) {
      for (const auto& b : *TBall::list) {
        if (!std::isfinite(b->x) || !std::isfinite(b->y) || !std::isfinite(b->z)) {
          Fault("ball " + std::to_string(b->id) + " has a non-finite position");
        }
      }
    }
  }

  void CheckPlayer(const TPlayer& p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
      Fault("player " + std::to_string(p.id) + " has a non-finite position");
      return;
    }
    const double margin = TPitch::Yards(9);
    const bool inPlay = p.selectionno >= 0 && p.selectionno <= 10 &&
                        TEngine_Match::state == kStateInPlay;
    const bool off = std::fabs(p.x) > TPitch::sideline + margin ||
                     std::fabs(p.y) > TPitch::goalline + margin;
    if (!off && TEngine_Match::state != kStateTunnel) arrived.insert(p.id);
    if (!inPlay || !off || arrived.count(p.id) == 0) {
      offSince.erase(p.id);
      return;
    }
    const int since = offSince.emplace(p.id, gGameTime).first->second;
    const int off_ms = gGameTime - since;
    if (off_ms > longestOffMs) longestOffMs = off_ms;
    if (off_ms == kOffPitchLimitMs + 16) {
      std::ostringstream what;
      what << "player " << p.id << " has been off the pitch in play for over "
           << kOffPitchLimitMs << " ms at (" << p.x << ", " << p.y << ")";
      Fault(what.str());
    }
  }
};

struct TInvariantCase {
  int seed;
  int difficulty;
  const char* home;
  const char* away;
  int rain;
};

class MatchInvariantsTest : public MatchTest, public testing::WithParamInterface<TInvariantCase> {
 protected:
  TempDir save;
};

TEST_P(MatchInvariantsTest, AWholeMatchKeepsItsInvariants) {
  const TInvariantCase& c = GetParam();
  THeadlessMatchOptions o;
  o.seed = c.seed;
  o.settings.difficulty = c.difficulty;
  o.settings.matchlength = 3;
  o.home = c.home;
  o.away = c.away;
  o.rain = c.rain;
  o.render = false;   // the simulation is the same drawn or not; drawing only costs time here
  o.appLoc = std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/";
  o.saveLoc = save.path() + "/";
  TInvariantWatch watch;
  o.onUpdate = [&watch] { watch.Check(); };

  const THeadlessMatchResult r = RunHeadlessMatch(o);
  ASSERT_EQ(r.error, "");
  SCOPED_TRACE(r.Summary());
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.finalState, kStateMatchOver);
  EXPECT_GE(r.half, 2);
  EXPECT_GE(r.matchmin, 90);
  EXPECT_EQ(watch.updates, r.updates);
  // Both line-ups came onto the pitch after the sides last left the tunnel.
  EXPECT_EQ(watch.arrived.size(), 22u);
  for (const std::string& fault : watch.faults) ADD_FAILURE() << fault;
  RecordProperty("longest_off_pitch_ms", watch.longestOffMs);
  std::printf("longest time off the pitch in play: %d ms\n", watch.longestOffMs);

  int goals1 = 0, goals2 = 0;
  for (const TMatchGoal& g : r.goals) {
    EXPECT_TRUE(g.side == 1 || g.side == 2);
    EXPECT_GE(g.minute, 0);
    // A goal in added time carries the minute the clock showed, past the nominal end.
    EXPECT_LE(g.minute, watch.highestMinute);
    (g.side == 1 ? goals1 : goals2)++;
  }
  EXPECT_EQ(r.score1, goals1);
  EXPECT_EQ(r.score2, goals2);
  // Every save answers a shot of the other side.
  EXPECT_LE(r.stats[0].saves, r.stats[1].shots);
  EXPECT_LE(r.stats[1].saves, r.stats[0].shots);
}

INSTANTIATE_TEST_SUITE_P(SeedsAndDifficulties, MatchInvariantsTest,
                         testing::Values(TInvariantCase{11, 1, "USA", "CMR", 0},
                                         TInvariantCase{12, 2, "POR", "SUI", 1},
                                         TInvariantCase{13, 3, "JPN", "KOR", -1}),
                         [](const testing::TestParamInfo<TInvariantCase>& info) {
                           return "seed" + std::to_string(info.param.seed) + "_difficulty" +
                                  std::to_string(info.param.difficulty);
                         });

}  // namespace
