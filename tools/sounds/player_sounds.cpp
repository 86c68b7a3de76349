// The players: the scrape of a sliding tackle across wet turf and the grunt of a man winded
// as he falls.
#include <cmath>

#include "match_sounds.h"
#include "match_synth.h"

using namespace match;

std::vector<float> Slide() {
  const double length = 0.8;
  std::vector<float> s(size_t(length * kRate), 0.0f);
  Rng rng(61);
  synth::Noise white(rng.Seed());
  synth::Svf scrape, drag, tear;
  drag.Set(380, 0.7);
  double grain = 0, crackle = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate;
    // The slide slows down: the scrape darkens and dies away.
    double speed = t < 0.32 ? 1.0 : std::exp(-(t - 0.32) / 0.13);
    double env = std::min(1.0, t / 0.025) * speed;
    if (i % 32 == 0) {
      scrape.Set(1200 + 1400 * speed, 0.8);
      tear.Set(3000 + 2000 * speed, 2.0);
    }
    double w = white.Next();
    scrape.Process(w);
    drag.Process(w);
    tear.Process(white.Next());
    // Blades of grass tear in little bursts: a rough, grainy rasp rather than steady hiss.
    if (rng.Chance(170.0 / kRate)) crackle += rng.Uniform(0.5, 1.5);
    crackle *= 0.9965;
    grain += (rng.Uniform() - grain) * 0.02;
    double y = env * (0.55 * scrape.band * (0.6 + 0.8 * grain) + 0.5 * drag.band + 0.35 * tear.band * crackle);
    // The body meeting the ground.
    y += 0.5 * std::exp(-t / 0.05) * std::min(1.0, t / 0.002) * std::sin(2 * kPi * 70 * t);
    s[i] = float(y);
  }
  return FinishOnce(std::move(s), 1, 0.6);
}

std::vector<float> Oof() {
  auto st = StereoSilence(0.6);
  Voice v;
  v.seed = 71;
  v.breath = 0.4;
  v.jitterCents = 45;
  v.vibratoCents = 0;
  v.brightness = 4000;
  v.attack = 0.008;
  v.release = 0.06;
  v.glide = 0.01;
  v.formantScale = 0.96;
  // A pressed "uh" forced out, falling in pitch, and the air going out after it.
  Sing(st, {{0.02, 0.2, 51, '@', 0, 'u', -6, 1.0}}, v);
  Voice out = v;
  out.voiced = 0;
  out.breath = 1.0;
  out.seed = 72;
  out.attack = 0.03;
  out.release = 0.08;
  Sing(st, {{0.2, 0.14, 44, 'u', 0, 0, 0, 0.28}}, out);
  AddEcho(st, 0.1, 1.0, 0.03);
  return FinishOnce(ToMono(st), 1, 0.6);
}
