// Headless match runner: plays one computer-against-computer match without a window and prints
// its summary: the score, scorers, counters and state changes, then "key: value" lines. The
// lines up to position_digest depend only on the options; the three after it
// (updates_per_cpu_second, realtime_ratio, peak_rss_mb) measure this run.
//
//   match_sim [--seed N] [--minutes 3|5|7] [--home XXX] [--away YYY] [--difficulty 1|2|3]
//             [--rain on|off] [--data DIR] [--no-render]
//
// Demos of human play: --record-demo FILE --bot scorer|fouler|shootout [--human home|away]
// [--knockout] [--stop-ms N] plays the match with a scripted human and writes his commands;
// --demo FILE plays a demo again (its own set-up; only --data applies) and prints its summary.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "demo_bot.h"
#include "run/demo_run.h"
#include "run/headless_match.h"

namespace {

constexpr const char* kUsage =
    "usage: match_sim [--seed N] [--minutes 3|5|7] [--home XXX] [--away YYY] "
    "[--difficulty 1|2|3] [--rain on|off] [--data DIR] [--no-render]\n"
    "       match_sim --record-demo FILE --bot scorer|fouler|shootout [--human home|away] "
    "[--knockout] [--stop-ms N] [match options]\n"
    "       match_sim --demo FILE [--data DIR]\n";

int Usage(const std::string& problem) {
  std::fprintf(stderr, "match_sim: %s\n", problem.c_str());
  std::fputs(kUsage, stderr);
  return 2;
}

bool ToInt(const char* text, int& value) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != 0 || v < -2147483647L || v > 2147483647L) return false;
  value = static_cast<int>(v);
  return true;
}

struct TDemoArgs {
  std::string record, play, bot, human = "home";
};

// Records or plays a demo; the summary of the match goes to `r`. False with a message printed
// when the demo cannot be read or written.
bool RunDemo(const TDemoArgs& d, THeadlessMatchOptions o, THeadlessMatchResult& r) {
  std::string error;
  if (!d.play.empty()) {
    TDemo demo;
    if (!LoadDemoFile(d.play, demo, error)) {
      std::fprintf(stderr, "match_sim: %s\n", error.c_str());
      return false;
    }
    r = PlayDemo(demo, o.appLoc, o.saveLoc);
    return true;
  }
  (d.human == "away" ? o.controller2 : o.controller1) = 1;
  ResetDemoBot(d.bot);
  o.beforeUpdate = StepDemoBot;
  TDemo demo;
  r = RecordDemo(o, demo);
  if (r.error.empty() && !SaveDemoFile(d.record, demo, error)) {
    std::fprintf(stderr, "match_sim: %s\n", error.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  THeadlessMatchOptions o;
  TDemoArgs demo;
  o.appLoc = CORVANE_MATCH_SIM_DATA;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--no-render") {
      o.render = false;
      continue;
    }
    if (arg == "--knockout") {
      o.matchtype = 2;
      continue;
    }
    if (i + 1 >= argc) return Usage("missing value after " + arg);
    const char* value = argv[++i];
    bool ok = true;
    if (arg == "--seed") ok = ToInt(value, o.seed);
    else if (arg == "--minutes") ok = ToInt(value, o.settings.matchlength);
    else if (arg == "--difficulty") ok = ToInt(value, o.settings.difficulty);
    else if (arg == "--home") o.home = value;
    else if (arg == "--away") o.away = value;
    else if (arg == "--data") o.appLoc = value;
    else if (arg == "--stop-ms") ok = ToInt(value, o.stopAfterMs);
    else if (arg == "--record-demo") demo.record = value;
    else if (arg == "--demo") demo.play = value;
    else if (arg == "--bot") {
      demo.bot = value;
      if (!IsDemoBotKind(demo.bot)) return Usage("--bot takes scorer, fouler or shootout");
    }
    else if (arg == "--human") {
      demo.human = value;
      if (demo.human != "home" && demo.human != "away") return Usage("--human takes home or away");
    }
    else if (arg == "--rain") {
      const std::string v = value;
      if (v != "on" && v != "off") return Usage("--rain takes on or off");
      o.rain = v == "on" ? 1 : 0;
    }
    else return Usage("unknown option " + arg);
    if (!ok) return Usage("not a whole number: " + std::string(value));
  }
  if (!o.appLoc.empty() && o.appLoc.back() != '/') o.appLoc += '/';
  if (!demo.record.empty() && demo.bot.empty()) return Usage("--record-demo needs --bot");
  if (!demo.record.empty() && !demo.play.empty()) return Usage("record or play a demo, not both");

  // The user data folder the match looks into (custom tactics, replays): an empty one of its own.
  std::error_code ec;
  const std::filesystem::path save =
      std::filesystem::temp_directory_path(ec) /
      ("corvane_match_sim_" + std::to_string(static_cast<long>(getpid())));
  std::filesystem::create_directories(save, ec);
  o.saveLoc = save.string() + "/";

  const std::clock_t cpuStart = std::clock();
  THeadlessMatchResult r;
  const bool demoRun = !demo.record.empty() || !demo.play.empty();
  const bool demoOk = !demoRun || RunDemo(demo, o, r);
  if (!demoRun) r = RunHeadlessMatch(o);
  const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  std::filesystem::remove_all(save, ec);
  if (!demoOk) return 1;
  if (!r.error.empty()) {
    std::fprintf(stderr, "match_sim: %s\n", r.error.c_str());
    return 1;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::fputs(r.Summary().c_str(), stdout);
  const double ratio = cpuSeconds > 0 ? r.gameTimeMs / 1000.0 / cpuSeconds : 0;
  std::printf("updates_per_cpu_second: %.0f\n", cpuSeconds > 0 ? r.updates / cpuSeconds : 0.0);
  std::printf("realtime_ratio: %.1f\n", ratio);
  std::printf("peak_rss_mb: %.1f\n", usage.ru_maxrss / 1024.0);
  return 0;
}
