// Plane geometry in pitch units and degrees, and the range clamps shared by the whole match.
// Floats are stored as float; every expression is worked in double and rounded where stored.
#pragma once
#include <cmath>

// Trigonometry in degrees and the square root, the maths every helper builds on. The
// trigonometry stays out of line: inlined, the compiler could work out a call with a constant
// argument itself, and its result need not be the library's to the last bit. The square root
// is exact either way, so it and the distance below, called for every pair of players in every
// update, are defined here to inline.
double Sin(double degrees);
double Cos(double degrees);
double ATan2(double y, double x);   // degrees, -180..180
inline double Sqr(double value) { return std::sqrt(value); }

// A small float vector used by the angle difference.
struct TVector {
  float x = 0;
  float y = 0;
  float z = 0;

  static TVector Create() { return TVector{}; }
  float Dot(const TVector& other) const;
  TVector Copy2Vec() const { return *this; }
};

float perp_dot(const TVector& a, const TVector& b);

inline float GetDistance(float x1, float y1, float x2, float y2) {
  double dx = static_cast<double>(x1) - x2;
  double dy = static_cast<double>(y1) - y2;
  return static_cast<float>(Sqr(dx * dx + dy * dy));
}
// True when GetDistance(x1, y1, x2, y2) >= limit for certain, found without the square root:
// the same squared distance is at least (limit + 1) squared, and the unit to spare covers the
// rounding of the root to float. A cheap test before the distance in loops over all players.
inline bool SurelyFartherThan(float x1, float y1, float x2, float y2, double limit) {
  double dx = static_cast<double>(x1) - x2;
  double dy = static_cast<double>(y1) - y2;
  return limit < 0 || dx * dx + dy * dy >= (limit + 1) * (limit + 1);
}
// 0 <= result < 360 before rounding; a direction a hair below +x rounds to 360.0.
inline float GetDirection(float x1, float y1, float x2, float y2) {
  double t = ATan2(static_cast<double>(y2) - y1, static_cast<double>(x2) - x1);
  if (t < 0) t = t + 360;
  return static_cast<float>(t);
}
// Wraps into -1 < angle <= 359 (the bound is 359, so 359.5 comes out as -0.5).
void VerifyAngle(float& angle);
// The signed turn from the first direction to the second, -180..180; its size when absolute != 0.
float GetDiffBetweenTwoAngles(float first, float second, int absolute);

// Clamps in place: the lower bound first, then the upper, so min > max gives max.
void ValidateMinMax(int& value, int min, int max);
// A value that is not a number becomes min.
void ValidateMinMaxFloat(float& value, float min, float max);
void ValidateMinMaxDouble(double& value, double min, double max);

// Where a thing is drawn in a frame that falls the fraction tween (0..1) of the way through an
// update: between where it stood before the update and where it stands after it. Worked in
// double in this order, so every drawing of a position agrees to the last bit.
inline float Tween(float now, float before, float tween) {
  return static_cast<float>(static_cast<double>(now) * tween +
                            static_cast<double>(before) * (1.0 - tween));
}

// Moves value the given fraction of the way toward target.
void SmoothGroove(float& value, float target, float factor);

// 1 when the segment (x1,y1)-(x2,y2) passes strictly closer to (cx,cy) than radius.
int LineToCircle(float x1, float y1, float x2, float y2, float cx, float cy, float radius);
