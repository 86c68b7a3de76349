// The frame driver, shared by the game, the headless runner and the match viewer: the one
// fixed-step loop, the start of a match and of a replay file with the engine mode and the frame
// clock set around them, and the picture of an engine frame. It writes the game clock's values
// (core/game_clock.h) and takes up, after each step, the engine mode the match asked for in its
// outcome (match/match_outcome.h); what else the outcome says is for whoever runs the match.
#pragma once
#include <functional>

#include "match/match_outcome.h"

struct TFixture;
struct TReplay;

struct TEngineSteps {
  int updates = 0;
  float tween = 0;
  TMatchOutcome outcome;   // what the steps left, the match's end among it
};

// What whoever runs the match adds to its steps; the headless runner adds nothing.
struct TStepHooks {
  // A step of engine mode 1 (the pause menu's events).
  std::function<void()> pauseStep;
  // Before the first step (with an empty outcome) and after each, its engine mode taken up.
  std::function<void(const TMatchOutcome&)> betweenSteps;
};

// The window's events read (a close request ends the program), the game clock refreshed, then as
// many steps of the engine mode as the real time since the last frame holds; a slow-motion replay
// takes three times the step. Says how many ran and the tween fraction left for the drawing.
TEngineSteps RunMatchSteps(const TStepHooks& hooks = {});
// What the match left since it was last asked (a step, a set-up, an end), with the engine mode it
// asked for taken up.
TMatchOutcome TakeUpMatchOutcome();

// A match set up and started: engine mode 2 from the set-up on (its sounds take their first step
// in it), and the first engine frame counts only the time after the set-up, with no step left
// over from before it.
void StartMatch(TFixture* fixture, int kitchoice1, int kitchoice2, int controller1,
                int controller2, int tactics1, int tactics2);
// A replay file set up and shown (engine mode 3); the first engine frame counts only the time
// after the set-up. Nothing happens without a replay.
void StartReplayFile(TReplay* replay);

// The picture of an engine frame up to its flip: the match (mode 2), its replay (mode 3) or what
// `paused` draws (mode 1), with the screen messages over it.
void DrawMatchFrame(float tween, const std::function<void()>& paused = nullptr);
