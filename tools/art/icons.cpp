// The smaller interface pictures: the cup, the winners' picture, the fade's star burst, the
// joypad diagram, the cards and the help page's paper.
#include <cmath>
#include <vector>

#include "pictures.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265f;

// Polished gold across a rounded surface: n runs from -1 (left edge) to 1 (right edge).
Col Gold(float n, float v) {
  n = std::clamp(n, -1.f, 1.f);
  float body = std::sqrt(std::max(0.f, 1 - n * n));
  float hi = std::exp(-((n + 0.38f) / 0.14f) * ((n + 0.38f) / 0.14f));
  float hi2 = 0.5f * std::exp(-((n - 0.55f) / 0.1f) * ((n - 0.55f) / 0.1f));
  Col c = Mix(Rgb(110, 62, 8), Rgb(232, 168, 40), body);
  c = Mix(c, Rgb(255, 246, 190), Clamp01(hi + hi2));
  return Scale(c, 0.92f + 0.12f * std::sin(v * 9));
}

// Half-width of the cup at height v (0 top, 1 bottom), as a share of the box width.
float CupHalf(float v, int& part) {
  part = -1;
  if (v >= 0.02f && v < 0.44f) {
    part = 0;
    float t = (v - 0.02f) / 0.42f;
    return 0.07f + 0.33f * std::pow(std::cos(t * kPi / 2), 0.75f);
  }
  if (v >= 0.44f && v < 0.62f) {
    part = 1;
    float knot = std::exp(-((v - 0.52f) / 0.025f) * ((v - 0.52f) / 0.025f));
    return 0.055f + 0.05f * knot;
  }
  if (v >= 0.62f && v < 0.71f) {
    part = 2;
    return 0.08f + 0.17f * (v - 0.62f) / 0.09f;
  }
  if (v >= 0.71f && v <= 0.99f) {
    part = 3;
    return 0.3f;
  }
  return 0;
}

void PaintCard(Canvas& c, float cx, float cy, float hw, float hh, float angle, bool red, float unit) {
  float ca = std::cos(angle), sa = std::sin(angle);
  float ext = std::hypot(hw, hh) + 3 * unit;
  auto local = [&](float x, float y, float& lx, float& ly) {
    float dx = x - cx, dy = y - cy;
    lx = dx * ca + dy * sa;
    ly = -dx * sa + dy * ca;
  };
  // Soft shadow below and to the right.
  c.Paint(static_cast<int>(cx - ext), static_cast<int>(cy - ext), static_cast<int>(cx + ext + unit * 2),
          static_cast<int>(cy + ext + unit * 2), [&](float x, float y, Col& col) {
            float lx, ly;
            local(x - unit * 0.8f, y - unit * 1.0f, lx, ly);
            float d = SdRoundBox(lx, ly, 0, 0, hw, hh, unit * 1.5f);
            col = Rgb(0, 0, 0);
            return 0.45f * (1 - Smooth(-unit, unit * 1.2f, d));
          });
  c.Paint(static_cast<int>(cx - ext), static_cast<int>(cy - ext), static_cast<int>(cx + ext), static_cast<int>(cy + ext),
          [&](float x, float y, Col& col) {
            float lx, ly;
            local(x, y, lx, ly);
            float d = SdRoundBox(lx, ly, 0, 0, hw, hh, unit * 1.5f);
            float t = (ly + hh) / (2 * hh);
            col = red ? Mix(Rgb(240, 50, 45), Rgb(165, 12, 22), t) : Mix(Rgb(255, 232, 60), Rgb(236, 170, 0), t);
            // A sheen across the upper left, as on a laminated card.
            float band = (lx + hw) / (2 * hw) * 0.6f + (1 - t) * 0.4f;
            col = Mix(col, Rgb(255, 255, 255), 0.35f * Smooth(0.55f, 0.75f, band));
            // A darker rim so the card reads against any background.
            float rim = Clamp01(1 - std::fabs(d + unit * 0.35f) / (unit * 0.45f));
            col = Mix(col, red ? Rgb(90, 0, 10) : Rgb(140, 90, 0), rim * 0.8f);
            return Cover(d / unit * 1.0f);
          });
}

void PaintStar(Canvas& c, float cx, float cy, float r, Col colour) {
  std::vector<float> pts;
  for (int i = 0; i < 10; ++i) {
    float a = -kPi / 2 + i * kPi / 5;
    float rr = (i % 2) ? r * 0.45f : r;
    pts.push_back(cx + rr * std::cos(a));
    pts.push_back(cy + rr * std::sin(a));
  }
  c.Paint(static_cast<int>(cx - r - 2), static_cast<int>(cy - r - 2), static_cast<int>(cx + r + 3), static_cast<int>(cy + r + 3),
          [&](float x, float y, Col& col) {
            float d = SdPolygon(x, y, pts);
            // Facets: each point of the star lit on one side.
            float a = std::atan2(y - cy, x - cx) + kPi / 2;
            float facet = std::fmod(a / (kPi / 5) + 20, 2.f);
            col = Scale(colour, facet < 1 ? 1.12f : 0.78f);
            col = Mix(col, Rgb(90, 50, 0), Clamp01(1 + d / 2.5f) * 0.7f);
            return Cover(d);
          });
}

}  // namespace

void PaintTrophy(Canvas& c, float x, float y, float w, float h) {
  c.Paint(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w + 1), static_cast<int>(y + h + 1),
          [&](float px, float py, Col& col) {
            float u = (px - x) / w - 0.5f, v = (py - y) / h;
            int part;
            float hw = CupHalf(v, part);
            float cover = 0;
            if (part >= 0) {
              cover = Cover((std::fabs(u) - hw) * w);
              if (part == 3) {
                // The plinth: dark wood with a gold name band.
                col = Mix(Rgb(50, 30, 22), Rgb(24, 14, 10), (v - 0.71f) / 0.28f);
                float n = u / hw;
                col = Scale(col, 0.7f + 0.5f * std::sqrt(std::max(0.f, 1 - n * n)));
                if (v > 0.8f && v < 0.88f) col = Gold(n * 0.9f, v);
                if (v < 0.725f) col = Scale(col, 1.6f);
              } else {
                col = Gold(u / std::max(hw, 1e-3f), v);
                if (part == 0 && v < 0.06f) {
                  // The rim: a lip with the inside of the bowl just showing.
                  float ell = std::hypot(u / 0.4f, (v - 0.045f) / 0.022f);
                  if (ell < 1) col = Mix(Rgb(120, 70, 10), Rgb(210, 150, 40), ell);
                }
              }
            }
            // Handles: rings on both sides of the bowl.
            for (int s = -1; s <= 1; s += 2) {
              float hx = s * 0.36f, hy = 0.19f;
              float du = (u - hx) * w, dv = (v - hy) * h * 0.75f;
              float ring = std::fabs(std::hypot(du, dv) - 0.12f * w) - 0.035f * w;
              float outside = s * u - 0.25f;
              if (outside > 0 && ring < 1) {
                float cv = Cover(ring);
                if (cv > cover) {
                  float n = std::clamp(-(std::hypot(du, dv) - 0.12f * w) / (0.035f * w), -1.f, 1.f);
                  col = Gold(-n * s, v);
                  cover = cv;
                }
              }
            }
            return cover;
          });
}

Canvas TournamentLogo() {
  const int k = 8;
  Canvas big(25 * k, 64 * k);
  PaintTrophy(big, 0.5f * k, 1.f * k, 24.f * k, 62.f * k);
  return big.Down(k);
}

Canvas Congratulations() {
  const int W = 798, H = 529, k = 2;
  Canvas c(W * k, H * k);
  const float cx = W * k / 2.f, cy = 232.f * k;
  // Rays of light behind the cup.
  c.Paint(0, 0, c.w, c.h, [&](float x, float y, Col& col) {
    float dx = x - cx, dy = y - cy;
    float r = std::hypot(dx, dy) / (H * k * 0.6f);
    float a = std::atan2(dy, dx);
    float ray = 0.5f + 0.5f * std::cos(a * 14);
    ray = Smooth(0.35f, 0.65f, ray);
    col = Mix(Rgb(255, 220, 110), Rgb(255, 170, 40), Clamp01(r));
    float glow = std::exp(-r * r * 2.5f);
    return Clamp01((0.18f + 0.3f * ray) * std::exp(-r * 1.6f) + 0.55f * glow);
  });
  PaintTrophy(c, cx - 95.f * k, 28.f * k, 190.f * k, 235.f * k);
  // Confetti, kept off the banner where the caption goes.
  static const Col palette[] = {Rgb(240, 60, 60), Rgb(60, 140, 240), Rgb(255, 215, 50), Rgb(80, 210, 110),
                                Rgb(250, 250, 250), Rgb(200, 90, 230)};
  for (int i = 0; i < 320; ++i) {
    uint32_t h = Hash(static_cast<uint32_t>(i) * 2654435761U + 17);
    float px = Rand01(h) * W * k, py = Rand01(Hash(h + 1)) * H * k;
    if (std::fabs(py - 264.f * k) < 40.f * k && std::fabs(px - cx) < 260.f * k) continue;
    if (std::fabs(px - cx) < 110.f * k && py < 270.f * k && py > 20.f * k) continue;
    float ang = Rand01(Hash(h + 2)) * kPi, ca = std::cos(ang), sa = std::sin(ang);
    float len = (5 + 5 * Rand01(Hash(h + 3))) * k, wid = (2.5f + 1.5f * Rand01(Hash(h + 4))) * k;
    Col col = palette[Hash(h + 5) % 6];
    float twist = Rand01(Hash(h + 6)) * 6.28f;
    c.Paint(static_cast<int>(px - len - 2), static_cast<int>(py - len - 2), static_cast<int>(px + len + 3),
            static_cast<int>(py + len + 3), [&](float x, float y, Col& out) {
              float lx = (x - px) * ca + (y - py) * sa, ly = -(x - px) * sa + (y - py) * ca;
              float d = SdRoundBox(lx, ly, 0, 0, len / 2, wid / 2, 1);
              out = Scale(col, 0.7f + 0.45f * std::sin(lx / len * 3 + twist));
              return Cover(d);
            });
  }
  // The banner: a red ribbon with folded ends and gold piping.
  const float by0 = 238.f * k, by1 = 292.f * k, bx0 = cx - 250.f * k, bx1 = cx + 250.f * k;
  for (int s = -1; s <= 1; s += 2) {
    float ex = s < 0 ? bx0 : bx1;
    std::vector<float> tail = {ex - s * 30.f * k, by0 + 14.f * k, ex + s * 60.f * k, by0 + 14.f * k,
                               ex + s * 40.f * k, (by0 + by1) / 2 + 14.f * k, ex + s * 60.f * k, by1 + 14.f * k,
                               ex - s * 30.f * k, by1 + 14.f * k};
    c.Paint(static_cast<int>(ex - 100.f * k), static_cast<int>(by0), static_cast<int>(ex + 100.f * k), static_cast<int>(by1 + 20.f * k),
            [&](float x, float y, Col& out) {
              out = Mix(Rgb(120, 8, 16), Rgb(80, 4, 10), (y - by0) / (by1 - by0));
              return Cover(SdPolygon(x, y, tail));
            });
    std::vector<float> fold = {ex, by1, ex - s * 30.f * k, by1 + 14.f * k, ex - s * 30.f * k, by1};
    c.Paint(static_cast<int>(ex - 40.f * k), static_cast<int>(by1 - 2), static_cast<int>(ex + 40.f * k), static_cast<int>(by1 + 16.f * k),
            [&](float x, float y, Col& out) {
              out = Rgb(50, 0, 6);
              return Cover(SdPolygon(x, y, fold));
            });
  }
  c.Paint(static_cast<int>(bx0), static_cast<int>(by0), static_cast<int>(bx1), static_cast<int>(by1), [&](float x, float y, Col& out) {
    float t = (y - by0) / (by1 - by0);
    out = Mix(Rgb(215, 30, 40), Rgb(140, 10, 22), t);
    out = Scale(out, 1 + 0.15f * std::cos((x - cx) / (bx1 - bx0) * kPi));
    // Satin: a soft sheen across the upper third and a shade along the lower edge.
    out = Mix(out, Rgb(255, 120, 120), 0.35f * std::exp(-((t - 0.28f) / 0.1f) * ((t - 0.28f) / 0.1f)));
    out = Scale(out, 1 - 0.25f * Smooth(0.7f, 0.92f, t));
    if (t < 0.08f || t > 0.92f) out = Gold(t < 0.5f ? -0.4f : 0.4f, t);
    return 1.f;
  });
  // Three stars beneath, the middle one larger.
  PaintStar(c, cx - 70.f * k, 330.f * k, 20.f * k, Rgb(255, 205, 60));
  PaintStar(c, cx, 338.f * k, 28.f * k, Rgb(255, 215, 70));
  PaintStar(c, cx + 70.f * k, 330.f * k, 20.f * k, Rgb(255, 205, 60));
  // Fade out towards the edges so the picture melts into the screen behind it.
  Mask fade(c.w, c.h);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      float d = std::hypot((x - c.w / 2.f) / (c.w / 2.f), (y - c.h / 2.f) / (c.h / 2.f));
      fade.Ref(x, y) = 1 - Smooth(0.78f, 1.02f, d);
    }
  c.Multiply(fade);
  return c.Down(k);
}

Canvas StarBurst() {
  // White, so the fade can tint each copy; the alpha carries the shape.
  const int S = 256;
  Canvas c(S, S);
  c.Paint(0, 0, S, S, [](float x, float y, Col& col) {
    float dx = (x - 128) / 128, dy = (y - 128) / 128;
    float r = std::hypot(dx, dy), a = std::atan2(dy, dx);
    float rays = std::pow(std::max(0.f, std::cos(a * 6)), 24.f) * Clamp01(1 - r);
    float rays2 = 0.6f * std::pow(std::max(0.f, std::cos(a * 6 + kPi / 2 * 1.0f / 3 * 3)), 60.f) * Clamp01(1 - r * 1.4f);
    float core = std::exp(-r * r * 18) + 0.35f * std::exp(-r * r * 4);
    col = Rgb(255, 255, 255);
    return Clamp01((core + rays * 0.9f + rays2) * (1 - Smooth(0.85f, 1.f, r)));
  });
  return c;
}

Canvas JoypadDirections() {
  const int k = 4, S = 128 * k;
  Canvas c(S, S);
  const float m = S / 2.f;
  // The pad's round base with a bevelled rim.
  c.Shape(0, 0, S, S, [&](float x, float y) { return SdCircle(x, y, m, m, 60.f * k); },
          [&](float x, float y) {
            float r = std::hypot(x - m, y - m) / (60.f * k);
            float lit = ((m - x) + (m - y)) / (120.f * k);
            Col base = Mix(Rgb(52, 58, 74), Rgb(20, 22, 32), Clamp01(r * 0.9f + (y - m) / (240.f * k)));
            if (r > 0.92f) base = Scale(Rgb(90, 98, 118), 1 + lit * 0.8f);
            return base;
          });
  // The cross, raised and lit from the top left.
  auto cross = [&](float x, float y) {
    float a = SdRoundBox(x, y, m, m, 17.f * k, 50.f * k, 5.f * k);
    float b = SdRoundBox(x, y, m, m, 50.f * k, 17.f * k, 5.f * k);
    return std::min(a, b);
  };
  c.Shape(0, 0, S, S, [&](float x, float y) { return cross(x - 2.f * k, y - 3.f * k); },
          [](float, float) { return Rgb(0, 0, 0, 0.5f); });
  c.Shape(0, 0, S, S, cross, [&](float x, float y) {
    float d = cross(x, y);
    float gx = cross(x + 1, y) - cross(x - 1, y), gy = cross(x, y + 1) - cross(x, y - 1);
    float edge = Clamp01(1 + d / (4.f * k));
    float lit = (-gx - gy) * 0.5f * edge;
    Col col = Mix(Rgb(96, 104, 124), Rgb(66, 72, 88), Clamp01((y - m) / (100.f * k) + 0.5f));
    return Scale(col, 1 + lit * 0.6f);
  });
  // A dimple in the middle.
  c.Shape(0, 0, S, S, [&](float x, float y) { return SdCircle(x, y, m, m, 9.f * k); },
          [&](float, float y) { return Mix(Rgb(40, 44, 56), Rgb(100, 108, 128), Clamp01((y - m) / (18.f * k) + 0.5f)); });
  // Four green arrows, one on each arm.
  for (int dir = 0; dir < 4; ++dir) {
    float ax = dir == 2 ? -1.f : dir == 3 ? 1.f : 0.f, ay = dir == 0 ? -1.f : dir == 1 ? 1.f : 0.f;
    float tipx = m + ax * 44.f * k, tipy = m + ay * 44.f * k;
    float bx = m + ax * 26.f * k, by = m + ay * 26.f * k;
    float px = -ay, py = ax;
    std::vector<float> tri = {tipx, tipy, bx + px * 11.f * k, by + py * 11.f * k, bx - px * 11.f * k, by - py * 11.f * k};
    c.Shape(0, 0, S, S, [&](float x, float y) { return SdPolygon(x, y, tri) - 1.5f * k; },
            [&](float x, float y) {
              float t = ((x - bx) * ax + (y - by) * ay) / (18.f * k);
              return Mix(Rgb(60, 200, 80), Rgb(170, 255, 160), Clamp01(t));
            });
  }
  return c.Down(k);
}

Canvas Card(bool red) {
  const int k = 8;
  Canvas big(16 * k, 22 * k);
  PaintCard(big, 7.5f * k, 10.5f * k, 6.5f * k, 9.5f * k, 0, red, float(k));
  return big.Down(k);
}

Canvas SecondYellow() {
  const int k = 8;
  Canvas big(22 * k, 24 * k);
  PaintCard(big, 8.f * k, 11.f * k, 6.f * k, 9.f * k, -0.26f, false, float(k));
  PaintCard(big, 13.5f * k, 12.5f * k, 6.f * k, 9.f * k, 0.2f, true, float(k));
  return big.Down(k);
}

Canvas HelpBackdrop() {
  // Light paper under black text: warm white, a faint fibre, a thin border, a watermark of
  // pitch lines low on the right, and a dark footer band along the bottom where the help's
  // page buttons, page label and OK sit (the text keeps out of the lowest 140 pixels).
  const int W = 600, H = 400, k = 2;
  const float footerTop = 332.f * k;
  Canvas c(W * k, H * k);
  c.Shape(0, 0, c.w, c.h, [&](float x, float y) { return SdRoundBox(x, y, c.w / 2.f, c.h / 2.f, c.w / 2.f - 1, c.h / 2.f - 1, 12.f * k); },
          [&](float x, float y) {
            float t = y / c.h;
            Col col = Mix(Rgb(250, 248, 240), Rgb(236, 232, 220), t);
            float fibre = Fbm(x * 0.02f, y * 0.08f, 4, 7) - 0.5f;
            return Scale(col, 1 + 0.05f * fibre);
          });
  c.Paint(0, 0, c.w, c.h, [&](float x, float y, Col& col) {
    float d = SdRoundBox(x, y, c.w / 2.f, c.h / 2.f, c.w / 2.f - 8.f * k, c.h / 2.f - 8.f * k, 8.f * k);
    col = Rgb(150, 170, 200);
    return Clamp01(1 - std::fabs(d) / (0.8f * k)) * 0.8f;
  });
  // Watermark: a small pitch plan in pale green, right above the footer.
  const float ox = 486.f * k, oy = 262.f * k, s = 0.95f * k;   // corner and pixels per metre
  c.Paint(static_cast<int>(ox - 4 * k), static_cast<int>(oy - 4 * k), static_cast<int>(ox + 110 * s), static_cast<int>(oy + 72 * s),
          [&](float x, float y, Col& col) {
            float u = (x - ox) / s, v = (y - oy) / s;   // metres from the corner
            float d = 1e9f;
            auto seg = [&](float a, float b, float cc, float dd) { d = std::min(d, SdSegment(u, v, a, b, cc, dd)); };
            seg(0, 0, 105, 0); seg(0, 68, 105, 68); seg(0, 0, 0, 68); seg(105, 0, 105, 68); seg(52.5f, 0, 52.5f, 68);
            for (float gx : {0.f, 105.f}) {
              float in = gx == 0 ? 16.5f : 105 - 16.5f, gin = gx == 0 ? 5.5f : 105 - 5.5f;
              seg(gx, 13.84f, in, 13.84f); seg(gx, 54.16f, in, 54.16f); seg(in, 13.84f, in, 54.16f);
              seg(gx, 24.84f, gin, 24.84f); seg(gx, 43.16f, gin, 43.16f); seg(gin, 24.84f, gin, 43.16f);
            }
            d = std::min(d, std::fabs(std::hypot(u - 52.5f, v - 34) - 9.15f));
            col = Rgb(60, 140, 80);
            return Clamp01(1 - d * s / (1.4f * k)) * 0.22f;
          });
  // The footer: a soft shade on the paper above it, then navy inside the border with rounded
  // lower corners, lit a little at its top, and a thin gold rule along its upper edge.
  auto footer = [&](float x, float y) {
    const float box = SdRoundBox(x, y, c.w / 2.f, c.h / 2.f, c.w / 2.f - 10.f * k, c.h / 2.f - 10.f * k, 6.f * k);
    return std::max(box, footerTop - y);
  };
  c.Paint(0, static_cast<int>(footerTop - 8 * k), c.w, static_cast<int>(footerTop), [&](float x, float y, Col& col) {
    col = Rgb(40, 36, 28);
    const float inside = SdRoundBox(x, y, c.w / 2.f, c.h / 2.f, c.w / 2.f - 10.f * k, c.h / 2.f - 10.f * k, 6.f * k);
    return inside > 0 ? 0.f : 0.16f * Smooth(footerTop - 8 * k, footerTop, y);
  });
  c.Shape(0, static_cast<int>(footerTop - k), c.w, c.h, footer, [&](float x, float y) {
    const float t = (y - footerTop) / (c.h - 10.f * k - footerTop);
    const float grain = Fbm(x * 0.05f, y * 0.05f, 3, 11) - 0.5f;
    return Scale(Mix(Rgb(36, 60, 96), Rgb(18, 32, 54), Clamp01(t)), 1 + 0.08f * grain);
  });
  c.Paint(0, static_cast<int>(footerTop - 2 * k), c.w, static_cast<int>(footerTop + 2 * k), [&](float x, float y, Col& col) {
    col = Rgb(245, 197, 66);
    const float inside = SdRoundBox(x, y, c.w / 2.f, c.h / 2.f, c.w / 2.f - 10.f * k, c.h / 2.f - 10.f * k, 6.f * k);
    if (inside > 0) return 0.f;
    return Clamp01(1 - std::fabs(y - footerTop) / (0.9f * k));
  });
  return c.Down(k);
}

}  // namespace art
