/*
 * Holds the timing values shared across the program and derives the update rate from the engine
 * settings. gAppLoc must be set before SetGameSpeed, which builds its path from it.
 */
#include "core/game_clock.h"

#include "core/folders.h"
#include "core/settings.h"

int gGameTime = 0;
int gPauseTime = 0;
int gEngineMode = 0;
int gStartTime = 0;
int gUpdatesPerSecond = 0;
int gUpdateTime = 0;
int gLastFrameTime = 0;
int gFrameDelta = 0;
int gAccumulator = 0;

void SetGameSpeed(int speed) {
  gUpdatesPerSecond =
      static_cast<int>(LoadVariable(gAppLoc + "Settings/Engine.ini", "updatespersecond", 10, 120));
  // This floor keeps the slow rate at 10 - 8 = 2 or more, so the division below never meets zero.
  if (gUpdatesPerSecond < 10) gUpdatesPerSecond = 10;
  if (speed == 1) gUpdatesPerSecond -= 8;
  if (speed == 3) gUpdatesPerSecond += 8;
  gUpdateTime = 1000 / gUpdatesPerSecond;
}

void ResetGameClock() {
  gEngineMode = 0;
  gStartTime = 0;
  gGameTime = 0;
  gPauseTime = 0;
  gUpdatesPerSecond = 0;
  gUpdateTime = 0;
  gLastFrameTime = 0;
  gFrameDelta = 0;
  gAccumulator = 0;
}
