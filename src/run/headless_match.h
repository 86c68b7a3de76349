// A whole match run without a window or the front end: computer against computer (or humans'
// commands from a script or a demo) on the headless drawing backend, silent audio and the fake
// clock, through the frame driver's steps (run/engine_steps.h), with the settings it is given.
// The kick key is pressed for the user where the match waits for him (the walk-out and the
// final whistle; restarts are left to walk up by themselves). Same options, same match, bit for
// bit. bench/match_sim prints its summary; the tests call it directly.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "match/match_settings.h"
#include "match/match_stats.h"

// A fresh options file's settings for a 3-minute match: the runner's own starting point.
TMatchSettings RunnerSettings();

struct THeadlessMatchOptions {
  int seed = 1;
  // What the match reads of the options: its length (3, 5 or 7 real minutes for 90 match
  // minutes), difficulty (1..3), bindings (the kick binding is the one pressed for the user),
  // zooms, radar and volume. The game speed is the normal one.
  TMatchSettings settings = RunnerSettings();
  std::string home;         // nation codes; empty: the first two nations of the table
  std::string away;
  std::string appLoc;       // the application data folder, ending in a slash
  std::string saveLoc;      // a user data folder the run may write into, ending in a slash
  bool render = true;       // draw every frame (screen messages leave the queue when drawn)
  int rain = -1;            // -1 as the match draws it, 0 dry, 1 raining from kick-off to the end
  int stopAfterMs = 0;      // > 0: stop after this much game time, ended or not (short tests)
  int controller1 = 0;      // 1: a human steers the side (his commands: human_command.h)
  int controller2 = 0;
  int matchtype = 0;        // TFixture's match type; knock-out plays extra time and penalties
  // Called before every step: a scripted human's hands on the controls.
  std::function<void()> beforeUpdate;
  // Called after every update with the match's globals current (tests check invariants).
  std::function<void()> onUpdate;
};

struct THeadlessMatchResult {
  std::string error;                  // empty when the match ran
  std::vector<std::string> changes;   // "minute M: State", in order
  std::string home, away;             // the sides' codes
  int score1 = 0, score2 = 0;
  int penscore1 = 0, penscore2 = 0;
  int finalState = 0;
  int half = 0;
  int matchmin = 0;
  int updates = 0;
  int gameTimeMs = 0;                 // game time the match took
  uint64_t frameDigest = 0;           // of every drawn frame, in order
  uint64_t positionDigest = 0;        // of every player's and ball's x, y, z and the match
                                      // state, half, minute and score after every update
  bool ended = false;                 // the match reached its end (not the time limit)
  int seed = 0, difficulty = 0, minutes = 0, rain = -1;   // the options it ran with
  int controller1 = 0, controller2 = 0, matchtype = 0;
  TMatchSideStats stats[2];           // home, away
  std::vector<TMatchGoal> goals;      // in the order scored (the shoot-out's kicks aside)

  // The run's options, score, scorers and counters, the state changes, then the final
  // "key: value" lines; the same for the same options.
  std::string Summary() const;
};

THeadlessMatchResult RunHeadlessMatch(const THeadlessMatchOptions& options);

// The digest of one update's positions mixed into a running digest: every player's and
// ball's x, y and z (list order) and the match's state, half, minute and score.
uint64_t MixPositionDigest(uint64_t digest);
