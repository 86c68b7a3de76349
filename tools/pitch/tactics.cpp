// The tactics screen's pitch: a whole pitch seen from above, the side's own goal at the bottom,
// on 600x400 pixels. The formation grid's points (columns at x 109..493, rows at y 57..345)
// fall on it as a player reads a formation: the back row just above the own penalty area, the
// midfield on the half-way line, the front row just below the other penalty area. So the
// areas are drawn a little shallower than to scale.
#include <algorithm>

#include "common.h"

namespace pitchart {

using draw::Col;
using draw::Rgb;

namespace {

// The board's lines, in pixels of the picture.
constexpr float kLeft = 46, kRight = 556, kTop = 8, kBottom = 392;
constexpr float kMidX = (kLeft + kRight) / 2, kMidY = (kTop + kBottom) / 2;
constexpr float kBoxHalfW = 151, kBoxDepth = 40;     // penalty area
constexpr float kSixHalfW = 68, kSixDepth = 14;      // goal area
constexpr float kGoalHalfW = 27, kGoalDepth = 8;     // the goal behind its line
constexpr float kSpot = 29, kArc = 36, kCircle = 50, kCorner = 8;
constexpr float kLineHalf = 1.0f;
constexpr float kStripe = 24;                        // mowing bands across the pitch

// Distance to the nearest line of one goal's end, the goal line at gy, the pitch toward dir.
float EndSd(float x, float y, float gy, float dir) {
  auto seg = [&](float ax, float ay, float bx, float by) { return draw::SdSegment(x, y, ax, ay, bx, by); };
  const float box = gy + dir * kBoxDepth, six = gy + dir * kSixDepth, spot = gy + dir * kSpot;
  float d = seg(kMidX - kBoxHalfW, gy, kMidX - kBoxHalfW, box);
  d = std::min(d, seg(kMidX + kBoxHalfW, gy, kMidX + kBoxHalfW, box));
  d = std::min(d, seg(kMidX - kBoxHalfW, box, kMidX + kBoxHalfW, box));
  d = std::min(d, seg(kMidX - kSixHalfW, gy, kMidX - kSixHalfW, six));
  d = std::min(d, seg(kMidX + kSixHalfW, gy, kMidX + kSixHalfW, six));
  d = std::min(d, seg(kMidX - kSixHalfW, six, kMidX + kSixHalfW, six));
  // The arc outside the penalty area only.
  if ((y - box) * dir > 0) d = std::min(d, std::fabs(std::hypot(x - kMidX, y - spot) - kArc));
  return std::min(d, std::hypot(x - kMidX, y - spot) - 1.2f);
}

// Signed distance (pixels) to the nearest line, spot or corner arc.
float LineSd(float x, float y) {
  auto seg = [&](float ax, float ay, float bx, float by) { return draw::SdSegment(x, y, ax, ay, bx, by); };
  float d = seg(kLeft, kTop, kRight, kTop);
  d = std::min(d, seg(kLeft, kBottom, kRight, kBottom));
  d = std::min(d, seg(kLeft, kTop, kLeft, kBottom));
  d = std::min(d, seg(kRight, kTop, kRight, kBottom));
  d = std::min(d, seg(kLeft, kMidY, kRight, kMidY));
  d = std::min(d, std::fabs(std::hypot(x - kMidX, y - kMidY) - kCircle));
  d = std::min(d - kLineHalf, std::hypot(x - kMidX, y - kMidY) - 2.0f);
  d = std::min(d, EndSd(x, y, kBottom, -1) - kLineHalf);
  d = std::min(d, EndSd(x, y, kTop, 1) - kLineHalf);
  for (float cx : {kLeft, kRight})
    for (float cy : {kTop, kBottom})
      if ((x - cx) * (kMidX - cx) >= 0 && (y - cy) * (kMidY - cy) >= 0)
        d = std::min(d, std::fabs(std::hypot(x - cx, y - cy) - kCorner) - kLineHalf);
  return d;
}

// Grass under floodlights: soft patches and blades, light and dark mowing bands on the pitch,
// darker beyond the lines, and the light falling off toward the picture's edges.
Col Grass(float x, float y) {
  const float patches = PFbm(x / 48, y / 48, 64, 3, 41);
  const float blades = PNoise(x / 1.5f, y / 3.5f, 4096, 42) * 0.6f + PNoise(x / 3.f, y / 1.5f, 4096, 43) * 0.4f;
  Col grass = draw::Mix(Rgb(34, 92, 40), Rgb(62, 128, 56), 0.25f + 0.45f * patches + 0.3f * blades);
  const bool onPitch = x >= kLeft && x <= kRight && y >= kTop && y <= kBottom;
  if (onPitch) {
    const int band = static_cast<int>(std::floor((y - kTop) / kStripe));
    // A soft edge between bands, as mown grass shows it.
    const float within = std::fmod(y - kTop, kStripe);
    const float edge = draw::Smooth(0, 2.5f, std::min(within, kStripe - within));
    const float light = (band & 1) ? 0.88f : 1.06f;
    grass = draw::Scale(grass, 0.97f + (light - 0.97f) * edge);
  } else {
    grass = draw::Scale(grass, 0.72f);
  }
  const float dx = (x - 300) / 330, dy = (y - 200) / 260;
  return draw::Scale(grass, 1.08f - 0.32f * (dx * dx + dy * dy));
}

// The nets behind both goal lines: white posts round a mesh over dark ground.
bool Net(float x, float y, Col& out) {
  const bool top = y < kTop, bottom = y > kBottom;
  if (!(top || bottom) || std::fabs(x - kMidX) > kGoalHalfW + 1.5f) return false;
  const float depth = top ? kTop - y : y - kBottom;
  if (depth > kGoalDepth + 1.5f) return false;
  const float frame = std::min({kGoalHalfW + 1.5f - std::fabs(x - kMidX), kGoalDepth + 1.5f - depth});
  const bool mesh = std::fmod(x - kMidX + 100, 4.f) < 1.f || std::fmod(depth, 4.f) < 1.f;
  out = frame < 1.6f ? Rgb(246, 246, 240) : mesh ? Rgb(200, 204, 200) : Rgb(28, 40, 30);
  return true;
}

}  // namespace

void PaintTacticsPitch(const std::string& dir) {
  draw::Canvas c(600, 400);
  c.Paint(0, 0, 600, 400, [](float x, float y, Col& out) {
    if (!Net(x, y, out)) {
      out = Grass(x, y);
      // A faint shadow to the lower right makes the chalk stand up from the grass.
      const float shadow = draw::Cover(LineSd(x - 1.0f, y - 1.0f)) * 0.3f;
      out = draw::Scale(out, 1 - shadow);
      const float chalk = 0.86f + 0.14f * PNoise(x / 2.f, y / 2.f, 4096, 44);
      out = draw::Mix(out, draw::Scale(Rgb(246, 248, 242), chalk), draw::Cover(LineSd(x, y)) * 0.96f);
    }
    out.a = 1;
    return 1.f;
  });
  Save(c, dir, "TacticsPitch.png", false);
}

}  // namespace pitchart
