// The menus' walks in a real window (run under Xvfb): the menus' fixture with a window of its
// own, and one pass of the main loop as the game makes it.
#pragma once
#include <cstdlib>

#include "../menus_fixture.h"

class MenusWalk : public MenusTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs Xvfb)";
    realWindow = true;
    MenusTest::SetUp();
  }
  void TearDown() override {
    if (realWindow) MenusTest::TearDown();
  }
  // One pass of the main loop, the window's events read first as each pass does. Other tests'
  // windows may share the display and take the focus, which would pause or resume the match by
  // itself: the walks are about the keys and clicks they make, so the window counts as having
  // the focus throughout.
  static void Pass() {
    AdvanceFakeClock(16);
    AdvanceSilentAudio(16);
    PollSystem();
    ScriptSuspend(false);
    MainLoopPass();
  }
};
