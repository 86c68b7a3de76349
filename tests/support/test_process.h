// What the main of every test executable does first: the program's end becomes an exception a
// test can catch, drawing is headless (window tests switch the real backend on in their
// fixtures) with its draw calls recorded, and every test starts with no input pending and the
// default drawing state.
#pragma once
#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

class TFreshTestState : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    ResetInput();
    ResetDrawingStateForTests();
  }
};

inline void StartTestProcess(int& argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  SetEndProgramThrows(true);
  UseHeadlessGraphics(true);
  SetDrawRecording(true);
  testing::UnitTest::GetInstance()->listeners().Append(new TFreshTestState);
}
