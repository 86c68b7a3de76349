// The screens before a match in a real window under Xvfb, at 800x600 and centred at 1920x1080:
// the nation choice with two picks, the kits of two sides whose home shirts clash, and a custom
// tactic with a player in mid-drag; the groups pages and the knock-out tree in the middle of a
// tournament. Each frame is kept in the build folder's test-artifacts to look at; the test
// checks that the kit panel, the tactics pitch, the tables and the tree are really drawn.
#include "assets/assets.h"
#include "core/screen_message.h"
#include "shell/shell_internal.h"
#include "platform/pixmap.h"
#include "../tournament_screens_fixture.h"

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
    imgTournamentLogo = LoadImage("incbin::Inc/VivizIro.png");
    MidHandleImage(imgTournamentLogo);
  }
  void TearDown() override {
    imgBg_Main = nullptr;
    imgTournamentLogo = nullptr;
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
  // One press of ">>"; when it opens the kit screen for the user's match, that match ends with
  // the user's goals and shoot-out goals first, the way a match ends.
  static void PressOK(int mine, int theirs, int minePens = 0, int theirPens = 0) {
    K::fixture = nullptr;
    Press(TScreen_Groups::btn_OK);
    TFixture* f = K::fixture;
    if (!f || f->result != 0) return;
    const bool home = f->hometeam == gMyProfile->mynationid;
    if (home) EndUserMatch(f, mine, theirs, minePens, theirPens);
    else EndUserMatch(f, theirs, mine, theirPens, minePens);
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

TEST_P(ScreensWindowTest, GroupsPagesAndTheKnockOutTreeMidTournament) {
  SeedRnd(2024);
  gMyProfile = TProfile::Create(Id("SEN"));
  TScreen_Groups::SetUpScreen(-1);
  while (gMyProfile->stage < 3) PressOK(2, 1);
  PressOK(2, 1);   // group 1 plays its third matchday at once
  TScreenMessage::ClearAll();
  TScreen_Groups::SetUpScreen(0);
  PixmapPtr page1 = Shot("tournament_groups_page1");
  ASSERT_TRUE(page1);
  EXPECT_GT(Colours(page1, 22, 128, 380, 216), 20);   // group 1's table: rows, names, numbers
  TScreen_Groups::SetUpScreen(1);
  Shot("tournament_groups_page2");
  TScreen_KnockOut::SetUpScreen();
  PixmapPtr placeholders = Shot("tournament_knockout_placeholders");
  ASSERT_TRUE(placeholders);
  EXPECT_GT(Colours(placeholders, 540, 200, 580, 360), 10);   // the logo

  // Into the round of 16: the user's fixture won on penalties and four more played.
  while (gMyProfile->stage < 4) PressOK(2, 1);
  for (int press = 0; press < 5; ++press) PressOK(1, 1, 5, 4);
  TScreenMessage::ClearAll();
  PixmapPtr filled = Shot("tournament_knockout_filled");
  ASSERT_TRUE(filled);
  EXPECT_EQ(ScreenName(), "screen_knockout");
  EXPECT_GT(Colours(filled, 30, 84, 60, 104), 3);   // the first fixture's home flag
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreensWindowTest,
                         testing::Values(std::make_pair(800, 600), std::make_pair(1920, 1080)),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
