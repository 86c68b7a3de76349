#include "startup/fonts.h"

#include "startup/globals.h"

#if __has_include("platform/gui/gui.h")
#include "platform/gui/gui.h"
#define CORVANE_HAVE_GUI_FONTS 1
#endif

void RegisterGuiFonts() {
#ifdef CORVANE_HAVE_GUI_FONTS
  AddGuiFont("Small", fontname + ".ttf", 11);
  AddGuiFont("Default", "trebucbd.ttf", 14);
  AddGuiFont("Medium", fontname + ".ttf", 20);
  AddGuiFont("Large", fontname + ".ttf", 26);
#else
  // GUI-FONTS CALL SITE: the four AddGuiFont registrations go here once the GUI kit exists.
#endif
}

int SetUpFonts() {
  // The fonts are made empty by the engine-settings step; make sure they exist when this
  // runs on its own (tests, tools).
  if (!fnt_Small) fnt_Small = std::make_shared<TBitmapFont>();
  if (!fnt_Medium) fnt_Medium = std::make_shared<TBitmapFont>();
  if (!fnt_Large) fnt_Large = std::make_shared<TBitmapFont>();
  fnt_Small->Load(gAppLoc + "Media/Fonts/HelpFont.fmf");
  fnt_Medium->Load(gAppLoc + "Media/Fonts/MatchFontM.fmf");
  fnt_Large->Load(gAppLoc + "Media/Fonts/MatchFontL.fmf");
  RegisterGuiFonts();
  return 0;
}
