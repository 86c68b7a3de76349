// libFuzzer target for demo files: any bytes are either refused with a reason or read into a
// demo whose every value lies in its range, which writes out and reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "match/demo_file.h"

namespace {

bool InRange(const TDemo& d) {
  if (d.minutes != 3 && d.minutes != 5 && d.minutes != 7) return false;
  if (d.difficulty < 1 || d.difficulty > 3 || d.rain < -1 || d.rain > 1) return false;
  if (d.matchtype < 0 || d.matchtype > 2 || d.stopAfterMs < 0) return false;
  if (d.Updates() > TDemo::kMaxUpdates) return false;
  for (const auto& commands : d.commands) {
    if (static_cast<int>(commands.size()) != d.Updates()) return false;
    for (const THumanCommand& c : commands)
      if (!(c.stickx >= -1 && c.stickx <= 1 && c.sticky >= -1 && c.sticky <= 1)) return false;
  }
  return true;
}

bool Same(const TDemo& a, const TDemo& b) {
  if (a.seed != b.seed || a.home != b.home || a.away != b.away || a.controller1 != b.controller1 ||
      a.controller2 != b.controller2 || a.minutes != b.minutes || a.difficulty != b.difficulty ||
      a.rain != b.rain || a.matchtype != b.matchtype || a.stopAfterMs != b.stopAfterMs)
    return false;
  for (int h = 0; h < THumanInput::kHumans; ++h)
    if (!(a.commands[h] == b.commands[h])) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  TDemo demo;
  std::string error;
  if (!ReadDemo(text, demo, error)) {
    if (error.empty()) std::abort();   // a refusal always says why
    return 0;
  }
  if (!InRange(demo)) std::abort();
  const std::string written = WriteDemo(demo);
  TDemo again;
  if (!ReadDemo(written, again, error) || !Same(demo, again) || WriteDemo(again) != written) std::abort();
  return 0;
}
