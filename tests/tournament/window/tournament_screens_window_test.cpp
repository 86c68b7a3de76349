// The groups and knock-out screens in a real window at 800x600 and 1920x1080, built, coloured
// and centred as the game builds them, in the middle of a tournament: both group pages after
// the second matchday, the knock-out tree of placeholders, then with the round of 16 under way.
// The frames are kept as PNGs in the build folder's test-artifacts to be looked at.
#include <gtest/gtest.h>

#include "assets/assets.h"
#include "core/bitmap_fonts.h"
#include "core/screen.h"
#include "core/screen_message.h"
#include "core/settings.h"
#include "match/engine_match.h"
#include "menus/menu_screens.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/language.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "shell/message_box.h"
#include "shell/shell.h"
#include "shell/shell_internal.h"
#include "startup/fonts.h"
#include "startup/globals.h"
#include "support/temp_dir.h"
#include "tournament/profile.h"
#include "tournament/tournament_screens.h"

namespace {

const std::string kData = CORVANE_BUNDLE_DIR "/Contents/Resources/Data/";
const std::string kShots = CORVANE_BUILD_DIR "/test-artifacts/";

// The steps of the game's start that build the menus: texts, skin, fonts, layouts, the engine
// file's colours, the layouts centred in the window, then the screens' own set-up.
void BuildMenus(int w, int h) {
  ResetLocales();
  LoadLocaleFile(kData + "Languages/Languages.blf");
  SetCurrentLocale("en");
  fontname = GetLocaleText("1_NationId") == "0" ? "erasdemi" : "trebucbd";
  SetGuiTextLookup([](const std::string& key) { return GetLocaleText(key, ""); });
  RegisterLayoutElements();
  ASSERT_TRUE(LoadSkin(kData + "Skin"));
  SetUpFonts();
  LoadLayouts();
  ButtonDesignImage = nullptr;   // as the launcher leaves it
  const std::string engine = kData + "Settings/Engine.ini";
  SetGuiColour(LoadVariableString(engine, "colpanel"), LoadVariableString(engine, "colbutton"),
               LoadVariableString(engine, "coltext"), LoadVariable(engine, "panalpha", 0, 1),
               LoadVariableString(engine, "col4"));
  SetGuiResolution(w, h);
  gOffSetY = static_cast<float>((h - 600) / 2);
  TMessageBox::SetUp();
  TScreen_ChooseKits::SetUp();
  TScreen_Groups::SetUp();
  TScreen_KnockOut::SetUp();
}

// The frame the player sees, kept as a PNG.
PixmapPtr Shot(const std::string& name) {
  DrawMenuFrame();
  PixmapPtr shot = GrabPixmap(0, 0, gScreenW, gScreenH);
  Flip(0);
  if (shot) SavePixmapPNG(shot, kShots + name);
  return shot;
}

// One press of ">>"; when it opens the kit screen for the user's match, the match ends with
// the user winning by the goals and shoot-out given (his side's first).
void Press(int mine, int theirs, int minePens = 0, int theirPens = 0) {
  TScreen_ChooseKits::fixture = nullptr;
  TGuiEvent::Create(GadgetSelect, TScreen_Groups::btn_OK);
  MenuEvents();
  TFixture* f = TScreen_ChooseKits::fixture;
  if (!f || f->result != 0) return;
  const bool home = f->hometeam == gMyProfile->mynationid;
  TEngine_Match::matchended = ShowScreenAfterMatch;
  TEngine_Match::fixture = f;
  TEngine_Match::scoreteam1 = home ? mine : theirs;
  TEngine_Match::scoreteam2 = home ? theirs : mine;
  TEngine_Match::penscore1 = home ? minePens : theirPens;
  TEngine_Match::penscore2 = home ? theirPens : minePens;
  gEngineMode = 2;
  TEngine_Match::EndMatch(0);
}

void PlayUntil(int stage) {
  for (int press = 0; press < 200 && gMyProfile->stage < stage; ++press) Press(2, 1);
}

// A pixel of the screen at a point of the 800x600 layout.
uint32_t LayoutPixel(const PixmapPtr& shot, int x, int y) {
  return shot->Pixel(x + (gScreenW - 800) / 2, y + (gScreenH - 600) / 2) & 0xFFFFFF;
}

TEST(TournamentScreensWindow, GroupsAndKnockOutScreensMidTournament) {
  CreateDir(kShots);
  for (auto [w, h] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    UseSilentAudio(true);
    ResetGui();
    ResetShellGlobals();
    TEngine_Match::ResetForTests();
    TScreenMessage::ResetForTests();
    gScreenW = w;
    gScreenH = h;
    UseHeadlessGraphics(false);
    ASSERT_TRUE(Graphics(w, h, 0, 60, 0)) << "no display: run under Xvfb";
    gAppLoc = kData;
    TempDir save;
    CreateDir(save / "Save");
    CreateDir(save / "Settings");
    gSaveLoc = save.path() + "/";
    imgBg_Main = LoadImage("incbin::Inc/bg_main.png");
    imgTournamentLogo = LoadImage("incbin::Inc/VivizIro.png");
    ASSERT_TRUE(imgBg_Main && imgTournamentLogo);
    MidHandleImage(imgTournamentLogo);
    BuildMenus(w, h);

    SeedRnd(2024);
    gMyProfile = TProfile::Create(7);
    TScreen_Groups::SetUpScreen(-1);
    PlayUntil(3);
    Press(2, 1);   // group 1 plays its third matchday at once
    TScreenMessage::ClearAll();
    TScreen_Groups::SetUpScreen(0);
    PixmapPtr page0 = Shot("tournament_groups_page1_" + size + ".png");
    ASSERT_TRUE(page0);
    // The first rows of a table on their pale yellow, seen through the panels' alpha.
    const uint32_t row = LayoutPixel(page0, 10 + 12 + 3, 70 + 36 + 22 + 3);
    EXPECT_GT(row >> 16, 200u);
    EXPECT_GT((row >> 8) & 255, 200u);
    EXPECT_LT(row & 255, 190u);
    TScreen_Groups::SetUpScreen(1);
    Shot("tournament_groups_page2_" + size + ".png");
    TScreen_KnockOut::SetUpScreen();
    PixmapPtr tree = Shot("tournament_knockout_placeholders_" + size + ".png");
    ASSERT_TRUE(tree);

    // Into the round of 16: the user's fixture, won on penalties, and four more played.
    PlayUntil(4);
    for (int press = 0; press < 5; ++press) Press(1, 1, 5, 4);
    TScreenMessage::ClearAll();
    PixmapPtr filled = Shot("tournament_knockout_filled_" + size + ".png");
    ASSERT_TRUE(filled);
    EXPECT_EQ(ScreenName(), "screen_knockout");

    gMyProfile.reset();
    TFixture::ResetForTests();
    TNation::ResetForTests();
    imgBg_Main.reset();
    imgTournamentLogo.reset();
    ResetGui();
    EndGraphics();
    UseHeadlessGraphics(true);
  }
}

}  // namespace
