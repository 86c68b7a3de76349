// The screens before a match in a real window under Xvfb, at 800x600 and centred at 1920x1080:
// the nation choice with two picks, the kits of two sides whose home shirts clash, and a custom
// tactic with a player in mid-drag. Each frame is kept in the build folder's test-artifacts to
// look at; the test checks that the kit panel and the tactics pitch are really drawn.
#include "assets/assets.h"
#include "shell/shell_internal.h"
#include "platform/pixmap.h"
#include "../screens_fixture.h"

namespace {

using K = TScreen_ChooseKits;
using T = TScreen_Tactics;

class ScreensWindowTest : public ScreensTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    realWindow = true;
    windowW = GetParam().first;
    windowH = GetParam().second;
    ScreensTest::SetUp();
    if (HasFatalFailure()) return;
    imgBg_Main = LoadImage("incbin::Inc/bg_main.png");
  }
  void TearDown() override {
    imgBg_Main = nullptr;
    ScreensTest::TearDown();
  }

  // One menu frame drawn and grabbed, kept as test-artifacts/<name>_<w>x<h>.png.
  PixmapPtr Shot(const std::string& name) {
    DrawMenuFrame();
    PixmapPtr shot = GrabPixmap(0, 0, gScreenW, gScreenH);
    Flip(0);
    const std::string dir = CORVANE_BUILD_DIR "/test-artifacts";
    CreateDir(dir);
    if (shot) {
      SavePixmapPNG(shot, dir + "/" + name + "_" + std::to_string(gScreenW) + "x" + std::to_string(gScreenH) +
                              ".png");
    }
    return shot;
  }
  // Distinct colours in a box given in layout pixels (the layout is centred in the window).
  static int Colours(const PixmapPtr& shot, int x0, int y0, int x1, int y1) {
    const int dx = (gScreenW - 800) / 2, dy = (gScreenH - 600) / 2;
    std::vector<uint32_t> seen;
    for (int y = y0 + dy; y < y1 + dy; y += 2)
      for (int x = x0 + dx; x < x1 + dx; x += 2) seen.push_back(shot->pixels[size_t(y) * shot->width + x] & 0xFFFFFF);
    std::sort(seen.begin(), seen.end());
    return static_cast<int>(std::unique(seen.begin(), seen.end()) - seen.begin());
  }
};

TEST_P(ScreensWindowTest, NationsKitsAndTacticsAreDrawnCentredInTheWindow) {
  TScreen_ChooseNation::SetUpScreen(1);
  Press(Flag("SUI"));
  Press(Flag("CHI"));
  PixmapPtr nations = Shot("screen_choosenation");
  ASSERT_TRUE(nations);
  EXPECT_GT(Colours(nations, 20, 120, 190, 280), 50);   // the flags of group 1

  Press(TScreen_ChooseNation::btn_OK);
  ASSERT_EQ(K::kitorder, 1);   // Switzerland and Chile both play in red and white
  PixmapPtr kits = Shot("screen_choosekits");
  ASSERT_TRUE(kits);
  EXPECT_GT(Colours(kits, 150, 230, 250, 420), 20);   // side 1's player
  EXPECT_GT(Colours(kits, 540, 230, 640, 420), 20);   // side 2's

  Press(K::btn_OK);
  Press(T::btn_Tactics[11]);
  int from = -1, to = -1;
  for (int c = 0; c < TFormation::kCells; ++c) {
    if (from < 0 && T::formation->m_TacPos[size_t(c)] == 1 && TFormation::GetRow(c) == 0) from = c;
    if (to < 0 && T::formation->m_TacPos[size_t(c)] == 0 && TFormation::GetRow(c) == 3) to = c;
  }
  ASSERT_TRUE(from >= 0 && to >= 0);
  auto pointer = [](int x, int y, bool held) {
    ScriptMouseMove(T::can_Tactics->AbsoluteX() + x, T::can_Tactics->AbsoluteY() + y);
    ScriptMouseButton(1, held);
    Frame();
  };
  pointer(T::CellX(from), T::CellY(from), false);
  pointer(T::CellX(from), T::CellY(from), true);
  // Half way to the empty cell, the player held.
  pointer((T::CellX(from) + T::CellX(to)) / 2, (T::CellY(from) + T::CellY(to)) / 2, true);
  pointer((T::CellX(from) + T::CellX(to)) / 2 + 10, (T::CellY(from) + T::CellY(to)) / 2 - 30, true);
  ASSERT_EQ(T::grabbing, from);
  PixmapPtr tactics = Shot("screen_tactics");
  ASSERT_TRUE(tactics);
  EXPECT_GT(Colours(tactics, 40, 110, 620, 500), 200);   // the pitch, its lines and the players
  pointer(T::CellX(to), T::CellY(to), true);
  pointer(T::CellX(to), T::CellY(to), false);
  EXPECT_EQ(T::formation->m_TacPos[size_t(to)], 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreensWindowTest,
                         testing::Values(std::make_pair(800, 600), std::make_pair(1920, 1080)),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
