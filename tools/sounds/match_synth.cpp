/*
 * Builds sound material in interleaved stereo float buffers and then finishes it for playback. The
 * generators for voices, claps, drums and whistles add into the caller's buffer, so layers pile up
 * in place and anything outside its length is dropped. AddEcho works on whatever the buffer holds
 * at that moment, so it belongs after the dry layers it should affect. The finishing steps come
 * last: they remove offset, fade the ends or cut a loop, and scale to a peak. Variation comes from
 * seeded generators whose state moves on with each draw, so adding or reordering draws changes
 * everything drawn afterwards.
 */
#include "match_synth.h"

#include "fft.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace match {

// Box-Muller: two uniform draws make one normal value with deviation 1. The floor of 1e-12 keeps
// the logarithm finite and also bounds the result to about 7.43 either way, which Applause relies
// on to keep its time moving forward.
double Rng::Gauss() {
  double u1 = std::max(Uniform(), 1e-12), u2 = Uniform();
  return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * kPi * u2);
}

// Sets up the first segment: a start value, a target and a length of 0.5 to 1.5 periods, counted
// in samples.
Drift::Drift(uint32_t seed, double period) : rng_(seed), period_(period) {
  from_ = rng_.Uniform(-1, 1);
  to_ = rng_.Uniform(-1, 1);
  len_ = period_ * rng_.Uniform(0.5, 1.5) * kRate;
}

// Call once per sample. The cosine ease has zero slope at both ends of a segment, so the curve
// stays within -1 to 1 and turns without a kink when the old target becomes the new start.
double Drift::Next() {
  double u = pos_ / len_;
  double v = from_ + (to_ - from_) * (0.5 - 0.5 * std::cos(kPi * u));
  if (++pos_ >= len_) {
    pos_ = 0;
    from_ = to_;
    to_ = rng_.Uniform(-1, 1);
    len_ = period_ * rng_.Uniform(0.5, 1.5) * kRate;
  }
  return v;
}

// ---- The stadium's echo ----

namespace {

// The bowl's response for one ear, its energy 1.
std::vector<double> Response(double rt60, double predelay, uint32_t seed) {
  Rng rng(seed);
  // e^-6.9 is about 0.001 in amplitude, which is 60 dB.
  const double tau = rt60 / 6.9;   // 60 dB down at rt60
  // The extra tenth lets the tail sink a little below 60 dB before it is cut. With rt60 2 s and
  // predelay 0.05 s the response is 2.25 s, about 99225 samples.
  const size_t n = size_t((predelay + rt60 * 1.1) * kRate);
  std::vector<double> h(n, 0.0);
  // Early reflections: the stands opposite and the roofs.
  for (int k = 0; k < 9; ++k) {
    double t = predelay + rng.Uniform(0.0, 0.12);
    size_t at = size_t(t * kRate);
    // Added rather than assigned, because two reflections can land on the same sample. A
    // reflection past the end is dropped.
    if (at < n) h[at] += (rng.Chance(0.5) ? 1 : -1) * rng.Uniform(0.3, 1.0) * 6.0 * std::exp(-(t - predelay) / 0.08);
  }
  // The tail: noise building up, dying away, losing its highs.
  synth::Noise noise(rng.Seed());
  double lp = 0;
  for (size_t i = size_t(predelay * kRate); i < n; ++i) {
    double t = double(i) / kRate - predelay;
    // The low-pass closes as the tail ages: 10200 Hz at its start, about 4500 Hz after 0.6 s, and
    // towards 1200 Hz at the end.
    double cutoff = 1200.0 + 9000.0 * std::exp(-t / 0.6);
    double a = 1.0 - std::exp(-2.0 * kPi * cutoff / kRate);
    lp += (noise.Next() - lp) * a;
    // The tail swells over 50 ms and then decays. The square root makes up for the power the noise
    // loses as the cutoff falls, so the decay rate is set by tau and not by the filter.
    h[i] += lp * std::min(1.0, t / 0.05) * std::exp(-t / tau) * std::sqrt(10000.0 / cutoff);
  }
  double energy = 0;
  for (double v : h) energy += v * v;
  // Unit energy makes the wet amount mean much the same for a short and a long echo. An all-zero
  // response stays zero instead of dividing by zero.
  double k = energy > 0 ? 1.0 / std::sqrt(energy) : 0.0;
  for (double& v : h) v *= k;
  return h;
}

}  // namespace

// Convolves the mono mix of the buffer with one response per ear and adds the result to the dry
// sound. The two seeds differ so the ears hear different reflections, and they are fixed so equal
// settings give the same room on each call. The buffer does not grow: echo past its end is lost,
// so leave silence there for the tail.
void AddEcho(std::vector<float>& stereo, double wet, double rt60, double predelay) {
  const size_t frames = stereo.size() / 2;
  if (frames == 0) return;
  std::vector<double> left = Response(rt60, predelay, 0x51ad1u), right = Response(rt60, predelay, 0x7e4a3u);
  // Fft needs a power of two, and the size must hold input plus response or the circular
  // convolution would wrap the tail onto the start. 441000 frames and a response of 99225 need
  // 540225, which gives 1048576.
  size_t n = 1;
  while (n < frames + left.size()) n <<= 1;
  // Both responses in one transform (left real, right imaginary), then the input's.
  std::vector<double> hr(n, 0.0), hi(n, 0.0), xr(n, 0.0), xi(n, 0.0);
  // Both responses have the same length, since it depends only on rt60 and predelay.
  for (size_t i = 0; i < left.size(); ++i) {
    hr[i] = left[i];
    hi[i] = right[i];
  }
  for (size_t i = 0; i < frames; ++i) xr[i] = 0.5 * (stereo[2 * i] + stereo[2 * i + 1]);
  Fft(hr, hi, false);
  Fft(xr, xi, false);
  // Split the packed spectra, L = (H[k] + conj H[n-k]) / 2 and R = (H[k] - conj H[n-k]) / 2i,
  // multiply each by the input and pack the two results again as left + i right.
  std::vector<double> yr(n), yi(n);
  for (size_t k = 0; k < n; ++k) {
    // The mirror bin, wrapped so that bin 0 pairs with itself: with n = 8, k = 3 gives 5 and k = 0
    // gives 0.
    size_t m = (n - k) & (n - 1);
    double lr = 0.5 * (hr[k] + hr[m]), li = 0.5 * (hi[k] - hi[m]);
    double rr = 0.5 * (hi[k] + hi[m]), ri = -0.5 * (hr[k] - hr[m]);
    double alr = lr * xr[k] - li * xi[k], ali = lr * xi[k] + li * xr[k];
    double arr = rr * xr[k] - ri * xi[k], ari = rr * xi[k] + ri * xr[k];
    // This is left + i right written out. Both ears are real signals, so after the inverse
    // transform the real part is the left ear and the imaginary part the right.
    yr[k] = alr - ari;
    yi[k] = ali + arr;
  }
  Fft(yr, yi, true);
  // The inverse transform is unscaled, so the division by n happens here together with the wet
  // level.
  const double scale = wet / double(n);
  for (size_t i = 0; i < frames; ++i) {
    stereo[2 * i] += float(yr[i] * scale);
    stereo[2 * i + 1] += float(yi[i] * scale);
  }
}

// ---- Voices ----

namespace {

// Centre frequencies and bandwidths in Hz. Sing turns each pair into a filter Q by dividing the
// first by the second.
struct Formants {
  double f[3], bw[3];
};

// Average adult male formants; a voice scales them by its throat.
Formants VowelFormants(char v) {
  switch (v) {
    case 'a': return {{730, 1090, 2440}, {90, 110, 160}};
    case 'e': return {{530, 1840, 2480}, {70, 110, 160}};
    case 'i': return {{300, 2250, 3000}, {60, 120, 180}};
    case 'o': return {{570, 840, 2410}, {80, 100, 160}};
    case 'u': return {{320, 800, 2240}, {60, 100, 160}};
    case 'n':   // the nasal murmur of n, m and l: a low resonance, the others damped
      return {{280, 1300, 2500}, {70, 400, 500}};
    default:   // '@': the neutral "uh"
      return {{600, 1200, 2500}, {90, 110, 160}};
  }
}

// These three classes do not overlap. An onset in none of them adds no consonant sound, and the
// vowel simply starts.
bool IsPlosive(char c) { return c == 't' || c == 'd' || c == 'k' || c == 'p' || c == 'b' || c == 'g'; }
bool IsFricative(char c) { return c == 's' || c == 'f' || c == 'h'; }
bool IsNasal(char c) { return c == 'n' || c == 'm' || c == 'l'; }

double PlosiveHz(char c) {
  switch (c) {
    case 't': return 4500;
    case 'd': return 3500;
    case 'k': return 2200;
    case 'g': return 1800;
    default: return 900;   // p, b
  }
}

}  // namespace

// Adds one voice singing the line, shifted by at seconds. Each block of 16 samples picks the
// current syllable and sets targets for loudness, mouth shape, pitch and hiss; the inner loop then
// runs the saw and breath through the formant filters. Syllables must be in time order, with
// lengths above zero because the bend divides by them.
void Sing(std::vector<float>& stereo, const std::vector<Syllable>& line, const Voice& v, double at) {
  if (line.empty()) return;
  const long frames = long(stereo.size() / 2);
  Rng rng(v.seed);
  // Separate noise streams: hiss advances only while a consonant sounds, so sharing one stream
  // would make the breath and the pitch wobble depend on the consonants.
  synth::Noise breath(rng.Seed()), hiss(rng.Seed()), wobble(rng.Seed());
  const size_t n = line.size();
  std::vector<double> starts(n);
  for (size_t k = 0; k < n; ++k) {
    starts[k] = line[k].start + v.delay + at + rng.Gauss() * 0.006;
    // The random timing could swap close syllables, and the search for the current one needs
    // rising starts. A start at 1.010 after one at 1.000 moves to 1.020.
    if (k > 0) starts[k] = std::max(starts[k], starts[k - 1] + 0.02);
  }
  // The lead-in leaves room for the 90 ms of hiss or breath that can come before the first vowel.
  const double first = starts[0] - 0.12;
  // Six release times let the last vowel die away, and the added 0.2 s covers a closing s of 0.12
  // s.
  const double last = starts[n - 1] + line[n - 1].length + v.release * 6 + 0.2;
  const long i0 = std::max(0L, long(first * kRate));
  const long i1 = std::min(frames, long(last * kRate));
  if (i0 >= i1) return;

  // Equal-power panning: -1 is fully left, 1 fully right, and 0 gives both sides about 0.707.
  const double gl = std::cos((v.pan + 1.0) * kPi / 4.0), gr = std::sin((v.pan + 1.0) * kPi / 4.0);
  // Pitch, vowel and loudness move at a control rate of one step per kBlock samples; the
  // source and the formant filters run at the full rate.
  constexpr int kBlock = 16;
  const double step = double(kBlock) / kRate;
  // Smoothing factors for one-pole followers. Glide, formants and jitter move once per block,
  // while envelope and tilt move once per sample. A glide of 0.03 s closes about 1.2% of the
  // remaining gap per block; the 2 ms floor avoids a division by zero.
  const double glideCoef = 1.0 - std::exp(-step / std::max(0.002, v.glide));
  const double formCoef = 1.0 - std::exp(-step / 0.02);
  const double jitterCoef = 1.0 - std::exp(-2.0 * kPi * 25.0 * step);
  const double envCoef = 1.0 - std::exp(-1.0 / (0.004 * kRate));
  const double tiltCoef = 1.0 - std::exp(-2.0 * kPi * v.brightness / kRate);

  // A random starting phase keeps the voices of a crowd from lining up.
  synth::Saw saw(rng.Uniform());
  synth::Svf form[3], fric, air;
  air.Set(3200 * v.formantScale, 0.7);
  double q[3] = {1, 1, 1};
  Formants cur = VowelFormants(line[0].vowel);
  double fNow[3];
  for (int k = 0; k < 3; ++k) fNow[k] = cur.f[k] * v.formantScale;
  double pitch = line[0].note + v.octave + v.cents / 100.0;
  double env = 0, tilt = 0, jitter = 0, vibPhase = rng.Uniform();
  double fricHz = 0, lastFricHz = -1;
  size_t idx = 0;
  for (long b = i0; b < i1; b += kBlock) {
    const double t = double(b) / kRate;
    while (idx + 1 < n && starts[idx + 1] <= t) ++idx;
    const Syllable& s = line[idx];
    const bool started = t >= starts[0];
    const double u = t - starts[idx];
    double envT = 0, fricAmp = 0, hAmp = 0;
    char shape = s.vowel;
    if (started) {
      if (u < s.length) {
        double a = std::min(1.0, u / v.attack);
        // Slurred syllables (no consonant or a soft one) do not start from silence.
        bool legato = idx > 0 && !IsPlosive(s.onset) && !IsFricative(s.onset) &&
                      starts[idx] - (starts[idx - 1] + line[idx - 1].length) < 0.03;
        double floor = legato ? 0.55 : 0.0;
        // A raised cosine from the floor up to the syllable's level. Halfway through the attack at
        // level 1, a slurred syllable is at 0.775 and a detached one at 0.5.
        envT = s.level * (floor + (1.0 - floor) * (0.5 - 0.5 * std::cos(kPi * a)));
        if (IsNasal(s.onset) && u < 0.06) {
          shape = 'n';
          envT *= 0.6;
        }
        double w = u / s.length;
        if ((s.coda == 'i' || s.coda == 'u') && w > 0.6) shape = s.coda;
        if (s.coda == 'n' && w > 0.75) shape = 'n';
      } else {
        double r = (u - s.length) / v.release;
        // Down to about 5% after one release time. A following syllable takes over as soon as it
        // starts, even in the middle of this release.
        envT = r < 8 ? s.level * std::exp(-3.0 * r) : 0.0;
        // Holds the closing sound through the release, so the mouth does not swing back to the
        // main vowel.
        if (s.coda == 'i' || s.coda == 'u' || s.coda == 'n') shape = s.coda;
        if (s.coda == 's' && u - s.length < 0.12) {
          fricAmp = 0.5 * s.level * std::sin(kPi * (u - s.length) / 0.12);
          fricHz = 6000;
        }
      }
      if (IsPlosive(s.onset) && u < 0.025) {
        // A burst that fades with a 6 ms constant; the voiced b, d and g get half the strength of
        // t, k and p.
        fricAmp = std::max(fricAmp, (s.onset == 'b' || s.onset == 'd' || s.onset == 'g' ? 0.35 : 0.7) *
                                        s.level * std::exp(-u / 0.006));
        fricHz = PlosiveHz(s.onset);
      }
    }
    // The hiss of the next syllable's s, f or h comes before its vowel.
    size_t next = started ? idx + 1 : 0;
    if (next < n && IsFricative(line[next].onset)) {
      // The hiss swells along a quarter sine over 90 ms: 0 at the start, 0.707 halfway, and full
      // just before the vowel.
      double before = starts[next] - t;
      if (before > 0 && before < 0.09) {
        double w = std::sin(kPi * (1.0 - before / 0.09) * 0.5);
        if (line[next].onset == 'h') {   // breath through the coming vowel, the voice sets in after
          shape = line[next].vowel;
          hAmp = 0.5 * line[next].level * w;
        } else {
          fricAmp = std::max(fricAmp, 0.45 * line[next].level * w);
          fricHz = line[next].onset == 's' ? 6500 : 3200;
        }
      }
    }

    // Pitch is in semitones. The bend grows along the syllable and holds its full value through
    // the release.
    double pitchT = s.note + v.octave + v.cents / 100.0 + s.bend * std::clamp(u / s.length, 0.0, 1.0);
    if (!started) pitchT = line[0].note + v.octave + v.cents / 100.0;
    pitch += (pitchT - pitch) * glideCoef;
    jitter += (wobble.Next() - jitter) * jitterCoef;
    // Vibrato fades in between 0.15 s and 0.35 s into a syllable, so short notes stay plain.
    double depth = v.vibratoCents / 100.0 * std::clamp((u - 0.15) / 0.2, 0.0, 1.0);
    vibPhase += v.vibratoHz * step;
    double hz = synth::MidiToHz(pitch + depth * std::sin(2 * kPi * vibPhase) + jitter * v.jitterCents / 25.0);
    hz = std::min(hz, 2000.0);

    Formants target = VowelFormants(shape);
    for (int k = 0; k < 3; ++k) {
      fNow[k] += (target.f[k] * v.formantScale - fNow[k]) * formCoef;
      // The resonance follows the gliding frequency, but the bandwidth is the target's at once.
      q[k] = fNow[k] / (target.bw[k] * v.formantScale);
      form[k].Set(fNow[k], q[k]);
    }
    if (fricAmp > 0 && fricHz != lastFricHz) {
      fric.Set(fricHz, 1.2);
      lastFricHz = fricHz;
    }
    // The resonators in series, each passing the lows at unity: the low harmonics stay
    // strong and the formants stand out above them, as in a throat. Scaled back by the
    // resonances' combined gain so that vowels come out at similar loudness.
    const double norm = 1.0 / std::sqrt(q[0] * q[1] * q[2]);
    const long e = std::min(i1, b + kBlock);
    for (long i = b; i < e; ++i) {
      // Smoothing per sample hides the steps between blocks, which would otherwise be heard as a
      // buzz or clicks.
      env += (envT - env) * envCoef;
      tilt += (saw.Next(hz) - tilt) * tiltCoef;
      double aspirate = breath.Next();
      // The breath of an h is added outside the envelope, because before the vowel the envelope
      // may still be at zero.
      double src = env * (v.voiced * tilt + v.breath * aspirate) + hAmp * aspirate;
      double y = norm * form[2].Process(form[1].Process(form[0].Process(src)));
      // The upper formants and the breath above them, in parallel: the edge of a voice.
      air.Process(env * (v.voiced * tilt + 0.3 * v.breath * aspirate) + 0.3 * hAmp * aspirate);
      y += 0.15 * air.high;
      if (fricAmp > 0) {
        fric.Process(hiss.Next());
        y += fricAmp * 0.5 * fric.band;
      }
      y *= v.gain;
      stereo[size_t(i) * 2] += float(y * gl);
      stereo[size_t(i) * 2 + 1] += float(y * gr);
    }
  }
}

// Draws one random singer, advancing r. The spreads are standard deviations, in cents and in
// seconds; highShare is the chance of a voice an octave up, which also gets higher formants and
// less gain.
Voice CrowdVoice(Rng& r, double centsSpread, double timeSpread, double highShare, double width) {
  Voice v;
  v.seed = r.Seed();
  v.delay = r.Gauss() * timeSpread;
  v.cents = r.Gauss() * centsSpread;
  bool high = r.Chance(highShare);
  v.octave = high ? 12 : 0;
  v.formantScale = (high ? 1.17 : 1.0) * r.Uniform(0.92, 1.08);
  v.vibratoHz = r.Uniform(4.5, 6.5);
  v.vibratoCents = r.Uniform(5, 25);
  v.jitterCents = r.Uniform(6, 22);
  v.breath = r.Uniform(0.05, 0.2);
  v.brightness = r.Uniform(2000, 4500);
  v.gain = r.Uniform(0.45, 1.0) * (high ? 0.7 : 1.0);
  v.pan = r.Uniform(-width, width);
  v.attack = r.Uniform(0.03, 0.07);
  v.release = r.Uniform(0.07, 0.15);
  v.glide = r.Uniform(0.02, 0.05);
  return v;
}

// ---- Hands, drums, whistles ----

namespace {
void Put(std::vector<float>& stereo, long i, double y, double gl, double gr) {
  // Lets the callers start before the buffer or run past its end. The sign is tested first, since
  // a negative index would turn into a huge one when cast.
  if (i < 0 || size_t(i) * 2 + 1 >= stereo.size()) return;
  stereo[size_t(i) * 2] += float(y * gl);
  stereo[size_t(i) * 2 + 1] += float(y * gr);
}
}  // namespace

void ClapHands(std::vector<float>& stereo, double time, double gain, double pan, Rng& rng) {
  // The hollow of the hands sets the pitch of the clap; flat hands crack brighter.
  double hz = rng.Uniform(700, 2600), q = rng.Uniform(1.2, 3.0), decay = rng.Uniform(0.004, 0.011);
  synth::Svf f;
  f.Set(hz, q);
  synth::Noise n(rng.Seed());
  double gl = std::cos((pan + 1.0) * kPi / 4.0), gr = std::sin((pan + 1.0) * kPi / 4.0);
  // Seven decay constants bring the clap below a thousandth of its level before it stops.
  long start = long(time * kRate), len = long(decay * 7 * kRate);
  for (long i = 0; i < len; ++i) {
    double e = std::exp(-double(i) / (decay * kRate)) * std::min(1.0, i / 12.0);
    f.Process(n.Next());
    Put(stereo, start + i, gain * e * (f.band / q + 0.25 * f.high), gl, gr);
  }
}

// The spread is a standard deviation in seconds: at 0.02, about two thirds of the hands fall
// within 20 ms of the beat.
void CrowdClap(std::vector<float>& stereo, double time, int hands, double spread, double gain, Rng& rng,
               double width) {
  for (int h = 0; h < hands; ++h)
    ClapHands(stereo, time + rng.Gauss() * spread, gain * rng.Uniform(0.4, 1.0), rng.Uniform(-width, width), rng);
}

void Applause(std::vector<float>& stereo, double from, double to, int hands, double gain, Rng& rng,
              double (*level)(double)) {
  for (int h = 0; h < hands; ++h) {
    double rate = rng.Uniform(3.0, 5.5), pan = rng.Uniform(-0.9, 0.9), loud = rng.Uniform(0.3, 1.0);
    // Each person keeps an own rate with 7% jitter, from a random point in the first beat. Gauss
    // stays within 7.43, so a step is at least 0.48 of a beat and the loop ends.
    for (double t = from + rng.Uniform(0, 1.0 / rate); t < to; t += (1.0 + rng.Gauss() * 0.07) / rate) {
      // The callback gets the position from 0 to 1 within the applause; a null one means steady
      // loudness.
      double l = level ? level((t - from) / (to - from)) : 1.0;
      if (l > 0.01) ClapHands(stereo, t, gain * loud * l, pan, rng);
    }
  }
}

void Drum(std::vector<float>& stereo, double time, double gain, double pan) {
  double gl = std::cos((pan + 1.0) * kPi / 4.0), gr = std::sin((pan + 1.0) * kPi / 4.0);
  // The seed comes from the time in milliseconds, so strokes at different times get different
  // clicks: 1.5 s gives 1577.
  synth::Noise n(uint32_t(time * 1000) + 77);
  synth::Svf skin;
  skin.Set(1800, 0.8);
  long start = long(time * kRate), len = long(0.5 * kRate);
  double phase = 0, shell = 0;
  for (long i = 0; i < len; ++i) {
    double t = double(i) / kRate;
    // The pitch drops from 123 Hz towards 48 Hz. Phase is summed in cycles, since multiplying a
    // changing frequency by the time would give the wrong pitch.
    phase += (48.0 + 75.0 * std::exp(-t / 0.03)) / kRate;
    shell += 175.0 / kRate;
    double body = std::sin(2 * kPi * phase) * std::exp(-t / 0.2);
    double ring = 0.25 * std::sin(2 * kPi * shell) * std::exp(-t / 0.05);
    double click = skin.Process(n.Next()) * std::exp(-t / 0.005);
    double a = std::min(1.0, t / 0.001);
    Put(stereo, start + i, gain * a * (body + ring + 0.6 * click), gl, gr);
  }
}

void FanWhistle(std::vector<float>& stereo, double time, double length, double fromHz, double toHz, double gain,
                double pan, Rng& rng) {
  double gl = std::cos((pan + 1.0) * kPi / 4.0), gr = std::sin((pan + 1.0) * kPi / 4.0);
  synth::Noise n(rng.Seed());
  synth::Svf air;
  long start = long(time * kRate), len = long(length * kRate);
  double phase = 0, wob = rng.Uniform(5, 9);
  for (long i = 0; i < len; ++i) {
    double u = double(i) / double(len);
    // Smoothstep: the pitch leaves and arrives gently, with 0.16 of the way done at a quarter of
    // the time and half at the middle.
    double glide = u * u * (3 - 2 * u);
    double hz = fromHz + (toHz - fromHz) * glide;
    hz *= 1.0 + 0.006 * std::sin(2 * kPi * wob * i / kRate);
    phase += hz / kRate;
    // The filter follows the pitch only every 64 samples to save work. The first pass sets it
    // before it is used.
    if (i % 64 == 0) air.Set(hz, 6);
    air.Process(n.Next());
    double e = std::min(1.0, u * length / 0.03) * std::min(1.0, (1.0 - u) * length / 0.06);
    Put(stereo, start + i, gain * e * (std::sin(2 * kPi * phase) + 0.15 * air.band / 6), gl, gr);
  }
}

// ---- Finishing ----

std::vector<float> StereoSilence(double seconds) { return std::vector<float>(size_t(seconds * kRate) * 2, 0.0f); }

std::vector<float> ToMono(const std::vector<float>& stereo) {
  std::vector<float> mono(stereo.size() / 2);
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
  return mono;
}

// High-pass, then low-pass, in place. Each channel gets fresh filters, because shared state would
// mix the interleaved channels.
void Band(std::vector<float>& s, int channels, double lowCut, double highCut) {
  for (int c = 0; c < channels; ++c) {
    synth::Svf hp, lp;
    hp.Set(lowCut, 0.707);
    lp.Set(highCut, 0.707);
    for (size_t i = size_t(c); i < s.size(); i += size_t(channels)) {
      hp.Process(s[i]);
      s[i] = float(lp.Process(hp.high));
    }
  }
}

// A one-pole high-pass at 15 Hz for each channel. A constant offset is not removed at once: it
// passes at the first sample and then dies away with a constant of about 11 ms.
void RemoveDc(std::vector<float>& s, int channels) {
  const double coef = std::exp(-2.0 * kPi * 15.0 / kRate);
  for (int c = 0; c < channels; ++c) {
    double state = 0, prev = 0;
    for (size_t i = size_t(c); i < s.size(); i += size_t(channels)) {
      double y = coef * (state + s[i] - prev);
      // The input must be kept before it is overwritten, as the next step needs its difference.
      prev = s[i];
      state = y;
      s[i] = float(y);
    }
  }
}

// One gain for all channels keeps the stereo balance: a top of 0.5 and a peak of 0.9 give 1.8.
// Silence is left alone.
void Normalise(std::vector<float>& s, double peak) {
  float top = 0;
  for (float v : s) top = std::max(top, std::fabs(v));
  if (top <= 0) return;
  float k = float(peak / top);
  for (float& v : s) v *= k;
}

// Linear fades that bring the first and last frames to exactly zero. A fade longer than the sound
// is shortened to fit, and where the two overlap both apply.
void FadeEnds(std::vector<float>& s, int channels, double in, double out) {
  size_t frames = s.size() / size_t(channels);
  size_t nin = std::min(frames, size_t(in * kRate)), nout = std::min(frames, size_t(out * kRate));
  for (size_t i = 0; i < nin; ++i)
    for (int c = 0; c < channels; ++c) s[i * size_t(channels) + size_t(c)] *= float(double(i) / double(nin));
  for (size_t i = 0; i < nout; ++i)
    for (int c = 0; c < channels; ++c)
      s[(frames - 1 - i) * size_t(channels) + size_t(c)] *= float(double(i) / double(nout));
}

// Skips the warm part, copies length seconds, and blends what follows them into the loop's start.
// Warm 2, length 10 and fade 1 need a 13 s render; a shorter one gives silence of the loop's
// length. The fade must not be longer than the loop, as it writes into its first frames.
std::vector<float> MakeLoop(const std::vector<float>& render, int channels, double warm, double length,
                            double fade) {
  const size_t ch = size_t(channels);
  const size_t w = size_t(warm * kRate), len = size_t(length * kRate), f = size_t(fade * kRate);
  std::vector<float> out(len * ch, 0.0f);
  if (render.size() < (w + len + f) * ch) return out;
  for (size_t i = 0; i < len * ch; ++i) out[i] = render[w * ch + i];
  // Equal-power cross-fade: the material is noise-like, so the two halves add in power. The
  // loop's first sample continues from the render just past its last one.
  for (size_t i = 0; i < f; ++i) {
    // The squares of the two weights add up to 1 at each step; halfway both are about 0.707.
    double a = std::sin(0.5 * kPi * (double(i) + 0.5) / double(f));
    double b = std::cos(0.5 * kPi * (double(i) + 0.5) / double(f));
    for (size_t c = 0; c < ch; ++c)
      out[i * ch + c] = float(render[(w + i) * ch + c] * a + render[(w + len + i) * ch + c] * b);
  }
  return out;
}

// The order matters: the offset filter alters the ends, so the fades follow it, and scaling comes
// last so the peak is met exactly.
std::vector<float> FinishOnce(std::vector<float> s, int channels, double peak) {
  RemoveDc(s, channels);
  FadeEnds(s, channels, 0.001, 0.02);
  Normalise(s, peak);
  return s;
}

std::vector<float> FinishLoop(std::vector<float> render, int channels, double warm, double length, double fade,
                              double peak) {
  // Filtering before the cut lets the filter's start-up fall into the warm part that is thrown
  // away. There is no fade of the ends, which would leave a dip at the seam.
  RemoveDc(render, channels);
  std::vector<float> s = MakeLoop(render, channels, warm, length, fade);
  // Takes out the offset left in the cut piece by subtracting each channel's mean. A constant
  // shift keeps the seam continuous, where a filter starting afresh would not.
  for (int c = 0; c < channels; ++c) {
    double sum = 0;
    size_t count = 0;
    for (size_t i = size_t(c); i < s.size(); i += size_t(channels), ++count) sum += s[i];
    float mean = count ? float(sum / double(count)) : 0.0f;
    for (size_t i = size_t(c); i < s.size(); i += size_t(channels)) s[i] -= mean;
  }
  Normalise(s, peak);
  return s;
}

}  // namespace match
