// The sound of a match on the silent mixer, which keeps every channel's volume and pan: the
// master volume's fade in and out and its bound, the channels' shares of it, the horns' sweep,
// the chants by match state, and pausing and resuming every match channel.
#include <cmath>
#include <vector>

#include "core/maths.h"
#include "match/match_sounds.h"
#include "match_fixture.h"
#include "support/match_settings_edit.h"

namespace {

class MatchSoundsTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    ResetAudioForTests();
    using E = TEngine_Match;
    for (ChannelPtr* c : {&E::chnWhistle, &E::chnCrowdAmbience, &E::chnCrowdHorns,
                          &E::chnCrowdChants, &E::chnCrowdCheers, &TWeather::chnWeather})
      *c = AllocChannel();
    // Chant i lasts 20 * (i + 1) ms, so the length heard tells which one was picked.
    for (int i = 0; i < 8; ++i)
      E::sndCrowdChants[i] = CreateSound(std::vector<float>(160 * (i + 1), 0.1f), 1, 8000);
    gEngineMode = 2;
    TEngine_Match::state = kStateInPlay;
    SetMatchSetting(&TMatchSettings::vol_SoundFX, 100);
    SeedRnd(7);
  }
  void TearDown() override {
    TWeather::chnWeather.reset();
    ResetAudioForTests();
    MatchTest::TearDown();
  }

  static void Updates(int n) {
    for (int i = 0; i < n; ++i) TEngine_Match::UpdateSounds();
  }
  // How long the chant channel plays on, in ms, moving the silent mixer on.
  static int ChantHeardMs() {
    int ms = 0;
    while (ChannelPlaying(TEngine_Match::chnCrowdChants) && ms < 1000) {
      AdvanceSilentAudio(1);
      ++ms;
    }
    return ms;
  }
};

TEST_F(MatchSoundsTest, ChannelsTakeTheirShareOfHalfTheEffectsVolume) {
  struct Case { float fx, whistle, ambience, horns; } cases[] = {
      {100, 0.5f, 0.375f, 0.425f},
      {50, 0.25f, 0.1875f, 0.2125f},
      {0, 0, 0, 0},
  };
  using E = TEngine_Match;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fx);
    E::volume = 0;
    match_sounds::chantvolume = 0;
    SetMatchSetting(&TMatchSettings::vol_SoundFX, c.fx);
    Updates(1);
    EXPECT_FLOAT_EQ(E::volume, std::min(0.05f, c.whistle));   // a step of 0.05 an update
    Updates(30);
    EXPECT_EQ(E::volume, c.whistle);
    EXPECT_EQ(ChannelVolume(E::chnWhistle), c.whistle);
    EXPECT_EQ(ChannelVolume(E::chnCrowdCheers), c.whistle);
    EXPECT_EQ(ChannelVolume(E::chnCrowdAmbience), c.ambience);
    EXPECT_EQ(ChannelVolume(E::chnCrowdHorns), c.horns);
    EXPECT_EQ(ChannelVolume(E::chnCrowdChants), c.whistle);
  }
}

TEST_F(MatchSoundsTest, InTheMenusNothingChanges) {
  gEngineMode = 0;
  const int seed = RndSeed();
  Updates(5);
  EXPECT_EQ(TEngine_Match::volume, 0);
  EXPECT_EQ(match_sounds::hornphase, 0);
  EXPECT_FALSE(ChannelPlaying(TEngine_Match::chnCrowdChants));
  EXPECT_EQ(RndSeed(), seed);
}

TEST_F(MatchSoundsTest, AtVolumeZeroChantsStillFollowOneAnother) {
  SetMatchSetting(&TMatchSettings::vol_SoundFX, 0);
  // The same draws, in the same order: the pan first, then the chant.
  SeedRnd(11);
  std::vector<float> pans;
  std::vector<int> picks;
  for (int i = 0; i < 12; ++i) {
    pans.push_back(static_cast<float>(Rnd(-0.75, 0.75)));
    picks.push_back(Rand(0, 7));
  }
  SeedRnd(11);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    Updates(1);
    ASSERT_TRUE(ChannelPlaying(TEngine_Match::chnCrowdChants));
    EXPECT_EQ(ChannelPan(TEngine_Match::chnCrowdChants), pans[size_t(i)]);
    EXPECT_EQ(ChannelVolume(TEngine_Match::chnCrowdChants), 0);
    // A chant sounding is left alone: no new draw.
    const int seed = RndSeed();
    Updates(1);
    EXPECT_EQ(RndSeed(), seed);
    EXPECT_NEAR(ChantHeardMs(), 20 * (picks[size_t(i)] + 1), 1);
  }
  EXPECT_EQ(TEngine_Match::volume, 0);
  EXPECT_EQ(ChannelVolume(TEngine_Match::chnWhistle), 0);
  EXPECT_EQ(ChannelVolume(TEngine_Match::chnCrowdHorns), 0);
}

TEST_F(MatchSoundsTest, ChantsByMatchState) {
  struct Case { int state; bool starts; float after; } cases[] = {
      {kStateTunnel, true, 0.35f},  {kStateInPlay, true, 0.35f},  {kStateCentre, true, 0.35f},
      {kStateThrowIn, true, 0.35f}, {kStateFreeKick, true, 0.35f}, {kStateCorner, true, 0.35f},
      {kStateGoalKick, true, 0.35f}, {kStatePenalty, false, 0.3f}, {kStateGoal, false, 0.25f},
      {kStateShootOut, false, 0.3f}, {kStateShootOutTaken, false, 0.3f},
      {kStateMatchOver, false, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    StopChannel(TEngine_Match::chnCrowdChants);
    TEngine_Match::state = c.state;
    match_sounds::chantvolume = 0.3f;
    const int seed = RndSeed();
    Updates(1);
    EXPECT_EQ(ChannelPlaying(TEngine_Match::chnCrowdChants), c.starts);
    EXPECT_EQ(RndSeed() != seed, c.starts);
    EXPECT_FLOAT_EQ(match_sounds::chantvolume, c.after);
  }
  // Under the goal cheer the chant fades to silence and stays there.
  TEngine_Match::state = kStateGoal;
  Updates(10);
  EXPECT_EQ(match_sounds::chantvolume, 0);
  EXPECT_EQ(ChannelVolume(TEngine_Match::chnCrowdChants), 0);
}

TEST_F(MatchSoundsTest, HornsSweepAcrossTheField) {
  using E = TEngine_Match;
  Updates(1);
  EXPECT_FLOAT_EQ(ChannelPan(E::chnCrowdHorns), static_cast<float>(Sin(0.1f) - 0.5));
  EXPECT_NEAR(ChannelPan(E::chnCrowdHorns), -0.49825, 1e-5);
  Updates(899);   // phase 90
  EXPECT_NEAR(ChannelPan(E::chnCrowdHorns), 0.5, 1e-4);
  Updates(1800);   // phase 270: past the mixer's left end
  EXPECT_NEAR(ChannelPan(E::chnCrowdHorns), -1.5, 1e-3);

  // There the mixer holds it hard left: nothing on the right.
  StopChannel(E::chnCrowdChants);
  PlaySound(CreateSound(std::vector<float>(8000, 0.5f), 1, 8000, SOUND_LOOP), E::chnCrowdHorns);
  std::vector<float> out(2 * 64);
  MixAudio(out.data(), 64);
  EXPECT_GT(out[20], 0.1f);
  EXPECT_EQ(out[21], 0.0f);
}

TEST_F(MatchSoundsTest, AReplayFadesTheMatchOutAndPlayFadesItBackIn) {
  using E = TEngine_Match;
  Updates(12);
  ASSERT_EQ(E::volume, 0.5f);
  gEngineMode = 3;
  const float expected[] = {0.4f, 0.35f, 0.3f, 0.25f, 0.2f, 0.15f, 0.1f, 0.05f, 0, 0};
  for (float v : expected) {
    Updates(1);
    EXPECT_NEAR(E::volume, v, 1e-6);
    EXPECT_NEAR(match_sounds::chantvolume, v, 1e-6);
    EXPECT_NEAR(ChannelVolume(E::chnCrowdAmbience), v * 0.75, 1e-6);
  }
  EXPECT_EQ(E::volume, 0);
  gEngineMode = 2;
  Updates(2);
  EXPECT_FLOAT_EQ(E::volume, 0.1f);
}

TEST_F(MatchSoundsTest, LoweringTheEffectsVolumeOverAPauseAppliesAtOnce) {
  using E = TEngine_Match;
  Updates(12);
  gEngineMode = 1;
  TScreen_Options::vol_SoundFX = 40;
  TScreen_Options::UpdateChannels();
  EXPECT_EQ(E::volume, 0.2f);
  EXPECT_EQ(match_sounds::chantvolume, 0.2f);
  EXPECT_EQ(ChannelVolume(E::chnCrowdCheers), 0.2f);
  EXPECT_EQ(ChannelVolume(E::chnCrowdChants), 0.2f);
}

TEST_F(MatchSoundsTest, PausingAndResumingCoverSixChannels) {
  using E = TEngine_Match;
  const std::vector<ChannelPtr> six = {E::chnWhistle,     E::chnCrowdAmbience,
                                       E::chnCrowdHorns,  E::chnCrowdChants,
                                       E::chnCrowdCheers, TWeather::chnWeather};
  const SoundPtr loop = CreateSound(std::vector<float>(800, 0.1f), 1, 8000, SOUND_LOOP);
  for (const ChannelPtr& c : six) PlaySound(loop, c);
  E::PauseSounds();
  for (size_t i = 0; i < six.size(); ++i) {
    EXPECT_TRUE(ChannelPaused(six[i])) << i;
    EXPECT_FALSE(ChannelPlaying(six[i])) << i;
  }
  E::ResumeSounds();
  for (size_t i = 0; i < six.size(); ++i) EXPECT_TRUE(ChannelPlaying(six[i])) << i;
  // Without channels (before the set-up) both are harmless.
  E::chnWhistle.reset();
  TWeather::chnWeather.reset();
  E::PauseSounds();
  E::ResumeSounds();
}

}  // namespace
