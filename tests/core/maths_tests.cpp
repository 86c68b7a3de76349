// Angles, distances, clamps and the segment-against-circle test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>
#include <limits>

#include "core/maths.h"

namespace {
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

TEST(MathsTest, DistanceIsSymmetricAndZeroToItself) {
  EXPECT_EQ(GetDistance(3, 4, 3, 4), 0.0f);
  EXPECT_EQ(GetDistance(0, 0, 3, 4), 5.0f);
  EXPECT_EQ(GetDistance(3, 4, 0, 0), 5.0f);
  EXPECT_EQ(GetDistance(-1.5f, 2, 7, -3), GetDistance(7, -3, -1.5f, 2));
}

TEST(MathsTest, DirectionAlongTheAxes) {
  struct Case { float x2, y2, expected; };
  for (const Case& c : {Case{1, 0, 0}, Case{0, 1, 90}, Case{-1, 0, 180}, Case{0, -1, 270},
                        Case{0, 0, 0}, Case{1, 1, 45}}) {
    EXPECT_EQ(GetDirection(0, 0, c.x2, c.y2), c.expected) << c.x2 << "," << c.y2;
  }
  EXPECT_EQ(GetDirection(5, 5, 5, 5), 0.0f);
}

TEST(MathsTest, DirectionJustBelowPlusXRoundsTo360) {
  // 360 minus a few millionths of a degree is 360 once stored as a float.
  EXPECT_EQ(GetDirection(0, 0, 1, -1e-7f), 360.0f);
  // A larger step below stays below 360.
  EXPECT_LT(GetDirection(0, 0, 1, -1e-3f), 360.0f);
}

TEST(MathsTest, VerifyAngleWrapsBelow359) {
  struct Case { float in, out; };
  for (const Case& c : {Case{-90, 270}, Case{-360, 0}, Case{720, 0}, Case{359, 359},
                        Case{359.5f, -0.5f}, Case{360, 0}, Case{-0.5f, -0.5f}, Case{0, 0},
                        Case{45, 45}, Case{-725, 355}, Case{1079.5f, -0.5f}}) {
    float a = c.in;
    VerifyAngle(a);
    EXPECT_EQ(a, c.out) << "from " << c.in;
  }
}

TEST(MathsTest, VerifyAngleEndsOnValuesThatWouldNeverWrap) {
  float a = kNaN;
  VerifyAngle(a);
  EXPECT_TRUE(std::isnan(a));
  a = kInf;
  VerifyAngle(a);
  EXPECT_EQ(a, kInf);
  a = -kInf;
  VerifyAngle(a);
  EXPECT_EQ(a, -kInf);
  for (float huge : {1e10f, -1e10f, 3e38f, -3e38f, 16777216.0f}) {
    a = huge;
    VerifyAngle(a);
    EXPECT_GT(a, -1.0f) << huge;
    EXPECT_LE(a, 359.0f) << huge;
  }
}

TEST(MathsTest, DiffBetweenTwoAngles) {
  EXPECT_NEAR(GetDiffBetweenTwoAngles(350, 10, 0), 20.0f, 1e-3);
  EXPECT_NEAR(GetDiffBetweenTwoAngles(10, 350, 0), -20.0f, 1e-3);
  EXPECT_NEAR(GetDiffBetweenTwoAngles(10, 350, 1), 20.0f, 1e-3);
  EXPECT_NEAR(GetDiffBetweenTwoAngles(0, 90, 0), 90.0f, 1e-3);
  EXPECT_NEAR(GetDiffBetweenTwoAngles(-30, 690, 0), 0.0f, 1e-3);   // unwrapped angles work too
  EXPECT_EQ(GetDiffBetweenTwoAngles(123, 123, 0), 0.0f);
  float opposite = GetDiffBetweenTwoAngles(0, 180, 0);
  EXPECT_NEAR(std::fabs(opposite), 180.0f, 1e-3);
  EXPECT_NEAR(GetDiffBetweenTwoAngles(0, 180, 1), 180.0f, 1e-3);
  EXPECT_GE(GetDiffBetweenTwoAngles(200, 20, 1), 0.0f);
}

TEST(MathsTest, PerpDotIgnoresZ) {
  TVector a = TVector::Create(), b = TVector::Create();
  a.x = 2; a.y = 3; a.z = 100;
  b.x = 5; b.y = 7; b.z = -100;
  EXPECT_EQ(perp_dot(a, b), 2.0f * 7 - 3.0f * 5);
  EXPECT_EQ(a.Dot(b), 2.0f * 5 + 3.0f * 7 - 10000.0f);
  TVector c = a.Copy2Vec();
  c.x = 9;
  EXPECT_EQ(a.x, 2.0f);
  EXPECT_EQ(c.y, 3.0f);
}

TEST(MathsTest, Clamps) {
  struct IntCase { int v, min, max, out; };
  for (const IntCase& c : {IntCase{5, 0, 10, 5}, IntCase{-3, 0, 10, 0}, IntCase{12, 0, 10, 10},
                           IntCase{5, 10, 0, 0}, IntCase{-5, 10, 0, 0}, IntCase{0, 0, 0, 0}}) {
    int v = c.v;
    ValidateMinMax(v, c.min, c.max);
    EXPECT_EQ(v, c.out) << c.v << " in " << c.min << ".." << c.max;
  }
  struct FloatCase { float v, min, max, out; };
  for (const FloatCase& c : {FloatCase{0.5f, 0, 1, 0.5f}, FloatCase{-0.1f, 0, 1, 0},
                             FloatCase{1.5f, 0, 1, 1}, FloatCase{0.5f, 1, 0, 0},
                             FloatCase{kNaN, 2, 5, 2}, FloatCase{kInf, 2, 5, 5},
                             FloatCase{-kInf, 2, 5, 2}}) {
    float v = c.v;
    ValidateMinMaxFloat(v, c.min, c.max);
    EXPECT_EQ(v, c.out) << c.v;
    double d = c.v;
    ValidateMinMaxDouble(d, c.min, c.max);
    EXPECT_EQ(d, static_cast<double>(c.out)) << c.v;
  }
}

TEST(MathsTest, SmoothGrooveEasesByTheFactor) {
  float v = 0;
  SmoothGroove(v, 10, 0.5f);
  EXPECT_EQ(v, 5.0f);
  SmoothGroove(v, 10, 0.5f);
  EXPECT_EQ(v, 7.5f);
  SmoothGroove(v, 10, 1);
  EXPECT_EQ(v, 10.0f);
  SmoothGroove(v, -4, 0);
  EXPECT_EQ(v, 10.0f);
}

TEST(MathsTest, TweenDrawsBetweenTheLastTwoUpdates) {
  struct Case { float now, before, tween, drawn; const char* what; };
  const Case cases[] = {
      {10, 4, 0, 4, "at the start of the update"},
      {10, 4, 1, 10, "at its end"},
      {10, 4, 0.25f, 5.5f, "a quarter of the way"},
      // Worked in float this comes out one bit lower (-98.659996): the player, the ball and the
      // camera must all be drawn from the same sum.
      {-99.5f, -96.5f, 0.72f, -98.6600037f, "worked in double"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Tween(c.now, c.before, c.tween), c.drawn);
  }
}

TEST(MathsTest, LineToCircle) {
  struct Case { float x1, y1, x2, y2, cx, cy, r; int hit; const char* what; };
  const Case cases[] = {
      {0, 0, 10, 0, 5, 3, 3.01f, 1, "just inside above the middle"},
      {0, 0, 10, 0, 5, 3, 3, 0, "exactly at the radius"},
      {0, 0, 10, 0, 12, 0, 2.5f, 1, "beyond B, measured from B"},
      {0, 0, 10, 0, 12, 0, 2, 0, "beyond B at the radius"},
      {0, 0, 10, 0, -3, 0, 3.5f, 1, "beyond A, measured from A"},
      {0, 0, 10, 0, -3, 4, 4.9f, 0, "beyond A out of reach"},
      {5, 5, 5, 5, 5, 8, 3.5f, 1, "zero-length segment"},
      {5, 5, 5, 5, 5, 8, 3, 0, "zero-length segment at the radius"},
      {0, 0, 10, 0, 0, 0, 0.001f, 1, "centre on an end point"},
      {0, 0, 10, 0, 0, 0, 0, 0, "centre on an end point, radius 0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineToCircle(c.x1, c.y1, c.x2, c.y2, c.cx, c.cy, c.r), c.hit) << c.what;
  }
}

TEST(MathsTest, DegreeTrigonometry) {
  EXPECT_NEAR(Sin(90), 1.0, 1e-15);
  EXPECT_NEAR(Cos(180), -1.0, 1e-15);
  EXPECT_NEAR(ATan2(1, 0), 90.0, 1e-12);
  EXPECT_NEAR(ATan2(0, -1), 180.0, 1e-12);
  EXPECT_EQ(Sqr(9), 3.0);
}
// A small fixed generator of test points, apart from the game's own.
auto XorShift(uint64_t state) {
  return [state]() mutable {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
}
// The quick test may only say "farther" where the distance itself is not under the limit: over
// pitch-sized points and limits, the last few ulps round the limit included, it never errs, and
// it does say so well beyond the limit (else it would save nothing).
TEST(MathsTest, SurelyFartherThanNeverErs) {
  auto next = XorShift(0x2545f4914f6cdd1dull);
  auto coordinate = [&next] { return static_cast<float>(int64_t(next() % 200001) - 100000) / 64; };
  int said = 0;
  for (int i = 0; i < 200000; ++i) {
    const float x1 = coordinate(), y1 = coordinate();
    float x2 = coordinate(), y2 = coordinate();
    const float distance = GetDistance(x1, y1, x2, y2);
    // Limits at, just around and a unit or so off the distance, and whole numbers near it.
    const double limits[] = {distance,
                             std::nextafter(distance, 0.0f),
                             std::nextafter(distance, 1e9f),
                             distance - 1.0,
                             distance - 1.000001,
                             std::floor(distance),
                             std::floor(distance) + 1,
                             distance / 2};
    for (double limit : limits) {
      const bool farther = SurelyFartherThan(x1, y1, x2, y2, limit);
      if (farther) ++said;
      ASSERT_FALSE(farther && distance < limit)
          << x1 << "," << y1 << " to " << x2 << "," << y2 << " limit " << limit;
    }
  }
  EXPECT_GT(said, 200000);
  EXPECT_TRUE(SurelyFartherThan(0, 0, 3, 4, 3.9));
  EXPECT_FALSE(SurelyFartherThan(0, 0, 3, 4, 4.1));
  EXPECT_TRUE(SurelyFartherThan(0, 0, 0, 0, -1));
}
// Sines and cosines are remembered by the angle's bits: whatever was asked before, and however
// the table's slots were shared, each answer is the library's for that angle, to the bit; -0
// keeps its sign after +0 was asked; an angle difference asked again after many others is the
// same as the first time.
TEST(MathsTest, RememberedTrigonometryIsTheLibrarys) {
  const double toRad = 3.14159265358979323846 / 180.0;
  auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  auto next = XorShift(0x9e3779b97f4a7c15ull);
  std::vector<double> angles = {0.0, -0.0, 90, 180, 270, 360, -90, 1e-300, kInf, kNaN};
  for (int i = 0; i < 3000; ++i) {
    angles.push_back(static_cast<double>(next() % 720) - 360);             // whole degrees
    angles.push_back(static_cast<float>(int64_t(next() % 72000) - 36000) / 100.0f);  // headings
  }
  for (int pass = 0; pass < 3; ++pass) {
    for (size_t i = 0; i < angles.size(); ++i) {
      const double a = angles[(i * 7919 + pass * 13) % angles.size()];
      ASSERT_TRUE(same(Sin(a), std::sin(a * toRad)) || std::isnan(Sin(a))) << "sin " << a;
      ASSERT_TRUE(same(Cos(a), std::cos(a * toRad)) || std::isnan(Cos(a))) << "cos " << a;
    }
  }
  Sin(0.0);
  EXPECT_TRUE(std::signbit(Sin(-0.0)));
  EXPECT_FALSE(std::signbit(Sin(0.0)));
  const float first = GetDiffBetweenTwoAngles(10, 350, 0);
  for (int i = 0; i < 5000; ++i) GetDiffBetweenTwoAngles(static_cast<float>(next() % 360), 1, 0);
  EXPECT_EQ(GetDiffBetweenTwoAngles(10, 350, 0), first);
  EXPECT_EQ(GetDiffBetweenTwoAngles(10, 350, 1), std::fabs(first));
}
}  // namespace
