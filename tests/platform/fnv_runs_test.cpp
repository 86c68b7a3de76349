// The run cache gives the plain byte-by-byte FNV-1a whatever it holds: runs met again and again
// from every low byte, runs that push each other out of a one-set cache, runs of every length
// up to the most it keeps and beyond.
#include <gtest/gtest.h>

#include <vector>

#include "platform/fnv_runs.h"

namespace {

TEST(FnvRunsTest, PlainHashIsFnv1a) {
  const unsigned char a = 'a';
  EXPECT_EQ(FnvBytes(kFnvOffsetBasis, nullptr, 0), kFnvOffsetBasis);
  EXPECT_EQ(FnvBytes(kFnvOffsetBasis, &a, 1), 0xaf63dc4c8601ec8cull);   // the published value
}

TEST(FnvRunsTest, CachedRunsHashAsThePlainHash) {
  uint64_t state = 88172645463325252ull;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  struct Case {
    size_t sets;
    size_t distinctRuns;
  };
  for (const Case& c : {Case{64, 5}, Case{1, 3}, Case{7, 40}}) {
    TFnvRunCache cache(c.sets);
    std::vector<std::vector<unsigned char>> runs;
    for (size_t r = 0; r < c.distinctRuns; ++r) {
      std::vector<unsigned char> run(r % (TFnvRunCache::kMaxRun + 3));   // 0 up to past the most
      for (unsigned char& byte : run) byte = static_cast<unsigned char>(next());
      runs.push_back(run);
    }
    uint64_t cached = kFnvOffsetBasis, plain = kFnvOffsetBasis;
    for (int step = 0; step < 20000; ++step) {
      const std::vector<unsigned char>& run = runs[next() % runs.size()];
      cached = cache.Hash(cached, run.data(), run.size());
      plain = FnvBytes(plain, run.data(), run.size());
      ASSERT_EQ(cached, plain) << "sets " << c.sets << " step " << step;
      // A byte between runs moves the low byte on, so every entry of a run gets used.
      const unsigned char between = static_cast<unsigned char>(next());
      cached = FnvBytes(cached, &between, 1);
      plain = FnvBytes(plain, &between, 1);
    }
  }
}

}  // namespace
