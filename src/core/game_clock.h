// The game clock, the engine mode and the frame timing. The frame driver (run/engine_steps.h)
// advances the clock each frame, takes up the engine mode the match asks for after each step
// and sets them around the start of a match or a replay file; the front end sets them where the
// match is not running (start-up, the menu frames, the pause menu, the game speed option). The
// match only reads them: it asks for another engine mode through its outcome
// (match/match_outcome.h).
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

// The simulation rate of a game speed (1 slow, 2 normal, 3 fast): the engine file's updates
// per second (10 to 120; an unreadable file counts as 10), 8 fewer when slow, 8 more when
// fast, read afresh every time so the adjustments never add up.
void SetGameSpeed(int speed);
// Every value back to the start of the program (the tests, and each run of the headless runner).
void ResetGameClock();
