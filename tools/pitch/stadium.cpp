// The stands around the pitch at night: concrete terraces with coloured seats, lit from the
// front by the floodlights and darker under the roofs, LED boards on the parapets, roof edges
// with lamp gantries and a floodlight pylon at each corner. Two pixels a pitch unit; the
// terraces sit where the crowd sections are drawn, so the fans stand on steps.
#include <algorithm>

#include "common.h"

namespace pitchart {

using draw::Canvas;
using draw::Col;
using draw::Rgb;

namespace {

const Col kConcrete = Rgb(92, 96, 104), kRiser = Rgb(54, 58, 66), kSeat = Rgb(26, 44, 98),
          kSeatHi = Rgb(40, 66, 132), kRoof = Rgb(66, 72, 82), kRoofDark = Rgb(36, 40, 48),
          kWall = Rgb(74, 76, 82);

Col Lit(Col c, float k) {
  c = draw::Scale(c, k);
  c.r = std::min(c.r, 1.f);
  c.g = std::min(c.g, 1.f);
  c.b = std::min(c.b, 1.f);
  c.a = 1;
  return c;
}

// A terrace step of depth `step` units: riser, tread, then a row of seat backs; t runs 0..1
// across the step from the back to the front of the step.
Col Step(float t, float across, float noise) {
  Col c;
  if (t < 0.22f) c = kRiser;
  else if (t < 0.62f) c = ((static_cast<int>(std::floor(across / 3.2f)) & 1) ? kSeat : kSeatHi);
  else c = kConcrete;
  return draw::Scale(c, 0.9f + 0.2f * noise);
}

// An LED board face: bright panels with lettering bands.
Col Led(float along, float across01) {
  static const Col kPanels[4] = {Rgb(255, 210, 40), Rgb(30, 160, 255), Rgb(255, 70, 60),
                                 Rgb(250, 250, 250)};
  int panel = static_cast<int>(std::floor(along / 60));
  Col c = kPanels[((panel % 4) + 4) % 4];
  float u = std::fmod(std::fabs(along), 60.f);
  if (u < 1.5f) return Rgb(20, 20, 24);
  if (across01 > 0.3f && across01 < 0.7f && std::fmod(u, 7.f) < 4.5f && u > 10 && u < 50)
    c = draw::Scale(c, 0.45f);
  return c;
}

// A roof seen from above: ribbed metal sheets running `ribsAlongX`, darkening with `shade`.
Col Roof(float x, float y, bool ribsAlongX, float shade) {
  float rib = std::fabs(std::fmod(ribsAlongX ? y : x, 6.f) - 3) / 3;
  float n = PNoise(x / 20, y / 20, 4096, 77);
  Col c = draw::Mix(kRoofDark, kRoof, 0.5f + 0.35f * rib + 0.15f * n);
  return Lit(c, shade);
}

// A row of floodlight lamps along a gantry: bright cores with a glow.
float LampGlow(float along, float across, float spacing) {
  float u = std::fmod(std::fabs(along), spacing) - spacing / 2;
  float core = draw::Cover((std::max(std::fabs(u) - spacing * 0.3f, std::fabs(across) - 2.2f)) * 2);
  float glow = std::exp(-(u * u) / (spacing * spacing * 0.1f) - across * across / 30);
  return std::max(core, glow * 0.55f);
}

// A pylon: mast from its foot (fx, fy) up the screen, a bank of lamps at its head.
void Pylon(Canvas& c, float fx, float fy, float height, bool faceRight) {
  const float hx = fx, hy = fy - height;
  draw::StrokeLine(c, fx, fy, hx, hy, 7, Rgb(60, 64, 72));
  draw::StrokeLine(c, fx - 2, fy, hx - 2, hy, 2.5f, Rgb(120, 126, 136));
  const float bw = 46, bh = 30, bx = hx + (faceRight ? -8 : -38), by = hy - bh + 6;
  c.Paint(static_cast<int>(bx - 40), static_cast<int>(by - 40), static_cast<int>(bx + bw + 40),
          static_cast<int>(by + bh + 40), [&](float x, float y, Col& out) {
            float sd = draw::SdRoundBox(x, y, bx + bw / 2, by + bh / 2, bw / 2, bh / 2, 3);
            if (sd <= 0) {
              float gx = std::fmod(x - bx, 9.f), gy = std::fmod(y - by, 9.f);
              bool lamp = gx > 1.5f && gx < 7.5f && gy > 1.5f && gy < 7.5f;
              out = lamp ? Rgb(255, 252, 236) : Rgb(70, 74, 84);
              return 1.f;
            }
            float glow = std::exp(-sd * sd / 600.f);
            out = Rgb(255, 246, 210);
            return glow * 0.6f;
          });
}

// Top end stand block: 26 rows facing the pitch, aisles at both ends, the roof edge with its
// lamp gantry at the back and the LED parapet at the front.
void Top(const std::string& dir, int w, int h) {
  Canvas c(w, h);
  c.Paint(0, 0, w, h, [&](float px, float py, Col& out) {
    const float x = px / 2, y = py / 2;   // units; y 0 the back, h/2 the front
    const float front = h / 2.f;
    float light = 0.55f + 0.6f * (y / front);
    float n = PNoise(x / 3, y / 3, 4096, 3);
    if (y < 30) {
      out = Roof(x, y, false, 0.8f);
      float lamp = LampGlow(x, y - 22, 24);
      out = draw::Mix(out, Rgb(255, 248, 220), lamp);
    } else if (y < 44) {
      out = Lit(kWall, 0.7f + 0.1f * n);
      if (std::fmod(x, 20.f) < 2) out = Lit(kRiser, 0.7f);
    } else if (y < front - 20) {
      const float row0 = 58 - 5.25f;   // the first row's step starts half a row above its fans
      float t = std::fmod(y - row0 + 105, 10.5f) / 10.5f;
      out = Lit(Step(t, x, n), light);
      if (x < 7 || x > w / 2.f - 7) {
        // Stairs in the aisles.
        out = Lit(draw::Scale(kConcrete, std::fmod(y, 5.25f) < 1.2f ? 0.6f : 1.05f), light);
      }
    } else if (y < front - 12) {
      out = Lit(kConcrete, light * (0.95f + 0.1f * n));
    } else {
      out = Lit(Led(x, (y - (front - 12)) / 12), 1.0f);
      if (y < front - 10.5f || y > front - 1) out = Rgb(26, 28, 32);
    }
    return 1.f;
  });
  Save(c, dir, "StadiumTop.png", false);
}

// Bottom end stand block, seen from behind and above: the pitch shows through the upper part,
// then the parapet with its boards, four rows of seats, and the roof with its lamp gantry.
void Bottom(const std::string& dir, int w, int h) {
  Canvas c(w, h);
  const float wallTop = 196, seats = 216, roof = 268;
  c.Paint(0, 0, w, h, [&](float px, float py, Col& out) {
    const float x = px / 2, y = py / 2;
    float n = PNoise(x / 3, y / 3, 4096, 4);
    if (y < wallTop) return 0.f;
    if (y < wallTop + 6) {
      out = Lit(Led(x, (y - wallTop) / 6), 1.0f);
    } else if (y < seats) {
      out = Lit(kWall, 0.85f + 0.1f * n);
      if (y > seats - 3) out = Lit(kRiser, 0.8f);
    } else if (y < roof) {
      float t = std::fmod(y - (233.5f - 4.25f) + 85, 8.5f) / 8.5f;
      out = Lit(Step(1 - t, x, n), 0.95f - (y - seats) / 200);
    } else if (y < roof + 8) {
      out = Rgb(40, 44, 52);
      out = draw::Mix(out, Rgb(255, 248, 220), LampGlow(x, y - roof - 4, 24));
    } else {
      out = Roof(x, y, true, 0.85f - (y - roof) / 500);
    }
    return 1.f;
  });
  Save(c, dir, "StadiumBottom.png", true);
}

// The side stand (left side; the right side is its mirror): the pitch edge at the right of the
// image. d is the distance from that edge in units.
Col SideAt(float x, float y, float wUnits) {
  const float d = wUnits - x;
  float n = PNoise(x / 3, y / 3, 4096, 6);
  if (d < 5) return Lit(Led(y, d / 5), 1.0f);
  if (d < 7) return Rgb(26, 28, 32);
  if (d < 44) return Lit(kConcrete, 1.05f + 0.08f * n);
  if (d < 356) {
    // Steps 14 units deep, their treads facing the pitch; seats rise away from it.
    float t = std::fmod(d - 44 + 1400, 14.f) / 14.f;
    float light = 1.1f - 0.45f * (d - 44) / 312;
    return Lit(Step(1 - t, y, n), light);
  }
  if (d < 366) return Lit(kWall, 0.6f);
  Col c = Roof(x, y, false, 0.75f);
  float lamp = LampGlow(y, d - 372, 28);
  return draw::Mix(c, Rgb(255, 248, 220), lamp);
}

void Side(const std::string& dir, int w, int h, bool tunnel) {
  Canvas c(w, h);
  const float wu = w / 2.f;
  c.Paint(0, 0, w, h, [&](float px, float py, Col& out) {
    const float x = px / 2, y = py / 2;
    out = SideAt(x, y, wu);
    if (tunnel) {
      const float d = wu - x;
      if (y > 117 && y < 223 && d < 190) {
        // The tunnel: a ramp down into the stand, darker the deeper it goes, lamps along it.
        float depth = d / 190;
        out = Lit(Rgb(70, 74, 82), 1.0f - 0.7f * depth);
        if (std::fabs(y - 170) < 16) out = Lit(Rgb(40, 96, 60), 0.9f - 0.6f * depth);
        if (std::fmod(d, 24.f) < 3 && std::fabs(y - 170) > 40) out = Rgb(250, 240, 200);
      }
    }
    return 1.f;
  });
  Save(c, dir, tunnel ? "StadiumTunnel.png" : "StadiumSide.png", false);
}

// The players' covered way out of the tunnel: a ribbed canopy over the mouth, its walls and a
// lit opening at the pitch end, drawn over the crowd beside it.
void TunnelBarrier(const std::string& dir, int w, int h) {
  Canvas c(w, h);
  const float wu = w / 2.f;
  c.Paint(0, 0, w, h, [&](float px, float py, Col& out) {
    const float x = px / 2, y = py / 2, d = wu - x;
    if (d > 200 || y < 106 || y > 236) return 0.f;
    const float across = std::fabs(y - 171);   // 0 on the canopy's ridge
    if (across > 64) return 0.f;
    if (across > 58 || d > 194) {
      out = Lit(Rgb(150, 154, 162), 0.9f);   // walls
      return 1.f;
    }
    if (d < 8) {
      // The mouth: the lit floor of the way out shows under the canopy's edge.
      out = draw::Mix(Rgb(30, 34, 40), Rgb(250, 240, 200), 0.25f * (1 - across / 58));
      return 1.f;
    }
    float rib = std::fabs(std::fmod(d, 12.f) - 6) / 6;
    float curve = 0.75f + 0.35f * (1 - across / 58);
    out = Lit(draw::Mix(Rgb(170, 176, 186), Rgb(214, 220, 228), rib), curve);
    if (across < 2) out = Rgb(226, 60, 50);   // a stripe along the ridge
    return 1.f;
  });
  Save(c, dir, "StadiumTunnelBarrier.png", true);
}

// Top corner (left; the right is its mirror): rows like the top stand's, bounded by the roof.
void CornerTop(const std::string& dir, int w, int h) {
  Canvas c(w, h);
  c.Paint(0, 0, w, h, [&](float px, float py, Col& out) {
    const float x = px / 2, y = py / 2, front = h / 2.f;
    float n = PNoise(x / 3, y / 3, 4096, 8);
    float light = 0.55f + 0.6f * (y / front);
    if (y < 56 || x < 88) {
      out = Lit(kWall, 0.6f + 0.1f * n);
    } else {
      float t = std::fmod(y - 61 + 100, 10.f) / 10.f;
      out = Lit(Step(t, x, n), light);
    }
    return 1.f;
  });
  Save(c, dir, "StadiumCornerTop.png", false);
}

void RoofTop(const std::string& dir, int w, int h) {
  Canvas c(w, h);
  c.Paint(0, 0, w, h, [&](float px, float py, Col& out) {
    const float x = px / 2, y = py / 2;
    if (y >= 44 && x >= 80) return 0.f;
    out = Roof(x, y, y < 44, 0.8f);
    float edge = std::min(x < 80 ? std::fabs(x - 78) : 99.f, y < 44 ? std::fabs(y - 42) : 99.f);
    if (edge < 2 && (y >= 36 || x >= 72)) out = Rgb(200, 204, 212);
    return 1.f;
  });
  Pylon(c, 90, 200, 180, false);
  Save(c, dir, "StadiumRoofTop.png", true);
}

// Bottom corner (left): the side stand's steps run on, then the stand curves round in a band
// of slanted rows to meet the bottom stand.
void CornerBottom(const std::string& dir, int w, int h) {
  Canvas c(w, h);
  const float wu = w / 2.f;
  c.Paint(0, 0, w, h, [&](float px, float py, Col& out) {
    const float x = px / 2, y = py / 2;
    float n = PNoise(x / 3, y / 3, 4096, 9);
    if (y < 168) {
      out = SideAt(x, y, wu);
      return 1.f;
    }
    // The slanted band: seat p = p0 + c (15.5, 0.75) + r (8.5, 5.25). The right corner, this
    // image mirrored, seats its crowd two columns further out, so the band is that much wider.
    const float ox = x - (wu - 213.5f), oy = y - 188.5f;
    const float det = 15.5f * 5.25f - 0.75f * 8.5f;
    float cf = (ox * 5.25f - oy * 8.5f) / det, rf = (15.5f * oy - 0.75f * ox) / det;
    if (rf > -1.2f && rf < 13.5f && cf > -2.8f && cf < 12 && y < 272) {
      float t = std::fmod(rf + 0.5f + 100, 1.f);
      out = Lit(Step(t, cf * 15.5f, n), 0.95f);
    } else if (y < 272) {
      out = Lit(kConcrete, 0.8f + 0.1f * n);
    } else {
      out = Roof(x, y, true, 0.8f);
    }
    return 1.f;
  });
  Save(c, dir, "StadiumCornerBottom.png", false);
}

void RoofBottom(const std::string& dir, int w, int h) {
  Canvas c(w, h);
  c.Paint(0, 0, w, h, [&](float px, float py, Col& out) {
    const float x = px / 2, y = py / 2;
    if (x >= 80 && y < 276) return 0.f;
    out = Roof(x, y, y >= 276, 0.78f);
    if ((x < 80 && std::fabs(x - 78) < 2) || (y >= 276 && std::fabs(y - 277) < 2))
      out = Rgb(200, 204, 212);
    return 1.f;
  });
  Pylon(c, 90, h - 20, 170, false);
  Save(c, dir, "StadiumRoofBottom.png", true);
}

}  // namespace

void PaintStadium(const std::string& dir) {
  // Block sizes: 285 x 352 units. The top stand's image fixes the whole layout.
  const int bw = 570, bh = 704, sideW = 800, bottomH = 724;
  Top(dir, bw, bh);
  Bottom(dir, bw, bottomH);
  Side(dir, sideW, bh, false);
  Side(dir, sideW, bh, true);
  TunnelBarrier(dir, sideW, bh);
  CornerTop(dir, sideW, bh);
  RoofTop(dir, sideW, bh);
  CornerBottom(dir, sideW, bottomH);
  RoofBottom(dir, sideW, bottomH);
}

}  // namespace pitchart
