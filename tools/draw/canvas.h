// The generators' shared drawing library: a float RGBA canvas (premultiplied), shapes filled
// through signed distances with a one-pixel soft edge or by supersampled coverage, gradients,
// masks with blurs and outlines, text through FreeType, and PNG output through the platform's
// pixmap writer. Smooth pictures are painted on an oversized canvas and box-filtered down.
// Sprites drawn in exact colours use pixels.h instead.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/pixmap.h"

namespace draw {

struct Col {
  float r = 0, g = 0, b = 0, a = 1;
};
inline Col Rgb(int r, int g, int b, float a = 1) { return {r / 255.f, g / 255.f, b / 255.f, a}; }
inline Col Mix(const Col& p, const Col& q, float t) {
  return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}
inline Col Scale(const Col& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Smooth(float e0, float e1, float x) {
  float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
// Coverage of a shape at a pixel from its signed distance in pixels (negative inside).
inline float Cover(float sd) { return Clamp01(0.5f - sd); }

// Deterministic hashing: the same picture on every build.
inline uint32_t Hash(uint32_t x) {
  x ^= x >> 16; x *= 0x7feb352dU; x ^= x >> 15; x *= 0x846ca68bU; x ^= x >> 16;
  return x;
}
inline uint32_t Hash2(int a, int b) { return Hash(static_cast<uint32_t>(a) * 73856093U ^ Hash(static_cast<uint32_t>(b) + 19349663U)); }
inline float Rand01(uint32_t h) { return (h & 0xFFFFFF) / float(0x1000000); }
// Smooth value noise in 0..1.
float Noise(float x, float y, int seed = 0);
float Fbm(float x, float y, int octaves, int seed = 0);

struct Mask {
  int w = 0, h = 0;
  std::vector<float> v;
  Mask() = default;
  Mask(int w_, int h_) : w(w_), h(h_), v(static_cast<size_t>(w_) * h_, 0.f) {}
  float At(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0.f : v[static_cast<size_t>(y) * w + x]; }
  float& Ref(int x, int y) { return v[static_cast<size_t>(y) * w + x]; }
  float Sample(float x, float y) const;   // bilinear
};

class Canvas {
 public:
  int w = 0, h = 0;
  std::vector<float> px;   // premultiplied r, g, b, a
  Canvas() = default;
  Canvas(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_ * 4, 0.f) {}
  float* At(int x, int y) { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
  const float* At(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
  Col Get(int x, int y) const;   // straight colour
  void Fill(const Col& c);
  // c (straight alpha) over the pixel with the given coverage.
  void Over(int x, int y, const Col& c, float cover = 1);
  // Straight colour r, g, b at alpha a over the pixel.
  void Blend(int x, int y, float r, float g, float b, float a) { Over(x, y, {r, g, b, 1}, a); }
  // Light added to the colour; alpha grows with it so it shows on transparent parts too.
  void Add(int x, int y, const Col& c, float k = 1);
  // Paints every pixel of a box: f(x + .5, y + .5) gives colour and coverage.
  void Paint(int x0, int y0, int x1, int y1, const std::function<float(float, float, Col&)>& f);
  // A shape by signed distance (pixels) and a colour per point.
  void Shape(int x0, int y0, int x1, int y1, const std::function<float(float, float)>& sd,
             const std::function<Col(float, float)>& colour);
  void Shape(int x0, int y0, int x1, int y1, const std::function<float(float, float)>& sd, const Col& c) {
    Shape(x0, y0, x1, y1, sd, [&c](float, float) { return c; });
  }
  void Composite(const Canvas& top, int ox, int oy, float alpha = 1);
  void Multiply(const Mask& m);           // alpha (and colour) times the mask
  Canvas Down(int k) const;               // box filter by k
  Canvas Resized(int nw, int nh) const;   // area-averaged resize
  Mask Alpha() const;
};

Mask Blur(const Mask& m, float radius);            // three box passes, about Gaussian
void BlurCanvas(Canvas& c, float radius);
Mask Shifted(const Mask& m, int dx, int dy);

// Signed distances (negative inside).
inline float SdCircle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }
float SdRoundBox(float x, float y, float cx, float cy, float hw, float hh, float r);
float SdSegment(float x, float y, float ax, float ay, float bx, float by);   // distance only
float SdPolygon(float x, float y, const std::vector<float>& xy);             // pairs

// Growth of a mask by r pixels by distance, with a soft edge: outlines round shapes and text.
Mask Dilate(const Mask& m, float r);

// Coverage by n x n samples of a shape given as an inside test on points in pixels.
float SuperCover(int x, int y, int n, const std::function<bool(float, float)>& inside);
// Supersampled shapes (4 x 4 samples a pixel) in a straight colour over the canvas.
void FillTriangle(Canvas& c, float ax, float ay, float bx, float by, float cx, float cy,
                  const Col& colour);
void StrokeLine(Canvas& c, float x0, float y0, float x1, float y1, float width, const Col& colour);
void StrokeRing(Canvas& c, float cx, float cy, float radius, float width, const Col& colour);
// Coverage of a rounded rectangle x0..x1, y0..y1 at a pixel, 4 x 4 samples.
float RoundRectCover(int x, int y, float x0, float y0, float x1, float y1, float radius);

// Gradients: the colour at t (0..1) along a line from (x0, y0) to (x1, y1), eased or straight.
float GradientT(float x, float y, float x0, float y0, float x1, float y1);
inline Col Gradient(const Col& from, const Col& to, float t, bool eased = false) {
  t = Clamp01(t);
  return Mix(from, to, eased ? t * t * (3 - 2 * t) : t);
}

// PNG writing: RGB when alpha is false (every pixel opaque), else RGBA. Folders are made.
bool WritePng(const Canvas& c, const std::string& path, bool alpha);
// The canvas as a platform pixmap, rounded as WritePng writes it.
PixmapPtr ToPixmap(const Canvas& c, bool alpha);
// Any pixmap into a PNG file (RGB or paletted when it has no alpha); folders are made.
bool SavePng(const PixmapPtr& pixmap, const std::string& path);

// Text through FreeType: a coverage mask of the text, pixel size px, sheared (italic) by
// shear (x offset per pixel of height). Fills baseline and the ink box in the mask.
struct TextMask {
  Mask mask;
  int baseline = 0;
};
TextMask RenderText(const std::string& fontFile, const std::string& text, int px, float shear = 0,
                    int pad = 8, int tracking = 0);

}  // namespace draw
