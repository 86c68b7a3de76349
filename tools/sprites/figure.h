// One posable footballer: a skeleton of joints built from a pose, dressed in solids (rounded
// cones for limbs and body, spheres for head and ball), and rendered in the game's oblique view
// (screen x = world x, screen y = world y - height) by casting a ray through every pixel.
// Each pixel takes one exact palette colour: the part it shows, shaded by the light into that
// part's few shades, with a rim of the darkest shade round the silhouette. No blending, so
// the kit painter finds every pixel by its colour.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/pixmap.h"

namespace sprites {

// The palette of the templates, by reference index (0 background ... 25 second glove shade).
using Palette = std::array<uint32_t, 26>;
// Colours that no kit changes: the keeper's ball.
constexpr uint32_t kBallWhite = 0xffF6F6F2u;
constexpr uint32_t kBallGrey = 0xffC4C6CAu;
constexpr uint32_t kBallBlack = 0xff26262Au;

// Angles in degrees. An arm or leg: flex swings it forward from hanging straight down (90
// points it forward, 180 straight up), abd lifts it out to the side, bend folds the elbow or
// knee (the knee backwards), foot turns the foot (legs only), across turns the forearm in
// toward the body's middle (arms only), so a hand can reach the head or the chest.
struct Limb {
  float flex = 0, abd = 0, bend = 0, foot = 0, across = 0;
};

enum class Facing { Right, Up, Down };
enum class Ball { None, Chest, Overhead, Low };

struct Pose {
  // Whole body about the pelvis: pitch leans forward (90 lies face down, -90 on the back),
  // roll tilts to the figure's left, yaw turns it left.
  float pitch = 0, roll = 0, yaw = 0;
  // The chest against the pelvis: lean forward, bend to the left, twist to the left.
  float lean = 0, side = 0, twist = 0;
  float headPitch = 0, headYaw = 0;
  Limb armL, armR, legL, legR;
  // The pelvis's offset from its standing place (forward, left, up) before the figure is put
  // on the ground, and how far the lowest point sits above the ground afterwards.
  float forward = 0, left = 0, up = 0, lift = 0;
  Ball ball = Ball::None;
  float crouch = 0;   // lowers the pelvis; the legs must bend to match
};

struct Outfit {
  bool keeper = false;   // long sleeves and gloves
  bool longHair = false;
};

// Where a figure goes: the cell of the pixmap with top-left (x, y) and size w x h, and the
// handle in it, the point under the figure's lowest point (its feet when it stands). The
// figure's pelvis stands above the handle unless the pose moves it.
struct Cell {
  int x = 0, y = 0, w = 128, h = 128;
  int handleX = 64, handleY = 112;
};

// Renders the pose into the cell. Pixels outside the figure are left alone; the cell's first
// column is never written. Returns false when the figure had to be clipped by the cell.
bool RenderFigure(TPixmap& p, const Cell& cell, const Pose& pose, Facing facing,
                  const Outfit& outfit, const Palette& palette, float scale = 1);

}  // namespace sprites
