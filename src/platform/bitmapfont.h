// The bitmap-font kit: fonts of pre-rendered glyph images in three layers (shadow, border,
// face) read from ".fmf" files. Widths and heights are whole pixels at scale 1; drawing honours
// the current scale, rotation, colour and alpha and restores the caller's blend mode.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/image.h"

// The largest offset, width or advance a ".fmf" file may give a glyph; larger ones are cut to
// it when the font is read.
constexpr int32_t kMaxGlyphMetric = 4096;

struct TBitMapChar {
  int DrawOffsetX = 0;
  int DrawOffsetY = 0;
  int DrawWidth = 0;
  int DrawHeight = 0;
  int Charwidth = 0;
  ImagePtr Image;
};
using BitMapCharPtr = std::shared_ptr<TBitMapChar>;

class TBitmapFont {
 public:
  std::array<BitMapCharPtr, 256> Shadow{};
  std::array<BitMapCharPtr, 256> Border{};
  std::array<BitMapCharPtr, 256> Face{};
  int DrawShadow = 1;
  int DrawBorder = 1;
  int ShadowBlend = 3;
  int BorderBlend = 3;
  int FaceBlend = 3;
  float KerningX = 0.0f;
  float KerningY = 0.0f;
  int FontLoaded = 0;

  // Fills the font from a ".fmf" file; returns 0 in every case.
  int Load(const std::string& path);
  // Draws from x, y (top-left of the first line); returns 0.
  int DrawText(const std::string& text, float x, float y, int useBlends = 1);
  int GetTxtWidth(const std::string& text);
  int GetFontHeight();

  // A width measured piece by piece: MeasureMore of a text's pieces in order and then WidthOf
  // give what GetTxtWidth gives the whole text, when no piece boundary cuts a character. A
  // word wrap grows its line a word at a time so, without measuring the line again.
  struct TTextWidth {
    double pen = 0;   // the advance of the characters measured so far
    int last = -1;    // the last of them the font has, -1 for none
  };
  void MeasureMore(TTextWidth& width, std::string_view text) const;
  int WidthOf(const TTextWidth& width) const;
};

using BitmapFontPtr = std::shared_ptr<TBitmapFont>;
