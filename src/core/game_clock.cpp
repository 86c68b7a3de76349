#include "core/game_clock.h"

int gGameTime = 0;
int gPauseTime = 0;
int gEngineMode = 0;
int gStartTime = 0;
int gUpdatesPerSecond = 0;
int gUpdateTime = 0;
int gLastFrameTime = 0;
int gFrameDelta = 0;
int gAccumulator = 0;
