// A match in a real window, run by the main loop's own passes: keys pushed into SDL's event
// queue (the road a player's keys take) skip the walk-out, take the kick-off and steer the
// human's player left and right; a request to close the window then ends the program with the
// options and the saved tournament as they were.
#include <gtest/gtest.h>

#include <string>

#include "assets/assets.h"
#include "assets/sound_catalogue.h"
#include "core/screen.h"
#include "keynames/keynames.h"
#include "launcher/launcher.h"
#include "match/engine_match.h"
#include "menus/options_store.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"
#include "players/player.h"
#include "shell/shell.h"
#include "startup/fonts.h"
#include "startup/game_window.h"
#include "startup/globals.h"
#include "startup/language.h"
#include "startup/startup.h"
#include "support/new_match.h"
#include "support/temp_dir.h"
#include "nations/fixture.h"
#include "nations/nation.h"
#include "walk_steps.h"

namespace {

const std::string kData = CORVANE_BUNDLE_DIR "/Contents/Resources/Data/";
using Options = TScreen_Options;
using namespace walk;

TEST(MatchKeysWalk, KeysPushedThroughSdlSteerTheHumanAndClosingTheWindowEndsTheProgram) {
  TempDir save;
  for (const char* sub : {"Settings", "Save", "Replays", "Tactics"}) CreateDir(save / sub);
  gAppLoc = kData;
  gSaveLoc = save.path() + "/";
  const std::string savedGame = "a saved tournament stays as it was\r\n";
  WriteText(save / "Save/SaveFile.sav", savedGame);

  UseSilentAudio(true);
  UseHeadlessGraphics(false);
  gScreenW = 800;
  gScreenH = 600;
  SetUpEngineSettings();
  SetUpAssets();
  gFlip = 0;
  if (!Graphics(gScreenW, gScreenH, 0, 60, 0)) {
    UseHeadlessGraphics(true);
    GTEST_SKIP() << "no display: run under Xvfb";
  }
  SetMaskColor(255, 0, 255);
  gOffSetY = 0;
  ChooseLanguage();
  SetUpFonts();
  SetUpKeyStrings();
  SetUpGameClock();
  Options::ResetStoreForTests();
  Options::SaveOptions();
  const std::string options = ReadText(save / "Settings/Options.ini");
  ASSERT_FALSE(options.empty());

  TNation::LoadData();
  TFixture fixture;
  fixture.hometeam = TNation::GetNationByTLA("ENG")->id;
  fixture.awayteam = TNation::GetNationByTLA("GER")->id;
  fixture.matchtype = TFixture::MATCH_QUICK;
  TEngine_Match::SetUp();
  PlayMatch(&fixture, 0, 0, 1, 0, 0, 0);
  ASSERT_EQ(gEngineMode, 2);

  // The walk-out and the kick-off go by the kick key, as a player sends them on.
  for (int tries = 0; tries < 200 && TEngine_Match::state != kStateInPlay; ++tries) {
    if (TEngine_Match::canskip == 1 || TEngine_Match::state == kStateCentre) Tap(Options::j_Button[0]);
    else Passes(100);
  }
  ASSERT_EQ(TEngine_Match::state, kStateInPlay) << "the kick-off was not taken";

  // A yard is 7.5 pitch units. From a standing start, and with the human's player changing as
  // the ball moves, two seconds of a held key still take him some yards that way.
  const float left = AcrossWhileHeld(Options::j_Left[0], 2000);
  const float right = AcrossWhileHeld(Options::j_Right[0], 2000);
  EXPECT_LT(left, -20.0f);
  EXPECT_GT(right, 20.0f);

  ASSERT_TRUE(PushSDLCloseRequest());
  EXPECT_THROW(Passes(500), ProgramEnded);
  EXPECT_EQ(ReadText(save / "Settings/Options.ini"), options);
  EXPECT_EQ(ReadText(save / "Save/SaveFile.sav"), savedGame);

  TEngine_Match::EndMatch(0);
  NewTestMatch();
  ResetSoundCatalogue();
  EndGraphics();
  UseHeadlessGraphics(true);
}

}  // namespace
