// The game's three bitmap fonts, loaded at start-up; fnt_Medium is the drawing helpers' default.
#pragma once
#include "platform/bitmapfont.h"

extern BitmapFontPtr fnt_Small;
extern BitmapFontPtr fnt_Medium;
extern BitmapFontPtr fnt_Large;
