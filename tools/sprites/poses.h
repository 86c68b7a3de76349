// The frames of the player and keeper templates: which cells hold a frame, and the pose each
// frame shows. Frame numbers count within a facing block (0..63): block 0 faces right, block 1
// up the screen (seen from behind), block 2 down the screen (seen from the front).
#pragma once
#include "figure.h"

namespace sprites {

bool FrameDrawn(bool keeper, int block, int frame);
Pose FramePose(int frame, Facing facing);

}  // namespace sprites
