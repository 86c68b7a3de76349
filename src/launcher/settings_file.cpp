// The settings file: the launcher's choices carried from one run to the next, as key=value
// lines ended by CR LF. Each writer replaces the whole file through a temporary file, so a kill,
// a full disk or a size limit leaves the old file whole instead of an empty one (which the next
// start would take for none and replace with the defaults, losing the player's choices).
#include "launcher/display_modes.h"
#include "launcher/launcher.h"
#include "nations/data_file.h"
#include "platform/files.h"

void WriteNewIni() {
  TByteStream s;
  s.WriteLine("screenw=800");
  s.WriteLine("screenh=600");
  s.WriteLine("fullscreen=1");
  s.WriteLine("detail=0");
  s.WriteLine("language=en");
  s.WriteLine("debug=0");
  ReplaceFileSafely(SettingsFilePath(), s.Bytes());
}

void WriteIniSelections(int resItem, int screenItem, int detailItem, int languageItem) {
  TByteStream s;
  // The resolution items carry only their text: the chosen size is found again by walking
  // the display modes exactly as the launcher did when it filled the list.
  TMyGfxModes::list.clear();
  WalkDisplaySizes([&](int w, int h, int index) {
    if (index != resItem) return;
    s.WriteLine("screenw=" + std::to_string(w));
    s.WriteLine("screenh=" + std::to_string(h));
  });

  s.WriteLine("fullscreen=" + std::to_string(screenItem));
  s.WriteLine("detail=" + std::to_string(detailItem));
  s.WriteLine("language=" + GetLanguageName(languageItem));
  s.WriteLine("debug=" + std::to_string(gDebugMode));
  ReplaceFileSafely(SettingsFilePath(), s.Bytes());
}
