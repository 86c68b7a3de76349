/*
 * Defines the shared screen state and its values before any window opens.
 */
#include "core/screen.h"

int gScreenW = 800;
int gScreenH = 600;
float gOffSetY = 0.0f;
int gFullscreen = 0;
int gFlip = 0;
