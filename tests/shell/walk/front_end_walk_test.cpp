// A player's road to a match and back, in a real window on the real clock: the game started as
// it is once the launcher is accepted, Quick Game clicked on the title menu, two flags and >>
// clicked on the nation choice, side 1 human and side 2 the computer on the kit screen, the
// tactics taken as they stand, the walk-out skipped with the kick key and twenty seconds played
// with the arrow keys held, then the pause key, Quit and Yes: the title menu is back. Clicks
// and keys go through SDL's event queue as a player's do. Every screen on the way is kept in
// the build folder's test-artifacts to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#include "assets/assets.h"
#include "assets/sound_catalogue.h"
#include "keynames/keynames.h"
#include "launcher/launcher.h"
#include "match/engine_match.h"
#include "menus/menu_screens.h"
#include "menus/options_store.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/language.h"
#include "platform/pixmap.h"
#include "shell/message_box.h"
#include "shell/shell_internal.h"
#include "match/call_record.h"
#include "startup/game_window.h"
#include "startup/globals.h"
#include "startup/language.h"
#include "startup/startup.h"
#include "support/new_match.h"
#include "support/temp_dir.h"
#include "team/club.h"
#include "nations/fixture.h"
#include "nations/nation.h"
#include "tournament/tournament_screens.h"
#include "walk_steps.h"

namespace {

using namespace walk;
using S = TScreen_Start;
using N = TScreen_ChooseNation;
using K = TScreen_ChooseKits;
using T = TScreen_Tactics;
using P = TScreen_Pause;
using O = TScreen_Options;

const std::string kData = CORVANE_BUNDLE_DIR "/Contents/Resources/Data/";

// Everything the program keeps, as at its start.
void ResetProgram() {
  ResetShellGlobals();
  ClearEngineCalls();
  O::ResetForTests();
  O::ResetStoreForTests();
  S::ResetForTests();
  P::ResetForTests();
  TScreen_Help::ResetForTests();
  ResetTournamentScreensForTests();
  NewTestMatch();
  TNation::ResetForTests();
  TFixture::ResetForTests();
  ResetLauncherGlobals();
  ResetGui();
  ResetInput();
  ResetDrawingStateForTests();
}

bool Showing(const std::string& screen) { return gEngineMode == 0 && ScreenName() == screen; }

TGadget* Flag(const std::string& tla) {
  const TNation* nation = TNation::GetNationByTLA(tla);
  return nation ? N::btn_Team[nation->id - 1] : nullptr;
}

class FrontEndWalk : public testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs Xvfb)";
    ResetProgram();
    for (const char* sub : {"Settings", "Save", "Replays", "Tactics"}) CreateDir(save / sub);
    gAppLoc = kData;
    gSaveLoc = save.path() + "/";
    // What the launcher leaves behind: the window's size, in a window, English.
    WriteText(save / "Settings/Settings.ini", "screenw=" + std::to_string(GetParam().first) +
                                                  "\r\nscreenh=" + std::to_string(GetParam().second) +
                                                  "\r\nfullscreen=0\r\ndetail=0\r\nlanguage=en\r\ndebug=0\r\n");
    for (const char* name : {"Custom 1", "Custom 2", "Custom 3"})
      CopyFile(kData + "Media/Tactics/4-4-2 A.tac", save / (std::string("Tactics/") + name + ".tac"));

    // The start-up as the game runs it, the launcher's own window and loop left out.
    UseSilentAudio(true);
    UseHeadlessGraphics(false);
    windowOpen = true;
    SetUpEngineSettings();
    SetUpAssets();
    SetUpLanguage();
    gLanguageStr = GetCurrentLocale();
    LoadCredits();
    SetUpGraphicsWindow(0);
    ASSERT_EQ(gScreenW, GetParam().first);
    ASSERT_EQ(gScreenH, GetParam().second);
    SetGuiResolution(gScreenW, gScreenH);
    SetUpKeyStrings();
    SetUpGameClock();
    SetUpScreens();
    S::SetUpScreen();
    gLastFrameTime = MilliSecs();
  }

  void TearDown() override {
    if (!windowOpen) return;
    if (gEngineMode != 0 && TEngine_Match::fixture) TEngine_Match::EndMatch(0);
    ResetProgram();
    ResetSoundCatalogue();
    ResetAssetImages();
    ResetLanguageGlobals();
    EndGraphics();
    UseHeadlessGraphics(true);
  }

  // The frame as the current mode draws it (or as a modal loop draws it, over the menu frame),
  // kept as test-artifacts/walk_<n>_<name>_<w>x<h>.png.
  void Shot(const std::string& name, bool menuFrame = false) {
    if (gEngineMode == 0 || menuFrame) DrawMenuFrame();
    else DrawEngineFrame(0);
    const PixmapPtr shot = GrabPixmap(0, 0, gScreenW, gScreenH);
    Flip(0);
    ASSERT_TRUE(shot);
    const std::string dir = CORVANE_BUILD_DIR "/test-artifacts";
    CreateDir(dir);
    const std::string size = std::to_string(gScreenW) + "x" + std::to_string(gScreenH);
    SavePixmapPNG(shot, dir + "/walk_" + std::to_string(++shots) + "_" + name + "_" + size + ".png");
  }

  // The kick key until the match is in play: the walk-out, the kick-offs and the human side's
  // set pieces go by it (a tap while the computer takes one does nothing).
  static bool PlayOn() {
    for (int tries = 0; tries < 300 && gEngineMode == 2 && TEngine_Match::state != kStateInPlay; ++tries) {
      const int state = TEngine_Match::state;
      if (TEngine_Match::canskip == 1 || (state >= kStateCentre && state <= kStatePenalty)) Tap(O::j_Button[0]);
      else Passes(100);
    }
    return TEngine_Match::state == kStateInPlay;
  }

  TempDir save;
  bool windowOpen = false;
  int shots = 0;
};

TEST_P(FrontEndWalk, QuickGameToAMatchPlayedWithKeysThenQuitBackToTheTitle) {
  ASSERT_TRUE(PassesUntil([] { return Showing("screen_start") && S::btn_QuickGame->Visible(); }));
  Passes(300);
  Shot("title");

  Click(S::btn_QuickGame);
  ASSERT_TRUE(PassesUntil([] { return Showing("screen_choosenation"); }));
  const int england = TNation::GetNationByTLA("ENG")->id, germany = TNation::GetNationByTLA("GER")->id;
  Click(Flag("ENG"));
  ASSERT_TRUE(PassesUntil([&] { return N::teamid1 == england; }));
  Click(Flag("GER"));
  ASSERT_TRUE(PassesUntil([&] { return N::teamid2 == germany; }));
  const std::string footer = N::lbl_Footer->GetText();
  EXPECT_LT(footer.find("England"), footer.find("Germany")) << footer;
  Shot("choosenation");

  // Side 1 starts human; a click makes it the computer and another human again. Side 2 stays
  // the computer.
  Click(N::btn_OK);
  ASSERT_TRUE(PassesUntil([] { return Showing("screen_choosekits"); }));
  ASSERT_EQ(K::nation1->id, england);
  ASSERT_EQ(K::nation2->id, germany);
  Click(K::btn_P1);
  ASSERT_TRUE(PassesUntil([] { return K::p1 == 0; }));
  EXPECT_EQ(K::btn_P1->GetText(), GetLocaleText("CPU"));
  Click(K::btn_P1);
  ASSERT_TRUE(PassesUntil([] { return K::p1 == 1; }));
  EXPECT_EQ(K::btn_P1->GetText(), GetLocaleText("tla_Player1"));
  EXPECT_EQ(K::btn_P2->GetText(), GetLocaleText("CPU"));
  EXPECT_EQ(K::p2, 0);
  Shot("choosekits");

  Click(K::btn_OK);
  ASSERT_TRUE(PassesUntil([] { return Showing("screen_tactics"); }));
  EXPECT_EQ(T::team, 1);
  Shot("tactics");

  Click(T::btn_OK);
  ASSERT_TRUE(PassesUntil([] { return gEngineMode == 2; }, 60000)) << "the match did not load";
  ASSERT_TRUE(TEngine_Match::club1 && TEngine_Match::club2);
  EXPECT_EQ(TEngine_Match::club1->id, england);
  EXPECT_EQ(TEngine_Match::club1->controller, 1);
  EXPECT_EQ(TEngine_Match::club2->controller, 0);
  ASSERT_TRUE(PlayOn()) << "the kick-off was not taken";

  // Twenty seconds of play, the arrow keys held in turns, play taken on with the kick key after
  // a stop. A yard is 7.5 pitch units; with the human's player changing as the ball moves, each
  // way still takes him ten yards and more.
  float left = 0, right = 0;
  for (int turn = 0; turn < 4; ++turn) {
    ASSERT_TRUE(PlayOn()) << "the match stopped in state " << TEngine_Match::state;
    left += AcrossWhileHeld(O::j_Left[0], 2500);
    right += AcrossWhileHeld(O::j_Right[0], 2500);
  }
  // A busy machine plays fewer updates a second, and a stop in play moves nobody: each way that
  // has not shown yet is held on for at most another fifteen seconds.
  for (int start = MilliSecs(); left > -75.0f && ClockDiff(MilliSecs(), start) < 15000 && PlayOn();)
    left += AcrossWhileHeld(O::j_Left[0], 1000);
  for (int start = MilliSecs(); right < 75.0f && ClockDiff(MilliSecs(), start) < 15000 && PlayOn();)
    right += AcrossWhileHeld(O::j_Right[0], 1000);
  ASSERT_EQ(gEngineMode, 2);
  EXPECT_LT(left, -75.0f);
  EXPECT_GT(right, 75.0f);
  Shot("match");

  // The pause key of the options (Escape unless the player changed it).
  EXPECT_EQ(O::j_Pause[0], KEY_ESCAPE);
  Tap(O::j_Pause[0]);
  ASSERT_TRUE(PassesUntil([] { return gEngineMode == 1 && ScreenName() == "screen_paused"; }));
  Shot("paused");

  // Quit asks first; the question is kept as a picture and Yes is clicked in the box's loop.
  bool asked = false;
  const int start = MilliSecs();
  TMessageBox::passHook = [&](int pass) {
    TButton* yes = TMessageBox::btn_MessageBox_Yes;
    if (pass == 5) {
      asked = true;
      Shot("quit_question", true);
    }
    if (pass % 40 == 10) PushSDLMouseButtonEvent(1, true, ClickX(yes), ClickY(yes));
    if (pass % 40 == 15) PushSDLMouseButtonEvent(1, false, ClickX(yes), ClickY(yes));
    if (ClockDiff(MilliSecs(), start) > 60000) throw std::runtime_error("the quit question was never answered");
  };
  Click(P::btn_Quit);
  ASSERT_TRUE(PassesUntil([] { return Showing("screen_start"); }));
  EXPECT_TRUE(asked);
  EXPECT_EQ(TEngine_Match::fixture, nullptr);
  EXPECT_TRUE(S::btn_QuickGame->Visible());
  EXPECT_TRUE(S::btn_NewGame->Visible());
  EXPECT_TRUE(S::btn_StartOptions->Visible());
  Passes(300);
  Shot("title_again");
}

INSTANTIATE_TEST_SUITE_P(Sizes, FrontEndWalk,
                         testing::Values(std::make_pair(800, 600), std::make_pair(1920, 1080)),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
