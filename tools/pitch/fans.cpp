// The crowd template: 30 frames of 64 x 128 in the reference colours on the background colour,
// in groups of three (still, then two jumping poses), each group facing the pitch from its
// part of the ground. The figure is the players' own, smaller.
#include "common.h"
#include "figure.h"

namespace pitchart {

namespace {

using sprites::Facing;
using sprites::Limb;
using sprites::Pose;

constexpr int kFrameW = 64, kFrameH = 128;
constexpr float kScale = 0.85f;

Pose Still(float yaw) {
  Pose p;
  p.armL = p.armR = Limb{6, 10, 20, 0};
  p.legL = p.legR = Limb{1, 3, 2, 0};
  p.yaw = yaw;
  p.headPitch = -4;
  return p;
}

Pose Leaning(float yaw) {
  Pose p = Still(yaw);
  p.armL = p.armR = Limb{70, 12, 60, 0};
  p.lean = 12;
  return p;
}

Pose Jump(float yaw, int k) {
  Pose p;
  p.yaw = yaw;
  p.armL = Limb{k ? 170.f : 150.f, k ? 20.f : 35.f, k ? 8.f : 25.f, 0};
  p.armR = Limb{k ? 155.f : 172.f, k ? 32.f : 18.f, k ? 22.f : 6.f, 0};
  p.legL = p.legR = Limb{k ? 14.f : 4.f, 4, k ? 26.f : 6.f, 0};
  p.lean = -6;
  p.headPitch = -16;
  p.lift = k ? 7.f : 3.f;
  return p;
}

struct Group {
  int b;
  Facing facing;
  float yaw;
  bool leaning;
};

}  // namespace

void PaintFans(const sprites::Palette& palette, const std::string& dir) {
  PixmapPtr p = CreatePixmap(30 * kFrameW, kFrameH);
  p->hasAlpha = false;
  for (int y = 0; y < kFrameH; ++y)
    for (int x = 0; x < p->width; ++x) p->Pixel(x, y) = palette[0];
  // Top corners look down and across to the pitch; the sides turn three-quarters toward it (so a
  // row along the stand shows shoulders, not profiles); the bottom corners' lower rows look up
  // and across.
  const Group groups[] = {{3, Facing::Down, 28, false}, {6, Facing::Down, 0, false},
                          {9, Facing::Down, 0, true},   {15, Facing::Down, 38, false},
                          {18, Facing::Up, -28, false}, {24, Facing::Up, 0, false}};
  for (const Group& g : groups) {
    for (int k = 0; k < 3; ++k) {
      Pose pose = k == 0 ? (g.leaning ? Leaning(g.yaw) : Still(g.yaw)) : Jump(g.yaw, k - 1);
      sprites::Cell cell{(g.b + k) * kFrameW, 0, kFrameW, kFrameH, kFrameW / 2, 100};
      sprites::Outfit outfit{false, (g.b + k) % 2 == 1};
      sprites::RenderFigure(*p, cell, pose, g.facing, outfit, palette, kScale);
    }
  }
  draw::SavePng(p, dir + "/Fans.png");
}

}  // namespace pitchart
