// A computer-against-computer match (or a human against the computer) drawn in a real window
// through the game's own platform layer, with the crowd in the stands and rain on demand. It
// measures each frame's work (updates, drawing, the buffer swap with vsync off) and prints the
// distribution as "key: value" lines; the wait that paces the loop to 60 frames a second is
// not counted. With --screenshot it saves PNGs of the moments a player looks at; with
// --slow-ms it tells on stderr what each frame over that many milliseconds did.
//
//   match_view [--width W] [--height H] [--low-detail] [--seconds S] [--human] [--seed N]
//              [--difficulty 1|2|3] [--rain] [--home XXX] [--away YYY]
//              [--screenshot DIR] [--data DIR] [--slow-ms MS]
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "assets/assets.h"
#include "core/folders.h"
#include "core/game_clock.h"
#include "core/screen.h"
#include "core/screen_message.h"
#include "keynames/keynames.h"
#include "launcher/launcher.h"
#include "match/engine_match.h"
#include "shell/match_handover.h"
#include "menus/options_store.h"
#include "platform/graphics.h"
#include "platform/graphics_backend.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/weather.h"
#include "shell/shell.h"
#include "startup/fonts.h"
#include "startup/game_window.h"
#include "startup/globals.h"
#include "startup/language.h"
#include "startup/startup.h"
#include "nations/fixture.h"
#include "nations/nation.h"

namespace {

using Clock = std::chrono::steady_clock;

// This run's user folder, removed however the program ends (closing the window ends it from
// inside the engine frame).
std::filesystem::path gRunFolder;
void RemoveRunFolder() {
  std::error_code ec;
  if (!gRunFolder.empty()) std::filesystem::remove_all(gRunFolder, ec);
}

struct TViewOptions {
  int width = 1280, height = 720;
  bool lowDetail = false;
  int seconds = 60;
  bool human = false;
  int seed = 1;
  int difficulty = 2;
  bool rain = false;
  std::string home, away;
  std::string screenshots;   // empty: none
  std::string data = CORVANE_MATCH_VIEW_DATA;
  int slowMs = 0;            // 0: no account of slow frames
};

constexpr const char* kUsage =
    "usage: match_view [--width W] [--height H] [--low-detail] [--seconds S] "
    "[--human] [--seed N] [--difficulty 1|2|3] [--rain] [--home XXX] [--away YYY] "
    "[--screenshot DIR] [--data DIR] [--slow-ms MS]\n";

int Usage(const std::string& problem) {
  std::fprintf(stderr, "match_view: %s\n", problem.c_str());
  std::fputs(kUsage, stderr);
  return 2;
}

bool ToInt(const char* text, int lo, int hi, int& value) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != 0 || v < lo || v > hi) return false;
  value = static_cast<int>(v);
  return true;
}

bool ParseOptions(int argc, char** argv, TViewOptions& o, std::string& problem) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--low-detail") { o.lowDetail = true; continue; }
    if (arg == "--human") { o.human = true; continue; }
    if (arg == "--rain") { o.rain = true; continue; }
    if (i + 1 >= argc) { problem = "missing value after " + arg; return false; }
    const char* value = argv[++i];
    bool ok = true;
    if (arg == "--width") ok = ToInt(value, 640, 8192, o.width);
    else if (arg == "--height") ok = ToInt(value, 480, 8192, o.height);
    else if (arg == "--seconds") ok = ToInt(value, 1, 86400, o.seconds);
    else if (arg == "--seed") ok = ToInt(value, -2147483647, 2147483647, o.seed);
    else if (arg == "--difficulty") ok = ToInt(value, 1, 3, o.difficulty);
    else if (arg == "--home") o.home = value;
    else if (arg == "--away") o.away = value;
    else if (arg == "--screenshot") o.screenshots = value;
    else if (arg == "--data") o.data = value;
    else if (arg == "--slow-ms") ok = ToInt(value, 1, 100000, o.slowMs);
    else { problem = "unknown option " + arg; return false; }
    if (!ok) { problem = "bad value for " + arg + ": " + value; return false; }
  }
  if (!o.data.empty() && o.data.back() != '/') o.data += '/';
  return true;
}

// The moments worth a picture, each taken once: the kick-off, a goal celebration, a corner
// with the crowd behind it, the rain, an action replay.
struct TShots {
  std::string dir;
  std::vector<std::string> taken;
  int stateSince = 0;        // game time the current state began
  int lastState = -1;
  int replaySince = -1;      // real time the replay began
  bool replayAsked = false;
  bool replayLeft = false;

  bool Has(const std::string& name) const {
    return std::find(taken.begin(), taken.end(), name) != taken.end();
  }
  // The name of the picture due in this frame, or "".
  std::string Due(int nowMs) {
    if (dir.empty()) return "";
    const int state = TEngine_Match::state;
    if (state != lastState) {
      lastState = state;
      stateSince = gGameTime;
    }
    const int inState = gGameTime - stateSince;
    if (gEngineMode == 3) {
      if (replaySince < 0) replaySince = nowMs;
      if (nowMs - replaySince > 1500 && !Has("replay")) return "replay";
      return "";
    }
    // With both sides at their places round the centre spot and the camera there, or at the
    // first moment of play when the kick-off was taken at once.
    if ((state == kStateInPlay || (state == kStateCentre && inState > 700 &&
                                   TPlayer::AllPlayersReady())) &&
        !Has("kickoff"))
      return "kickoff";
    if (state == kStateGoal && inState > 1500 && !Has("goal")) return "goal";
    if (state == kStateCorner && inState > 300 && !Has("corner")) return "corner";
    if (TWeather::alphaRain >= 0.3f && state == kStateInPlay && inState > 5000 && !Has("rain"))
      return "rain";
    return "";
  }
  void Save(const std::string& name, int w, int h) {
    taken.push_back(name);
    const PixmapPtr pixels = GrabPixmap(0, 0, w, h);
    const std::string path = dir + "/" + name + ".png";
    if (!pixels || !SavePixmapPNG(pixels, path)) {
      std::fprintf(stderr, "match_view: could not save %s\n", path.c_str());
    } else {
      std::fprintf(stderr, "match_view: saved %s\n", path.c_str());
    }
  }
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// One slow frame's account: where its time went and what else happened in it.
void TellSlowFrame(size_t frame, int nowWall, double total, int updates, Clock::duration update,
                   Clock::duration draw, Clock::duration swap, const TUploadCounts& before) {
  const TUploadCounts after = GLUploadCounts();
  std::fprintf(stderr,
               "match_view: slow frame %zu at %.1f s: %.1f ms (%d updates %.1f ms, drawing %.1f "
               "ms, swap %.1f ms), %s%s, %d new textures, %.2f MB uploaded\n",
               frame, nowWall / 1000.0, total, updates, Ms(update), Ms(draw), Ms(swap),
               TEngine_Match::GetStringMatchState().c_str(), gEngineMode == 3 ? " (replay)" : "",
               after.textures - before.textures, double(after.bytes - before.bytes) / 1e6);
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

bool ChooseNations(const TViewOptions& o, TFixture& fixture) {
  TNation::LoadData();
  if (TNation::list.size() < 2) return false;
  TNation* home = o.home.empty() ? TNation::list[0].get() : TNation::GetNationByTLA(o.home);
  TNation* away = o.away.empty() ? TNation::list[1].get() : TNation::GetNationByTLA(o.away);
  if (!home || !away || home == away) return false;
  fixture.hometeam = home->id;
  fixture.awayteam = away->id;
  fixture.matchtype = TFixture::MATCH_QUICK;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  TViewOptions o;
  std::string problem;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  if (!ParseOptions(argc, argv, o, problem)) return Usage(problem);
  if (!o.screenshots.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(o.screenshots, ec);
  }

  // The game's folders: its data, and a user folder of this run's own.
  std::error_code ec;
  const std::filesystem::path save =
      std::filesystem::temp_directory_path(ec) /
      ("corvane_match_view_" + std::to_string(static_cast<long>(getpid())));
  std::filesystem::create_directories(save / "Settings", ec);
  gRunFolder = save;
  std::atexit(RemoveRunFolder);
  gAppLoc = o.data;
  gSaveLoc = save.string() + "/";
  SeedRnd(o.seed);
  SetUpEngineSettings();
  SetUpAssets();
  gScreenW = o.width;
  gScreenH = o.height;
  gLowDetail = o.lowDetail ? 1 : 0;
  gFlip = 0;   // the swap never waits for the display: the frame's own work is measured
  AppTitle = "Corvane match view";
  if (!Graphics(o.width, o.height, 0, 60, 0)) {
    std::fprintf(stderr, "match_view: could not open a %dx%d window\n", o.width, o.height);
    std::filesystem::remove_all(save, ec);
    return 1;
  }
  SetMaskColor(255, 0, 255);
  gOffSetX = static_cast<float>((gScreenW - 800) / 2);
  gOffSetY = static_cast<float>((gScreenH - 600) / 2);
  ChooseLanguage();
  SetUpFonts();
  SetUpKeyStrings();   // the scoreboard's hints name the keys
  SetUpGameClock();

  TFixture fixture;
  if (!ChooseNations(o, fixture)) {
    std::fprintf(stderr, "match_view: unknown nations or a nation against itself\n");
    EndGraphics();
    std::filesystem::remove_all(save, ec);
    return 1;
  }
  TScreen_Options::ResetStoreForTests();
  TScreen_Options::difficulty = o.difficulty;
  TScreen_Options::ButtonGameSpeed(TScreen_Options::gamespeed);
  LinkMatchToFrontEnd();
  TEngine_Match::SetUp();
  gStartTime = MilliSecs();
  // Both sides in their home kits unless those clash, as the kit screen opens.
  const int kit2 = TNation::HomeKitsClash(*TNation::GetNationById(fixture.hometeam),
                                          *TNation::GetNationById(fixture.awayteam))
                       ? 1
                       : 0;
  StartMatch(&fixture, 0, kit2, o.human ? 1 : 0, 0, 0, 0);
  if (o.rain) TWeather::SetWeatherTimes(-1, 1000);

  TShots shots;
  shots.dir = o.screenshots;
  std::vector<double> frameMs;
  int slowFrames = 0;
  const Clock::time_point start = Clock::now();
  const auto frameBudget = std::chrono::microseconds(16667);
  int skipWaitSince = -1;
  int lastState = -1, lastMode = -1;
  while (gEngineMode == 2 || gEngineMode == 3) {
    const Clock::time_point t0 = Clock::now();
    const int nowWall =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(t0 - start).count());
    if (nowWall >= o.seconds * 1000) break;
    // Without a human the user still presses on when the match waits for him, after the
    // time a walk out takes.
    if (!o.human && gEngineMode == 2 && TEngine_Match::canskip == 1) {
      if (skipWaitSince < 0) skipWaitSince = nowWall;
      if (nowWall - skipWaitSince > 10000) {
        ScriptKeyPress(TScreen_Options::j_Button[0]);
        skipWaitSince = -1;
      }
    } else {
      skipWaitSince = -1;
    }
    // For the replay picture: once the other moments had their chance, ask for a replay.
    if (!shots.dir.empty() && !shots.replayAsked && gEngineMode == 2 &&
        TEngine_Match::state == kStateInPlay && (shots.Has("goal") || nowWall > o.seconds * 600)) {
      shots.replayAsked = true;
      ScriptKeyPress(TScreen_Options::j_Replay[0]);
    }

    // Its picture taken, the replay is left as the user leaves it: with the kick key.
    if (gEngineMode == 3 && shots.Has("replay") && !shots.replayLeft) {
      shots.replayLeft = true;
      ScriptKeyPress(TScreen_Options::j_Button[0]);
    }
    // The engine frame of the main loop, with the picture taken before the swap.
    const TUploadCounts uploadsBefore = GLUploadCounts();
    const Clock::time_point u0 = Clock::now();
    const TEngineSteps steps = RunEngineSteps();
    const int updates = steps.updates;
    const Clock::time_point u1 = Clock::now();
    if (TEngine_Match::state != lastState || gEngineMode != lastMode) {
      lastState = TEngine_Match::state;
      lastMode = gEngineMode;
      std::fprintf(stderr, "match_view: %.1f s, minute %d: %s%s\n", nowWall / 1000.0,
                   TEngine_Match::matchmin, TEngine_Match::GetStringMatchState().c_str(),
                   gEngineMode == 3 ? " (replay)" : "");
    }
    DrawEngineFrame(steps.tween);
    const Clock::time_point d1 = Clock::now();
    Clock::duration grab{};
    const std::string due = shots.Due(nowWall);
    if (!due.empty()) {
      const Clock::time_point g0 = Clock::now();
      shots.Save(due, o.width, o.height);
      grab = Clock::now() - g0;
    }
    const Clock::time_point f0 = Clock::now();
    Flip(0);
    const Clock::time_point t1 = Clock::now();
    frameMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0 - grab).count());
    if (o.slowMs > 0 && frameMs.back() > o.slowMs) {
      ++slowFrames;
      TellSlowFrame(frameMs.size() - 1, nowWall, frameMs.back(), updates, u1 - u0, d1 - u1, t1 - f0,
                    uploadsBefore);
    }
    // Pace to 60 frames a second; the wait is not part of the frame's work.
    if (t1 - t0 < frameBudget) std::this_thread::sleep_for(frameBudget - (t1 - t0));
  }
  const double wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  const int score1 = TEngine_Match::scoreteam1, score2 = TEngine_Match::scoreteam2;
  const int minute = TEngine_Match::matchmin;
  if (gEngineMode == 2) TEngine_Match::EndMatch(0);
  EndGraphics();
  std::filesystem::remove_all(save, ec);

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("size: %dx%d\n", o.width, o.height);
  std::printf("detail: %s\n", o.lowDetail ? "low" : "full");
  std::printf("rain: %s\n", o.rain ? "on" : "as drawn");
  std::printf("score: %d-%d at minute %d\n", score1, score2, minute);
  std::printf("frames: %zu\n", frameMs.size());
  std::printf("seconds: %.1f\n", wallSeconds);
  std::printf("median_ms: %.2f\n", Percentile(frameMs, 0.5));
  std::printf("p99_ms: %.2f\n", Percentile(frameMs, 0.99));
  std::printf("max_ms: %.2f\n", Percentile(frameMs, 1.0));
  std::printf("peak_rss_mb: %.1f\n", usage.ru_maxrss / 1024.0);
  if (o.slowMs > 0) std::printf("slow_frames: %d over %d ms\n", slowFrames, o.slowMs);
  if (!shots.dir.empty()) {
    std::string names;
    for (const std::string& n : shots.taken) names += (names.empty() ? "" : " ") + n;
    std::printf("screenshots: %s\n", names.empty() ? "none" : names.c_str());
  }
  return 0;
}
