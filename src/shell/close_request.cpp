// The answer to a window close request in the shell's blocking loops (fades, loading frames,
// the message box): the program ends cleanly, as from the menus. Settings, options and saves
// are written whole when they change, so nothing is lost by ending here.
#include "platform/graphics.h"
#include "platform/input.h"
#include "shell/shell.h"
#include "shell/shell_internal.h"

void EndOnCloseRequest() {
  // Polling only fills the input state; no key or click is acted on here.
  PollSystem();
  if (AppTerminate()) QuitGame();
}
