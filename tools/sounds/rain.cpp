// A steady downpour: a broad hiss of countless drops, the drum of rain on the stand roofs,
// single drops pattering near by and heavier splashes, drifting in gusts. Loops seamlessly.
#include <cmath>

#include "match_sounds.h"
#include "match_synth.h"

using namespace match;

namespace {

void Drop(std::vector<float>& s, double time, double hz, double decay, double gain, double pan) {
  double gl = std::cos((pan + 1.0) * kPi / 4.0), gr = std::sin((pan + 1.0) * kPi / 4.0);
  long at = long(time * kRate), n = long(decay * 6 * kRate);
  for (long i = 0; i < n; ++i) {
    size_t j = size_t(at + i) * 2;
    if (j + 1 >= s.size()) return;
    double t = double(i) / kRate;
    // The pitch of a drop's bubble rises as it closes.
    double y = gain * std::exp(-t / decay) * std::min(1.0, t / 0.0002) * std::sin(2 * kPi * hz * t * (1.0 + 2.0 * t));
    s[j] += float(y * gl);
    s[j + 1] += float(y * gr);
  }
}

}  // namespace

std::vector<float> Rain() {
  const double warm = 0.5, length = 12.0, fade = 1.5;
  const double total = warm + length + fade;
  auto s = StereoSilence(total);
  Rng rng(91);
  synth::Noise common(rng.Seed()), left(rng.Seed()), right(rng.Seed());
  Pink roofL(rng.Seed()), roofR(rng.Seed());
  synth::Svf hiL, hiR, loL, loR, roofFL, roofFR;
  hiL.Set(600, 0.6);
  hiR.Set(600, 0.6);
  loL.Set(7500, 0.6);
  loR.Set(7500, 0.6);
  roofFL.Set(300, 0.7);
  roofFR.Set(300, 0.7);
  Drift gust(rng.Seed(), 2.5), gustR(rng.Seed(), 3.1);
  for (size_t i = 0; i < s.size() / 2; ++i) {
    double c = common.Next();
    double g = 1.0 + 0.22 * gust.Next();
    double gR = g + 0.08 * gustR.Next();
    hiL.Process(0.6 * c + 0.8 * left.Next());
    hiR.Process(0.6 * c + 0.8 * right.Next());
    double wl = loL.Process(hiL.high), wr = loR.Process(hiR.high);
    double rl = roofFL.Process(roofL.Next()), rr = roofFR.Process(roofR.Next());
    s[2 * i] = float(0.4 * g * wl + 0.45 * rl);
    s[2 * i + 1] = float(0.4 * gR * wr + 0.45 * rr);
  }
  // Drops near by: small bright ticks, thousands a second.
  for (double t = 0; t < total; t += -std::log(std::max(1e-9, rng.Uniform())) / 2200.0)
    Drop(s, t, rng.Uniform(2200, 7500), rng.Uniform(0.0005, 0.0018), 0.12 * -std::log(std::max(1e-9, rng.Uniform())),
         rng.Uniform(-0.9, 0.9));
  // Heavier splashes on the hoardings and the stand roofs.
  for (double t = 0; t < total; t += -std::log(std::max(1e-9, rng.Uniform())) / 70.0)
    Drop(s, t, rng.Uniform(700, 2200), rng.Uniform(0.003, 0.008), rng.Uniform(0.05, 0.2), rng.Uniform(-0.8, 0.8));
  AddEcho(s, 0.2, 1.0, 0.02);
  Band(s, 2, 70, 14000);   // the roof's drumming, without a sub-bass rumble
  return FinishLoop(std::move(s), 2, warm, length, fade, 0.45);
}
