#include "run/engine_steps.h"

#include "core/game_clock.h"
#include "core/screen_message.h"
#include "match/engine_match.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

TEngineSteps RunMatchSteps(const TStepHooks& hooks) {
  // The engine modes read their keys through the polled state, so the window's events are read
  // here once a frame; a close request ends the program in a match, a pause or a replay alike.
  PollSystem();
  if (AppTerminate()) EndProgram(0);

  // One reading of the clock serves the whole frame, so no millisecond falls between two
  // readings; differences are taken so that they survive the clock's wrap-around.
  const int now = MilliSecs();
  gGameTime = ClockDiff(now, gStartTime);
  gFrameDelta = ClockDiff(now, gLastFrameTime);
  gLastFrameTime = now;
  gAccumulator += gFrameDelta;

  int step = gUpdateTime;
  if (gEngineMode == 3 && TEngine_Match::slowmo != 0) step *= 3;
  // The rate is kept within bounds elsewhere; a step below 1 ms would never end the loop.
  if (step < 1) step = 1;

  TEngineSteps steps;
  if (hooks.betweenSteps) hooks.betweenSteps(TMatchOutcome{});
  while (gAccumulator >= step) {
    switch (gEngineMode) {
      case 1:
        if (hooks.pauseStep) hooks.pauseStep();
        break;
      case 2: TEngine_Match::Update(); break;
      case 3: TEngine_Match::UpdateReplay(); break;
      default: break;
    }
    const TMatchOutcome outcome = TakeUpMatchOutcome();
    steps.outcome.Add(outcome);
    if (hooks.betweenSteps) hooks.betweenSteps(outcome);
    gAccumulator -= step;
    ++steps.updates;
  }
  steps.tween = static_cast<float>(static_cast<double>(gAccumulator) / step);
  return steps;
}

TMatchOutcome TakeUpMatchOutcome() {
  const TMatchOutcome outcome = TEngine_Match::TakeOutcome();
  if (outcome.engineMode >= 0) gEngineMode = outcome.engineMode;
  return outcome;
}

void StartMatch(TFixture* fixture, int kitchoice1, int kitchoice2, int controller1,
                int controller2, int tactics1, int tactics2) {
  gEngineMode = 2;
  TEngine_Match::SetUpMatch(fixture, kitchoice1, kitchoice2, controller1, controller2, tactics1,
                            tactics2);
  gAccumulator = 0;
  gLastFrameTime = MilliSecs();
}

void StartReplayFile(TReplay* replay) {
  if (!replay) return;
  TEngine_Match::SetUpReplay(replay);
  TakeUpMatchOutcome();
  gLastFrameTime = MilliSecs();
}

void DrawMatchFrame(float tween, const std::function<void()>& paused) {
  Cls();
  switch (gEngineMode) {
    case 1:
      if (paused) paused();
      break;
    case 2: TEngine_Match::Render(tween); break;
    case 3: TEngine_Match::RenderReplay(tween); break;
    default: break;
  }
  TScreenMessage::DrawAll();
}
