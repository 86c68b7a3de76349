// The options screen and the pause menu in a real window under Xvfb, at 800x600 and centred at
// 1920x1080: the options with both players on the keyboard, the first on a joypad, a capture
// waiting for its key, then a match paused under its menu and the options over the pause. Each
// frame is kept in the build folder's test-artifacts to look at; the test checks that the
// pictures the screens draw are really there.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/pixmap.h"
#include "shell/shell_internal.h"
#include "../menus_fixture.h"

namespace {

using O = TScreen_Options;
using P = TScreen_Pause;

class OptionsPauseWindowTest : public MenusTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs Xvfb)";
    realWindow = true;
    windowW = GetParam().first;
    windowH = GetParam().second;
    MenusTest::SetUp();
    if (HasFatalFailure()) return;
    imgBg_Main = LoadImage("incbin::Inc/bg_main.png");
  }
  void TearDown() override {
    if (!realWindow) return;
    imgBg_Main = nullptr;
    MenusTest::TearDown();
  }

  static PixmapPtr Keep(const std::string& name, const PixmapPtr& shot) {
    const std::string dir = CORVANE_BUILD_DIR "/test-artifacts";
    CreateDir(dir);
    if (shot) {
      SavePixmapPNG(shot, dir + "/" + name + "_" + std::to_string(gScreenW) + "x" + std::to_string(gScreenH) +
                              ".png");
    }
    return shot;
  }
  // A menu frame, as the menus and the capture draw it.
  static PixmapPtr MenuShot(const std::string& name) {
    DrawMenuFrame();
    PixmapPtr shot = Keep(name, GrabPixmap(0, 0, gScreenW, gScreenH));
    Flip(0);
    return shot;
  }
  // A paused engine frame, as the engine render draws it.
  static PixmapPtr PausedShot(const std::string& name) {
    Cls();
    P::RenderPause();
    TScreenMessage::DrawAll();
    PixmapPtr shot = Keep(name, GrabPixmap(0, 0, gScreenW, gScreenH));
    Flip(0);
    return shot;
  }
  // Distinct colours in a box given in layout pixels (the layout is centred in the window).
  static int Colours(const PixmapPtr& shot, int x0, int y0, int x1, int y1) {
    const int dx = (gScreenW - 800) / 2, dy = (gScreenH - 600) / 2;
    std::vector<uint32_t> seen;
    for (int y = y0 + dy; y < y1 + dy; ++y)
      for (int x = x0 + dx; x < x1 + dx; ++x) seen.push_back(shot->pixels[size_t(y) * shot->width + x] & 0xFFFFFF);
    std::sort(seen.begin(), seen.end());
    return static_cast<int>(std::unique(seen.begin(), seen.end()) - seen.begin());
  }
};

TEST_P(OptionsPauseWindowTest, OptionsAndPauseMenuAreDrawnCentredInTheWindow) {
  gJoyCount = 1;
  ScriptJoyCount(1);
  ShowTitle();
  O::SetUpScreen();
  PixmapPtr keyboard = MenuShot("screen_options_keyboard");
  ASSERT_TRUE(keyboard);
  EXPECT_GT(Colours(keyboard, 34, 392, 162, 520), 30);    // the direction diagram
  EXPECT_GT(Colours(keyboard, 166, 330, 222, 378), 30);   // the keyboard picture

  Press(O::btn_Options_Joy[0]);
  PixmapPtr joypad = MenuShot("screen_options_joypad");
  ASSERT_TRUE(joypad);
  EXPECT_GT(Colours(joypad, 166, 330, 222, 378), 30);     // the joypad picture

  PixmapPtr capture;
  O::capturePassHook = [&](int pass) {
    if (pass == 1) {
      // A second and a half of the capture's frames: its message has faded in.
      for (int i = 0; i < 10; ++i) {
        AdvanceFakeClock(150);
        MenuFrame();
      }
      capture = MenuShot("screen_options_capture");
    }
    if (pass == 2) ScriptJoyButton(0, 6, true);
  };
  Press(O::btn_Options_Shoot[0]);
  O::capturePassHook = nullptr;
  ASSERT_TRUE(capture);
  EXPECT_EQ(O::j_Button[1], 6);
  Press(O::btn_Options_Joy[0]);
  Press(O::btn_Options_OK);

  StartMatch(1, 0);
  // Other tests' windows may share the display and have taken the focus meanwhile, which would
  // pause the match by itself.
  PollSystem();
  ScriptSuspend(false);
  Frames(150);   // the sides walk out
  ASSERT_EQ(gEngineMode, 2);
  ScriptKeyPress(O::j_Pause[0]);
  Frames(1);
  ASSERT_EQ(gEngineMode, 1);
  PixmapPtr paused = PausedShot("screen_paused");
  ASSERT_TRUE(paused);
  EXPECT_GT(Colours(paused, 0, 0, 250, 150), 30);   // the match round the menu
  Press(P::btn_Options);
  ASSERT_EQ(ScreenName(), "screen_options");
  PausedShot("screen_options_over_pause");
  Press(O::btn_Options_OK);
  EXPECT_EQ(ScreenName(), "screen_paused");
}

INSTANTIATE_TEST_SUITE_P(Sizes, OptionsPauseWindowTest,
                         testing::Values(std::make_pair(800, 600), std::make_pair(1920, 1080)));

}  // namespace
