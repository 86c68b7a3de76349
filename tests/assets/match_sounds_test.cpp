// The match sounds as the mixer meets them: every file is there and decodes, is as long as its
// use needs, stays below full scale with no offset; the loops join their own start without a
// click; the crowd is broadband noise and voices rather than a tone, the whistle is a whistle
// and the ball thumps low. A spectrogram of each sound is left in artifacts/sounds/ of the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/pixmap.h"
#include "sounds/fft.h"

namespace {

const std::string kMatchSounds = std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/Media/Match/Sounds/";
constexpr double kRate = 44100.0;
constexpr double kPi = 3.14159265358979323846;

struct Expect {
  const char* name;
  int channels;
  double minSeconds, maxSeconds;
  bool loops;
};

// Loops are long enough not to be heard repeating; the chants follow one another, so each is a
// full chant; the ball and the players are short so a quick series does not smear.
const std::vector<Expect> kFiles = {
    {"Whistle.ogg", 1, 0.3, 1.5, false},       {"WhistleFinal.ogg", 1, 2.0, 4.0, false},
    {"CrowdAmbience.ogg", 2, 10, 20, true},    {"CrowdHorns.ogg", 2, 10, 20, true},
    {"CrowdChant1.ogg", 2, 5, 14, false},      {"CrowdChant2.ogg", 2, 5, 14, false},
    {"CrowdChant3.ogg", 2, 5, 14, false},      {"CrowdChant4.ogg", 2, 5, 14, false},
    {"CrowdChant5.ogg", 2, 5, 14, false},      {"CrowdChant6.ogg", 2, 5, 14, false},
    {"CrowdChant7.ogg", 2, 5, 14, false},      {"CrowdChant8.ogg", 2, 5, 14, false},
    {"CrowdGoal.ogg", 2, 4, 12, false},        {"CrowdOh.ogg", 2, 1.5, 5, false},
    {"CrowdBoo.ogg", 2, 2, 6, false},          {"Bounce.ogg", 1, 0.1, 0.6, false},
    {"Kick.ogg", 1, 0.1, 0.6, false},          {"Post.ogg", 1, 0.5, 3, false},
    {"Slide.ogg", 1, 0.3, 1.2, false},         {"Oof.ogg", 1, 0.2, 1.0, false},
    {"Rain.ogg", 2, 10, 20, true},
};

// One channel, or the middle of two.
std::vector<float> Mid(const SoundPtr& sound) {
  const std::vector<float>& s = SoundSamples(sound);
  if (SoundChannels(sound) == 1) return s;
  std::vector<float> mid(s.size() / 2);
  for (size_t i = 0; i < mid.size(); ++i) mid[i] = 0.5f * (s[2 * i] + s[2 * i + 1]);
  return mid;
}

std::vector<float> Channel(const SoundPtr& sound, int c) {
  const std::vector<float>& s = SoundSamples(sound);
  const size_t n = size_t(SoundChannels(sound));
  std::vector<float> out(s.size() / n);
  for (size_t i = 0; i < out.size(); ++i) out[i] = s[i * n + size_t(c)];
  return out;
}

double Rms(const std::vector<float>& s, size_t from, size_t to) {
  to = std::min(to, s.size());
  if (from >= to) return 0;
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(to - from));
}

// How far the step from the last sample back to the first stands out from the steps inside the
// file, in standard deviations of those steps. A loop cut without care clicks at its seam.
double SeamJump(const std::vector<float>& s) {
  double sum = 0;
  for (size_t i = 1; i < s.size(); ++i) sum += double(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
  double sd = std::sqrt(sum / double(s.size() - 1));
  return sd > 0 ? std::fabs(double(s.front()) - s.back()) / sd : 0.0;
}

constexpr size_t kFftSize = 2048;

// Power spectrum of a Hann-windowed frame from `at` (the window made once: the tests take some
// thousands of spectra).
std::vector<double> Power(const std::vector<float>& s, size_t at) {
  static const std::vector<double> window = [] {
    std::vector<double> w(kFftSize);
    for (size_t i = 0; i < kFftSize; ++i) w[i] = 0.5 - 0.5 * std::cos(2 * kPi * double(i) / double(kFftSize));
    return w;
  }();
  std::vector<double> re(kFftSize), im(kFftSize, 0.0);
  for (size_t i = 0; i < kFftSize; ++i) re[i] = at + i < s.size() ? window[i] * s[at + i] : 0.0;
  Fft(re, im, false);
  std::vector<double> p(kFftSize / 2);
  for (size_t k = 0; k < p.size(); ++k) p[k] = re[k] * re[k] + im[k] * im[k];
  return p;
}

// The spectrum averaged over the whole sound.
std::vector<double> AverageSpectrum(const std::vector<float>& s) {
  std::vector<double> sum(kFftSize / 2, 0.0);
  for (size_t at = 0; at + kFftSize <= std::max(s.size(), kFftSize); at += kFftSize) {
    std::vector<double> p = Power(s, at);
    for (size_t k = 0; k < sum.size(); ++k) sum[k] += p[k];
  }
  return sum;
}

double Hz(size_t bin) { return double(bin) * kRate / double(kFftSize); }

struct Shape {
  double low = 0, mid = 0, high = 0;   // shares of the power below 500 Hz, up to 4 kHz, above
  double flatness = 0;                 // geometric over arithmetic mean of 100 Hz - 8 kHz
  int bands = 0;                       // third-octave bands of 100 Hz - 8 kHz within 30 dB of the loudest
  double peakHz = 0;                   // the strongest frequency
};

Shape Measure(const std::vector<float>& s) {
  std::vector<double> p = AverageSpectrum(s);
  Shape sh;
  double total = 0, logSum = 0, linSum = 0;
  size_t count = 0, top = 1;
  for (size_t k = 1; k < p.size(); ++k) {
    double hz = Hz(k);
    total += p[k];
    (hz < 500 ? sh.low : hz < 4000 ? sh.mid : sh.high) += p[k];
    if (hz >= 100 && hz <= 8000) {
      logSum += std::log(p[k] + 1e-20);
      linSum += p[k];
      ++count;
    }
    if (p[k] > p[top]) top = k;
  }
  if (total <= 0) return sh;
  sh.low /= total;
  sh.mid /= total;
  sh.high /= total;
  sh.flatness = std::exp(logSum / double(count)) / (linSum / double(count));
  sh.peakHz = Hz(top);
  // A tone fills one or two bands, noise and voices fill them all.
  std::vector<double> band;
  for (double lo = 100; lo < 8000; lo *= std::pow(2.0, 1.0 / 3.0)) {
    double hi = lo * std::pow(2.0, 1.0 / 3.0), sum = 0;
    for (size_t k = 1; k < p.size(); ++k)
      if (Hz(k) >= lo && Hz(k) < hi) sum += p[k];
    band.push_back(sum);
  }
  double loudest = *std::max_element(band.begin(), band.end());
  for (double b : band) sh.bands += b > loudest * 1e-3 ? 1 : 0;
  return sh;
}

// A spectrogram: time across, a logarithmic frequency axis from 40 Hz to 16 kHz up, loudness
// in colour over 90 dB, faint lines at 100 Hz, 1 kHz and 10 kHz.
void SaveSpectrogram(const std::vector<float>& s, const std::string& path) {
  const int height = 320;
  const size_t hop = std::max<size_t>(64, s.size() / 900);
  const int width = int(std::max<size_t>(1, (s.size() + hop - 1) / hop));
  std::vector<std::vector<double>> cols;
  double top = 1e-20;
  for (int x = 0; x < width; ++x) {
    size_t at = size_t(x) * hop;
    cols.push_back(Power(s, at >= kFftSize / 2 ? at - kFftSize / 2 : 0));
    for (double v : cols.back()) top = std::max(top, v);
  }
  PixmapPtr pic = CreatePixmap(width, height);
  const double lo = std::log(40.0), hi = std::log(16000.0);
  for (int y = 0; y < height; ++y) {
    double hz = std::exp(lo + (hi - lo) * double(height - 1 - y) / double(height - 1));
    size_t bin = std::min(kFftSize / 2 - 1, size_t(hz * double(kFftSize) / kRate + 0.5));
    bool grid = false;
    for (double g : {100.0, 1000.0, 10000.0}) {
      int gy = int(double(height - 1) * (1.0 - (std::log(g) - lo) / (hi - lo)) + 0.5);
      grid = grid || gy == y;
    }
    for (int x = 0; x < width; ++x) {
      double db = 10.0 * std::log10(cols[size_t(x)][bin] / top + 1e-12);
      double v = std::clamp((db + 90.0) / 90.0, 0.0, 1.0);
      // Black, through violet and red, to yellow-white.
      int r = int(255 * std::clamp(v * 1.6 - 0.1, 0.0, 1.0));
      int g = int(255 * std::clamp(v * 2.0 - 1.0, 0.0, 1.0));
      int b = int(255 * std::clamp(v < 0.5 ? v * 1.4 : 0.7 - (v - 0.5) * 1.4 + std::max(0.0, v - 0.85) * 6, 0.0, 1.0));
      if (grid) r = std::max(r, 60), g = std::max(g, 60), b = std::max(b, 60);
      WritePixel(pic, x, y, int(0xff000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b)));
    }
  }
  ASSERT_TRUE(SavePixmapPNG(pic, path)) << path;
}

TEST(MatchSounds, EveryFileDecodesAtASensibleLengthAndLevel) {
  for (const Expect& e : kFiles) {
    SCOPED_TRACE(e.name);
    SoundPtr sound = LoadSound(kMatchSounds + e.name, e.loops ? SOUND_LOOP : 0);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(SoundSampleRate(sound), 44100);
    EXPECT_EQ(SoundChannels(sound), e.channels);
    double seconds = double(SoundFrames(sound)) / kRate;
    EXPECT_GE(seconds, e.minSeconds);
    EXPECT_LE(seconds, e.maxSeconds);
    for (int c = 0; c < e.channels; ++c) {
      std::vector<float> s = Channel(sound, c);
      float peak = 0;
      double sum = 0;
      bool finite = true;
      for (float v : s) {
        peak = std::max(peak, std::fabs(v));
        sum += v;
        finite = finite && std::isfinite(v);
      }
      EXPECT_TRUE(finite);
      EXPECT_LT(peak, 0.95f);   // below full scale, with room for the decoder's overshoot
      EXPECT_GT(peak, 0.2f);    // and plainly audible
      EXPECT_LT(std::fabs(sum / double(s.size())), 0.003);   // no offset
      if (!e.loops) {
        EXPECT_LT(std::fabs(s.back()), 0.02f);   // not cut off at the end
      }
    }
  }
}

TEST(MatchSounds, SeamMeasureCatchesACutLoop) {
  // A tone of whole cycles joins its start; one cut mid-cycle jumps.
  std::vector<float> whole(4410), cut(4410 + 37);
  for (size_t i = 0; i < whole.size(); ++i) whole[i] = float(0.5 * std::sin(2 * kPi * 100.0 * double(i) / kRate));
  for (size_t i = 0; i < cut.size(); ++i) cut[i] = float(0.5 * std::sin(2 * kPi * 100.0 * double(i) / kRate));
  EXPECT_LT(SeamJump(whole), 1.5);
  EXPECT_GT(SeamJump(cut), 5.0);
}

TEST(MatchSounds, LoopsJoinTheirStartWithoutAClickOrAStep) {
  for (const Expect& e : kFiles) {
    if (!e.loops) continue;
    SCOPED_TRACE(e.name);
    SoundPtr sound = LoadSound(kMatchSounds + e.name, SOUND_LOOP);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(SoundLoops(sound));
    for (int c = 0; c < e.channels; ++c) {
      std::vector<float> s = Channel(sound, c);
      EXPECT_LT(SeamJump(s), 4.0) << "channel " << c;
      // No step in loudness either: the last and the first 100 ms are alike, and like the rest.
      const size_t w = size_t(0.1 * kRate);
      double before = Rms(s, s.size() - w, s.size()), after = Rms(s, 0, w), all = Rms(s, 0, s.size());
      EXPECT_NEAR(before / after, 1.0, 0.45) << "channel " << c;
      EXPECT_NEAR(after / all, 1.0, 0.5) << "channel " << c;
      // And it sounds all the way through: a steady bed, no dropouts.
      for (size_t at = 0; at + w <= s.size(); at += w)
        EXPECT_GT(Rms(s, at, at + w), 0.3 * all) << "quiet at " << double(at) / kRate << " s";
    }
  }
}

TEST(MatchSounds, CrowdAndRainAreBroadbandNoiseNotTones) {
  for (const char* name : {"CrowdAmbience.ogg", "CrowdGoal.ogg", "CrowdOh.ogg", "CrowdBoo.ogg", "CrowdChant1.ogg",
                           "CrowdChant2.ogg", "CrowdChant3.ogg", "CrowdChant4.ogg", "CrowdChant5.ogg",
                           "CrowdChant6.ogg", "CrowdChant7.ogg", "CrowdChant8.ogg", "Rain.ogg", "Slide.ogg"}) {
    SCOPED_TRACE(name);
    SoundPtr sound = LoadSound(kMatchSounds + name);
    ASSERT_NE(sound, nullptr);
    Shape sh = Measure(Mid(sound));
    EXPECT_GE(sh.bands, 16) << "strongest at " << sh.peakHz << " Hz";
    EXPECT_GT(sh.mid, 0.1);   // voices, hands and drops live in the middle
  }
  // The horns are many buzzing notes: tonal, but no single pure line, and bright.
  Shape horns = Measure(Mid(LoadSound(kMatchSounds + "CrowdHorns.ogg")));
  EXPECT_GE(horns.bands, 14);
  EXPECT_GT(horns.mid, 0.3);
  EXPECT_GT(horns.peakHz, 200);
  // The rain hisses: more of it up high than any crowd.
  Shape rain = Measure(Mid(LoadSound(kMatchSounds + "Rain.ogg")));
  Shape crowd = Measure(Mid(LoadSound(kMatchSounds + "CrowdAmbience.ogg")));
  EXPECT_GT(rain.high, 2 * crowd.high);
}

TEST(MatchSounds, WhistleBallAndPlayersSitWhereTheyShould) {
  struct Case {
    const char* name;
    double peakFrom, peakTo;   // the strongest frequency
    double minLow, maxLow;     // share of the power below 500 Hz
  };
  const Case cases[] = {
      {"Whistle.ogg", 2400, 3600, 0.0, 0.05},      {"WhistleFinal.ogg", 2400, 3600, 0.0, 0.05},
      {"Bounce.ogg", 50, 500, 0.5, 1.0},           {"Kick.ogg", 40, 700, 0.4, 1.0},
      {"Post.ogg", 400, 6000, 0.0, 0.6},           {"Oof.ogg", 80, 1200, 0.05, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shape sh = Measure(Mid(LoadSound(kMatchSounds + c.name)));
    EXPECT_GE(sh.peakHz, c.peakFrom);
    EXPECT_LE(sh.peakHz, c.peakTo);
    EXPECT_GE(sh.low, c.minLow);
    EXPECT_LE(sh.low, c.maxLow);
  }
  // The final whistle is three blasts: three rises out of near silence, the last the longest.
  std::vector<float> s = Mid(LoadSound(kMatchSounds + "WhistleFinal.ogg"));
  const size_t w = size_t(0.05 * kRate);   // over two turns of the pea, which chops the tone
  double top = 0;
  for (size_t at = 0; at + w <= s.size(); at += w) top = std::max(top, Rms(s, at, at + w));
  std::vector<double> blasts;   // lengths in seconds
  bool on = false;
  size_t start = 0;
  for (size_t at = 0; at + w <= s.size(); at += w) {
    bool loud = Rms(s, at, at + w) > 0.3 * top;
    if (loud && !on) start = at;
    if (!loud && on) blasts.push_back(double(at - start) / kRate);
    on = loud;
  }
  ASSERT_EQ(blasts.size(), 3u);
  EXPECT_GT(blasts[2], 2 * blasts[0]);
  EXPECT_GT(blasts[2], 2 * blasts[1]);
}

TEST(MatchSounds, ChantsFollowOneAnotherAndDiffer) {
  std::vector<std::vector<double>> envelopes;
  for (int i = 1; i <= 8; ++i) {
    std::string name = "CrowdChant" + std::to_string(i) + ".ogg";
    SCOPED_TRACE(name);
    std::vector<float> s = Mid(LoadSound(kMatchSounds + name));
    ASSERT_FALSE(s.empty());
    // Played back to back, a chant starts at once and carries on to near its end.
    const size_t w = size_t(0.05 * kRate);
    double all = Rms(s, 0, s.size());
    EXPECT_GT(Rms(s, 0, 4 * w), 0.2 * all) << "slow to start";
    EXPECT_GT(Rms(s, s.size() - 30 * w, s.size() - 10 * w), 0.05 * all) << "a long silence at the end";
    // The rhythm: loudness in 50 ms steps over the first five seconds.
    std::vector<double> env;
    for (size_t at = 0; at + w <= size_t(5 * kRate) && at + w <= s.size(); at += w) env.push_back(Rms(s, at, at + w));
    envelopes.push_back(env);
  }
  // No two chants share a rhythm.
  auto correlation = [](const std::vector<double>& a, const std::vector<double>& b) {
    size_t n = std::min(a.size(), b.size());
    double ma = 0, mb = 0;
    for (size_t i = 0; i < n; ++i) ma += a[i], mb += b[i];
    ma /= double(n);
    mb /= double(n);
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < n; ++i) {
      ab += (a[i] - ma) * (b[i] - mb);
      aa += (a[i] - ma) * (a[i] - ma);
      bb += (b[i] - mb) * (b[i] - mb);
    }
    return ab / std::sqrt(aa * bb + 1e-30);
  };
  for (size_t i = 0; i < envelopes.size(); ++i)
    for (size_t j = i + 1; j < envelopes.size(); ++j)
      EXPECT_LT(correlation(envelopes[i], envelopes[j]), 0.9) << "chants " << i + 1 << " and " << j + 1;
}

TEST(MatchSounds, SpectrogramsForListening) {
  const std::string dir = std::string(CORVANE_BUILD_DIR) + "/artifacts/sounds";
  ASSERT_TRUE(CreateDir(dir, 1));
  for (const Expect& e : kFiles) {
    SoundPtr sound = LoadSound(kMatchSounds + e.name);
    ASSERT_NE(sound, nullptr) << e.name;
    std::string base = e.name;
    base = base.substr(0, base.size() - 4);
    SaveSpectrogram(Mid(sound), dir + "/" + base + ".png");
  }
}

}  // namespace
