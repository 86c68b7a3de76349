/*
 * Works directly on packed 32-bit pixels with alpha in the top byte. Only PutOver mixes colours;
 * the other functions store or copy whole values, so RimExact can find an earlier fill by exact
 * comparison. Drawing that overhangs the target is clipped.
 */
#include "pixels.h"

#include <algorithm>
#include <vector>

namespace draw {

void FillExact(TPixmap& p, int x0, int y0, int x1, int y1,
               const std::function<float(float, float)>& sd, uint32_t argb) {
  x0 = std::max(0, x0);
  y0 = std::max(0, y0);
  x1 = std::min(p.width, x1);
  y1 = std::min(p.height, y1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (sd(x + 0.5f, y + 0.5f) <= 0) p.Pixel(x, y) = argb;
}

void RimExact(TPixmap& p, uint32_t from, uint32_t to, const std::function<bool(uint32_t)>& keep) {
  // Neighbours are tested on a copy, so pixels already turned to `to` can't make the rim creep
  // inward.
  const std::vector<uint32_t> before(p.pixels.begin(), p.pixels.end());
  auto at = [&](int x, int y) -> uint32_t {
    // Outside counts as colour 0: a shape touching the picture's edge is rimmed there unless
    // `keep` accepts 0.
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return 0;
    return before[size_t(y) * size_t(p.width) + size_t(x)];
  };
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      if (at(x, y) != from) continue;
      if (!keep(at(x - 1, y)) || !keep(at(x + 1, y)) || !keep(at(x, y - 1)) || !keep(at(x, y + 1))) {
        p.Pixel(x, y) = to;
      }
    }
}

void Checker(TPixmap& sheet, int x0, int y0, int w, int h, uint32_t a, uint32_t b, int square) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sx = x0 + x, sy = y0 + y;
      if (sx < 0 || sy < 0 || sx >= sheet.width || sy >= sheet.height) continue;
      // Counted from the checker's own corner, so clipping doesn't shift the pattern; the first
      // square is b. `square` must not be 0.
      sheet.Pixel(sx, sy) = ((x / square + y / square) & 1) ? a : b;
    }
}

void PutOver(TPixmap& sheet, const TPixmap& pic, int x0, int y0) {
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x) {
      int sx = x0 + x, sy = y0 + y;
      if (sx < 0 || sy < 0 || sx >= sheet.width || sy >= sheet.height) continue;
      uint32_t s = pic.Pixel(x, y), d = sheet.Pixel(sx, sy);
      uint32_t a = s >> 24, out = 0xff000000u;
      for (int shift = 0; shift <= 16; shift += 8) {
        // Straight alpha, rounded down: 200 over 100 at a = 128 gives 38300 / 255 = 150. The
        // sheet's own alpha is ignored and the result is opaque.
        uint32_t c = (((s >> shift) & 0xff) * a + ((d >> shift) & 0xff) * (255 - a)) / 255;
        out |= c << shift;
      }
      sheet.Pixel(sx, sy) = out;
    }
}

PixmapPtr Enlarged(const TPixmap& p, int factor) {
  factor = std::max(1, factor);
  PixmapPtr out = CreatePixmap(p.width * factor, p.height * factor);
  out->hasAlpha = p.hasAlpha;
  for (int y = 0; y < out->height; ++y)
    for (int x = 0; x < out->width; ++x) out->Pixel(x, y) = p.Pixel(x / factor, y / factor);
  return out;
}

}  // namespace draw
