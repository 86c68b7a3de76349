// Program globals fixed by the start-up sequence and read by the whole game.
#pragma once
#include <string>

#include "platform/bitmapfont.h"

extern std::string gAppName;   // executable's file name + ".app"
extern std::string gAppLoc;    // application data folder, ending in a slash
extern std::string gSaveLoc;   // user data folder, ending in a slash
extern int gScreenW;           // window size: 800 x 600 until the game window opens
extern int gScreenH;
extern float gOffSetY;         // vertical offset of the 800x600 menu layout
extern int gFullscreen;
extern int gFlip;              // sync of the buffer flips: 1 vsync, 0 none, -1 the platform's
extern BitmapFontPtr fnt_Small;
extern BitmapFontPtr fnt_Medium;
extern BitmapFontPtr fnt_Large;
extern std::string CDEFCOL1;   // GUI panel colour
extern std::string CDEFCOL2;   // GUI button colour
extern std::string CDEFCOL3;   // GUI text colour
extern std::string CDEFCOL4;   // colour of the GUI's pointer
extern float OpPanelAlpha;     // GUI panel opacity
extern std::string fontname;   // the GUI's TrueType font file

// Back to the values before main runs (tests).
void ResetStartupGlobals();
