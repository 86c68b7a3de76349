// Segment intersection.
#include <gtest/gtest.h>

#include "core/intersect.h"

namespace {
// Checks where two segments meet, using one table for both tests. The first test compares each
// result with exact values; the second calls again with the segments exchanged and expects the two
// parameters to change places while the point stays the same. A last pair of segments with uneven
// coordinates repeats the exchange where rounding matters.
struct Case {
  const char* what;
  float a[8];
  int intercept;
  float ab, cd, x, y;
};

// The eight numbers are the x and y of the first segment's two ends, then of the second's. ab and
// cd say how far along each segment the lines cross, from 0 at its start to 1 at its end, both
// included. In the third case ab is 2, so intercept is 0, yet the crossing point 2, 0 is still
// reported. Parallel lines and a segment of length 0 leave every field at 0.
const Case kCases[] = {
    {"crossing diagonals", {0, 0, 2, 2, 0, 2, 2, 0}, 1, 0.5f, 0.5f, 1, 1},
    {"touching with an end point", {0, 0, 2, 0, 1, 0, 1, 5}, 1, 0.5f, 0, 1, 0},
    {"lines cross beyond the first segment", {0, 0, 1, 0, 2, -1, 2, 1}, 0, 2, 0.5f, 2, 0},
    {"crossing at both start points", {0, 0, 4, 0, 0, 0, 0, 4}, 1, 0, 0, 0, 0},
    {"crossing at both end points", {0, 0, 4, 0, 4, -4, 4, 0}, 1, 1, 1, 4, 0},
    {"lines cross before the second segment", {0, 0, 4, 0, 2, 1, 2, 3}, 0, 0.5f, -0.5f, 2, 0},
    {"parallel", {0, 0, 1, 0, 0, 1, 1, 1}, 0, 0, 0, 0, 0},
    {"overlapping collinear", {0, 0, 2, 0, 1, 0, 3, 0}, 0, 0, 0, 0, 0},
    {"first segment of length 0", {1, 1, 1, 1, 0, 0, 2, 2}, 0, 0, 0, 0, 0},
};

TEST(InterceptTest, CasesTable) {
  for (const Case& c : kCases) {
    const float* a = c.a;
    TInterceptPoint p = GetInterceptPoint(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    EXPECT_EQ(p.intercept, c.intercept) << c.what;
    EXPECT_EQ(p.intercept_AB, c.ab) << c.what;
    EXPECT_EQ(p.intercept_CD, c.cd) << c.what;
    EXPECT_EQ(p.x, c.x) << c.what;
    EXPECT_EQ(p.y, c.y) << c.what;
  }
}

TEST(InterceptTest, SwappingTheSegmentsSwapsTheParameters) {
  for (const Case& c : kCases) {
    const float* a = c.a;
    TInterceptPoint p = GetInterceptPoint(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    TInterceptPoint q = GetInterceptPoint(a[4], a[5], a[6], a[7], a[0], a[1], a[2], a[3]);
    EXPECT_EQ(q.intercept, p.intercept) << c.what;
    EXPECT_EQ(q.intercept_AB, p.intercept_CD) << c.what;
    EXPECT_EQ(q.intercept_CD, p.intercept_AB) << c.what;
    // The point may be worked out along the other segment after the exchange, so it is compared
    // with a tolerance.
    EXPECT_NEAR(q.x, p.x, 1e-5) << c.what;
    EXPECT_NEAR(q.y, p.y, 1e-5) << c.what;
  }
  TInterceptPoint odd = GetInterceptPoint(0.1f, 0.3f, 7.7f, 2.9f, 1.3f, 5.1f, 4.4f, -3.3f);
  TInterceptPoint swapped = GetInterceptPoint(1.3f, 5.1f, 4.4f, -3.3f, 0.1f, 0.3f, 7.7f, 2.9f);
  EXPECT_EQ(odd.intercept, 1);
  EXPECT_EQ(swapped.intercept_CD, odd.intercept_AB);
  EXPECT_NEAR(swapped.x, odd.x, 1e-5);
  EXPECT_NEAR(swapped.y, odd.y, 1e-5);
}
}  // namespace
