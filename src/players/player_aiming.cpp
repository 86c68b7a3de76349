// Set-piece aiming: at most restarts the human may aim only into a sector (a throw-in back into
// the pitch, a corner into the field, a goal kick up the pitch, a penalty at the goal, a kick-off
// along the half-way line). The stick itself is limited, so everything that reads it later in
// the update sees the limited direction.
#include "core/maths.h"
#include "match/engine_match.h"
#include "players/player.h"

namespace {

// A throw-in from the left touch line: 80 and below or 280 and above; 180 splits the snap.
float ThrowInFromLeft(float d) {
  if (d > 80 && d <= 180) return 80;
  if (d > 180 && d < 280) return 280;
  return d;
}

// A corner from the left: 270 and above, and 0; 135 splits the snap.
float CornerLeftPositiveY(float d) {
  if (d < 135) return 0;
  if (d < 270) return 270;
  return d;
}

// A corner from the left: 90 and below; 215 splits the snap.
float CornerLeftNegativeY(float d) {
  if (d > 90 && d <= 215) return 90;
  if (d > 215) return 0;
  return d;
}

// A kick toward +y: 45..135; 270 splits the snap.
float TowardPositiveY(float d) {
  if (d < 45 || d > 270) return 45;
  if (d > 135) return 135;
  return d;
}

// A kick toward -y: 215..305; 90 splits the snap.
float TowardNegativeY(float d) {
  if (d > 305 || d < 90) return 305;
  if (d < 215) return 215;
  return d;
}

float Clamped(float d, float lo, float hi) {
  ValidateMinMaxFloat(d, lo, hi);
  return d;
}

}  // namespace

int TPlayer::CheckJoyAngle() {
  float& d = joy.direction;
  switch (TEngine_Match::state) {
    case kStateCentre:
      d = x <= 0 ? 0.0f : 180.0f;
      break;
    case kStateThrowIn:
      d = x > 0 ? Clamped(d, 100, 260) : ThrowInFromLeft(d);
      break;
    case kStateCorner:
      if (x > 0) {
        d = y > 0 ? Clamped(d, 180, 270) : Clamped(d, 90, 180);
      } else {
        d = y > 0 ? CornerLeftPositiveY(d) : CornerLeftNegativeY(d);
      }
      break;
    case kStateGoalKick:
      d = y > 0 ? TowardNegativeY(d) : TowardPositiveY(d);
      break;
    case kStatePenalty:
    case kStateShootOut:
      d = y >= 0 ? TowardPositiveY(d) : TowardNegativeY(d);
      break;
    default:
      break;
  }
  return 0;
}
