#include "startup/fonts.h"

#include "core/bitmap_fonts.h"
#include "core/folders.h"
#include "platform/gui/gui.h"
#include "startup/globals.h"

void RegisterGuiFonts() {
  AddGuiFont("Small", fontname + ".ttf", 11);
  AddGuiFont("Default", "trebucbd.ttf", 14);
  AddGuiFont("Medium", fontname + ".ttf", 20);
  AddGuiFont("Large", fontname + ".ttf", 26);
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
