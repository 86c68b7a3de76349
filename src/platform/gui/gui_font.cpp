// TrueType text of the GUI: FreeType renders each glyph once into a shared atlas image; a
// text is then drawn as one sub-image per character in the current colour and alpha.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_internal.h"
#include "platform/log.h"
#include "platform/text.h"

namespace {
// Created by the first font load and used by every later one. FreeType faces belong to their
// library, so it has to outlive all fonts.
FT_Library library = nullptr;

bool Library() {
  if (!library && FT_Init_FreeType(&library) != 0) library = nullptr;
  return library != nullptr;
}

// The width is fixed and only the height grows, so stored glyph positions stay valid when the
// atlas is replaced.
constexpr int kAtlasW = 512;
}  // namespace

// The face reads from bytes without owning a copy. A destructor's body runs before the members go,
// so the buffer is still there when the face is closed.
TGuiFont::~TGuiFont() {
  if (face) FT_Done_Face(static_cast<FT_Face>(face));
}

static TGuiFont* LoadGuiFont(const std::string& name, const std::string& path, int size) {
  if (!Library()) return nullptr;
  auto font = std::make_unique<TGuiFont>();
  font->name = name;
  // Pixel sizes outside a sensible range would only waste memory or draw nothing.
  font->size = std::clamp(size, 1, 256);
  if (!LoadBytes(path, font->bytes) || font->bytes.empty()) {
    AppLog("ERROR! >>>>>>>>>>>>>> Font could not be loaded: " + path);
    return nullptr;
  }
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library, font->bytes.data(), static_cast<FT_Long>(font->bytes.size()), 0,
                         &face) != 0) {
    AppLog("ERROR! >>>>>>>>>>>>>> Font could not be loaded: " + path);
    return nullptr;
  }
  font->face = face;
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(font->size));
  // FreeType metrics are in 1/64 pixel; adding 63 before the shift rounds up, so 870 (13.6 pixels)
  // becomes 14. The descender is negative below the baseline, hence the sign change.
  font->ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
  int descent = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
  font->lineHeight = std::max(1, font->ascent + descent);
  font->atlas = CreateImage(kAtlasW, 128, 1, FILTEREDIMAGE);
  GuiFonts.push_back(std::move(font));
  return GuiFonts.back().get();
}

TGuiFont* AddGuiFont(const std::string& name, const std::string& file, int size) {
  return LoadGuiFont(name, "incbin::Inc/" + file, size);
}

TGuiFont* AddGuiFontFile(const std::string& name, const std::string& path, int size) {
  return LoadGuiFont(name, path, size);
}

// Looks c up in glyphs, which is kept sorted by character, or renders it and inserts it at its
// sorted place. A character that fails to load is stored too, so it is tried only once. The insert
// may move the elements: use a returned reference only until the next call.
const TGuiFont::Glyph& TGuiFont::GetGlyph(char32_t c) {
  auto it = std::lower_bound(glyphs.begin(), glyphs.end(), c,
                             [](const auto& e, char32_t k) { return e.first < k; });
  if (it != glyphs.end() && it->first == c) return it->second;
  Glyph g;
  FT_Face f = static_cast<FT_Face>(face);
  if (f && FT_Load_Char(f, c, FT_LOAD_RENDER) == 0) {
    FT_GlyphSlot slot = f->glyph;
    g.ok = true;
    // Rounds to the nearest pixel: 600 gives (600 + 32) >> 6 = 9.
    g.ax = static_cast<int>((slot->advance.x + 32) >> 6);
    g.bx = slot->bitmap_left;
    g.by = slot->bitmap_top;
    g.w = static_cast<int>(slot->bitmap.width);
    g.h = static_cast<int>(slot->bitmap.rows);
    if (g.w > 0 && g.h > 0 && g.w < kAtlasW) {
      // Glyphs fill a row from left to right, one pixel apart so that filtering does not pick up a
      // neighbour. One that does not fit starts a row below the tallest glyph of this row.
      if (atlasX + g.w + 1 > kAtlasW) {
        atlasX = 0;
        atlasY += atlasRow + 1;
        atlasRow = 0;
      }
      if (atlasY + g.h + 1 > atlas->height) {
        // Grow the atlas, keeping the glyphs already placed.
        int newH = atlas->height;
        while (atlasY + g.h + 1 > newH) newH *= 2;
        ImagePtr bigger = CreateImage(kAtlasW, newH, 1, FILTEREDIMAGE);
        // Both images have the same width, so a straight copy of the pixels keeps each glyph at
        // its position.
        PixmapPtr from = LockImage(atlas, 0, 1, 0);
        PixmapPtr to = LockImage(bigger, 0, 1, 1);
        if (from && to)
          std::copy(from->pixels.begin(), from->pixels.end(), to->pixels.begin());
        UnlockImage(atlas, 0);
        UnlockImage(bigger, 0);
        atlas = bigger;
      }
      PixmapPtr pix = LockImage(atlas, 0, 1, 1);
      if (pix) {
        for (int y = 0; y < g.h; ++y)
          for (int x = 0; x < g.w; ++x) {
            uint8_t a;
            if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
              a = (slot->bitmap.buffer[y * slot->bitmap.pitch + x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
            else
              a = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
            // Coverage becomes alpha over white, which lets the current draw colour decide the
            // text's colour.
            pix->Pixel(atlasX + x, atlasY + y) = (static_cast<uint32_t>(a) << 24) | 0xFFFFFFu;
          }
      }
      UnlockImage(atlas, 0);
      g.sx = atlasX;
      g.sy = atlasY;
      atlasX += g.w + 1;
      atlasRow = std::max(atlasRow, g.h);
    } else {
      // With an empty size Draw skips the image but still advances the pen, as for a space.
      g.w = g.h = 0;
    }
  }
  it = glyphs.insert(it, {c, g});
  return it->second;
}

int TGuiFont::TextWidth(const std::string& text) {
  int w = 0;
  for (char32_t c : Utf8Decode(text)) w += GetGlyph(c).ax;
  return w;
}

void TGuiFont::Draw(const std::string& text, float x, float y) {
  float pen = x;
  float base = y + static_cast<float>(ascent);
  for (char32_t c : Utf8Decode(text)) {
    const Glyph& g = GetGlyph(c);
    if (g.w > 0 && g.h > 0)
      DrawSubImageRect(atlas, std::floor(pen) + static_cast<float>(g.bx), base - static_cast<float>(g.by),
                       static_cast<float>(g.w), static_cast<float>(g.h), static_cast<float>(g.sx),
                       static_cast<float>(g.sy), static_cast<float>(g.w), static_cast<float>(g.h), 0);
    pen += static_cast<float>(g.ax);
  }
}
