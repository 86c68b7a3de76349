/*
 * Holds the GUI's colours, opacity and font name, blank or default until the start-up steps set
 * them, and a reset that also covers the core globals.
 */
#include "startup/globals.h"

std::string CDEFCOL1;
std::string CDEFCOL2;
std::string CDEFCOL3;
std::string CDEFCOL4;
float OpPanelAlpha = 0.0f;
std::string fontname = "erasdemi";

void ResetStartupGlobals() {
  gAppName.clear();
  gAppLoc.clear();
  gSaveLoc.clear();
  gScreenW = 800;
  gScreenH = 600;
  gOffSetY = 0.0f;
  gFullscreen = 0;
  gFlip = 0;
  fnt_Small.reset();
  fnt_Medium.reset();
  fnt_Large.reset();
  CDEFCOL1.clear();
  CDEFCOL2.clear();
  CDEFCOL3.clear();
  CDEFCOL4.clear();
  OpPanelAlpha = 0.0f;
  // Must stay equal to the initial value above.
  fontname = "erasdemi";
}
