/*
 * Solves both lines for the fraction along each segment at which they meet, then checks that both
 * fractions lie within 0 to 1.
 */
#include "core/intersect.h"

#include <cmath>

TInterceptPoint GetInterceptPoint(float x1, float y1, float x2, float y2, float x3, float y3,
                                  float x4, float y4) {
  TInterceptPoint r;
  const double X1 = x1, Y1 = y1, X2 = x2, Y2 = y2, X3 = x3, Y3 = y3, X4 = x4, Y4 = y4;
  double d = (X2 - X1) * (Y4 - Y3) - (Y2 - Y1) * (X4 - X3);
  if (d == 0 || std::isnan(d)) return r;
  r.intercept = 1;
  r.intercept_AB = static_cast<float>(((Y1 - Y3) * (X4 - X3) - (X1 - X3) * (Y4 - Y3)) / d);
  r.intercept_CD = static_cast<float>(((Y1 - Y3) * (X2 - X1) - (X1 - X3) * (Y2 - Y1)) / d);
  r.x = static_cast<float>(X1 + r.intercept_AB * (X2 - X1));
  r.y = static_cast<float>(Y1 + r.intercept_AB * (Y2 - Y1));
  // A miss clears only the flag; the point and fractions stay filled in. The negated tests also
  // reject not-a-number.
  if (r.intercept_AB > 1 || !(r.intercept_AB >= 0) || r.intercept_CD > 1 ||
      !(r.intercept_CD >= 0))
    r.intercept = 0;
  return r;
}
