// The stands: the murmur of a full stadium, the drone of the plastic horns, and the crowd's
// reactions (the roar at a goal, the groan at a near miss, the boos at a foul). A crowd is
// built from three layers: a wash of shaped noise (the thousands too far to tell apart),
// several dozen voices with their own pitch, timing and throat (the fans near by), and the
// stadium's echo over both.
#include <cmath>
#include <functional>

#include "match_sounds.h"
#include "match_synth.h"

using namespace match;

namespace {

// The wash of a crowd: pink noise with the hump of speech around 500 Hz and 1.5 kHz, drifting
// in level, its loudness over time given by `level` (seconds -> gain).
void Murmur(std::vector<float>& s, uint32_t seed, double gain, double brightness,
            const std::function<double(double)>& level) {
  Rng rng(seed);
  Pink common(rng.Seed()), left(rng.Seed()), right(rng.Seed());
  Drift swellL(rng.Seed(), 1.8), swellR(rng.Seed(), 2.3);
  synth::Svf f1[2], f2[2], hp[2], lp[2];
  for (int c = 0; c < 2; ++c) {
    f1[c].Set(520, 1.0);
    f2[c].Set(1500 * brightness, 1.3);
    hp[c].Set(170, 0.7);
    lp[c].Set(3600 * brightness, 0.6);
  }
  for (size_t i = 0; i < s.size() / 2; ++i) {
    double t = double(i) / kRate;
    double l = level(t);
    double cm = common.Next();
    double in[2] = {0.6 * cm + 0.8 * left.Next(), 0.6 * cm + 0.8 * right.Next()};
    double sw[2] = {1.0 + 0.2 * swellL.Next(), 1.0 + 0.2 * swellR.Next()};
    for (int c = 0; c < 2; ++c) {
      f1[c].Process(in[c]);
      f2[c].Process(in[c]);
      hp[c].Process(0.5 * in[c] + f1[c].band + 0.7 * f2[c].band);
      double y = lp[c].Process(hp[c].high);
      s[2 * i + size_t(c)] += float(gain * l * sw[c] * y);
    }
  }
}

const char kVowels[] = {'a', 'e', 'i', 'o', 'u', '@', 'a', 'e', 'o', '@'};
const char kCallOnsets[] = {'h', 'k', 0};
const char kOnsets[] = {0, 't', 'd', 'k', 'p', 'b', 's', 'f', 'h', 'n', 'm', 'l', 0, 'n', 't'};

// A fan talking to his neighbour: phrases of random syllables with a falling intonation.
std::vector<Syllable> Chatter(Rng& rng, double from, double to, double baseNote) {
  std::vector<Syllable> line;
  double t = from + rng.Uniform(0, 1.0);
  while (t < to) {
    int count = rng.Int(2, 9);
    double note = baseNote + rng.Uniform(-1, 3);
    for (int k = 0; k < count && t < to; ++k) {
      Syllable s;
      s.start = t;
      s.length = rng.Uniform(0.09, 0.24);
      s.note = note + rng.Uniform(-1.5, 1.5);
      s.vowel = kVowels[rng.Int(0, 9)];
      s.onset = kOnsets[rng.Int(0, 14)];
      s.bend = rng.Uniform(-2.5, 1.5);
      s.level = rng.Uniform(0.6, 1.0);
      line.push_back(s);
      t += s.length + rng.Uniform(0.01, 0.07);
      note -= rng.Uniform(0.1, 0.6);
    }
    t += rng.Uniform(0.25, 1.6);
  }
  return line;
}

// A plastic horn: one buzzing note, blown again and again. Its pitch scoops up as the lips
// find it; the narrow bore gives a hard, nasal tone.
void Horn(std::vector<float>& s, Rng& rng, double from, double to, double note, double gain, double pan,
          double busy) {
  double gl = std::cos((pan + 1.0) * kPi / 4.0), gr = std::sin((pan + 1.0) * kPi / 4.0);
  synth::Pulse lips(rng.Uniform(0.12, 0.22), rng.Uniform());
  synth::Saw edge(rng.Uniform());
  synth::Svf bell, bore, top;
  bell.Set(rng.Uniform(850, 1250), 1.6);
  bore.Set(200, 0.7);
  top.Set(4200, 0.7);
  synth::Noise rasp(rng.Seed());
  Drift wander(rng.Seed(), 0.7 / 16);   // stepped once every 16 samples
  const double hz0 = synth::MidiToHz(note);
  double t = from + rng.Uniform(0, 1.5) * (1.0 - busy);
  while (t < to) {
    double len = rng.Uniform(0.6, 3.5), gap = rng.Uniform(0.1, 1.3) * (1.3 - busy);
    double attack = rng.Uniform(0.04, 0.12), loud = rng.Uniform(0.6, 1.0);
    long a = long(t * kRate), n = long((len + 0.1) * kRate);
    double flutter = 0, hz = hz0, env = 0;
    for (long i = 0; i < n; ++i) {
      size_t j = size_t(a + i) * 2;
      if (j + 1 >= s.size()) break;
      if (i % 16 == 0) {   // the pitch and the breath move slowly: a control-rate step
        double u = double(i) / kRate;
        env = std::min(1.0, u / attack) * (u < len ? 1.0 : std::exp(-(u - len) / 0.03));
        double cents = -70.0 * std::exp(-u / 0.05) + 8.0 * wander.Next() - (u > len ? 40.0 * (u - len) / 0.1 : 0.0);
        hz = hz0 * std::pow(2.0, cents / 1200.0);
      }
      flutter += (rasp.Next() - flutter) * 0.01;
      double x = lips.Next(hz) + 0.5 * edge.Next(hz);
      bell.Process(x);
      bore.Process(x + 2.0 * bell.band / 1.6);
      double y = top.Process(bore.high) * env * loud * gain * (1.0 + 0.6 * flutter);
      s[j] += float(y * gl);
      s[j + 1] += float(y * gr);
    }
    t += len + gap;
  }
}

void HornSection(std::vector<float>& s, Rng& rng, int horns, double from, double to, double gain, double busy) {
  for (int h = 0; h < horns; ++h) {
    // Mostly the same cheap horn a little out of tune; some a size apart; some overblown.
    double note = 58 + rng.Gauss() * 0.25;
    double r = rng.Uniform();
    double g = gain * rng.Uniform(0.3, 1.0);
    if (r < 0.12) note -= 2;
    else if (r < 0.2) note += 1;
    else if (r < 0.28) {
      note += 12 + 7;
      g *= 0.35;
    }
    Horn(s, rng, from, to, note, g, rng.Uniform(-0.9, 0.9), busy);
  }
}

// A whole stand on one vowel: many voices with the given line, drawn at random.
void Stand(std::vector<float>& s, Rng& rng, int voices, const std::function<std::vector<Syllable>(Rng&, bool)>& line,
           const std::function<void(Voice&, Rng&)>& style, double timeSpread, double highShare, double gain) {
  for (int k = 0; k < voices; ++k) {
    Voice v = CrowdVoice(rng, 35, timeSpread, highShare, 0.95);
    v.gain *= gain;
    style(v, rng);
    bool high = v.octave > 0;
    Sing(s, line(rng, high), v);
  }
}

}  // namespace

// ---- The murmur of a full stadium (loops) ----

std::vector<float> CrowdAmbience() {
  const double warm = 1.5, length = 16.0, fade = 2.0, total = warm + length + fade;
  auto s = StereoSilence(total);
  Rng rng(1001);
  Murmur(s, rng.Seed(), 1.0, 1.0, [](double) { return 1.0; });
  // The near fans talking, calling out, whistling, a few clapping.
  auto talk = StereoSilence(total);
  for (int k = 0; k < 34; ++k) {
    Voice v = CrowdVoice(rng, 0, 0, 0.25, 0.95);
    v.vibratoCents = 0;
    v.glide = 0.02;
    v.attack = 0.02;
    v.release = 0.05;
    v.gain *= rng.Uniform(0.15, 0.5);
    Sing(talk, Chatter(rng, 0.0, total, rng.Uniform(44, 52)), v);
  }
  for (double t = rng.Uniform(0, 1); t < total; t += rng.Uniform(0.8, 2.2)) {
    Voice v = CrowdVoice(rng, 0, 0, 0.2, 0.95);
    v.brightness = 6000;
    v.breath = 0.25;
    v.gain *= rng.Uniform(0.4, 0.9);
    Syllable call{0, rng.Uniform(0.25, 0.6), rng.Uniform(55, 62), "aeo"[rng.Int(0, 2)], kCallOnsets[rng.Int(0, 2)],
                  rng.Chance(0.4) ? 'i' : char(0), rng.Uniform(-4, 1), 1.0};
    Sing(talk, {call}, v, t);
  }
  for (double t = rng.Uniform(0, 2); t < total; t += rng.Uniform(2.0, 4.5)) {
    double hz = rng.Uniform(2200, 3200);
    FanWhistle(talk, t, rng.Uniform(0.3, 0.9), hz, hz * rng.Uniform(0.85, 1.2), 0.05, rng.Uniform(-0.9, 0.9), rng);
  }
  for (double t = rng.Uniform(0, 1); t < total; t += rng.Uniform(1.0, 3.0)) {
    int claps = rng.Int(3, 9);
    double gap = rng.Uniform(0.2, 0.3), pan = rng.Uniform(-0.9, 0.9);
    for (int c = 0; c < claps; ++c) ClapHands(talk, t + c * gap, 0.12, pan, rng);
  }
  for (size_t i = 0; i < s.size(); ++i) s[i] += 0.8f * talk[i];
  AddEcho(s, 0.6, 2.2, 0.05);
  Band(s, 2, 90, 9000);
  return FinishLoop(std::move(s), 2, warm, length, fade, 0.5);
}

// ---- The horns' drone (loops) ----

std::vector<float> CrowdHorns() {
  const double warm = 2.0, length = 14.0, fade = 2.0, total = warm + length + fade;
  auto s = StereoSilence(total);
  Rng rng(1101);
  HornSection(s, rng, 46, 0.0, total, 1.0, 0.75);
  Murmur(s, rng.Seed(), 0.25, 1.0, [](double) { return 1.0; });
  AddEcho(s, 0.5, 2.2, 0.04);
  Band(s, 2, 120, 6000);
  return FinishLoop(std::move(s), 2, warm, length, fade, 0.45);
}

// ---- Reactions ----

// The roar at a goal: a gasp, then everybody on their feet shouting, applause, horns, the
// drum, whistles; it holds for a few seconds and settles back towards the murmur.
std::vector<float> CrowdGoal() {
  const double total = 9.0;
  auto s = StereoSilence(total);
  Rng rng(1201);
  auto roar = [](double t) {
    if (t < 0.1) return 0.15;
    if (t < 0.5) return 0.15 + 0.85 * (t - 0.1) / 0.4;
    if (t < 3.2) return 1.0;
    return 0.35 + 0.65 * std::exp(-(t - 3.2) / 1.8);
  };
  Murmur(s, rng.Seed(), 1.6, 1.35, roar);
  Stand(
      s, rng, 90,
      [](Rng& r, bool) {
        double t = 0.12 + std::fabs(r.Gauss()) * 0.12;
        double note = r.Uniform(52, 62);
        char v = "aeo"[r.Int(0, 2)];
        double hold = r.Uniform(1.4, 3.6);
        std::vector<Syllable> line = {{t, 0.45, note, v, r.Chance(0.3) ? 'h' : char(0), 0, r.Uniform(2, 5), 1.0},
                                      {t + 0.45, hold, note + 3, v, 0, r.Chance(0.3) ? 'i' : char(0),
                                       r.Uniform(-6, -2), 0.85}};
        // Shouting again further on.
        for (double at = t + 0.45 + hold + r.Uniform(0.2, 0.8); at < 7.5; at += r.Uniform(1.0, 2.2))
          line.push_back({at, r.Uniform(0.4, 1.0), note + r.Uniform(-1, 3), "aeo"[r.Int(0, 2)],
                          r.Chance(0.5) ? 'h' : char(0), r.Chance(0.4) ? 'i' : char(0), r.Uniform(-5, 1), r.Uniform(0.35, 0.7)});
        return line;
      },
      [](Voice& v, Rng& r) {
        v.brightness = r.Uniform(6000, 9000);
        v.breath = r.Uniform(0.2, 0.35);
        v.jitterCents = r.Uniform(20, 45);
        v.attack = r.Uniform(0.05, 0.12);
        v.release = r.Uniform(0.15, 0.3);
        v.glide = 0.06;
      },
      0.0, 0.3, 0.9);
  // The thousands behind them: breathy shouting on the same vowels.
  for (int k = 0; k < 10; ++k) {
    Voice v = CrowdVoice(rng, 0, 0, 0.3, 0.9);
    v.voiced = 0;
    v.breath = 1.0;
    v.gain = 1.2;
    Sing(s, {{0.15, 3.0, 55, "aeo"[k % 3], 0, 0, 0, 1.0}, {3.15, 3.5, 55, "ae"[k % 2], 0, 0, 0, 0.5}}, v);
  }
  Applause(s, 0.5, total - 0.3, 260, 0.5, rng, [](double u) {
    double t = 0.5 + u * 8.2;
    return std::min(1.0, (t - 0.5) / 0.7) * (t < 4.0 ? 1.0 : std::exp(-(t - 4.0) / 2.5));
  });
  HornSection(s, rng, 12, 1.0, total - 0.5, 0.15, 0.9);
  for (int k = 0; k < 7; ++k) {
    double hz = rng.Uniform(2300, 3300);
    FanWhistle(s, rng.Uniform(0.4, 3.5), rng.Uniform(0.5, 1.3), hz, hz * rng.Uniform(0.9, 1.15), 0.1,
               rng.Uniform(-0.9, 0.9), rng);
  }
  for (int k = 0; k < 12; ++k) Drum(s, 1.6 + k * 0.26 + (k >= 8 ? (k - 7) * 0.26 : 0.0), 0.22, 0.35);
  AddEcho(s, 0.5, 2.2, 0.05);
  Band(s, 2, 80, 8000);
  FadeEnds(s, 2, 0.0, 1.2);
  return FinishOnce(std::move(s), 2, 0.85);
}

// The groan at a near miss: a swelling "ooh" that sinks as the hope goes out of it, then some
// encouraging applause.
std::vector<float> CrowdOh() {
  const double total = 3.4;
  auto s = StereoSilence(total);
  Rng rng(1301);
  auto swell = [](double t) { return t < 0.35 ? t / 0.35 : std::exp(-(t - 0.35) / 0.9); };
  Murmur(s, rng.Seed(), 0.7, 0.9, [&](double t) { return 0.2 + 0.8 * swell(t); });
  Stand(
      s, rng, 80,
      [](Rng& r, bool) {
        return std::vector<Syllable>{{0.05 + std::fabs(r.Gauss()) * 0.07, r.Uniform(0.9, 1.5), r.Uniform(53, 58),
                                      'o', r.Chance(0.2) ? 'h' : char(0), 'u', r.Uniform(-8, -4), 1.0}};
      },
      [](Voice& v, Rng& r) {
        v.attack = r.Uniform(0.12, 0.25);
        v.release = r.Uniform(0.35, 0.6);
        v.brightness = r.Uniform(2500, 4000);
        v.glide = 0.08;
      },
      0.0, 0.3, 1.0);
  Applause(s, 1.4, total - 0.1, 70, 0.25, rng, [](double u) { return std::sin(kPi * u); });
  AddEcho(s, 0.5, 2.2, 0.05);
  Band(s, 2, 80, 7000);
  FadeEnds(s, 2, 0.0, 0.4);
  return FinishOnce(std::move(s), 2, 0.75);
}

// Boos: two long waves of a low "boo" with a mocking wobble, and derisive whistles.
std::vector<float> CrowdBoo() {
  const double total = 4.2;
  auto s = StereoSilence(total);
  Rng rng(1401);
  Murmur(s, rng.Seed(), 0.6, 0.8, [](double t) { return t < 0.3 ? 0.3 + 0.7 * t / 0.3 : 1.0 - 0.12 * t; });
  Stand(
      s, rng, 84,
      [](Rng& r, bool) {
        double note = r.Uniform(47, 55);
        double a = 0.05 + std::fabs(r.Gauss()) * 0.1, b = 2.0 + r.Gauss() * 0.1;
        return std::vector<Syllable>{{a, r.Uniform(1.1, 1.5), note, 'u', 'b', 0, r.Uniform(-1.5, 0.5), 1.0},
                                     {b, r.Uniform(1.4, 1.9), note + r.Uniform(-1, 1), 'u', 'b', 0,
                                      r.Uniform(-2, 0), 0.85}};
      },
      [](Voice& v, Rng& r) {
        v.vibratoHz = r.Uniform(4, 6);
        v.vibratoCents = r.Uniform(25, 60);
        v.jitterCents = r.Uniform(15, 35);
        v.attack = r.Uniform(0.08, 0.15);
        v.release = r.Uniform(0.25, 0.4);
        v.brightness = r.Uniform(2000, 3500);
      },
      0.0, 0.2, 1.0);
  for (int k = 0; k < 9; ++k) {
    double hz = rng.Uniform(2600, 3400);
    FanWhistle(s, rng.Uniform(0.1, 2.4), rng.Uniform(0.7, 1.5), hz, hz * rng.Uniform(0.7, 0.85), 0.09,
               rng.Uniform(-0.9, 0.9), rng);
  }
  AddEcho(s, 0.5, 2.2, 0.05);
  Band(s, 2, 70, 7000);
  FadeEnds(s, 2, 0.0, 0.4);
  return FinishOnce(std::move(s), 2, 0.75);
}
