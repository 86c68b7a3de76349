// The floodlit stadium behind the menus and the splash: a ray-cast bowl seen from high in the
// main stand, looking across the halfway line at the far stand. Metres throughout: X along the
// pitch (-52.5 .. 52.5), Z across it (0 the near touchline, 68 the far one), Y up.
#include <cmath>
#include <future>
#include <limits>
#include <vector>

#include "pictures.h"

namespace art {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct View {
  float camH = 22, camD = 25;   // camera height and distance behind the near touchline
  float f = 0, cx = 0, hy = 0;  // focal length in pixels, centre column, horizon row
  // Ray through a pixel: direction with a unit Z component, so t is the Z distance.
  void Ray(float sx, float sy, float& dx, float& dy) const {
    dx = (sx - cx) / f;
    dy = -(sy - hy) / f;
  }
  bool Project(float X, float Y, float Z, float& sx, float& sy) const {
    float t = Z + camD;
    if (t <= 0.1f) return false;
    sx = cx + f * X / t;
    sy = hy - f * (Y - camH) / t;
    return true;
  }
};

// A stand face y = y0 + (s - s0) * slope, s being Z (far stand) or |X| (the ends).
float SlopeHitFar(const View& v, float dy, float y0, float z0, float slope) {
  float den = dy - slope;
  if (std::fabs(den) < 1e-6f) return kInf;
  float t = (y0 - slope * (v.camD + z0) - v.camH) / den;
  return t > 0 ? t : kInf;
}
float SlopeHitEnd(const View& v, float dx, float dy, float y0, float x0, float slope) {
  float den = dy - slope * std::fabs(dx);
  if (std::fabs(den) < 1e-6f) return kInf;
  float t = (y0 - slope * x0 - v.camH) / den;
  return t > 0 ? t : kInf;
}

// Supporters: one cell per seat, a shirt and a head. The stand is cut into sections by
// aisles; each section leans to one side's colours, as supporters sit together.
Col Crowd(float u, float s, float light, int seed) {
  const float rowDepth = 0.85f, seatW = 0.55f, sectionW = 14.f;
  int row = static_cast<int>(std::floor(s / rowDepth));
  float fr = s / rowDepth - row;
  Col step = Rgb(58, 62, 74);
  float inSection = std::fmod(u + 1400.f, sectionW);
  if (inSection < 1.2f) return Scale(fr < 0.5f ? step : Rgb(74, 78, 90), light);   // aisle steps
  int section = static_cast<int>(std::floor((u + 1400.f) / sectionW));
  float lean = Rand01(Hash2(section, seed + 99));
  int side = lean < 0.7f ? 0 : (lean < 0.9f ? 1 : 2);   // home, away, neutral
  float off = Rand01(Hash2(row, seed)) * seatW;
  float uu = (u + off) / seatW;
  int seat = static_cast<int>(std::floor(uu));
  float fs = uu - seat;
  uint32_t h = Hash2(seat * 31 + seed, row);
  Col seatCol = Rgb(28, 44, 90);
  Col c = fr < 0.22f ? step : seatCol;
  if (Rand01(h) < 0.86f) {
    float kind = Rand01(Hash(h + 1));
    Col shirt;
    const Col home = Rgb(36, 96, 196), away = Rgb(190, 36, 42), white = Rgb(220, 224, 232);
    float g = 0.12f + 0.25f * Rand01(Hash(h + 3));
    Col dark = {g * 0.9f, g * 0.95f, g * 1.1f, 1};
    if (side == 0) shirt = kind < 0.55f ? home : (kind < 0.72f ? white : dark);
    else if (side == 1) shirt = kind < 0.55f ? away : (kind < 0.68f ? white : dark);
    else shirt = kind < 0.1f ? Rgb(230, 190, 40) : dark;
    float lift = (Rand01(Hash(h + 4)) - 0.5f) * 0.18f;   // some stand, some sit
    float bodyX = std::fabs(fs - 0.5f);
    if (fr > 0.18f + lift && fr < 0.72f + lift && bodyX < 0.36f) c = Scale(shirt, 0.75f + 0.25f * (0.36f - bodyX) / 0.36f);
    float hx = (fs - 0.5f) / 0.2f, hyv = (fr - 0.86f - lift) / 0.16f;
    if (hx * hx + hyv * hyv < 1) {
      float tone = Rand01(Hash(h + 5));
      c = Scale(Mix(Rgb(225, 185, 150), Rgb(100, 66, 44), tone), 0.85f);
    }
  }
  return Scale(c, light * 0.88f);
}

struct Marking {
  bool arc;
  float ax, az, bx, bz;     // segment ends, or arc centre (ax, az), radius bx, unused bz
  float a0, a1;             // arc angles (radians)
};

std::vector<Marking> PitchMarkings() {
  std::vector<Marking> m;
  auto seg = [&m](float ax, float az, float bx, float bz) { m.push_back({false, ax, az, bx, bz, 0, 0}); };
  auto arc = [&m](float cx, float cz, float r, float a0, float a1) { m.push_back({true, cx, cz, r, 0, a0, a1}); };
  const float L = 52.5f, W = 68, mid = 34;
  seg(-L, 0, L, 0); seg(-L, W, L, W); seg(-L, 0, -L, W); seg(L, 0, L, W); seg(0, 0, 0, W);
  arc(0, mid, 9.15f, -10, 10);
  for (int side = -1; side <= 1; side += 2) {
    float gx = side * L, px = side * (L - 16.5f), gax = side * (L - 5.5f);
    seg(gx, mid - 20.16f, px, mid - 20.16f); seg(gx, mid + 20.16f, px, mid + 20.16f);
    seg(px, mid - 20.16f, px, mid + 20.16f);
    seg(gx, mid - 9.16f, gax, mid - 9.16f); seg(gx, mid + 9.16f, gax, mid + 9.16f);
    seg(gax, mid - 9.16f, gax, mid + 9.16f);
    // The arc outside the penalty area: 9.15 m round the spot, beyond the box's edge.
    float spot = side * (L - 11);
    float half = std::acos(5.5f / 9.15f);
    if (side < 0) arc(spot, mid, 9.15f, -half, half);
    else arc(spot, mid, 9.15f, 3.14159265f - half, 3.14159265f + half);
  }
  for (int sx = -1; sx <= 1; sx += 2)
    for (int sz = 0; sz <= 1; ++sz) {
      float a0 = sx < 0 ? (sz == 0 ? 0 : -1.5708f) : (sz == 0 ? 1.5708f : 3.14159f);
      arc(sx * L, sz * W, 1.0f, a0, a0 + 1.5708f);
    }
  return m;
}

// Distance from a world point to a marking, and the marking's normal at the nearest point.
float MarkingDistance(const Marking& k, float X, float Z, float& nx, float& nz) {
  if (!k.arc) {
    if (X < std::min(k.ax, k.bx) - 2 || X > std::max(k.ax, k.bx) + 2 || Z < std::min(k.az, k.bz) - 2 ||
        Z > std::max(k.az, k.bz) + 2)
      return 1e9f;
    float dx = k.bx - k.ax, dz = k.bz - k.az, px = X - k.ax, pz = Z - k.az;
    float t = std::clamp((px * dx + pz * dz) / (dx * dx + dz * dz), 0.f, 1.f);
    float ex = px - dx * t, ez = pz - dz * t;
    float len = std::hypot(dx, dz);
    nx = -dz / len; nz = dx / len;
    return std::hypot(ex, ez);
  }
  float px = X - k.ax, pz = Z - k.az;
  if (std::fabs(px) > k.bx + 2 || std::fabs(pz) > k.bx + 2) return 1e9f;
  float r = std::hypot(px, pz);
  float a = std::atan2(pz, px);
  auto inRange = [&](float ang) {
    for (float w = -6.2832f; w <= 6.2832f; w += 6.2832f)
      if (ang + w >= k.a0 && ang + w <= k.a1) return true;
    return false;
  };
  if (r < 1e-4f) { nx = 1; nz = 0; return k.bx; }
  nx = px / r; nz = pz / r;
  if (inRange(a)) return std::fabs(r - k.bx);
  float ex0 = k.ax + k.bx * std::cos(k.a0), ez0 = k.az + k.bx * std::sin(k.a0);
  float ex1 = k.ax + k.bx * std::cos(k.a1), ez1 = k.az + k.bx * std::sin(k.a1);
  return std::min(std::hypot(X - ex0, Z - ez0), std::hypot(X - ex1, Z - ez1));
}

// Floodlight on the grass: an even wash with brighter pools under the four pylons.
float PitchLight(float X, float Z) {
  float l = 0.78f;
  const float px[4] = {-40, 40, -40, 40}, pz[4] = {8, 8, 60, 60};
  for (int i = 0; i < 4; ++i) {
    float d2 = ((X - px[i]) * (X - px[i]) + (Z - pz[i]) * (Z - pz[i])) / (38.f * 38.f);
    l += 0.16f * std::exp(-d2);
  }
  float edge = std::max(std::fabs(X) / 70.f, std::fabs(Z - 34) / 50.f);
  return l * (1.05f - 0.25f * edge * edge);
}

Col Ground(const View& v, const std::vector<Marking>& marks, float X, float Z, float t) {
  bool grass = std::fabs(X) < 57 && Z > -6 && Z < 70.5f;
  Col c;
  if (grass) {
    int stripe = static_cast<int>(std::floor((X + 52.5f) / (105.f / 18)));
    bool light = (stripe & 1) == 0;
    Col a = Rgb(62, 150, 56), b = Rgb(44, 118, 44);
    c = light ? a : b;
    // A faint cross-cut so the lawn reads as mown both ways.
    int band = static_cast<int>(std::floor(Z / (68.f / 8)));
    if (band & 1) c = Scale(c, 0.965f);
    float grain = Fbm(X * 2.5f, Z * 2.5f, 3, 3) - 0.5f;
    float patch = Fbm(X * 0.12f, Z * 0.12f, 3, 9) - 0.5f;
    c = Scale(c, 1 + 0.10f * grain + 0.12f * patch);
    // Markings, a constant 12 cm wide, drawn with a coverage from their width on screen.
    float wx = t / v.f, wz = t * t / (v.f * v.camH);
    float paint = 0;
    for (const Marking& k : marks) {
      float nx, nz;
      float d = MarkingDistance(k, X, Z, nx, nz);
      if (d > 1.5f) continue;
      float pxPerM = std::sqrt((nx / wx) * (nx / wx) + (nz / wz) * (nz / wz));
      float halfPx = 0.06f * pxPerM;
      float thin = halfPx < 0.6f ? halfPx / 0.6f : 1.f;
      halfPx = std::max(halfPx, 0.6f);
      float cov = Clamp01(halfPx + 0.5f - d * pxPerM) * thin;
      paint = std::max(paint, cov);
    }
    float spotD = std::min({std::hypot(X, Z - 34), std::hypot(X - 41.5f, Z - 34), std::hypot(X + 41.5f, Z - 34)});
    if (spotD < 0.3f) paint = std::max(paint, Clamp01((0.3f - spotD) / 0.08f));
    c = Mix(c, Rgb(238, 242, 236), paint * 0.92f);
    c = Scale(c, PitchLight(X, Z));
  } else {
    // The running surround: dark synthetic track.
    c = Scale(Rgb(70, 46, 42), 0.7f + 0.1f * Fbm(X * 0.8f, Z * 0.8f, 2, 4));
  }
  return c;
}

Col AdBoard(float X, float Y) {
  int panel = static_cast<int>(std::floor((X + 400) / 9.f));
  static const Col palette[] = {Rgb(20, 70, 180), Rgb(200, 30, 40), Rgb(250, 200, 30), Rgb(240, 240, 245),
                                Rgb(20, 150, 90), Rgb(240, 120, 20), Rgb(90, 40, 160)};
  Col base = palette[Hash(static_cast<uint32_t>(panel)) % 7];
  float fx = (X + 400) / 9.f - panel, fy = Y / 1.0f;
  Col c = Scale(base, 0.75f + 0.35f * fy);
  // An abstract sponsor's mark: a light bar and a dot.
  Col ink = base.r + base.g + base.b > 2.0f ? Rgb(30, 40, 90) : Rgb(250, 250, 255);
  if (fy > 0.35f && fy < 0.65f && fx > 0.3f && fx < 0.85f) c = Mix(c, ink, 0.85f);
  if (std::hypot((fx - 0.18f) * 9, (fy - 0.5f) * 1.0f) < 0.3f) c = Mix(c, ink, 0.9f);
  if (fx < 0.02f || fx > 0.98f) c = Scale(c, 0.4f);
  return Scale(c, 1.15f);
}

}  // namespace

Canvas RenderStadium(int W, int H, float darken) {
  View v;
  // Framed so the far touchline sits near mid-height, with the roof and the sky above.
  v.f = 854.7f * H / 900.f;
  v.hy = 237.8f * H / 900.f;
  v.cx = W * 0.5f;
  const std::vector<Marking> marks = PitchMarkings();
  Canvas img(W, H);
  std::vector<float> depth(static_cast<size_t>(W) * H, kInf);

  auto rows = [&](int yBegin, int yEnd) {
  for (int y = yBegin; y < yEnd; ++y)
    for (int x = 0; x < W; ++x) {
      float sx = x + 0.5f, sy = y + 0.5f, dx, dy;
      v.Ray(sx, sy, dx, dy);
      float best = kInf;
      Col c;
      auto at = [&](float t, float& X, float& Y, float& Z) { X = dx * t; Y = v.camH + dy * t; Z = t - v.camD; };
      float X, Y, Z;
      // Ground.
      if (dy < 0) {
        float t = v.camH / -dy;
        at(t, X, Y, Z);
        if (Z < 71 && std::fabs(X) < 59) { best = t; c = Ground(v, marks, X, Z, t); }
      }
      // Advertising boards along the far touchline and the fronts of the stands.
      {
        float t = 70.5f + v.camD;
        at(t, X, Y, Z);
        if (t < best && Y >= 0 && Y <= 1.0f && std::fabs(X) < 57) { best = t; c = AdBoard(X, Y); }
        t = 73 + v.camD;
        at(t, X, Y, Z);
        if (t < best && Y >= 0 && Y <= 1.4f && std::fabs(X) < 120) { best = t; c = Scale(Rgb(24, 30, 48), 0.9f); }
      }
      // Far stand, lower tier.
      {
        float t = SlopeHitFar(v, dy, 1.4f, 73, 0.55f);
        at(t, X, Y, Z);
        if (t < best && Z >= 73 && Z <= 93 && std::fabs(X) < 120) {
          best = t;
          float s = (Z - 73) * 1.141f;
          c = Crowd(X, s, 0.95f - 0.012f * s + 0.1f * (Noise(X * 0.05f, s * 0.1f, 2) - 0.5f), 11);
        }
      }
      // Balcony: a ribbon of lit boards between the tiers.
      {
        float t = 93 + v.camD;
        at(t, X, Y, Z);
        if (t < best && Y >= 12.4f && Y <= 15.2f && std::fabs(X) < 120) {
          best = t;
          float fy = (Y - 12.4f) / 2.8f;
          c = Rgb(18, 22, 36);
          if (fy > 0.3f && fy < 0.75f) {
            float band = std::fmod(X + 500, 24.f) / 24.f;
            c = band < 0.7f ? Rgb(20, 70, 160) : Rgb(200, 215, 240);
            c = Scale(c, 0.55f + 0.2f * std::sin(fy * 3.14159f));
          }
        }
      }
      // Upper tier.
      {
        float t = SlopeHitFar(v, dy, 15.2f, 93, 0.62f);
        at(t, X, Y, Z);
        if (t < best && Z >= 93 && Z <= 118 && std::fabs(X) < 120) {
          best = t;
          float s = (Z - 93) * 1.177f;
          float shade = 0.62f - 0.012f * s + 0.08f * (Noise(X * 0.05f, s * 0.1f, 5) - 0.5f);
          c = Crowd(X, s, shade, 23);
        }
      }
      // The two ends: stands rising away from the goal lines.
      {
        float t = SlopeHitEnd(v, dx, dy, 1.4f, 60, 0.55f);
        at(t, X, Y, Z);
        if (t < best && std::fabs(X) >= 60 && std::fabs(X) <= 100 && Z > -60 && Z < 73) {
          best = t;
          float s = (std::fabs(X) - 60) * 1.141f;
          c = Crowd(Z, s, 0.85f - 0.01f * s, X < 0 ? 37 : 41);
        }
        t = 60 + v.camD;   // not a plane in Z: the end stands' front walls
        float tw = dx != 0 ? 60.f / std::fabs(dx) : kInf;
        at(tw, X, Y, Z);
        if (tw < best && Y >= 0 && Y <= 1.4f && Z > -60 && Z < 73) { best = tw; c = Rgb(22, 28, 46); }
        (void)t;
      }
      // Roof: underside, beams and the lit fascia.
      if (dy > 0) {
        float t = (33 - v.camH) / dy;
        at(t, X, Y, Z);
        bool over = (Z >= 86 && Z < 140) || (std::fabs(X) >= 78 && Z > -60);
        if (t < best && over) {
          best = t;
          float beam = std::fabs(std::fmod(std::fabs(X) + 2.5f, 10.f) - 5) < 0.35f ? 1.f : 0.f;
          c = Mix(Rgb(26, 30, 42), Rgb(60, 66, 84), beam * 0.6f);
          c = Scale(c, 0.7f + 0.5f * Clamp01((100 - Z) / 14));
        }
      }
      {
        float t = 86 + v.camD;
        at(t, X, Y, Z);
        if (t < best && Y >= 33 && Y <= 36 && std::fabs(X) < 78) {
          best = t;
          c = Mix(Rgb(70, 76, 92), Rgb(40, 44, 56), (Y - 33) / 3);
          float lx = std::fmod(X + 400, 5.f);
          if (Y > 33.3f && Y < 34.1f && lx > 1.4f && lx < 3.6f) c = Scale(Rgb(255, 250, 225), 1.8f);
        }
        float tw = 78.f / std::max(std::fabs(dx), 1e-6f);
        at(tw, X, Y, Z);
        if (tw < best && Y >= 33 && Y <= 36 && Z > -60 && Z < 86) {
          best = tw;
          c = Mix(Rgb(70, 76, 92), Rgb(40, 44, 56), (Y - 33) / 3);
          float lz = std::fmod(Z + 400, 5.f);
          if (Y > 33.3f && Y < 34.1f && lz > 1.4f && lz < 3.6f) c = Scale(Rgb(255, 250, 225), 1.8f);
        }
      }
      if (best == kInf) {
        // Night sky, warmed near the roofline by the glow of the lights.
        float k = Clamp01(sy / (H * 0.42f));
        c = Mix(Rgb(4, 7, 20), Rgb(34, 44, 84), k * k);
        // Haze over the roof, lit from below by the stadium.
        float roofY = v.hy - v.f * (36 - v.camH) / (86 + v.camD);
        float haze = std::exp(-std::max(0.f, roofY - sy) / (H * 0.07f));
        c = Mix(c, Rgb(70, 80, 110), 0.45f * haze);
      } else {
        // A touch of haze with distance.
        float haze = 1 - std::exp(-best / 600.f);
        c = Mix(c, Rgb(40, 50, 80), haze * 0.6f);
      }
      depth[static_cast<size_t>(y) * W + x] = best;
      img.Over(x, y, c);
    }
  };
  // Two halves side by side: the picture is the same whatever the split.
  auto upper = std::async(std::launch::async, rows, 0, H / 2);
  rows(H / 2, H);
  upper.get();

  // Floodlight pylons behind the corners, seen only against the sky.
  for (int side = -1; side <= 1; side += 2) {
    float hx, hyTop, hxr, hyBot;
    const float PX = side * 92.f, PZ = 122.f;
    if (!v.Project(PX - 7, 57, PZ, hx, hyTop) || !v.Project(PX + 7, 50, PZ, hxr, hyBot)) continue;
    float bx, by;
    v.Project(PX, 0, PZ, bx, by);
    float mx = (hx + hxr) / 2;
    float mastW = std::max(2.f, 1.6f * v.f / (PZ + v.camD));
    // The mast: a tapered lattice.
    img.Paint(static_cast<int>(mx - mastW * 3), static_cast<int>(hyBot), static_cast<int>(mx + mastW * 3) + 1, H,
              [&](float x, float y, Col& c) {
                size_t idx = static_cast<size_t>(y) * W + static_cast<size_t>(x);
                if (depth[idx] != kInf) return 0.f;
                float k = (y - hyBot) / std::max(1.f, by - hyBot);
                float half = mastW * (0.6f + 1.2f * k);
                float d = std::fabs(x - mx) - half;
                c = Rgb(30, 34, 46);
                float lattice = std::fabs(std::fmod(y - hyBot + std::fabs(x - mx) * 2.f, mastW * 3.f) - mastW * 1.5f) < 0.8f ? 1.f : 0.f;
                if (d < -1.5f) c = Mix(c, Rgb(58, 64, 84), lattice);
                return Cover(d);
              });
    // The lamp head: a frame holding rows of lamps, tilted towards the pitch.
    float w = hxr - hx, h = hyBot - hyTop;
    img.Paint(static_cast<int>(hx) - 2, static_cast<int>(hyTop) - 2, static_cast<int>(hxr) + 3, static_cast<int>(hyBot) + 3,
              [&](float x, float y, Col& c) {
                float u = (x - hx) / w, q = (y - hyTop) / h;
                float d = SdRoundBox(x, y, hx + w / 2, hyTop + h / 2, w / 2, h / 2, 2);
                int cu = static_cast<int>(u * 6), cq = static_cast<int>(q * 4);
                float fu = u * 6 - cu, fq = q * 4 - cq;
                c = Rgb(36, 40, 52);
                if (fu > 0.15f && fu < 0.85f && fq > 0.15f && fq < 0.85f) {
                  float r = std::hypot(fu - 0.5f, fq - 0.5f) / 0.35f;
                  c = Scale(Mix(Rgb(255, 255, 248), Rgb(255, 225, 160), Clamp01(r)), 2.6f * (1.2f - Clamp01(r)));
                }
                return Cover(d);
              });
  }

  // Haze lit by the pylons: a wide warm halo round each lamp head.
  for (int side = -1; side <= 1; side += 2) {
    float gx, gy;
    if (!v.Project(side * 92.f, 53.5f, 122.f, gx, gy)) continue;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        float d2 = ((x - gx) * (x - gx) + (y - gy) * (y - gy)) / (H * H * 1.f);
        float k = 0.22f * std::exp(-d2 * 40) + 0.08f * std::exp(-d2 * 6);
        img.Add(x, y, Rgb(255, 236, 200), k);
      }
  }

  // Goals: white posts, crossbar and nets, drawn in perspective over the grass.
  auto line3 = [&](float x0, float y0, float z0, float x1, float y1, float z1, float width, Col c, float alpha) {
    float ax, ay, bx, by;
    if (!v.Project(x0, y0, z0, ax, ay) || !v.Project(x1, y1, z1, bx, by)) return;
    float t = (z0 + z1) / 2 + v.camD;
    float px = width * v.f / t, k = 1;
    if (px < 1.2f) { k = px / 1.2f; px = 1.2f; }
    int x0i = static_cast<int>(std::min(ax, bx) - px - 2), x1i = static_cast<int>(std::max(ax, bx) + px + 3);
    int y0i = static_cast<int>(std::min(ay, by) - px - 2), y1i = static_cast<int>(std::max(ay, by) + px + 3);
    img.Paint(x0i, y0i, x1i, y1i, [&](float x, float y, Col& out) {
      out = c;
      return Cover(SdSegment(x, y, ax, ay, bx, by) - px / 2) * alpha * k;
    });
  };
  for (int side = -1; side <= 1; side += 2) {
    float gx = side * 52.5f, bx = side * 54.6f;
    const float z0 = 34 - 3.66f, z1 = 34 + 3.66f;
    Col net = Rgb(230, 235, 240);
    for (int i = 0; i <= 14; ++i) {
      float z = z0 + (z1 - z0) * i / 14;
      line3(gx, 2.44f, z, bx, 1.9f, z, 0.03f, net, 0.35f);
      line3(bx, 1.9f, z, bx + side * 0.3f, 0, z, 0.03f, net, 0.35f);
    }
    for (int i = 0; i <= 6; ++i) {
      float k = i / 6.f;
      float x = gx + (bx - gx) * k, yy = 2.44f + (1.9f - 2.44f) * k;
      line3(x, yy, z0, x, yy, z1, 0.03f, net, 0.35f);
      line3(bx, 1.9f * (1 - k), z0, bx, 1.9f * (1 - k), z1, 0.03f, net, 0.3f);
      line3(gx, 2.44f * (1 - k), z1, bx + side * 0.3f * k, 1.9f * (1 - k), z1, 0.03f, net, 0.3f);
    }
    line3(gx, 0, z0, gx, 2.44f, z0, 0.12f, Rgb(250, 250, 250), 1);
    line3(gx, 0, z1, gx, 2.44f, z1, 0.12f, Rgb(250, 250, 250), 1);
    line3(gx, 2.44f, z0, gx, 2.44f, z1, 0.12f, Rgb(250, 250, 250), 1);
  }

  // Bloom: what is brightest spills light around it, near and far.
  Canvas glow(W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const float* p = img.At(x, y);
      float l = 0.3f * p[0] + 0.55f * p[1] + 0.15f * p[2];
      float k = Clamp01((l - 0.72f) / 0.25f);
      float* g = glow.At(x, y);
      g[0] = p[0] * k; g[1] = p[1] * k; g[2] = p[2] * k * 0.85f; g[3] = k;
    }
  Canvas wide = glow;
  BlurCanvas(glow, H / 110.f);
  BlurCanvas(wide, H / 22.f);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      float* p = img.At(x, y);
      const float* a = glow.At(x, y);
      const float* b = wide.At(x, y);
      for (int i = 0; i < 3; ++i) p[i] += 0.9f * a[i] + 1.4f * b[i];
    }

  // Grade: a gentle vignette, then the overall level the caller wants.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      float nx = (x + 0.5f) / W - 0.5f, ny = (y + 0.5f) / H - 0.5f;
      float vig = 1 - 0.55f * (nx * nx + ny * ny) * 2;
      float* p = img.At(x, y);
      for (int i = 0; i < 3; ++i) {
        float c = p[i] * vig * darken;
        p[i] = c * 1.25f / (1 + 0.25f * c);   // soft shoulder for the lights
      }
      p[3] = 1;
    }
  return img;
}

}  // namespace art
