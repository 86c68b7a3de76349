// The logotype, the match ball and the pictures built round them: title, splash and the menu
// background.
#include <array>
#include <cmath>
#include <limits>

#include "pictures.h"

namespace art {

// Paints the logotype and the match ball, and the splash and menu pictures that go with them. The
// name is built from coverage masks on a canvas three times the final size; outlines, fills, ball
// and glints are layered over one another and the result is shrunk, which smooths the edges. The
// front splash reuses the finished title over a dimmed stadium. The font paths are read when text
// is rendered, so a caller that wants other fonts must set them before painting starts.
std::string gFontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
std::string gFontCondensedBold = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";

namespace {

struct V3 {
  float x, y, z;
};
V3 Norm(V3 a) {
  float l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  return {a.x / l, a.y / l, a.z / l};
}
float Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Face normals of the ball's panels: 12 pentagons (icosahedron vertices) and 20 hexagons
// (its face centres), each with its distance from the centre for a unit edge.
struct Panels {
  // The three lists share one index, so a panel has to be added to all of them together, as add
  // does.
  std::vector<V3> n;
  std::vector<float> d;
  std::vector<bool> pent;
  Panels() {
    const float p = 1.6180339887f, ip = 1 / p;
    auto add = [this](V3 v, bool pentagon) {
      n.push_back(Norm(v));
      // PaintBall divides by this distance, so the larger figure for a pentagon lowers its score
      // and pulls its borders inwards.
      d.push_back(pentagon ? 2.3274f : 2.2672f);
      pent.push_back(pentagon);
    };
    for (int a = -1; a <= 1; a += 2)
      for (int b = -1; b <= 1; b += 2) {
        add({0, float(a), b * p}, true);
        add({float(a), b * p, 0}, true);
        add({a * p, 0, float(b)}, true);
        add({0, a * ip, b * p}, false);
        add({a * ip, b * p, 0}, false);
        add({a * p, 0, b * ip}, false);
      }
    for (int a = -1; a <= 1; a += 2)
      for (int b = -1; b <= 1; b += 2)
        for (int c = -1; c <= 1; c += 2) add({float(a), float(b), float(c)}, false);
  }
};

}  // namespace

// Treats each pixel as a point on the front of a unit sphere. The unturned point p takes the
// lighting and the turned copy q picks the panel, so spin moves the pattern while the highlight
// stays put.
void PaintBall(Canvas& c, float cx, float cy, float r, float spin) {
  static const Panels panels;
  const float ca = std::cos(spin), sa = std::sin(spin), cb = std::cos(0.5f), sb = std::sin(0.5f);
  const V3 light = Norm({-0.5f, 0.65f, 0.6f});
  c.Paint(static_cast<int>(cx - r - 2), static_cast<int>(cy - r - 2), static_cast<int>(cx + r + 3),
          static_cast<int>(cy + r + 3), [&](float x, float y, Col& out) {
            float u = (x - cx) / r, v = (cy - y) / r;
            float rr = u * u + v * v;
            float cover = Cover((std::sqrt(rr) - 1) * r);
            if (cover <= 0) return 0.f;
            // Pixels on the soft edge can lie just outside the circle, where 1 - rr is negative;
            // the clamp keeps the square root from giving NaN.
            float z = std::sqrt(std::max(0.f, 1 - rr));
            V3 p{u, v, z};
            // Turn the ball so that no panel sits square to the viewer.
            V3 q{p.x * ca - p.z * sa, p.y, p.x * sa + p.z * ca};
            q = {q.x, q.y * cb - q.z * sb, q.y * sb + q.z * cb};
            float best = -1, second = -1;
            int face = 0;
            for (size_t i = 0; i < panels.n.size(); ++i) {
              // A ray from the centre along q meets a panel's plane at d / Dot, so the largest Dot
              // / d marks the plane reached first, which is the panel showing here.
              float s = Dot(q, panels.n[i]) / panels.d[i];
              if (s > best) { second = best; best = s; face = static_cast<int>(i); }
              else if (s > second) second = s;
            }
            Col base = panels.pent[face] ? Rgb(22, 26, 40) : Rgb(246, 247, 250);
            // The two best scores are equal on a border, so their relative gap grows from zero
            // going into a panel. With r = 100 the seam limit is 3.5; a gap of 0.01 gives 2.2, and
            // the difference of 1.3 clamps to 1, a 0.9 blend to the seam colour.
            float seam = (best - second) / best;
            float seamPx = seam * r * 2.2f;
            float seamW = std::max(1.5f, r * 0.035f);
            if (seamPx < seamW) base = Mix(base, Rgb(70, 76, 92), Clamp01(seamW - seamPx) * 0.9f);
            float diff = std::max(0.f, Dot(p, light));
            V3 half = Norm({light.x, light.y, light.z + 1});
            float shine = std::pow(std::max(0.f, Dot(p, half)), 40.f);
            float rim = std::pow(1 - z, 3.f);
            Col lit = Scale(base, 0.28f + 0.8f * diff);
            lit = Mix(lit, Rgb(70, 110, 190), rim * 0.35f);
            lit = {lit.r + shine * 0.8f, lit.g + shine * 0.8f, lit.b + shine * 0.8f, 1};
            out = lit;
            return cover;
          });
}

Canvas Title(int W, int H) {
  const int k = 3;
  const int w = W * k, h = H * k;
  Canvas big(w, h);
  // Letters: "C", the ball as the "O", then "RVANE", set slanted for pace.
  const float shear = 0.2f;
  // A trial size: these first renders are only measured. The text is rendered afresh at the fitted
  // size, and the layout is then measured again from the new masks.
  int px = 100 * k;
  TextMask left = RenderText(gFontBold, "C", px, shear, 0);
  TextMask right = RenderText(gFontBold, "RVANE", px, shear, 0, -2 * k);
  float capH = static_cast<float>(right.baseline);
  // For a cap height of 200 the ball is 208 and, being centred on the capitals, passes their top
  // and the baseline by 4 each.
  float ball = capH * 1.04f;
  float gap = 7.f * k;
  float total = left.mask.w + gap + ball + gap + right.mask.w;
  // Fit across the picture with room for the outline and shadow.
  float fit = std::min((w - 60.f * k) / total, (h * 0.64f) / capH);
  px = static_cast<int>(px * fit);
  left = RenderText(gFontBold, "C", px, shear, 0);
  right = RenderText(gFontBold, "RVANE", px, shear, 0, -2 * k);
  capH = static_cast<float>(right.baseline);
  ball = capH * 1.04f;
  gap = 6.f * k;
  total = left.mask.w + gap + ball + gap + right.mask.w;
  float x0 = (w - total) / 2 - 4 * k;
  float base = h * 0.68f;   // baseline
  Mask face(w, h);
  auto place = [&face](const TextMask& t, int ox, int oy) {
    for (int y = 0; y < t.mask.h; ++y)
      for (int x = 0; x < t.mask.w; ++x) {
        int tx = ox + x, ty = oy + y;
        // Parts beyond the canvas are dropped, and taking the larger coverage stops the blank
        // margin of one mask from erasing ink already placed.
        if (tx >= 0 && ty >= 0 && tx < face.w && ty < face.h) face.Ref(tx, ty) = std::max(face.Ref(tx, ty), t.mask.At(x, y));
      }
  };
  place(left, static_cast<int>(x0), static_cast<int>(base - left.baseline));
  float ballCx = x0 + left.mask.w + gap + ball / 2 + shear * capH * 0.1f;
  float ballCy = base - capH / 2;
  place(right, static_cast<int>(x0 + left.mask.w + gap * 2 + ball), static_cast<int>(base - right.baseline));

  // The swoosh under the name: a crescent, thick in the middle and sharp at both ends.
  Mask swoosh(w, h);
  float sx0 = x0 + 0.02f * total, sx1 = x0 + total * 1.02f;
  float scx = (sx0 + sx1) / 2, span = (sx1 - sx0) / 2;
  float R = span * 2.6f;
  float cyA = base + 22.f * k - R, cyB = cyA - 13.f * k;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float fx = x + 0.5f, fy = y + 0.5f;
      float a = SdCircle(fx, fy, scx + 30.f * k, cyA, R);
      float b = SdCircle(fx, fy, scx - 10.f * k, cyB, R);
      // Inside the first circle and outside the second; cut then trims whatever runs past span on
      // either side of the centre.
      float sd = std::max(a, -b);
      float cut = std::fabs(fx - scx) - span;
      swoosh.Ref(x, y) = Cover(std::max(sd, cut));
    }

  Mask ballMask(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      ballMask.Ref(x, y) = Cover(SdCircle(x + 0.5f, y + 0.5f, ballCx, ballCy, ball / 2));
  Mask all(w, h);
  // The masks have equal sizes, so one index serves them all. Joining them before growing makes
  // the outline run round letters, ball and swoosh as one shape.
  for (size_t i = 0; i < all.v.size(); ++i) all.v[i] = std::max({face.v[i], swoosh.v[i], ballMask.v[i]});

  // Gold reaches 5 final pixels beyond the shapes and navy 9, so once gold is painted over navy a
  // 4 pixel navy rim is left.
  Mask inner = Dilate(all, 5.f * k);
  Mask outer = Dilate(all, 9.f * k);
  Mask shadow = Blur(Shifted(outer, 5 * k, 7 * k), 5.f * k);

  // Shadow, navy outer line, gold inner line.
  big.Paint(0, 0, w, h, [&](float fx, float fy, Col& c) {
    c = Rgb(0, 0, 10, 0.7f);
    return shadow.At(static_cast<int>(fx), static_cast<int>(fy));
  });
  big.Paint(0, 0, w, h, [&](float fx, float fy, Col& c) {
    c = Mix(Rgb(16, 30, 70), Rgb(6, 12, 34), fy / h);
    return outer.At(static_cast<int>(fx), static_cast<int>(fy));
  });
  big.Paint(0, 0, w, h, [&](float fx, float fy, Col& c) {
    float t = fy / h;
    c = t < 0.5f ? Mix(Rgb(255, 236, 150), Rgb(235, 170, 40), t * 2) : Mix(Rgb(200, 130, 20), Rgb(255, 215, 110), (t - 0.5f) * 2);
    return inner.At(static_cast<int>(fx), static_cast<int>(fy));
  });
  // The swoosh in gold, shaded along its length.
  big.Paint(0, 0, w, h, [&](float fx, float fy, Col& c) {
    int x = static_cast<int>(fx), y = static_cast<int>(fy);
    float cov = swoosh.At(x, y);
    if (cov <= 0) return 0.f;
    float t = (fx - sx0) / (sx1 - sx0);
    c = Mix(Rgb(255, 200, 60), Rgb(255, 240, 170), 0.5f + 0.5f * std::sin(t * 6.2832f * 1.5f));
    // Coverage below minus coverage above: positive along the upper edge, which is darkened by up
    // to 30 percent, and negative along the lower edge, which is brightened.
    float gy = swoosh.At(x, y + 2) - swoosh.At(x, y - 2);
    c = Scale(c, 1 - 0.3f * gy);
    return cov;
  });
  // Faces: chrome blue letters with a bevel lit from the top left.
  Mask bump = Blur(face, 4.f * k);
  auto chrome = [&](float t) {
    if (t < 0.52f) return Mix(Rgb(255, 255, 255), Rgb(150, 205, 255), Smooth(0, 0.52f, t));
    return Mix(Rgb(20, 80, 190), Rgb(90, 170, 250), Smooth(0.52f, 1, t));
  };
  float top = base - capH, bottom = base;
  big.Paint(0, 0, w, h, [&](float fx, float fy, Col& c) {
    int x = static_cast<int>(fx), y = static_cast<int>(fy);
    float cov = face.At(x, y);
    if (cov <= 0) return 0.f;
    float t = Clamp01((fy - top) / (bottom - top));
    c = chrome(t);
    float gx = bump.At(x + 1, y) - bump.At(x - 1, y), gy = bump.At(x, y + 1) - bump.At(x, y - 1);
    float lightAmt = (-gx * 0.6f - gy * 0.8f) * 6.f;
    if (lightAmt > 0) c = Mix(c, Rgb(255, 255, 255), Clamp01(lightAmt));
    else c = Scale(c, 1 + std::max(-0.55f, lightAmt));
    return cov;
  });
  // Has to follow the outline passes, whose gold fill also covers the ball's place and would hide
  // it.
  PaintBall(big, ballCx, ballCy, ball / 2, 0.35f);
  // A glint on the ball and on the first letter.
  for (const auto& glint : std::array<std::array<float, 3>, 2>{{{ballCx - ball * 0.18f, ballCy - ball * 0.22f, ball * 0.5f},
                                                                {x0 + left.mask.w * 0.3f, top + capH * 0.12f, capH * 0.45f}}}) {
    // Named copies: a lambda may not capture structured bindings in every compiler.
    const float gx = glint[0], gy = glint[1], gr = glint[2];
    big.Paint(static_cast<int>(gx - gr), static_cast<int>(gy - gr), static_cast<int>(gx + gr), static_cast<int>(gy + gr),
              [&](float fx, float fy, Col& c) {
                float dx = std::fabs(fx - gx), dy = std::fabs(fy - gy);
                // The product dx * dy is zero on the axes and grows fast off them, giving four
                // thin arms. With gr = 100, a point 50 along an arm scores 0.5, while one at (10,
                // 10) loses 2.5 and vanishes.
                float star = std::max(0.f, 1 - (dx * dy) / (gr * gr * 0.004f) - std::hypot(dx, dy) / gr);
                c = Rgb(255, 255, 255);
                return Clamp01(star) * 0.9f;
              });
  }
  return big.Down(k);
}

Canvas SplashFront() {
  const int W = 400, H = 300;
  Canvas c = RenderStadium(W * 2, H * 2, 0.55f).Down(2);
  // A darker band behind the name so it stands clear of the lights.
  c.Paint(0, 0, W, H, [&](float, float y, Col& col) {
    col = Rgb(0, 0, 12);
    // Full strength within 27 rows of row 120 and gone 90 rows away, which takes in the title from
    // row 62 and the tag line from row 180.
    float d = std::fabs(y - 120) / 90;
    return 0.45f * (1 - Smooth(0.3f, 1, d));
  });
  Canvas title = Title(600, 176).Resized(372, 109);
  c.Composite(title, (W - 372) / 2, 62);
  TextMask tag = RenderText(gFontCondensedBold, "INTERNATIONAL FOOTBALL", 15 * 3, 0, 4 * 3, 4 * 3);
  Canvas tagBig(tag.mask.w, tag.mask.h);
  tagBig.Paint(0, 0, tag.mask.w, tag.mask.h, [&](float x, float y, Col& col) {
    col = Rgb(255, 226, 130);
    return tag.mask.At(static_cast<int>(x), static_cast<int>(y));
  });
  Canvas tagSmall = tagBig.Resized(tag.mask.w / 3, tag.mask.h / 3);
  c.Composite(tagSmall, (W - tagSmall.w) / 2, 180);
  // A thin gold frame.
  c.Paint(0, 0, W, H, [&](float x, float y, Col& col) {
    float d = -SdRoundBox(x, y, W / 2.f, H / 2.f, W / 2.f - 5, H / 2.f - 5, 6);
    col = Rgb(230, 190, 90);
    return Clamp01(1 - std::fabs(d - 0.5f)) * 0.9f;
  });
  return c;
}

Canvas SplashBack() {
  // A soft pool of warm light that fades out towards the edges.
  Canvas c(800, 600);
  c.Paint(0, 0, 800, 600, [](float x, float y, Col& col) {
    // Scaled by the half sizes, d is 1 at the middle of each side and more in the corners, so the
    // light has faded out by the border.
    float d = std::hypot((x - 400) / 400, (y - 300) / 300);
    col = Mix(Rgb(255, 230, 160), Rgb(40, 70, 140), Smooth(0, 0.8f, d));
    return 0.85f * (1 - Smooth(0.2f, 1.0f, d));
  });
  return c;
}

// Rendered at 2880 by 1800 and halved, because the stadium casts a single ray per pixel and its
// edges would otherwise be jagged.
Canvas MenuBackground() { return RenderStadium(1440 * 2, 900 * 2, 0.72f).Down(2); }

}  // namespace art
