// The game clock, the engine mode and the frame timing. The frame driver (the shell's
// RunEngineSteps) advances the clock each frame and takes up the engine mode the match asks for
// after each step; the shell sets them when a match or a replay file starts and when the pause
// menu comes and goes; the headless runner sets them for its run. The match only reads them:
// it asks for another engine mode through its outcome (match/match_outcome.h).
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
