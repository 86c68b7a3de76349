// The 3D vector of doubles, the 2D float vector and PositiveModulo.
#include <gtest/gtest.h>

#include <cmath>

#include "core/vec2.h"
#include "core/vector3.h"

namespace {
// Exact arithmetic is compared with no tolerance, and a small one is allowed only where square
// roots, division or trigonometry round. TMyVector methods change the vector they are called on
// and return it for chaining, while TVec2 has in-place methods as well as ones that return a new
// vector. This helper compares the three components of a TMyVector. With its default tolerance of
// 0 the components must be equal, and a NaN component fails, so NaN results are tested separately.
void ExpectVec(const TMyVector& v, double x, double y, double z, double tol = 0) {
  EXPECT_NEAR(v.GetX(), x, tol);
  EXPECT_NEAR(v.GetY(), y, tol);
  EXPECT_NEAR(v.GetZ(), z, tol);
}

TEST(MyVectorTest, CopyIsIndependentAndChainsChangeBothVectors) {
  TMyVector a = TMyVector::Create(1, 2, 3);
  TMyVector copy = a.Copy2Vec();
  copy.Mul(2);
  ExpectVec(copy, 2, 4, 6);
  ExpectVec(a, 1, 2, 3);

  TMyVector b = TMyVector::Create(1, 1, 1);
  // The argument runs first and writes b as (2,2,2); then a becomes (1+2, 2+2, 3+2).
  TMyVector& result = a.Add(b.Mul(2));
  // Add must return the vector itself, not a copy, or the longer chain below would change a
  // temporary.
  EXPECT_EQ(&result, &a);
  ExpectVec(b, 2, 2, 2);
  ExpectVec(a, 3, 4, 5);
  // (3,4,5) less (2,2,2) is (1,2,3), less ones is (0,1,2), then X and Z are overwritten.
  a.Sub(b).SubXYZ(1, 1, 1).SetX(10).SetZ(-1);
  ExpectVec(a, 10, 1, -1);
  EXPECT_EQ(a.SetXYZ(1, 2, 2).GetLengthSqr(), 9.0);
  EXPECT_EQ(a.GetLength(), 3.0);
  TMyVector c;
  c.Set(a);
  ExpectVec(c, 1, 2, 2);
}

TEST(MyVectorTest, AbsentOtherVectorChangesNothing) {
  TMyVector a = TMyVector::Create(1, 2, 3);
  // A null argument still returns the vector, so the chain goes on.
  a.Add(nullptr).Sub(nullptr).CrossPV(nullptr);
  ExpectVec(a, 1, 2, 3);
  EXPECT_EQ(a.GetDotPV(nullptr), 0.0);
  EXPECT_EQ(a.GetDotPV(TMyVector::Create(4, 5, 6)), 32.0);
}

TEST(MyVectorTest, CrossProduct) {
  TMyVector x = TMyVector::Create(1, 0, 0);
  x.CrossPV(TMyVector::Create(0, 1, 0));
  ExpectVec(x, 0, 0, 1);
  TMyVector v = TMyVector::Create(2, -3, 5);
  v.CrossPV(&v);   // reads the old components before writing
  ExpectVec(v, 0, 0, 0);
}

TEST(MyVectorTest, NormalizeAndDivide) {
  TMyVector v = TMyVector::Create(3, 0, 4);
  v.Normalize();
  ExpectVec(v, 0.6, 0, 0.8, 1e-15);
  TMyVector zero;
  // Length 0 gives 0/0 in each component. There is no guard here, unlike TVec2::Normalized, which
  // returns zeros.
  zero.Normalize();
  EXPECT_TRUE(std::isnan(zero.X) && std::isnan(zero.Y) && std::isnan(zero.Z));
  TMyVector d = TMyVector::Create(2, 0, -2);
  d.Div(0);
  EXPECT_EQ(d.X, INFINITY);
  EXPECT_TRUE(std::isnan(d.Y));
  EXPECT_EQ(d.Z, -INFINITY);
  TMyVector h = TMyVector::Create(3, 6, 9);
  h.Div(3);
  ExpectVec(h, 1, 2, 3, 1e-15);
}

TEST(MyVectorTest, RotationsFollowTheRightHandRule) {
  ExpectVec(TMyVector::Create(1, 0, 0).RotateAroundZ(90), 0, 1, 0, 1e-15);
  ExpectVec(TMyVector::Create(0, 1, 0).RotateAroundX(90), 0, 0, 1, 1e-15);
  // The axes turn in a cycle, X to Y, Y to Z and Z to X, with angles in degrees.
  ExpectVec(TMyVector::Create(0, 0, 1).RotateAroundY(90), 1, 0, 0, 1e-15);
  // A quarter turn is not exact: cos 90 leaves about 6e-17.
  TMyVector q = TMyVector::Create(1, 0, 0).RotateAroundZ(90);
  EXPECT_NE(q.X, 0.0);
  EXPECT_LT(std::fabs(q.X), 1e-16);

  TMyVector axis = TMyVector::Create(0, 0, 1);
  // Turning about the Z axis given as a vector must match RotateAroundZ; the two may round
  // differently, hence the tolerance.
  for (double angle : {30.0, 90.0, -135.0, 360.0}) {
    TMyVector a = TMyVector::Create(1.5, -2, 0.25);
    TMyVector b = a.Copy2Vec();
    a.RotateAroundV(axis, angle);
    b.RotateAroundZ(angle);
    ExpectVec(a, b.X, b.Y, b.Z, 1e-14);
  }
  TMyVector full = TMyVector::Create(1.5, -2, 0.25).RotateAroundX(360);
  ExpectVec(full, 1.5, -2, 0.25, 1e-14);
}

TEST(Vec2Test, AnglesAndDifferences) {
  EXPECT_EQ(TVec2::Create(0, 1).GetAngle(), 90.0f);
  EXPECT_EQ(TVec2::Create(-1, 0).GetAngle(), 180.0f);
  // Angles below the X axis are negative: this is -90, not 270.
  EXPECT_EQ(TVec2::Create(0, -1).GetAngle(), -90.0f);
  struct Case { float ax, ay, bx, by, dif; };
  for (const Case& c : {Case{1, 0, 0, 1, 90}, Case{1, 0, -1, 0, 180}, Case{1, 0, 1, 1, 45},
                        Case{2, 2, 2, 2, 0}}) {
    TVec2 a = TVec2::Create(c.ax, c.ay), b = TVec2::Create(c.bx, c.by);
    EXPECT_NEAR(a.GetAngleDif(&b), c.dif, 1e-4);
    // The difference has no sign, so swapping the vectors gives the same angle.
    EXPECT_NEAR(b.GetAngleDif(&a), c.dif, 1e-4);
  }
  EXPECT_EQ(TVec2::Create(1, 0).GetAngleDif(nullptr), 0.0f);
}

TEST(Vec2Test, ArithmeticInPlace) {
  TVec2 v = TVec2::Create(1, 0);
  v.Rotate(90);
  EXPECT_NEAR(v.x, 0, 1e-7);
  EXPECT_NEAR(v.y, 1, 1e-7);

  TVec2 d = TVec2::Create(4, 4);
  // One zero divisor cancels the whole division: x stays 4 although its own divisor is 2.
  d.Divide(2, 0);
  EXPECT_EQ(d.x, 4.0f);
  EXPECT_EQ(d.y, 4.0f);
  d.Divide(NAN, 2);
  EXPECT_EQ(d.x, 4.0f);
  d.Divide(2, 4);
  EXPECT_EQ(d.x, 2.0f);
  EXPECT_EQ(d.y, 1.0f);
  TVec2 e = TVec2::Create(4, 4), by = TVec2::Create(2, 0);
  // DivideVec has no such check, so 4/0 gives infinity.
  e.DivideVec(&by);
  EXPECT_EQ(e.x, 2.0f);
  EXPECT_EQ(e.y, INFINITY);

  TVec2 m = TVec2::Create(2, 3), other = TVec2::Create(4, 5);
  m.AddVec(&other);       // 6, 8
  m.MultiplyVec(&other);  // 24, 40
  m.SubtractVec(&other);  // 20, 35
  // From (20,35): adding gives (21,36), subtracting (20,30), multiplying (10,60).
  m.Add(1, 1);
  m.Subtract(1, 6);
  m.Multiply(0.5f, 2);
  EXPECT_EQ(m.GetX(), 10.0f);
  EXPECT_EQ(m.GetY(), 60.0f);
  m.AddVec(nullptr);
  m.SubtractVec(nullptr);
  m.MultiplyVec(nullptr);
  m.DivideVec(nullptr);
  EXPECT_EQ(m.x, 10.0f);
  EXPECT_EQ(m.y, 60.0f);
  EXPECT_EQ(other.DotProduct(TVec2::Create(1, 2)), 14.0f);
}

TEST(Vec2Test, NormalizedAndReflectedMakeNewVectors) {
  TVec2 v = TVec2::Create(3, 4);
  TVec2 n = v.Normalized();
  EXPECT_FLOAT_EQ(n.x, 0.6f);
  EXPECT_FLOAT_EQ(n.y, 0.8f);
  EXPECT_EQ(v.x, 3.0f);
  EXPECT_EQ(v.GetMagnitude(), 5.0f);
  TVec2 z = TVec2::Create(0, 0).Normalized();
  EXPECT_EQ(z.x, 0.0f);
  EXPECT_EQ(z.y, 0.0f);

  TVec2 in = TVec2::Create(1, -1);
  // The normal's length must not matter. Used unscaled, (0,5) would give y = -1 + 2*5*5 = 49
  // instead of 1.
  for (TVec2 normal : {TVec2::Create(0, 1), TVec2::Create(0, 5)}) {
    TVec2 out = in.Reflected(normal);
    EXPECT_EQ(out.x, 1.0f);
    EXPECT_EQ(out.y, 1.0f);
  }
  EXPECT_EQ(in.y, -1.0f);
  TVec2 c = TVec2::Copy(in);
  c.SetX(7);
  c.SetY(8);
  EXPECT_EQ(in.x, 1.0f);
}

TEST(Vec2Test, PositiveModulo) {
  struct Case { float value; float out; };
  // Results lie from 0 up to but not including the modulus: -30 + 360 = 330, while -360 gives 0,
  // not 360.
  for (const Case& c : {Case{-30, 330}, Case{390, 30}, Case{-360, 0}, Case{720, 0},
                        Case{0, 0}, Case{359.5f, 359.5f}, Case{-0.25f, 359.75f}}) {
    EXPECT_EQ(PositiveModulo(c.value, 360), c.out) << c.value;
  }
  EXPECT_EQ(PositiveModulo(-1, 7), 6.0f);
}
}  // namespace
