// FNV-1a (64-bit) over runs of bytes that repeat, for the headless frame digest: a frame hashes
// every field of every draw, and most fields (the drawing state, the image) are the same from
// one draw to the next. The result is the plain byte-by-byte FNV-1a, only quicker.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

constexpr uint64_t kFnvOffsetBasis = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

// The plain hash: h = (h ^ byte) * prime for each byte.
inline uint64_t FnvBytes(uint64_t h, const unsigned char* bytes, size_t len) {
  for (size_t i = 0; i < len; ++i) h = (h ^ bytes[i]) * kFnvPrime;
  return h;
}

// Remembers what runs of N bytes do to a hash. The xor touches only the low byte and the low
// byte of a product depends only on the low bytes of its factors, so over a fixed run
// h_out = h_in * prime^N + E, where E depends on the run and the low byte of h_in alone. E is
// kept per run and per low byte, worked out the first time it is needed. Runs are kept in sets
// of two ways; the run used last is tried first, as draws come in runs of the same state.
template <size_t N>
class TFnvRunCache {
 public:
  explicit TFnvRunCache(size_t sets = 128) : entries(2 * (sets ? sets : 1)) {
    for (size_t i = 0; i < N; ++i) power *= kFnvPrime;
  }

  uint64_t Hash(uint64_t h, const unsigned char (&run)[N]) {
    TEntry* entry = last;
    if (!entry || std::memcmp(entry->key, run, N) != 0) entry = last = &Find(run);
    const unsigned low = unsigned(h & 0xff);
    const uint64_t bit = 1ull << (low & 63);
    if (!(entry->known[low >> 6] & bit)) {
      // Starting from the low byte alone, the product term is all that differs.
      entry->e[low] = FnvBytes(low, run, N) - uint64_t(low) * power;
      entry->known[low >> 6] |= bit;
    }
    return h * power + entry->e[low];
  }

 private:
  struct TEntry {
    bool used = false;
    uint64_t when = 0;   // when last found, by the cache's clock
    unsigned char key[N] = {};
    uint64_t known[4] = {};   // a bit per low byte whose E is below
    uint64_t e[256] = {};
  };

  // The run's entry: the way that holds it, else the way found longer ago, emptied for it.
  TEntry& Find(const unsigned char (&run)[N]) {
    uint64_t mix = N;
    for (size_t i = 0; i < N; i += 8) {
      uint64_t word = 0;
      std::memcpy(&word, run + i, N - i < 8 ? N - i : 8);
      mix = (mix ^ word) * 0x9e3779b97f4a7c15ull;
    }
    TEntry* set = &entries[((mix >> 32) % (entries.size() / 2)) * 2];
    TEntry* way = nullptr;
    for (TEntry* e : {set, set + 1})
      if (e->used && std::memcmp(e->key, run, N) == 0) way = e;
    if (!way) {
      way = set[0].when <= set[1].when ? set : set + 1;
      way->used = true;
      std::memcpy(way->key, run, N);
      std::memset(way->known, 0, sizeof way->known);
    }
    way->when = ++clock;
    return *way;
  }

  std::vector<TEntry> entries;
  TEntry* last = nullptr;
  uint64_t clock = 0;
  uint64_t power = 1;   // prime^N
};
