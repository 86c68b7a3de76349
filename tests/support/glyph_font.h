// Test helper: a bitmap font whose every glyph is a 10 x 10 image of its own, no shadow and no
// border, so the texts a screen draws with it can be read back from the recorded draw calls.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/bitmapfont.h"
#include "platform/graphics.h"
#include "platform/image.h"

// One line of text as drawn: its characters and the state of its first glyph.
struct TDrawnText {
  static constexpr int kGlyph = 10;
  std::string text;
  float x = 0, y = 0;   // the first glyph's top-left corner
  float scale = 1, alpha = 1;
  int r = 0, g = 0, b = 0;
  // The point the text was centred on (alignment 1 on both axes).
  float CentreX() const { return x + scale * (kGlyph * static_cast<int>(text.size()) / 2); }
  float CentreY() const { return y + scale * (kGlyph / 2); }
};

class TGlyphFont {
 public:
  TGlyphFont() {
    font = std::make_shared<TBitmapFont>();
    font->DrawShadow = font->DrawBorder = 0;
    for (int c = 32; c < 127; ++c) {
      auto glyph = std::make_shared<TBitMapChar>();
      glyph->DrawWidth = glyph->Charwidth = glyph->DrawHeight = TDrawnText::kGlyph;
      glyph->Image = CreateImage(TDrawnText::kGlyph, TDrawnText::kGlyph, 1);
      glyphs[glyph->Image.get()] = static_cast<char>(c);
      font->Face[size_t(c)] = glyph;
    }
    font->FontLoaded = 1;
  }

  // The texts among the draw calls recorded so far: glyphs that follow each other along a line
  // make one text.
  std::vector<TDrawnText> Texts() const {
    std::vector<TDrawnText> texts;
    float nextX = 0, lineY = 0;
    bool open = false;
    for (const TDrawCall& c : RecordedDrawCalls()) {
      auto glyph = glyphs.find(c.image);
      if (c.op != DrawOp::Image || glyph == glyphs.end()) {
        open = false;
        continue;
      }
      if (!open || c.x != nextX || c.y != lineY) {
        texts.push_back({"", c.x, c.y, c.sx, c.alpha, c.r, c.g, c.b});
        lineY = c.y;
      }
      texts.back().text += glyph->second;
      nextX = c.x + TDrawnText::kGlyph * c.sx;
      open = true;
    }
    return texts;
  }

  // The character an image draws when it is one of this font's glyphs, else 0.
  char GlyphOf(const TImage* image) const {
    auto glyph = glyphs.find(image);
    return glyph == glyphs.end() ? 0 : glyph->second;
  }

  BitmapFontPtr font;

 private:
  std::map<const TImage*, char> glyphs;
};
