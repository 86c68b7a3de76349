// The one Fourier transform of the sound tools: the generator convolves the stadium's echo with
// it and the sound tests read spectra with it.
#pragma once
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

// In-place radix-2 transform of re + i im (size a power of two); the inverse is unscaled. The
// twiddle factors of the last size are kept per thread: callers transform many frames of one size.
inline void Fft(std::vector<double>& re, std::vector<double>& im, bool inverse) {
  constexpr double kTwoPi = 2 * 3.14159265358979323846;
  const size_t n = re.size();
  thread_local size_t tableSize = 0;
  thread_local std::vector<double> cs, sn;
  if (tableSize != n) {
    cs.assign(n / 2, 0.0);
    sn.assign(n / 2, 0.0);
    for (size_t k = 0; k < n / 2; ++k) {
      cs[k] = std::cos(kTwoPi * double(k) / double(n));
      sn[k] = std::sin(kTwoPi * double(k) / double(n));
    }
    tableSize = n;
  }
  const double sign = inverse ? 1.0 : -1.0;
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) {
      std::swap(re[i], re[j]);
      std::swap(im[i], im[j]);
    }
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const size_t half = len / 2, stride = n / len;
    for (size_t i = 0; i < n; i += len)
      for (size_t k = 0; k < half; ++k) {
        const double wr = cs[k * stride], wi = sign * sn[k * stride];
        const size_t a = i + k, b = a + half;
        const double vr = re[b] * wr - im[b] * wi, vi = re[b] * wi + im[b] * wr;
        re[b] = re[a] - vr;
        im[b] = im[a] - vi;
        re[a] += vr;
        im[a] += vi;
      }
  }
}
