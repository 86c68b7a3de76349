// The screen the game draws on: its size and mode, set when the game window opens and read by
// every drawing helper and screen.
#pragma once

extern int gScreenW;           // window size: 800 x 600 until the game window opens
extern int gScreenH;
extern float gOffSetY;         // vertical offset of the 800x600 menu layout
extern int gFullscreen;
extern int gFlip;              // sync of the buffer flips: 1 vsync, 0 none, -1 the platform's
