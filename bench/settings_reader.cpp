// The settings file as the launcher reads it before its first frame (the language, then the
// saved choices and the debug flag), for the file the game writes and for 10 MB damaged ones:
// NUL bytes, line feeds, carriage returns and one long line. Each damaged file should cost at
// most half a second more than the normal one (compare the times of one run).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/folders.h"
#include "core/settings.h"
#include "launcher/launcher.h"
#include "platform/files.h"
#include "platform/graphics.h"

namespace {

constexpr size_t kTenMegabytes = 10 * 1024 * 1024;

std::string Folder() {
  static const std::string folder = [] {
    char name[] = "/tmp/corvane_settings_bench_XXXXXX";
    const char* made = mkdtemp(name);
    return std::string(made ? made : "/tmp") + "/";
  }();
  return folder;
}

void UseSettings(const std::string& bytes) {
  gSaveLoc = Folder();
  CreateDir(gSaveLoc + "Settings");
  SaveBytes(SettingsFilePath(), std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void LauncherReads(benchmark::State& state, const std::string& bytes) {
  UseHeadlessGraphics(true);
  UseSettings(bytes);
  for (auto _ : state) {
    benchmark::DoNotOptimize(LoadVariableString(SettingsFilePath(), "language"));
    benchmark::DoNotOptimize(ReadLauncherChoices());
    benchmark::DoNotOptimize(LoadVariable(SettingsFilePath(), "debug", 0, 1));
  }
  DeleteFile(SettingsFilePath());
}

void BM_Normal(benchmark::State& state) {
  LauncherReads(state, "screenw=800\r\nscreenh=600\r\nfullscreen=0\r\ndetail=0\r\nlanguage=en\r\ndebug=0\r\n");
}
void BM_NulBytes(benchmark::State& state) { LauncherReads(state, std::string(kTenMegabytes, '\0')); }
void BM_LineFeeds(benchmark::State& state) { LauncherReads(state, std::string(kTenMegabytes, '\n')); }
void BM_CarriageReturns(benchmark::State& state) { LauncherReads(state, std::string(kTenMegabytes, '\r')); }
void BM_OneLine(benchmark::State& state) { LauncherReads(state, std::string(kTenMegabytes, 'x')); }

BENCHMARK(BM_Normal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NulBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineFeeds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarriageReturns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneLine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
