// Demo recording and playback on the headless runner, through the humans' command hooks.
#include "run/demo_run.h"

namespace {

// The hooks of the humans' commands for the length of one run.
class TCommandHooks {
 public:
  TCommandHooks(std::function<void(THumanInput::Commands&)> source,
                std::function<void(const THumanInput::Commands&)> recorder) {
    THumanInput::source = std::move(source);
    THumanInput::recorder = std::move(recorder);
  }
  // Clears the hooks rather than restoring earlier ones, so two of these must not overlap. The
  // callbacks refer to the caller's locals and must not outlive the run.
  ~TCommandHooks() {
    THumanInput::source = nullptr;
    THumanInput::recorder = nullptr;
  }
  // A copy's destructor would clear the hooks while the original's run still needed them.
  TCommandHooks(const TCommandHooks&) = delete;
  TCommandHooks& operator=(const TCommandHooks&) = delete;
};

}  // namespace

THeadlessMatchResult RecordDemo(const THeadlessMatchOptions& options, TDemo& demo) {
  THeadlessMatchOptions o = options;
  o.render = false;
  // The recorder only appends, so commands left from an earlier recording have to go first.
  demo = TDemo{};
  demo.seed = o.seed;
  demo.controller1 = o.controller1 == 1 ? 1 : 0;
  demo.controller2 = o.controller2 == 1 ? 1 : 0;
  demo.minutes = o.settings.matchlength;
  demo.difficulty = o.settings.difficulty;
  // Folded to its sign as the runner does: 5 is kept as 1, -7 as -1.
  demo.rain = o.rain < 0 ? -1 : o.rain > 0 ? 1 : 0;
  demo.matchtype = o.matchtype;
  demo.stopAfterMs = o.stopAfterMs;
  THeadlessMatchResult r;
  {
    TCommandHooks hooks(nullptr, [&demo](const THumanInput::Commands& now) {
      for (int h = 0; h < THumanInput::kHumans; ++h) demo.commands[h].push_back(now[h]);
    });
    r = RunHeadlessMatch(o);
  }
  // Taken from the result because the options may leave the codes empty; playback then names the
  // sides that really played.
  demo.home = r.home;
  demo.away = r.away;
  return r;
}

THeadlessMatchResult PlayDemo(const TDemo& demo, const std::string& appLoc,
                              const std::string& saveLoc, std::function<void()> onUpdate) {
  THeadlessMatchOptions o;
  o.seed = demo.seed;
  o.settings.matchlength = demo.minutes;
  o.settings.difficulty = demo.difficulty;
  o.home = demo.home;
  o.away = demo.away;
  o.appLoc = appLoc;
  o.saveLoc = saveLoc;
  o.render = false;
  o.rain = demo.rain;
  o.stopAfterMs = demo.stopAfterMs;
  o.controller1 = demo.controller1;
  o.controller2 = demo.controller2;
  o.matchtype = demo.matchtype;
  o.onUpdate = std::move(onUpdate);
  // Declared before the hooks, so it outlives the callback that refers to it.
  size_t next = 0;
  TCommandHooks hooks(
      [&demo, &next](THumanInput::Commands& now) {
        // With two recorded commands, calls 0 and 1 return them and call 2 gets a default command.
        for (int h = 0; h < THumanInput::kHumans; ++h)
          now[h] = next < demo.commands[h].size() ? demo.commands[h][next] : THumanCommand{};
        // Moves once per call, after the loop, so all humans read the same update.
        ++next;
      },
      nullptr);
  return RunHeadlessMatch(o);
}
