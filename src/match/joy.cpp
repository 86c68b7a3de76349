// The virtual stick: held controls push the axes, the axes decay, the direction eases.
#include "match/joy.h"

#include <cmath>

#include "core/maths.h"
#include "launcher/launcher.h"
#include "menus/options_store.h"
#include "platform/input.h"
#include "shell/shell.h"

TJoy TJoy::CreateJoy() { return TJoy{}; }

namespace {
constexpr float kStep = 0.1f;
constexpr float kDecay = 0.9f;

void Push(float& axis, float step) { axis = static_cast<float>(static_cast<double>(axis) + step); }
}  // namespace

int TJoy::Update(int human) {
  const int d = static_cast<int>(direction);
  const int device = (human == 0 || human == 1) ? TScreen_Options::j_Control[human] : -1;
  if (device == 0) {
    const int slot = human == 1 ? 2 : 0;
    if (KeyDown(TScreen_Options::j_Left[slot])) Push(axis_x, -kStep);
    if (KeyDown(TScreen_Options::j_Right[slot])) Push(axis_x, kStep);
    if (KeyDown(TScreen_Options::j_Up[slot])) Push(axis_y, -kStep);
    if (KeyDown(TScreen_Options::j_Down[slot])) Push(axis_y, kStep);
    const int button = TScreen_Options::j_Button[slot];
    if (kickenabled != 0) {
      if (KeyHit(button) != 0) kickbuttonhits = gGameTime;
      kickbuttondown = KeyDown(button) ? 1 : 0;
    } else {
      kickbuttonhits = 0;
      kickbuttondown = 0;
      if (!KeyDown(button)) kickenabled = 1;
    }
  } else if (device == 1 && gJoyCount > human) {
    // The first human's joypad is joypad 0, the second's joypad 1, read only while attached.
    const int slot = human == 1 ? 3 : 1;
    const int port = human;
    if (TScreen_Options::j_Left[slot] == -1) {
      axis_x = JoyX(port);
      axis_y = JoyY(port);
    } else {
      if (JoyDown(TScreen_Options::j_Left[slot], port)) Push(axis_x, -kStep);
      if (JoyDown(TScreen_Options::j_Right[slot], port)) Push(axis_x, kStep);
      if (JoyDown(TScreen_Options::j_Up[slot], port)) Push(axis_y, -kStep);
      if (JoyDown(TScreen_Options::j_Down[slot], port)) Push(axis_y, kStep);
    }
    const int button = TScreen_Options::j_Button[slot];
    if (kickenabled != 0) {
      if (JoyHit(button, port) != 0) kickbuttonhits = gGameTime;
      kickbuttondown = JoyDown(button, port) ? 1 : 0;
    } else {
      kickbuttonhits = 0;
      kickbuttondown = 0;
      if (!JoyDown(button, port)) kickenabled = 1;
    }
  }
  axis_x = static_cast<float>(static_cast<double>(axis_x) * kDecay);
  axis_y = static_cast<float>(static_cast<double>(axis_y) * kDecay);
  ValidateMinMaxFloat(axis_x, -1, 1);
  ValidateMinMaxFloat(axis_y, -1, 1);
  force = static_cast<float>(std::sqrt(static_cast<double>(axis_x) * axis_x +
                                       static_cast<double>(axis_y) * axis_y));
  ValidateMinMaxFloat(force, 0, 1);
  if (force > 0.2f) direction = GetActualDirection();
  direction = static_cast<float>(
      d + 0.8 * GetDiffBetweenTwoAngles(static_cast<float>(d), direction, 0));
  VerifyAngle(direction);
  return 0;
}

float TJoy::GetActualDirection() const {
  return static_cast<float>(ATan2(axis_y, axis_x));
}

int TJoy::Clear() {
  axis_x = axis_y = force = 0;
  kickbuttondown = 0;
  kickbuttonhits = 0;
  return 0;
}
