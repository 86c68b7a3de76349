// Paints the ball's pictures: the rolling ball (12 frames of 20 x 20 in one strip: frames 0..5
// roll it along y, 6..11 along x), its shadow and the landing marker, which is white and grey
// because the game tints it. Deterministic: the same files on every run.
// Usage: corvane_ballgen <Media/Match/Ball folder>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "canvas.h"

namespace {

using draw::Canvas;
using draw::Col;

constexpr int CELL = 20;
constexpr int FRAMES = 12;
constexpr int SS = 6;   // painted this many times larger, then box-filtered down
constexpr double PI = 3.14159265358979323846;
// Each frame turns the ball by 30 degrees. The roll axes are two-fold axes of the panel pattern,
// so six frames (half a turn) bring back the first picture and the loop has no jump.
constexpr double STEP = PI / 6;

struct V3 {
  double x, y, z;
};
V3 Norm(V3 v) {
  const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / l, v.y / l, v.z / l};
}
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The twelve dark pentagons sit on the corners of an icosahedron, the twenty white hexagons on
// its faces; the seams are where the nearest two of these 32 centres are equally near.
struct Panels {
  std::array<V3, 12> dark;
  std::array<V3, 20> light;
  Panels() {
    const double g = (1 + std::sqrt(5.0)) / 2;
    int n = 0;
    for (int a : {-1, 1})
      for (int b : {-1, 1}) {
        dark[n++] = Norm({0, double(a), b * g});
        dark[n++] = Norm({double(a), b * g, 0});
        dark[n++] = Norm({a * g, 0, double(b)});
      }
    n = 0;
    for (int i = 0; i < 12; ++i)
      for (int j = i + 1; j < 12; ++j)
        for (int k = j + 1; k < 12; ++k) {
          if (Dot(dark[i], dark[j]) < 0.4 || Dot(dark[i], dark[k]) < 0.4 || Dot(dark[j], dark[k]) < 0.4) continue;
          const V3& a = dark[i];
          const V3& b = dark[j];
          const V3& c = dark[k];
          light[n++] = Norm({a.x + b.x + c.x, a.y + b.y + c.y, a.z + b.z + c.z});
        }
  }
  // Surface colour at a point of the ball (in the ball's own frame): 0 white .. 1 dark panel,
  // and how much of a seam line lies on it.
  void At(V3 p, double& darkness, double& seam) const {
    double best = -2, second = -2;
    bool bestDark = false;
    auto consider = [&](const V3& c, bool isDark, double weight) {
      const double d = Dot(p, c) * weight;
      if (d > best) {
        second = best;
        best = d;
        bestDark = isDark;
      } else if (d > second) {
        second = d;
      }
    };
    // A pentagon is a little smaller than a hexagon: its centre weighs less.
    for (const V3& c : dark) consider(c, true, 1.0);
    for (const V3& c : light) consider(c, false, 1.03);
    darkness = bestDark ? 1.0 : 0.0;
    seam = 1.0 - draw::Smooth(0.0, 0.035, best - second);
  }
};

// Turns a point of the screen's frame back into the ball's own frame for a frame of the strip:
// rolling along +y the top of the ball moves toward +y, along +x toward +x.
V3 ToBall(V3 n, int frame) {
  if (frame < 6) {
    const double t = -STEP * frame;   // undo a turn about x that carries +z toward +y
    return {n.x, n.y * std::cos(t) - n.z * std::sin(t), n.y * std::sin(t) + n.z * std::cos(t)};
  }
  const double t = -STEP * (frame - 6);   // undo a turn about y that carries +z toward +x
  return {n.x * std::cos(t) - n.z * std::sin(t), n.y, n.x * std::sin(t) + n.z * std::cos(t)};
}

Canvas BallStrip() {
  static const Panels panels;
  Canvas strip(CELL * FRAMES * SS, CELL * SS);
  // The ball sits on the handle point (10, 17): its outline's lowest edge is at y = 17.
  const double cx = 10.0 * SS, cy = 10.2 * SS, r = 6.8 * SS, rim = 0.75 * SS;
  const V3 light = Norm({-0.45, -0.6, 0.66});
  for (int f = 0; f < FRAMES; ++f) {
    const int ox = f * CELL * SS;
    strip.Paint(ox, 0, ox + CELL * SS, CELL * SS, [&](float px, float py, Col& out) {
      const double dx = px - ox - cx, dy = py - cy;
      const double d = std::sqrt(dx * dx + dy * dy);
      const float cover = draw::Cover(static_cast<float>(d - r));
      if (cover <= 0) return 0.0f;
      const double inner = r - rim;
      if (d >= inner) {   // the dark outline that keeps the ball readable on any grass
        out = draw::Rgb(28, 30, 36);
        return cover;
      }
      const double nx = dx / inner, ny = dy / inner;
      const V3 n{nx, ny, std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny))};
      double darkness, seam;
      panels.At(ToBall(n, f), darkness, seam);
      const double diffuse = std::max(0.0, Dot(n, light));
      const double shade = 0.62 + 0.45 * diffuse;
      const V3 h = Norm({light.x, light.y, light.z + 1});
      const double specular = std::pow(std::max(0.0, Dot(n, h)), 24) * (darkness > 0.5 ? 0.35 : 0.55);
      Col base = darkness > 0.5 ? draw::Rgb(34, 36, 44) : draw::Rgb(246, 246, 240);
      base = draw::Mix(base, draw::Rgb(120, 122, 130), static_cast<float>(seam * (darkness > 0.5 ? 0.2 : 0.55)));
      Col c = draw::Scale(base, static_cast<float>(shade));
      c.r = draw::Clamp01(static_cast<float>(c.r + specular));
      c.g = draw::Clamp01(static_cast<float>(c.g + specular));
      c.b = draw::Clamp01(static_cast<float>(c.b + specular));
      // A softer rim so the outline does not cut hard into the white.
      const float edge = draw::Smooth(static_cast<float>(inner - 1.2 * SS), static_cast<float>(inner), static_cast<float>(d));
      out = draw::Mix(c, draw::Rgb(60, 62, 70), edge * 0.45f);
      return cover;
    });
  }
  return strip.Down(SS);
}

// A soft dark ellipse on the grass, centred on the handle (10, 5); the game sets its strength.
Canvas Shadow() {
  Canvas c(20 * SS, 10 * SS);
  c.Paint(0, 0, c.w, c.h, [](float px, float py, Col& out) {
    const double ex = (px / SS - 10.0) / 7.5, ey = (py / SS - 5.0) / 3.6;
    const double d = std::sqrt(ex * ex + ey * ey);
    if (d >= 1) return 0.0f;
    out = draw::Rgb(0, 0, 0);
    return static_cast<float>(1 - draw::Smooth(0.35f, 1.0f, static_cast<float>(d)));
  });
  return c.Down(SS);
}

// A target ring with four ticks outside it, white with a grey edge, so any tint reads on the
// grass; the landing point in its middle stays clear.
Canvas Marker() {
  constexpr int SIZE = 16;
  Canvas c(SIZE * SS, SIZE * SS);
  const float mid = SIZE * SS / 2.0f;
  auto ring = [mid](float x, float y) { return std::fabs(draw::SdCircle(x, y, mid, mid, 5.6f * SS)) - 0.9f * SS; };
  auto ticks = [mid](float x, float y) {
    float d = 1e9f;
    const float a = 5.0f * SS, b = 7.7f * SS;
    d = std::min(d, draw::SdSegment(x, y, mid, mid - a, mid, mid - b));
    d = std::min(d, draw::SdSegment(x, y, mid, mid + a, mid, mid + b));
    d = std::min(d, draw::SdSegment(x, y, mid - a, mid, mid - b, mid));
    d = std::min(d, draw::SdSegment(x, y, mid + a, mid, mid + b, mid));
    return d - 0.7f * SS;
  };
  auto shape = [&](float x, float y) { return std::min(ring(x, y), ticks(x, y)); };
  // A thin grey halo first, then the white shape over it.
  c.Shape(0, 0, c.w, c.h, [&](float x, float y) { return shape(x, y) - 0.6f * SS; }, draw::Rgb(150, 150, 150));
  c.Shape(0, 0, c.w, c.h, shape, draw::Rgb(255, 255, 255));
  return c.Down(SS);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <Media/Match/Ball folder>\n", argv[0]);
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/";
  int failures = 0;
  failures += !draw::WritePng(BallStrip(), dir + "Ball.png", true);
  failures += !draw::WritePng(Shadow(), dir + "Shadow.png", true);
  failures += !draw::WritePng(Marker(), dir + "Marker.png", true);
  if (failures) std::fprintf(stderr, "cannot write the ball pictures into %s\n", dir.c_str());
  return failures ? 1 : 0;
}
