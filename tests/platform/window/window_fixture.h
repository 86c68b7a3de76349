// The platform's window tests draw in a real window (the test command runs them under Xvfb with
// Mesa's software OpenGL), W x H, opened before each test and closed after it.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/graphics.h"

template <int W, int H>
class TWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs Xvfb)";
    UseHeadlessGraphics(false);
    ASSERT_TRUE(Graphics(W, H)) << "no window";
    ResetDrawingStateForTests();
  }
  void TearDown() override {
    EndGraphics();
    UseHeadlessGraphics(true);
  }
};
