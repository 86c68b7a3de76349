/*
 * Vector arithmetic in doubles, changing the vector in place. The operations compute three new
 * components and store them together through SetXYZ, whose by-value arguments are all worked out
 * from the old components before the first is written. Code that needs the old vector afterwards
 * must copy it first.
 */
#include "core/vector3.h"

#include "core/maths.h"

TMyVector TMyVector::Create(double x, double y, double z) {
  TMyVector v;
  v.X = x;
  v.Y = y;
  v.Z = z;
  return v;
}

TMyVector& TMyVector::SetXYZ(double x, double y, double z) {
  X = x;
  Y = y;
  Z = z;
  return *this;
}

TMyVector& TMyVector::Set(const TMyVector& o) { return SetXYZ(o.X, o.Y, o.Z); }

TMyVector& TMyVector::Add(const TMyVector* o) {
  if (o) SetXYZ(X + o->X, Y + o->Y, Z + o->Z);
  return *this;
}

TMyVector& TMyVector::Sub(const TMyVector* o) {
  if (o) SetXYZ(X - o->X, Y - o->Y, Z - o->Z);
  return *this;
}

TMyVector& TMyVector::SubXYZ(double x, double y, double z) { return SetXYZ(X - x, Y - y, Z - z); }

double TMyVector::GetDotPV(const TMyVector* o) const {
  if (!o) return 0;
  // The 0 returned for null looks the same as the result for perpendicular vectors.
  return X * o->X + Y * o->Y + Z * o->Z;
}

TMyVector& TMyVector::CrossPV(const TMyVector* o) {
  if (!o) return *this;
  // Copies first: crossing a vector with itself must read the old components.
  double ox = o->X, oy = o->Y, oz = o->Z;
  // The order of the operands sets the sign: (1, 0, 0) crossed with (0, 1, 0) gives (0, 0, 1), and
  // swapping them gives (0, 0, -1).
  return SetXYZ(Y * oz - Z * oy, Z * ox - X * oz, X * oy - Y * ox);
}

TMyVector& TMyVector::Mul(double f) { return SetXYZ(X * f, Y * f, Z * f); }

TMyVector& TMyVector::Div(double d) {
  // A divisor of 0 makes r infinite, and a component of 0 times that is NaN.
  double r = 1 / d;
  return SetXYZ(X * r, Y * r, Z * r);
}

TMyVector& TMyVector::Normalize() {
  // The length must not be 0, since the zero vector would turn into NaN components.
  double r = 1 / GetLength();
  return SetXYZ(X * r, Y * r, Z * r);
}

TMyVector& TMyVector::RotateAroundX(double angle) {
  double c = Cos(angle), s = Sin(angle);
  // A positive angle turns Y towards Z; around Y it turns Z towards X, and around Z it turns X
  // towards Y.
  return SetXYZ(X, Y * c - Z * s, Y * s + Z * c);
}

TMyVector& TMyVector::RotateAroundY(double angle) {
  double c = Cos(angle), s = Sin(angle);
  return SetXYZ(X * c + Z * s, Y, -X * s + Z * c);
}

TMyVector& TMyVector::RotateAroundZ(double angle) {
  double c = Cos(angle), s = Sin(angle);
  return SetXYZ(X * c - Y * s, X * s + Y * c, Z);
}

TMyVector& TMyVector::RotateAroundV(const TMyVector& axis, double angle) {
  double c = Cos(angle), s = Sin(angle), k = 1 - c;
  double ax = axis.X, ay = axis.Y, az = axis.Z;
  // This is Rodrigues' rotation written out as a matrix, with k = 1 - cos. For axis (0, 0, 1) it
  // reduces to RotateAroundZ. The results wait in locals because each row needs the old X, Y and
  // Z.
  double x = X * (c + k * ax * ax) + Y * (k * ax * ay - s * az) + Z * (k * ax * az + s * ay);
  double y = X * (k * ax * ay + s * az) + Y * (c + k * ay * ay) + Z * (k * ay * az - s * ax);
  double z = X * (k * ax * az - s * ay) + Y * (k * ay * az + s * ax) + Z * (c + k * az * az);
  return SetXYZ(x, y, z);
}

double TMyVector::GetLength() const { return Sqr(X * X + Y * Y + Z * Z); }
// Saves the root when lengths are only compared; the other side must then be squared as well.
double TMyVector::GetLengthSqr() const { return X * X + Y * Y + Z * Z; }

TMyVector& TMyVector::SetX(double v) {
  X = v;
  return *this;
}
TMyVector& TMyVector::SetY(double v) {
  Y = v;
  return *this;
}
TMyVector& TMyVector::SetZ(double v) {
  Z = v;
  return *this;
}
