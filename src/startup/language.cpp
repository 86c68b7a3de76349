#include "startup/language.h"

#include "core/folders.h"
#include "core/loaders.h"
#include "core/settings.h"
#include "platform/log.h"
#include "startup/globals.h"
#include "startup/gui_setup.h"

ImagePtr imgLang;

std::string LanguageFlagPath(const std::string& nationId) {
  if (nationId.empty() || nationId.size() > 6) return {};
  for (char c : nationId)
    if (c < '0' || c > '9') return {};
  return "Media/Images/Nations/NationIm_" + nationId + ".png";
}

void ChooseLanguage() {
  LoadLocaleFile(gAppLoc + "Languages/Languages.blf");

  // The code ends up in file paths (flags, help pages): only a language the file lists is
  // taken, anything else falls back to the file's default language.
  std::string code = LoadVariableString(gSaveLoc + "Settings/Settings.ini", "language");
  if (!IsAvailableLocale(code)) code = GetDefaultLocale();
  SetCurrentLocale(code);

  const std::string nationId = GetLocaleText("1_NationId");
  imgLang.reset();
  const std::string flag = LanguageFlagPath(nationId);
  if (!flag.empty()) imgLang = LoadMyImage(flag, DEFAULT_IMAGE_FLAGS);

  fontname = (GetLocaleText("1_NationId") == "0") ? "erasdemi" : "trebucbd";
}

int SetUpLanguage() {
  AppLog("SetUpLanguage");
  ChooseLanguage();
  SetUpGui();
  return 0;
}

void ResetLanguageGlobals() {
  imgLang.reset();
  ResetLocales();
}
