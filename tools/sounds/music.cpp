// The menu theme: an upbeat stadium anthem in D major at 138 beats a minute, 80 bars
// (2:19). Intro, verse, build, chorus, breakdown, second chorus and an outro that settles on
// the tonic and fades into silence, so the track runs straight back into its own intro when
// the menu music starts it again.
#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>

#include "sounds.h"
#include "synth.h"

using namespace synth;

namespace {

// Synthesises a complete song offline as one buffer of mono samples, from note tables and drum
// patterns laid out in bars. Instrument functions turn a start time, pitch and gain into samples
// and add them to shared buses, so overlapping sounds simply sum. RenderTheme writes drums, bass,
// pads, bells and melody into those buses first. It then derives the ducking gain from the kick
// times and the reverb from the send bus, and mixes, levels and fades the result. Bar numbers from
// the section constants tie the parts together, and ChordAt keeps bass, pads and bell arpeggios on
// the same harmony.
constexpr double kBpm = 138.0;
// One beat is 60 / 138 = 0.4348 s, so a bar lasts 1.739 s and 80 bars last 139.13 s. Every length
// below follows from the tempo, so changing kBpm rescales the whole arrangement but not decay
// times given in seconds.
constexpr double kBeat = 60.0 / kBpm;
constexpr double kBar = 4 * kBeat;
constexpr double kEighth = kBeat / 2;
constexpr int kBars = 80;

// Section starts, in bars.
constexpr int kIntro = 0, kVerse = 8, kBuild = 24, kChorus1 = 32, kBreak = 48, kChorus2 = 56, kOutro = 72;

double BarTime(double bar) { return bar * kBar; }

struct Chord {
  int root;   // pitch class, C = 0
  bool minor;
};
constexpr Chord D{2, false}, A{9, false}, Bm{11, true}, G{7, false}, Fsm{6, true};

// Two chords a bar (first half, second half).
std::array<Chord, kBars * 2> BuildChords() {
  // The phrases below cover all 80 bars between them. A new section has to fill its own bars too,
  // since an unfilled slot would stay at root 0, major.
  std::array<Chord, kBars * 2> c{};
  // Writes the same chord to both halves of each bar. `bar` is a copy, so counting it up does not
  // affect the caller.
  auto phrase = [&](int bar, std::initializer_list<Chord> bars) {
    for (Chord ch : bars) {
      c[size_t(bar * 2)] = c[size_t(bar * 2 + 1)] = ch;
      ++bar;
    }
  };
  // Gives the two halves of one bar their own chords. It has to run after the phrase that covers
  // the bar, which would otherwise overwrite it.
  auto split = [&](int bar, Chord a, Chord b) {
    c[size_t(bar * 2)] = a;
    c[size_t(bar * 2 + 1)] = b;
  };
  phrase(kIntro, {D, A, Bm, G, D, A, G, A});
  split(kIntro + 6, G, G);
  split(kIntro + 7, A, A);
  for (int p = 0; p < 2; ++p) phrase(kVerse + p * 8, {Bm, G, D, A, Bm, G, D, A});
  phrase(kBuild, {G, A, Bm, A, G, A, G, A});
  for (int chorus : {kChorus1, kChorus2})
    for (int p = 0; p < 2; ++p) {
      phrase(chorus + p * 8, {D, A, Bm, G, D, A, G, D});
      // The seventh bar of each chorus phrase moves from G to A halfway through, so the harmony
      // leads back to D in the eighth.
      split(chorus + p * 8 + 6, G, A);
    }
  phrase(kBreak, {G, A, Fsm, Bm, G, A, D, A});
  phrase(kOutro, {D, A, Bm, G, G, A, D, D});
  return c;
}

// Built once during program start-up. The chords it copies are constexpr, so they are ready before
// it runs.
const std::array<Chord, kBars * 2> kChords = BuildChords();

// Takes a fractional bar: 5.625 * 2 = 11.25 truncates to slot 11, the second half of bar 5. The
// clamp makes positions outside the song use the first or last chord.
Chord ChordAt(double bar) {
  int half = std::clamp(int(bar * 2), 0, kBars * 2 - 1);
  return kChords[size_t(half)];
}

// Chord tones placed in a close voicing around the middle of the keyboard.
std::vector<int> Voicing(Chord c, int low) {
  // Each chord tone goes to its lowest octave at or above `low`, so all notes lie in low..low +
  // 11, and sorting gives whichever inversion results. D major with low = 55 gives 62, 66 and 57,
  // returned as 57, 62, 66.
  std::vector<int> notes;
  for (int interval : {0, c.minor ? 3 : 4, 7}) {
    int pc = (c.root + interval) % 12;
    // The second + 12 and % 12 are needed because % keeps the sign in C++: (2 - 55) % 12 is -5,
    // which becomes 7, giving 62.
    int n = low + ((pc - low) % 12 + 12) % 12;
    notes.push_back(n);
  }
  std::sort(notes.begin(), notes.end());
  return notes;
}

// The same wrap as in Voicing, keeping roots within 35..46: D (2) becomes 38, while B (11) stays
// at 35.
int BassRoot(Chord c) { return 35 + ((c.root - 35) % 12 + 12) % 12; }   // B1 .. A#2

struct Note {
  double start;    // seconds
  double length;   // seconds
  int pitch;       // MIDI, or -1 for a rest
};

// "F#5:2 r:2 E5:1" -> notes; lengths in eighths, starting at `bar`.
std::vector<Note> Melody(double bar, const std::string& text) {
  std::vector<Note> out;
  std::istringstream in(text);
  std::string token;
  // Tokens follow one another without gaps, so a line may run over several bars. Its lengths must
  // add up to 8 per bar to stay in step with the chords.
  double at = BarTime(bar);
  while (in >> token) {
    size_t colon = token.find(':');
    // Each token needs a colon followed by a number, because std::stod throws when it finds none.
    // Fractions are accepted.
    double eighths = std::stod(token.substr(colon + 1));
    std::string name = token.substr(0, colon);
    // A rest moves the time on but adds no note, so callers can play every entry they get back.
    if (name != "r") {
      static const int pcs[] = {9, 11, 0, 2, 4, 5, 7};   // A B C D E F G
      // Expects a capital A to G, since the letter indexes the table directly, and below it an
      // optional accidental and a single octave digit.
      int pc = pcs[name[0] - 'A'];
      size_t i = 1;
      if (name[i] == '#') ++pc, ++i;
      else if (name[i] == 'b') --pc, ++i;
      int octave = name[i] - '0';
      // Octave 4 starts at 60, so "F#5" gives 12 * 6 + 6 = 78.
      out.push_back({at, eighths * kEighth, 12 * (octave + 1) + pc});
    }
    at += eighths * kEighth;
  }
  return out;
}

// ---- instruments ----

struct Buses {
  std::vector<float> drums, bass, pads, lead, send;   // send feeds the reverb
  // All buses must have the same length, because the final mix reads them with one index.
  explicit Buses(size_t n) : drums(n), bass(n), pads(n), lead(n), send(n) {}
};

// Adds rather than overwrites, and drops samples outside the bus. Instruments can therefore ring
// past the end of the track without checking for it themselves.
void Put(std::vector<float>& bus, long i, double v) {
  if (i >= 0 && i < long(bus.size())) bus[size_t(i)] += float(v);
}

void Kick(Buses& b, double t, double gain) {
  Sine osc;
  long at = long(t * kRate);
  long n = long(0.32 * kRate);
  for (long i = 0; i < n; ++i) {
    double s = double(i) / kRate;
    // The pitch falls from 158 Hz towards 48 Hz with a 35 ms time constant, which makes the thump
    // at the start of the hit.
    double hz = 48.0 + 110.0 * std::exp(-s / 0.035);
    // A 1.5 ms ramp avoids a click at the start. The exponential alone would still be above zero
    // at the last sample, so the linear factor brings it down to nothing.
    double env = std::min(1.0, s / 0.0015) * std::exp(-s / 0.12) * (1.0 - double(i) / double(n));
    Put(b.drums, at + i, gain * env * osc.Next(hz));
  }
}

void Snare(Buses& b, double t, double gain, uint32_t seed) {
  Noise noise(seed);
  Svf filter;
  filter.Set(3200, 0.9);
  Sine body;
  long at = long(t * kRate);
  long n = long(0.22 * kRate);
  for (long i = 0; i < n; ++i) {
    double s = double(i) / kRate;
    double fade = 1.0 - double(i) / double(n);
    double attack = std::min(1.0, s / 0.001);
    // The filter has to advance once per sample before its band and high outputs are read.
    filter.Process(noise.Next());
    double nz = filter.band * 0.6 + filter.high * 0.5;
    // Noise fades with a 60 ms constant and the tone near 190 Hz with 40 ms, so the hit starts
    // with body and ends as a rattle.
    double v = (nz * std::exp(-s / 0.06) + 0.5 * body.Next(190.0 - 30 * s) * std::exp(-s / 0.04)) * attack * fade;
    Put(b.drums, at + i, gain * v);
    Put(b.send, at + i, gain * 0.25 * v);
  }
}

void Clap(Buses& b, double t, double gain, uint32_t seed) {
  Noise noise(seed);
  Svf filter;
  filter.Set(1400, 1.8);
  long at = long(t * kRate);
  long n = long(0.2 * kRate);
  for (long i = 0; i < n; ++i) {
    double s = double(i) / kRate;
    // Three quick slaps then the room.
    double env = 0;
    for (int k = 0; k < 3; ++k) {
      double u = s - k * 0.009;
      // The slaps start at 0, 9 and 18 ms. The first two die in about 6 ms and the last rings for
      // 50 ms as the room. Taking the maximum instead of the sum keeps overlapping slaps from
      // getting louder.
      if (u >= 0) env = std::max(env, std::min(1.0, u / 0.0008) * std::exp(-u / (k == 2 ? 0.05 : 0.006)));
    }
    env *= 1.0 - double(i) / double(n);
    filter.Process(noise.Next());
    double v = gain * env * filter.band * 2.0;
    Put(b.drums, at + i, v);
    Put(b.send, at + i, 0.35 * v);
  }
}

void Hat(Buses& b, double t, double gain, double decay, uint32_t seed) {
  Noise noise(seed);
  Svf filter;
  filter.Set(8000, 0.7);
  long at = long(t * kRate);
  // Five time constants bring the level below 1 percent, so a decay of 0.03 renders 0.15 s. Hats
  // go to the drum bus only and get no reverb.
  long n = long(decay * 5 * kRate);
  for (long i = 0; i < n; ++i) {
    double s = double(i) / kRate;
    double env = std::min(1.0, s / 0.0008) * std::exp(-s / decay) * (1.0 - double(i) / double(n));
    filter.Process(noise.Next());
    Put(b.drums, at + i, gain * env * filter.high);
  }
}

void Crash(Buses& b, double t, double gain, uint32_t seed) {
  Noise noise(seed);
  Svf filter;
  filter.Set(5000, 0.6);
  long at = long(t * kRate);
  long n = long(2.2 * kRate);
  for (long i = 0; i < n; ++i) {
    double s = double(i) / kRate;
    double env = std::min(1.0, s / 0.002) * std::exp(-s / 0.55) * (1.0 - double(i) / double(n));
    filter.Process(noise.Next());
    double v = gain * env * (filter.high * 0.8 + filter.band * 0.3);
    Put(b.drums, at + i, v);
    Put(b.send, at + i, 0.2 * v);
  }
}

void Tom(Buses& b, double t, double hz, double gain) {
  Sine osc;
  long at = long(t * kRate);
  long n = long(0.3 * kRate);
  for (long i = 0; i < n; ++i) {
    double s = double(i) / kRate;
    double env = std::min(1.0, s / 0.002) * std::exp(-s / 0.09) * (1.0 - double(i) / double(n));
    // The pitch starts half as high again and settles on `hz`: the 196 Hz tom begins at 294 Hz.
    double v = gain * env * osc.Next(hz * (1.0 + 0.5 * std::exp(-s / 0.03)));
    Put(b.drums, at + i, v);
    Put(b.send, at + i, 0.2 * v);
  }
}

// Filtered noise that swells and opens up over `length`: the rush before a drop.
void Riser(Buses& b, double t, double length, double gain, uint32_t seed) {
  Noise noise(seed);
  Svf filter;
  long at = long(t * kRate);
  long n = long(length * kRate);
  for (long i = 0; i < n; ++i) {
    double u = double(i) / double(n);
    // The cutoff climbs by equal ratios from 300 Hz to 4200 Hz, passing about 1122 Hz halfway. It
    // is set again only every 32 samples, under a millisecond, to save work.
    if (i % 32 == 0) filter.Set(300.0 * std::pow(14.0, u), 1.5);
    filter.Process(noise.Next());
    // The level grows with the square of the time and closes over the last twelfth, so the rush
    // stops without a click.
    double env = u * u * std::min(1.0, (1.0 - u) * 12.0);
    Put(b.pads, at + i, gain * env * filter.band);
    Put(b.send, at + i, gain * 0.3 * env * filter.band);
  }
}

void BassNote(Buses& b, double t, double length, int pitch, double gain) {
  Saw saw;
  Sine sub;
  Svf filter;
  double hz = MidiToHz(pitch);
  long at = long(t * kRate);
  double release = 0.05;
  // The loop runs on past the note's length so that the envelope's release is rendered as well.
  // PadChord and LeadNote do the same.
  long n = long((length + release) * kRate);
  for (long i = 0; i < n; ++i) {
    double s = double(i) / kRate;
    if (i % 16 == 0) filter.Set(180.0 + 900.0 * std::exp(-s / 0.08), 1.1);
    double env = Adsr(s, length, 0.004, 0.2, 0.75, release);
    // Only the saw goes through the closing filter. The sine at the same pitch bypasses it, so the
    // low end holds steady while the bite fades.
    double v = filter.Process(saw.Next(hz)) * 0.7 + sub.Next(hz) * 0.6;
    Put(b.bass, at + i, gain * env * v);
  }
}

// Three detuned saws per note through one low-pass whose cutoff glides from `cutFrom` to `cutTo`.
void PadChord(Buses& b, double t, double length, const std::vector<int>& notes, double cutFrom, double cutTo,
              double gain, double attack, double release, double send) {
  long at = long(t * kRate);
  long n = long((length + release) * kRate);
  // All notes are summed first, so one pair of filters and one envelope serve the whole chord.
  std::vector<float> voice(size_t(n), 0.0f);
  int k = 0;
  for (int pitch : notes) {
    double hz = MidiToHz(pitch);
    Saw s1(0.1 + 0.13 * k), s2(0.45 + 0.07 * k), s3(0.8 - 0.11 * k);
    // The outer saws sit about 6 cents below and above the middle one, and the slow beating
    // between them widens the sound.
    for (long i = 0; i < n; ++i) voice[size_t(i)] += float(s1.Next(hz * 0.9965) + s2.Next(hz) + s3.Next(hz * 1.0035));
    ++k;
  }
  Svf f1, f2;
  for (long i = 0; i < n; ++i) {
    double s = double(i) / kRate;
    if (i % 32 == 0) {
      // The glide ends with the held part of the note, and the release stays at `cutTo`. The lower
      // bound on the length avoids a division by zero.
      double u = std::min(1.0, s / std::max(length, 0.001));
      double cut = cutFrom * std::pow(cutTo / cutFrom, u);
      f1.Set(cut, 0.7);
      f2.Set(cut, 0.7);
    }
    double env = Adsr(s, length, attack, 0.4, 0.8, release);
    // Two filters in a row cut more steeply than one. Dividing by the number of saws, 9 for a
    // triad, keeps the level independent of the chord's size.
    double v = gain * env * f2.Process(f1.Process(voice[size_t(i)])) / double(notes.size() * 3);
    Put(b.pads, at + i, v);
    Put(b.send, at + i, send * v);
  }
}

// A plucked bell: two-operator FM with a fast-fading index.
void Bell(Buses& b, double t, int pitch, double length, double gain, double send) {
  Sine mod;
  double hz = MidiToHz(pitch);
  long at = long(t * kRate);
  long n = long(length * kRate);
  for (long i = 0; i < n; ++i) {
    double s = double(i) / kRate;
    double index = 1.8 * std::exp(-s / 0.12);
    double m = mod.Next(hz * 2.0) * index;
    double env = std::min(1.0, s / 0.003) * std::exp(-s / 0.35) * (1.0 - double(i) / double(n));
    // Phase modulation of the carrier by the modulator.
    double v = gain * env * std::sin(2.0 * kPi * (double(i) * hz / kRate) + m);
    Put(b.lead, at + i, v);
    Put(b.send, at + i, send * v);
  }
}

// The lead: a bright saw and pulse pair with delayed vibrato, brassy filter swell.
void LeadNote(Buses& b, double t, double length, int pitch, double gain, double send, double bright) {
  Saw saw(0.3);
  Pulse pulse(0.35, 0.6);
  Sine vib;
  Svf filter;
  double hz = MidiToHz(pitch);
  long at = long(t * kRate);
  double release = 0.08;
  long n = long((length + release) * kRate);
  for (long i = 0; i < n; ++i) {
    double s = double(i) / kRate;
    // Vibrato begins after 0.18 s and reaches its full 0.6 percent, about 10 cents, at 0.48 s.
    // Short notes therefore stay almost straight.
    double depth = std::clamp((s - 0.18) / 0.3, 0.0, 1.0) * 0.006;
    double f = hz * (1.0 + depth * vib.Next(5.5));
    // With `bright` at 1 the cutoff starts at 1600 Hz, peaks near 3650 Hz after about 0.14 s and
    // then sinks slowly back.
    if (i % 16 == 0) filter.Set(bright * (900.0 + 2600.0 * (1.0 - std::exp(-s / 0.05)) * std::exp(-s / 0.8) + 700.0), 0.9);
    double env = Adsr(s, length, 0.012, 0.25, 0.8, release);
    double v = gain * env * filter.Process(0.6 * saw.Next(f) + 0.4 * pulse.Next(f * 1.003));
    Put(b.lead, at + i, v);
    Put(b.send, at + i, send * v);
  }
}

// ---- the arrangement ----

const char* kHookA[8] = {
    "F#5:2 F#5:1 E5:1 D5:2 E5:2", "E5:3 C#5:1 A4:4", "D5:2 D5:1 C#5:1 B4:2 D5:2", "B4:3 A4:1 G4:2 A4:2",
    "F#5:2 F#5:1 E5:1 D5:2 A5:2", "A5:3 G5:1 E5:4", "D5:2 E5:2 F#5:2 E5:2",        "D5:6 r:2"};
// Replaces the last three bars of kHookA when the hook is repeated, so the phrase closes on a long
// D.
const char* kHookB[3] = {"A5:3 B5:1 A5:2 G5:2", "F#5:2 G5:2 A5:2 E5:2", "D5:8"};
const char* kVerseA[8] = {
    "r:2 B4:1 B4:1 D5:2 B4:2",   "D5:1 E5:1 D5:2 B4:2 G4:2", "r:2 A4:1 A4:1 D5:2 F#5:2", "E5:4 C#5:2 A4:2",
    "r:2 B4:1 C#5:1 D5:2 F#5:2", "G5:2 F#5:1 E5:1 D5:2 B4:2", "A4:2 D5:2 F#5:2 A5:2",    "G5:3 F#5:1 E5:4"};
const char* kVerseB[4] = {"r:2 D5:1 E5:1 F#5:2 B5:2", "B5:2 A5:1 G5:1 F#5:2 E5:2", "F#5:2 E5:2 D5:2 F#5:2",
                          "E5:6 r:2"};
// A single line of 64 eighths, filling the eight bars of the build. The closing rest clears the
// lead before the chorus.
const char* kBuildLine = "B4:8 C#5:8 D5:8 E5:8 D5:4 E5:4 F#5:4 G5:4 A5:8 A5:4 r:4";
const char* kBreakLine =
    "D5:4 B4:2 D5:2 E5:4 C#5:2 E5:2 F#5:4 C#5:2 A4:2 B4:8 D5:4 B4:2 G5:2 E5:4 A5:2 G5:2 F#5:4 E5:2 D5:2 E5:8";
const char* kOutroEnd[4] = {"D5:2 E5:2 F#5:2 E5:2", "E5:4 C#5:4", "D5:8", "r:8"};

// The diatonic third below a note of D major, for the second chorus's harmony.
int ThirdBelow(int pitch) {
  static const int scale[] = {2, 4, 6, 7, 9, 11, 13};   // D E F# G A B C#
  // Maps the pitch into 2..13 instead of 0..11, so that C# counts as 13 and the scale table can
  // stay in rising order.
  int pc = ((pitch - 2) % 12 + 12) % 12 + 2;
  for (int i = 0; i < 7; ++i)
    if (scale[i] == pc) {
      // Five steps up the seven-note scale is the same as two steps down. F#5 (78) goes to D with
      // a drop of 4, giving 74, and D5 (74) goes to B with a drop of 3, giving 71.
      int j = (i + 5) % 7;
      int down = (scale[i] - scale[j] + 12) % 12;
      return pitch - down;
    }
  // Notes outside the scale get a plain major third.
  return pitch - 4;
}

void PlayLine(Buses& b, const std::vector<Note>& notes, double gain, double send, double bright, bool harmony) {
  for (const Note& n : notes) {
    // Holding 92 percent of the written length lets each note start to fade before the next, so
    // repeated pitches are heard as separate attacks.
    LeadNote(b, n.start, n.length * 0.92, n.pitch, gain, send, bright);
    LeadNote(b, n.start, n.length * 0.92, n.pitch + 12, gain * 0.18, send, bright);   // octave sheen
    if (harmony) LeadNote(b, n.start, n.length * 0.92, ThirdBelow(n.pitch), gain * 0.45, send, bright * 0.8);
  }
}

void Hook(Buses& b, int bar, bool second, bool harmony, double gain) {
  for (int i = 0; i < 8; ++i) {
    const char* line = kHookA[i];
    if (second && i >= 5) line = kHookB[i - 5];
    PlayLine(b, Melody(bar + i, line), gain, 0.3, 1.0, harmony);
  }
}

// `seed` is taken by reference and counted up for each noise hit, so successive hits do not repeat
// the same noise. A style with no case, such as -1, leaves the bar silent.
void DrumBar(Buses& b, int bar, int style, uint32_t& seed, double energy) {
  double t0 = BarTime(bar);
  switch (style) {
    case 0:   // hats only
      for (int e = 0; e < 8; ++e) Hat(b, t0 + e * kEighth, e % 2 ? 0.10 : 0.05, 0.03, seed++);
      break;
    case 1:   // four on the floor, claps on two and four
      for (int q = 0; q < 4; ++q) Kick(b, t0 + q * kBeat, 0.9);
      for (int q : {1, 3}) {
        Clap(b, t0 + q * kBeat, 0.55 * energy, seed++);
        Snare(b, t0 + q * kBeat, 0.35 * energy, seed++);
      }
      for (int e = 0; e < 8; ++e) Hat(b, t0 + e * kEighth, e % 2 ? 0.16 * energy : 0.07, e % 2 ? 0.08 : 0.03, seed++);
      break;
    case 2:   // verse groove
      for (double q : {0.0, 1.5, 2.0}) Kick(b, t0 + q * kBeat, 0.85);
      for (int q : {1, 3}) Snare(b, t0 + q * kBeat, 0.5, seed++);
      for (int e = 0; e < 8; ++e) Hat(b, t0 + e * kEighth, e % 2 ? 0.07 : 0.11, 0.035, seed++);
      break;
    case 3:   // chorus: the full kit with sixteenth hats
      for (int q = 0; q < 4; ++q) Kick(b, t0 + q * kBeat, 0.95);
      for (int q : {1, 3}) {
        Clap(b, t0 + q * kBeat, 0.6 * energy, seed++);
        Snare(b, t0 + q * kBeat, 0.45 * energy, seed++);
      }
      for (int s = 0; s < 16; ++s) {
        // Steps 2, 6, 10 and 14 are the off-beat eighths. They are louder and ring longer, like an
        // open hat.
        bool off = s % 4 == 2;
        Hat(b, t0 + s * kEighth / 2, off ? 0.17 : (s % 2 ? 0.04 : 0.07), off ? 0.12 : 0.025, seed++);
      }
      if (energy > 1.05)   // a stomp-clap on the last off-beat lifts the second chorus
        Clap(b, t0 + 3.5 * kBeat, 0.35, seed++);
      break;
    default:
      break;
  }
}

// A fill over the last beat or two of a bar: snare sixteenths and falling toms.
void Fill(Buses& b, int bar, uint32_t& seed, bool big) {
  // The short fill takes the fourth beat only. The big one starts a beat earlier with four rising
  // snares, then moves on to the same toms.
  double t0 = BarTime(bar) + 3 * kBeat;
  if (big) {
    t0 = BarTime(bar) + 2 * kBeat;
    for (int s = 0; s < 4; ++s) Snare(b, t0 + s * kBeat / 4, 0.3 + 0.05 * s, seed++);
    t0 += kBeat;
  }
  const double toms[] = {196, 165, 131, 110};
  for (int s = 0; s < 4; ++s) Tom(b, t0 + s * kBeat / 4, toms[s], 0.55);
  Snare(b, t0 + 3 * kBeat / 4, 0.35, seed++);
}

// A basic Schroeder reverb: the stadium's air around the lead, pads and claps.
std::vector<float> Reverb(const std::vector<float>& in) {
  const int combLen[] = {1557, 1617, 1491, 1422, 1277, 1356};
  const int apLen[] = {225, 556, 441};
  std::vector<float> out(in.size(), 0.0f);
  // Six feedback delays of 29 to 37 ms run side by side. Their lengths differ so that the repeats
  // do not line up into one audible pitch.
  for (int len : combLen) {
    std::vector<float> buf(size_t(len), 0.0f);
    size_t pos = 0;
    float damp = 0;
    for (size_t i = 0; i < in.size(); ++i) {
      float y = buf[pos];
      damp = y * 0.6f + damp * 0.4f;
      // Each pass returns at most 0.82 of the signal, so the echo dies away. The smoothing in
      // `damp` takes more from the highs, so the tail darkens as it fades.
      buf[pos] = in[i] + damp * 0.82f;
      out[i] += y;
      if (++pos == buf.size()) pos = 0;
    }
  }
  // These short delays run one after another on the summed result and break the repeats into a
  // denser wash.
  for (int len : apLen) {
    std::vector<float> buf(size_t(len), 0.0f);
    size_t pos = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      float b = buf[pos];
      float x = out[i];
      buf[pos] = x + b * 0.5f;
      out[i] = b - x * 0.5f;
      if (++pos == buf.size()) pos = 0;
    }
  }
  // Makes up for adding six delays together. The result holds the echo alone, without the dry
  // sound, and is cut at the input's length.
  for (float& v : out) v *= 1.0f / 6.0f;
  return out;
}

// The pumping of bass and pads against the kick that gives the anthem its lift.
std::vector<float> DuckCurve(size_t n, const std::vector<double>& kicks) {
  std::vector<float> gain(n, 1.0f);
  for (double k : kicks) {
    long at = long(k * kRate);
    long len = long(0.3 * kRate);
    for (long i = 0; i < len; ++i) {
      long j = at + i;
      if (j < 0 || j >= long(n)) continue;
      double s = double(i) / kRate;
      // The gain drops to 0.865 at once and to about 0.56 within 3 ms, then recovers with a 90 ms
      // constant. The short ramp softens the step.
      double duck = 0.45 * std::exp(-s / 0.09) * std::min(1.0, s / 0.004 + 0.3);
      // Taking the lower gain means that overlapping or repeated kick times do not duck twice.
      gain[size_t(j)] = std::min(gain[size_t(j)], float(1.0 - duck));
    }
  }
  return gain;
}

}  // namespace

std::vector<float> RenderTheme() {
  const size_t total = size_t(std::llround(BarTime(kBars) * kRate));
  Buses b(total);
  // One counter seeds nearly all the noise hits, so every render is identical. Adding or moving a
  // hit changes the noise of those after it.
  uint32_t seed = 0x51a7e;
  std::vector<double> kicks;   // times of the four-on-the-floor, for the pumping

  // Drums.
  for (int bar = 0; bar < kBars; ++bar) {
    int style = -1;
    double energy = 1.0;
    // Each test checks only the upper end of its section, so the order matters. Bars that match
    // nothing, or the first half of the breakdown, keep -1 and get no pattern.
    if (bar < kIntro + 4) style = 0;
    else if (bar < kVerse) style = 1;
    else if (bar < kBuild) style = 2;
    else if (bar < kChorus1) style = 1;
    else if (bar < kBreak) style = 3;
    else if (bar < kChorus2) style = bar >= kBreak + 4 ? 0 : -1;
    else if (bar < kOutro) style = 3, energy = 1.15;
    else if (bar < kOutro + 6) style = 3;
    DrumBar(b, bar, style, seed, energy);
    // These times repeat the kick pattern of styles 1 and 3 in DrumBar, so the two must change
    // together. The verse's kicks are left out and do not duck anything.
    if (style == 1 || style == 3)
      for (int q = 0; q < 4; ++q) kicks.push_back(BarTime(bar) + q * kBeat);
  }
  for (int bar : {kVerse, kBuild, kChorus1, kChorus1 + 8, kChorus2, kChorus2 + 8, kOutro}) Crash(b, BarTime(bar), 0.35, seed++);
  Crash(b, BarTime(kIntro + 4), 0.25, seed++);
  Crash(b, BarTime(kBreak), 0.3, seed++);
  for (int bar : {kIntro + 7, kVerse + 7, kVerse + 15, kChorus1 + 7, kChorus2 + 7, kChorus2 + 15}) Fill(b, bar, seed, false);
  Fill(b, kChorus1 + 15, seed, true);   // a longer fill into the breakdown
  // The build: a snare roll that doubles its pace, then a beat of silence before the drop.
  for (int bar = kBuild; bar < kChorus1; ++bar) {
    int per = bar < kBuild + 4 ? 4 : bar < kBuild + 6 ? 8 : 16;
    // Twelve of sixteen steps end the roll after three beats, at the same moment as the riser
    // below.
    int steps = bar == kChorus1 - 1 ? 12 : per;
    for (int s = 0; s < steps; ++s) {
      // Runs from 0 to nearly 1 across the eight bars, so the roll grows from 0.15 towards 0.5.
      // Bar 28 starts at 0.325.
      double u = (BarTime(bar) + s * kBar / per - BarTime(kBuild)) / (8 * kBar);
      Snare(b, BarTime(bar) + s * kBar / per, 0.15 + 0.35 * u, seed++);
    }
  }
  Riser(b, BarTime(kBuild + 4), 4 * kBar - kBeat, 0.3, 77);
  // Breakdown: the roll comes back for the last two bars.
  for (int bar = kBreak + 6; bar < kChorus2; ++bar)
    for (int s = 0; s < (bar == kBreak + 6 ? 8 : 16); ++s) {
      int per = bar == kBreak + 6 ? 8 : 16;
      Snare(b, BarTime(bar) + s * kBar / per, 0.15 + 0.2 * s / per + (bar - kBreak - 6) * 0.15, seed++);
    }
  Riser(b, BarTime(kBreak + 4), 4 * kBar - kEighth, 0.25, 91);
  // The last hit of the track.
  Kick(b, BarTime(kOutro + 6), 0.9);
  Crash(b, BarTime(kOutro + 6), 0.3, seed++);

  // Bass.
  for (int bar = kIntro + 4; bar < kOutro + 7; ++bar) {
    for (int e = 0; e < 8; ++e) {
      double t = BarTime(bar) + e * kEighth;
      int root = BassRoot(ChordAt(bar + e / 8.0));
      bool chorus = (bar >= kChorus1 && bar < kBreak) || (bar >= kChorus2 && bar < kOutro + 6);
      // This test has to come before the verse's, which checks only the upper bound and would
      // otherwise catch the intro.
      if (bar < kVerse || (bar >= kBreak && bar < kBreak + 6)) {   // half notes
        if (e % 4 == 0) BassNote(b, t, kBeat * 2 * 0.95, root, 0.4);
      } else if (bar >= kOutro + 6) {   // the final long note
        // The note lasts 1.2 bars and runs into the final bar, where the bass loop no longer
        // plays.
        if (e == 0) BassNote(b, t, kBar * 1.2, root, 0.45);
      } else if (bar < kBuild) {   // the verse's syncopated figure
        if (e == 0 || e == 1 || e == 3 || e == 4 || e == 7) BassNote(b, t, kEighth * 0.85, root, 0.45);
      } else if (chorus) {   // driving octaves
        BassNote(b, t, kEighth * 0.8, root + (e % 2 ? 12 : 0), 0.42);
      } else {   // steady eighths into the drops
        BassNote(b, t, kEighth * 0.8, root, 0.42);
      }
    }
  }

  // Pads and stabs.
  for (int bar = 0; bar < kBars; ++bar) {
    for (int half = 0; half < 2; ++half) {
      double t = BarTime(bar + half * 0.5);
      Chord c = ChordAt(bar + half * 0.5);
      // Chords that fill a whole bar are played once, at its start.
      bool whole = kChords[size_t(bar * 2)].root == kChords[size_t(bar * 2 + 1)].root &&
                   kChords[size_t(bar * 2)].minor == kChords[size_t(bar * 2 + 1)].minor;
      if (whole && half == 1) continue;
      double len = whole ? kBar : kBar / 2;
      auto notes = Voicing(c, 55);
      if (bar < kVerse) {
        double u0 = double(bar) / 8, u1 = double(bar + 1) / 8;
        // Each bar's sweep ends where the next begins, so the eight bars sound like one opening
        // from 350 to 3150 Hz.
        PadChord(b, t, len, notes, 350 * std::pow(9.0, u0), 350 * std::pow(9.0, u1), 0.55, 0.05, 0.25, 0.3);
      } else if (bar < kBuild) {
        PadChord(b, t, len, notes, 1300, 1300, 0.4, 0.08, 0.3, 0.3);
      } else if (bar < kChorus1) {
        double u = double(bar - kBuild) / 8;
        PadChord(b, t, len, notes, 900 + 3000 * u, 900 + 3000 * (u + 0.125), 0.45, 0.05, 0.2, 0.3);
      } else if (bar < kBreak || (bar >= kChorus2 && bar < kOutro + 6)) {
        PadChord(b, t, len, notes, 1800, 1800, 0.3, 0.05, 0.2, 0.25);
        // Odd eighths only. A chord that fills half a bar gets two stabs and a whole bar gets
        // four, so the count matches the chord's share.
        for (int e = 1; e < (whole ? 8 : 4); e += 2)   // off-beat stabs
          PadChord(b, t + e * kEighth, kEighth * 0.45, Voicing(c, 62), 4200, 2500, 0.5, 0.004, 0.07, 0.2);
      } else if (bar < kChorus2) {
        PadChord(b, t, len, notes, 2200, 2200, 0.55, 0.15, 0.35, 0.45);
      } else {
        // Outro: the last chord swells and fades into silence over the final two bars.
        if (bar == kOutro + 6) PadChord(b, t, kBar * 1.2, notes, 2200, 600, 0.5, 0.05, 1.1, 0.4);
        // Leaves only the inner loop. The last chord with its release lasts about 3.2 s, which
        // fits in the 3.5 s of the two remaining bars.
        break;
      }
    }
  }

  // Bell arpeggios under the intro, verse and breakdown.
  for (int bar = 0; bar < kBars; ++bar) {
    bool on = (bar >= kIntro + 2 && bar < kVerse) || (bar >= kVerse && bar < kBuild) || (bar >= kBreak && bar < kChorus2);
    if (!on) continue;
    for (int e = 0; e < 8; ++e) {
      auto notes = Voicing(ChordAt(bar + e / 8.0), 69);
      static const int order[] = {0, 1, 2, 1, 0, 2, 1, 2};
      // Walks up and down the triad, with the sixth eighth raised an octave as an accent.
      int pitch = notes[size_t(order[e])] + (e == 5 ? 12 : 0);
      Bell(b, BarTime(bar) + e * kEighth, pitch, 0.6, bar >= kVerse && bar < kBuild ? 0.07 : 0.1, 0.4);
    }
  }

  // Melodies.
  for (int i = 0; i < 8; ++i) {
    PlayLine(b, Melody(kVerse + i, kVerseA[i]), 0.22, 0.25, 0.75, false);
    // The second half of the verse repeats its first four bars and then takes a new ending from
    // kVerseB.
    PlayLine(b, Melody(kVerse + 8 + i, i < 4 ? kVerseA[i] : kVerseB[i - 4]), 0.22, 0.25, 0.8, false);
  }
  PlayLine(b, Melody(kBuild, kBuildLine), 0.2, 0.35, 0.7, false);
  Hook(b, kChorus1, false, false, 0.3);
  Hook(b, kChorus1 + 8, true, false, 0.3);
  // Quarter notes last only 0.43 s, so the minimum of 0.5 s lets the bells ring a little into the
  // next note.
  for (const Note& n : Melody(kBreak, kBreakLine)) Bell(b, n.start, n.pitch, std::max(n.length, 0.5), 0.2, 0.5);
  Hook(b, kChorus2, false, true, 0.3);
  Hook(b, kChorus2 + 8, true, true, 0.3);
  for (int i = 0; i < 4; ++i) PlayLine(b, Melody(kOutro + i, kHookA[i]), 0.28, 0.3, 0.9, false);
  for (int i = 0; i < 4; ++i) PlayLine(b, Melody(kOutro + 4 + i, kOutroEnd[i]), 0.26, 0.35, 0.8, false);

  // Mix.
  std::vector<float> duck = DuckCurve(total, kicks);
  std::vector<float> wet = Reverb(b.send);
  std::vector<float> mix(total);
  // Ducking touches only the dry bass and pads. The reverb was fed before it, so its tail does not
  // pump.
  for (size_t i = 0; i < total; ++i)
    mix[i] = b.drums[i] * 0.7f + (b.bass[i] * 0.8f + b.pads[i] * 1.3f) * duck[i] + b.lead[i] + wet[i] * 0.5f;

  // Remove any offset, then round off the loudest peaks and set the level.
  double hpState = 0, prevIn = 0;
  const double hpCoef = std::exp(-2.0 * kPi * 25.0 / kRate);
  for (float& v : mix) {
    double y = hpCoef * (hpState + v - prevIn);
    // The unfiltered sample must be saved before `v` is overwritten, because the next step needs
    // the difference between inputs.
    prevIn = v;
    hpState = y;
    v = float(y);
  }
  // The small floor prevents a division by zero if the mix is silent.
  float peak = 1e-6f;
  for (float v : mix) peak = std::max(peak, std::fabs(v));
  const double drive = 1.6;
  // Dividing by the peak first makes the curve independent of the mix level. Full scale stays at 1
  // while half scale rises to about 0.72, so quieter parts gain loudness.
  for (float& v : mix) v = float(std::tanh(drive * v / peak) / std::tanh(drive));
  peak = 1e-6f;
  for (float v : mix) peak = std::max(peak, std::fabs(v));
  for (float& v : mix) v *= 0.88f / peak;

  // Fade the very edges so the loop joins without a click.
  size_t fadeIn = size_t(0.01 * kRate), fadeOut = size_t(1.0 * kRate);
  for (size_t i = 0; i < fadeIn; ++i) mix[i] *= float(double(i) / double(fadeIn));
  for (size_t i = 0; i < fadeOut; ++i) {
    double u = double(i) / double(fadeOut);
    // Counts back from the end, so the very last sample becomes exactly zero. The fades come after
    // filtering and levelling, which could otherwise disturb the silent edges.
    mix[total - 1 - i] *= float(0.5 - 0.5 * std::cos(kPi * u));
  }
  return mix;
}
