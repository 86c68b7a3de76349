#include "core/maths.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;
// Beyond this a float angle is no real direction and adding 360 barely (or no longer) moves it.
constexpr float kHugeAngle = 16777216.0f;

// The last results of a function of one angle, by the angle's bits, in a direct-mapped table:
// players keep their headings from update to update, so half the sines and cosines a match
// asks for were asked for just before. A remembered result is the function's own result for
// those very bits, so nothing changes but the time. Every slot starts as the angle +0, whose
// results (sine 0, cosine 1, the unit vector 10, 0) are exact.
template <typename Key, typename Value>
class TAngleMemo {
 public:
  constexpr explicit TAngleMemo(Value atZero) {
    for (Value& v : value_) v = atZero;
  }
  template <typename Compute>
  Value Get(Key angle, Compute compute) {
    uint64_t bits = 0;
    std::memcpy(&bits, &angle, sizeof angle);
    const size_t at = size_t((bits * 0x9e3779b97f4a7c15ull) >> (64 - kBits));
    if (key_[at] != bits) {
      key_[at] = bits;
      value_[at] = compute(angle);
    }
    return value_[at];
  }

 private:
  static constexpr int kBits = 10;
  uint64_t key_[size_t(1) << kBits] = {};
  Value value_[size_t(1) << kBits] = {};
};

struct TUnit {
  float x, y;
};

constinit TAngleMemo<double, double> sinMemo(0.0);
constinit TAngleMemo<double, double> cosMemo(1.0);
constinit TAngleMemo<float, TUnit> unitMemo(TUnit{10.0f, 0.0f});

// Ten times the cosine and sine of the angle, as floats; both from one place, so the compiler
// may take them from one call.
TUnit Unit(float degrees) {
  return unitMemo.Get(degrees, [](float d) {
    return TUnit{static_cast<float>(10 * std::cos(d * kDegToRad)),
                 static_cast<float>(10 * std::sin(d * kDegToRad))};
  });
}
}  // namespace

double Sin(double degrees) {
  return sinMemo.Get(degrees, [](double d) { return std::sin(d * kDegToRad); });
}
double Cos(double degrees) {
  return cosMemo.Get(degrees, [](double d) { return std::cos(d * kDegToRad); });
}
double ATan2(double y, double x) { return std::atan2(y, x) * kRadToDeg; }

float TVector::Dot(const TVector& o) const {
  return static_cast<float>(static_cast<double>(x) * o.x + static_cast<double>(y) * o.y +
                            static_cast<double>(z) * o.z);
}

float perp_dot(const TVector& a, const TVector& b) {
  return static_cast<float>(-static_cast<double>(a.y) * b.x + static_cast<double>(a.x) * b.y);
}

void VerifyAngle(float& angle) {
  // Not-a-number and infinity would loop for ever; they are left as they are.
  if (!std::isfinite(angle)) return;
  // Huge values would take millions of passes or stall; fold them to one turn first.
  if (std::fabs(angle) >= kHugeAngle) angle = static_cast<float>(std::fmod(static_cast<double>(angle), 360.0));
  while (angle < 0) angle = static_cast<float>(static_cast<double>(angle) + 360);
  while (angle > 359) angle = static_cast<float>(static_cast<double>(angle) - 360);
}

float GetDiffBetweenTwoAngles(float first, float second, int absolute) {
  TVector a = TVector::Create();
  TVector b = TVector::Create();
  const TUnit ua = Unit(first), ub = Unit(second);
  a.x = ua.x;
  a.y = ua.y;
  b.x = ub.x;
  b.y = ub.y;
  float p = perp_dot(a, b);
  float d = a.Dot(b);
  double r = ATan2(p, d);
  if (absolute != 0) r = std::fabs(r);
  return static_cast<float>(r);
}

void ValidateMinMax(int& value, int min, int max) {
  if (value < min) value = min;
  if (value > max) value = max;
}

void ValidateMinMaxFloat(float& value, float min, float max) {
  if (!(value >= min)) value = min;
  if (!(value <= max)) value = max;
}

void ValidateMinMaxDouble(double& value, double min, double max) {
  if (!(value >= min)) value = min;
  if (!(value <= max)) value = max;
}

void SmoothGroove(float& value, float target, float factor) {
  value = static_cast<float>(static_cast<double>(value) +
                             (static_cast<double>(target) - value) * factor);
}

int LineToCircle(float x1, float y1, float x2, float y2, float cx, float cy, float radius) {
  double dx = static_cast<double>(x2) - x1;
  double dy = static_cast<double>(y2) - y1;
  double u = ((static_cast<double>(cx) - x1) * dx + (static_cast<double>(cy) - y1) * dy) /
             (dx * dx + dy * dy);
  // A segment of length 0 gives not-a-number here; it is measured from its point.
  if (!(u >= 0)) u = 0;
  if (u > 1) u = 1;
  float px = static_cast<float>(x1 * (1 - u) + x2 * u);
  float py = static_cast<float>(y1 * (1 - u) + y2 * u);
  return GetDistance(cx, cy, px, py) < radius ? 1 : 0;
}
