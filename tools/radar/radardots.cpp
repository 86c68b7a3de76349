// Paints the radar's dots: one image of two 8 x 8 cells, a player's dot (frame 0) and the
// ball's (frame 1). The radar tints them with the sides' colours by multiplying, so both are
// nearly white, lit from the top left, with a dark rim that keeps them apart from each other and
// from the pale pitch behind them. Painted at eight times the size and averaged down.
//
//   corvane_radardotgen <output file>
#include <cmath>
#include <cstdio>
#include <string>

#include "canvas.h"

namespace {

constexpr int kCell = 8;
constexpr int kOver = 8;   // samples per pixel along each axis

// A lit ball of the given radius (cell pixels) with a rim of the given width, centred in cell n.
void PaintDot(draw::Canvas& c, int cell, float radius, float rim, float rimShade) {
  const float cx = (cell * kCell + kCell / 2.0f) * kOver;
  const float cy = (kCell / 2.0f) * kOver;
  const float r = radius * kOver;
  const float inner = (radius - rim) * kOver;
  c.Shape(0, 0, c.w, c.h, [&](float x, float y) { return draw::SdCircle(x, y, cx, cy, r); },
          [&](float x, float y) {
            const float d = std::hypot(x - cx, y - cy);
            if (d > inner) return draw::Col{rimShade, rimShade, rimShade, 1};
            // Light from the top left: full white there, a soft grey toward the far side.
            const float lx = (x - cx) / inner, ly = (y - cy) / inner;
            const float lit = draw::Clamp01(0.5f - 0.5f * (lx * 0.6f + ly * 0.6f));
            const float shade = 0.78f + 0.22f * lit;
            return draw::Col{shade, shade, shade, 1};
          });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: corvane_radardotgen <output file>\n");
    return 2;
  }
  draw::Canvas big(2 * kCell * kOver, kCell * kOver);
  PaintDot(big, 0, 3.7f, 0.9f, 0.18f);   // a player
  PaintDot(big, 1, 3.0f, 1.0f, 0.05f);   // the ball: smaller, whiter, a black rim
  const draw::Canvas dots = big.Down(kOver);
  if (!draw::WritePng(dots, argv[1], true)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
