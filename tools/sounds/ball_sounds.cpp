// The ball: a leather case full of air. It thumps low when it lands on grass, cracks and
// thumps harder off a boot, and sets a hollow metal post ringing.
#include <cmath>

#include "match_sounds.h"
#include "match_synth.h"

using namespace match;

namespace {

// A damped sine whose pitch falls from `fromHz` to `toHz`: the air inside the ball pushed in.
void Thump(std::vector<float>& s, double fromHz, double toHz, double fall, double decay, double gain) {
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate;
    phase += (toHz + (fromHz - toHz) * std::exp(-t / fall)) / kRate;
    s[i] += float(gain * std::min(1.0, t / 0.0015) * std::exp(-t / decay) * std::sin(2 * kPi * phase));
  }
}

// A ringing mode of the case or of a post.
void Mode(std::vector<float>& s, double hz, double decay, double gain, double delay = 0) {
  long at = long(delay * kRate);
  for (size_t i = 0; i < s.size(); ++i) {
    if (long(i) < at) continue;
    double t = double(long(i) - at) / kRate;
    s[i] += float(gain * std::min(1.0, t / 0.0008) * std::exp(-t / decay) * std::sin(2 * kPi * hz * t));
  }
}

// Filtered noise with a sharp start and an exponential fall: contact, grass, scuffs.
void Burst(std::vector<float>& s, double hz, double q, double decay, double gain, uint32_t seed, bool lowpass = false) {
  synth::Noise n(seed);
  synth::Svf f;
  f.Set(hz, q);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate;
    double e = std::min(1.0, t / 0.0005) * std::exp(-t / decay);
    if (e < 1e-5) break;
    double lp = f.Process(n.Next());
    s[i] += float(gain * e * (lowpass ? lp : f.band / q));
  }
}

std::vector<float> Outdoors(std::vector<float> mono, double wet) {
  std::vector<float> stereo(mono.size() * 2);
  for (size_t i = 0; i < mono.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = mono[i];
  AddEcho(stereo, wet, 1.2, 0.03);
  return ToMono(stereo);
}

}  // namespace

std::vector<float> Bounce() {
  std::vector<float> s(size_t(0.35 * kRate), 0.0f);
  Thump(s, 150, 92, 0.012, 0.035, 1.0);
  Mode(s, 410, 0.012, 0.22);
  Mode(s, 790, 0.008, 0.12);
  Burst(s, 1400, 0.7, 0.003, 0.5, 31, true);   // the case meeting the ground
  Burst(s, 4200, 1.2, 0.02, 0.35, 32);         // blades of grass brushed aside
  return FinishOnce(Outdoors(std::move(s), 0.12), 1, 0.55);
}

std::vector<float> Kick() {
  std::vector<float> s(size_t(0.45 * kRate), 0.0f);
  Burst(s, 5000, 0.7, 0.0018, 1.6, 41, true);   // the crack of boot on leather
  Thump(s, 125, 62, 0.018, 0.06, 1.0);
  Mode(s, 265, 0.022, 0.35);
  Mode(s, 610, 0.013, 0.22);
  Mode(s, 1180, 0.006, 0.14);
  Burst(s, 2600, 0.9, 0.03, 0.12, 42);          // a scuff of the boot through grass
  return FinishOnce(Outdoors(std::move(s), 0.15), 1, 0.75);
}

// A hollow aluminium post: the modes of a free bar (1 : 2.76 : 5.40 : 8.93), each doubled a
// hair apart by the tube's ovalling so they beat, under the thump of the ball itself.
std::vector<float> Post() {
  std::vector<float> s(size_t(2.2 * kRate), 0.0f);
  Thump(s, 140, 80, 0.012, 0.04, 0.8);
  Burst(s, 3500, 0.7, 0.0025, 1.2, 51, true);
  const double base = 523;
  const double ratios[] = {1.0, 2.76, 5.40, 8.93};
  const double decays[] = {0.95, 0.6, 0.33, 0.18};
  const double gains[] = {0.42, 0.55, 0.32, 0.16};
  for (int k = 0; k < 4; ++k) {
    Mode(s, base * ratios[k], decays[k], gains[k]);
    Mode(s, base * ratios[k] * 1.0035, decays[k] * 0.8, gains[k] * 0.6);
  }
  Mode(s, 1870, 0.25, 0.12);
  return FinishOnce(Outdoors(std::move(s), 0.25), 1, 0.8);
}
