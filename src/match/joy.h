// One player's virtual stick and kick control. Held direction keys or buttons push an axis by
// a fixed step per update, both axes decay each update, and the direction eases toward the
// stick's angle, so keys give a soft, accelerating stick; an analogue stick gives its own
// position through the same decay. A human's controls come from his command of the update
// (human_command.h). Computer players write the same fields directly.
#pragma once

struct THumanControls;

struct TJoy {
  float axis_x = 0;        // -1 left .. 1 right
  float axis_y = 0;        // -1 up the screen (toward -y) .. 1 down
  float force = 0;         // length of the stick, 0..1
  float direction = 0;     // degrees, 0 along +x, 90 along +y; eased
  int kickenabled = 0;     // 0: the kick control is swallowed until released
  int kickbuttondown = 0;  // 1 while the kick control is held
  int kickbuttonhits = 0;  // game time of the latest press; 0 none pending

  static TJoy CreateJoy();
  // Reads the controls of human 0 or 1 and updates every field. Returns 0.
  int Update(int human);
  // The angle of the axes in degrees, -180..180 (0 when both are 0).
  float GetActualDirection() const;
  // Axes, force and kick fields to 0; direction and kickenabled stay. Returns 0.
  int Clear();

 private:
  void PushHeld(const THumanControls& held);
  void ReadKick(const THumanControls& controls, int human, int device);
};
