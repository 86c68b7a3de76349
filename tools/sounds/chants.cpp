// Eight terrace chants, each sung by a packed stand: a line of syllables (a melody on open
// vowels) sung by dozens of voices, each a little out of tune and out of time, over a whisper
// of the thousands further back, with hands clapping, feet stamping and the band's drum, all
// thrown back by the stadium. The chants follow one another, so each starts on its first
// syllable and ends on its last.
#include <algorithm>
#include <cmath>
#include <vector>

#include "match_sounds.h"
#include "match_synth.h"

using namespace match;

namespace {

struct Chant {
  double bpm = 120;
  double beats = 16;
  std::vector<std::vector<Syllable>> parts = {{}};   // harmony parts; voices share them out
  std::vector<double> claps, stomps;                // in beats
  std::vector<std::pair<double, double>> drums;     // beat, loudness
  double shout = 0;                                 // 0 sung .. 1 shouted

  double Sec(double beat) const { return beat * 60.0 / bpm; }
  // A syllable from `beat` for `length` beats (sung a little short of its full value).
  void Sing(double beat, double length, double note, char vowel, char onset = 0, char coda = 0, double bend = 0,
            double level = 1, int part = 0) {
    if (int(parts.size()) <= part) parts.resize(size_t(part) + 1);
    parts[size_t(part)].push_back({Sec(beat), Sec(length) * 0.88, note, vowel, onset, coda, bend, level});
  }
};

void Stomp(std::vector<float>& s, double time, double gain, Rng& rng) {
  for (int foot = 0; foot < 36; ++foot) {
    double at = time + rng.Gauss() * 0.014, pan = rng.Uniform(-0.7, 0.7), g = gain * rng.Uniform(0.5, 1.0);
    double gl = std::cos((pan + 1.0) * kPi / 4.0), gr = std::sin((pan + 1.0) * kPi / 4.0);
    synth::Noise n(rng.Seed());
    synth::Svf lp;
    lp.Set(rng.Uniform(120, 260), 1.2);
    long a = long(at * kRate), len = long(0.25 * kRate);
    for (long i = 0; i < len; ++i) {
      size_t j = size_t(a + i) * 2;
      if (a + i < 0 || j + 1 >= s.size()) continue;
      double t = double(i) / kRate;
      double y = g * std::exp(-t / 0.04) * std::min(1.0, t / 0.002) * lp.Process(n.Next()) * 3.0;
      s[j] += float(y * gl);
      s[j + 1] += float(y * gr);
    }
  }
}

std::vector<float> Perform(const Chant& c, uint32_t seed, int singers = 56, double highShare = 0.2) {
  const double lead = 0.08, total = lead + c.Sec(c.beats) + 1.2;
  auto s = StereoSilence(total);
  Rng rng(seed);
  for (int k = 0; k < singers; ++k) {
    Voice v = CrowdVoice(rng, 32, 0.02, highShare, 0.65);
    v.brightness *= 1.0 + 1.2 * c.shout;
    v.breath += 0.15 * c.shout;
    v.jitterCents += 20 * c.shout;
    const auto& line = c.parts[size_t(k) % c.parts.size()];
    if (!line.empty()) Sing(s, line, v, lead);
  }
  // The stand behind: a breathy mass on the same line.
  for (int k = 0; k < 10; ++k) {
    Voice v = CrowdVoice(rng, 0, 0.03, highShare, 0.8);
    v.voiced = 0;
    v.breath = 1.0;
    v.gain = 0.9;
    const auto& line = c.parts[size_t(k) % c.parts.size()];
    if (!line.empty()) Sing(s, line, v, lead);
  }
  for (double b : c.claps) CrowdClap(s, lead + c.Sec(b), 150, 0.011, 0.16, rng, 0.75);
  for (double b : c.stomps) Stomp(s, lead + c.Sec(b), 0.5, rng);
  for (const auto& d : c.drums) Drum(s, lead + c.Sec(d.first), 0.5 * d.second, 0.3);
  AddEcho(s, 0.5, 2.0, 0.04);
  Band(s, 2, 80, 7500);
  FadeEnds(s, 2, 0.005, 0.5);
  return FinishOnce(std::move(s), 2, 0.75);
}

// D major on the terraces: D3 = 50, A3 = 57, D4 = 62.
enum : int { D3 = 50, E3 = 52, Fs3 = 54, G3 = 55, A3 = 57, B3 = 59, Cs4 = 61, D4 = 62, E4 = 64, Fs4 = 66 };

// "O-le, o-le, o-le-o-le": long calls, then quick ones, claps at the end.
Chant Ole() {
  Chant c;
  c.bpm = 116;
  c.beats = 16;
  c.Sing(0, 1.5, A3, 'o');
  c.Sing(1.5, 2.5, Fs3, 'e', 'l');
  c.Sing(4, 1.5, B3, 'o');
  c.Sing(5.5, 2.5, G3, 'e', 'l');
  c.Sing(8, 1, A3, 'o');
  c.Sing(9, 1, B3, 'e', 'l');
  c.Sing(10, 1, A3, 'o');
  c.Sing(11, 1, Fs3, 'e', 'l');
  c.Sing(12, 1.5, G3, 'o');
  c.Sing(13.5, 2.5, E3, 'e', 'l', 'i', -1);
  c.claps = {8, 9, 10, 11, 14, 14.5, 15};
  return c;
}

// Clapping in threes and sevens, a shouted "hey!" at the end of each round.
Chant ThreeThreeSeven() {
  Chant c;
  c.bpm = 132;
  c.beats = 16;
  c.shout = 0.8;
  for (int round = 0; round < 2; ++round) {
    double b = round * 8;
    for (double e : {0.0, 0.5, 1.0, 2.0, 2.5, 3.0, 4.0, 4.5, 5.0, 5.5, 6.0, 6.5, 7.0}) c.claps.push_back(b + e);
    c.drums.push_back({b, 1.0});
    c.drums.push_back({b + 2, 1.0});
    c.drums.push_back({b + 4, 1.0});
    c.Sing(b + 7.5, 0.7, A3 + 2, 'e', 'h', 'i', -3, 1.0);
  }
  // Everybody counting along under the claps.
  for (int round = 0; round < 2; ++round)
    for (double e : {0.0, 2.0}) c.Sing(round * 8 + e, 0.45, A3, 'o', 'h', 0, -1, 0.5);
  return c;
}

// "Al-lez, al-lez": two notes rising, the drum on every other beat.
Chant Allez() {
  Chant c;
  c.bpm = 112;
  c.beats = 16;
  for (int round = 0; round < 2; ++round) {
    double b = round * 8;
    c.Sing(b + 0, 0.5, A3, 'a');
    c.Sing(b + 0.5, 1.5, D4, 'e', 'l');
    c.Sing(b + 2, 0.5, A3, 'a');
    c.Sing(b + 2.5, 1.5, D4, 'e', 'l');
    c.Sing(b + 4, 0.5, A3, 'a');
    c.Sing(b + 4.5, 1, D4, 'e', 'l');
    c.Sing(b + 5.5, 0.5, Cs4, 'a', 'l');
    c.Sing(b + 6, 2, B3, 'e', 'l', 0, round == 1 ? -2 : 0);
    for (int k = 0; k < 8; k += 2) c.drums.push_back({b + k, k % 4 == 0 ? 1.0 : 0.7});
  }
  return c;
}

// A slow anthem hummed in three parts.
Chant Anthem() {
  Chant c;
  c.bpm = 84;
  c.beats = 12;
  const double mel[][3] = {{0, 2, D4}, {2, 1, E4}, {3, 1, Fs4}, {4, 2, E4}, {6, 1, D4}, {7, 1, Cs4}, {8, 4, D4}};
  const double third[] = {B3, Cs4, D4, Cs4, B3, A3, A3};
  const double fifth[] = {G3, A3, A3, A3, G3, E3, Fs3};
  for (int k = 0; k < 7; ++k) {
    char onset = k == 0 || k == 3 ? 'h' : 0;
    double bend = k == 6 ? -0.5 : 0;
    c.Sing(mel[k][0], mel[k][1], mel[k][2], 'o', onset, 0, bend, 1.0, 0);
    c.Sing(mel[k][0], mel[k][1], third[k], 'o', onset, 0, bend, 0.85, 1);
    c.Sing(mel[k][0], mel[k][1], fifth[k], 'o', onset, 0, bend, 0.8, 2);
  }
  c.drums = {{0, 0.8}, {4, 0.8}, {8, 1.0}};
  return c;
}

// Stamp, stamp, clap; the stand barking "hey!" on the claps from the second round.
Chant StampStampClap() {
  Chant c;
  c.bpm = 90;
  c.beats = 12;
  c.shout = 0.7;
  for (int k = 0; k < 6; ++k) {
    double b = k * 2;
    c.stomps.push_back(b);
    c.stomps.push_back(b + 0.5);
    c.claps.push_back(b + 1);
    if (k >= 1) c.Sing(b + 1, 0.6, A3 + (k % 2 ? 0 : 2), k >= 4 ? 'e' : 'o', 'h', k >= 4 ? 'i' : 0, -2, 1.0);
  }
  return c;
}

// "Va-mos, va-mos": rising step by step, drum on every "mos", claps between.
Chant Vamos() {
  Chant c;
  c.bpm = 120;
  c.beats = 16;
  const double va[] = {G3, G3, A3, B3, G3, G3, A3, B3};
  const double mos[] = {B3, B3, Cs4, D4, B3, B3, Cs4, D4};
  for (int k = 0; k < 8; ++k) {
    double b = k * 2;
    c.Sing(b, 0.5, va[k], 'a', 'f');
    c.Sing(b + 0.5, k % 4 == 3 ? 1.4 : 1.0, mos[k], 'o', 'm', 's');
    c.drums.push_back({b + 0.5, 1.0});
    if (k % 4 != 3) c.claps.push_back(b + 1.5);
  }
  return c;
}

// Slow, heavy claps with a grunt on each, faster and faster until they run into applause
// and a roar.
std::vector<float> Quickening(uint32_t seed) {
  Chant c;
  c.bpm = 60;   // beats are seconds
  c.shout = 0.9;
  double t = 0.0, gap = 1.15;
  int k = 0;
  while (gap > 0.14) {
    c.claps.push_back(t);
    c.drums.push_back({t, 0.45});
    if (k < 7) c.Sing(t, 0.35, A3 - 3, 'u', 'h', 0, -2, 1.0);
    t += gap;
    gap *= 0.8;
    ++k;
  }
  double roarAt = t;
  c.Sing(roarAt, 1.8, A3 + 3, 'e', 'h', 'i', -3, 1.0);
  c.beats = roarAt + 2.0;
  std::vector<float> s = Perform(c, seed);
  Rng rng(seed + 1);
  auto applause = StereoSilence(double(s.size() / 2) / kRate);
  Applause(applause, 0.08 + roarAt - 0.3, 0.08 + roarAt + 1.9, 180, 0.3, rng, [](double u) {
    return std::min(1.0, u * 4.0) * (u < 0.6 ? 1.0 : (1.0 - u) / 0.4);
  });
  AddEcho(applause, 0.45, 2.0, 0.04);
  float top = 0;
  for (float v : s) top = std::max(top, std::fabs(v));
  for (size_t i = 0; i < s.size(); ++i) s[i] += applause[i] * top;
  return FinishOnce(std::move(s), 2, 0.75);
}

// "Na-na" sung along to a bouncing tune, claps on the off-beats, a shout to finish.
Chant NaNa() {
  Chant c;
  c.bpm = 126;
  c.beats = 16;
  const double notes[][3] = {{0, 1, D4},      {1, 0.5, D4},   {1.5, 0.5, E4}, {2, 1, Fs4},  {3, 1, E4},
                             {4, 1.5, D4},    {5.5, 0.5, B3}, {6, 2, A3},     {8, 1, B3},   {9, 0.5, Cs4},
                             {9.5, 0.5, D4},  {10, 1, E4},    {11, 1, D4},    {12, 2, Cs4}, {14, 1.2, A3}};
  for (const auto& n : notes) c.Sing(n[0], n[1], n[2], 'a', 'n');
  c.Sing(15.2, 0.8, D4, 'e', 'h', 'i', -2, 1.0);
  for (int b = 1; b < 16; b += 2) c.claps.push_back(b);
  c.drums = {{0, 1.0}, {4, 1.0}, {8, 1.0}, {12, 1.0}};
  return c;
}

}  // namespace

std::vector<float> CrowdChant(int number) {
  switch (number) {
    case 1: return Perform(Ole(), 2001);
    case 2: return Perform(ThreeThreeSeven(), 2002, 48, 0.15);
    case 3: return Perform(Allez(), 2003);
    case 4: return Perform(Anthem(), 2004, 60, 0.3);
    case 5: return Perform(StampStampClap(), 2005, 48, 0.15);
    case 6: return Perform(Vamos(), 2006);
    case 7: return Quickening(2007);
    default: return Perform(NaNa(), 2008, 56, 0.3);
  }
}
