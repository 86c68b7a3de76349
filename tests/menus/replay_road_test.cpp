// A replay saved during a headless match appears in the title menu's list and plays from there
// to its end through the main loop's passes; when the user leaves it the title menu is back
// with the list open and the same row selected.
#include "run/headless_match.h"
#include "match/replay_file.h"
#include "support/new_match.h"
#include "title_fixture.h"

namespace {

using ReplayRoadTest = TitleTest;

TEST_F(ReplayRoadTest, AReplaySavedInAMatchPlaysFromTheListAndTheMenuComesBack) {
  // Half a minute into a match the user saves the action replay.
  THeadlessMatchOptions o;
  o.seed = 3;
  o.home = "ESP";
  o.away = "ENG";
  o.appLoc = kData;
  o.saveLoc = save.path() + "/";
  o.stopAfterMs = 32000;
  bool saved = false;
  o.onUpdate = [&] {
    if (!saved && gGameTime > 30000) {
      TEngine_Match::SaveReplay();
      saved = true;
    }
  };
  ASSERT_EQ(RunHeadlessMatch(o).error, "");
  // The runner ends the match without screens: what follows a match is the shell's choice.
  ASSERT_TRUE(saved);
  ASSERT_EQ(FileType(save / "Replays/ESPvENG_01.rep"), 1);

  // Back in the menus of a running game: the clock, the rate and the engine's pictures.
  UseFakeClock(true, 500000);
  gStartTime = MilliSecs();
  gUpdatesPerSecond = 60;
  gUpdateTime = 1000 / gUpdatesPerSecond;
  TEngine_Match::SetUp();
  WriteReplayFolder({"AAA_00.rep"});   // a row before it, so the selection is not just row 0
  TScreen_Start::SetUpScreen();
  Press(TScreen_Start::btn_Replays);
  Press(TScreen_Start::btn_LoadDown);
  ASSERT_EQ(Rows(), (std::vector<std::string>{"AAA_00", "ESPvENG_01"}));
  ASSERT_EQ(Selected(), 1);

  Press(TScreen_Start::btn_Load);
  ASSERT_EQ(gEngineMode, 3);
  EXPECT_EQ(TEngine_Match::fixture, nullptr);
  const int first = TEngine_Match::replayfirstframe;
  const int last = TEngine_Match::replaylastframe;
  EXPECT_GT(last - first, 60 * 5);   // several seconds of play
  auto pass = [] {
    AdvanceFakeClock(gUpdateTime);
    AdvanceSilentAudio(gUpdateTime);
    MainLoopPass();
  };
  for (int i = 0; i < 20000 && TEngine_Match::replaycurrentframe < last; ++i) pass();
  EXPECT_EQ(TEngine_Match::replaycurrentframe, last);
  // At its newest frame the picture holds until the user leaves, with the kick key the
  // replay's hints name.
  for (int i = 0; i < 30; ++i) pass();
  EXPECT_EQ(gEngineMode, 3);
  ScriptKeyPress(TScreen_Options::j_Button[0]);
  pass();
  EXPECT_EQ(gEngineMode, 0);
  EXPECT_EQ(ScreenName(), "screen_start");
  EXPECT_TRUE(ListOpen());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"AAA_00", "ESPvENG_01"}));
  EXPECT_EQ(Selected(), 1);
  // The menu runs on.
  AdvanceFakeClock(gUpdateTime);
  MainLoopPass();
  EXPECT_EQ(gEngineMode, 0);
  NewTestMatch();
}

}  // namespace
