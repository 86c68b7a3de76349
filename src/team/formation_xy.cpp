// The formation target of one outfield player: the grid laid around a reference point (the
// ball), spaced by fractions of the pitch, spread as the point moves up the pitch, dropped
// toward the own goal, wide players pushed on, pulled back toward the grid place around the
// centre spot and kept inside the pitch; centre backs never far past the half-way line.
// Every step is stored as a float, as the worked values expect; offsets are truncated.
#include "team/formation.h"

#include <cmath>

namespace {

// Offsets in units of the row spacing for attack direction +1 (negated for -1), and the row
// margins with and without the ball.
constexpr double kRowOffset[5] = {-1.25, -0.5, 0.25, 1.0, 1.75};
constexpr double kRowMarginWith[5] = {1.8, 1.6, 1.4, 1.2, 1.0};
constexpr double kRowMarginWithout[5] = {1.0, 1.2, 1.4, 1.6, 1.8};
// Column offsets for +1 and -1: the centre columns stand a little narrower attacking -y.
constexpr double kColOffsetUp[7] = {-4.5, -3.5, -1.5, 0, 1.5, 3.5, 4.5};
constexpr double kColOffsetDown[7] = {4.5, 3.5, 1.25, 0, -1.25, -3.5, -4.5};
constexpr double kColMargin[7] = {1.5, 2.0, 3.0, 3.5, 3.0, 2.0, 1.5};

// A zero divisor (a broken engine file or pitch) gives 0 rather than NaN.
double Div(double a, double b) { return b == 0 ? 0 : a / b; }

}  // namespace

float TFormation::GetPlayerXY(int selectionno, float refx, float refy, float pitchwidth,
                              float pitchlength, int direction, int possession, float& tx_out,
                              float& ty_out, float widthfactor, float lengthfactor) const {
  const double W = pitchwidth, L = pitchlength;
  const int s = direction == 1 ? 1 : -1;
  // The grid cell found once for both its row and its column: every outfield player asks
  // every update.
  const int cell = CellFromSelectionNo(selectionno);
  const int r = cell < 0 ? -1 : GetRow(cell);
  const int c = cell < 0 ? -1 : GetCol(cell);

  const double w = possession != 0 ? formationwidth : withoutballformationwidth;
  float C = static_cast<float>(Div(W, w * widthfactor));
  const float D = static_cast<float>(Div(L, static_cast<double>(formationheight) * lengthfactor));
  const float q = static_cast<float>(Div(-static_cast<double>(refx), W / 2));

  float bx = refx;
  if (bx > W / 2 - 3.0 * C) bx = static_cast<float>(W / 2 - 3.0 * C);
  if (bx < 3.0 * C - W / 2) bx = static_cast<float>(3.0 * C - W / 2);
  float by = refy;
  if (by > L / 2 - D) by = static_cast<float>(L / 2 - D);
  if (by < D - L / 2) by = static_cast<float>(D - L / 2);

  const double fromOwnLine = s == 1 ? L / 2 + by : L / 2 - by;
  C = static_cast<float>(C + fromOwnLine / 30);

  const double drop = possession == 0 ? 1.0 : 0.25;
  by = static_cast<float>(by - s * static_cast<double>(D) * formationdepth * drop);

  int oy = 0;
  double mr = 0;
  if (r >= 0) {
    oy = static_cast<int>(static_cast<double>(D) * kRowOffset[r] * s);
    mr = possession != 0 ? kRowMarginWith[r] : kRowMarginWithout[r];
  }

  if (r >= 0 && r <= 2) {
    const double push = s * static_cast<double>(D) * wideplayerpush;
    if (possession != 0) {
      if (c == 0 || c == 6) oy = static_cast<int>(oy + push);
    } else {
      int wing = 6;
      if (s == 1 && q > 0) wing = 0;
      if (s == -1 && q < 0) wing = 0;
      if (c == wing) oy = static_cast<int>(oy + push * 0.5 * std::fabs(static_cast<double>(q)));
    }
  }

  int ox = 0;
  double mc = 0;
  if (c >= 0) {
    ox = static_cast<int>(static_cast<double>(C) * (s == 1 ? kColOffsetUp[c] : kColOffsetDown[c]));
    mc = kColMargin[c];
  }

  float tx = static_cast<float>(static_cast<double>(bx) + ox);
  float ty = static_cast<float>(static_cast<double>(by) + oy);

  const double k = possession != 0 ? formationxshift : withoutballformationxshift;
  tx = static_cast<float>(tx + Div(ox - static_cast<double>(tx), k));
  ty = static_cast<float>(ty + Div(oy - static_cast<double>(ty), formationyshift));

  const double a = C * mc * 0.5;
  if (tx > W / 2 - a) tx = static_cast<float>(W / 2 - a);
  if (tx < a - W / 2) tx = static_cast<float>(a - W / 2);
  const double b = D * mr * 0.5;
  if (ty > L / 2 - b) ty = static_cast<float>(L / 2 - b);
  if (ty < b - L / 2) ty = static_cast<float>(b - L / 2);

  if (r == 0 && c >= 2 && c <= 4) {
    if (s == 1) {
      if (ty > L / 12) ty = static_cast<float>(L / 12);
    } else if (ty < -L / 12) {
      ty = static_cast<float>(-L / 12);
    }
  }
  tx_out = tx;
  ty_out = ty;
  return 0.0f;
}
