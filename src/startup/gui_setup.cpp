#include "startup/gui_setup.h"

#include "core/folders.h"
#include "platform/gui/gui.h"
#include "platform/language.h"
#include "platform/log.h"
#include "platform/system.h"
#include "startup/fonts.h"

int SetUpGui() {
  AppLog("Load Skin", 0);
  // Layout texts are language keys, resolved once in the current language.
  SetGuiTextLookup([](const std::string& key) { return GetLocaleText(key, ""); });
  RegisterLayoutElements();
  if (!LoadSkin(gAppLoc + "Skin")) {
    // Every widget is drawn from these images; without them the menus cannot work.
    Notify("The GUI skin is incomplete: \"" + SkinFailure() +
               "\" is missing or broken. Please reinstall the game.",
           1);
    EndProgram(1);
  }
  SetUpFonts();
  LoadLayouts();
  SetScreen("screen_settings", 1);
  return 0;
}
