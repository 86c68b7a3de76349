/*
 * Keeps one replaceable drawing callback in a function-local static and calls through it,
 * returning 0 while none is set.
 */
#include "match/loading_frame.h"

#include <utility>

namespace {
TLoadingFrame& Frame() {
  static TLoadingFrame frame;
  return frame;
}
}  // namespace

void SetLoadingFrame(TLoadingFrame frame) { Frame() = std::move(frame); }

int ShowLoadingFrame(int kind, int percent) { return Frame() ? Frame()(kind, percent) : 0; }
