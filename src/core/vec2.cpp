/*
 * Vector arithmetic on floats: operations compute in double and narrow to float when storing. The
 * forms taking a vector mostly hand its components to the two-number forms, and Reflected is built
 * from Normalized, DotProduct, Multiply and SubtractVec.
 */
#include "core/vec2.h"

#include <cmath>

#include "core/maths.h"

TVec2 TVec2::Create(float x, float y) {
  TVec2 v;
  v.x = x;
  v.y = y;
  return v;
}

float TVec2::GetAngle() const { return static_cast<float>(ATan2(y, x)); }

void TVec2::Rotate(float angle) {
  double c = Cos(angle), s = Sin(angle);
  // The old components are kept because the second line would otherwise read the x already turned.
  double ox = x, oy = y;
  x = static_cast<float>(ox * c - oy * s);
  y = static_cast<float>(ox * s + oy * c);
}

void TVec2::Add(float a, float b) {
  x = static_cast<float>(static_cast<double>(x) + a);
  y = static_cast<float>(static_cast<double>(y) + b);
}

void TVec2::AddVec(const TVec2* o) {
  if (o) Add(o->x, o->y);
}

void TVec2::Subtract(float a, float b) {
  x = static_cast<float>(static_cast<double>(x) - a);
  y = static_cast<float>(static_cast<double>(y) - b);
}

void TVec2::SubtractVec(const TVec2* o) {
  // The components are passed by value, so a vector may be subtracted from itself.
  if (o) Subtract(o->x, o->y);
}

void TVec2::Multiply(float a, float b) {
  x = static_cast<float>(static_cast<double>(x) * a);
  y = static_cast<float>(static_cast<double>(y) * b);
}

void TVec2::MultiplyVec(const TVec2* o) {
  if (o) Multiply(o->x, o->y);
}

void TVec2::Divide(float a, float b) {
  // One unusable divisor blocks both axes, so the vector is never left half divided.
  if (a == 0 || b == 0 || std::isnan(a) || std::isnan(b)) return;
  x = static_cast<float>(static_cast<double>(x) / a);
  y = static_cast<float>(static_cast<double>(y) / b);
}

void TVec2::DivideVec(const TVec2* o) {
  if (!o) return;
  x = static_cast<float>(static_cast<double>(x) / o->x);
  y = static_cast<float>(static_cast<double>(y) / o->y);
}

float TVec2::DotProduct(const TVec2& o) const {
  return static_cast<float>(static_cast<double>(x) * o.x + static_cast<double>(y) * o.y);
}

float TVec2::GetAngleDif(const TVec2* o) const {
  if (!o) return 0;
  // Adding 180 before the modulo and taking it off after brings the difference into -180..180. For
  // directions of 170 and -170: 520 becomes 160, then -20, and the result is 20.
  double a = ATan2(y, x) + 180;
  a = a - ATan2(o->y, o->x);
  double r = static_cast<double>(PositiveModulo(static_cast<float>(a), 360)) - 180;
  return static_cast<float>(std::fabs(r));
}

TVec2 TVec2::Reflected(const TVec2& normal) const {
  TVec2 n = normal.Normalized();
  TVec2 v = Copy(*this);
  float d = n.DotProduct(v);
  float twice = static_cast<float>(2.0 * d);
  // Subtracting twice the part along the normal mirrors the vector: (1, -1) against normal (0, 2)
  // gives d = -1 and the result (1, 1). A zero normal changes nothing.
  n.Multiply(twice, twice);
  v.SubtractVec(&n);
  return v;
}

TVec2 TVec2::Normalized() const {
  float m = GetMagnitude();
  TVec2 v = Copy(*this);
  // A vector of length 0 or NaN is returned as it is instead of being divided.
  if (m != 0 && !std::isnan(m)) {
    v.x = static_cast<float>(static_cast<double>(x) / m);
    v.y = static_cast<float>(static_cast<double>(y) / m);
  }
  return v;
}

float TVec2::GetMagnitude() const {
  return static_cast<float>(Sqr(static_cast<double>(x) * x + static_cast<double>(y) * y));
}

float PositiveModulo(float value, uint16_t modulus) {
  double r = std::fmod(static_cast<double>(value), static_cast<double>(modulus));
  // fmod keeps the sign of the value, so -30 with modulus 360 gives -30 and then 330. A tiny
  // negative value can round up to the modulus itself, and a modulus of 0 gives NaN.
  if (r < 0) r += modulus;
  return static_cast<float>(r);
}
