// The stadium and its crowd: nine stand images around the pitch and 11,637 supporters in ten
// sections, painted from the crowd template in neutral colours and in the two nations'.
#include "presentation/stadium.h"

#include <string>

#include "core/loaders.h"
#include "match/match_settings.h"
#include "match/engine_match.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "presentation/kit.h"
#include "presentation/pitch.h"
#include "core/game_clock.h"
#include "core/screen.h"
#include "nations/nation.h"

namespace {

// Loads the stand images, paints the crowd sheets and draws both around the pitch. SetUpStadium
// fixes the block sizes and the neutral sheets 0 to 5, and SetUpFans adds the nations' sheets 6 to
// 9 and deals a sheet and a small offset to each seat in fanmatrix. DrawStadium then places images
// and crowd blocks in turn, and DrawFans lays out one block from its Section entry, with SeatRule
// bending the plain grid. Both setup steps must come before drawing, which reads their results
// from TPitch.
constexpr const char* kFansTemplate = "Media/Match/Pitch/Fans.png";

// One crowd sheet: 30 frames of 64 x 128, handled at each frame's centre.
ImagePtr FanSheet(const std::string& shirt1, const std::string& shirt2, const std::string& shorts,
                  int skin, int hair) {
  TKitPtr kit = TKit::CreateKit(shirt1, shirt2, shorts, "000000", kFansTemplate);
  ImagePtr sheet = LoadAnimImage(kit->GetPaintedFan(skin, hair), 64, 128, 0, 30, -1);
  if (sheet) MidHandleImage(sheet);
  return sheet;
}

// Fills two sheets, first and first + 1. The second looks for a different colour pair: the shorts
// colour with hShirt2 if the shorts differ from hShirt1, else the first sheet's own pair if the
// shirt has two colours, else the aShirt pair. A red and white shirt with white shorts gives white
// and white.
void PaintNation(const TNation& n, int first) {
  TPitch::imgFans[first] = FanSheet(n.hShirt1, n.hShirt2, "000000", n.primaryskin, -1);
  std::string s1 = n.aShirt1, s2 = n.aShirt2;
  if (n.hShorts != n.hShirt1) {
    s1 = n.hShorts;
    s2 = n.hShirt2;
  } else if (n.hShirt2 != n.hShirt1) {
    s1 = n.hShirt1;
    s2 = n.hShirt2;
  }
  TPitch::imgFans[first + 1] = FanSheet(s1, s2, "000000", n.secondaryskin, -1);
}

// How a section's seats are laid out: lengths in pitch units, anchor shift per block size.
struct TFanSection {
  // Side 1 or 2, compared with lastteamtoscore for jumping; side 2 also switches the nation sheets
  // in DrawFans.
  int side;
  bool mirrored;
  double ax, ay;   // anchor shift
  // Both are inclusive indices: a lastcol of 26 means 27 columns.
  int lastcol, lastrow;
  double colstep, rowstep;
  int b;           // still frame; b + 1 and b + 2 jump
};

TFanSection Section(int section, double wb, double hb) {
  switch (section) {
    case 1: return {1, false, 15, -hb + 58, 26, 25, 10, 10.5, 6};
    case 2: return {2, false, -wb + 12, 233.5, 26, 3, 10.25, 8.5, 24};
    case 3: return {1, false, -hb + 50, -1, 17, 43, 14, 8, 15};
    case 4: return {2, true, 97.5, 20, 17, 43, 14, 8, 15};
    case 5: return {1, false, -hb + 49, -hb + 66, 44, 31, 7, 10, 3};
    case 6: return {2, true, 30, -hb + 66, 44, 31, 7, 10, 3};
    case 7: return {1, false, -hb + 50, 3.5, 17, 17, 14, 8, 15};
    case 8: return {2, true, 97.5, 24.5, 17, 17, 14, 8, 15};
    case 9: return {1, false, -hb + 138.5, 188.5, 10, 12, 15.5, 5.25, 18};
    default: return {2, true, -10, 259, 10, 12, 15.5, 5.25, 18};
  }
}

// The seat rule of a section: moves the seat (window pixels, zoom z) or leaves it empty.
bool SeatRule(int section, int c, int r, int tunnel, double z, double y, double rowstep,
              double& fx, double& fy) {
  switch (section) {
    case 3:
      // Leaves a gap for the tunnel: 11 rows by 9 columns, since lastcol is 17 in this section, so
      // 99 seats stay empty.
      if (tunnel == 1 && r >= 15 && r <= 25 && c >= 9) return false;
      fy += 1.25 * c * z;
      return true;
    case 7:
      fy += 1.25 * c * z;
      return true;
    case 4:
    case 8:
      fy -= 1.25 * c * z;
      return true;
    case 5:
    case 6:
      // Odd columns sit 4 units higher, which staggers the rows; even columns lose row 31, so they
      // hold 31 seats against 32.
      if (c % 2 == 1) fy -= 4 * z;
      else if (r == 31) return false;
      return true;
    case 9: {
      // The block narrows in steps: rows 0 to 6 end at column 10, rows 7 and 8 at 9, rows 9 and 10
      // at 8, and the last two at 7.
      const int last = r >= 11 ? 7 : r >= 9 ? 8 : r >= 7 ? 9 : 10;
      if (c > last) return false;
      fx += 8.5 * r * z;
      fy += 0.75 * c * z;
      return true;
    }
    case 10: {
      const int first = r <= 1 ? 3 : r <= 3 ? 2 : r <= 5 ? 1 : 0;
      if (c < first) return false;
      fx += 8.5 * r * z;
      // Replaces the grid position instead of adjusting it, because the rows here climb from the
      // anchor y. The rowstep passed in is not yet zoomed, hence the factor z. At zoom 1, row 2
      // and column 4 give y - 10.5 - 3.
      fy = y - r * rowstep * z - 0.75 * c * z;
      return true;
    }
    default:
      return true;
  }
}

// Whether the supporters of a side jump now: their side scored, or it is the opening kick-off.
bool Jumping(int side) {
  if (TEngine_Match::state == kStateGoal && TEngine_Match::lastteamtoscore == side) return true;
  return TEngine_Match::state == kStateCentre && TEngine_Match::matchmin == 0;
}

// The clock the jumping follows: replay frames, the moment of the pause, or the game clock.
int JumpClock() {
  if (gEngineMode == 3) return TEngine_Match::replaycurrentframe / 8;
  if (gEngineMode == 1) return gPauseTime / 200;
  return gGameTime / 200;
}

}  // namespace

int SetUpStadium() {
  if (MatchSettings().lowDetail != 0) return 0;
  static const char* const kFiles[9] = {
      "StadiumTop.png",       "StadiumBottom.png",    "StadiumSide.png",
      "StadiumTunnel.png",    "StadiumCornerTop.png", "StadiumCornerBottom.png",
      "StadiumRoofTop.png",   "StadiumRoofBottom.png", "StadiumTunnelBarrier.png"};
  for (int i = 0; i < 9; ++i)
    TPitch::imgStad[i] = LoadMyImageForDrawing(std::string("Media/Match/Pitch/") + kFiles[i], -1);
  // Which corner of each image is its handle: 0 left, 1 right; 0 top, 1 bottom.
  static const int kRight[9] = {0, 0, 1, 1, 1, 1, 1, 1, 1};
  static const int kBottom[9] = {1, 0, 0, 0, 1, 0, 1, 0, 0};
  for (int i = 0; i < 9; ++i) {
    const ImagePtr& img = TPitch::imgStad[i];
    if (!img) continue;
    // The handle is the pixel that lands on the drawing position. A right-hand handle makes the
    // image spread left from it, and the negative x scale of a mirrored draw makes it spread
    // right, so one image serves both sides.
    SetImageHandle(img, kRight[i] ? ImageWidth(img) - 1 : 0,
                   kBottom[i] ? ImageHeight(img) - 1 : 0);
  }
  // Images are drawn at half size, so a block in pitch units is half the image's pixels. A 512
  // pixel wide top image gives blocks of 256 and a stadiumlinex of 512, and four blocks then reach
  // exactly from -512 to 512.
  TPitch::stadblockw = static_cast<int>(ImageWidth(TPitch::imgStad[0]) * 0.5);
  TPitch::stadblockh = static_cast<int>(ImageHeight(TPitch::imgStad[0]) * 0.5);
  TPitch::stadiumlinex = TPitch::stadblockw * 2;
  TPitch::stadiumliney = static_cast<int>(TPitch::stadblockh * 1.5);

  static const char* const kNeutral[6][3] = {
      {"000000", "FFFFFF", "0000C0"}, {"FFFFFF", "000000", "0000C0"},
      {"FF0000", "0000FF", "808000"}, {"00FF00", "FFFFFF", "8080FF"},
      {"0000FF", "FFFF00", "C00000"}, {"FFFF00", "00FF00", "8080ff"}};
  for (int k = 0; k < 6; ++k) {
    const int hair = Rand(0, 2);
    const int skin = Rand(0, 4);
    TKitPtr kit = TKit::CreateKit(kNeutral[k][0], kNeutral[k][1], kNeutral[k][2], "000000",
                                  kFansTemplate);
    TPitch::imgFans[k] = LoadAnimImage(kit->GetPaintedFan(skin, hair), 64, 128, 0, 30, -1);
  }
  for (int k = 0; k < 6; ++k)
    if (TPitch::imgFans[k]) MidHandleImage(TPitch::imgFans[k]);
  return 0;
}

int TPitch::SetUpFans(TNation* nation1, TNation* nation2) {
  if (MatchSettings().lowDetail != 0) return 0;
  // A side without a nation (a damaged replay) keeps the sheets it had.
  if (nation1) PaintNation(*nation1, 6);
  if (nation2) PaintNation(*nation2, 8);
  for (int row = 0; row < 100; ++row) {
    for (int col = 0; col < 100; ++col) {
      // If Rand draws evenly, 40% of seats keep sheet 7, 45% get sheet 6 and 15% one of the
      // neutral sheets. The first index picks the plane: sheet, x offset, y offset. All sections
      // read the same matrix from its corner.
      int sheet = 7;
      if (Rand(1, 5) > 2) sheet = Rand(1, 4) == 1 ? Rand(0, 5) : 6;
      fanmatrix[0][col][row] = sheet;
      fanmatrix[1][col][row] = Rand(-3, 3);
      fanmatrix[2][col][row] = Rand(-1, 1);
    }
  }
  return 0;
}

int TPitch::DrawStadium(float scl, float ox, float oy) {
  const double z = scl;
  const double wb = stadblockw, hb = stadblockh, lx = stadiumlinex;
  // The shift of 90 moves the whole stadium up, and the three side blocks fill the height. With
  // stadblockh 200, stadiumliney is 300, top is -390 and bottom 210, which is top plus three
  // blocks.
  const double top = -(stadiumliney + 90.0), bottom = stadiumliney - 90.0;
  const float half = static_cast<float>(z * 0.5);
  auto wx = [&](double x) { return static_cast<float>(x * z - ox); };
  auto wy = [&](double y) { return static_cast<float>(y * z - oy); };
  auto image = [&](int index, double x, double y, bool mirrored) {
    SetScale(mirrored ? -half : half, half);
    DrawImage(imgStad[index], wx(x), wy(y), 0);
  };
  auto fans = [&](int section, double x, double y, int tunnel) {
    DrawFans(section, scl, wx(x), wy(y), tunnel);
  };
  SetRotation(0);

  for (int k = 0; k < 4; ++k) image(0, -lx + k * wb, top, false);
  for (int k = 0; k < 4; ++k) fans(1, -lx + k * wb, top, 0);

  // Order matters from here on, as later drawing covers earlier: the corner stand, its crowd, then
  // the roof over both.
  image(4, -lx, top, false);
  fans(5, -lx, top, 0);
  image(6, -lx, top, false);

  image(4, lx, top, true);
  fans(6, lx, top, 0);
  image(6, lx, top, true);

  image(2, -lx, top, false);
  image(3, -lx, top + hb, false);
  image(2, -lx, top + 2 * hb, false);
  // Only the middle block has the tunnel gap, matching the tunnel image above; the barrier is
  // drawn after the crowd so that it lies over it.
  for (int k = 0; k < 3; ++k) fans(3, -lx, top + k * hb, k == 1 ? 1 : 0);
  image(8, -lx, top + hb, false);

  for (int k = 0; k < 3; ++k) image(2, lx, top + k * hb, true);
  for (int k = 0; k < 3; ++k) fans(4, lx, top + k * hb, 0);

  for (int k = 0; k < 4; ++k) image(1, -lx + k * wb, bottom, false);
  // Runs from right to left because section 2 shifts its anchor by almost a whole block to the
  // left, so k = 0 fills the rightmost block.
  for (int k = 0; k < 4; ++k) fans(2, lx - k * wb, bottom, 0);

  image(5, -lx, bottom, false);
  fans(7, -lx, bottom, 0);
  fans(9, -lx, bottom, 0);
  image(7, -lx, bottom, false);

  image(5, lx, bottom, true);
  fans(8, lx, bottom, 0);
  fans(10, lx, bottom, 0);
  image(7, lx, bottom, true);
  return 0;
}

int TPitch::DrawFans(int section, float scl, float x0, float y0, int tunnel) {
  if (section < 1 || section > 10) return 0;
  const double z = scl;
  const TFanSection s = Section(section, stadblockw, stadblockh);
  SetRotation(0);
  const float q = static_cast<float>(z * 0.25);
  SetScale(s.mirrored ? -q : q, q);
  const double x = x0 + s.ax * z, y = y0 + s.ay * z;
  const double colstep = s.colstep * z, rowstep = s.rowstep * z;
  const double w = gScreenW, h = gScreenH;
  // Skips the whole block when its grid misses the window by more than 128 pixels. In this negated
  // form a NaN position also returns.
  if (!(x + s.lastcol * colstep >= -128 && x <= w + 128 && y + s.lastrow * rowstep >= -128 &&
        y <= h + 128))
    return 0;
  const bool jumping = Jumping(s.side);
  const int t = jumping ? JumpClock() : 0;
  int n = 0;
  for (int r = 0; r <= s.lastrow; ++r) {
    const int b = section == 1 && r == 25 ? 9 : s.b;
    for (int c = 0; c <= s.lastcol; ++c) {
      // Counted before a seat can be skipped by continue, so a gap does not change the jumping
      // phase of the seats after it in the row.
      ++n;
      int sheet = fanmatrix[0][c][r];
      // The matrix holds only side 1's nation sheets, so side 2 turns 6 and 7 into 8 and 9;
      // neutral sheets are shared.
      if (s.side == 2 && (sheet == 6 || sheet == 7)) sheet += 2;
      double fx = x + c * colstep, fy = y + r * rowstep;
      if (!SeatRule(section, c, r, tunnel, z, y, s.rowstep, fx, fy)) continue;
      if (fy < -64 || fy > h + 128) continue;
      if (fx < -128) continue;
      // Within a row fx only grows, so the remaining columns are outside too and the row can end.
      if (fx > w + 128) break;
      // Neighbouring seats alternate between the two jump frames and swap on each clock step. The
      // extra + 2 keeps the remainder at 0 or 1 for a negative sum: -1 becomes 1. With b = 6 the
      // frames are 7 and 8.
      const int frame = jumping ? b + 1 + ((t + n) % 2 + 2) % 2 : b;
      if (sheet < 0 || sheet > 9) continue;
      DrawImage(imgFans[sheet], static_cast<float>(fx + fanmatrix[1][c][r]),
                static_cast<float>(fy + fanmatrix[2][c][r]), frame);
    }
  }
  return 0;
}
