// FNV-1a (64-bit) over runs of bytes that repeat, for the headless frame digest: a frame hashes
// every field of every draw, and most fields (the drawing state, the image) are the same from
// one draw to the next. The result is the plain byte-by-byte FNV-1a, only quicker.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr uint64_t kFnvOffsetBasis = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

// The plain hash: h = (h ^ byte) * prime for each byte.
inline uint64_t FnvBytes(uint64_t h, const unsigned char* bytes, size_t len) {
  for (size_t i = 0; i < len; ++i) h = (h ^ bytes[i]) * kFnvPrime;
  return h;
}

// Remembers what runs of up to kMaxRun bytes do to a hash. The xor touches only the low byte
// and the low byte of a product depends only on the low bytes of its factors, so over a fixed
// run h_out = h_in * prime^len + E, where E depends on the run and the low byte of h_in alone.
// E is kept per run and per low byte, worked out the first time it is needed.
class TFnvRunCache {
 public:
  static constexpr size_t kMaxRun = 64;
  explicit TFnvRunCache(size_t sets = 128);
  uint64_t Hash(uint64_t h, const unsigned char* bytes, size_t len);

 private:
  struct TEntry {
    size_t len = 0;   // 0: empty
    uint64_t used = 0;   // when last used, by the cache's clock
    unsigned char key[kMaxRun] = {};
    uint64_t known[4] = {};   // a bit per low byte whose E is below
    uint64_t e[256] = {};
  };
  std::vector<TEntry> entries;   // two ways per set
  uint64_t clock = 0;
  uint64_t power[kMaxRun + 1];   // prime^len
};
