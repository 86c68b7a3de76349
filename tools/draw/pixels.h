// Exact-colour drawing on platform pixmaps, for art that a program reads back by colour (the
// sprite templates the kit painter recolours): every pixel either takes the colour or keeps its
// own, never a blend. Also the helpers of contact sheets, the pictures made to look at art.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/pixmap.h"

namespace draw {

// Sets every pixel of the box x0..x1-1, y0..y1-1 whose centre lies inside (sd <= 0) to argb.
void FillExact(TPixmap& p, int x0, int y0, int x1, int y1,
               const std::function<float(float, float)>& sd, uint32_t argb);
// Pixels of colour `from` that touch (4-neighbourhood) a pixel not in `keep` become `to`: an
// exact one-pixel outline or rim inside a shape.
void RimExact(TPixmap& p, uint32_t from, uint32_t to, const std::function<bool(uint32_t)>& keep);

// A checker of w x h at x0, y0 in squares of `square` pixels, colours a and b.
void Checker(TPixmap& sheet, int x0, int y0, int w, int h, uint32_t a, uint32_t b, int square = 12);
// The picture's pixels over the sheet at x0, y0 by their alpha (clipped to the sheet).
void PutOver(TPixmap& sheet, const TPixmap& pic, int x0, int y0);
// Nearest-neighbour enlargement by a whole factor, for looking at pixel art.
PixmapPtr Enlarged(const TPixmap& p, int factor);

}  // namespace draw
