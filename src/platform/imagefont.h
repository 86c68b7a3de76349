// Image fonts: a TrueType or other FreeType face opened at a pixel size.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum ImageFontStyle { BOLDFONT = 1, ITALICFONT = 2, SMOOTHFONT = 4 };

class TImageFont {
 public:
  ~TImageFont();
  int size = 0;
  int style = 0;
  void* face = nullptr;            // FT_Face
  std::vector<uint8_t> bytes;      // the face reads from these
  int Height() const;              // the face's line height in pixels
};
using ImageFontPtr = std::shared_ptr<TImageFont>;

// From a path ("incbin::" included); null when missing, not a font or the size is not positive.
ImageFontPtr LoadImageFont(const std::string& path, int size, int style = SMOOTHFONT);
