// Small building blocks for the sound generator: a seeded noise source, band-limited
// oscillators, filters and envelopes. Everything is deterministic so every build makes the
// same files.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

inline double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A fixed-seed generator for noise; never the game's random numbers.
class Noise {
 public:
  explicit Noise(uint32_t seed = 0x1234567u) : state_(seed ? seed : 1u) {}
  double Next() {   // -1 .. 1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return double(state_) / 2147483648.0 - 1.0;
  }

 private:
  uint32_t state_;
};

// Smooths the step of a naive waveform over one sample so high notes do not alias.
inline double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

class Saw {
 public:
  explicit Saw(double phase = 0) : phase_(phase) {}
  double Next(double hz) {
    double dt = hz / kRate;
    double v = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return v;
  }

 private:
  double phase_;
};

class Pulse {
 public:
  explicit Pulse(double width = 0.5, double phase = 0) : width_(width), phase_(phase) {}
  double Next(double hz) {
    double dt = hz / kRate;
    double v = phase_ < width_ ? 1.0 : -1.0;
    v += PolyBlep(phase_, dt);
    double t2 = phase_ + 1.0 - width_;
    if (t2 >= 1.0) t2 -= 1.0;
    v -= PolyBlep(t2, dt);
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return v;
  }

 private:
  double width_, phase_;
};

class Sine {
 public:
  explicit Sine(double phase = 0) : phase_(phase) {}
  double Next(double hz) {
    double v = std::sin(2.0 * kPi * phase_);
    phase_ += hz / kRate;
    if (phase_ >= 1.0) phase_ -= std::floor(phase_);
    return v;
  }

 private:
  double phase_;
};

// Zero-delay-feedback state-variable filter: stable for any cutoff below Nyquist.
class Svf {
 public:
  void Set(double hz, double q) {
    hz = std::fmin(std::fmax(hz, 10.0), kRate * 0.45);
    g_ = std::tan(kPi * hz / kRate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
  }
  // Returns the low-pass output; band and high are kept for the caller.
  double Process(double x) {
    double v3 = x - ic2_;
    double v1 = a1_ * ic1_ + g_ * a1_ * v3;
    double v2 = ic2_ + g_ * v1;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    band = v1;
    high = x - k_ * v1 - v2;
    return v2;
  }
  double band = 0, high = 0;

 private:
  double g_ = 0.1, k_ = 1.4, a1_ = 0.5, ic1_ = 0, ic2_ = 0;
};

// Attack, decay to sustain, release after `hold` seconds; smooth (raised-cosine attack,
// exponential curves) so notes never start or stop with a click.
inline double Adsr(double t, double hold, double a, double d, double s, double r) {
  if (t < 0) return 0;
  auto level = [&](double u) {
    if (u < a) return 0.5 - 0.5 * std::cos(kPi * u / a);
    return s + (1.0 - s) * std::exp(-(u - a) / d);
  };
  if (t < hold) return level(t);
  double at = level(hold);
  double u = (t - hold) / r;
  if (u >= 1.0) return 0;
  // Exponential fall that reaches exactly zero at the end of the release.
  return at * (std::exp(-4.0 * u) - std::exp(-4.0)) / (1.0 - std::exp(-4.0));
}

// Adds `src` into `dst` from sample `at`, ignoring what falls outside.
inline void MixInto(std::vector<float>& dst, const std::vector<float>& src, long at, double gain = 1.0) {
  for (size_t i = 0; i < src.size(); ++i) {
    long j = at + long(i);
    if (j < 0 || j >= long(dst.size())) continue;
    dst[size_t(j)] += float(src[i] * gain);
  }
}

}  // namespace synth
