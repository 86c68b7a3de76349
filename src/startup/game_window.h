// The game window, opened in place of the launcher's once the launcher is accepted.
#pragma once

extern float gOffSetX;   // horizontal offset of the 800x600 menu layout in the window

// Switches the log on in debug mode, opens the game window at the size in the settings file
// (1: the full screen, 0: a window), sets the mask colour, colours the GUI, fixes the layout
// offsets, starts the music and, unless in debug mode, fades the splash in. Returns 0.
// A size the display refuses, or a settings file that cannot be read, gives an 800x600 window;
// when even that cannot open, the program ends with a notice.
int SetUpGraphicsWindow(int fullscreen);
