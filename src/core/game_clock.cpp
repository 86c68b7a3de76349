#include "core/game_clock.h"

int gGameTime = 0;
