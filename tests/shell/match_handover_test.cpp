// The shell's hand-over to the match and back: the settings made from the options store and the
// launcher's globals (with the names of the first human's controls), the zooms the match set
// kept with the options, the options file read again as a match starts and written after it.
#include "shell_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/folders.h"
#include "keynames/keynames.h"
#include "match/match_settings.h"
#include "platform/files.h"
#include "platform/language.h"
#include "shell/match_handover.h"
#include "support/temp_dir.h"

namespace {

class MatchHandOverTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    CreateDir(save / "Settings", 0);
    gSaveLoc = save.path() + "/";
    LinkMatchToFrontEnd();
  }
  void TearDown() override {
    gSaveLoc.clear();
    ResetLauncherGlobals();
    HandOverMatchSettings();
    ShellTest::TearDown();
  }
  TempDir save;
};

TEST_F(MatchHandOverTest, TheSettingsAreTheOptionsAndTheLaunchersChoicesAsTheyStand) {
  using O = TScreen_Options;
  O::difficulty = 3;
  O::radar = 2;
  O::matchlength = 7;
  O::matchscale = 2.5f;
  O::replayscale = 1.25f;
  O::vol_SoundFX = 40;
  O::j_Control[1] = 1;
  O::j_Left[2] = 65;
  O::j_Button[3] = 4;
  O::j_Pause[1] = 6;
  O::j_Replay[0] = 112;
  gLowDetail = 1;
  gDebugMode = 1;
  gJoyCount = 2;
  HandOverMatchSettings();
  const TMatchSettings& s = MatchSettings();
  EXPECT_EQ(s.difficulty, 3);
  EXPECT_EQ(s.radar, 2);
  EXPECT_EQ(s.matchlength, 7);
  EXPECT_FLOAT_EQ(s.matchscale, 2.5f);
  EXPECT_FLOAT_EQ(s.replayscale, 1.25f);
  EXPECT_FLOAT_EQ(s.vol_SoundFX, 40);
  EXPECT_EQ(s.j_Control[1], 1);
  EXPECT_EQ(s.j_Left[2], 65);
  EXPECT_EQ(s.j_Button[3], 4);
  EXPECT_EQ(s.j_Pause[1], 6);
  EXPECT_EQ(s.j_Replay[0], 112);
  EXPECT_EQ(s.lowDetail, 1);
  EXPECT_EQ(s.debugMode, 1);
  EXPECT_EQ(s.joyCount, 2);
}

// What a runner without the front end starts from is what the game hands over from a fresh
// options file.
TEST_F(MatchHandOverTest, AFreshOptionsFileIsHandedOverAsTheFreshSettings) {
  TScreen_Options::WriteNewOptionsIni();
  TScreen_Options::LoadOptions();
  HandOverMatchSettings();
  const TMatchSettings& game = MatchSettings();
  const TMatchSettings fresh = FreshOptionsSettings();
  auto same = [](const int* a, const int* b, int n) { return std::equal(a, a + n, b); };
  EXPECT_TRUE(same(game.j_Control, fresh.j_Control, 2));
  EXPECT_TRUE(same(game.j_Up, fresh.j_Up, 4));
  EXPECT_TRUE(same(game.j_Down, fresh.j_Down, 4));
  EXPECT_TRUE(same(game.j_Left, fresh.j_Left, 4));
  EXPECT_TRUE(same(game.j_Right, fresh.j_Right, 4));
  EXPECT_TRUE(same(game.j_Button, fresh.j_Button, 4));
  EXPECT_TRUE(same(game.j_Pause, fresh.j_Pause, 4));
  EXPECT_TRUE(same(game.j_Replay, fresh.j_Replay, 4));
  EXPECT_FLOAT_EQ(game.vol_SoundFX, fresh.vol_SoundFX);
  EXPECT_EQ(game.difficulty, fresh.difficulty);
  EXPECT_EQ(game.radar, fresh.radar);
  EXPECT_EQ(game.matchlength, fresh.matchlength);
  EXPECT_FLOAT_EQ(game.matchscale, fresh.matchscale);
  EXPECT_FLOAT_EQ(game.replayscale, fresh.replayscale);
}

// The scoreboard's hints and the replay's captions name the first human's controls as the
// options screen does for his device.
TEST_F(MatchHandOverTest, TheFirstHumansControlsAreNamedForHisDevice) {
  using O = TScreen_Options;
  const std::vector<std::string> names = keystring;
  keystring.assign(kKeyStringCount, "");
  keystring[27] = "Esc";
  keystring[112] = "F1";
  keystring[32] = "Space";
  O::j_Pause[1] = 4;
  O::j_Replay[1] = 5;
  O::j_Button[1] = -1;
  struct Case {
    int device;
    std::string pause, replay, kick;
  };
  const Case cases[] = {
      {0, "Esc", "F1", "Space"},
      {1, GetLocaleText("JoyButton") + " 4", GetLocaleText("JoyButton") + " 5",
       GetLocaleText("JoyLeft")},
      {2, "", "", ""},   // a device the options file should not hold names nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    O::j_Control[0] = c.device;
    HandOverMatchSettings();
    EXPECT_EQ(MatchSettings().pauseLabel, c.pause);
    EXPECT_EQ(MatchSettings().replayLabel, c.replay);
    EXPECT_EQ(MatchSettings().kickLabel, c.kick);
  }
  keystring = names;
}

// The match keeps the zooms the player sets in its own settings and says so in its outcome; the
// shell takes them into the options after the step, so the next hand-over keeps them.
TEST_F(MatchHandOverTest, TheZoomsTheMatchSetsReachTheOptionsAfterTheStep) {
  using O = TScreen_Options;
  O::matchscale = 1.0f;
  O::replayscale = 2.0f;
  HandOverMatchSettings();
  KeepMatchScale(2.75f);
  KeepReplayScale(1.5f);
  EXPECT_FLOAT_EQ(MatchSettings().matchscale, 2.75f);
  EXPECT_FLOAT_EQ(MatchSettings().replayscale, 1.5f);
  EXPECT_FLOAT_EQ(O::matchscale, 1.0f) << "the match writes no option";
  KeepMatchZooms(TEngine_Match::TakeOutcome());
  EXPECT_FLOAT_EQ(O::matchscale, 2.75f);
  EXPECT_FLOAT_EQ(O::replayscale, 1.5f);
  HandOverMatchSettings();
  EXPECT_FLOAT_EQ(MatchSettings().matchscale, 2.75f);
  // A step that zoomed nothing leaves the options as they are.
  O::matchscale = 1.25f;
  KeepMatchZooms(TEngine_Match::TakeOutcome());
  EXPECT_FLOAT_EQ(O::matchscale, 1.25f);
}

// Every match starts from the options as saved: a change the file does not hold is undone, and
// the match is handed what the file holds.
TEST_F(MatchHandOverTest, PlayMatchReadsTheOptionsFileAgain) {
  using O = TScreen_Options;
  O::difficulty = 1;
  O::matchlength = 7;
  O::SaveOptions();
  O::difficulty = 3;
  O::matchlength = 3;
  PlayMatch(nullptr, 0, 1, 1, 0, 0, 0);
  EXPECT_EQ(O::difficulty, 1);
  EXPECT_EQ(MatchSettings().difficulty, 1);
  EXPECT_EQ(MatchSettings().matchlength, 7);
  EXPECT_EQ(gEngineMode, 2);
  TEngine_Match::EndMatch(0);
  TEngine_Match::TakeOutcome();
  gEngineMode = 0;
}

// After the steps in which a match ended the shell writes the options; an outcome that asks for
// nothing writes nothing.
TEST_F(MatchHandOverTest, FollowMatchEndWritesTheOptionsWhenAsked) {
  TMatchOutcome outcome;
  FollowMatchEnd(outcome);
  EXPECT_EQ(FileType(TScreen_Options::OptionsPath()), 0);
  outcome.saveOptions = true;
  FollowMatchEnd(outcome);
  EXPECT_EQ(FileType(TScreen_Options::OptionsPath()), 1);
}

}  // namespace
