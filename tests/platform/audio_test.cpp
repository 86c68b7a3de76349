// The audio layer without a device: decoding, channel state, the silent clock and the mixer's
// arithmetic (volume, pan, rate, looping), driven through MixAudio.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "ogg_writer.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseSilentAudio(true);
    SetAudioDriver(SOFTWARE_MIXER);
  }
  void TearDown() override {
    ResetAudioForTests();
    UseSilentAudio(false);
  }

  // Runs the mixer for a number of output frames and returns the stereo result.
  static std::vector<float> Mix(int frames) {
    std::vector<float> out(size_t(frames) * 2);
    MixAudio(out.data(), frames);
    return out;
  }
};

std::vector<float> Sine(int frames, int channels, int rate, double hz, double amp) {
  std::vector<float> s(size_t(frames * channels), 0.0f);
  for (int i = 0; i < frames; ++i) s[size_t(i * channels)] = float(amp * std::sin(2 * M_PI * hz * i / rate));
  return s;
}

double Rms(const std::vector<float>& s, int channels, int channel) {
  double sum = 0;
  size_t n = 0;
  for (size_t i = size_t(channel); i < s.size(); i += size_t(channels), ++n) sum += double(s[i]) * s[i];
  return n ? std::sqrt(sum / double(n)) : 0;
}

// Released only when the process exits, after the tests, as the catalogue's channels are.
ChannelPtr gHeldUntilExit;

// A 500 ms sound at 1000 Hz makes milliseconds easy to count.
SoundPtr HalfSecond(int flags = 0) { return CreateSound(std::vector<float>(500, 0.25f), 1, 1000, flags); }

TEST_F(AudioTest, SilentMixerIsCurrentWithoutADevice) {
  EXPECT_EQ(SetAudioDriver(SOFTWARE_MIXER), 0);
  EXPECT_EQ(SetAudioDriver("no such mixer"), 0);
  EXPECT_FALSE(AudioDeviceOpen());
  EXPECT_EQ(AudioDriverName(), "Silent");
}

TEST_F(AudioTest, DecodesStereoOggAtItsOwnRate) {
  TempDir dir;
  const int rate = 22050, frames = 11025;
  ASSERT_TRUE(WriteOggVorbis(dir / "tone.ogg", Sine(frames, 2, rate, 440, 0.5), 2, rate, 0.6f));

  SoundPtr sound = LoadSound(dir / "tone.ogg");
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(SoundSampleRate(sound), rate);
  EXPECT_EQ(SoundChannels(sound), 2);
  EXPECT_EQ(SoundFrames(sound), size_t(frames));
  EXPECT_EQ(SoundSamples(sound).size(), size_t(frames * 2));
  EXPECT_FALSE(SoundLoops(sound));
  EXPECT_NEAR(Rms(SoundSamples(sound), 2, 0), 0.5 / std::sqrt(2.0), 0.02);   // the tone, left
  EXPECT_LT(Rms(SoundSamples(sound), 2, 1), 0.01);                            // silence, right

  // Played at its own rate it comes out as decoded: left tone, right silence.
  ASSERT_EQ(AudioOutputRate(), 44100);
  ASSERT_TRUE(WriteOggVorbis(dir / "tone44.ogg", Sine(4410, 2, 44100, 440, 0.5), 2, 44100, 0.6f));
  SoundPtr decoded = LoadSound(dir / "tone44.ogg");
  ASSERT_NE(decoded, nullptr);
  const std::vector<float> in = SoundSamples(decoded);   // decoded now, as mixing needs
  ChannelPtr c = PlaySound(decoded);
  const std::vector<float> out = Mix(4000);
  ASSERT_GE(in.size(), out.size());
  for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], in[i], 1e-6) << i;
  StopChannel(c);

  EXPECT_TRUE(SoundLoops(LoadSound(dir / "tone.ogg", SOUND_LOOP)));
  // Backslashes in a path are read as slashes.
  std::string back = dir.path() + "\\tone.ogg";
  EXPECT_NE(LoadSound(back), nullptr);
}

// Headers intact, every page after them garbage: the stream opens but nothing in it decodes.
std::vector<uint8_t> BodyGarbled(const std::vector<uint8_t>& file) {
  // The first page with a granule position past 0 is the first page of sound.
  for (size_t at = 0; at + 14 <= file.size(); ++at) {
    if (file[at] != 'O' || file[at + 1] != 'g' || file[at + 2] != 'g' || file[at + 3] != 'S') continue;
    int64_t granule = 0;
    for (int i = 7; i >= 0; --i) granule = granule << 8 | file[at + 6 + size_t(i)];
    if (granule <= 0) continue;
    std::vector<uint8_t> out(file.begin(), file.begin() + long(at));
    out.resize(file.size(), 0xA5);
    return out;
  }
  return {};
}

// Silent (decoded when read) and decoded at load (this 4-second file on the worker), a broken
// file gives the same: null, or the frames that decoded.
TEST_F(AudioTest, BrokenFilesGiveNullOrWhatDecoded) {
  TempDir dir;
  // Noise does not compress, so the file spans many pages.
  std::vector<float> noise(4 * 44100);
  uint32_t state = 12345;
  for (float& v : noise) v = float((state = state * 1103515245u + 12345u) >> 16 & 0x7fff) / 65536.0f - 0.25f;
  ASSERT_TRUE(WriteOggVorbis(dir / "good.ogg", noise, 1, 44100, 0.4f));
  std::vector<uint8_t> good;
  ASSERT_TRUE(LoadBytes(dir / "good.ogg", good));

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> broken = {
      {"empty.ogg", {}},
      {"text.ogg", std::vector<uint8_t>{'n', 'o', 't', ' ', 'o', 'g', 'g'}},
      {"headers_cut.ogg", std::vector<uint8_t>(good.begin(), good.begin() + 60)},
      {"garbage.ogg", std::vector<uint8_t>(4096, 0xA5)},
      {"body_garbled.ogg", BodyGarbled(good)},
  };
  ASSERT_FALSE(broken.back().bytes.empty());
  for (const Case& c : broken) ASSERT_TRUE(SaveBytes(dir / c.name, c.bytes));
  ASSERT_TRUE(SaveBytes(dir / "cut.ogg", std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() * 3 / 4))));

  for (bool silent : {true, false}) {
    SCOPED_TRACE(silent ? "silent" : "decoded at load");
    UseSilentAudio(silent);   // no device opens: the driver was chosen while silent
    for (const Case& c : broken) EXPECT_EQ(LoadSound(dir / c.name), nullptr) << c.name;
    EXPECT_EQ(LoadSound(dir / "missing.ogg"), nullptr);
    EXPECT_EQ(LoadSound("incbin::Inc/NoSuchTrack.ogg"), nullptr);

    // A file cut in the middle keeps the part that decoded.
    SoundPtr cut = LoadSound(dir / "cut.ogg");
    ASSERT_NE(cut, nullptr);
    EXPECT_GT(SoundFrames(cut), 44100u);
    EXPECT_LT(SoundFrames(cut), 4u * 44100u);
  }
}

// While silent, a loaded sound decodes its samples only when they are read; it still plays for
// exactly as long as the same file decoded at once, short or long (a long one decodes on the
// worker), and its samples are the same when read.
TEST_F(AudioTest, SoundLoadedWhileSilentLastsAsLongAsOneDecodedAtOnce) {
  TempDir dir;
  const int rate = 8000;
  for (int seconds : {1, 25}) {
    const int frames = seconds * rate + 123;
    const std::string name = "tone" + std::to_string(seconds) + ".ogg";
    ASSERT_TRUE(WriteOggVorbis(dir / name, Sine(frames, 1, rate, 300, 0.5), 1, rate, 0.4f));
    UseSilentAudio(false);   // no device opens: the driver was chosen while silent
    SoundPtr whole = LoadSound(dir / name);
    UseSilentAudio(true);
    SoundPtr lazy = LoadSound(dir / name);
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(lazy, nullptr);

    ChannelPtr a = PlaySound(whole, AllocChannel());
    ChannelPtr b = PlaySound(lazy, AllocChannel());
    int endA = -1, endB = -1;
    for (int ms = 1; ms <= seconds * 1000 + 100 && (endA < 0 || endB < 0); ++ms) {
      AdvanceSilentAudio(1);
      if (endA < 0 && !ChannelPlaying(a)) endA = ms;
      if (endB < 0 && !ChannelPlaying(b)) endB = ms;
    }
    EXPECT_GT(endA, seconds * 1000) << seconds;
    EXPECT_EQ(endB, endA) << seconds;
    EXPECT_EQ(SoundFrames(lazy), SoundFrames(whole)) << seconds;
    EXPECT_EQ(SoundSamples(lazy), SoundSamples(whole)) << seconds;
  }
}

TEST_F(AudioTest, NewChannelIsIdleAtUnitVolumeCentredNormalRate) {
  ChannelPtr c = AllocChannel();
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(ChannelPlaying(c));
  EXPECT_FALSE(ChannelPaused(c));
  EXPECT_FLOAT_EQ(ChannelVolume(c), 1.0f);
  EXPECT_FLOAT_EQ(ChannelPan(c), 0.0f);
  EXPECT_FLOAT_EQ(ChannelRate(c), 1.0f);
}

TEST_F(AudioTest, PlayingReplacesTheSoundAndKeepsTheChannelSettings) {
  ChannelPtr c = AllocChannel();
  SetChannelVolume(c, 0.4f);
  SetChannelPan(c, -0.5f);
  SetChannelRate(c, 1.0f);
  EXPECT_EQ(PlaySound(HalfSecond(), c), c);
  EXPECT_TRUE(ChannelPlaying(c));
  EXPECT_FLOAT_EQ(ChannelVolume(c), 0.4f);
  EXPECT_FLOAT_EQ(ChannelPan(c), -0.5f);

  AdvanceSilentAudio(400);
  EXPECT_TRUE(ChannelPlaying(c));
  // A new sound starts from its beginning: 400 ms later it is still going.
  PlaySound(HalfSecond(), c);
  AdvanceSilentAudio(400);
  EXPECT_TRUE(ChannelPlaying(c));
  AdvanceSilentAudio(101);
  EXPECT_FALSE(ChannelPlaying(c));
  EXPECT_FLOAT_EQ(ChannelVolume(c), 0.4f);
  EXPECT_FLOAT_EQ(ChannelPan(c), -0.5f);
}

TEST_F(AudioTest, PauseHoldsThePlaceResumeGoesOnStopEnds) {
  ChannelPtr c = PlaySound(HalfSecond());
  ASSERT_NE(c, nullptr);
  AdvanceSilentAudio(300);
  PauseChannel(c);
  EXPECT_FALSE(ChannelPlaying(c));
  EXPECT_TRUE(ChannelPaused(c));
  AdvanceSilentAudio(5000);   // no progress while paused
  ResumeChannel(c);
  EXPECT_TRUE(ChannelPlaying(c));
  AdvanceSilentAudio(150);
  EXPECT_TRUE(ChannelPlaying(c));
  AdvanceSilentAudio(60);
  EXPECT_FALSE(ChannelPlaying(c));

  PlaySound(HalfSecond(), c);
  StopChannel(c);
  EXPECT_FALSE(ChannelPlaying(c));
  ResumeChannel(c);
  EXPECT_FALSE(ChannelPlaying(c));   // a stopped channel has nothing to resume
}

TEST_F(AudioTest, RateChangesHowLongASoundLasts) {
  struct Case {
    float rate;
    int stillPlayingAt, endedBy;
  };
  for (const Case& t : std::vector<Case>{{1.0f, 490, 510}, {2.0f, 240, 260}, {0.5f, 990, 1010}}) {
    ChannelPtr c = AllocChannel();
    SetChannelRate(c, t.rate);
    PlaySound(HalfSecond(), c);
    EXPECT_FLOAT_EQ(ChannelRate(c), t.rate);
    AdvanceSilentAudio(t.stillPlayingAt);
    EXPECT_TRUE(ChannelPlaying(c)) << t.rate;
    AdvanceSilentAudio(t.endedBy - t.stillPlayingAt);
    EXPECT_FALSE(ChannelPlaying(c)) << t.rate;
  }
}

TEST_F(AudioTest, LoopingSoundNeverEnds) {
  ChannelPtr c = PlaySound(HalfSecond(SOUND_LOOP));
  for (int i = 0; i < 20; ++i) AdvanceSilentAudio(333);
  EXPECT_TRUE(ChannelPlaying(c));
  StopChannel(c);
  EXPECT_FALSE(ChannelPlaying(c));
}

TEST_F(AudioTest, NullSoundPlaysNothingAndLeavesTheChannelAsItWas) {
  ChannelPtr c = AllocChannel();
  EXPECT_EQ(PlaySound(nullptr, c), c);
  EXPECT_FALSE(ChannelPlaying(c));
  PlaySound(HalfSecond(), c);
  PlaySound(nullptr, c);
  EXPECT_TRUE(ChannelPlaying(c));   // not cut short

  // Null channels and sounds are ignored everywhere.
  ChannelPtr none;
  StopChannel(none);
  PauseChannel(none);
  ResumeChannel(none);
  SetChannelVolume(none, 0.5f);
  SetChannelPan(none, 1);
  SetChannelRate(none, 2);
  EXPECT_FALSE(ChannelPlaying(none));
  EXPECT_FALSE(ChannelPaused(none));
  EXPECT_EQ(SoundFrames(nullptr), 0u);
  EXPECT_TRUE(SoundSamples(nullptr).empty());
  ChannelPtr fresh = PlaySound(HalfSecond(), none);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(ChannelPlaying(fresh));
  EXPECT_NE(fresh, c);
}

TEST_F(AudioTest, EmptyAndBadSoundsAreHarmless) {
  EXPECT_EQ(CreateSound({0.1f}, 3, 44100), nullptr);
  EXPECT_EQ(CreateSound({0.1f}, 1, 0), nullptr);
  ChannelPtr c = PlaySound(CreateSound({}, 1, 44100, SOUND_LOOP));
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(ChannelPlaying(c));   // nothing to play, even looping
  auto out = Mix(64);
  for (float v : out) EXPECT_EQ(v, 0.0f);
  SetChannelVolume(c, std::nanf(""));
  EXPECT_FLOAT_EQ(ChannelVolume(c), 1.0f);   // a non-number is ignored
}

TEST_F(AudioTest, MixerAppliesVolumeAndPan) {
  ASSERT_EQ(AudioOutputRate(), 44100);
  SoundPtr level = CreateSound(std::vector<float>(1000, 0.5f), 1, 44100);
  struct Case {
    float volume, pan, left, right;
  };
  for (const Case& t : std::vector<Case>{
           {1.0f, 0.0f, 0.5f, 0.5f}, {0.5f, 0.0f, 0.25f, 0.25f}, {1.0f, -1.0f, 0.5f, 0.0f},
           {1.0f, 1.0f, 0.0f, 0.5f}, {1.0f, 0.5f, 0.25f, 0.5f}, {0.0f, 0.0f, 0.0f, 0.0f}}) {
    ChannelPtr c = AllocChannel();
    SetChannelVolume(c, t.volume);
    SetChannelPan(c, t.pan);
    PlaySound(level, c);
    auto out = Mix(100);
    EXPECT_NEAR(out[100], t.left, 1e-6) << t.volume << " " << t.pan;
    EXPECT_NEAR(out[101], t.right, 1e-6) << t.volume << " " << t.pan;
    StopChannel(c);
  }
}

TEST_F(AudioTest, MixerResamplesAndLoops) {
  // A ramp 0, 0.001, 0.002, ... shows which source position each output frame read.
  std::vector<float> ramp(100);
  for (int i = 0; i < 100; ++i) ramp[size_t(i)] = float(i) * 0.001f;

  // A sound at half the output rate is read at half speed, between its samples.
  ChannelPtr slow = PlaySound(CreateSound(ramp, 1, 22050));
  auto out = Mix(11);
  EXPECT_NEAR(out[2 * 1], 0.0005f, 1e-6);
  EXPECT_NEAR(out[2 * 10], 0.005f, 1e-6);
  StopChannel(slow);

  // Rate 2 reads two source frames per output frame.
  ChannelPtr fast = AllocChannel();
  SetChannelRate(fast, 2.0f);
  PlaySound(CreateSound(ramp, 1, 44100), fast);
  out = Mix(10);
  EXPECT_NEAR(out[2 * 9], 0.018f, 1e-6);
  Mix(41);   // reaches the end
  EXPECT_FALSE(ChannelPlaying(fast));

  // A looping sound wraps to its start.
  ChannelPtr loop = PlaySound(CreateSound(ramp, 1, 44100, SOUND_LOOP));
  out = Mix(250);
  EXPECT_NEAR(out[2 * 99], 0.099f, 1e-6);
  EXPECT_NEAR(out[2 * 200], 0.0f, 1e-6);
  EXPECT_NEAR(out[2 * 249], 0.049f, 1e-6);
  EXPECT_TRUE(ChannelPlaying(loop));
  StopChannel(loop);
}

TEST_F(AudioTest, LoudMixIsRoundedOffBelowFullScale) {
  SoundPtr loud = CreateSound(std::vector<float>(100, 0.9f), 1, 44100);
  std::vector<ChannelPtr> channels;
  for (int i = 0; i < 4; ++i) channels.push_back(PlaySound(loud));
  auto out = Mix(50);
  for (float v : out) {
    EXPECT_LT(v, 1.0f);
    EXPECT_GT(v, 0.9f);
  }
}

TEST_F(AudioTest, StereoSoundKeepsItsSides) {
  SoundPtr s = CreateSound({0.3f, -0.2f, 0.3f, -0.2f}, 2, 44100);
  ASSERT_EQ(SoundFrames(s), 2u);
  ChannelPtr c = PlaySound(s);
  auto out = Mix(1);
  EXPECT_NEAR(out[0], 0.3f, 1e-6);
  EXPECT_NEAR(out[1], -0.2f, 1e-6);
}

TEST_F(AudioTest, SoundPlayedWithoutAChannelRunsToItsEnd) {
  PlaySound(CreateSound(std::vector<float>(100, 0.25f), 1, 44100));   // nobody keeps the channel
  auto out = Mix(100);
  EXPECT_NEAR(out[2 * 99], 0.25f, 1e-6);
  out = Mix(1);
  EXPECT_EQ(out[0], 0.0f);
}

TEST_F(AudioTest, ChannelHeldByAGlobalMayOutliveTheMixer) {
  gHeldUntilExit = AllocChannel();
  SetChannelVolume(gHeldUntilExit, 0.5f);
  EXPECT_FLOAT_EQ(ChannelVolume(gHeldUntilExit), 0.5f);   // its release at exit must not crash
}

}  // namespace
