// Renders a TrueType font into a ".fmf" bitmap font: for every Latin-1 character from 32 to 255
// that the font has, a white face glyph, a dark border around it and a soft drop shadow, so the
// texts read well over grass, crowds and menus alike.
//
//   fontgen <font.ttf> <out.fmf> <pixel size> <help|medium|large>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/bitmapfont_format.h"
#include "platform/files.h"
#include "platform/pixmap.h"

namespace {

struct Style {
  double borderRadius;   // pixels around the face's ink
  int borderAlpha;       // 0..255
  int borderR, borderG, borderB;
  int shadowX, shadowY;  // drop of the shadow
  double shadowSigma;    // softness
  int shadowAlpha;
  int gradientBottom;    // face brightness at the bottom of the line (255 = flat white)
};

// Help pages are drawn in black on light paper (every layer tinted black), so the help font has
// no visible border and only a faint shadow, which keeps its letters crisp. Match texts sit on
// grass: a firm border and a clear shadow, the face lit from above.
const Style kHelp{1.0, 0, 8, 12, 20, 1, 1, 0.8, 40, 255};
const Style kMedium{1.6, 235, 6, 10, 16, 2, 2, 1.2, 150, 226};
const Style kLarge{2.6, 240, 6, 10, 16, 3, 3, 2.2, 165, 210};

struct Glyph {
  int code = 0;
  int advance = 0;
  int left = 0, top = 0, w = 0, h = 0;
  std::vector<uint8_t> cov;   // w * h coverage
};

struct Mask {
  int x0 = 0, y0 = 0, w = 0, h = 0;   // cell position of the top-left pixel
  std::vector<float> a;               // 0..1
  float at(int x, int y) const {
    x -= x0;
    y -= y0;
    if (x < 0 || y < 0 || x >= w || y >= h) return 0.0f;
    return a[static_cast<size_t>(y) * w + x];
  }
};

int Fail(const std::string& why) {
  std::fprintf(stderr, "fontgen: %s\n", why.c_str());
  return 1;
}

// The ink spread by a disc of the radius, with a soft edge: each pixel takes the strongest
// coverage within reach, faded over the last pixel of the radius.
Mask Dilate(const Mask& src, double radius) {
  const int m = static_cast<int>(std::ceil(radius)) + 1;
  Mask out;
  out.x0 = src.x0 - m;
  out.y0 = src.y0 - m;
  out.w = src.w + 2 * m;
  out.h = src.h + 2 * m;
  out.a.assign(static_cast<size_t>(out.w) * out.h, 0.0f);
  for (int y = 0; y < out.h; ++y) {
    for (int x = 0; x < out.w; ++x) {
      const int cx = out.x0 + x, cy = out.y0 + y;
      float best = 0.0f;
      for (int dy = -m; dy <= m; ++dy) {
        for (int dx = -m; dx <= m; ++dx) {
          const float c = src.at(cx + dx, cy + dy);
          if (c <= 0.0f) continue;
          const double reach = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
          best = std::max(best, static_cast<float>(c * reach));
        }
      }
      out.a[static_cast<size_t>(y) * out.w + x] = best;
    }
  }
  return out;
}

Mask Blur(const Mask& src, double sigma) {
  const int k = static_cast<int>(std::ceil(sigma * 3.0));
  std::vector<double> kernel(2 * k + 1);
  double sum = 0;
  for (int i = -k; i <= k; ++i) sum += kernel[i + k] = std::exp(-(i * i) / (2.0 * sigma * sigma));
  for (double& v : kernel) v /= sum;
  Mask out;
  out.x0 = src.x0 - k;
  out.y0 = src.y0 - k;
  out.w = src.w + 2 * k;
  out.h = src.h + 2 * k;
  std::vector<float> rows(static_cast<size_t>(out.w) * out.h, 0.0f);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      double s = 0;
      for (int i = -k; i <= k; ++i) s += kernel[i + k] * src.at(out.x0 + x + i, out.y0 + y);
      rows[static_cast<size_t>(y) * out.w + x] = static_cast<float>(s);
    }
  out.a.assign(rows.size(), 0.0f);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      double s = 0;
      for (int i = -k; i <= k; ++i) {
        const int yy = y + i;
        if (yy >= 0 && yy < out.h) s += kernel[i + k] * rows[static_cast<size_t>(yy) * out.w + x];
      }
      out.a[static_cast<size_t>(y) * out.w + x] = static_cast<float>(s);
    }
  return out;
}

uint32_t Argb(int r, int g, int b, long a) {
  return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

PixmapPtr Paint(const Mask& m, int r, int g, int b, int alpha) {
  PixmapPtr img = CreatePixmap(std::max(1, m.w), std::max(1, m.h));
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      long a = std::lround(std::clamp(m.a[static_cast<size_t>(y) * m.w + x], 0.0f, 1.0f) * alpha);
      img->Pixel(x, y) = Argb(r, g, b, a);
    }
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return Fail("usage: fontgen <font.ttf> <out.fmf> <pixel size> <help|medium|large>");
  const std::string fontPath = argv[1], outPath = argv[2], styleName = argv[4];
  const int pixelSize = std::atoi(argv[3]);
  if (pixelSize < 6 || pixelSize > 200) return Fail("pixel size out of range");
  const Style& st = styleName == "help" ? kHelp : styleName == "large" ? kLarge : kMedium;

  FT_Library lib;
  if (FT_Init_FreeType(&lib)) return Fail("FreeType did not start");
  FT_Face face;
  if (FT_New_Face(lib, fontPath.c_str(), 0, &face)) return Fail("cannot open " + fontPath);
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize))) return Fail("cannot set the size");

  std::vector<Glyph> glyphs;
  for (int code = 32; code <= 255; ++code) {
    if (code >= 127 && code < 160) continue;   // control codes: no glyph
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
    if (index == 0) continue;
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT) || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL))
      continue;
    const FT_GlyphSlot s = face->glyph;
    Glyph g;
    g.code = code;
    g.advance = static_cast<int>((s->advance.x + 32) >> 6);
    g.left = s->bitmap_left;
    g.top = s->bitmap_top;
    g.w = static_cast<int>(s->bitmap.width);
    g.h = static_cast<int>(s->bitmap.rows);
    g.cov.resize(static_cast<size_t>(g.w) * g.h);
    for (int y = 0; y < g.h; ++y)
      for (int x = 0; x < g.w; ++x) g.cov[static_cast<size_t>(y) * g.w + x] = s->bitmap.buffer[y * s->bitmap.pitch + x];
    glyphs.push_back(std::move(g));
  }
  if (glyphs.empty() || glyphs.front().code != 32) return Fail("the font has no space glyph");

  // One cell layout for the whole font: the pen is the top-left of the line; the ink is moved
  // right and down by a margin so the border and glyphs that reach left of the pen stay inside.
  int minLeft = 0;
  for (const Glyph& g : glyphs)
    if (g.w > 0) minLeft = std::min(minLeft, g.left);
  const int margin = static_cast<int>(std::ceil(st.borderRadius)) + 1;
  const int padX = margin - minLeft;
  const int padY = margin;
  const int ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
  const int descent = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
  const int lineH = ascent + descent;
  const int cellH = lineH + 2 * padY;
  const int baseline = padY + ascent;

  std::vector<uint8_t> out, png;
  for (const Glyph& g : glyphs) {
    FmfRecord rec;
    rec.code = g.code;
    rec.charWidth = g.advance;
    rec.drawHeight = cellH;
    if (g.w == 0 || g.h == 0) {
      // A blank character: a face of one clear pixel carries the advance and the line height.
      rec.layer = "FACE";
      rec.drawWidth = g.advance;
      EncodePixmapPNG(CreatePixmap(1, 1), rec.png);
      AppendFmfRecord(out, rec);
      continue;
    }
    Mask ink;
    ink.x0 = padX + g.left;
    ink.y0 = baseline - g.top;
    ink.w = g.w;
    ink.h = g.h;
    ink.a.resize(g.cov.size());
    for (size_t i = 0; i < g.cov.size(); ++i) ink.a[i] = g.cov[i] / 255.0f;

    const Mask border = Dilate(ink, st.borderRadius);
    Mask shadow = Blur(border, st.shadowSigma);
    shadow.x0 += st.shadowX;
    shadow.y0 += st.shadowY;

    rec.layer = "SHADOW";
    EncodePixmapPNG(Paint(shadow, 0, 0, 0, st.shadowAlpha), rec.png);
    rec.drawOffsetX = shadow.x0;
    rec.drawOffsetY = shadow.y0;
    rec.drawWidth = shadow.w;
    rec.drawHeight = shadow.h;
    AppendFmfRecord(out, rec);

    rec.layer = "BORDER";
    EncodePixmapPNG(Paint(border, st.borderR, st.borderG, st.borderB, st.borderAlpha), rec.png);
    rec.drawOffsetX = border.x0;
    rec.drawOffsetY = border.y0;
    rec.drawWidth = border.w;
    rec.drawHeight = border.h;
    AppendFmfRecord(out, rec);

    // The face image starts at the pen, so it spans from the cell's corner to the ink's end.
    PixmapPtr faceImg = CreatePixmap(ink.x0 + ink.w, ink.y0 + ink.h);
    for (int y = 0; y < faceImg->height; ++y) {
      const double t = std::clamp(static_cast<double>(y - padY) / std::max(1, lineH), 0.0, 1.0);
      const int shade = static_cast<int>(std::lround(255.0 + (st.gradientBottom - 255.0) * t));
      for (int x = 0; x < faceImg->width; ++x) {
        faceImg->Pixel(x, y) = Argb(shade, shade, shade, std::lround(ink.at(x, y) * 255.0f));
      }
    }
    rec.layer = "FACE";
    EncodePixmapPNG(faceImg, rec.png);
    rec.drawOffsetX = 0;
    rec.drawOffsetY = 0;
    // The drawn width reaches to the border's edge, so centred texts look centred.
    rec.drawWidth = ink.x0 + ink.w + margin - 1;
    rec.drawHeight = cellH;
    AppendFmfRecord(out, rec);
  }

  FT_Done_Face(face);
  FT_Done_FreeType(lib);
  if (!SaveBytes(outPath, out)) return Fail("cannot write " + outPath);
  return 0;
}
