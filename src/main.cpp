#include "platform/graphics.h"
#include "platform/system.h"
#include "startup/startup.h"

int main(int argc, char** argv) {
  // Before anything writes a file (the graphics driver keeps a cache of its own).
  IgnoreFileSizeSignal();
  // Before any work: with no display to show it, the game would run unseen.
  RequireDisplay();
  EnterBundleFolder();
  return CorvaneMain(argc, argv);
}
