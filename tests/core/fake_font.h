// A bitmap font made in memory for drawing tests: face glyphs only, each a blank image, with
// chosen advances and one line height, so recorded draw calls show where text went.
#pragma once
#include <map>
#include <memory>

#include "platform/bitmapfont.h"

inline BitmapFontPtr MakeFakeFont(const std::map<char, int>& widths, int height) {
  auto font = std::make_shared<TBitmapFont>();
  font->DrawShadow = 0;
  font->DrawBorder = 0;
  auto glyph = [height](int w) {
    auto g = std::make_shared<TBitMapChar>();
    g->DrawWidth = w;
    g->Charwidth = w;
    g->DrawHeight = height;
    g->Image = CreateImage(w > 0 ? w : 1, height > 0 ? height : 1, 1);
    return g;
  };
  font->Face[' '] = glyph(widths.count(' ') ? widths.at(' ') : 5);
  for (const auto& [c, w] : widths) font->Face[static_cast<unsigned char>(c)] = glyph(w);
  font->FontLoaded = 1;
  return font;
}
