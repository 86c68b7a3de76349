// The bitmap-font kit: fonts of shadow, border and face layers loaded from ".fmf" files.
// For now a font can be made empty and loaded later; drawing arrives with the font reader.
#pragma once
#include <memory>
#include <string>

class TBitmapFont {
 public:
  virtual ~TBitmapFont() = default;
  bool loaded = false;
  std::string path;
};

using BitmapFontPtr = std::shared_ptr<TBitmapFont>;
