/*
 * Reduces the platform's display modes to distinct sizes, remembered in one static list. The walk
 * does not clear that list, so a caller that wants every size again must empty it first.
 */
#include "launcher/display_modes.h"

#include "platform/graphics.h"
#include "platform/system.h"

std::vector<TMyGfxModes> TMyGfxModes::list;

int TMyGfxModes::Create(int w, int h) {
  DebugLog("TMyGfxModes.Create");
  TMyGfxModes entry;
  entry.w = w;
  entry.h = h;
  list.push_back(entry);
  return 0;
}

int TMyGfxModes::OnListAlready(int w, int h) {
  DebugLog("TMyGfxModes.OnlistAlready");
  for (const TMyGfxModes& entry : list) {
    if (entry.w == w && entry.h == h) return 1;
  }
  return 0;
}

void WalkDisplaySizes(const std::function<void(int w, int h, int index)>& accepted) {
  int index = 0;
  for (const TGraphicsMode& mode : GraphicsModes()) {
    if (mode.width < kMinScreenW || mode.height < kMinScreenH) continue;
    if (TMyGfxModes::OnListAlready(mode.width, mode.height)) continue;
    TMyGfxModes::Create(mode.width, mode.height);
    accepted(mode.width, mode.height, index);
    // Counts accepted sizes only: from 640x480, 1024x768 twice and 1280x720, the last gets index
    // 1.
    ++index;
  }
}
