#include "figure.h"

#include <algorithm>
#include <cmath>

namespace sprites {

namespace {

struct V3 {
  float x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
float Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Len(V3 a) { return std::sqrt(Dot(a, a)); }
V3 Norm(V3 a) {
  float l = Len(a);
  return l > 1e-6f ? a * (1 / l) : V3{0, 0, 1};
}
constexpr float kDeg = 3.14159265f / 180;

// A frame of three axes: forward, left, up.
struct Frame {
  V3 f{1, 0, 0}, l{0, 1, 0}, u{0, 0, 1};
  V3 To(V3 v) const { return f * v.x + l * v.y + u * v.z; }   // local to parent
};
// Turns the frame about one of its own axes (0 forward, 1 left, 2 up) by degrees.
Frame Turn(const Frame& fr, int axis, float degrees) {
  float c = std::cos(degrees * kDeg), s = std::sin(degrees * kDeg);
  Frame out = fr;
  auto mix = [&](V3& a, V3& b) {   // a toward b
    V3 na = a * c + b * s, nb = b * c - a * s;
    a = na;
    b = nb;
  };
  if (axis == 0) mix(out.u, out.l);   // roll to the left: up toward left
  if (axis == 1) mix(out.u, out.f);   // pitch forward: up toward forward
  if (axis == 2) mix(out.f, out.l);   // yaw left: forward toward left
  return out;
}

enum class Mat { Shirt, Trim, Shorts, Skin, Socks, SockBand, Boots, Hair, Gloves, Eye, Ball };

enum class Part { Torso, Shoulders, Pelvis, Neck, Head, Ear, UpperArm, Forearm, Hand, Thigh, Shin,
                  Boot, Ball };

// A rounded cone from a (radius r1) to b (radius r2), squeezed by k along `flat`.
struct Prim {
  V3 a, b;
  float r1 = 1, r2 = 1;
  V3 flat{0, 0, 1};
  float k = 1;
  Part part = Part::Torso;
  Frame frame;   // the part's own axes, for what it shows where (hairline, eyes, folds)
  V3 centre;
  float bound = 0;
  float minX = 0, maxX = 0, minS = 0, maxS = 0, minT = 0, maxT = 0;
};

float RoundCone(V3 p, V3 b, float r1, float r2) {
  float l2 = Dot(b, b);
  if (l2 < 1e-6f) return Len(p) - std::max(r1, r2);
  float rr = r1 - r2, a2 = l2 - rr * rr, il2 = 1 / l2;
  float y = Dot(p, b), z = y - l2;
  V3 xv = p * l2 - b * y;
  float x2 = Dot(xv, xv), y2 = y * y * l2, z2 = z * z * l2;
  float k = (rr > 0 ? 1.f : rr < 0 ? -1.f : 0.f) * rr * rr * x2;
  if ((z > 0 ? 1.f : z < 0 ? -1.f : 0.f) * a2 * z2 > k) return std::sqrt(x2 + z2) * il2 - r2;
  if ((y > 0 ? 1.f : y < 0 ? -1.f : 0.f) * a2 * y2 < k) return std::sqrt(x2 + y2) * il2 - r1;
  return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - r1;
}

float Eval(const Prim& q, V3 p) {
  V3 d = p - q.a;
  if (q.k != 1) d = d + q.flat * (Dot(d, q.flat) * (q.k - 1));
  return RoundCone(d, q.b - q.a, q.r1, q.r2) / q.k;
}

// The body's measures at scale 1: about 86 pixels from sole to crown.
struct Measures {
  float hip = 45, hipHalf = 5.2f, thigh = 21, shin = 20.5f;
  float spine = 20, shoulderHalf = 9.6f, upperArm = 14.5f, forearm = 12.5f;
  float neck = 5.5f, head = 6.4f;
};

struct Skeleton {
  Frame pelvis, chest, head;
  V3 hip, chestTop, neckTop, headCentre;
  V3 shoulder[2], elbow[2], wrist[2], hand[2];
  V3 hipJoint[2], knee[2], ankle[2], heel[2], toe[2];
  V3 ball;
};

// The direction of a limb segment in its parent's frame: flexed forward, lifted sideways.
V3 LimbDir(float flex, float abd, float side) {
  float c = std::cos(abd * kDeg), s = std::sin(abd * kDeg);
  return {c * std::sin(flex * kDeg), side * s, -c * std::cos(flex * kDeg)};
}

Skeleton Build(const Pose& pose, const Measures& m, bool keeper) {
  Skeleton k;
  Frame body = Turn(Turn(Turn(Frame{}, 2, pose.yaw), 0, pose.roll), 1, pose.pitch);
  V3 pelvisAt = {pose.forward, pose.left, m.hip - pose.crouch + pose.up};
  k.pelvis = Turn(body, 2, -pose.twist * 0.35f);
  k.chest = Turn(Turn(Turn(body, 2, pose.twist), 0, pose.side), 1, pose.lean);
  k.head = Turn(Turn(k.chest, 2, pose.headYaw), 1, pose.headPitch);
  k.hip = pelvisAt;
  V3 spineBase = pelvisAt + k.pelvis.u * 1.5f;
  k.chestTop = spineBase + k.chest.u * m.spine;
  k.neckTop = k.chestTop + k.chest.u * 2.5f + k.head.u * m.neck;
  k.headCentre = k.neckTop + k.head.u * (m.head - 0.8f) + k.head.f * 0.6f;
  const Limb* arms[2] = {&pose.armL, &pose.armR};
  const Limb* legs[2] = {&pose.legL, &pose.legR};
  for (int i = 0; i < 2; ++i) {
    float side = i == 0 ? 1.f : -1.f;
    const Limb& a = *arms[i];
    k.shoulder[i] = k.chestTop + k.chest.l * (side * m.shoulderHalf) - k.chest.u * 1.8f;
    V3 upper = k.chest.To(LimbDir(a.flex, a.abd, side));
    V3 fore = k.chest.To(LimbDir(a.flex + a.bend, a.abd - a.across, side));
    k.elbow[i] = k.shoulder[i] + upper * m.upperArm;
    k.wrist[i] = k.elbow[i] + fore * m.forearm;
    k.hand[i] = k.wrist[i] + fore * (keeper ? 2.8f : 2.2f);
    const Limb& g = *legs[i];
    k.hipJoint[i] = pelvisAt + k.pelvis.To({0, side * m.hipHalf, -1.5f});
    V3 thigh = k.pelvis.To(LimbDir(g.flex, g.abd, side));
    V3 shin = k.pelvis.To(LimbDir(g.flex - g.bend, g.abd * 0.6f, side));
    V3 foot = k.pelvis.To(LimbDir(g.flex - g.bend + 90 - g.foot, g.abd * 0.3f, side));
    k.knee[i] = k.hipJoint[i] + thigh * m.thigh;
    k.ankle[i] = k.knee[i] + shin * m.shin;
    V3 down = shin * 1.0f;
    k.heel[i] = k.ankle[i] + down * 1.4f - foot * 2.0f;
    k.toe[i] = k.ankle[i] + down * 1.6f + foot * 8.2f;
  }
  if (pose.ball != Ball::None) {
    V3 mid = (k.hand[0] + k.hand[1]) * 0.5f;
    V3 out = Norm(Cross(k.hand[0] - k.hand[1], k.chest.u));
    if (Dot(out, k.chest.f) < 0) out = out * -1;
    k.ball = mid + out * 2.5f;
  }
  return k;
}

// The skeleton dressed in solids, at scale s, mapped into the world by facing.
std::vector<Prim> Dress(const Skeleton& k, const Pose& pose, const Outfit& outfit, float s,
                        const Frame& world) {
  std::vector<Prim> out;
  auto W = [&](V3 v) { return world.To(v) * s; };
  auto add = [&](Part part, V3 a, V3 b, float r1, float r2, const Frame& fr, V3 flat, float k) {
    Prim q;
    q.part = part;
    q.a = W(a);
    q.b = W(b);
    q.r1 = r1 * s;
    q.r2 = r2 * s;
    q.frame = {world.To(fr.f), world.To(fr.l), world.To(fr.u)};
    V3 axis = q.b - q.a;
    V3 fl = world.To(flat);
    if (Len(axis) > 1e-4f) fl = fl - Norm(axis) * Dot(fl, Norm(axis));
    q.flat = Norm(fl);
    q.k = k;
    out.push_back(q);
  };
  const Frame& c = k.chest;
  const Frame& p = k.pelvis;
  // Body: the shirt from the waist to the chest, a bar across the shoulders, the shorts' hips.
  V3 waist = k.hip + p.u * 0.5f;
  add(Part::Torso, waist - p.u * 1.0f, k.chestTop - c.u * 2.5f, 7.8f, 9.4f, c, c.f, 1.22f);
  add(Part::Shoulders, k.shoulder[0] + c.u * 0.6f, k.shoulder[1] + c.u * 0.6f, 4.4f, 4.4f, c, c.f, 1.1f);
  add(Part::Pelvis, k.hip + p.l * 3.2f - p.u * 2.4f, k.hip - p.l * 3.2f - p.u * 2.4f, 6.7f, 6.7f, p, p.f, 1.15f);
  add(Part::Neck, k.chestTop, k.neckTop, 2.9f, 2.6f, c, c.f, 1);
  add(Part::Head, k.headCentre - k.head.u * 1.6f, k.headCentre + k.head.u * 0.9f, 5.9f, k.head.u.z * 0 + 6.0f,
      k.head, k.head.l, 1.08f);
  for (int e = 0; e < 2; ++e) {
    V3 ear = k.headCentre + k.head.l * ((e ? -1.f : 1.f) * 5.5f) - k.head.u * 1.6f - k.head.f * 0.4f;
    add(Part::Ear, ear, ear, 1.2f, 1.2f, k.head, k.head.l, 1);
  }
  for (int i = 0; i < 2; ++i) {
    add(Part::UpperArm, k.shoulder[i], k.elbow[i], 3.4f, 2.7f, c, c.f, 1);
    add(Part::Forearm, k.elbow[i], k.wrist[i], 2.6f, 2.0f, c, c.f, 1);
    float hr = outfit.keeper ? 3.0f : 2.2f;
    add(Part::Hand, k.wrist[i], k.hand[i], hr * 0.85f, hr, c, c.f, 1);
    add(Part::Thigh, k.hipJoint[i], k.knee[i], 5.1f, 3.6f, p, p.f, 1);
    add(Part::Shin, k.knee[i], k.ankle[i], 3.5f, 2.2f, p, p.f, 1);
    add(Part::Boot, k.heel[i], k.toe[i], 2.7f, 2.2f, p, p.u, 1.2f);
  }
  if (pose.ball != Ball::None) add(Part::Ball, k.ball, k.ball, 5.2f, 5.2f, c, c.u, 1);
  return out;
}

// The view: a point shows at screen x = X, y = Y * kDepth - Z, so ground depth is a little
// shortened against height, as a raised camera sees it. A pixel's ray runs through the points
// of one screen position, parametrised by height u (larger is nearer the viewer).
constexpr float kDepth = 0.75f;
const float kRayLen = std::sqrt(1 + 1 / (kDepth * kDepth));   // length of the ray per unit of u
V3 RayPoint(float x, float sy, float u) { return {x, (sy + u) / kDepth, u}; }
// Height on the ray where it passes nearest to c.
float Nearest(float x, float sy, V3 c) {
  V3 p0 = RayPoint(x, sy, 0);
  V3 d{0, 1 / kDepth, 1};
  return Dot(c - p0, d) / Dot(d, d);
}

struct Hit {
  bool hit = false;
  int prim = -1;
  float t = 0;
  V3 p, n;
};

Hit Trace(const std::vector<Prim>& prims, const std::vector<int>& cand, float x, float sy) {
  Hit h;
  float tmax = -1e9f, tmin = 1e9f;
  for (int i : cand) {
    const Prim& q = prims[size_t(i)];
    float u = Nearest(x, sy, q.centre);
    tmax = std::max(tmax, u + q.bound / kRayLen + 0.5f);
    tmin = std::min(tmin, u - q.bound / kRayLen - 0.5f);
  }
  auto sdf = [&](V3 p, int* which) {
    float best = 1e9f;
    for (int i : cand) {
      float d = Eval(prims[size_t(i)], p);
      if (d < best) {
        best = d;
        if (which) *which = i;
      }
    }
    return best;
  };
  float t = tmax;
  for (int step = 0; step < 200 && t >= tmin; ++step) {
    V3 p = RayPoint(x, sy, t);
    int which = -1;
    float d = sdf(p, &which);
    if (d < 0.02f) {
      h.hit = true;
      h.prim = which;
      h.t = t;
      h.p = p;
      const float e = 0.25f;
      h.n = Norm({sdf(p + V3{e, 0, 0}, nullptr) - sdf(p - V3{e, 0, 0}, nullptr),
                  sdf(p + V3{0, e, 0}, nullptr) - sdf(p - V3{0, e, 0}, nullptr),
                  sdf(p + V3{0, 0, e}, nullptr) - sdf(p - V3{0, 0, e}, nullptr)});
      return h;
    }
    t -= std::max(d, 0.02f) / kRayLen;
  }
  return h;
}

// Shade levels: index into a part's shades, 0 the lightest.
int Level(float v, std::initializer_list<float> cuts) {
  int i = 0;
  for (float c : cuts) {
    if (v > c) return i;
    ++i;
  }
  return i;
}

struct Texel {
  Mat mat = Mat::Skin;
  int level = 0;
  float t = -1e9f;
  int prim = -1;
  bool set = false;
  uint32_t colour = 0;
};

// The parameter along a prim's axis, 0 at a and 1 at b.
float Along(const Prim& q, V3 p) {
  V3 ab = q.b - q.a;
  float l2 = Dot(ab, ab);
  return l2 > 1e-6f ? std::clamp(Dot(p - q.a, ab) / l2, 0.f, 1.f) : 0.f;
}

Mat Material(const Prim& q, V3 p, const Outfit& outfit, float scale) {
  float h = Along(q, p);
  switch (q.part) {
    case Part::Torso: {
      // A collar in the second shirt colour round the neck, and side panels down the flanks;
      // below the hem, straight across the body, the shorts.
      float lat = std::fabs(Dot(p - q.a, q.frame.l)) / scale;
      float fwd = Dot(p - q.a, q.frame.f) / scale;
      if (Dot(p - q.a, q.frame.u) / scale < 3.0f) return Mat::Shorts;
      if (h > 0.9f && std::fabs(fwd) < 4.5f && lat < 4.5f) return Mat::Trim;
      if (lat > 7.2f && h > 0.1f && h < 0.85f && std::fabs(fwd) < 2.2f) return Mat::Trim;
      return Mat::Shirt;
    }
    case Part::Shoulders: return Mat::Shirt;
    case Part::Pelvis: return Mat::Shorts;
    case Part::Neck: {
      float fwd = Dot(p - q.a, q.frame.f) / scale;
      return h < 0.3f && fwd < 3 ? Mat::Trim : Mat::Skin;
    }
    case Part::Head: {
      V3 d = p - (q.a + q.b) * 0.5f;
      float r = std::max(1e-3f, Len(d));
      float f = Dot(d, q.frame.f) / r, l = Dot(d, q.frame.l) / r, u = Dot(d, q.frame.u) / r;
      float line = 0.26f * std::max(0.f, f) - 0.08f - (outfit.longHair ? 0.7f : 0.5f) * std::max(0.f, -f);
      if (u > line + 0.04f) return Mat::Hair;
      if (f > 0.55f && std::fabs(std::fabs(l) - 0.36f) < 0.13f && std::fabs(u + 0.02f) < 0.12f) return Mat::Eye;
      return Mat::Skin;
    }
    case Part::Ear: return Mat::Skin;
    case Part::UpperArm:
      if (outfit.keeper) return Mat::Shirt;
      return h < 0.48f ? Mat::Shirt : (h < 0.58f ? Mat::Trim : Mat::Skin);
    case Part::Forearm:
      if (outfit.keeper) return h < 0.8f ? Mat::Shirt : Mat::Trim;
      return Mat::Skin;
    case Part::Hand: return outfit.keeper ? Mat::Gloves : Mat::Skin;
    case Part::Thigh: return h < 0.52f ? Mat::Shorts : Mat::Skin;
    case Part::Shin: return h < 0.14f ? Mat::Skin : (h < 0.24f ? Mat::SockBand : Mat::Socks);
    case Part::Boot: return Mat::Boots;
    case Part::Ball: return Mat::Ball;
  }
  return Mat::Skin;
}

// Folds of cloth: thin darker bands across the shirt and the shorts.
float Folds(const Prim& q, V3 p, float scale) {
  V3 d = (p - q.a) * (1 / scale);
  float a = Dot(d, q.frame.u), l = Dot(d, q.frame.l), f = Dot(d, q.frame.f);
  if (q.part == Part::Torso) {
    // Creases running up from the waist toward the armpits, a little different front and
    // back, and the cloth bunching where it meets the shorts.
    float side = f > 0 ? 0.8f : 2.1f;
    float w = std::sin(std::fabs(l) * 0.55f - a * 0.3f + side) * (a > 3 && a < 24 ? 1.f : 0.f);
    float waist = a < 5.5f ? std::sin(l * 1.15f + side) : -1.f;
    if (w > 0.9f || waist > 0.75f) return -0.5f;
    return w > 0.7f ? 0.12f : 0.f;
  }
  if (q.part == Part::Pelvis || q.part == Part::Thigh) {
    float w = std::sin(l * 0.9f - a * 0.5f);
    return w > 0.9f ? -0.35f : 0.f;
  }
  return 0;
}

uint32_t BallColour(const Prim& q, V3 p, V3 n, float v) {
  static const V3 kPanels[12] = {{0, 1, 1.618f},  {0, -1, 1.618f},  {0, 1, -1.618f},
                                 {0, -1, -1.618f}, {1, 1.618f, 0},   {-1, 1.618f, 0},
                                 {1, -1.618f, 0},  {-1, -1.618f, 0}, {1.618f, 0, 1},
                                 {-1.618f, 0, 1},  {1.618f, 0, -1},  {-1.618f, 0, -1}};
  V3 d = Norm(p - q.a);
  d = {d.x * 0.8f + d.y * 0.6f, -d.x * 0.6f + d.y * 0.8f, d.z};
  for (const V3& c : kPanels)
    if (Dot(d, Norm(c)) > 0.93f) return kBallBlack;
  (void)n;
  return v > 0.2f ? kBallWhite : kBallGrey;
}

// The palette index of a part's shade; the last entry of each list is its darkest.
int RefIndex(Mat m, int level) {
  auto pick = [&](std::initializer_list<int> refs) {
    int i = std::min<int>(level, int(refs.size()) - 1);
    return *(refs.begin() + i);
  };
  switch (m) {
    case Mat::Shirt: return pick({1, 2, 3});
    case Mat::Trim: return pick({4, 5, 6});
    case Mat::Shorts: return pick({7, 8, 9});
    case Mat::Socks: return pick({10, 11});
    case Mat::SockBand: return 11;
    case Mat::Boots: return pick({12, 13, 14});
    case Mat::Hair: return pick({15, 16, 17});
    case Mat::Skin: return pick({18, 19, 20, 21, 22, 23});
    case Mat::Gloves: return pick({24, 25});
    case Mat::Eye: return 23;
    case Mat::Ball: return -1;
  }
  return 18;
}

int Darkest(Mat m) {
  switch (m) {
    case Mat::Shirt: return 2;
    case Mat::Trim: return 2;
    case Mat::Shorts: return 2;
    case Mat::Socks: case Mat::SockBand: return 1;
    case Mat::Boots: return 2;
    case Mat::Hair: return 2;
    case Mat::Skin: case Mat::Eye: return 5;
    case Mat::Gloves: return 1;
    case Mat::Ball: return 0;
  }
  return 0;
}

}  // namespace

bool RenderFigure(TPixmap& pix, const Cell& cell, const Pose& pose, Facing facing,
                  const Outfit& outfit, const Palette& palette, float scale) {
  const int W = cell.w, H = cell.h, handleX = cell.handleX, handleY = cell.handleY;
  Measures m;
  Skeleton k = Build(pose, m, outfit.keeper);
  Frame world;   // body forward, left, up in the world (x right, y toward the viewer, z up)
  if (facing == Facing::Right) world = {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
  if (facing == Facing::Up) world = {{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}};
  if (facing == Facing::Down) world = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
  std::vector<Prim> prims = Dress(k, pose, outfit, scale, world);
  // Stand the figure on the ground: its lowest point at height `lift`.
  float low = 1e9f;
  for (const Prim& q : prims) low = std::min({low, q.a.z - q.r1, q.b.z - q.r2});
  float dz = pose.lift * scale - low;
  for (Prim& q : prims) {
    q.a.z += dz;
    q.b.z += dz;
  }
  // A figure lying or stretched out is moved over the ground until it fits its cell.
  auto extent = [&](float& x0, float& x1, float& s0, float& s1) {
    x0 = s0 = 1e9f;
    x1 = s1 = -1e9f;
    for (const Prim& q : prims)
      for (const V3& e : {q.a, q.b}) {
        float r = std::max(q.r1, q.r2) + 1;
        x0 = std::min(x0, e.x - r);
        x1 = std::max(x1, e.x + r);
        s0 = std::min(s0, e.y * kDepth - e.z - r);
        s1 = std::max(s1, e.y * kDepth - e.z + r);
      }
  };
  float x0, x1, s0, s1;
  extent(x0, x1, s0, s1);
  float mx = 0, my = 0;
  if (x0 + handleX < 2) mx = 2 - (x0 + handleX);
  if (x1 + handleX > W - 2) mx = (W - 2) - (x1 + handleX);
  if (s0 + handleY < 2) my = (2 - (s0 + handleY)) / kDepth;
  if (s1 + handleY > H - 2) my = ((H - 2) - (s1 + handleY)) / kDepth;
  for (Prim& q : prims) {
    q.a = q.a + V3{mx, my, 0};
    q.b = q.b + V3{mx, my, 0};
    q.centre = (q.a + q.b) * 0.5f;
    q.bound = Len(q.b - q.a) * 0.5f + std::max(q.r1, q.r2) + 0.5f;
    float sc = q.centre.y * kDepth - q.centre.z, span = q.bound * std::sqrt(1 + kDepth * kDepth);
    q.minX = q.centre.x - q.bound;
    q.maxX = q.centre.x + q.bound;
    q.minS = sc - span;
    q.maxS = sc + span;
  }
  const V3 light = Norm({-0.45f, 0.55f, 0.8f});
  std::vector<Texel> tex(size_t(W) * size_t(H));
  bool clipped = false;
  std::vector<int> cand;
  for (int py = 0; py < H; ++py) {
    for (int px = 0; px < W; ++px) {
      float x = px + 0.5f - handleX, sy = py + 0.5f - handleY;
      cand.clear();
      for (size_t i = 0; i < prims.size(); ++i) {
        const Prim& q = prims[i];
        if (x >= q.minX && x <= q.maxX && sy >= q.minS && sy <= q.maxS) cand.push_back(int(i));
      }
      if (cand.empty()) continue;
      Hit h = Trace(prims, cand, x, sy);
      if (!h.hit) continue;
      if (px == 0 || px == W - 1 || py == 0 || py == H - 1) {
        clipped = true;
        if (px == 0) continue;
      }
      const Prim& q = prims[size_t(h.prim)];
      Texel& tx = tex[size_t(py) * size_t(W) + size_t(px)];
      tx.set = true;
      tx.t = h.t;
      tx.prim = h.prim;
      tx.mat = Material(q, h.p, outfit, scale);
      bool cloth = tx.mat == Mat::Shirt || tx.mat == Mat::Shorts;
      float v = Dot(h.n, light) + (cloth ? Folds(q, h.p, scale) : 0.f);
      if (tx.mat == Mat::Ball) {
        tx.colour = BallColour(q, h.p, h.n, v);
        continue;
      }
      switch (tx.mat) {
        case Mat::Skin: tx.level = Level(v, {0.72f, 0.5f, 0.22f, -0.1f}); break;
        case Mat::Socks: tx.level = Level(v, {0.25f}); break;
        case Mat::Gloves: tx.level = Level(v, {0.2f}); break;
        case Mat::Eye: tx.level = 5; break;
        default: tx.level = Level(v, {0.5f, 0.0f}); break;
      }
    }
  }
  // Rims: the silhouette, and the edge of a part behind a nearer one, in the darkest shade.
  std::vector<Texel> out = tex;
  for (int py = 0; py < H; ++py)
    for (int px = 1; px < W; ++px) {
      const Texel& c = tex[size_t(py) * size_t(W) + size_t(px)];
      if (!c.set || c.mat == Mat::Ball) continue;
      bool rim = false;
      const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
      for (int d = 0; d < 4 && !rim; ++d) {
        int nx = px + dx[d], ny = py + dy[d];
        if (nx < 0 || ny < 0 || nx >= W || ny >= H) continue;
        const Texel& n = tex[size_t(ny) * size_t(W) + size_t(nx)];
        if (!n.set) rim = true;
        else if (n.t > c.t + 3.5f * scale && n.prim != c.prim) rim = true;
      }
      if (rim) out[size_t(py) * size_t(W) + size_t(px)].level = Darkest(c.mat);
    }
  for (int py = 0; py < H; ++py)
    for (int px = 1; px < W; ++px) {
      const Texel& c = out[size_t(py) * size_t(W) + size_t(px)];
      if (!c.set) continue;
      uint32_t colour = c.mat == Mat::Ball ? c.colour : palette[size_t(RefIndex(c.mat, c.level))];
      pix.Pixel(cell.x + px, cell.y + py) = colour;
    }
  return !clipped;
}

}  // namespace sprites
