// Shared main of every test executable: the program's end becomes an exception a test can
// catch, and the log writer starts off as it does in the game.
#include <gtest/gtest.h>

#include "platform/system.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  SetEndProgramThrows(true);
  return RUN_ALL_TESTS();
}
