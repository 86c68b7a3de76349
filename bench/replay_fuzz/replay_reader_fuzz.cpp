// libFuzzer target for the replay file reader: any bytes must give either a refused file or a
// replay whose lists hold only what the set-up can build, and never a crash.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "match/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  std::unique_ptr<TReplay> replay = TReplay::ReadReplay(OpenMemoryStream(bytes), "fuzz.rep");
  if (!replay) return 0;
  if (replay->pitchtype < 0 || replay->pitchtype > 2 || replay->mowtype < 0 ||
      replay->mowtype > 4 || replay->kit1style < 0 || replay->kit1style > 1 ||
      replay->kit2style < 0 || replay->kit2style > 1)
    std::abort();
  if (!replay->ballframes || !replay->playerframes || !replay->matchstateframes) std::abort();
  for (const auto* list : {&*replay->ballframes, &*replay->playerframes,
                           &*replay->matchstateframes}) {
    for (const TReplayFrame& f : *list) {
      if (!std::isfinite(f.x) || !std::isfinite(f.y) || !std::isfinite(f.z) ||
          !std::isfinite(f.alph) || !std::isfinite(f.rotation))
        std::abort();
      if (f.frametime < 0 || f.frametime > kReplayMaxFrameTime) std::abort();
    }
  }
  if (replay->ballframes->size() > 0) {
    int balls = 0, last = 0;
    for (const TReplayFrame& f : *replay->ballframes) {
      if (balls == 0 || f.id > last) { ++balls; last = f.id; }
      if (f.id < last) std::abort();
    }
    if (balls > kReplayMaxBalls) std::abort();
  }
  return 0;
}
