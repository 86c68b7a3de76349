// Stand-in for the main loop and menu shell until they are built: keeps the globals and ends
// the program cleanly after the start-up.
#include "platform/system.h"
#include "shell/shell.h"

#include <cstdio>

int gEngineMode = 0;
int gStartTime = 0;
int gGameTime = 0;
int gUpdatesPerSecond = 0;
int gUpdateTime = 0;

void SetUpScreens() {}

void MainLoop() {
  std::fprintf(stderr, "Corvane started up; the main loop is not built yet.\n");
  EndProgram(0);
}

void SetGuiColour(const std::string&, const std::string&, const std::string&, float, const std::string&) {}
void CheckMusicTrack() {}
int DoFade(int, const ImagePtr&, int, int, const std::string&) { return 0; }

void ResetShellGlobals() {
  gEngineMode = 0;
  gStartTime = 0;
  gGameTime = 0;
  gUpdatesPerSecond = 0;
  gUpdateTime = 0;
}
