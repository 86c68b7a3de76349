// The sound half of the start-up catalogue: channels, interface sounds and the music track,
// with a full data folder, with files missing, and on SDL's dummy audio device.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "assets/assets.h"
#include "assets/sound_catalogue.h"
#include "platform/files.h"
#include "startup/globals.h"
#include "support/temp_dir.h"

namespace {

// Runs the sound set-up against a chosen data folder and checks the global sound and channel
// pointers it fills. Because the results and the folder paths are globals, the fixture saves the
// paths, empties the catalogue before and after each test and puts the paths back. Tests run with
// silent audio unless they switch it off to go through SDL's dummy driver. The trailing slash
// matters, since file paths are built by plain appending.
const std::string kBundleData = std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/";

const std::vector<std::string> kInterfaceSounds = {
    "Click.ogg",     "SelectActivity.ogg", "Open.ogg",        "Cancel.ogg",   "Error.ogg", "Success_1.ogg",
    "Success_2.ogg", "Success_3.ogg",      "Achievement.ogg", "SkillsUp.ogg", "News.ogg",  "Rest.ogg"};

class SoundCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseSilentAudio(true);
    savedAppLoc_ = gAppLoc;
    savedSaveLoc_ = gSaveLoc;
    gAppLoc = kBundleData;
    gSaveLoc = "/nonexistent/corvane-save/";   // start-up has set it before the catalogue runs
    ResetSoundCatalogue();
  }
  // GoogleTest calls this even after a failed ASSERT in the test body, so changed paths and audio
  // mode do not leak into later tests.
  void TearDown() override {
    ResetSoundCatalogue();
    ResetAudioForTests();
    gAppLoc = savedAppLoc_;
    gSaveLoc = savedSaveLoc_;
    UseSilentAudio(false);
  }
  std::string savedAppLoc_, savedSaveLoc_;
};

// Pairs a file name with the address of its global rather than a copy, so a read through it sees
// whatever the latest set-up stored.
struct SoundGlobal {
  const char* file;
  SoundPtr* sound;
};

// Nine of the twelve interface files; the Success files share one vector and are checked by index
// instead.
std::vector<SoundGlobal> SingleSounds() {
  return {{"Click.ogg", &snd_Click},          {"SelectActivity.ogg", &snd_SelectActivity},
          {"Open.ogg", &snd_Open},            {"Cancel.ogg", &snd_Cancel},
          {"Error.ogg", &snd_Error},          {"Achievement.ogg", &snd_Achievement},
          {"SkillsUp.ogg", &snd_SkillsUp},    {"News.ogg", &snd_News},
          {"Rest.ogg", &snd_Rest}};
}

// A failed ASSERT here leaves only this helper, not the calling test. The pairwise comparisons at
// the end catch one channel stored under two names, which the per-channel checks would let
// through.
void ExpectFreshChannels() {
  for (const ChannelPtr& c : {chn_Music, chn_Interface, chn_FX}) {
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(ChannelPlaying(c));
    EXPECT_FLOAT_EQ(ChannelVolume(c), 1.0f);
    EXPECT_FLOAT_EQ(ChannelPan(c), 0.0f);
    EXPECT_FLOAT_EQ(ChannelRate(c), 1.0f);
  }
  EXPECT_NE(chn_Music, chn_Interface);
  EXPECT_NE(chn_Interface, chn_FX);
  EXPECT_NE(chn_Music, chn_FX);
}

TEST_F(SoundCatalogueTest, FillsEveryGlobalFromTheBuiltDataFolder) {
  SetUpSoundCatalogue();
  ExpectFreshChannels();
  for (const SoundGlobal& g : SingleSounds()) {
    ASSERT_NE(*g.sound, nullptr) << g.file;
    EXPECT_FALSE(SoundLoops(*g.sound)) << g.file;
  }
  // The three success sounds, in file order (they differ in length).
  ASSERT_EQ(snd_Success.size(), 3u);
  // Slots count from 0 and files from 1, so slot 0 is compared with Success_1.ogg.
  for (int i = 0; i < 3; ++i) {
    SoundPtr direct = LoadSound(kBundleData + "Media/Sounds/Success_" + std::to_string(i + 1) + ".ogg");
    ASSERT_NE(snd_Success[size_t(i)], nullptr);
    EXPECT_EQ(SoundFrames(snd_Success[size_t(i)]), SoundFrames(direct)) << i;
  }
  ASSERT_EQ(snd_Music.size(), 1u);
  ASSERT_NE(snd_Music[0], nullptr);
  EXPECT_EQ(SoundChannels(snd_Music[0]), 1);
  EXPECT_EQ(SoundSampleRate(snd_Music[0]), 44100);
  EXPECT_FALSE(SoundLoops(snd_Music[0]));   // the music check moves on when it ends
}

TEST_F(SoundCatalogueTest, MissingFilesLeaveOnlyTheirGlobalsEmpty) {
  struct Case {
    std::vector<std::string> absent;
  };
  // One file missing, then a single sound together with a member of the success group, then all
  // twelve.
  for (const Case& t : std::vector<Case>{{{"Error.ogg"}}, {{"Success_2.ogg", "Click.ogg"}}, {kInterfaceSounds}}) {
    // A new folder for each case, so files copied for an earlier one cannot stand in for an absent
    // one.
    TempDir dir;
    ASSERT_TRUE(CreateDir(dir / "Media"));
    ASSERT_TRUE(CreateDir(dir / "Media/Sounds"));
    for (const std::string& name : kInterfaceSounds) {
      if (std::find(t.absent.begin(), t.absent.end(), name) != t.absent.end()) continue;
      ASSERT_TRUE(CopyFile(kBundleData + "Media/Sounds/" + name, dir / "Media/Sounds/" + name));
    }
    gAppLoc = dir.path() + "/";
    // Without this, a sound kept from the previous case could hide a missing file.
    ResetSoundCatalogue();
    SetUpSoundCatalogue();

    auto missing = [&](const std::string& name) {
      return std::find(t.absent.begin(), t.absent.end(), name) != t.absent.end();
    };
    // Comparing the two truth values checks both directions: an absent file must give null and a
    // present one must not.
    for (const SoundGlobal& g : SingleSounds()) EXPECT_EQ(*g.sound == nullptr, missing(g.file)) << g.file;
    // A missing file keeps its slot: without Success_2.ogg the size is still 3 and only slot 1 is
    // null.
    ASSERT_EQ(snd_Success.size(), 3u);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(snd_Success[size_t(i)] == nullptr, missing("Success_" + std::to_string(i + 1) + ".ogg"));
    ExpectFreshChannels();
    ASSERT_EQ(snd_Music.size(), 1u);
    EXPECT_NE(snd_Music[0], nullptr);   // carried inside the program, never missing
  }
}

TEST_F(SoundCatalogueTest, LogsTheMixerItChose) {
  // Must exist before the set-up runs, or the first line would be missed.
  LogRecorder log;
  SetUpSoundCatalogue();
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines[0], "AudioDriver: Software");
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Loading sound: " + kBundleData + "Media/Sounds/Click.ogg"),
            log.lines.end());
}

TEST_F(SoundCatalogueTest, StartsOnSdlsDummyDeviceAndStaysQuiet) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Comes after the variable is set, because SDL reads it when its audio starts.
  UseSilentAudio(false);
  SetUpSoundCatalogue();
  ExpectFreshChannels();
  EXPECT_NE(snd_Music[0], nullptr);
  ASSERT_TRUE(AudioDeviceOpen());
  EXPECT_EQ(AudioDriverName(), "Software");
  // The device's mixer moves the click on until it ends, as on a real sound card.
  PlaySound(snd_Click, chn_Interface);
  // Shows that the click really started; otherwise the final check would also pass for a sound
  // that never played.
  EXPECT_TRUE(ChannelPlaying(chn_Interface));
  // Polls every 10 ms and stops as soon as the click ends; the full 300 rounds, about 3 s, are
  // used only when it hangs.
  for (int waited = 0; waited < 3000 && ChannelPlaying(chn_Interface); waited += 10)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(ChannelPlaying(chn_Interface));
  UseSilentAudio(true);   // closes the device again
  EXPECT_FALSE(AudioDeviceOpen());
  ::unsetenv("SDL_AUDIODRIVER");
}

TEST_F(SoundCatalogueTest, WholeStartUpCatalogueCompletesOnTheDummyDevice) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  UseSilentAudio(false);
  SetUpAssets();
  EXPECT_NE(imgTitle, nullptr);   // the images came first
  ExpectFreshChannels();
  EXPECT_NE(snd_Click, nullptr);
  ASSERT_EQ(snd_Music.size(), 1u);
  EXPECT_NE(snd_Music[0], nullptr);
  UseSilentAudio(true);
  ::unsetenv("SDL_AUDIODRIVER");
  // The fixture resets only the sounds, so the pictures loaded here are dropped by the test
  // itself.
  ResetAssetImages();
}

}  // namespace
