#include "platform/system.h"
#include "startup/startup.h"

int main(int argc, char** argv) {
  EnterBundleFolder();
  return CorvaneMain(argc, argv);
}
