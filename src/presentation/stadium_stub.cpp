// Stand-in for the stadium and crowd until they are built: nothing loaded or drawn.
#include "presentation/pitch.h"
#include "presentation/stadium.h"

int SetUpStadium() { return 0; }
int TPitch::SetUpFans(TNation*, TNation*) { return 0; }
int TPitch::DrawStadium(float, float, float) { return 0; }
int TPitch::DrawFans(int, float, float, float, int) { return 0; }
