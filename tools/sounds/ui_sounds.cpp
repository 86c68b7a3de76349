// The interface sounds: short, soft and bright, tuned to the key of the theme (D major) so
// they sit well over the music.
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "synth.h"

using namespace synth;

namespace {

std::vector<float> Silence(double seconds) { return std::vector<float>(size_t(seconds * kRate), 0.0f); }

// A glassy tone: a few sine partials, each fading at its own pace, with a soft attack.
void Chime(std::vector<float>& out, double start, double note, double length, double gain,
           double brightness = 1.0) {
  static const double ratios[] = {1.0, 2.0, 3.01, 4.2};
  static const double levels[] = {1.0, 0.35, 0.12, 0.05};
  double hz = MidiToHz(note);
  long at = long(start * kRate);
  long n = long(length * kRate);
  for (int p = 0; p < 4; ++p) {
    Sine osc;
    double decay = length / (1.0 + p * 1.5 * brightness);
    for (long i = 0; i < n; ++i) {
      double t = double(i) / kRate;
      double env = Adsr(t, length - 0.02, 0.004, decay * 0.5, 0.0, 0.02);
      long j = at + i;
      if (j < 0 || j >= long(out.size())) continue;
      out[size_t(j)] += float(gain * levels[p] * brightness * (p == 0 ? 1.0 / brightness : 1.0) * env *
                              osc.Next(hz * ratios[p]));
    }
  }
}

// A gliding sine from one pitch to another, for swishes and blips.
void Glide(std::vector<float>& out, double start, double fromNote, double toNote, double length, double gain) {
  Sine osc;
  long at = long(start * kRate);
  long n = long(length * kRate);
  for (long i = 0; i < n; ++i) {
    double u = double(i) / double(n);
    double note = fromNote + (toNote - fromNote) * (1.0 - (1.0 - u) * (1.0 - u));
    double env = std::sin(kPi * std::min(1.0, u * 6.0) * 0.5) * std::pow(1.0 - u, 1.5);
    long j = at + i;
    if (j < long(out.size())) out[size_t(j)] += float(gain * env * osc.Next(MidiToHz(note)));
  }
}

// Soft filtered noise burst, the body of a click or a whoosh.
void Breath(std::vector<float>& out, double start, double length, double fromHz, double toHz, double gain,
            uint32_t seed) {
  Noise noise(seed);
  Svf filter, smooth;   // the second filter takes the hiss off the band's upper skirt
  long at = long(start * kRate);
  long n = long(length * kRate);
  for (long i = 0; i < n; ++i) {
    double u = double(i) / double(n);
    double hz = fromHz + (toHz - fromHz) * u;
    filter.Set(hz, 2.5);
    smooth.Set(hz * 1.5, 0.7);
    filter.Process(noise.Next());
    double v = smooth.Process(filter.band);
    double env = std::sin(kPi * u);
    env *= env;
    long j = at + i;
    if (j < long(out.size())) out[size_t(j)] += float(gain * env * v);
  }
}

std::vector<float> Click() {
  auto out = Silence(0.09);
  Chime(out, 0.0, 86, 0.06, 0.30, 1.6);   // D6, short and woody
  Breath(out, 0.0, 0.012, 3000, 5000, 0.25, 11);
  return out;
}

std::vector<float> SelectActivity() {
  auto out = Silence(0.2);
  Chime(out, 0.0, 81, 0.09, 0.30);   // A5
  Chime(out, 0.055, 86, 0.14, 0.30);  // D6
  return out;
}

std::vector<float> Open() {
  auto out = Silence(0.2);
  Breath(out, 0.0, 0.13, 700, 2600, 0.3, 23);
  Glide(out, 0.0, 74, 81, 0.12, 0.18);
  Chime(out, 0.09, 88, 0.10, 0.16);   // E6 pop at the end
  return out;
}

std::vector<float> Cancel() {
  auto out = Silence(0.25);
  Chime(out, 0.0, 81, 0.10, 0.28);    // A5
  Chime(out, 0.07, 74, 0.17, 0.28);   // D5, falling
  return out;
}

std::vector<float> Error() {
  auto out = Silence(0.4);
  for (int k = 0; k < 2; ++k) {
    Pulse osc(0.3);
    Svf filter;
    filter.Set(1200, 0.8);
    long at = long((k * 0.14) * kRate);
    long n = long(0.13 * kRate);
    for (long i = 0; i < n; ++i) {
      double t = double(i) / kRate;
      double env = Adsr(t, 0.10, 0.006, 0.08, 0.5, 0.03);
      out[size_t(at + i)] += float(0.22 * env * filter.Process(osc.Next(MidiToHz(k == 0 ? 58 : 57))));
    }
  }
  return out;
}

std::vector<float> Arpeggio(const std::vector<double>& notes, double step, double ring, double gain) {
  auto out = Silence(step * double(notes.size()) + ring + 0.05);
  for (size_t i = 0; i < notes.size(); ++i) Chime(out, step * double(i), notes[i], ring, gain);
  return out;
}

std::vector<float> Achievement() {
  auto out = Arpeggio({74, 78, 81, 86, 90}, 0.07, 0.9, 0.2);
  // A bright sparkle over the last note.
  for (int k = 0; k < 6; ++k) Chime(out, 0.32 + k * 0.05, 93 + (k % 3) * 2, 0.25, 0.05);
  return out;
}

std::vector<float> SkillsUp() {
  auto out = Silence(0.8);
  Glide(out, 0.0, 69, 81, 0.25, 0.12);
  auto arp = Arpeggio({74, 78, 81, 86}, 0.06, 0.45, 0.18);
  MixInto(out, arp, long(0.12 * kRate));
  return out;
}

std::vector<float> News() {
  auto out = Silence(0.95);
  Chime(out, 0.0, 83, 0.5, 0.26);    // B5
  Chime(out, 0.16, 78, 0.75, 0.26);  // F#5
  return out;
}

std::vector<float> Rest() {
  // A slow, warm swell of a D major chord.
  auto out = Silence(1.3);
  const double notes[] = {62, 66, 69, 74};
  for (double note : notes) {
    Saw a(0.0), b(0.37);
    Svf filter;
    filter.Set(900, 0.7);
    for (size_t i = 0; i + 1 < out.size(); ++i) {
      double t = double(i) / kRate;
      double env = Adsr(t, 0.7, 0.35, 0.5, 0.7, 0.5);
      double hz = MidiToHz(note);
      out[i] += float(0.06 * env * filter.Process(a.Next(hz * 0.998) + b.Next(hz * 1.002)));
    }
  }
  return out;
}

// No offset, and a few milliseconds of fade at the end so nothing is cut off with a click.
std::vector<float> Finish(std::vector<float> s) {
  double state = 0, prev = 0;
  const double coef = std::exp(-2.0 * kPi * 20.0 / kRate);
  for (float& v : s) {
    double y = coef * (state + v - prev);
    prev = v;
    state = y;
    v = float(y);
  }
  size_t fade = std::min(s.size(), size_t(0.005 * kRate));
  for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= float(double(i) / double(fade));
  return s;
}

}  // namespace

std::vector<NamedSound> MakeInterfaceSounds() {
  std::vector<NamedSound> sounds = {
      {"Click.ogg", Click()},
      {"SelectActivity.ogg", SelectActivity()},
      {"Open.ogg", Open()},
      {"Cancel.ogg", Cancel()},
      {"Error.ogg", Error()},
      {"Success_1.ogg", Arpeggio({74, 78, 81}, 0.08, 0.5, 0.22)},
      {"Success_2.ogg", Arpeggio({76, 81, 85, 88}, 0.07, 0.55, 0.2)},
      {"Success_3.ogg", Arpeggio({69, 74, 78, 81, 86}, 0.065, 0.7, 0.2)},
      {"Achievement.ogg", Achievement()},
      {"SkillsUp.ogg", SkillsUp()},
      {"News.ogg", News()},
      {"Rest.ogg", Rest()},
  };
  for (NamedSound& s : sounds) s.samples = Finish(std::move(s.samples));
  return sounds;
}
