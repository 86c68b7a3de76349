// Recording a human's headless match as a demo, and playing a demo again: the commands of every
// update go to the demo as the match samples them, and come back from it in their place.
#pragma once
#include <string>

#include "match/demo_file.h"
#include "run/headless_match.h"

// Demos are recorded and played without drawing, so a demo plays the same match either way.

// Plays the match the options describe (with a human's hands in `beforeUpdate`) and keeps its
// set-up and every update's commands in `demo`.
THeadlessMatchResult RecordDemo(const THeadlessMatchOptions& options, TDemo& demo);
// Plays a demo with the application data folder and a user data folder to write into, on the
// runner's settings (RunnerSettings) with the demo's length and difficulty: the humans' commands
// come from the demo, not through the bindings. The match ends as it ended when recorded. A demo
// whose commands run out before the match stops plays on with idle controls.
// `onUpdate` is called after every update, as the runner's own.
THeadlessMatchResult PlayDemo(const TDemo& demo, const std::string& appLoc,
                              const std::string& saveLoc,
                              std::function<void()> onUpdate = nullptr);
