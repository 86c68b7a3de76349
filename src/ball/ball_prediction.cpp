// Where the ball is going: the ball's own motion run forward on local copies until it lands
// (in the air) or has slowed to a jog (on the grass), with the last points of a descending ball
// still high enough for a header and for a dive. A controlled ball takes its controller's
// projected position instead.
#include <string>

#include "ball/ball.h"
#include "core/maths.h"
#include "platform/log.h"
#include "players/player.h"

namespace {

// Engine values that never let the ball come down or slow down would keep the loop going for
// ever; it stops at the step limit instead and says so once per run.
bool limitLogged = false;

void NoteStepLimit() {
  if (limitLogged) return;
  limitLogged = true;
  AppLog("UpdateMetaBall: prediction stopped after " +
         std::to_string(TBall::PREDICTION_STEP_LIMIT) +
         " steps; check fricGrass, fricAir and gravity in the engine file");
}

}  // namespace

int TBall::UpdateMetaBall() {
  metax = x;
  metay = y;
  jumpx = 0;
  jumpy = 0;
  if (controlledby) {
    metax = controlledby->metax;
    metay = controlledby->metay;
    return 0;
  }

  float h = z;
  float v = velocity;
  float zv = zvelocity;
  float a = direction;
  const double jumpHeight = 1.1 * TPlayer::height;
  const double diveHeight = 0.6 * TPlayer::height;
  int steps = 0;
  if (h > 0) {
    do {
      v = static_cast<float>(static_cast<double>(v) * fricAir);
      metax = static_cast<float>(metax + Cos(a) * v);
      metay = static_cast<float>(metay + Sin(a) * v);
      zv = static_cast<float>(static_cast<double>(zv) - gravity);
      h = static_cast<float>(static_cast<double>(h) + zv);
      a = static_cast<float>(static_cast<double>(a) + curlamount);
      if (zv < 0) {
        if (h > jumpHeight) {
          jumpx = metax;
          jumpy = metay;
        }
        if (h > diveHeight) {
          divex = metax;
          divey = metay;
        }
      }
      if (++steps >= PREDICTION_STEP_LIMIT) {
        NoteStepLimit();
        break;
      }
    } while (h > 0 && v > 0);
  } else {
    do {
      v = static_cast<float>(static_cast<double>(v) * fricGrass);
      metax = static_cast<float>(metax + Cos(a) * v);
      metay = static_cast<float>(metay + Sin(a) * v);
      a = static_cast<float>(static_cast<double>(a) + curlamount);
      if (++steps >= PREDICTION_STEP_LIMIT) {
        NoteStepLimit();
        break;
      }
    } while (v > 3);
  }
  return 0;
}
