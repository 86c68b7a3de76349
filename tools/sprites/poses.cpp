// The poses of every frame of the player and keeper sheets, by frame number within a facing
// block (the animation tables index these numbers).
#include "poses.h"

#include <cmath>

namespace sprites {

namespace {

constexpr float kPi = 3.14159265f;

Limb L(float flex, float abd, float bend, float foot = 0) { return {flex, abd, bend, foot}; }

Pose Stand(int k) {
  Pose p;
  p.armL = p.armR = L(4, 9 + k * 2.f, 14);
  p.legL = p.legR = L(1, 3, 2);
  p.lean = 1.f + k;
  p.headPitch = -3;
  return p;
}

// One of six phases of a run: legs and arms swing in opposition, elbows bent, leaning in.
Pose Run(float k, float amount = 1, float lean = 13) {
  Pose p;
  float ph = k * kPi / 3;
  auto leg = [&](float phase) {
    float s = std::sin(phase), c = std::cos(phase);
    float flex = 36 * s * amount;
    float bend = (14 + 78 * std::pow(std::max(0.f, std::cos(phase - 0.9f)), 1.4f)) * amount;
    float foot = 12 * c * amount;
    return L(flex, 3, bend, foot);
  };
  p.legL = leg(ph);
  p.legR = leg(ph + kPi);
  p.armL = L(-6 - 32 * std::sin(ph) * amount, 10, 78);
  p.armR = L(-6 + 32 * std::sin(ph) * amount, 10, 78);
  p.lean = lean * amount;
  p.twist = 8 * std::sin(ph) * amount;
  p.headPitch = -lean * amount * 0.8f;
  return p;
}

Pose Slide(int k) {
  Pose p;
  // Leaning back onto one hip; the legs are set against the leaning body, so a leg along the
  // ground in front is flexed by 90 less the lean.
  const float pitch[3] = {-30, -52, -66};
  p.pitch = pitch[k];
  p.roll = k * 8.f;
  p.legR = L(90 + p.pitch - 4 + k * 2.f, 4, 6, -20);    // the tackling leg, along the ground
  p.legL = L(90 + p.pitch + 38, 14, 112, 10);           // knee raised, foot back under
  p.armL = L(-20 - k * 12.f, 40, 10);                   // down behind, taking the weight
  p.armR = L(70, 40, 35);
  p.lean = 14 + k * 4.f;
  p.headPitch = 18 + k * 10.f;
  return p;
}

Pose DivingHeader(int k) {
  Pose p;
  p.pitch = k == 0 ? 45 : 84;
  p.legL = L(-12, 6, k == 0 ? 30.f : 8.f, 20);
  p.legR = L(k == 0 ? -30.f : -4.f, 6, k == 0 ? 50.f : 12.f, 20);
  p.armL = p.armR = L(k == 0 ? -50.f : -20.f, 30, 20);
  p.headPitch = k == 0 ? -35 : -65;
  p.forward = k == 0 ? 4 : 0;
  p.lift = k == 0 ? 0 : 2;
  return p;
}

Pose Fall(int k) {
  Pose p;
  if (k == 0) {
    p.pitch = 32;
    p.armL = L(75, 25, 20);
    p.armR = L(60, 35, 25);
    p.legL = L(-40, 5, 40, 20);
    p.legR = L(10, 5, 35);
    p.headPitch = -25;
  } else {
    p.pitch = 88;
    p.armL = L(150, 30, 40);
    p.armR = L(120, 40, 60);
    p.legL = L(-4, 8, 6, 40);
    p.legR = L(-2, 10, 35, 40);
    p.headYaw = 40;
    p.headPitch = -10;
  }
  return p;
}

Pose ArmsUp() {
  Pose p;
  p.armL = p.armR = L(162, 28, 12);
  p.legL = p.legR = L(2, 4, 3);
  p.lean = -8;
  p.headPitch = -18;
  return p;
}

Pose ThrowIn(bool release) {
  Pose p;
  if (!release) {
    p.armL = p.armR = L(168, 6, 40);
    p.lean = -12;
    p.headPitch = -8;
    p.legL = L(8, 3, 6);
    p.legR = L(-14, 3, 10, -10);
  } else {
    p.armL = p.armR = L(118, 8, 8);
    p.lean = 14;
    p.headPitch = -14;
    p.legL = L(18, 3, 12);
    p.legR = L(-16, 3, 16, -15);
  }
  return p;
}

Pose Header(int k) {
  Pose p;
  if (k == 0) {
    p.legL = p.legR = L(28, 6, 62, 15);
    p.armL = p.armR = L(40, 42, 45);
    p.lean = -6;
    p.headPitch = -25;
  } else {
    p.legL = L(-6, 6, 70, 20);
    p.legR = L(4, 6, 55, 20);
    p.armL = p.armR = L(-18, 48, 30);
    p.lean = 16;
    p.headPitch = 22;
  }
  return p;
}

// An arm whose forearm folds back in toward the head or chest.
Limb Fold(float flex, float abd, float bend, float across) { return {flex, abd, bend, 0, across}; }

Pose Kneel(Pose p) {
  p.legL = p.legR = L(0, 8, 92, 40);
  return p;
}

// Frames 20 to 23 mean one thing seen from the side and another from behind or in front, as
// the celebrations and commiserations use them: from the side a knee slide with the arms going
// up (20, 21), on his knees with his head bowed (22) and both hands on his head (23); from
// behind a hand scratching the back of the head (20, 21); from the front a dance with the arms
// up, on his knees among it (20 to 23).
Pose SideGesture(int f) {
  Pose p = Stand(0);
  switch (f) {
    case 20:
      p = Kneel(p);
      p.lean = -16;
      p.headPitch = -22;
      p.armL = p.armR = L(118, 52, 24);
      break;
    case 21:
      p = Kneel(p);
      p.lean = -20;
      p.headPitch = -28;
      p.armL = p.armR = L(168, 22, 8);
      break;
    case 22:
      p = Kneel(p);
      p.lean = 24;
      p.headPitch = 34;
      p.armL = p.armR = L(22, 12, 28);
      break;
    default:   // 23
      p.lean = 12;
      p.headPitch = 30;
      p.armL = p.armR = Fold(138, 48, 84, 112);
      break;
  }
  return p;
}

Pose BackGesture(int f) {
  Pose p = Stand(0);
  p.headPitch = 12;
  p.side = -4;
  p.armR = f == 20 ? Fold(162, 44, 58, 100) : Fold(156, 40, 66, 106);
  return p;
}

Pose FrontGesture(int f) {
  Pose p = Stand(0);
  p.headPitch = -18;
  switch (f) {
    case 20:
      p.armR = L(164, 24, 14);
      break;
    case 21:
      p.armL = p.armR = L(150, 44, 12);
      p.lean = -6;
      break;
    case 22:
      p = Kneel(p);
      p.lean = -8;
      p.armL = p.armR = L(160, 30, 10);
      break;
    default:   // 23
      p.armL = p.armR = L(170, 18, 6);
      p.legL = p.legR = L(10, 5, 30, 20);
      p.lift = 3;
      break;
  }
  return p;
}

// Frames 20 to 29: the gestures above, and a run with a fist up.
Pose Gesture(int f, Facing facing) {
  if (f <= 23) {
    if (facing == Facing::Up) return BackGesture(f);
    if (facing == Facing::Down) return FrontGesture(f);
    return SideGesture(f);
  }
  Pose p = Run(f - 24, 0.85f, 8);
  float pump = std::sin((f - 24) * kPi / 3);
  p.armR = L(165 + 10 * pump, 18, 10 + 10 * pump);
  p.headPitch = -20;
  return p;
}

Pose Kick(int k) {
  Pose p;
  p.legL = L(6, 5, 12);
  p.armL = L(45, 40, 30);
  p.armR = L(-25, 35, 25);
  if (k == 0) {
    p.legR = L(-42, 4, 85, 25);
    p.lean = 4;
    p.twist = 12;
  } else if (k == 1) {
    p.legR = L(28, 4, 35, 25);
    p.lean = 6;
  } else {
    p.legR = L(78, 4, 8, 25);
    p.lean = -14;
    p.twist = -14;
    p.armL = L(55, 50, 20);
    p.armR = L(-10, 55, 20);
  }
  p.headPitch = 10;
  return p;
}

Pose KeeperReady(int k) {
  Pose p;
  p.crouch = 5 + k;
  p.legL = p.legR = L(22, 12, 42, -14);
  p.lean = 22;
  p.armL = p.armR = L(38, 30 + k * 3.f, 42);
  p.headPitch = -18;
  return p;
}

Pose HoldBall(Pose p) {
  p.armL = p.armR = L(62, -16, 84);
  p.ball = Ball::Chest;
  return p;
}

Pose KeeperJump(int f) {
  Pose p;
  switch (f) {
    case 55:
      p.crouch = 9;
      p.legL = p.legR = L(46, 10, 88, -30);
      p.lean = 26;
      p.armL = p.armR = L(-30, 20, 20);
      p.headPitch = -20;
      break;
    case 56:
      p.armL = p.armR = L(164, 14, 16);
      p.legL = L(10, 6, 28, 20);
      p.legR = L(22, 6, 40, 20);
      p.lean = -4;
      p.headPitch = -20;
      break;
    case 57:
      p.armL = p.armR = L(176, 8, 2);
      p.legL = p.legR = L(2, 5, 6, 35);
      p.headPitch = -24;
      break;
    default:   // 58: up with the ball held
      p.armL = p.armR = L(172, -8, 22);
      p.legL = p.legR = L(4, 5, 14, 30);
      p.headPitch = -24;
      p.ball = Ball::Overhead;
      break;
  }
  return p;
}

// A dive to the screen's right: the body rolls toward the figure's left when it faces the
// viewer, toward its right when it faces away.
Pose KeeperDive(int f, Facing facing) {
  Pose p;
  float dir = facing == Facing::Up ? -1.f : 1.f;
  int k = f - 59;
  const float roll[3] = {32, 68, 86};
  p.roll = roll[k] * dir;
  p.armL = L(170, 6 * dir, 6);
  p.armR = L(170, -6 * dir, 6);
  p.legL = L(k == 0 ? 30.f : 4.f, 8, k == 0 ? 60.f : 10.f, 20);
  p.legR = L(-4, 8, 12, 20);
  p.headPitch = -6;
  p.left = -22 * dir;
  p.lift = k == 2 ? 3.f : 0.f;
  return p;
}

Pose CatchLow(bool withBall) {
  Pose p;
  p.legL = L(92, 6, 95, -10);
  p.legR = L(-12, 8, 100, 30);
  p.lean = 34;
  p.armL = p.armR = L(52, 10, 12);
  p.headPitch = -26;
  if (withBall) {
    p.armL = p.armR = L(50, -12, 60);
    p.ball = Ball::Chest;
  }
  return p;
}

}  // namespace

bool FrameDrawn(bool keeper, int block, int frame) {
  auto in = [&](std::initializer_list<std::pair<int, int>> ranges) {
    for (auto [a, b] : ranges)
      if (frame >= a && frame <= b) return true;
    return false;
  };
  if (!keeper) {
    if (block == 0) return in({{0, 29}, {32, 34}});
    if (block == 1) return in({{0, 15}, {18, 21}, {32, 34}});
    return in({{0, 15}, {18, 27}, {30, 30}, {32, 34}});
  }
  if (block == 0) return in({{0, 15}, {18, 29}, {32, 34}, {48, 58}, {62, 63}});
  if (block == 1) return in({{0, 15}, {18, 21}, {32, 34}, {48, 63}});
  return in({{0, 15}, {18, 27}, {30, 30}, {32, 34}, {48, 63}});
}

Pose FramePose(int frame, Facing facing) {
  if (frame <= 1) return Stand(frame);
  if (frame <= 7) return Run(frame - 2);
  if (frame <= 10) return Slide(frame - 8);
  if (frame <= 12) return DivingHeader(frame - 11);
  if (frame <= 14) return Fall(frame - 13);
  if (frame == 15) return ArmsUp();
  if (frame <= 17) return ThrowIn(frame == 17);
  if (frame <= 19) return Header(frame - 18);
  if (frame <= 29) return Gesture(frame, facing);
  if (frame == 30) {
    Pose p = Fall(1);
    p.armL = L(140, 50, 30);
    p.armR = L(140, 50, 30);
    p.headYaw = 0;
    p.headPitch = -30;
    return p;
  }
  if (frame <= 34) return Kick(frame - 32);
  if (frame <= 49) return KeeperReady(frame - 48);
  if (frame == 50) return HoldBall(Stand(0));
  if (frame <= 54) {
    Pose p = HoldBall(Run((frame - 51) * 1.5f, 0.45f, 4));
    return p;
  }
  if (frame <= 58) return KeeperJump(frame);
  if (frame <= 61) return KeeperDive(frame, facing);
  return CatchLow(frame == 63);
}

}  // namespace sprites
