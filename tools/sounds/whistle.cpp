// The referee's pea whistle: a bright tone near 3 kHz that the spinning pea chops into a fast
// warble, with the breath's hiss around it and the stands' echo behind.
#include <cmath>

#include "match_sounds.h"
#include "match_synth.h"

using namespace match;

namespace {

void Blast(std::vector<float>& stereo, double start, double length, double pitch, uint32_t seed) {
  Rng rng(seed);
  synth::Noise air(rng.Seed());
  synth::Svf breath, hiss;
  hiss.Set(6000, 0.7);
  Drift pressure(rng.Seed(), 0.12);
  const double f0 = 2950.0 * pitch;
  const long at = long(start * kRate);
  const long n = long((length + 0.06) * kRate);
  double phase = 0, pea = 0, peaHz = rng.Uniform(36, 42);
  for (long i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    // Blowing: a quick rise while the pitch settles, the pea spinning up, a short fall.
    double attack = std::min(1.0, t / 0.012);
    double release = t < length ? 1.0 : std::exp(-(t - length) / 0.012);
    double settle = 1.0 - 0.07 * std::exp(-t / 0.025) - (t > length ? 0.04 * (t - length) / 0.06 : 0.0);
    double spin = std::min(1.0, t / 0.06);
    pea += peaHz * (1.0 + 0.08 * std::sin(2 * kPi * 3.1 * t)) / kRate;
    if (pea >= 1.0) {
      pea -= 1.0;
      peaHz = std::fmin(46, std::fmax(32, peaHz + rng.Gauss() * 2.0));   // the pea never spins evenly
    }
    double m = 0.5 + 0.5 * std::cos(2 * kPi * pea);
    m = m * m * m;
    double hz = f0 * settle * (1.0 - 0.045 * spin * m) * (1.0 + 0.004 * pressure.Next());
    phase += hz / kRate;
    if (phase >= 1.0) phase -= 1.0;
    double tone = std::sin(2 * kPi * phase) + 0.14 * std::sin(4 * kPi * phase) + 0.04 * std::sin(6 * kPi * phase);
    if (i % 32 == 0) breath.Set(hz, 5);
    double w = air.Next();
    breath.Process(w);
    hiss.Process(w);
    double amp = attack * release * (1.0 - 0.65 * spin * m);
    double y = amp * (0.8 * tone + 0.35 * breath.band / 5 + 0.06 * hiss.high);
    long j = at + i;
    if (size_t(j) * 2 + 1 < stereo.size()) {
      stereo[size_t(j) * 2] += float(y);
      stereo[size_t(j) * 2 + 1] += float(y);
    }
  }
}

std::vector<float> Out(std::vector<float> stereo) {
  // A bright, open echo: the whistle carries across the ground and back off the stands.
  AddEcho(stereo, 0.3, 1.8, 0.045);
  return FinishOnce(ToMono(stereo), 1, 0.75);
}

}  // namespace

std::vector<float> Whistle() {
  auto s = StereoSilence(1.25);
  Blast(s, 0.0, 0.5, 1.0, 101);
  return Out(std::move(s));
}

// Full time: two short blasts and a long one.
std::vector<float> WhistleFinal() {
  auto s = StereoSilence(3.3);
  Blast(s, 0.0, 0.3, 1.0, 201);
  Blast(s, 0.48, 0.3, 1.0, 202);
  Blast(s, 0.98, 1.4, 1.0, 203);
  return Out(std::move(s));
}
