// The start-up step that loads the three bitmap fonts and registers the GUI's TrueType fonts.
#pragma once

// Loads fnt_Small, fnt_Medium and fnt_Large from "Media/Fonts/" and registers the GUI fonts
// "Small", "Default", "Medium" and "Large". Returns 0.
int SetUpFonts();
// The GUI font registrations alone: "Default" is always "trebucbd.ttf" at 14 pixels, the
// others use fontname's file.
void RegisterGuiFonts();
