// Pitch geometry: the engine-file reading with its clamping and the derived hoarding line, and
// the rule predicates at and around the lines.
#include <gtest/gtest.h>

#include "launcher/launcher.h"
#include "match/match_state.h"
#include "platform/files.h"
#include "platform/system.h"
#include "presentation/pitch.h"
#include "startup/globals.h"
#include "support/temp_dir.h"
#include "support/match_settings_edit.h"

namespace {

// Checks how the pitch geometry is read from an engine file and how the rule predicates answer on,
// just inside and just outside the lines. Reading tests write an engine file into a temporary
// folder and call TPitch::SetUp; most predicate tests skip that and set a standard pitch directly.
// Geometry, settings and paths are shared globals, so the fixture resets them before and after
// each test.
class PitchTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetStartupGlobals();
    Match().pitch = TPitchState{};
    SetMatchSetting(&TMatchSettings::lowDetail, 1);   // no stadium to load
    gAppLoc = dir.path() + "/";
    gSaveLoc = dir.path() + "/save/";
    CreateDir(gAppLoc + "Settings");
  }
  void TearDown() override {
    SetMatchSetting(&TMatchSettings::lowDetail, 0);
    Match().pitch = TPitchState{};
    ResetStartupGlobals();
  }
  void EngineFile(const std::string& text) { WriteText(gAppLoc + "Settings/Engine.ini", text); }
  // A pitch like the shipped one, set directly.
  static void StandardPitch() {
    // Only the fields used by the box, cross zone, touch line and yard rules are set. A test that
    // needs another line, such as the goal posts, must set it itself.
    TPitch::pitchscale = 7.5f;
    TPitch::sideline = 340;
    TPitch::goalline = 525;
    TPitch::penboxside = 165;
    TPitch::penboxd = 390;
  }
  TempDir dir;
};

TEST_F(PitchTest, SetUpReadsTheGeometryTruncatedAndClamped) {
  EngineFile(
      "pitchscale=7.5\r\nsideline=340.9\r\ngoalline=20000\r\ngoalpost=-4\r\npostwidth=2\r\n"
      "netline=15\r\npenboxside=165\r\npenboxd=390\r\npenspoty=435\r\nsixyardside=75\r\n");
  // Has to exist before SetUp runs, or the message about the missing crossbar would not be
  // captured.
  LogRecorder log;
  TPitch::SetUp();
  EXPECT_FLOAT_EQ(TPitch::pitchscale, 7.5f);
  EXPECT_EQ(TPitch::sideline, 340);
  EXPECT_EQ(TPitch::goalline, 10000);
  EXPECT_EQ(TPitch::goalpost, 0);
  EXPECT_EQ(TPitch::crossbar, 0);   // missing
  EXPECT_EQ(TPitch::netline, 15);
  EXPECT_EQ(TPitch::sixyardside, 75);
  // The derived line uses the goal line after clamping, since the file's 20000 would give 20067.
  // It is not itself held to the 10000 limit.
  EXPECT_EQ(TPitch::hoardingline, 10067);   // 10000 + 67.5, truncated
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Could not load variable: crossbar"),
            log.lines.end());
}

TEST_F(PitchTest, HoardingLineIsNineYardsBehindTheGoalLine) {
  // Nine yards are added and the sum is cut, not rounded: 525 + 67.5 gives 592, and 100 + 9.45
  // gives 109. The last file lists the scale second, so the result must not depend on the order of
  // the keys.
  struct Case { const char* file; int hoarding; } cases[] = {
      {"pitchscale=7.5\r\ngoalline=525\r\n", 592},
      {"pitchscale=0\r\ngoalline=525\r\n", 525},   // no yards: on the goal line
      {"goalline=100\r\npitchscale=1.05\r\n", 109},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EngineFile(c.file);
    TPitch::SetUp();
    EXPECT_EQ(TPitch::hoardingline, c.hoarding);
  }
}

TEST_F(PitchTest, WithoutAnEngineFileEveryValueIsZero) {
  // A leftover value, to show that SetUp writes zero for a missing key and does not keep the old
  // number.
  TPitch::sideline = 5;
  TPitch::SetUp();
  EXPECT_EQ(TPitch::sideline, 0);
  EXPECT_EQ(TPitch::hoardingline, 0);
  EXPECT_EQ(TPitch::Yards(40), 0);
}

TEST_F(PitchTest, LookIsChosenFromTheGeneratorInItsRanges) {
  EngineFile("");
  for (int seed : {1, 2, 3, 99, 12345}) {
    SeedRnd(seed);
    TPitch::SetUp();
    EXPECT_GE(TPitch::pitchtype, 0);
    EXPECT_LE(TPitch::pitchtype, 2);
    EXPECT_GE(TPitch::mowtype, 0);
    EXPECT_LE(TPitch::mowtype, 4);
    SeedRnd(seed);
    // Repeats the draws SetUp is expected to make from the same seed: pitch type first, then
    // mowing. Declarators are initialised left to right, so the order is fixed here. An extra draw
    // before or between them in SetUp would break the match.
    const int first = Rand(0, 2), second = Rand(0, 4);
    EXPECT_EQ(TPitch::pitchtype, first);
    EXPECT_EQ(TPitch::mowtype, second);
  }
}

TEST_F(PitchTest, PenaltyBoxIncludesItsLines) {
  StandardPitch();
  const int side = 165, front = 390, goal = 525;
  // End 1 is the half with positive y, -1 the one with negative y, 0 accepts either, and other
  // numbers match nothing. The box covers x from -165 to 165 and distances from 390 to 525 from
  // the centre, all four limits included.
  struct Case { int x, y, end, inside; } cases[] = {
      {side, front, 0, 1},          // corner of the box, on both lines
      {-side, -goal, 0, 1},         // on the goal line
      {side + 1, front, 0, 0},      // just wide
      {0, front - 1, 0, 0},         // just in front
      {0, goal + 1, 0, 0},          // behind the goal line
      {0, -front, 1, 0},            // the top box, asked about the bottom end
      {0, -front, -1, 1},
      {0, front, 1, 1},
      {0, front, -1, 0},
      {0, front, 2, 0},             // no such end
      {0, -front, -2, 0},
      {0, 0, 0, 0},                 // the centre spot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " end " << c.end);
    EXPECT_EQ(TPitch::InsidePenaltyBox(c.x, c.y, c.end), c.inside);
  }
}

TEST_F(PitchTest, CrossZoneIsWideOfTheBoxWithNoOuterBound) {
  StandardPitch();
  // The zone needs x at least 165 to either side and y at least 390 towards the end asked for. A
  // point at x = 165 therefore lies both here and in the penalty box.
  struct Case { int x, y, end, inside; } cases[] = {
      {165, 390, 0, 1},       // on the box's side line counts as wide
      {164, 525, 0, 0},       // inside the box's width
      {390, 575, 1, 1},       // off the pitch, behind the goal line
      {-390, -575, -1, 1},
      {-390, -575, 1, 0},     // wrong end
      {200, 389, 0, 0},       // not deep enough
      {200, 400, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " end " << c.end);
    EXPECT_EQ(TPitch::InsideCrossZone(c.x, c.y, c.end), c.inside);
  }
}

TEST_F(PitchTest, ValidateOnPitchAndYards) {
  StandardPitch();
  struct Case { float x, y, wantX, wantY; } cases[] = {
      {345, -528, 340, -525},
      {340, 525, 340, 525},
      {-340.5f, 0.25f, -340, 0.25f},
      {12.5f, -3, 12.5f, -3},
  };
  for (const Case& c : cases) {
    // ValidateOnPitch changes its arguments in place, so the case is copied first.
    float x = c.x, y = c.y;
    TPitch::ValidateOnPitch(x, y);
    EXPECT_EQ(x, c.wantX);
    EXPECT_EQ(y, c.wantY);
  }
  EXPECT_EQ(TPitch::Yards(0), 0);
  EXPECT_EQ(TPitch::Yards(-1), -7.5f);
  // 5.5 times 7.5 is exact in binary, so plain equality holds.
  EXPECT_EQ(TPitch::Yards(5.5f), 41.25f);
}

TEST_F(PitchTest, ShippedEngineFileGivesAPitchThatFitsItsLines) {
  // Replaces the temporary folder with the real data. The checks compare the lines with each other
  // and not with fixed numbers, so the file can be retuned while the order from goal post to touch
  // line and from box front to goal line still holds.
  gAppLoc = std::string(CORVANE_SOURCE_DIR) + "/data/";
  TPitch::SetUp();
  EXPECT_GT(TPitch::sideline, TPitch::penboxside);
  EXPECT_GT(TPitch::penboxside, TPitch::sixyardside);
  EXPECT_GT(TPitch::sixyardside, TPitch::goalpost);
  EXPECT_GT(TPitch::goalline, TPitch::penspoty);
  EXPECT_GT(TPitch::penspoty, TPitch::penboxd);
  EXPECT_GT(TPitch::penboxd, 0);
  EXPECT_GT(TPitch::crossbar, 0);
  EXPECT_GT(TPitch::netline, 0);
  EXPECT_EQ(TPitch::InsidePenaltyBox(0, TPitch::penspoty, 1), 1);
  EXPECT_EQ(TPitch::hoardingline, static_cast<int>(TPitch::goalline + TPitch::Yards(9)));
}

}  // namespace
