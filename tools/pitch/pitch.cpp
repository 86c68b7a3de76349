// The pitch's own images: grass, mowing patterns, the line tiles, the logo, the goals with
// their shadows, the corner flag, the worn patches and the rain.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "common.h"

namespace pitchart {

using draw::Canvas;
using draw::Col;
using draw::Rgb;

float PNoise(float x, float y, int period, int seed) {
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - x0, fy = y - y0;
  auto at = [&](int i, int j) {
    i = ((i % period) + period) % period;
    j = ((j % period) + period) % period;
    return draw::Rand01(draw::Hash2(i + seed * 7919, j - seed * 104729));
  };
  float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

float PFbm(float x, float y, int period, int octaves, int seed) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * PNoise(x, y, period, seed + o * 31);
    norm += amp;
    amp *= 0.5f;
    x *= 2;
    y *= 2;
    period *= 2;
  }
  return sum / norm;
}

bool Save(const Canvas& c, const std::string& dir, const std::string& name, bool alpha) {
  if (draw::WritePng(c, dir + "/" + name, alpha)) return true;
  std::fprintf(stderr, "could not write %s\n", name.c_str());
  return false;
}

namespace {

// Three grasses under floodlights: fine blades over soft patches, seamless on 256 px.
void Grass(const std::string& dir) {
  Canvas c(768, 256);
  // Deep greens of grass under floodlights at night.
  const Col bases[3][2] = {{Rgb(34, 92, 40), Rgb(58, 124, 54)},
                           {Rgb(30, 84, 44), Rgb(52, 114, 58)},
                           {Rgb(40, 96, 36), Rgb(70, 128, 48)}};
  for (int k = 0; k < 3; ++k) {
    c.Paint(k * 256, 0, k * 256 + 256, 256, [&](float x, float y, Col& out) {
      float lx = x - k * 256;
      float patches = PFbm(lx / 64, y / 64, 4, 3, 10 + k);
      float blades = PNoise(lx / 1.5f, y / 4.f, 170, 20 + k) * 0.6f +
                     PNoise(lx / 3.f, y / 1.5f, 85, 30 + k) * 0.4f;
      float grain = draw::Rand01(draw::Hash2(int(lx) + k * 999, int(y)));
      float t = 0.25f + 0.45f * patches + 0.2f * blades + 0.1f * grain;
      out = draw::Mix(bases[k][0], bases[k][1], t);
      out.a = 1;
      return 1.f;
    });
  }
  Save(c, dir, "Grass.png", false);
}

// Mowing: light stripes on black, added faintly over the grass; seamless on 128 px.
void Mows(const std::string& dir) {
  Canvas c(512, 128);
  auto band = [](float v) { return draw::Smooth(0.46f, 0.54f, std::fabs(std::fmod(v, 1.f) - 0.5f) * 2); };
  for (int k = 0; k < 4; ++k) {
    c.Paint(k * 128, 0, k * 128 + 128, 128, [&](float x, float y, Col& out) {
      float lx = x - k * 128;
      float v = 0;
      if (k == 0) v = band(y / 128 + 0.25f);
      if (k == 1) v = band(lx / 128 + 0.25f);
      if (k == 2) v = std::fabs(band(lx / 128 + 0.25f) - band(y / 128 + 0.25f));
      if (k == 3) v = band((lx + y) / 128);
      out = Rgb(255, 255, 255);
      out = draw::Scale(out, 0.15f + 0.85f * v);
      out.a = 1;
      return 1.f;
    });
  }
  Save(c, dir, "Mows.png", false);
}

// The single pattern: bands across the pitch and rings round the centre spot, drawn at twice
// the zoom (one pixel, two pitch units).
void Mow0(const Geometry& g, const std::string& dir) {
  int w = static_cast<int>(g.sideline) + 8, h = static_cast<int>(g.goalline) + 8;
  Canvas c(w, h);
  const float band = g.Yards(5) / 2;   // pixels
  c.Paint(0, 0, w, h, [&](float x, float y, Col& out) {
    float dx = x - w / 2.f, dy = y - h / 2.f;
    float r = std::hypot(dx, dy);
    float v = (static_cast<int>(std::floor(dy / band + 0.5f)) & 1) ? 1.f : 0.f;
    float ring = g.Yards(10) / 2 + 6;
    if (r < ring) v = (static_cast<int>(r / (band / 2)) & 1) ? 1.f : 0.f;
    out = draw::Scale(Rgb(255, 255, 255), 0.1f + 0.9f * v);
    out.a = 1;
    return 1.f;
  });
  Save(c, dir, "Mow0.png", false);
}

// The signed distance (pitch units) to the nearest line of one quarter of the pitch
// (x >= 0, y >= 0); lines are two units wide and centred on the engine file's values.
float LineSd(const Geometry& g, float x, float y) {
  const float hw = 1.0f;
  auto seg = [](float px, float py, float ax, float ay, float bx, float by) {
    return draw::SdSegment(px, py, ax, ay, bx, by);
  };
  const float sl = g.sideline, gl = g.goalline, six = gl - g.Yards(6);
  float d = 1e9f;
  d = std::min(d, seg(x, y, -2, 0, sl, 0));                          // half-way line
  d = std::min(d, seg(x, y, sl, -2, sl, gl));                        // touch line
  d = std::min(d, seg(x, y, -2, gl, sl, gl));                        // goal line
  d = std::min(d, std::fabs(std::hypot(x, y) - g.Yards(10)));        // centre circle
  d = std::min(d, seg(x, y, g.penboxside, g.penboxd, g.penboxside, gl));
  d = std::min(d, seg(x, y, -2, g.penboxd, g.penboxside, g.penboxd));
  d = std::min(d, seg(x, y, g.sixyardside, six, g.sixyardside, gl));
  d = std::min(d, seg(x, y, -2, six, g.sixyardside, six));
  if (y < g.penboxd) d = std::min(d, std::fabs(std::hypot(x, y - g.penspoty) - g.Yards(10)));
  if (x < sl && y < gl) d = std::min(d, std::fabs(std::hypot(x - sl, y - gl) - g.Yards(1)));
  float line = d - hw;
  float spots = std::min(std::hypot(x, y), std::hypot(x, y - g.penspoty)) - 1.6f;
  return std::min(line, spots);
}

// One line tile: the quarter's pitch units ux0.. and uy0.. at two pixels a unit. Beyond the
// boards (six yards off the touch line, at the hoarding line behind the goal) lies the dark
// apron that runs to the stands.
void LineTile(const Geometry& g, const std::string& dir, const std::string& name, float ux0,
              float uy0, int w, int h, int seed) {
  Canvas c(w, h);
  const float boardX = g.sideline + g.Yards(6), boardY = g.Hoarding();
  c.Paint(0, 0, w, h, [&](float px, float py, Col& out) {
    const float x = ux0 + px / 2, y = uy0 + py / 2;
    // The apron outside the boards: dark, worn concrete catching the floodlights.
    const bool outside = x > boardX + 3 || y > boardY + 3;
    const bool board = !outside && ((std::fabs(x - boardX) <= 3 && y <= boardY + 3) ||
                                    (std::fabs(y - boardY) <= 3 && x <= boardX + 3));
    if (outside) {
      float n = PFbm(x / 40, y / 40, 64, 3, 5);
      float lit = 0.75f + 0.25f * std::exp(-std::pow((std::max(x - boardX, y - boardY)) / 60.f, 2));
      out = draw::Scale(Rgb(58, 60, 64), lit * (0.8f + 0.35f * n));
      // A kerb where the apron meets the boards.
      float edge = std::min(std::fabs(x - boardX - 4), std::fabs(y - boardY - 4));
      if (edge < 1.2f && (x > boardX + 3) != (y > boardY + 3)) out = Rgb(120, 122, 126);
      out.a = 1;
      return 1.f;
    }
    if (board) {
      // Advertising boards: a lit face with bright panels, a dark frame round it.
      float along = std::fabs(x - boardX) <= 3 ? y : x;
      float across = std::fabs(x - boardX) <= 3 ? x - boardX : y - boardY;
      int panel = static_cast<int>(std::floor(along / 45));
      static const Col kPanels[5] = {Rgb(240, 210, 40), Rgb(40, 120, 230), Rgb(230, 60, 50),
                                     Rgb(245, 245, 245), Rgb(40, 190, 120)};
      Col face = kPanels[((panel % 5) + 5) % 5];
      float stripe = std::fmod(std::fabs(along), 45.f);
      if (stripe < 2 || std::fabs(across) > 2.2f) face = Rgb(24, 26, 30);
      else if (stripe > 12 && stripe < 33 && std::fabs(across) < 1) face = draw::Scale(face, 0.55f);
      out = face;
      out.a = 1;
      return 1.f;
    }
    const float sd = LineSd(g, x, y) * 2;   // in pixels
    float cov = draw::Cover(sd);
    if (cov <= 0) return 0.f;
    float chalk = 0.82f + 0.18f * PNoise(x / 2.5f, y / 2.5f, 4096, seed);
    out = Rgb(244, 246, 240);
    out.a = 0.92f * chalk;
    return cov;
  });
  Save(c, dir, name, true);
}

void Lines(const Geometry& g, const std::string& dir) {
  // The tiles meet at 226 and 301 pitch units; the outer ones reach the stands' fronts.
  const int w1 = 452, h1 = 602, w2 = 2 * (570 - 226), h3 = 2 * (640 - 301);
  LineTile(g, dir, "Pitch1.png", 0, 0, w1, h1, 1);
  LineTile(g, dir, "Pitch2.png", 226, 0, w2, h1, 2);
  LineTile(g, dir, "Pitch1b.png", 0, 0, w1, h1, 3);
  LineTile(g, dir, "Pitch2b.png", 226, 0, w2, h1, 4);
  LineTile(g, dir, "Pitch3.png", 0, 301, w1, h3, 5);
  LineTile(g, dir, "Pitch4.png", 226, 301, w2, h3, 6);
}

// The logo mown into the grass: a round crest with a star, light on black.
void Logo(const std::string& dir) {
  Canvas c(160, 96);
  c.Fill(Rgb(0, 0, 0));
  const float cx = 80, cy = 48;
  c.Paint(0, 0, 160, 96, [&](float x, float y, Col& out) {
    float r = std::hypot(x - cx, y - cy);
    float ring = draw::Cover(std::fabs(r - 40) - 3);
    float a = std::atan2(y - cy, x - cx) + 1.5708f;
    float star = 18 + 10 * std::cos(5 * a);
    float inner = draw::Cover(r - star);
    float wings = draw::Cover(std::fabs(y - cy) - 4) * draw::Smooth(44, 46, std::fabs(x - cx)) *
                  (1 - draw::Smooth(74, 78, std::fabs(x - cx)));
    float v = std::max({ring, inner, wings});
    out = Rgb(255, 255, 255);
    return v;
  });
  Save(c, dir, "Tessaly.png", false);
}

// A goal in the oblique view at two pixels a unit: posts and bar white with a shaded side,
// the net a fine mesh. top: the far goal, seen from the front (posts in front of the net).
struct GoalFrame {
  float halfw, bar, depth, post;
};

void Goals(const Geometry& g, const std::string& dir) {
  const GoalFrame f{g.goalpost, g.crossbar, g.netline, g.postwidth};
  const float backTop = f.bar * 0.75f;   // the net's back is lower than the bar
  const int w = static_cast<int>(2 * 2 * (f.halfw + f.post + 4));
  const float cx = w / 2.f;
  const Col white = Rgb(248, 248, 244), shade = Rgb(178, 182, 188), netc = Rgb(236, 240, 244);
  auto mesh = [](float u, float v) {
    float a = std::fabs(std::fmod(u + 1000, 3.f) - 1.5f), b = std::fabs(std::fmod(v + 1000, 3.f) - 1.5f);
    return std::max(draw::Cover((a - 0.25f) * 2), draw::Cover((b - 0.25f) * 2));
  };
  auto bar = [&](Canvas& c, float x0, float y0, float x1, float y1) {
    draw::StrokeLine(c, x0, y0, x1, y1, f.post * 2 * 2, shade);
    draw::StrokeLine(c, x0 - 1, y0 - 1, x1 - 1, y1 - 1, f.post * 2 * 1.3f, white);
  };
  {
    // Top goal: handle at its foot on the goal line (bottom centre).
    const int h = static_cast<int>(2 * (f.bar + f.post + 2));
    Canvas c(w, h);
    const float base = h - 1;
    const float L = cx - f.halfw * 2, R = cx + f.halfw * 2, barY = base - f.bar * 2;
    // Back stanchions seen through the goal mouth, thin and grey.
    draw::StrokeLine(c, L + 2, barY + f.depth * 0.0f + 2, L + 2, base, 1.5f, shade);
    bar(c, L, base, L, barY);
    bar(c, R, base, R, barY);
    bar(c, L, barY, R, barY);
    Save(c, dir, "Goal1.png", true);
    // Its net: back wall and roof behind the line, handle at the back's foot.
    const int nh = static_cast<int>(2 * (f.depth + f.bar + 6));
    Canvas n(w, nh);
    const float nb = nh - 1;                         // the back of the net on the ground
    const float backTopY = nb - backTop * 2;         // top of the back wall
    const float frontBarY = nb + (f.depth + 2) * 2 - f.bar * 2;   // the crossbar, in front
    n.Paint(0, 0, w, nh, [&](float x, float y, Col& out) {
      if (x < L - 2 || x > R + 2) return 0.f;
      float cov = 0;
      if (y >= backTopY && y <= nb) cov = 0.75f;                       // back wall
      else if (y >= frontBarY && y < backTopY) cov = 0.55f;            // roof, sloping down
      if (cov <= 0) return 0.f;
      out = netc;
      return cov * mesh(x, y);
    });
    draw::StrokeLine(n, L, backTopY, R, backTopY, 2.5f, shade);
    draw::StrokeLine(n, L, nb, L, backTopY, 2.5f, shade);
    draw::StrokeLine(n, R, nb, R, backTopY, 2.5f, shade);
    draw::StrokeLine(n, L, backTopY, L, frontBarY, 2.f, shade);
    draw::StrokeLine(n, R, backTopY, R, frontBarY, 2.f, shade);
    Save(n, dir, "Goal1_Net.png", true);
    // Shadow on the grass: the frame's footprint thrown up the pitch by the near floodlights.
    Canvas s(w, static_cast<int>(2 * (f.depth + 12)));
    const float sb = s.h - 1;
    s.Paint(0, 0, w, s.h, [&](float x, float y, Col& out) {
      float d = std::min({draw::SdSegment(x, y, L + 6, sb - 8, R + 6, sb - 8),
                          draw::SdSegment(x, y, L, sb, L + 6, sb - 8),
                          draw::SdSegment(x, y, R, sb, R + 6, sb - 8)});
      float netShade = (x > L && x < R && y > sb - f.depth * 2 && y < sb) ? 0.35f : 0.f;
      out = Rgb(0, 0, 0);
      return std::max(draw::Cover(d - 3), netShade);
    });
    Save(s, dir, "Goal1_Shadow.png", true);
  }
  {
    // Bottom goal with its net, handle two units behind the back of the net.
    const float H = f.bar + 4 + f.depth + 4;
    const int h = static_cast<int>(2 * H);
    Canvas c(w, h);
    const float foot = h - 1;                          // y = goalline + netline + 4
    const float lineY = foot - (f.depth + 4) * 2;      // the goal line
    const float backY = foot - 4 * 2;                  // the back of the net on the ground
    const float L = cx - f.halfw * 2, R = cx + f.halfw * 2;
    const float barY = lineY - f.bar * 2, backTopY = backY - backTop * 2;
    c.Paint(0, 0, w, h, [&](float x, float y, Col& out) {
      if (x < L - 1 || x > R + 1) return 0.f;
      float cov = 0;
      if (y >= barY && y <= backTopY) cov = 0.6f;        // roof
      else if (y > backTopY && y <= backY) cov = 0.8f;   // back wall, facing us
      if (cov <= 0) return 0.f;
      out = netc;
      return cov * mesh(x, y);
    });
    draw::StrokeLine(c, L, backY, L, backTopY, 2.5f, shade);
    draw::StrokeLine(c, R, backY, R, backTopY, 2.5f, shade);
    draw::StrokeLine(c, L, backTopY, R, backTopY, 2.5f, shade);
    bar(c, L, lineY, L, barY);
    bar(c, R, lineY, R, barY);
    bar(c, L, barY, R, barY);
    Save(c, dir, "Goal2.png", true);
    Canvas s(w, static_cast<int>(2 * (f.depth + 12)));
    const float sb = s.h - 1, top = sb - (f.depth + 4) * 2;
    s.Paint(0, 0, w, s.h, [&](float x, float y, Col& out) {
      float d = std::min({draw::SdSegment(x, y, L + 6, top + 10, R + 6, top + 10),
                          draw::SdSegment(x, y, L, top, L + 6, top + 10),
                          draw::SdSegment(x, y, R, top, R + 6, top + 10)});
      float netShade = (x > L && x < R && y > top && y < sb - 8) ? 0.35f : 0.f;
      out = Rgb(0, 0, 0);
      return std::max(draw::Cover(d - 3), netShade);
    });
    Save(s, dir, "Goal2_Shadow.png", true);
  }
}

// The corner flag: a pole with its foot at (1, 63) and a chequered flag in two wave positions.
void Flag(const std::string& dir) {
  Canvas c(44, 64);
  for (int k = 0; k < 2; ++k) {
    const float ox = k * 22;
    draw::StrokeLine(c, ox + 1.5f, 63, ox + 1.5f, 3, 2.2f, Rgb(238, 238, 232));
    c.Paint(int(ox) + 2, 0, int(ox) + 22, 24, [&](float x, float y, Col& out) {
      float u = x - ox - 2.5f;   // along the flag
      float wave = (k == 0 ? 2.5f : -2.5f) * std::sin(u * 0.32f) * (u / 18);
      float top = 3 + wave, bottom = 17 + wave * 0.8f;
      if (u < 0 || u > 18 || y < top || y > bottom) return 0.f;
      bool chequer = (static_cast<int>(u / 4.5f) + static_cast<int>((y - top) / 3.5f)) & 1;
      out = chequer ? Rgb(250, 214, 30) : Rgb(226, 40, 36);
      float light = 0.8f + 0.2f * std::cos(u * 0.32f + (k ? 3.14f : 0));
      out = draw::Scale(out, light);
      return 1.f;
    });
  }
  Save(c, dir, "Flag.png", true);
}

// Worn grass: a round spot patch and a long slide mark along +x, soft-edged earth.
void Patches(const std::string& dir) {
  Canvas c(128, 64);
  for (int k = 0; k < 2; ++k) {
    c.Paint(k * 64, 0, k * 64 + 64, 64, [&](float x, float y, Col& out) {
      float lx = x - k * 64 - 32, ly = y - 32;
      float r = k == 0 ? std::hypot(lx, ly) / 14 : std::hypot(lx / 28, ly / 7);
      float n = PFbm(x / 6, y / 6, 64, 3, 40 + k);
      float a = (1 - draw::Smooth(0.5f, 1.1f, r + (n - 0.5f) * 0.5f));
      if (a <= 0) return 0.f;
      out = draw::Mix(Rgb(96, 74, 44), Rgb(150, 120, 70), n);
      return a;
    });
  }
  Save(c, dir, "Patch.png", true);
}

// Rain: eight frames of slanted streaks, each a step further down, seamless on 64 px.
void Rain(const std::string& dir) {
  Canvas c(512, 64);
  struct Drop {
    float x, y, len;
  };
  std::vector<Drop> drops;
  for (int i = 0; i < 38; ++i) {
    uint32_t h = draw::Hash(static_cast<uint32_t>(i) * 2654435761u + 17);
    drops.push_back({draw::Rand01(h) * 64, draw::Rand01(draw::Hash(h)) * 64,
                     6 + draw::Rand01(draw::Hash(h + 3)) * 8});
  }
  for (int k = 0; k < 8; ++k) {
    const float fall = (7 - k) * 8.f;   // frames are shown from 7 down to 0
    c.Paint(k * 64, 0, k * 64 + 64, 64, [&](float x, float y, Col& out) {
      float lx = x - k * 64;
      float best = 0;
      for (const Drop& d : drops) {
        for (int wx = -1; wx <= 1; ++wx)
          for (int wy = -1; wy <= 1; ++wy) {
            float dy = d.y + fall + wy * 64.f, dx = d.x + wx * 64.f + (fall - 0) * 0.18f;
            float sd = draw::SdSegment(lx, y, dx, dy, dx - d.len * 0.18f, dy - d.len) - 0.55f;
            float t = draw::Clamp01((dy - y) / d.len);
            best = std::max(best, draw::Cover(sd) * (1 - 0.7f * t));
          }
      }
      out = Rgb(214, 226, 240);
      return best;
    });
  }
  Save(c, dir, "Rain.png", true);
}

}  // namespace

void PaintPitch(const Geometry& g, const std::string& dir) {
  Grass(dir);
  Mows(dir);
  Mow0(g, dir);
  Lines(g, dir);
  Logo(dir);
  Goals(g, dir);
  Flag(dir);
  Patches(dir);
  Rain(dir);
}

}  // namespace pitchart
