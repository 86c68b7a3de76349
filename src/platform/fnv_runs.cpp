#include "platform/fnv_runs.h"

#include <cstring>

TFnvRunCache::TFnvRunCache(size_t slots) : entries(slots ? slots : 1) {
  power[0] = 1;
  for (size_t i = 1; i <= kMaxRun; ++i) power[i] = power[i - 1] * kFnvPrime;
}

uint64_t TFnvRunCache::Hash(uint64_t h, const unsigned char* bytes, size_t len) {
  if (len == 0 || len > kMaxRun) return FnvBytes(h, bytes, len);
  // The slot: a quick mix of the run's words.
  uint64_t mix = len;
  for (size_t i = 0; i < len; i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, bytes + i, len - i < 8 ? len - i : 8);
    mix = (mix ^ word) * 0x9e3779b97f4a7c15ull;
  }
  TEntry& entry = entries[(mix >> 32) % entries.size()];
  if (entry.len != len || std::memcmp(entry.key, bytes, len) != 0) {
    entry.len = len;
    std::memcpy(entry.key, bytes, len);
    std::memset(entry.known, 0, sizeof entry.known);
  }
  const unsigned low = unsigned(h & 0xff);
  const uint64_t bit = 1ull << (low & 63);
  if (!(entry.known[low >> 6] & bit)) {
    // Starting from the low byte alone, the product term vanishes from what is left over.
    entry.e[low] = FnvBytes(low, bytes, len) - uint64_t(low) * power[len];
    entry.known[low >> 6] |= bit;
  }
  return h * power[len] + entry.e[low];
}
