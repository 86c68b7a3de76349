// Painting a match's sprite sheets: the two sides' outfield and keeper kits made on the embedded
// templates, then 22 players painted and turned into packed anim images, as a match's set-up
// does. Reports the time per match (target: at most 250 ms) and the process's peak resident
// memory with the 22 sheets alive (target: at most 160 MB).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <vector>

#include "platform/image.h"
#include "presentation/kit.h"
#include "startup/globals.h"

namespace {

std::vector<ImagePtr> PaintMatch(const TKitPtr kits[4]) {
  std::vector<ImagePtr> sheets;
  for (int side = 0; side < 2; ++side) {
    for (int n = 0; n < 11; ++n) {
      const TKit& kit = *kits[side * 2 + (n == 0 ? 1 : 0)];
      PixmapPtr painted = kit.GetPaintedPlayer(n % 3 ? "000000" : "FFFFFF", n % 5, -1, "30C040");
      sheets.push_back(LoadAnimImage(painted, 128, 128, 0, 192, -1));
    }
  }
  return sheets;
}

// One painting, and one painted sheet cut into its packed image: the two halves of a player.
void BM_PaintOnly(benchmark::State& state) {
  gAppLoc = CORVANE_DATA;
  TKitPtr kit = TKit::CreateKit("D01020", "FFFFFF", "FFFFFF", "D01020", "incbin::Inc/Player.png");
  for (auto _ : state) benchmark::DoNotOptimize(kit->GetPaintedPlayer("000000", 1, 1, "30C040"));
}
BENCHMARK(BM_PaintOnly)->Unit(benchmark::kMillisecond);

void BM_SheetOnly(benchmark::State& state) {
  gAppLoc = CORVANE_DATA;
  SetMaskColor(8, 132, 107);
  TKitPtr kit = TKit::CreateKit("D01020", "FFFFFF", "FFFFFF", "D01020", "incbin::Inc/Player.png");
  PixmapPtr p = kit->GetPaintedPlayer("000000", 1, 1, "30C040");
  for (auto _ : state) benchmark::DoNotOptimize(LoadAnimImage(p, 128, 128, 0, 192, -1));
}
BENCHMARK(BM_SheetOnly)->Unit(benchmark::kMillisecond);

void BM_PaintMatchSheets(benchmark::State& state) {
  gAppLoc = CORVANE_DATA;
  SetMaskColor(8, 132, 107);
  TKitPtr kits[4] = {
      TKit::CreateKit("D01020", "FFFFFF", "FFFFFF", "D01020", "incbin::Inc/Player.png"),
      TKit::CreateKit("30C040", "000000", "000000", "30C040", "incbin::Inc/Keeper.png"),
      TKit::CreateKit("F8E000", "1A8C3C", "1A3C8C", "FFFFFF", "incbin::Inc/Player.png"),
      TKit::CreateKit("404040", "F8E000", "404040", "404040", "incbin::Inc/Keeper.png")};
  for (const TKitPtr& k : kits) {
    if (!k->pixmap) {
      state.SkipWithError("the templates are not embedded");
      return;
    }
  }
  std::vector<ImagePtr> kept;
  for (auto _ : state) {
    kept.clear();
    kept = PaintMatch(kits);
    benchmark::DoNotOptimize(kept.data());
  }
  size_t atlas = 0;
  for (const ImagePtr& im : kept) {
    if (im && im->atlas) atlas += im->atlas->Bytes() + im->masks.size() * 8;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
  state.counters["sheets_MB"] = double(atlas) / (1024.0 * 1024.0);
}
BENCHMARK(BM_PaintMatchSheets)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
