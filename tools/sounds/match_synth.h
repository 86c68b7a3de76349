// Building blocks of the match sounds: random draws from fixed seeds, slow drifts, a stadium's
// echo, a singing voice with formants (one fan of a crowd), clapping hands, a drum, and the
// finishing steps (offset removal, seamless loops, levels). Stereo buffers are interleaved
// left/right at 44.1 kHz.
#pragma once
#include <cstdint>
#include <vector>

#include "synth.h"

namespace match {

using synth::kPi;
using synth::kRate;

class Rng {
 public:
  explicit Rng(uint32_t seed) : noise_(seed * 2654435761u + 0x9e3779b9u) {}
  double Uniform(double a = 0, double b = 1) { return a + (b - a) * (0.5 + 0.5 * noise_.Next()); }
  double Gauss();
  bool Chance(double p) { return Uniform() < p; }
  int Int(int lo, int hi) { return lo + int(Uniform() * (hi - lo + 1) * 0.999999); }   // lo..hi
  uint32_t Seed() { return uint32_t(Uniform() * 4294967000.0) | 1u; }

 private:
  synth::Noise noise_;
};

// Pink noise (equal energy per octave): the colour of a distant crowd or of rain on a roof.
class Pink {
 public:
  explicit Pink(uint32_t seed) : white_(seed) {}
  double Next() {
    double w = white_.Next();
    b0_ = 0.99765 * b0_ + w * 0.0990460;
    b1_ = 0.96300 * b1_ + w * 0.2965164;
    b2_ = 0.57000 * b2_ + w * 1.0526913;
    return (b0_ + b1_ + b2_ + w * 0.1848) * 0.25;
  }

 private:
  synth::Noise white_;
  double b0_ = 0, b1_ = 0, b2_ = 0;
};

// A smooth random curve between -1 and 1 that heads for a new target every `period` seconds
// (give or take half): the slow swell of a crowd, the gusts of rain.
class Drift {
 public:
  Drift(uint32_t seed, double period);
  double Next();

 private:
  Rng rng_;
  double period_, from_, to_, pos_ = 0, len_ = 1;
};

// The stadium's echo, added in place to a stereo buffer: the sound is convolved with a
// synthetic response of the bowl (a few early reflections off the stands, then a dense tail
// that dies away over `rt60` seconds and darkens as it goes, different for each ear), and
// `wet` of it is added. Convolution keeps the tail free of the ringing of a comb-filter echo.
void AddEcho(std::vector<float>& stereo, double wet, double rt60, double predelay);

// A sung or shouted syllable of one voice. Times in seconds from the voice's start.
struct Syllable {
  double start = 0, length = 0.3;
  double note = 57;     // MIDI pitch at the start
  char vowel = 'a';     // a e i o u @ (the "uh" of a grunt)
  char onset = 0;       // consonant before the vowel: t d k p b g, s f h (fricatives), n m l, or 0
  char coda = 0;        // after the vowel: i or u (a glide), s, n, or 0
  double bend = 0;      // semitones the pitch moves over the syllable
  double level = 1;
};

// One fan: how he sings the common line.
struct Voice {
  double delay = 0;           // seconds late (early when negative)
  double cents = 0;           // out of tune by
  double octave = 0;          // semitones above the line (12 for the women and boys)
  double formantScale = 1;    // shorter throats have higher formants
  double vibratoHz = 5.5, vibratoCents = 12;
  double jitterCents = 10;    // the wobble of an untrained voice
  double breath = 0.1;        // share of breath noise in the source
  double voiced = 1;          // 0: a whisper; a far-off mass of voices is mostly noise
  double brightness = 3000;   // the source's tilt (Hz): higher for shouting
  double attack = 0.04, release = 0.1;
  double glide = 0.03;        // seconds to slide to the next pitch
  double gain = 1, pan = 0;   // pan -1 left .. 1 right
  uint32_t seed = 1;
};

// Sings the line with the voice into the stereo buffer, `at` seconds in.
void Sing(std::vector<float>& stereo, const std::vector<Syllable>& line, const Voice& voice, double at = 0);

// A fan drawn at random: mostly men, some women and boys an octave up; out of tune and out of
// time by the spreads given (cents, seconds, standard deviations).
Voice CrowdVoice(Rng& rng, double centsSpread, double timeSpread, double highShare, double width);

// One pair of hands, or a whole stand clapping together (spread over `spread` seconds).
void ClapHands(std::vector<float>& stereo, double time, double gain, double pan, Rng& rng);
void CrowdClap(std::vector<float>& stereo, double time, int hands, double spread, double gain, Rng& rng,
               double width = 0.8);
// Applause: `hands` clapping at their own pace from `from` to `to`, loudness shaped by `level`.
void Applause(std::vector<float>& stereo, double from, double to, int hands, double gain, Rng& rng,
              double (*level)(double) = nullptr);
// The big drum of the supporters' band.
void Drum(std::vector<float>& stereo, double time, double gain, double pan);

// A finger whistle of a fan: a bright sine with a glide.
void FanWhistle(std::vector<float>& stereo, double time, double length, double fromHz, double toHz, double gain,
                double pan, Rng& rng);

std::vector<float> StereoSilence(double seconds);
// Folds a stereo buffer down to one channel.
std::vector<float> ToMono(const std::vector<float>& stereo);
// High- and low-pass (12 dB per octave each) over every channel: distance takes the top off.
void Band(std::vector<float>& s, int channels, double lowCut, double highCut);
// Removes the offset (a 15 Hz high-pass per channel).
void RemoveDc(std::vector<float>& s, int channels);
// Scales so that the loudest sample has the given size.
void Normalise(std::vector<float>& s, double peak);
// Fades in and out at the ends (seconds) so nothing starts or stops with a click.
void FadeEnds(std::vector<float>& s, int channels, double in, double out);
// Cuts a loop of `length` seconds out of a render of warm + length + fade seconds: the first
// `warm` seconds are dropped (the echo and the voices settle in them) and the last `fade`
// seconds are cross-faded into the loop's start, so its end runs into its start without a seam.
std::vector<float> MakeLoop(const std::vector<float>& render, int channels, double warm, double length,
                            double fade);
// The usual finish of a one-shot sound and of a loop.
std::vector<float> FinishOnce(std::vector<float> s, int channels, double peak);
std::vector<float> FinishLoop(std::vector<float> render, int channels, double warm, double length, double fade,
                              double peak);

}  // namespace match
