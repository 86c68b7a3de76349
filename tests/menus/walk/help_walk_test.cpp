// A walk in a real window (run under Xvfb): a match under way, Escape pressed as the window
// system delivers it, a click on the pause menu's Help, the pages turned by clicks forward to
// the last and one back, and OK clicked: the pause menu is back with the match still paused.
// The help is kept in the build folder on its first, a middle and its last page, at 800x600
// and at 1920x1080, to look at.
#include <cstdlib>
#include <vector>

#include "menus_walk_fixture.h"
#include "menus/help_page.h"
#include "platform/pixmap.h"

namespace {

// A click spread over frames as a hand makes it: onto the button and down in one frame, up in
// the next, and the kit turns the release into its event in the frame after.
class Click {
 public:
  void On(const TGadget* button) {
    target = button;
    step = 1;
  }
  bool Busy() const { return step != 0; }
  void Frame() {
    const int x = target->AbsoluteX() + static_cast<int>(target->gW) / 2;
    const int y = target->AbsoluteY() + static_cast<int>(target->gH) / 2;
    if (step == 1) {
      PushSDLMouseButtonEvent(1, true, x, y);
    } else if (step == 2) {
      PushSDLMouseButtonEvent(1, false, x, y);
    }
    step = step == 3 ? 0 : step + 1;
  }

 private:
  const TGadget* target = nullptr;
  int step = 0;
};

int Brightness(uint32_t px) { return ((px >> 16) & 0xff) + ((px >> 8) & 0xff) + (px & 0xff); }

class HelpWalk : public MenusWalk {
 protected:
  void SetUp() override {
    MenusWalk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    imgHelp = LoadImage(kData + "Media/Images/Interface/Help.png");
    TScreen_Help::SetUp();
  }
  void TearDown() override {
    imgHelp.reset();
    MenusWalk::TearDown();
  }

  // The frame being drawn, drawn once more in full and read before the flip. It is taken from
  // the help canvas's drawing, so the canvas's viewport and origin are set aside meanwhile.
  PixmapPtr Shot(const std::string& page) {
    int vx = 0, vy = 0, vw = 0, vh = 0;
    float ox = 0, oy = 0;
    GetViewport(vx, vy, vw, vh);
    GetOrigin(ox, oy);
    SetViewport(0, 0, gScreenW, gScreenH);
    SetOrigin(0, 0);
    Cls();
    DrawImage(TScreen_Pause::img_Pause, 0, 0, 0);
    DrawGui();
    TScreenMessage::DrawAll();
    PixmapPtr shot = GrabPixmap(0, 0, gScreenW, gScreenH);
    SetViewport(vx, vy, vw, vh);
    SetOrigin(ox, oy);
    SavePixmapPNG(shot, CORVANE_BUILD_DIR "/menus_help_walk_" + std::to_string(gScreenW) + "x" +
                            std::to_string(gScreenH) + "_" + page + ".png");
    return shot;
  }

  void Walk();
};

// Help from the pause menu: opened, paged forward to the last page and one back, closed.
void HelpWalk::Walk() {
  ShowTitle();
  StartMatch(1, 0);
  ASSERT_TRUE(PlayToKickOff());
  // The kick-off's banner has gone, so the pictures show the help alone over the match.
  for (int i = 0; i < 30 || (TScreenMessage::Count() > 0 && i < 300); ++i) Pass();
  ASSERT_EQ(gEngineMode, 2);
  PushSDLKeyEvent(KEY_ESCAPE, true);
  PushSDLKeyEvent(KEY_ESCAPE, false);
  Pass();
  ASSERT_EQ(gEngineMode, 1);
  ASSERT_EQ(ScreenName(), "screen_paused");

  // While help is up, what the player does in each of its frames.
  Click click;
  std::vector<int> pages;   // each page as it comes on screen
  int frames = 0, phase = 0;
  PixmapPtr first;
  bool shooting = false;
  TScreen_Help::can_Help->SetDraw([&] {
    THelpPage::DrawHelp();
    if (shooting) return 0;
    ++frames;
    const int page = THelpPage::currentpage, last = THelpPage::totalpages;
    if (pages.empty() || pages.back() != page) pages.push_back(page);
    if (click.Busy()) {
      click.Frame();
      return 0;
    }
    shooting = true;
    if (phase == 0 && frames >= 3) {   // the first page, once it has settled
      first = Shot("first");
      phase = 1;
    } else if (phase == 1 && page == last / 2) {
      Shot("middle");
      phase = 2;
    } else if (phase == 2 && page == last) {
      Shot("last");
      click.On(TScreen_Help::btn_Help_Prev);
      phase = 3;
    } else if (phase == 1 || phase == 2) {
      click.On(TScreen_Help::btn_Help_Next);
    } else if (phase == 3) {
      click.On(TScreen_Help::btn_Help_Ok);
      phase = 4;
    } else if (frames > 200) {
      ADD_FAILURE() << "help still open";
      TMessageBox::bMessageBoxIsUp = 0;
    }
    shooting = false;
    return 0;
  });

  Click help;
  help.On(TScreen_Pause::btn_Help);
  for (int i = 0; i < 20 && frames == 0; ++i) {
    if (help.Busy()) help.Frame();
    Pass();   // the release reaches the dispatcher, which runs the pop-up to its end
  }
  ASSERT_GT(frames, 0) << "the click on Help did not open it";

  // Every page forward, one back, then closed over the still paused match.
  const int last = THelpPage::totalpages;
  ASSERT_GE(last, 2);
  std::vector<int> expected;
  for (int p = 0; p <= last; ++p) expected.push_back(p);
  expected.push_back(last - 1);
  EXPECT_EQ(pages, expected);
  EXPECT_TRUE(GuiPopUps.empty());
  EXPECT_EQ(TMessageBox::bMessageBoxIsUp, 0);
  EXPECT_EQ(ScreenName(), "screen_paused");
  EXPECT_EQ(gEngineMode, 1);
  Pass();
  EXPECT_EQ(gEngineMode, 1);

  // The paper with black text at the window's centre.
  ASSERT_TRUE(first);
  const int cx = gScreenW / 2, top = gScreenH / 2 - 200;
  int paper = 0, ink = 0;
  for (int y = top + 10; y < top + 260; y += 2) {
    for (int x = cx - 290; x < cx + 290; x += 2) {
      const int b = Brightness(first->Pixel(x, y));
      paper += b > 660;
      ink += b < 200;
    }
  }
  EXPECT_GT(paper, 20000);
  EXPECT_GT(ink, 300);
}

TEST_F(HelpWalk, At800x600) { Walk(); }

class HelpFullHdWalk : public HelpWalk {
 protected:
  HelpFullHdWalk() {
    windowW = 1920;
    windowH = 1080;
  }
};

TEST_F(HelpFullHdWalk, At1920x1080) { Walk(); }

}  // namespace
