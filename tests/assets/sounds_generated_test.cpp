// The generated sounds as a listener meets them: the theme plays for 2:19 without clicks or
// clipping and joins its own start quietly; the interface sounds are short and clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace {

struct Levels {
  float peak = 0, maxJump = 0;
  double mean = 0;
};

Levels Measure(const std::vector<float>& s) {
  Levels l;
  double sum = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    l.peak = std::max(l.peak, std::fabs(s[i]));
    if (i > 0) l.maxJump = std::max(l.maxJump, std::fabs(s[i] - s[i - 1]));
    sum += s[i];
  }
  l.mean = s.empty() ? 0 : sum / double(s.size());
  return l;
}

double Rms(const std::vector<float>& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(to - from));
}

TEST(GeneratedSounds, ThemePlaysCleanlyForTwoMinutesNineteen) {
  SoundPtr theme = LoadSound("incbin::Inc/ThemeMono.ogg");
  ASSERT_NE(theme, nullptr);
  ASSERT_EQ(SoundChannels(theme), 1);
  ASSERT_EQ(SoundSampleRate(theme), 44100);
  double seconds = double(SoundFrames(theme)) / 44100.0;
  EXPECT_NEAR(seconds, 139.0, 1.0);

  const std::vector<float>& s = SoundSamples(theme);
  Levels l = Measure(s);
  EXPECT_LT(l.peak, 0.98f);      // below full scale: nothing clipped
  EXPECT_GT(l.peak, 0.5f);       // and not timid
  EXPECT_LT(l.maxJump, 0.75f);   // no clicks
  EXPECT_LT(std::fabs(l.mean), 0.002);

  // The loop joins quietly: silence at both ends.
  for (size_t i = 0; i < 20; ++i) {
    EXPECT_LT(std::fabs(s[i]), 0.02f);
    EXPECT_LT(std::fabs(s[s.size() - 1 - i]), 0.02f);
  }
  // Music all the way through: no dropouts before the final fade.
  const size_t second = 44100;
  for (size_t at = 0; at + 2 * second < s.size() - 2 * second; at += second)
    EXPECT_GT(Rms(s, at, at + 2 * second), 0.03) << "quiet at " << at / second << " s";
}

TEST(GeneratedSounds, InterfaceSoundsAreShortAndClean) {
  const std::string dir = std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/Media/Sounds/";
  for (const char* name : {"Click.ogg", "SelectActivity.ogg", "Open.ogg", "Cancel.ogg", "Error.ogg", "Success_1.ogg",
                           "Success_2.ogg", "Success_3.ogg", "Achievement.ogg", "SkillsUp.ogg", "News.ogg", "Rest.ogg"}) {
    SoundPtr sound = LoadSound(dir + name);
    ASSERT_NE(sound, nullptr) << name;
    EXPECT_EQ(SoundSampleRate(sound), 44100) << name;
    EXPECT_EQ(SoundChannels(sound), 1) << name;
    double seconds = double(SoundFrames(sound)) / 44100.0;
    EXPECT_GT(seconds, 0.05) << name;
    EXPECT_LT(seconds, 1.5) << name;
    const std::vector<float>& s = SoundSamples(sound);
    Levels l = Measure(s);
    EXPECT_LT(l.peak, 0.9f) << name;
    EXPECT_GT(l.peak, 0.15f) << name;
    EXPECT_LT(std::fabs(l.mean), 0.005) << name;
    EXPECT_LT(std::fabs(s.back()), 0.02f) << name;   // no cut-off at the end
  }
  // The button click is the shortest, so rapid clicks do not queue up behind it.
  EXPECT_LT(SoundFrames(LoadSound(dir + "Click.ogg")), SoundFrames(LoadSound(dir + "SelectActivity.ogg")));
}

}  // namespace
