// The launcher's lists preselected from the settings file, and the translation between a
// language code and its item in the language list.
#include "core/settings.h"
#include "launcher/display_modes.h"
#include "launcher/launcher.h"
#include "platform/language.h"

int GetLanguageNum(const std::string& code) {
  for (size_t i = 0; i < locales.size(); ++i) {
    if (locales[i] == code) return static_cast<int>(i);
  }
  return -1;
}

std::string GetLanguageName(int index) {
  // The language kit always lists "en"; an empty list can only mean nothing was loaded.
  if (locales.empty()) return "en";
  const int last = static_cast<int>(locales.size()) - 1;
  if (index < 0) index = 0;
  if (index > last) index = last;
  return locales[static_cast<size_t>(index)];
}

TLauncherChoices ReadLauncherChoices() {
  const std::string path = SettingsFilePath();
  TLauncherChoices choices;

  const int savedW = static_cast<int>(LoadVariable(path, "screenW", 800, 12000));
  const int savedH = static_cast<int>(LoadVariable(path, "screenH", 600, 12000));
  // Older settings files carry these; nothing depends on them any more.
  LoadVariable(path, "bitdepth", 16, 32);
  LoadVariable(path, "hertz", 0, 1000);

  int preselect = 0;
  WalkDisplaySizes([&](int w, int h, int index) {
    choices.resItems.push_back(std::to_string(w) + " x " + std::to_string(h));
    if (w == savedW && h == savedH) preselect = index;
  });
  choices.res = choices.resItems.empty() ? -1 : preselect;

  choices.language = GetLanguageNum(LoadVariableString(path, "language"));
  // An unknown, empty or damaged code: the start-up fell back to another language, so the list
  // shows that one rather than nothing.
  if (choices.language < 0) choices.language = GetLanguageNum(GetCurrentLocale());
  choices.screen = static_cast<int>(LoadVariable(path, "fullscreen", 0, 1));
  gLowDetail = static_cast<int>(LoadVariable(path, "detail", 0, 1));
  choices.detail = gLowDetail;
  return choices;
}
