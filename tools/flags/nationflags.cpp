// Paints the flags of the 32 tournament nations at 84 x 60 (7:5), named by their three-letter
// codes, and the neutral placeholder Flag0.png. Each flag is drawn from its real design with
// emblems simplified to a few shapes; every pixel is averaged over 8 x 8 samples, and a faint
// ripple of light and a darker rim make it read as cloth. Deterministic.
//
//   corvane_nationflaggen <output folder>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"

namespace {

using draw::Col;

constexpr int kWidth = 84, kHeight = 60;
constexpr float kW = 7, kH = 5;   // flag units: the picture is 7 by 5 of them
constexpr float kPi = 3.14159265358979f;
constexpr int kSamples = 8;

Col Hex(unsigned rgb) { return draw::Rgb((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }

const Col kWhite = Hex(0xFFFFFF);

// ---- shapes, in flag units ----

bool InBox(float u, float v, float x0, float y0, float x1, float y1) {
  return u >= x0 && u < x1 && v >= y0 && v < y1;
}
bool InDisc(float u, float v, float cx, float cy, float r) {
  return (u - cx) * (u - cx) + (v - cy) * (v - cy) < r * r;
}
bool InEllipse(float u, float v, float cx, float cy, float rx, float ry) {
  const float x = (u - cx) / rx, y = (v - cy) / ry;
  return x * x + y * y < 1;
}
bool InPolygon(float u, float v, const std::vector<float>& xy) { return draw::SdPolygon(u, v, xy) < 0; }

// A star of n points, the first pointing at angle rot (degrees, -90 is up).
bool InStar(float u, float v, float cx, float cy, float r, int n = 5, float inner = 0.382f, float rot = -90) {
  if (!InDisc(u, v, cx, cy, r)) return false;
  std::vector<float> xy;
  for (int i = 0; i < 2 * n; ++i) {
    const float a = (rot + 180.0f * i / n) * kPi / 180;
    const float rr = (i % 2) ? r * inner : r;
    xy.push_back(cx + rr * std::cos(a));
    xy.push_back(cy + rr * std::sin(a));
  }
  return InPolygon(u, v, xy);
}

// Distance from the point to the infinite line through a and b.
float LineDistance(float u, float v, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  return std::fabs((u - ax) * dy - (v - ay) * dx) / std::hypot(dx, dy);
}

// A sun: a disc with straight and wavy rays alternating.
bool InSun(float u, float v, float cx, float cy, float r, float rays, int count) {
  const float d = std::hypot(u - cx, v - cy);
  if (d < r) return true;
  if (d > rays) return false;
  const float a = std::atan2(v - cy, u - cx) * count / (2 * kPi);
  const float f = a - std::floor(a);   // 0..1 within one ray
  const float width = 0.5f * (1 - (d - r) / (rays - r));
  return std::fabs(f - 0.5f) < width * 0.5f;
}

// Bands across v (horizontal stripes), top first, with relative widths.
Col HBands(float v, const std::vector<Col>& c, const std::vector<float>& w = {}) {
  float total = 0;
  for (size_t i = 0; i < c.size(); ++i) total += w.empty() ? 1 : w[i];
  float at = 0;
  for (size_t i = 0; i < c.size(); ++i) {
    at += (w.empty() ? 1 : w[i]) * kH / total;
    if (v < at) return c[i];
  }
  return c.back();
}
Col VBands(float u, const std::vector<Col>& c, const std::vector<float>& w = {}) {
  float total = 0;
  for (size_t i = 0; i < c.size(); ++i) total += w.empty() ? 1 : w[i];
  float at = 0;
  for (size_t i = 0; i < c.size(); ++i) {
    at += (w.empty() ? 1 : w[i]) * kW / total;
    if (u < at) return c[i];
  }
  return c.back();
}

// The Union flag, in a box of the flag: counterchanged red diagonals, the broad white stripe
// uppermost next to the mast.
Col UnionFlag(float u, float v, float x0, float y0, float w, float h) {
  const Col blue = Hex(0x012169), red = Hex(0xC8102E);
  const float x = (u - x0) / w * 60, y = (v - y0) / h * 30;   // its own 60 x 30 units
  if (std::fabs(x - 30) < 3 || std::fabs(y - 15) < 3) return red;
  if (std::fabs(x - 30) < 5 || std::fabs(y - 15) < 5) return kWhite;
  const float root5 = std::sqrt(5.0f);
  const bool left = x < 30, top = y < 15;
  const float d = (left == top) ? (x - 2 * y) / root5 : (x + 2 * y - 60) / root5;
  bool isRed;
  if (left && top) isRed = d > -2 && d < 0;
  else if (!left && !top) isRed = d > 0 && d < 2;
  else if (left) isRed = d > 0 && d < 2;
  else isRed = d > -2 && d < 0;
  if (isRed) return red;
  if (std::fabs(d) < 3) return kWhite;
  return blue;
}

// A shield: a box with a round foot.
bool InShield(float u, float v, float x0, float y0, float x1, float y1) {
  const float r = (x1 - x0) / 2;
  if (InBox(u, v, x0, y0, x1, y1 - r)) return true;
  return v >= y1 - r && InDisc(u, v, (x0 + x1) / 2, y1 - r, r);
}

// Nordic cross: a vertical bar at x and a horizontal bar at the middle, both thick t.
bool InNordicCross(float u, float v, float x, float t) {
  return (u >= x && u < x + t) || std::fabs(v - kH / 2) < t / 2;
}

// ---- the designs ----

using Design = std::function<Col(float, float)>;

Col Brazil(float u, float v) {
  const Col green = Hex(0x009C3B), yellow = Hex(0xFEDF00), blue = Hex(0x002776);
  const float cx = 3.5f, cy = 2.5f;
  if (InDisc(u, v, cx, cy, 1.22f)) {
    // The white band arcs over the globe, rising to the fly.
    const float d = std::hypot(u - 2.6f, v - 6.6f);
    if (d > 4.55f && d < 4.85f) return kWhite;
    const float stars[][2] = {{3.1f, 3.1f}, {3.5f, 3.4f}, {3.9f, 3.05f}, {3.3f, 3.65f},
                              {3.8f, 3.5f}, {2.8f, 2.9f}, {4.3f, 2.8f}, {3.6f, 2.9f}};
    for (auto& s : stars)
      if (InDisc(u, v, s[0], s[1], 0.07f)) return kWhite;
    return blue;
  }
  if (InPolygon(u, v, {0.6f, cy, cx, 0.45f, 6.4f, cy, cx, 4.55f})) return yellow;
  return green;
}

Col Croatia(float u, float v) {
  const Col red = Hex(0xFF0000), blue = Hex(0x171796);
  const float x0 = 2.9f, x1 = 4.1f, y0 = 1.45f, y1 = 3.35f;
  // The crown: five small shields above the chequered one.
  if (v >= 0.95f && v < 1.45f && u >= x0 && u < x1) {
    const int k = static_cast<int>((u - x0) / ((x1 - x0) / 5));
    const float left = x0 + k * (x1 - x0) / 5, w = (x1 - x0) / 5;
    if (InShield(u, v, left + 0.02f, 0.95f, left + w - 0.02f, 1.43f))
      return (k % 2) ? Hex(0x0093DD) : Hex(0x171796);
  }
  if (InShield(u, v, x0 - 0.06f, y0 - 0.06f, x1 + 0.06f, y1 + 0.06f)) {
    if (!InShield(u, v, x0, y0, x1, y1)) return red;
    const int cx = static_cast<int>((u - x0) / ((x1 - x0) / 5));
    const int cy = static_cast<int>((v - y0) / ((x1 - x0) / 5));
    return ((cx + cy) % 2) ? kWhite : red;
  }
  return HBands(v, {red, kWhite, blue});
}

Col UnitedStates(float u, float v) {
  const Col red = Hex(0xB22234), blue = Hex(0x3C3B6E);
  const float cantonW = 2.9f, cantonH = kH * 7 / 13;
  if (u < cantonW && v < cantonH) {
    // Fifty stars: nine rows, six and five in turn.
    for (int row = 0; row < 9; ++row) {
      const int n = (row % 2) ? 5 : 6;
      for (int i = 0; i < n; ++i) {
        const float sx = cantonW * ((row % 2 ? 2 : 1) + 2 * i) / 12.0f;
        const float sy = cantonH * (1 + row) / 10.0f;
        if (InStar(u, v, sx, sy, 0.13f)) return kWhite;
      }
    }
    return blue;
  }
  const int stripe = static_cast<int>(v / (kH / 13));
  return (stripe % 2) ? kWhite : red;
}

Col Cameroon(float u, float v) {
  const Col yellow = Hex(0xFCD116);
  if (InStar(u, v, 3.5f, 2.5f, 0.85f)) return yellow;
  return VBands(u, {Hex(0x007A5E), Hex(0xCE1126), yellow});
}

Col Spain(float u, float v) {
  const Col red = Hex(0xAA151B), yellow = Hex(0xF1BF00);
  const float cx = 2.2f;
  // Pillars of Hercules on both sides of the arms.
  for (float px : {cx - 0.78f, cx + 0.78f}) {
    if (InBox(u, v, px - 0.12f, 1.55f, px + 0.12f, 3.35f)) return Hex(0xD9D9D9);
    if (InBox(u, v, px - 0.19f, 1.42f, px + 0.19f, 1.58f) || InBox(u, v, px - 0.19f, 3.3f, px + 0.19f, 3.45f))
      return Hex(0xC8B100);
  }
  // The crown.
  if (InBox(u, v, cx - 0.45f, 1.3f, cx + 0.45f, 1.55f)) return Hex(0xC8B100);
  if (InEllipse(u, v, cx, 1.3f, 0.4f, 0.28f) && v < 1.3f) return Hex(0xAD1519);
  // The shield in quarters: castle, lion, the bars of Aragon, the chains of Navarre.
  if (InShield(u, v, cx - 0.55f, 1.6f, cx + 0.55f, 3.45f)) {
    const bool left = u < cx, top = v < 2.45f;
    if (InShield(u, v, cx - 0.13f, 2.25f, cx + 0.13f, 2.7f)) return Hex(0x0039F0);
    if (top && left) return InBox(u, v, cx - 0.4f, 1.8f, cx - 0.15f, 2.3f) ? yellow : Hex(0xC8102E);
    if (top) return InEllipse(u, v, cx + 0.27f, 2.05f, 0.13f, 0.2f) ? Hex(0xA0307A) : Hex(0xF5F5F5);
    if (left) return (static_cast<int>((u - (cx - 0.55f)) / 0.11f) % 2) ? Hex(0xC8102E) : yellow;
    return InDisc(u, v, cx + 0.27f, 2.85f, 0.16f) ? yellow : Hex(0xC8102E);
  }
  return HBands(v, {red, yellow, red}, {1, 2, 1});
}

Col Uruguay(float u, float v) {
  const Col blue = Hex(0x0038A8), gold = Hex(0xFCD116);
  const float s = kH * 5 / 9;   // the canton covers five stripes
  if (u < s && v < s) {
    if (InDisc(u, v, s / 2, s / 2, 0.42f)) {
      return InDisc(u, v, s / 2, s / 2, 0.34f) ? gold : Hex(0x7B3F00);
    }
    if (InSun(u, v, s / 2, s / 2, 0.42f, 1.05f, 16)) return gold;
    return kWhite;
  }
  const int stripe = static_cast<int>(v / (kH / 9));
  return (stripe % 2) ? blue : kWhite;
}

Col Senegal(float u, float v) {
  const Col green = Hex(0x00853F);
  if (InStar(u, v, 3.5f, 2.5f, 0.7f)) return green;
  return VBands(u, {green, Hex(0xFDEF42), Hex(0xE31B23)});
}

Col Australia(float u, float v) {
  if (u < 3.5f && v < 2.5f) return UnionFlag(u, v, 0, 0, 3.5f, 2.5f);
  // The Commonwealth star and the Southern Cross.
  if (InStar(u, v, 1.75f, 3.75f, 0.72f, 7, 0.45f)) return kWhite;
  const float cross[][3] = {{5.25f, 4.25f, 0.34f}, {4.2f, 2.35f, 0.32f}, {5.25f, 0.75f, 0.32f},
                            {6.2f, 2.05f, 0.32f}};
  for (auto& s : cross)
    if (InStar(u, v, s[0], s[1], s[2], 7, 0.45f)) return kWhite;
  if (InStar(u, v, 5.7f, 2.85f, 0.2f)) return kWhite;
  return Hex(0x00008B);
}

Col Germany(float, float v) { return HBands(v, {Hex(0x000000), Hex(0xDD0000), Hex(0xFFCE00)}); }

Col Colombia(float, float v) { return HBands(v, {Hex(0xFCD116), Hex(0x003893), Hex(0xCE1126)}, {2, 1, 1}); }

// Taegeuk and the four trigrams, on the diagonals.
Col SouthKorea(float u, float v) {
  const Col black = Hex(0x000000);
  const float cx = 3.5f, cy = 2.5f, r = 1.25f;
  const float diag = std::atan2(kH, kW);   // the flag's diagonal
  if (InDisc(u, v, cx, cy, r)) {
    // Along the axis (x) and across it (y): red above, blue below, swirled.
    const float c = std::cos(diag), s = std::sin(diag);
    const float x = (u - cx) * c + (v - cy) * s, y = -(u - cx) * s + (v - cy) * c;
    bool red = y < 0;
    if (InDisc(x, y, -r / 2, 0, r / 2)) red = true;
    if (InDisc(x, y, r / 2, 0, r / 2)) red = false;
    return red ? Hex(0xCD2E3A) : Hex(0x0047A0);
  }
  // Trigram bars: lines that are broken in the middle are marked with 1.
  struct Trigram {
    float angle;
    int broken[3];
  };
  const Trigram trigrams[] = {{kPi + diag, {0, 0, 0}},   // top left: heaven
                              {-diag, {1, 0, 1}},        // top right: water
                              {kPi - diag, {0, 1, 0}},   // bottom left: fire
                              {diag, {1, 1, 1}}};        // bottom right: earth
  for (const Trigram& t : trigrams) {
    const float ax = std::cos(t.angle), ay = std::sin(t.angle);
    const float along = (u - cx) * ax + (v - cy) * ay;     // outward from the centre
    const float across = -(u - cx) * ay + (v - cy) * ax;   // along each bar
    if (std::fabs(across) > 0.5f || along < 1.65f || along > 2.35f) continue;
    for (int bar = 0; bar < 3; ++bar) {
      const float b0 = 1.65f + bar * 0.25f;
      if (along >= b0 && along < b0 + 0.17f && !(t.broken[bar] && std::fabs(across) < 0.06f)) return black;
    }
  }
  return kWhite;
}

Col Nigeria(float u, float) { return VBands(u, {Hex(0x008751), kWhite, Hex(0x008751)}); }

Col Argentina(float u, float v) {
  const Col sky = Hex(0x74ACDF);
  if (InDisc(u, v, 3.5f, 2.5f, 0.3f)) return InDisc(u, v, 3.5f, 2.5f, 0.24f) ? Hex(0xF6B40E) : Hex(0x85340A);
  if (InSun(u, v, 3.5f, 2.5f, 0.3f, 0.72f, 16)) return Hex(0xF6B40E);
  return HBands(v, {sky, kWhite, sky});
}

Col Switzerland(float u, float v) {
  const float arm = kH * 6 / 32, half = kH * 10 / 32;
  const float x = std::fabs(u - kW / 2), y = std::fabs(v - kH / 2);
  if ((x < arm / 2 && y < half) || (y < arm / 2 && x < half)) return kWhite;
  return Hex(0xDA291C);
}

Col Ecuador(float u, float v) {
  const float cx = 3.5f, cy = 2.55f;
  // The condor spreading its wings over the oval of the arms.
  if (InPolygon(u, v, {cx - 1.0f, 1.3f, cx, 1.55f, cx + 1.0f, 1.3f, cx + 0.45f, 1.75f, cx - 0.45f, 1.75f}) ||
      InEllipse(u, v, cx, 1.5f, 0.16f, 0.25f))
    return Hex(0x4A3B2A);
  if (InEllipse(u, v, cx, cy, 0.62f, 0.82f)) {
    if (!InEllipse(u, v, cx, cy, 0.54f, 0.74f)) return Hex(0xC8A200);
    if (v < cy - 0.1f) return InDisc(u, v, cx, cy - 0.35f, 0.16f) ? Hex(0xFFD100) : Hex(0x7EC8E3);
    if (v < cy + 0.25f) return Hex(0x5B8C3A);
    return Hex(0x2F6FA8);
  }
  // Flags behind the arms, on either side.
  if (InPolygon(u, v, {cx - 0.62f, 1.9f, cx - 1.15f, 2.2f, cx - 1.05f, 3.3f, cx - 0.6f, 3.1f}))
    return v < 2.6f ? Hex(0xFFD100) : (v < 2.9f ? Hex(0x034EA2) : Hex(0xED1C24));
  if (InPolygon(u, v, {cx + 0.62f, 1.9f, cx + 1.15f, 2.2f, cx + 1.05f, 3.3f, cx + 0.6f, 3.1f}))
    return v < 2.6f ? Hex(0xFFD100) : (v < 2.9f ? Hex(0x034EA2) : Hex(0xED1C24));
  return HBands(v, {Hex(0xFFD100), Hex(0x034EA2), Hex(0xED1C24)}, {2, 1, 1});
}

Col Scotland(float u, float v) {
  const float t = 0.5f;
  if (LineDistance(u, v, 0, 0, kW, kH) < t || LineDistance(u, v, 0, kH, kW, 0) < t) return kWhite;
  return Hex(0x005EB8);
}

Col France(float u, float) { return VBands(u, {Hex(0x002395), kWhite, Hex(0xED2939)}); }

Col Mexico(float u, float v) {
  const float cx = 3.5f, cy = 2.5f;
  const Col brown = Hex(0x8C5A2B), green = Hex(0x006847);
  // Eagle on a cactus over the lake, wreathed in oak and laurel.
  if (InEllipse(u, v, cx - 0.05f, cy - 0.05f, 0.2f, 0.3f)) return brown;
  if (InPolygon(u, v, {cx - 0.05f, cy - 0.25f, cx - 0.6f, cy - 0.55f, cx - 0.45f, cy + 0.05f}) ||
      InPolygon(u, v, {cx + 0.05f, cy - 0.25f, cx + 0.55f, cy - 0.6f, cx + 0.4f, cy + 0.05f}))
    return Hex(0x6B4420);
  if (InDisc(u, v, cx + 0.12f, cy - 0.38f, 0.1f)) return brown;
  if (InEllipse(u, v, cx - 0.15f, cy + 0.35f, 0.12f, 0.17f) || InEllipse(u, v, cx + 0.15f, cy + 0.38f, 0.12f, 0.15f))
    return Hex(0x3F8F3F);
  if (InEllipse(u, v, cx, cy + 0.6f, 0.4f, 0.08f)) return Hex(0x4D8FC9);
  const float d = std::hypot(u - cx, v - (cy + 0.05f));
  if (d > 0.62f && d < 0.74f && v > cy + 0.05f) return Hex(0x2E7D32);
  return VBands(u, {green, kWhite, Hex(0xCE1126)});
}

Col Denmark(float u, float v) {
  return InNordicCross(u, v, kH * 12 / 28, kH * 4 / 28) ? kWhite : Hex(0xC8102E);
}

Col Greece(float u, float v) {
  const Col blue = Hex(0x0D5EAF);
  const float stripe = kH / 9, s = stripe * 5;
  if (u < s && v < s) {
    const bool cross = std::fabs(u - s / 2) < stripe / 2 || std::fabs(v - s / 2) < stripe / 2;
    return cross ? kWhite : blue;
  }
  return (static_cast<int>(v / stripe) % 2) ? kWhite : blue;
}

Col Netherlands(float, float v) { return HBands(v, {Hex(0xAE1C28), kWhite, Hex(0x21468B)}); }

Col Chile(float u, float v) {
  if (v >= kH / 2) return Hex(0xD52B1E);
  if (u < kH / 2) return InStar(u, v, kH / 4, kH / 4, 0.62f) ? kWhite : Hex(0x0039A6);
  return kWhite;
}

Col Sweden(float u, float v) { return InNordicCross(u, v, 2.2f, 1.0f) ? Hex(0xFECC00) : Hex(0x006AA7); }

Col Iran(float u, float v) {
  const Col green = Hex(0x239F40), red = Hex(0xDA0000);
  const float cx = 3.5f, cy = 2.5f;
  // The emblem: crescents curving about a sword on either side, like a tulip, in red.
  const float d = std::hypot(u - cx, v - cy);
  const float side = std::fabs(u - cx);
  if (d > 0.34f && d < 0.48f && side > 0.14f) return red;
  if (d > 0.2f && d < 0.28f && side > 0.1f && v < cy + 0.1f) return red;
  if (side < 0.06f && v > cy - 0.5f && v < cy + 0.42f) return red;
  if (InEllipse(u, v, cx, cy - 0.56f, 0.12f, 0.06f)) return red;
  // The repeated script along the edges of the white band, as small white marks.
  const float band = kH / 3;
  const bool mark = static_cast<int>(u / 0.25f) % 2 == 0;
  if (v > band - 0.16f && v < band - 0.04f && mark) return kWhite;
  if (v > 2 * band + 0.04f && v < 2 * band + 0.16f && mark) return kWhite;
  return HBands(v, {green, kWhite, red});
}

Col Portugal(float u, float v) {
  const Col yellow = Hex(0xFFE000), red = Hex(0xFF0000);
  const float cx = kW * 2 / 5, cy = 2.5f;
  // The shield: red border, white field, five blue shields in a cross.
  if (InShield(u, v, cx - 0.52f, cy - 0.62f, cx + 0.52f, cy + 0.68f)) {
    if (!InShield(u, v, cx - 0.38f, cy - 0.48f, cx + 0.38f, cy + 0.54f)) {
      const int k = static_cast<int>((u + v) / 0.22f);
      return (k % 3 == 0) ? yellow : red;   // the castles on the border
    }
    const float q[][2] = {{0, -0.25f}, {-0.2f, 0}, {0, 0}, {0.2f, 0}, {0, 0.25f}};
    for (auto& p : q)
      if (InShield(u, v, cx + p[0] - 0.07f, cy + p[1] - 0.09f, cx + p[0] + 0.07f, cy + p[1] + 0.1f))
        return Hex(0x003399);
    return kWhite;
  }
  // The armillary sphere behind it.
  const float d = std::hypot(u - cx, v - cy);
  if (d > 0.92f && d < 1.05f) return yellow;
  if (d < 1.05f && (std::fabs(v - cy) < 0.06f || std::fabs(v - (cy - 0.45f)) < 0.05f ||
                    std::fabs(v - (cy + 0.45f)) < 0.05f))
    return yellow;
  return u < cx ? Hex(0x006600) : red;
}

Col Italy(float u, float) { return VBands(u, {Hex(0x009246), kWhite, Hex(0xCE2B37)}); }

Col Poland(float, float v) { return HBands(v, {kWhite, Hex(0xDC143C)}); }

Col Ukraine(float, float v) { return HBands(v, {Hex(0x0057B7), Hex(0xFFD700)}); }

Col Belgium(float u, float) { return VBands(u, {Hex(0x000000), Hex(0xFDDA24), Hex(0xEF3340)}); }

Col England(float u, float v) {
  const bool cross = std::fabs(u - kW / 2) < 0.5f || std::fabs(v - kH / 2) < 0.5f;
  return cross ? Hex(0xCE1124) : kWhite;
}

Col Japan(float u, float v) { return InDisc(u, v, 3.5f, 2.5f, 1.5f) ? Hex(0xBC002D) : kWhite; }

Col IvoryCoast(float u, float) { return VBands(u, {Hex(0xF77F00), kWhite, Hex(0x009E60)}); }

// Neutral placeholder of a slot whose nation is not known yet: plain grey cloth with a light
// disc where an emblem would be.
Col Placeholder(float u, float v) {
  if (InDisc(u, v, 3.5f, 2.5f, 1.1f)) return InDisc(u, v, 3.5f, 2.5f, 0.95f) ? Hex(0xB8BCC2) : Hex(0xE4E6E9);
  return Hex(0x8D939B);
}

// ---- painting ----

// Light across the cloth: a gentle ripple from the mast to the fly.
float Ripple(float u, float v) {
  return 1.0f + 0.06f * std::sin(u * 1.7f + v * 0.5f) - 0.03f * std::sin(u * 3.1f - v * 0.8f + 1.0f);
}

draw::Canvas Paint(const Design& design) {
  draw::Canvas c(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Col sum{0, 0, 0, 1};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const float u = (x + (sx + 0.5f) / kSamples) * kW / kWidth;
          const float v = (y + (sy + 0.5f) / kSamples) * kH / kHeight;
          const Col s = design(u, v);
          sum.r += s.r, sum.g += s.g, sum.b += s.b;
        }
      }
      const float n = kSamples * kSamples;
      const float cx = (x + 0.5f) * kW / kWidth, cy = (y + 0.5f) * kH / kHeight;
      float light = Ripple(cx, cy);
      if (x == 0 || y == 0 || x == kWidth - 1 || y == kHeight - 1) light *= 0.72f;   // the rim
      Col p{draw::Clamp01(sum.r / n * light), draw::Clamp01(sum.g / n * light), draw::Clamp01(sum.b / n * light), 1};
      c.Over(x, y, p);
    }
  }
  return c;
}

struct Flag {
  const char* code;
  Design design;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::string out = std::string(argv[1]) + "/";
  const Flag flags[] = {
      {"BRA", Brazil},    {"CRO", Croatia},     {"USA", UnitedStates}, {"CMR", Cameroon},
      {"ESP", Spain},     {"URU", Uruguay},     {"SEN", Senegal},      {"AUS", Australia},
      {"GER", Germany},   {"COL", Colombia},    {"KOR", SouthKorea},   {"NGA", Nigeria},
      {"ARG", Argentina}, {"SUI", Switzerland}, {"ECU", Ecuador},      {"SCO", Scotland},
      {"FRA", France},    {"MEX", Mexico},      {"DEN", Denmark},      {"GRE", Greece},
      {"NED", Netherlands}, {"CHI", Chile},     {"SWE", Sweden},       {"IRN", Iran},
      {"POR", Portugal},  {"ITA", Italy},       {"POL", Poland},       {"UKR", Ukraine},
      {"BEL", Belgium},   {"ENG", England},     {"JPN", Japan},        {"CIV", IvoryCoast},
      {"Flag0", Placeholder},
  };
  for (const Flag& f : flags) {
    // With an alpha channel (every pixel opaque), so no colour of the cloth is ever taken for
    // the mask colour when the flag is loaded.
    if (!draw::WritePng(Paint(f.design), out + f.code + ".png", true)) {
      std::fprintf(stderr, "cannot write %s%s.png\n", out.c_str(), f.code);
      return 1;
    }
  }
  return 0;
}
