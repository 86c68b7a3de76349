// SDL's video for the real backend: starting it, and refusing to run where nobody would see the
// game.
#include <SDL2/SDL.h>

#include <cstring>
#include <string>

#include "platform/graphics_backend.h"
#include "platform/system.h"

namespace {

bool gVideoStarted = false;

// What a user reads when SDL found no display: where it looked, and what to do.
std::string NoDisplayText() {
  std::string where;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = SDL_getenv(name);
    if (!where.empty()) where += "; ";
    where += name;
    if (value && *value) {
      where += std::string(" is \"") + value + "\", which did not answer";
    } else {
      where += " is not set";
    }
  }
  return "Corvane found no display to show its window on (" + where +
         "). Start it from a desktop session, or set DISPLAY or WAYLAND_DISPLAY to a display "
         "that can be reached.";
}

// With no display to reach, SDL falls back to drivers that draw where nobody sees: the game
// would run unseen, at full speed, and nobody could close it. Unless the user asked for a
// driver, such a start ends at once.
void EndUnlessSeen() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return;
  for (const char* unseen : {"offscreen", "dummy", "evdev"}) {
    if (std::strcmp(driver, unseen) != 0) continue;
    Notify(NoDisplayText(), 1);
    EndProgram(1);
  }
}

}  // namespace

bool StartSDLVideo() {
  if (gVideoStarted) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  EndUnlessSeen();
  gVideoStarted = true;
  StartSDLInput();
  return true;
}

bool SDLVideoStarted() { return gVideoStarted; }
