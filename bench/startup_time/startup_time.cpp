// Start-up timing: the road from the launcher's OK to the title menu, step by step, in a real
// window (run it under xvfb-run). It plays the game's own start-up with the launcher's OK
// pressed for the user, times the game window, each fade and the first title frame, and breaks
// the screens' one-time set-up down as the game runs it. Prints "step: milliseconds" lines; the
// loading figure is the road without its two fades.
//
//   startup_time [--width W] [--height H] [--fullscreen 0|1] [--low-detail] [--home DIR]
//
// Without --home every run is a first run in a fresh folder (no options file yet, so no
// music); with it, a second run in the same folder starts as a returning player's does.
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "core/folders.h"
#include "keynames/keynames.h"
#include "launcher/launcher.h"
#include "launcher/launcher_panel.h"
#include "match/engine_match.h"
#include "platform/input.h"
#include "platform/system.h"
#include "shell/shell.h"
#include "match/call_record.h"
#include "startup/startup.h"


namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// CPU time of this thread: what the step cost the game's own thread, whatever else the busy
// machine or the software rasteriser's threads were doing.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

struct TLine {
  std::string name;
  double wall, cpu;
};

struct TSteps {
  std::vector<TLine> lines;
  double Time(const std::string& name, const std::function<void()>& step) {
    const Clock::time_point t = Clock::now();
    const double c = ThreadCpuMs();
    step();
    lines.push_back({name, Ms(t), ThreadCpuMs() - c});
    return lines.back().wall;
  }
  void Print() const {
    std::printf("%-58s %8s %8s\n", "step", "wall_ms", "cpu_ms");
    for (const TLine& l : lines) std::printf("%-58s %8.0f %8.0f\n", l.name.c_str(), l.wall, l.cpu);
  }
};

// SetUpScreens without its fade (timed apart), split where the match engine's trace marks the
// start of its own set-up and of each type's.
void SetUpScreensTimed(TSteps& steps) {
  std::vector<TLine> marks;
  auto mark = [&marks](const std::string& name) {
    const double now = std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
    marks.push_back({name, now, ThreadCpuMs()});
  };
  // Each step of the engine's set-up is a mark.
  SetEngineCallHook([&mark](const std::string& call) {
    mark(call == "TEngine_Match.SetUp" ? "match sounds and radar dot" : call);
  });
  SetMatchTraceLevel(2);
  mark("nations, menu and tournament screens");
  const int debug = gDebugMode;
  gDebugMode = 1;
  SetUpScreens();
  gDebugMode = debug;
  mark("end");
  SetMatchTraceLevel(0);
  SetEngineCallHook(nullptr);
  ClearEngineCalls();
  for (size_t i = 0; i + 1 < marks.size(); ++i) {
    steps.lines.push_back({"  " + marks[i].name, marks[i + 1].wall - marks[i].wall,
                           marks[i + 1].cpu - marks[i].cpu});
  }
}

}  // namespace

int main(int argc, char** argv) {
  int width = 1920, height = 1080, fullscreen = 1, low = 0;
  std::string keep;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--low-detail") low = 1;
    else if (i + 1 < argc && a == "--width") width = std::atoi(argv[++i]);
    else if (i + 1 < argc && a == "--height") height = std::atoi(argv[++i]);
    else if (i + 1 < argc && a == "--fullscreen") fullscreen = std::atoi(argv[++i]);
    else if (i + 1 < argc && a == "--home") keep = argv[++i];
    else {
      std::fprintf(stderr, "usage: startup_time [--width W] [--height H] [--fullscreen 0|1] [--low-detail] [--home DIR]\n");
      return 2;
    }
  }
  const std::filesystem::path home =
      !keep.empty() ? std::filesystem::path(keep)
                    : std::filesystem::temp_directory_path() / ("corvane_startup_time_" + std::to_string(getpid()));
  std::filesystem::create_directories(home / "Settings");
  std::ofstream(home / "Settings" / "Settings.ini")
      << "screenw=" << width << "\r\nscreenh=" << height << "\r\nfullscreen=" << fullscreen
      << "\r\ndetail=" << low << "\r\nlanguage=en\r\ndebug=0\r\n";
  gAppName = "Corvane.app";
  gAppLoc = CORVANE_STARTUP_DATA;
  gSaveLoc = home.string() + "/";

  TSteps steps;
  steps.Time("before the launcher: engine settings and asset catalogue", [] {
    SetUpEngineSettings();
    SetUpAssets();
  });
  // OK is pressed in the launcher's second pass.
  Clock::time_point ok;
  double okCpu = 0;
  SetLauncherPassHook([&ok, &okCpu](int pass) {
    if (pass != 1) return;
    ScriptKeyPress(KEY_ENTER);
    ok = Clock::now();
    okCpu = ThreadCpuMs();
  });
  RunLauncher();
  steps.lines.push_back({"game window and splash fade-in", Ms(ok), ThreadCpuMs() - okCpu});
  steps.Time("key names and game clock", [] {
    SetUpKeyStrings();
    SetUpGameClock();
  });
  SetUpScreensTimed(steps);
  double fades = steps.Time("splash fade-out", [] { DoFade(0, imgSplashFront, 0, 0, ""); });
  const double fadeOutCpu = steps.lines.back().cpu;
  steps.Time("first title frame", [] {
    ShowTitleMenu();
    MenuFrame();
  });
  const double total = Ms(ok), totalCpu = ThreadCpuMs() - okCpu;
  // The fade-in once more on its own, for its share of the road above; not part of the road.
  const double fadeInCpu = ThreadCpuMs();
  fades += steps.Time("splash fade-in on its own", [] { DoFade(1, imgSplashFront, 0, 0, ""); });
  const double fadesCpu = ThreadCpuMs() - fadeInCpu + fadeOutCpu;
  steps.Print();
  // The loading figure: the road less its two fades, on the wall clock and on the game's
  // thread's CPU clock (the second hardly moves with the machine's load).
  std::printf("ok_to_title_ms: %.0f\nfades_ms: %.0f\nloading_ms: %.0f\nloading_cpu_ms: %.0f\n", total,
              fades, total - fades, totalCpu - fadesCpu);
  std::error_code ec;
  if (keep.empty()) std::filesystem::remove_all(home, ec);
  std::fflush(stdout);
  EndProgram(0);
}
