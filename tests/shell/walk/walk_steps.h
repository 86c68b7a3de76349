// The steps of the real-window walks, on the real clock: main-loop passes for a while or until
// something shows, taps and holds of keys and clicks of buttons, all pushed into SDL's event
// queue, the road a player's keys and clicks take into the game.
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "platform/gui/gui.h"
#include "platform/input.h"
#include "platform/system.h"
#include "players/player.h"
#include "shell/shell.h"

namespace walk {

// Main loop passes for about ms milliseconds of real time.
inline void Passes(int ms) {
  const int start = MilliSecs();
  while (ClockDiff(MilliSecs(), start) < ms) MainLoopPass();
}

// Main loop passes until shown holds, for at most ms milliseconds (generous: a busy machine
// draws slowly); says whether it came.
inline bool PassesUntil(const std::function<bool()>& shown, int ms = 20000) {
  const int start = MilliSecs();
  while (!shown()) {
    if (ClockDiff(MilliSecs(), start) > ms) return false;
    MainLoopPass();
  }
  return true;
}

// A tap of a key through SDL: down in one pass, up in a later one.
inline void Tap(int key) {
  ASSERT_TRUE(PushSDLKeyEvent(key, true));
  Passes(60);
  ASSERT_TRUE(PushSDLKeyEvent(key, false));
  Passes(60);
}

// Where a player clicks a gadget: a little inside its top-left corner, in window pixels.
inline int ClickX(TGadget* g) { return g->AbsoluteX() + 12; }
inline int ClickY(TGadget* g) { return g->AbsoluteY() + 8; }

// A left click on the gadget: pressed, seen by the GUI in a pass of its own, then released.
// What the release leads to runs in the passes after it.
inline void Click(TGadget* gadget) {
  ASSERT_NE(gadget, nullptr);
  const int x = ClickX(gadget), y = ClickY(gadget);
  ASSERT_TRUE(PushSDLMouseButtonEvent(1, true, x, y));
  Passes(80);
  ASSERT_TRUE(PushSDLMouseButtonEvent(1, false, x, y));
}

// How far the human's player moves across the pitch while the key is held, summed over the
// passes in which the same player stayed under the human's control.
inline float AcrossWhileHeld(int key, int ms) {
  EXPECT_TRUE(PushSDLKeyEvent(key, true));
  float moved = 0;
  const int start = MilliSecs();
  while (ClockDiff(MilliSecs(), start) < ms && gEngineMode == 2) {
    TPlayer* before = TPlayer::GetHumanPlayer();
    const float x = before ? before->x : 0;
    MainLoopPass();
    if (before && TPlayer::GetHumanPlayer() == before) moved += before->x - x;
  }
  EXPECT_TRUE(PushSDLKeyEvent(key, false));
  Passes(100);
  return moved;
}

}  // namespace walk
