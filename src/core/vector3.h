// A three-dimensional vector of doubles. In-place operations hand the same vector back so calls
// chain: a.Add(b.Mul(f)) scales b in place and adds it to a. Operations taking another vector
// accept a null pointer where an absent vector leaves things unchanged.
#pragma once

class TMyVector {
 public:
  double X = 0;
  double Y = 0;
  double Z = 0;

  static TMyVector Create(double x = 0, double y = 0, double z = 0);

  TMyVector& SetXYZ(double x, double y, double z);
  TMyVector& Set(const TMyVector& other);
  TMyVector& Add(const TMyVector* other);
  TMyVector& Add(const TMyVector& other) { return Add(&other); }
  TMyVector& Sub(const TMyVector* other);
  TMyVector& Sub(const TMyVector& other) { return Sub(&other); }
  TMyVector& SubXYZ(double x, double y, double z);
  double GetDotPV(const TMyVector* other) const;
  double GetDotPV(const TMyVector& other) const { return GetDotPV(&other); }
  TMyVector& CrossPV(const TMyVector* other);
  TMyVector& CrossPV(const TMyVector& other) { return CrossPV(&other); }
  TMyVector& Mul(double factor);
  TMyVector& Div(double divisor);
  TMyVector& Normalize();
  TMyVector& RotateAroundX(double angle);
  TMyVector& RotateAroundY(double angle);
  TMyVector& RotateAroundZ(double angle);
  // The axis is used as given; the turn is a pure rotation only for an axis of length 1.
  TMyVector& RotateAroundV(const TMyVector& axis, double angle);
  TMyVector Copy2Vec() const { return *this; }
  double GetX() const { return X; }
  double GetY() const { return Y; }
  double GetZ() const { return Z; }
  double GetLength() const;
  double GetLengthSqr() const;
  TMyVector& SetX(double value);
  TMyVector& SetY(double value);
  TMyVector& SetZ(double value);
};
