// Shared main of every test executable: the program's end becomes an exception a test can
// catch, the log writer starts off as it does in the game, drawing is headless (window tests
// switch the real backend on in their fixtures) with its draw calls recorded, the match is
// linked to the front end (loading screen, options) as in the game, and every test starts
// with no input pending and the default drawing state.
#include <gtest/gtest.h>

#include "shell/match_handover.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"
#include "shell/shell.h"

namespace {

class TFreshState : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    ResetInput();
    ResetDrawingStateForTests();
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  SetEndProgramThrows(true);
  UseHeadlessGraphics(true);
  SetDrawRecording(true);
  LinkMatchToFrontEnd();
  testing::UnitTest::GetInstance()->listeners().Append(new TFreshState);
  return RUN_ALL_TESTS();
}
