/*
 * Brings the game up once with headless graphics, silent audio and a fake clock, so that fuzz
 * targets can drive its screens. The scratch path is shared state: it tells later calls that
 * set-up has begun, and the exit handler what to delete. Game data is read from the bundle, while
 * the save location points at scratch.
 */
#include <cstdint>
#include <cstdlib>
#include <cstdio>

#include "front_end.h"
#include "core/folders.h"
#include "launcher/launcher.h"
#include "core/screen.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/language.h"
#include "platform/system.h"
#include "shell/shell.h"
#include "startup/globals.h"
#include "startup/gui_setup.h"
#include "startup/startup.h"

namespace {

std::string scratch;

void RemoveScratch() {
  if (!scratch.empty()) DeleteDir(scratch, 1);
}

std::string MakeScratch() {
  // A writable array, since mkdtemp replaces the Xs in place.
  char name[] = "/tmp/corvane-fuzz-XXXXXX";
  if (!mkdtemp(name)) {
    std::perror("mkdtemp");
    std::abort();
  }
  // Registered after the string's construction, so it runs before its destruction; an abort skips
  // it and leaves the folder behind.
  std::atexit(RemoveScratch);
  return std::string(name) + "/";
}

}  // namespace

std::string BundleData() { return std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/"; }

bool WriteBytes(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(data, 1, size, f) == size;
  // Closing comes first so a short write still releases the file, and a failed final flush counts
  // as failure.
  return std::fclose(f) == 0 && ok;
}

const std::string& SetUpFrontEnd() {
  if (!scratch.empty()) return scratch;
  scratch = MakeScratch();
  UseHeadlessGraphics(true);
  UseSilentAudio(true);
  UseFakeClock(true, 100000);
  gAppLoc = BundleData();
  gSaveLoc = scratch;
  for (const char* folder : {"Settings", "Save", "Replays", "Tactics"}) CreateDir(scratch + folder);
  gScreenW = 800;
  gScreenH = 600;
  gDebugMode = 1;   // no splash fade
  if (!Graphics(gScreenW, gScreenH, 0, 60, 0)) std::abort();
  SetUpEngineSettings();
  LoadLocaleFile(gAppLoc + "Languages/Languages.blf");
  SetCurrentLocale("en");
  SetUpGui();
  SetGuiColour(CDEFCOL1, CDEFCOL2, CDEFCOL3, OpPanelAlpha, CDEFCOL4);
  SetGuiResolution(gScreenW, gScreenH);
  SetUpScreens();
  SetUpGameClock();
  return scratch;
}
