// The start-up sequence's own globals: the GUI skin's colours, opacity and TrueType font.
// The folders, the screen and the bitmap fonts live in core/ (folders.h, screen.h,
// bitmap_fonts.h); they are included here only so older includes of this file still compile.
// New code includes the header that owns the global.
#pragma once
#include <string>

#include "core/bitmap_fonts.h"
#include "core/folders.h"
#include "core/screen.h"

extern std::string CDEFCOL1;   // GUI panel colour
extern std::string CDEFCOL2;   // GUI button colour
extern std::string CDEFCOL3;   // GUI text colour
extern std::string CDEFCOL4;   // colour of the GUI's pointer
extern float OpPanelAlpha;     // GUI panel opacity
extern std::string fontname;   // the GUI's TrueType font file

// Back to the values before main runs (tests): these and the folders, screen and fonts above.
void ResetStartupGlobals();
