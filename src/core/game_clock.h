// The game clock and the engine mode: the shell's frame driver advances them each frame; the
// match, its screen messages and the headless runners read them.
#pragma once

extern int gGameTime;          // the game clock in milliseconds
extern int gPauseTime;         // gGameTime when the match was paused (the pause menu's)
extern int gEngineMode;        // 0 menus, 1 pause menu, 2 match, 3 replay
extern int gStartTime;         // clock reading the game clock counts from
extern int gUpdatesPerSecond;
extern int gUpdateTime;        // milliseconds per update
extern int gLastFrameTime;     // clock reading of the previous engine frame
extern int gFrameDelta;        // real milliseconds since the previous engine frame
extern int gAccumulator;       // real milliseconds not yet simulated
