// Shared main of the test executables that link the simulation and the floors below it alone
// (the demos): the common start (test_process.h) and nothing of the front end.
#include "support/test_process.h"

int main(int argc, char** argv) {
  StartTestProcess(argc, argv);
  return RUN_ALL_TESTS();
}
