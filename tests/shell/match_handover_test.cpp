// The shell's hand-over to the match: the settings made from the options store and the
// launcher's globals, and the link through which the match keeps its zooms with the options,
// saves them, reads their file again and names a binding.
#include "shell_fixture.h"

#include "core/folders.h"
#include "match/match_settings.h"
#include "platform/files.h"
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

TEST_F(MatchHandOverTest, TheMatchsZoomsAndSavesReachTheOptionsAndTheirFile) {
  using O = TScreen_Options;
  KeepMatchScale(2.75f);
  KeepReplayScale(1.5f);
  EXPECT_FLOAT_EQ(O::matchscale, 2.75f);
  EXPECT_FLOAT_EQ(O::replayscale, 1.5f);
  EXPECT_FLOAT_EQ(MatchSettings().matchscale, 2.75f);
  O::difficulty = 1;
  SaveMatchOptions();
  ASSERT_EQ(FileType(O::OptionsPath()), 1);
  // A change the file does not hold is undone when a match's set-up reads it again.
  O::difficulty = 3;
  O::matchscale = 1.0f;
  RereadMatchSettings();
  EXPECT_EQ(O::difficulty, 1);
  EXPECT_EQ(MatchSettings().difficulty, 1);
  EXPECT_FLOAT_EQ(MatchSettings().matchscale, 2.75f);
  EXPECT_EQ(MatchButtonLabel(-1, 0), O::GetButtonLabel(-1, 0));
}

TEST_F(MatchHandOverTest, WithoutTheLinkTheMatchKeepsItsOwnSettings) {
  SetMatchOptionsLink({});
  TMatchSettings own;
  own.difficulty = 1;
  SetMatchSettings(own);
  TScreen_Options::difficulty = 3;
  const float storeScale = TScreen_Options::matchscale;
  RereadMatchSettings();
  KeepMatchScale(2.0f);
  SaveMatchOptions();
  EXPECT_EQ(MatchSettings().difficulty, 1);
  EXPECT_FLOAT_EQ(MatchSettings().matchscale, 2.0f);
  EXPECT_FLOAT_EQ(TScreen_Options::matchscale, storeScale);
  EXPECT_EQ(FileType(TScreen_Options::OptionsPath()), 0);
  EXPECT_EQ(MatchButtonLabel(32, 0), "");
  LinkMatchToFrontEnd();
}

}  // namespace
