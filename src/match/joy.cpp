// The virtual stick: held controls push the axes, the axes decay, the direction eases.
#include "match/joy.h"

#include <cmath>

#include "core/maths.h"
#include "match/human_command.h"
#include "core/game_clock.h"

TJoy TJoy::CreateJoy() { return TJoy{}; }

namespace {
// Held from rest, an axis goes 0.09, 0.171, 0.2439 and levels off at 0.9, where the gain equals
// the decay.
constexpr float kStep = 0.1f;
constexpr float kDecay = 0.9f;

void Push(float& axis, float step) { axis = static_cast<float>(static_cast<double>(axis) + step); }
}  // namespace

void TJoy::PushHeld(const THumanControls& held) {
  if (held.left) Push(axis_x, -kStep);
  if (held.right) Push(axis_x, kStep);
  if (held.up) Push(axis_y, -kStep);
  if (held.down) Push(axis_y, kStep);
}

// A swallowed control yields nothing, and its presses stay pending, until it is released.
void TJoy::ReadKick(const THumanControls& controls, int human, int device) {
  if (kickenabled != 0) {
    // With no new press the earlier time stays, so it marks the latest press until something
    // clears it.
    if (THumanInput::TakeKickHits(human, device) != 0) kickbuttonhits = gGameTime;
    kickbuttondown = controls.kickdown ? 1 : 0;
  } else {
    kickbuttonhits = 0;
    kickbuttondown = 0;
    // Release only re-arms the control; presses still pending can count from the next update on.
    if (!controls.kickdown) kickenabled = 1;
  }
}

int TJoy::Update(int human) {
  const int d = static_cast<int>(direction);
  const bool known = human == 0 || human == 1;
  THumanCommand none;
  none.device = -1;   // no such human: no control is read
  const THumanCommand& c = known ? THumanInput::command[human] : none;
  if (c.device == 0) {
    PushHeld(c.keys);
    ReadKick(c.keys, human, 0);
  } else if (c.device == 1 && c.joypad) {
    if (c.stick) {
      // The stick replaces the axes instead of adding to them, so nothing builds up: full
      // deflection gives 0.9 after the decay.
      axis_x = c.stickx;
      axis_y = c.sticky;
    } else {
      PushHeld(c.pad);
    }
    ReadKick(c.pad, human, 1);
  }
  axis_x = static_cast<float>(static_cast<double>(axis_x) * kDecay);
  axis_y = static_cast<float>(static_cast<double>(axis_y) * kDecay);
  ValidateMinMaxFloat(axis_x, -1, 1);
  ValidateMinMaxFloat(axis_y, -1, 1);
  force = static_cast<float>(std::sqrt(static_cast<double>(axis_x) * axis_x +
                                       static_cast<double>(axis_y) * axis_y));
  ValidateMinMaxFloat(force, 0, 1);
  // A weaker stick keeps the old heading: one key held from rest turns it only on the third
  // update, at force 0.2439.
  if (force > 0.2f) direction = GetActualDirection();
  // Covers 80% of the turn from the old heading, cut to whole degrees: from 0 toward 90 it gives
  // 72, then 86.4.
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
