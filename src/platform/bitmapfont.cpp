#include "platform/bitmapfont.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

// A glyph image larger than this is treated as broken rather than read into memory.
constexpr size_t kMaxPngBytes = 64u << 20;

// The font files ship with the game; a file cut short is a broken installation, which ends
// the program with a clear message instead of drawing garbage.
int32_t ReadIntOrDie(TStream& s) {
  unsigned char b[4];
  if (s.Read(b, 4) != 4) RuntimeError("Error reading from stream");
  return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                              (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24));
}

bool ReadExactly(TStream& s, std::vector<uint8_t>& out, size_t n) {
  size_t start = out.size();
  out.resize(start + n);
  size_t got = s.Read(out.data() + start, n);
  out.resize(start + got);
  return got == n;
}

// Reads one PNG file from the stream, from its signature to the end of its IEND chunk, and
// leaves the stream just after it. False when the bytes are not a complete PNG; the stream
// then stands where reading stopped.
bool ReadPngBytes(TStream& s, std::vector<uint8_t>& png) {
  static const uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  png.clear();
  if (!ReadExactly(s, png, 8)) return false;
  for (int i = 0; i < 8; ++i)
    if (png[i] != kSig[i]) return false;
  for (;;) {
    size_t at = png.size();
    if (!ReadExactly(s, png, 8)) return false;
    uint32_t len = (static_cast<uint32_t>(png[at]) << 24) | (static_cast<uint32_t>(png[at + 1]) << 16) |
                   (static_cast<uint32_t>(png[at + 2]) << 8) | png[at + 3];
    if (len > 0x7fffffffu || png.size() + len + 4 > kMaxPngBytes) return false;
    const bool iend = png[at + 4] == 'I' && png[at + 5] == 'E' && png[at + 6] == 'N' && png[at + 7] == 'D';
    if (!ReadExactly(s, png, static_cast<size_t>(len) + 4)) return false;
    if (iend) return true;
  }
}

// A glyph's metrics from a file, held to what a glyph image can measure, so that no sum of
// them over a text can overflow.
int32_t Metric(int32_t value) { return std::clamp<int32_t>(value, -kMaxGlyphMetric, kMaxGlyphMetric); }

void EnsureGlyph(std::array<BitMapCharPtr, 256>& layer, int code) {
  if (!layer[code]) layer[code] = std::make_shared<TBitMapChar>();
}

}  // namespace

int TBitmapFont::Load(const std::string& path) {
  StreamPtr s = ReadFile(path);
  if (!s) return 0;
  std::vector<uint8_t> png;
  while (!s->Eof()) {
    const int32_t code = ReadIntOrDie(*s);
    // Slots run from 0 to 255; a record for any other code is read and dropped.
    const bool inRange = code >= 0 && code <= 255;
    if (inRange) {
      EnsureGlyph(Shadow, code);
      EnsureGlyph(Border, code);
      EnsureGlyph(Face, code);
    }
    const std::string word = s->ReadLine();
    std::array<BitMapCharPtr, 256>* layer = nullptr;
    if (word == "SHADOW") layer = &Shadow;
    else if (word == "BORDER") layer = &Border;
    else if (word == "FACE") layer = &Face;
    else RuntimeError("Corrupted bitmap font file");

    ReadIntOrDie(*s);
    ImagePtr image;
    if (ReadPngBytes(*s, png)) {
      if (PixmapPtr pix = DecodePNG(png.data(), png.size())) image = LoadImage(pix, FILTEREDIMAGE | MIPMAPPEDIMAGE);
    }
    s->ReadLine();
    if (layer == &Shadow && !image) {
      std::fputs("ERROR LOADING PNG\n", stdout);
      std::fflush(stdout);
    }
    ReadIntOrDie(*s);
    TBitMapChar m;
    m.DrawOffsetX = Metric(ReadIntOrDie(*s));
    m.DrawOffsetY = Metric(ReadIntOrDie(*s));
    m.DrawWidth = Metric(ReadIntOrDie(*s));
    m.DrawHeight = Metric(ReadIntOrDie(*s));
    m.Charwidth = Metric(ReadIntOrDie(*s));
    s->ReadLine();
    if (!inRange) continue;

    TBitMapChar& g = *(*layer)[code];
    g.DrawOffsetX = m.DrawOffsetX;
    g.DrawOffsetY = m.DrawOffsetY;
    g.DrawWidth = m.DrawWidth;
    g.DrawHeight = m.DrawHeight;
    g.Charwidth = m.Charwidth;
    g.Image = image;
    // Shadow and border images sit at their offset from the pen through their handle; a face
    // image is drawn with its top-left corner on the pen.
    if (image && layer != &Face)
      SetImageHandle(image, -static_cast<float>(m.DrawOffsetX), -static_cast<float>(m.DrawOffsetY));
  }
  s->Close();
  FontLoaded = 1;
  return 0;
}

int TBitmapFont::GetFontHeight() { return Face[32] ? Face[32]->DrawHeight : 0; }

int TBitmapFont::GetTxtWidth(const std::string& text) {
  TTextWidth width;
  MeasureMore(width, text);
  return WidthOf(width);
}

void TBitmapFont::MeasureMore(TTextWidth& width, std::string_view text) const {
  // Summed in double, each step cut to a whole pixel; held to the int range at the end, since
  // a long text or a wild kerning could pass it.
  const double kerning = std::isfinite(KerningX) ? static_cast<double>(KerningX) : 0.0;
  for (char32_t c : Utf8Decode(text)) {
    if (c > 255 || !Face[c]) continue;
    width.last = static_cast<int>(c);
    width.pen = std::trunc(width.pen + Face[c]->Charwidth + kerning);
  }
}

int TBitmapFont::WidthOf(const TTextWidth& width) const {
  double w = width.pen;
  // The last character counts with its drawn width instead of its advance. A text none of
  // whose characters the font has measures 0.
  if (width.last >= 0 && Face[static_cast<size_t>(width.last)]) {
    const TBitMapChar& last = *Face[static_cast<size_t>(width.last)];
    w = w - last.Charwidth + last.DrawWidth;
  }
  return static_cast<int>(std::clamp(w, double(INT32_MIN), double(INT32_MAX)));
}

namespace {

void DrawLayer(const TBitmapFont& font, const std::array<BitMapCharPtr, 256>& layer, const std::u32string& text,
               float x, float y, float sx, float sy, float rotation) {
  const double lineStep = font.Face[32] ? font.Face[32]->DrawHeight : 0;
  double penX = x, penY = y;
  double startX = x, startY = y;
  const bool turned = !(rotation >= -0.01f && rotation <= 0.01f);
  const double rad = static_cast<double>(rotation) * M_PI / 180.0;
  for (char32_t c : text) {
    if (c > 255) continue;
    if (c == 10) {
      startX = x;
      startY = penY + lineStep * sy + static_cast<double>(font.KerningY) * sy;
      penX = startX;
      penY = startY;
      continue;
    }
    const BitMapCharPtr& face = font.Face[c];
    if (!face) continue;
    const BitMapCharPtr& g = layer[c];
    if (g && g->Image) {
      double px = penX, py = penY;
      if (turned) {
        const double d = std::hypot(penX - startX, penY - startY);
        px = startX + d * std::cos(rad);
        py = startY + d * std::sin(rad);
      }
      DrawImage(g->Image, static_cast<float>(px), static_cast<float>(py), 0);
    }
    // The pen moves on even where this layer has no image, so the layers stay in step.
    penX += (face->Charwidth + static_cast<double>(font.KerningX)) * sx;
  }
}

}  // namespace

int TBitmapFont::DrawText(const std::string& text, float x, float y, int useBlends) {
  const int oldBlend = GetBlend();
  float sx = 1, sy = 1;
  GetScale(sx, sy);
  const float rotation = GetRotation();
  const std::u32string chars = Utf8Decode(text);
  if (DrawShadow == 1) {
    if (useBlends == 1) SetBlend(ShadowBlend);
    DrawLayer(*this, Shadow, chars, x, y, sx, sy, rotation);
  }
  if (DrawBorder == 1) {
    if (useBlends == 1) SetBlend(BorderBlend);
    DrawLayer(*this, Border, chars, x, y, sx, sy, rotation);
  }
  if (useBlends == 1) SetBlend(FaceBlend);
  DrawLayer(*this, Face, chars, x, y, sx, sy, rotation);
  SetBlend(oldBlend);
  return 0;
}
