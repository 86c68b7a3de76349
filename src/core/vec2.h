// A small two-dimensional float vector. In-place operations return nothing; Reflected,
// Normalized and Copy make a new vector. Operations taking another vector accept a null
// pointer, which changes nothing (or gives 0).
#pragma once
#include <cstdint>

class TVec2 {
 public:
  float x = 0;
  float y = 0;

  static TVec2 Create(float x, float y);
  float GetX() const { return x; }
  float GetY() const { return y; }
  void SetX(float value) { x = value; }
  void SetY(float value) { y = value; }
  float GetAngle() const;   // -180..180, not wrapped
  void Rotate(float angle);
  void Add(float a, float b);
  void AddVec(const TVec2* other);
  void Subtract(float a, float b);
  void SubtractVec(const TVec2* other);
  void Multiply(float a, float b);
  void MultiplyVec(const TVec2* other);
  // Only when both divisors are non-zero numbers; otherwise nothing changes.
  void Divide(float a, float b);
  // No test for zero.
  void DivideVec(const TVec2* other);
  float DotProduct(const TVec2& other) const;
  // The unsigned angle between the two directions, 0..180.
  float GetAngleDif(const TVec2* other) const;
  TVec2 Reflected(const TVec2& normal) const;
  TVec2 Normalized() const;
  float GetMagnitude() const;
  static TVec2 Copy(const TVec2& v) { return Create(v.x, v.y); }
};

// The remainder with the sign of the value, plus the modulus when negative.
float PositiveModulo(float value, uint16_t modulus);
