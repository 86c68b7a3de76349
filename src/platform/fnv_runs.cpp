#include "platform/fnv_runs.h"

#include <cstring>

TFnvRunCache::TFnvRunCache(size_t sets) : entries(2 * (sets ? sets : 1)) {
  power[0] = 1;
  for (size_t i = 1; i <= kMaxRun; ++i) power[i] = power[i - 1] * kFnvPrime;
}

uint64_t TFnvRunCache::Hash(uint64_t h, const unsigned char* bytes, size_t len) {
  if (len == 0 || len > kMaxRun) return FnvBytes(h, bytes, len);
  // The set: a quick mix of the run's words.
  uint64_t mix = len;
  for (size_t i = 0; i < len; i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, bytes + i, len - i < 8 ? len - i : 8);
    mix = (mix ^ word) * 0x9e3779b97f4a7c15ull;
  }
  // Two ways per set: the run's own entry if either holds it, else the one used longer ago.
  const size_t set = ((mix >> 32) % (entries.size() / 2)) * 2;
  auto holds = [&](const TEntry& e) { return e.len == len && std::memcmp(e.key, bytes, len) == 0; };
  size_t way = holds(entries[set]) ? 0 : holds(entries[set + 1]) ? 1 : 2;
  if (way == 2) {
    way = entries[set].used < entries[set + 1].used ? 0 : 1;
    TEntry& fresh = entries[set + way];
    fresh.len = len;
    std::memcpy(fresh.key, bytes, len);
    std::memset(fresh.known, 0, sizeof fresh.known);
  }
  TEntry& entry = entries[set + way];
  entry.used = ++clock;
  const unsigned low = unsigned(h & 0xff);
  const uint64_t bit = 1ull << (low & 63);
  if (!(entry.known[low >> 6] & bit)) {
    // Starting from the low byte alone, the product term vanishes from what is left over.
    entry.e[low] = FnvBytes(low, bytes, len) - uint64_t(low) * power[len];
    entry.known[low >> 6] |= bit;
  }
  return h * power[len] + entry.e[low];
}
