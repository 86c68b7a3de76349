// Stand-in for the pitch drawing until it is built: no images, nothing drawn.
#include "presentation/pitch.h"

int TPitch::LoadPitchImages() { return 0; }
int TPitch::Render(float, float, float) { return 0; }
