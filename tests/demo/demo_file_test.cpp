// Demo files: what is written is read back the same, runs of equal updates take one line, and
// a damaged or hostile file is refused with a reason, never read in part.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "match/demo_file.h"
#include "support/temp_dir.h"

namespace {

// Demos are written to text, read back and compared, then damaged one line at a time to show that
// the reader refuses them. Command builds one update of input, and SmallDemo strings 300 of these
// per human into a demo that the other tests share. Damaged edits the written text of that demo,
// so its line numbers depend on the exact order and number of lines that WriteDemo produces. The
// last test takes the same demo through real files.
THumanCommand Command(int device, bool right, int hits, bool stick, float sx) {
  THumanCommand c;
  c.device = device;
  c.keys.right = right;
  c.keys.kickdown = hits > 0;
  c.keys.kickhits = hits;
  c.joypad = stick;
  c.stick = stick;
  c.stickx = sx;
  // A third of the stick value has no short decimal form, so it shows whether floats survive the
  // text without loss.
  c.sticky = -sx / 3;
  c.pad.kickhits = stick ? 1 : 0;
  return c;
}

TDemo SmallDemo() {
  TDemo d;
  d.seed = -7;
  d.home = "ENG";
  d.away = "GER";
  d.controller1 = 1;
  d.controller2 = 1;
  d.minutes = 5;
  d.difficulty = 3;
  d.rain = 1;
  d.matchtype = 2;
  d.stopAfterMs = 4000;
  // The first human's runs are 101, 49, 1, 49 and 100 updates long: idle, right held, the press at
  // 150, right held, idle. The second has two runs of 150, split by the stick value.
  for (int i = 0; i < 300; ++i) {
    d.commands[0].push_back(Command(0, i > 100 && i < 200, i == 150 ? 2 : 0, false, 0));
    d.commands[1].push_back(Command(1, false, 0, true, i < 150 ? 0.123456789f : -1.0f));
  }
  return d;
}

TEST(DemoFile, WhatIsWrittenIsReadBackInRuns) {
  const TDemo d = SmallDemo();
  const std::string text = WriteDemo(d);
  TDemo back;
  std::string error;
  ASSERT_TRUE(ReadDemo(text, back, error)) << error;
  EXPECT_EQ(back.seed, d.seed);
  EXPECT_EQ(back.home + back.away, "ENGGER");
  EXPECT_EQ(back.controller1 + back.controller2, 2);
  EXPECT_EQ(back.minutes, 5);
  EXPECT_EQ(back.difficulty, 3);
  EXPECT_EQ(back.rain, 1);
  EXPECT_EQ(back.matchtype, 2);
  EXPECT_EQ(back.stopAfterMs, 4000);
  ASSERT_EQ(back.Updates(), 300);
  for (int h = 0; h < 2; ++h) {
    SCOPED_TRACE(h);
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(back.commands[h][size_t(i)] == d.commands[h][size_t(i)]) << i;
  }
  // 300 updates of two humans in a handful of lines: five runs for the first, two for the second.
  size_t lines = 0;
  for (char ch : text) lines += ch == '\n' ? 1 : 0;
  // The version line, ten settings, then a heading and five runs, a heading and two runs, and the
  // closing line: 21 lines, numbered 0 to 20 in Damaged.
  EXPECT_EQ(lines, 1u + 10u + 1u + 5u + 1u + 2u + 1u);
  EXPECT_EQ(WriteDemo(back), text);
}

// A valid file with one line replaced (or, with an empty `line`, cut after `line` lines).
std::string Damaged(int index, const std::string& line) {
  std::string text = WriteDemo(SmallDemo());
  std::string out;
  size_t start = 0;
  for (int i = 0; start < text.size(); ++i) {
    const size_t end = text.find('\n', start);
    const std::string original = text.substr(start, end - start);
    // This relies on the text ending in a newline; otherwise npos + 1 would wrap to 0 and the loop
    // would start over.
    start = end + 1;
    // Only the marker "<cut>" ends the text, just before line `index`. An empty `line` leaves an
    // empty line in its place.
    if (i == index && line == "<cut>") break;
    out += (i == index ? line : original) + "\n";
  }
  return out;
}

TEST(DemoFile, BrokenFilesAreRefusedWithAReason) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"another format", "corvane-replay 1\n"},
      {"a later version", Damaged(0, "corvane-demo 2")},
      {"a version too long to be a number", Damaged(0, "corvane-demo 99999999999999999999")},
      {"a seed beyond an int", Damaged(1, "seed 4294967296")},
      {"a key missing", Damaged(2, "")},
      {"keys out of order", Damaged(2, "away ENG")},
      {"a nation that is not a code", Damaged(2, "home ../../etc")},
      {"a human of 2", Damaged(4, "controllers 2 0")},
      {"four minutes", Damaged(5, "minutes 4")},
      {"difficulty 0", Damaged(6, "difficulty 0")},
      {"a match type of 3", Damaged(8, "matchtype 3")},
      {"a negative stop", Damaged(9, "stop_after_ms -1")},
      {"a huge match", Damaged(10, "updates 100000000")},
      {"more runs than updates", Damaged(11, "commands 0 301")},
      {"the other human's commands first", Damaged(11, "commands 1 5")},
      {"a run of no updates", Damaged(12, "0 0 0 0 0 0 0 0 0 0")},
      {"runs beyond the updates", Damaged(12, "300 0 0 0 0 0 0 0 0 0")},
      {"a run of nine numbers", Damaged(12, "101 0 0 0 0 0 0 0 0")},
      {"a bit beyond the controls", Damaged(12, "101 0 32 0 0 0 0 0 0 0")},
      {"negative presses", Damaged(12, "101 0 0 -1 0 0 0 0 0 0")},
      {"a stick beyond full", Damaged(12, "101 0 0 0 1 1 1.5 0 0 0")},
      {"a stick that is not a number", Damaged(12, "101 0 0 0 1 1 nan 0 0 0")},
      {"a word for a number", Damaged(12, "101 zero 0 0 0 0 0 0 0 0")},
      {"cut inside the runs", Damaged(14, "<cut>")},
      {"no end", Damaged(20, "<cut>")},
      {"something after the runs", Damaged(20, "extra")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TDemo demo;
    // A recognisable value that a refused read must leave alone.
    demo.seed = 99;
    std::string error;
    EXPECT_FALSE(ReadDemo(c.text, demo, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(demo.seed, 99);   // nothing of a refused file is kept
    EXPECT_EQ(demo.Updates(), 0);
  }
}

TEST(DemoFile, FilesAreLoadedWithinTheirBound) {
  TempDir dir;
  const std::string good = dir.path() + "/good.demo";
  std::string error;
  ASSERT_TRUE(SaveDemoFile(good, SmallDemo(), error)) << error;
  TDemo demo;
  EXPECT_TRUE(LoadDemoFile(good, demo, error)) << error;
  EXPECT_EQ(demo.Updates(), 300);

  const std::string huge = dir.path() + "/huge.demo";
  // One byte over the limit. The temporary stream closes at the end of the statement, so the file
  // is complete before it is loaded.
  std::ofstream(huge) << std::string(size_t(TDemo::kMaxFileBytes) + 1, '1');
  EXPECT_FALSE(LoadDemoFile(huge, demo, error));
  // The reason must be the size, not the content, which is no demo either.
  EXPECT_NE(error.find("larger"), std::string::npos) << error;
  EXPECT_FALSE(LoadDemoFile(dir.path() + "/missing.demo", demo, error));
  // Saving does not create missing folders; it fails.
  EXPECT_FALSE(SaveDemoFile(dir.path() + "/no/such/folder/x.demo", SmallDemo(), error));
}

}  // namespace
