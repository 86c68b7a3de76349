/*
 * Tries the size kept in the settings file and drops to 800 x 600 in a window when that fails; if
 * nothing opens, the program ends. The size that did open stays in gScreenW and gScreenH, and the
 * menu offsets are worked out from it. Colours, music and the splash fade come only after that.
 */
#include "startup/game_window.h"

#include "assets/assets.h"
#include "core/folders.h"
#include "core/screen.h"
#include "core/settings.h"
#include "launcher/launcher.h"
#include "menus/options_store.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/system.h"
#include "shell/shell.h"
#include "startup/globals.h"

float gOffSetX = 0.0f;

namespace {

// Opens the window the settings ask for, else an 800x600 window; false when neither opens.
bool OpenGameWindow(int fullscreen) {
  const bool sizeRead = gScreenW >= 800 && gScreenH >= 600;   // 0 x 0 when the file was unreadable
  if (sizeRead && Graphics(gScreenW, gScreenH, fullscreen ? 32 : 0, 60, 0)) return true;
  if (sizeRead) {
    AppLog("Could not open the game window at " + std::to_string(gScreenW) + " x " +
           std::to_string(gScreenH) + (fullscreen ? " on the full screen" : " in a window") +
           "; trying 800 x 600 in a window");
  } else {
    AppLog("The settings file could not be read; opening 800 x 600 in a window");
  }
  // The globals must describe the window being opened: SetUpGraphicsWindow takes the layout
  // offsets from them, and both come out as 0 here.
  gScreenW = 800;
  gScreenH = 600;
  gFullscreen = 0;
  return Graphics(gScreenW, gScreenH, 0, 60, 0);
}

}  // namespace

int SetUpGraphicsWindow(int fullscreen) {
  const std::string settings = gSaveLoc + "Settings/Settings.ini";
  // Set before the window is tried, so the log lines about a failed size follow the debug setting.
  AppLogMode(static_cast<int>(LoadVariable(settings, "debug", 0, 1)));
  gFullscreen = fullscreen;
  gScreenW = static_cast<int>(LoadVariable(settings, "screenW", 800, 1111111));
  gScreenH = static_cast<int>(LoadVariable(settings, "screenH", 600, 1111111));

  if (!OpenGameWindow(fullscreen)) {
    AppLog("Could not open the game window");
    Notify("Corvane could not open its window, not even at 800 x 600. Please check the display "
           "settings of your computer.",
           1);
    EndProgram(1);
  }

  SetMaskColor(255, 0, 255);
  SetGuiColour(CDEFCOL1, CDEFCOL2, CDEFCOL3, OpPanelAlpha, CDEFCOL4);
  // Halved as whole numbers, which keeps the layout on whole pixels: a width of 1366 gives 283,
  // and 1365 gives 282.
  gOffSetX = static_cast<float>((gScreenW - 800) / 2);
  gOffSetY = static_cast<float>((gScreenH - 600) / 2);

  TScreen_Options::vol_Music = LoadVariable(gSaveLoc + "Settings/Options.ini", "music", 0, 100);
  CheckMusicTrack();
  if (gDebugMode == 0) DoFade(1, imgSplashFront, 0, 0, "");
  return 0;
}
