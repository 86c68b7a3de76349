/*
 * Paints in floating point on canvases of four channels per pixel, with the colour premultiplied
 * by alpha, and turns the result into PNG files. Paint hands pixel centres to a callback and
 * blends its answer through Over, and Shape does the same from a signed distance. Because colours
 * stay premultiplied, Down, Resized, BlurCanvas and Composite can average or mix the channels
 * directly; Get and ToPixmap divide by alpha to leave that form. Masks carry one channel and serve
 * blurs, growth and text. Painting large and calling Down last gives smooth edges.
 */
#include "canvas.h"

#include <filesystem>

#include <cstdio>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace draw {

// Value noise: hashes the four lattice corners around the point and blends them. Floor, unlike a
// plain cast, keeps the fractions in 0..1 for negative coordinates too.
float Noise(float x, float y, int seed) {
  int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  float fx = x - xi, fy = y - yi;
  auto h = [seed](int a, int b) { return Rand01(Hash2(a + seed * 7919, b - seed * 104729)); };
  // The smoothstep weights have zero slope at 0 and 1, so neighbouring cells join without a
  // crease.
  float u = fx * fx * (3 - 2 * fx), v = fy * fy * (3 - 2 * fy);
  float a = h(xi, yi), b = h(xi + 1, yi), c = h(xi, yi + 1), d = h(xi + 1, yi + 1);
  // Bilinear blend multiplied out: u = v = 0 leaves a, and u = v = 1 leaves d.
  return a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v;
}

// Needs at least one octave, since the sum is divided by the total weight. Three octaves weigh
// 0.5, 0.25 and 0.125, and dividing by 0.875 brings the result back to the range of Noise.
float Fbm(float x, float y, int octaves, int seed) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * Noise(x, y, seed + i);
    norm += amp;
    // With a factor of exactly 2, lattice points of one octave would fall on those of the next;
    // 2.03 makes them drift apart.
    x *= 2.03f; y *= 2.03f; amp *= 0.5f;
  }
  return sum / norm;
}

// Bilinear reading in which whole coordinates hit a pixel exactly, unlike Paint, whose pixel
// centres lie at +0.5. Sample(2.25, 0) is 0.75 of pixel 2 plus 0.25 of pixel 3.
float Mask::Sample(float x, float y) const {
  int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  float fx = x - xi, fy = y - yi;
  float a = At(xi, yi), b = At(xi + 1, yi), c = At(xi, yi + 1), d = At(xi + 1, yi + 1);
  return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
}

// Returns straight colour. A fully transparent pixel has no colour to recover, so it gives zeros
// instead of dividing by zero.
Col Canvas::Get(int x, int y) const {
  const float* p = At(x, y);
  if (p[3] <= 0) return {0, 0, 0, 0};
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

// Replaces the pixels, alpha included, rather than blending over them.
void Canvas::Fill(const Col& c) {
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = c.r * c.a; px[i + 1] = c.g * c.a; px[i + 2] = c.b * c.a; px[i + 3] = c.a;
  }
}

// Source-over blend that takes a straight colour and premultiplies it by a. Half-covered white
// over opaque black gives 0.5 in each colour and alpha 1. Pixels off the canvas are ignored, so
// callers need not clip.
void Canvas::Over(int x, int y, const Col& c, float cover) {
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  float a = Clamp01(c.a * cover);
  if (a <= 0) return;
  float* p = At(x, y);
  p[0] = c.r * a + p[0] * (1 - a);
  p[1] = c.g * a + p[1] * (1 - a);
  p[2] = c.b * a + p[2] * (1 - a);
  p[3] = a + p[3] * (1 - a);
}

// Adds light and ignores c.a. Colour may pass 1 here and is clamped only in ToPixmap.
void Canvas::Add(int x, int y, const Col& c, float k) {
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  float* p = At(x, y);
  float r = c.r * k, g = c.g * k, b = c.b * k;
  p[0] += r; p[1] += g; p[2] += b;
  // Alpha grows by the brightest channel, so light added to an empty pixel has the alpha it needs
  // to show.
  p[3] = std::min(1.f, p[3] + std::max(r, std::max(g, b)));
}

void Canvas::Paint(int x0, int y0, int x1, int y1, const std::function<float(float, float, Col&)>& f) {
  // Clipping lets callers pass a rectangle that hangs over the edge; x1 and y1 are exclusive.
  x0 = std::max(0, x0); y0 = std::max(0, y0); x1 = std::min(w, x1); y1 = std::min(h, y1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // A fresh colour for each pixel, so nothing carries over from the last one. The callback may
      // leave it unset when it returns no coverage.
      Col c;
      float cov = f(x + 0.5f, y + 0.5f, c);
      if (cov > 0) Over(x, y, c, cov);
    }
}

void Canvas::Shape(int x0, int y0, int x1, int y1, const std::function<float(float, float)>& sd,
                   const std::function<Col(float, float)>& colour) {
  Paint(x0, y0, x1, y1, [&](float x, float y, Col& c) {
    // The colour callback runs only where the shape covers something.
    float cov = Cover(sd(x, y));
    if (cov > 0) c = colour(x, y);
    return cov;
  });
}

// Offsets may be negative; the parts of top that fall outside are skipped.
void Canvas::Composite(const Canvas& top, int ox, int oy, float alpha) {
  for (int y = 0; y < top.h; ++y)
    for (int x = 0; x < top.w; ++x) {
      int tx = x + ox, ty = y + oy;
      if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
      const float* s = top.At(x, y);
      float* d = At(tx, ty);
      float a = s[3] * alpha;
      // The source is already premultiplied, so it is scaled by alpha alone and not by its own a
      // again.
      for (int i = 0; i < 3; ++i) d[i] = s[i] * alpha + d[i] * (1 - a);
      d[3] = a + d[3] * (1 - a);
    }
}

void Canvas::Multiply(const Mask& m) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float k = m.At(x, y);
      float* p = At(x, y);
      // Scaling all four channels alike fades the pixel without changing its straight colour.
      for (int i = 0; i < 4; ++i) p[i] *= k;
    }
}

// Averages k by k blocks. Premultiplied input keeps clear pixels from tinting the edges. Sizes
// that k does not divide lose the remainder: 25 wide with k = 6 gives 4 and drops the last column.
Canvas Canvas::Down(int k) const {
  Canvas out(w / k, h / k);
  float inv = 1.f / (k * k);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      float s[4] = {0, 0, 0, 0};
      for (int j = 0; j < k; ++j)
        for (int i = 0; i < k; ++i) {
          const float* p = At(x * k + i, y * k + j);
          for (int c = 0; c < 4; ++c) s[c] += p[c];
        }
      float* d = out.At(x, y);
      for (int c = 0; c < 4; ++c) d[c] = s[c] * inv;
    }
  return out;
}

// Averages by area: each new pixel weighs the old ones by how much of them it overlaps. Going from
// 3 wide to 2, pixel 0 spans 0..1.5 and takes weights 1 and 0.5. Enlarging therefore repeats
// pixels rather than smoothing between them.
Canvas Canvas::Resized(int nw, int nh) const {
  Canvas out(nw, nh);
  float sx = float(w) / nw, sy = float(h) / nh;
  for (int y = 0; y < nh; ++y)
    for (int x = 0; x < nw; ++x) {
      float x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
      float s[4] = {0, 0, 0, 0}, tot = 0;
      for (int j = static_cast<int>(y0); j < std::min(h, static_cast<int>(std::ceil(y1))); ++j) {
        float wy = std::min(y1, j + 1.f) - std::max(y0, float(j));
        for (int i = static_cast<int>(x0); i < std::min(w, static_cast<int>(std::ceil(x1))); ++i) {
          float wx = std::min(x1, i + 1.f) - std::max(x0, float(i));
          const float* p = At(i, j);
          for (int c = 0; c < 4; ++c) s[c] += p[c] * wx * wy;
          tot += wx * wy;
        }
      }
      float* d = out.At(x, y);
      // Dividing by the weight really gathered keeps the average right where the span is cut at
      // the canvas edge.
      for (int c = 0; c < 4; ++c) d[c] = tot > 0 ? s[c] / tot : 0;
    }
  return out;
}

Mask Canvas::Alpha() const {
  Mask m(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) m.Ref(x, y) = At(x, y)[3];
  return m;
}

namespace {
// One box pass along rows (stride 1) or columns, radius r, clamped edges as zero.
void BoxPass(std::vector<float>& v, int w, int h, int r, bool rows, int channels, int ch) {
  // n is the length of a line and lines their number; channels and ch pick one interleaved
  // channel.
  int n = rows ? w : h, lines = rows ? h : w;
  std::vector<float> line(n), out(n);
  for (int l = 0; l < lines; ++l) {
    for (int i = 0; i < n; ++i) {
      size_t idx = rows ? (static_cast<size_t>(l) * w + i) : (static_cast<size_t>(i) * w + l);
      line[i] = v[idx * channels + ch];
    }
    float sum = 0;
    for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < n) ? line[i] : 0;
    for (int i = 0; i < n; ++i) {
      // The divisor stays the full window even at the edges, so values fade there: a row of ones
      // with r = 1 starts at 2/3.
      out[i] = sum / (2 * r + 1);
      // Slides the window from i to i + 1, so the cost does not depend on r. It must read line,
      // which still holds the unblurred values.
      int add = i + r + 1, sub = i - r;
      if (add < n) sum += line[add];
      if (sub >= 0) sum -= line[sub];
    }
    for (int i = 0; i < n; ++i) {
      size_t idx = rows ? (static_cast<size_t>(l) * w + i) : (static_cast<size_t>(i) * w + l);
      v[idx * channels + ch] = out[i];
    }
  }
}
}  // namespace

Mask Blur(const Mask& m, float radius) {
  Mask out = m;
  // Three box passes come close to a Gaussian. Radius 10 gives r = 6, a window of 13; the minimum
  // of 1 means that even radius 0 blurs a little.
  int r = std::max(1, static_cast<int>(radius * 0.58f + 0.5f));
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(out.v, out.w, out.h, r, true, 1, 0);
    BoxPass(out.v, out.w, out.h, r, false, 1, 0);
  }
  return out;
}

// Works in place. All four channels get the same passes, which keeps colour and alpha in step.
void BlurCanvas(Canvas& c, float radius) {
  int r = std::max(1, static_cast<int>(radius * 0.58f + 0.5f));
  for (int ch = 0; ch < 4; ++ch)
    for (int pass = 0; pass < 3; ++pass) {
      BoxPass(c.px, c.w, c.h, r, true, 4, ch);
      BoxPass(c.px, c.w, c.h, r, false, 4, ch);
    }
}

// Positive dx moves the picture right and positive dy down. The size stays, so what crosses the
// edge is lost.
Mask Shifted(const Mask& m, int dx, int dy) {
  Mask out(m.w, m.h);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) out.Ref(x, y) = m.At(x - dx, y - dy);
  return out;
}

// hw and hh are half sizes with the rounding included; the result is negative inside. With hw = 10
// and r = 3, a point 12 to the right of the centre has qx = 5 and lies 5 - 3 = 2 outside.
float SdRoundBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
  float qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
  float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.f) - r;
}

// Distance to the bare segment, never negative; subtract half a width to get a stroke with round
// ends. A segment of zero length counts as its point a.
float SdSegment(float x, float y, float ax, float ay, float bx, float by) {
  float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  float len2 = dx * dx + dy * dy;
  float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.f, 1.f) : 0.f;
  return std::hypot(px - dx * t, py - dy * t);
}

// v holds x, y pairs, and the last point joins the first by itself. Neighbouring points must
// differ, because t divides by the squared edge length. d stays squared until the return.
float SdPolygon(float x, float y, const std::vector<float>& v) {
  size_t n = v.size() / 2;
  float d = 1e30f, s = 1;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    float ex = v[2 * j] - v[2 * i], ey = v[2 * j + 1] - v[2 * i + 1];
    float wx = x - v[2 * i], wy = y - v[2 * i + 1];
    float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.f, 1.f);
    float bx = wx - ex * t, by = wy - ey * t;
    d = std::min(d, bx * bx + by * by);
    bool c1 = y >= v[2 * i + 1], c2 = y < v[2 * j + 1], c3 = ex * wy > ey * wx;
    // Flips the sign for each edge crossed on one side of the point, so an odd count means inside,
    // in either winding. The half-open test on y counts a shared corner once.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

namespace {

// Squared distance transform along one line (Felzenszwalb and Huttenlocher).
void Edt1d(const std::vector<double>& f, std::vector<double>& d, int n) {
  // Builds the lower envelope of the parabolas rooted at (q, f[q]): v[k] is the root of the lowest
  // one between z[k] and z[k + 1].
  std::vector<int> v(n);
  std::vector<double> z(n + 1);
  int k = 0;
  v[0] = 0; z[0] = -1e30; z[1] = 1e30;
  for (int q = 1; q < n; ++q) {
    double s;
    while (true) {
      // Where the new parabola meets the last one kept: roots 0 and 3 with f = 0 meet at 9 / 6 =
      // 1.5.
      s = ((f[q] + double(q) * q) - (f[v[k]] + double(v[k]) * v[k])) / (2.0 * q - 2.0 * v[k]);
      // A crossing before the last parabola's own start means that one is hidden everywhere, so it
      // is dropped and the one before it is tried.
      if (s <= z[k] && k > 0) { --k; continue; }
      if (s <= z[k]) { s = z[k]; }
      break;
    }
    ++k; v[k] = q; z[k] = s; z[k + 1] = 1e30;
  }
  k = 0;
  // q only grows, so k only moves forward and the whole line takes linear time.
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    d[q] = double(q - v[k]) * (q - v[k]) + f[v[k]];
  }
}

// Distance in pixels from each pixel to the nearest pixel that is at least half inside.
std::vector<float> DistanceOutside(const Mask& m) {
  int w = m.w, h = m.h;
  std::vector<double> grid(static_cast<size_t>(w) * h);
  // A large finite number marks pixels that are not inside; infinities would turn into NaN when
  // Edt1d subtracts them. With no inside pixel at all, distances come out near a million.
  for (size_t i = 0; i < grid.size(); ++i) grid[i] = m.v[i] >= 0.5f ? 0 : 1e12;
  std::vector<double> f(std::max(w, h)), d(std::max(w, h));
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) f[y] = grid[static_cast<size_t>(y) * w + x];
    Edt1d(f, d, h);
    for (int y = 0; y < h; ++y) grid[static_cast<size_t>(y) * w + x] = d[y];
  }
  // The row pass adds the horizontal part to the squared column distances: 4 rows and 3 columns
  // away gives 16, then 25, and the root is 5.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) f[x] = grid[static_cast<size_t>(y) * w + x];
    Edt1d(f, d, w);
    for (int x = 0; x < w; ++x) grid[static_cast<size_t>(y) * w + x] = d[x];
  }
  std::vector<float> out(grid.size());
  for (size_t i = 0; i < grid.size(); ++i) out[i] = static_cast<float>(std::sqrt(grid[i]));
  return out;
}

}  // namespace

Mask Dilate(const Mask& m, float r) {
  std::vector<float> dist = DistanceOutside(m);
  Mask out(m.w, m.h);
  // Leaves a soft edge one pixel wide: for r = 2, distance 1 gives 1, distance 2 gives 0.5 and
  // distance 3 gives 0. The max keeps the mask's own faint pixels.
  for (size_t i = 0; i < out.v.size(); ++i) out.v[i] = std::max(m.v[i], Clamp01(r + 0.5f - dist[i]));
  return out;
}

// Share of n by n sample points, set at the centres of the subcells, that pass the test; n = 4
// gives steps of 1/16.
float SuperCover(int x, int y, int n, const std::function<bool(float, float)>& inside) {
  int in = 0;
  for (int sy = 0; sy < n; ++sy)
    for (int sx = 0; sx < n; ++sx)
      if (inside(x + (sx + 0.5f) / n, y + (sy + 0.5f) / n)) ++in;
  return in / float(n * n);
}

namespace {
// Every pixel of the canvas covered by the inside test, in the colour at its coverage.
void FillCovered(Canvas& c, const Col& colour, const std::function<bool(float, float)>& inside) {
  // Visits the whole canvas with 16 tests a pixel, so the cost follows the canvas size and not the
  // shape's.
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) c.Blend(x, y, colour.r, colour.g, colour.b, colour.a * SuperCover(x, y, 4, inside));
}
}  // namespace

void FillTriangle(Canvas& c, float ax, float ay, float bx, float by, float cx, float cy,
                  const Col& colour) {
  auto edge = [](float x0, float y0, float x1, float y1, float x, float y) {
    return (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0);
  };
  // The sign of the area tells the winding, so the corners may come in either order.
  float area = edge(ax, ay, bx, by, cx, cy);
  FillCovered(c, colour, [&](float px, float py) {
    float e0 = edge(ax, ay, bx, by, px, py), e1 = edge(bx, by, cx, cy, px, py),
          e2 = edge(cx, cy, ax, ay, px, py);
    return area > 0 ? (e0 >= 0 && e1 >= 0 && e2 >= 0) : (e0 <= 0 && e1 <= 0 && e2 <= 0);
  });
}

void StrokeLine(Canvas& c, float x0, float y0, float x1, float y1, float width, const Col& colour) {
  FillCovered(c, colour, [&](float px, float py) {
    float dx = x1 - x0, dy = y1 - y0;
    // Clamping t gives round ends, and the floor under the divisor turns a line of zero length
    // into a dot.
    float t = std::clamp(((px - x0) * dx + (py - y0) * dy) / std::max(1e-6f, dx * dx + dy * dy), 0.0f, 1.0f);
    float qx = x0 + t * dx - px, qy = y0 + t * dy - py;
    return qx * qx + qy * qy <= width * width / 4;
  });
}

void StrokeRing(Canvas& c, float cx, float cy, float radius, float width, const Col& colour) {
  FillCovered(c, colour, [&](float px, float py) {
    float dx = px - cx, dy = py - cy;
    // The radius runs along the middle of the line: radius 10 and width 2 cover 9 to 11.
    return std::fabs(std::sqrt(dx * dx + dy * dy) - radius) <= width / 2;
  });
}

float RoundRectCover(int x, int y, float x0, float y0, float x1, float y1, float radius) {
  float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  // The half sizes less the radius; the test below is SdRoundBox's distance, cut at zero.
  float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
  return SuperCover(x, y, 4, [&](float px, float py) {
    float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius <= 0;
  });
}

// Position along the gradient, clamped to 0..1 past its ends. From (0, 0) to (10, 0), x = 3 gives
// 0.3 for any y. Coinciding ends give 0.
float GradientT(float x, float y, float x0, float y0, float x1, float y1) {
  float dx = x1 - x0, dy = y1 - y0;
  float len2 = dx * dx + dy * dy;
  return len2 > 0 ? Clamp01(((x - x0) * dx + (y - y0) * dy) / len2) : 0.f;
}

// Renders the glyphs first to learn their common bounds, then draws them into a mask of that size
// plus pad on each side. Text is read byte by byte, each byte as one character code. It needs at
// least one glyph with pixels, as only those set the bounds.
TextMask RenderText(const std::string& fontFile, const std::string& text, int px, float shear, int pad,
                    int tracking) {
  FT_Library lib;
  if (FT_Init_FreeType(&lib)) throw std::runtime_error("FreeType did not start");
  FT_Face face;
  if (FT_New_Face(lib, fontFile.c_str(), 0, &face)) throw std::runtime_error("no font " + fontFile);
  FT_Set_Pixel_Sizes(face, 0, px);
  FT_Matrix m;
  // The matrix is 16.16 fixed point. A shear of 0.25 moves a point right by a quarter of its
  // height above the baseline, which itself stays put.
  m.xx = 0x10000; m.xy = static_cast<FT_Fixed>(shear * 0x10000); m.yx = 0; m.yy = 0x10000;
  FT_Set_Transform(face, &m, nullptr);
  // First pass: measure.
  struct G { int x, top, w, h; std::vector<unsigned char> bits; };
  std::vector<G> glyphs;
  int pen = 0, minTop = 1 << 30, maxBottom = -(1 << 30), minX = 1 << 30, maxX = -(1 << 30);
  FT_UInt prev = 0;
  for (unsigned char ch : text) {
    FT_UInt gi = FT_Get_Char_Index(face, ch);
    if (prev && FT_HAS_KERNING(face)) {
      FT_Vector k;
      FT_Get_Kerning(face, prev, gi, FT_KERNING_DEFAULT, &k);
      // FreeType gives kerning and advances in 1/64 pixel; the shift leaves whole pixels.
      pen += k.x >> 6;
    }
    FT_Load_Glyph(face, gi, FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
    FT_GlyphSlot g = face->glyph;
    // bitmap_top counts upward from the baseline; negating it gives y growing downward with the
    // baseline at 0.
    G one{pen + g->bitmap_left, -g->bitmap_top, static_cast<int>(g->bitmap.width), static_cast<int>(g->bitmap.rows), {}};
    one.bits.resize(static_cast<size_t>(one.w) * one.h);
    // The pixels are copied because the next FT_Load_Glyph reuses the slot. Rows are pitch bytes
    // apart, which can differ from the width.
    for (int y = 0; y < one.h; ++y)
      for (int x = 0; x < one.w; ++x) one.bits[static_cast<size_t>(y) * one.w + x] = g->bitmap.buffer[y * g->bitmap.pitch + x];
    // Blanks such as a space move the pen but must not stretch the bounds.
    if (one.w > 0) {
      minTop = std::min(minTop, one.top); maxBottom = std::max(maxBottom, one.top + one.h);
      minX = std::min(minX, one.x); maxX = std::max(maxX, one.x + one.w);
    }
    glyphs.push_back(std::move(one));
    pen += (g->advance.x >> 6) + tracking;
    prev = gi;
  }
  TextMask out;
  out.mask = Mask(maxX - minX + 2 * pad, maxBottom - minTop + 2 * pad);
  // The baseline's row in the mask: a tallest glyph 12 above it and pad 2 give 14.
  out.baseline = pad - minTop;
  for (const G& g : glyphs)
    for (int y = 0; y < g.h; ++y)
      for (int x = 0; x < g.w; ++x) {
        int tx = g.x - minX + pad + x, ty = g.top - minTop + pad + y;
        float& d = out.mask.Ref(tx, ty);
        // Kerned or slanted glyphs may overlap, and the max keeps one from erasing another.
        d = std::max(d, g.bits[static_cast<size_t>(y) * g.w + x] / 255.f);
      }
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
  return out;
}

}  // namespace draw

namespace draw {

PixmapPtr ToPixmap(const Canvas& c, bool alpha) {
  PixmapPtr out = CreatePixmap(c.w, c.h);
  out->hasAlpha = alpha;
  auto to8 = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255.f)); };
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const float* p = c.At(x, y);
      float a = Clamp01(p[3]);
      uint32_t rgb[3];
      if (alpha) {
        // Back to straight colour: 0.25 at alpha 0.5 is stored as 0.5, or 128.
        for (int i = 0; i < 3; ++i) rgb[i] = a > 0 ? to8(p[i] / a) : 0;
      } else {
        // Opaque pictures: whatever shows through is black.
        for (int i = 0; i < 3; ++i) rgb[i] = to8(p[i]);
        // The loader's mask colour must never appear in a picture without alpha.
        if (rgb[0] == 0 && rgb[1] == 128 && rgb[2] == 128) rgb[2] = 129;
      }
      // Packs alpha in the top byte, then red, green and blue.
      out->Pixel(x, y) = ((alpha ? to8(a) : 255u) << 24) | (rgb[0] << 16) | (rgb[1] << 8) | rgb[2];
    }
  return out;
}

bool SavePng(const PixmapPtr& pixmap, const std::string& path) {
  // With ec, a failure to create the folders does not throw; the caller learns only the result of
  // SavePixmapPNG.
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  return SavePixmapPNG(pixmap, path);
}

bool WritePng(const Canvas& c, const std::string& path, bool alpha) {
  return SavePng(ToPixmap(c, alpha), path);
}

}  // namespace draw
