// A demo: a human's match kept as its set-up (seed, nations, controllers, length, difficulty,
// rain, kind of match) and the humans' commands of every update, so the headless runner plays
// it again exactly. The file is text: a versioned first line, the set-up as "key value" lines,
// then each human's commands run-length coded, one run a line. A demo file is outside input:
// the reader bounds and checks every number and refuses what does not fit, never crashing.
#pragma once
#include <string>
#include <vector>

#include "match/human_command.h"

struct TDemo {
  static constexpr const char* kMagic = "corvane-demo";
  static constexpr int kVersion = 1;
  // The longest match the runner plays (7 minutes, extra time, breaks, a shoot-out) fits.
  static constexpr int kMaxUpdates = 100000;
  static constexpr int kMaxFileBytes = 8 * 1024 * 1024;
  static constexpr int kMaxPresses = 1000;   // presses pending on one control

  int seed = 1;
  std::string home, away;      // nation codes
  int controller1 = 0, controller2 = 0;   // 1 human
  int minutes = 3;
  int difficulty = 2;
  int rain = -1;               // -1 as the match draws it, 0 dry, 1 raining
  int matchtype = 0;           // TFixture's match type: 0 quick, 1 group, 2 knock-out
  int stopAfterMs = 0;         // > 0: the match was stopped after this much game time
  std::vector<THumanCommand> commands[THumanInput::kHumans];   // one per update, per human

  int Updates() const { return static_cast<int>(commands[0].size()); }
};

// The demo as the text of its file.
std::string WriteDemo(const TDemo& demo);
// Reads a demo from the text of its file; false with the reason in `error` when it is not a
// demo this version writes or a value is out of range.
bool ReadDemo(const std::string& text, TDemo& demo, std::string& error);

bool SaveDemoFile(const std::string& path, const TDemo& demo, std::string& error);
bool LoadDemoFile(const std::string& path, TDemo& demo, std::string& error);
