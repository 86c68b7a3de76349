// Shared main of the test executables of the whole game: the common start (test_process.h),
// and the match linked to the front end (loading screen, options) as in the game.
#include "shell/match_handover.h"
#include "support/test_process.h"

int main(int argc, char** argv) {
  StartTestProcess(argc, argv);
  LinkMatchToFrontEnd();
  return RUN_ALL_TESTS();
}
