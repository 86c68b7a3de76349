// The pictures of the options screen's device buttons: a keyboard and a joypad on a raised tile
// in the colour of the GUI's buttons, so each reads as a button of its own.
#include <cmath>
#include <vector>

#include "pictures.h"

namespace art {
namespace {

constexpr int kW = 56, kH = 48, kK = 8;   // size and supersampling

// The button tile: a rounded slab lit from above with a dark rim and a sheen on its top half.
void PaintTile(Canvas& c) {
  const float k = kK, cx = c.w / 2.f, cy = c.h / 2.f;
  const float hw = c.w / 2.f - 1.f * k, hh = c.h / 2.f - 1.f * k, r = 7.f * k;
  c.Shape(0, 0, c.w, c.h, [&](float x, float y) { return SdRoundBox(x, y, cx, cy + 1.f * k, hw, hh, r); },
          [](float, float) { return Rgb(0, 0, 0, 0.45f); });
  c.Shape(0, 0, c.w, c.h, [&](float x, float y) { return SdRoundBox(x, y, cx, cy, hw, hh, r); },
          [&](float x, float y) {
            const float t = (y - (cy - hh)) / (2 * hh);
            Col col = Gradient(Rgb(98, 150, 240), Rgb(30, 80, 180), t, true);
            const float d = SdRoundBox(x, y, cx, cy, hw, hh, r);
            // The rim, and a brighter inner edge along the top.
            col = Mix(col, Rgb(14, 36, 84), Clamp01(1 + d / (1.6f * k)));
            if (t < 0.5f) col = Mix(col, Rgb(255, 255, 255), 0.16f * Smooth(0.5f, 0.f, t) * Clamp01(-d / (2.f * k)));
            return col;
          });
}

// A light shape with a drop shadow: sd gives its outline, face its colour.
void PaintRaised(Canvas& c, const std::function<float(float, float)>& sd,
                 const std::function<Col(float, float)>& face) {
  const float k = kK;
  c.Shape(0, 0, c.w, c.h, [&](float x, float y) { return sd(x - 1.f * k, y - 1.5f * k); },
          [](float, float) { return Rgb(6, 18, 50, 0.55f); });
  c.Shape(0, 0, c.w, c.h, sd, [&](float x, float y) {
    // A dark outline so the shape holds against the tile.
    return Mix(face(x, y), Rgb(40, 48, 64), Clamp01(1 + sd(x, y) / (1.f * k)));
  });
}

}  // namespace

Canvas KeyboardPicture() {
  const float k = kK;
  Canvas c(kW * kK, kH * kK);
  PaintTile(c);
  const float cx = c.w / 2.f, cy = c.h / 2.f + 1.f * k;
  const float hw = 21.f * k, hh = 12.f * k;
  PaintRaised(
      c, [&](float x, float y) { return SdRoundBox(x, y, cx, cy, hw, hh, 3.f * k); },
      [&](float, float y) { return Gradient(Rgb(246, 248, 252), Rgb(190, 198, 214), (y - cy + hh) / (2 * hh)); });
  // Three rows of keys and the space bar, each a small dark cap with a lit top.
  auto cap = [&](float x0, float y0, float w, float h) {
    c.Shape(0, 0, c.w, c.h,
            [&](float x, float y) { return SdRoundBox(x, y, x0 + w / 2, y0 + h / 2, w / 2, h / 2, 1.f * k); },
            [&](float, float y) { return Gradient(Rgb(96, 106, 126), Rgb(52, 58, 74), (y - y0) / h); });
  };
  const float key = 4.f * k, gap = 1.2f * k, left = cx - hw + 2.6f * k, top = cy - hh + 2.6f * k;
  for (int row = 0; row < 3; ++row) {
    const float shift = row * 1.4f * k;
    for (int col = 0; col < 8; ++col) {
      const float x0 = left + shift + col * (key + gap);
      if (x0 + key > cx + hw - 2.f * k) break;
      cap(x0, top + row * (key + gap), key, key);
    }
  }
  cap(cx - 10.f * k, top + 3 * (key + gap), 20.f * k, key);
  return c.Down(kK);
}

Canvas JoypadPicture() {
  const float k = kK;
  Canvas c(kW * kK, kH * kK);
  PaintTile(c);
  const float cx = c.w / 2.f, cy = c.h / 2.f + 1.f * k;
  // The pad: a rounded body with a grip hanging down on each side.
  auto body = [&](float x, float y) {
    float d = SdRoundBox(x, y, cx, cy - 2.f * k, 17.f * k, 8.f * k, 7.f * k);
    d = std::min(d, SdCircle(x, y, cx - 13.f * k, cy + 5.f * k, 7.f * k));
    d = std::min(d, SdCircle(x, y, cx + 13.f * k, cy + 5.f * k, 7.f * k));
    return d;
  };
  PaintRaised(c, body, [&](float, float y) {
    return Gradient(Rgb(236, 240, 248), Rgb(168, 178, 198), (y - (cy - 10.f * k)) / (22.f * k));
  });
  // The cross on the left.
  const float px = cx - 11.f * k, py = cy - 2.f * k;
  c.Shape(0, 0, c.w, c.h,
          [&](float x, float y) {
            return std::min(SdRoundBox(x, y, px, py, 1.6f * k, 5.f * k, 0.6f * k),
                            SdRoundBox(x, y, px, py, 5.f * k, 1.6f * k, 0.6f * k));
          },
          [](float, float) { return Rgb(52, 58, 74); });
  // Four buttons on the right in the usual colours.
  const float bx = cx + 11.f * k, by = cy - 2.f * k, s = 3.2f * k;
  const struct {
    float dx, dy;
    Col col;
  } buttons[] = {{0, -s, Rgb(80, 200, 90)}, {s, 0, Rgb(230, 70, 60)}, {0, s, Rgb(60, 130, 230)},
                 {-s, 0, Rgb(240, 200, 50)}};
  for (const auto& b : buttons) {
    const float ox = bx + b.dx, oy = by + b.dy;
    c.Shape(0, 0, c.w, c.h, [&](float x, float y) { return SdCircle(x, y, ox, oy, 1.9f * k); },
            [&](float x, float y) {
              const float lit = Clamp01(1 - std::hypot(x - ox + 0.6f * k, y - oy + 0.6f * k) / (1.9f * k));
              return Mix(Scale(b.col, 0.75f), Rgb(255, 255, 255), 0.45f * lit * lit);
            });
  }
  return c.Down(kK);
}

}  // namespace art
