/*
 * Holds the single definitions behind the header's extern font pointers.
 */
#include "core/bitmap_fonts.h"

BitmapFontPtr fnt_Small;
BitmapFontPtr fnt_Medium;
BitmapFontPtr fnt_Large;
