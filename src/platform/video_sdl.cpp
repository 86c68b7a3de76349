// SDL's video for the real backend: starting it (and refusing to run where nobody would see the
// game), and the notice's dialog.
#include <SDL2/SDL.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/graphics_backend.h"
#include "platform/system.h"
#include "platform/text.h"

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

// The game's process while a notice's dialog shows, else 0. A process forked meanwhile draws
// the dialog (SDL forks one off for it) and is set to die with the game.
pid_t gNoticeShower = 0;

void DieWithNoticeShower() {
  if (gNoticeShower == 0) return;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The game may have ended before the line above.
  if (::getppid() != gNoticeShower) ::_exit(1);
}

// The signal's default action (the end of the program) while it lives, unless the signal was
// ignored: what it replaced comes back at its end.
class TDefaultSignal {
 public:
  explicit TDefaultSignal(int signal) : signal_(signal) {
    ::sigaction(signal_, nullptr, &old_);
    if (old_.sa_handler == SIG_IGN) return;
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signal_, &byDefault, nullptr);
  }
  ~TDefaultSignal() { ::sigaction(signal_, &old_, nullptr); }
  TDefaultSignal(const TDefaultSignal&) = delete;
  TDefaultSignal& operator=(const TDefaultSignal&) = delete;

 private:
  int signal_;
  struct sigaction old_ {};
};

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

// The dialog blocks until it is clicked, and SDL turns a terminate or interrupt signal into a
// quit event that nobody reads meanwhile. So while it shows, the two signals take their
// default action again, ending the game at once, and the dialog goes with it.
void ShowNoticeDialog(const std::string& text, bool serious) {
  static const bool forksWatched = ::pthread_atfork(nullptr, nullptr, DieWithNoticeShower) == 0;
  (void)forksWatched;
  const TDefaultSignal term(SIGTERM), interrupt(SIGINT);
  gNoticeShower = ::getpid();
  // The dialog breaks no lines itself: a notice naming a long path would run off the screen.
  SDL_ShowSimpleMessageBox(serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION,
                           AppTitle.c_str(), WrapLines(text, 72).c_str(), CurrentSDLWindow());
  gNoticeShower = 0;
}
