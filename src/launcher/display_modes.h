// The distinct screen sizes the display offers. The platform lists one mode per width, height,
// depth and refresh rate; the launcher offers each size once, and the settings writer finds
// the chosen size again by walking the same modes the same way.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

struct TMyGfxModes {
  int32_t w = 0;
  int32_t h = 0;

  // Every size offered so far, in the order offered.
  static std::vector<TMyGfxModes> list;

  // Appends a size; does not look for duplicates (callers ask OnListAlready first). Returns 0.
  static int Create(int w, int h);
  // 1 when the size is listed already, else 0.
  static int OnListAlready(int w, int h);
};

// Smallest size the game's 800x600 layouts fit in.
constexpr int kMinScreenW = 800;
constexpr int kMinScreenH = 600;

// The walk both the launcher and the settings writer make: the display modes in the platform's
// order, each size of at least 800 x 600 that is not listed yet is listed and handed to
// accepted with its position among the accepted sizes (0, 1, ...).
void WalkDisplaySizes(const std::function<void(int w, int h, int index)>& accepted);
