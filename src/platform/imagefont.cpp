// Image fonts through FreeType, the face kept open at the size asked for.
#include "platform/imagefont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/files.h"

namespace {

// Opens fonts from bytes kept in memory: LoadImageFont reads the file into the font, opens a face
// on those bytes and sizes it, and the destructor closes the face. The shared library handle is
// started on first use and tried once.
FT_Library Library() {
  static FT_Library library = nullptr;
  static bool tried = false;
  if (!tried) {
    tried = true;
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
  }
  return library;
}

}  // namespace

TImageFont::~TImageFont() {
  if (face) FT_Done_Face(static_cast<FT_Face>(face));
}

int TImageFont::Height() const {
  if (!face) return 0;
  // FreeType gives this in 64ths of a pixel: 1216 >> 6 is 19.
  return int(static_cast<FT_Face>(face)->size->metrics.height >> 6);
}

ImageFontPtr LoadImageFont(const std::string& path, int size, int style) {
  if (size <= 0 || !Library()) return nullptr;
  auto font = std::make_shared<TImageFont>();
  if (!LoadBytes(path, font->bytes) || font->bytes.empty()) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(Library(), font->bytes.data(), FT_Long(font->bytes.size()), 0, &face) != 0) {
    return nullptr;
  }
  // Stored before sizing, so a failure below still closes the face.
  font->face = face;
  if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(size)) != 0) return nullptr;
  font->size = size;
  font->style = style;
  return font;
}
