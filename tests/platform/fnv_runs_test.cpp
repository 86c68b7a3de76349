// The run cache gives the plain byte-by-byte FNV-1a whatever it holds: runs met again and again
// from every low byte, runs that push each other out of a one-set cache, the same run twice in
// a row and runs whose length is no multiple of a word.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/fnv_runs.h"

namespace {

TEST(FnvRunsTest, PlainHashIsFnv1a) {
  const unsigned char a = 'a';
  EXPECT_EQ(FnvBytes(kFnvOffsetBasis, nullptr, 0), kFnvOffsetBasis);
  EXPECT_EQ(FnvBytes(kFnvOffsetBasis, &a, 1), 0xaf63dc4c8601ec8cull);   // the published value
}

template <size_t N>
void ExpectPlainHash(size_t sets, size_t distinctRuns) {
  uint64_t state = 88172645463325252ull + N * 31 + sets;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  TFnvRunCache<N> cache(sets);
  std::vector<std::array<unsigned char, N>> runs(distinctRuns);
  for (auto& run : runs)
    for (unsigned char& byte : run) byte = static_cast<unsigned char>(next());
  runs.back() = runs.front();
  runs.back()[N - 1] ^= 1;   // two runs a bit apart
  uint64_t cached = kFnvOffsetBasis, plain = kFnvOffsetBasis;
  size_t previous = 0;
  for (int step = 0; step < 20000; ++step) {
    // Now and then the same run twice in a row.
    const size_t pick = step % 5 == 1 ? previous : size_t(next() % runs.size());
    previous = pick;
    const auto& run = runs[pick];
    unsigned char bytes[N];
    std::copy(run.begin(), run.end(), bytes);
    cached = cache.Hash(cached, bytes);
    plain = FnvBytes(plain, bytes, N);
    ASSERT_EQ(cached, plain) << "run of " << N << ", sets " << sets << ", step " << step;
    // A byte between runs moves the low byte on, so every entry of a run gets used.
    const unsigned char between = static_cast<unsigned char>(next());
    cached = FnvBytes(cached, &between, 1);
    plain = FnvBytes(plain, &between, 1);
  }
}

TEST(FnvRunsTest, CachedRunsHashAsThePlainHash) {
  ExpectPlainHash<28>(128, 6);
  ExpectPlainHash<28>(1, 3);   // three runs through two ways: each pushes another out
  ExpectPlainHash<3>(7, 40);
  ExpectPlainHash<32>(2, 9);
}

}  // namespace
