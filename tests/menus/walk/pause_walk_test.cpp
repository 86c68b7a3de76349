// A walk in a real window (run under Xvfb): a match under way, Escape pressed as the window
// system delivers it, the frozen frame of the match under the pause menu, and a click on
// Continue that lets the match go on. The paused screen is kept in the build folder to look at.

#include <cstdlib>

#include "menus_walk_fixture.h"

namespace {

using P = TScreen_Pause;

struct Rgb {
  int r, g, b;
};
Rgb At(const PixmapPtr& p, int x, int y) {
  const uint32_t v = p->Pixel(x, y);
  return {int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)};
}
bool Near(Rgb a, Rgb b) { return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8; }

// The share of the pixels of the box (x0, y0) to (x1, y1) that two pictures have alike.
double Alike(const PixmapPtr& a, const PixmapPtr& b, int x0, int y0, int x1, int y1) {
  int same = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++all) same += Near(At(a, x, y), At(b, x, y)) ? 1 : 0;
  return all ? double(same) / all : 0;
}

using PauseWalk = MenusWalk;

TEST_F(PauseWalk, EscapeShowsTheFrozenMatchUnderThePauseMenuAndContinueGoesOn) {
  ShowTitle();
  StartMatch(1, 0);
  ASSERT_TRUE(PlayToKickOff());
  for (int i = 0; i < 60; ++i) Pass();
  ASSERT_EQ(gEngineMode, 2);

  PushSDLKeyEvent(KEY_ESCAPE, true);
  PushSDLKeyEvent(KEY_ESCAPE, false);
  Pass();
  ASSERT_EQ(gEngineMode, 1);
  ASSERT_EQ(ScreenName(), "screen_paused");
  const int updates = TEngine_Match::replayframetime;

  // The picture kept is the match as that frame showed it: drawn again now from the frozen
  // state (the score's hints fade by drawn frames, so a few pixels may differ).
  const PixmapPtr frozen = LockImage(P::img_Pause, 0, 1, 0);
  ASSERT_TRUE(frozen);
  Cls();
  TEngine_Match::Render(0);
  TScreenMessage::DrawAll();
  const PixmapPtr match = GrabPixmap(0, 0, 800, 600);
  EXPECT_GT(Alike(frozen, match, 0, 0, 800, 600), 0.99);
  // A match, not an empty picture: the grass and the stands differ.
  int colours = 0;
  for (int y = 0; y < 600; y += 50) colours += Near(At(frozen, 400, y), At(frozen, 400, 300)) ? 0 : 1;
  EXPECT_GT(colours, 2);

  // Paused frames: the match standing still all round the menu, the menu over it (the screen
  // messages age on the running clock, so both pictures are taken at one moment).
  for (int i = 0; i < 30; ++i) Pass();
  EXPECT_EQ(TEngine_Match::replayframetime, updates);
  Cls();
  P::RenderPause();
  TScreenMessage::DrawAll();
  const PixmapPtr screen = GrabPixmap(0, 0, 800, 600);
  SavePixmapPNG(screen, CORVANE_BUILD_DIR "/menus_pause_walk.png");
  Cls();
  TEngine_Match::Render(0);
  TScreenMessage::DrawAll();
  const PixmapPtr still = GrabPixmap(0, 0, 800, 600);
  EXPECT_GT(Alike(still, match, 0, 0, 800, 400), 0.99);   // nothing moved meanwhile
  const int px = static_cast<int>(P::pan_Paused->gX), py = static_cast<int>(P::pan_Paused->gY);
  const int pw = static_cast<int>(P::pan_Paused->gW), ph = static_cast<int>(P::pan_Paused->gH);
  EXPECT_GT(Alike(screen, still, 0, 0, 800, py), 0.99);   // above the menu
  EXPECT_GT(Alike(screen, still, 0, py + ph, 800, 600), 0.99);   // below it
  EXPECT_LT(Alike(screen, still, px, py, px + pw, py + ph), 0.5);   // the menu itself

  // Continue, clicked: the match goes on.
  const int cx = P::btn_Continue->AbsoluteX() + 20, cy = P::btn_Continue->AbsoluteY() + 10;
  PushSDLMouseButtonEvent(1, true, cx, cy);
  Pass();
  PushSDLMouseButtonEvent(1, false, cx, cy);
  for (int i = 0; i < 3 && gEngineMode == 1; ++i) Pass();
  ASSERT_EQ(gEngineMode, 2);
  for (int i = 0; i < 10; ++i) Pass();
  EXPECT_GT(TEngine_Match::replayframetime, updates);
}

}  // namespace
