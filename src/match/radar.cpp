// The radar: a plan of the whole pitch at the window's left edge with a dot per player in his
// side's colour and a white dot for the ball; the two sides' colours chosen so they never match.
#include "match/radar.h"

#include <string>

#include "ball/ball.h"
#include "core/colour.h"
#include "match/engine_match.h"
#include "match/match_settings.h"
#include "platform/graphics.h"
#include "players/player.h"
#include "presentation/kit.h"
#include "presentation/pitch.h"
#include "core/screen.h"
#include "team/club.h"

namespace {
constexpr int kLeft = 20;   // the pitch's left edge in window pixels

int Trunc(double value) { return static_cast<int>(value); }
}  // namespace

TRadarGeometry RadarGeometry(int radar) {
  TRadarGeometry g;
  g.s = radar == 2 ? 0.2 : 0.1;
  const double s = g.s;
  g.sx = Trunc(TPitch::sideline * s);
  g.gy = Trunc(TPitch::goalline * s);
  g.bx = Trunc(TPitch::penboxside * s);
  // A fixed share of the front line's distance, not the box's own depth.
  g.bd = Trunc(TPitch::penboxd * 0.45 * s);
  g.cx = g.sx + kLeft;
  g.cy = gScreenH / 2;
  return g;
}

int TRadarGeometry::PointX(float x) const { return Trunc(cx + static_cast<double>(x) * s); }
int TRadarGeometry::PointY(float y) const { return Trunc(cy + static_cast<double>(y) * s); }

// ---- colours ----

namespace {
// Entry 1 first shirt colour, 4 second shirt colour, 7 shorts colour.
std::string KitColour(const TClub* club, size_t entry) {
  if (!club || !club->kitplayer) return "";
  return club->kitplayer->newcol[entry];
}
}  // namespace

int TEngine_Match::SetUpRadarColours() {
  const TClub* k1 = club1.get();
  const TClub* k2 = club2.get();
  // Exact texts: colours that differ only in letter case count as different.
  radarcol1 = KitColour(k1, 1);
  radarcol2 = KitColour(k2, 1);
  if (radarcol1 == radarcol2) radarcol1 = KitColour(k1, 4);
  if (radarcol1 == radarcol2) radarcol2 = KitColour(k2, 4);
  if (radarcol1 == radarcol2) radarcol2 = KitColour(k2, 7);
  if (radarcol1 == radarcol2) radarcol2 = "555555";
  if (radarcol1 == radarcol2) radarcol1 = "FFFFFF";
  return 0;
}

// ---- drawing ----

namespace {

void DrawPitchPlan(const TRadarGeometry& g) {
  SetBlend(ALPHABLEND);
  SetScale(1, 1);
  const float L = kLeft, R = static_cast<float>(2 * g.sx + kLeft);
  const float T = static_cast<float>(g.cy - g.gy), B = static_cast<float>(g.cy + g.gy);
  // A dark backing a little wider than the plan: the pale plan and its lines would vanish over
  // the white stand roof or a bright crowd, and it frames them over the grass.
  SetAlpha(0.85f);
  SetColor(0, 0, 0);
  DrawRect(L - 3, T - 3, R - L + 6, B - T + 6);
  SetAlpha(0.5f);
  SetColor(255, 255, 255);
  DrawRect(L, T, R - L, B - T);
  SetAlpha(0.8f);
  const float cy = static_cast<float>(g.cy);
  const float bl = static_cast<float>(g.cx - g.bx), br = static_cast<float>(g.cx + g.bx);
  const float bd = static_cast<float>(g.bd);
  DrawLine(L, T, R, T);
  DrawLine(L, T, L, B);
  DrawLine(L, B, R, B);
  DrawLine(R, B, R, T);
  DrawLine(L, cy, R, cy);
  DrawLine(bl, T, bl, T + bd);
  DrawLine(br, T, br, T + bd);
  DrawLine(bl, T + bd, br, T + bd);
  DrawLine(bl, B, bl, B - bd);
  DrawLine(br, B, br, B - bd);
  DrawLine(bl, B - bd, br, B - bd);
}

void DrawDot(const TRadarGeometry& g, float x, float y, int frame) {
  DrawImage(TEngine_Match::imgRadarPlayer, static_cast<float>(g.PointX(x)),
            static_cast<float>(g.PointY(y)), frame);
}

// Every player of the list, in list order, wherever he stands.
void DrawPlayerDots(const TRadarGeometry& g) {
  if (!TPlayer::list) return;
  const TClub* club1 = TEngine_Match::club1.get();
  for (const auto& player : *TPlayer::list) {
    const bool side1 = club1 && player->teamid == club1->id;
    SetHexColour(side1 ? TEngine_Match::radarcol1 : TEngine_Match::radarcol2);
    DrawDot(g, player->x, player->y, 0);
  }
}

// The ball a replay shows: the first ball whose frame at the shown time is the active one.
TBall* ReplayBall() {
  if (!TBall::list) return nullptr;
  for (const auto& ball : *TBall::list) {
    for (const TReplayFrame& f : ball->replayframes)
      if (f.frametime == TEngine_Match::replaycurrentframe && f.active != 0) return ball.get();
  }
  return nullptr;
}

void DrawRadar(TBall* ball) {
  const TRadarGeometry g = RadarGeometry(MatchSettings().radar);
  DrawPitchPlan(g);
  // Dots of 4 or 8 pixels, centred on their points.
  SetAlpha(1);
  const float dot = MatchSettings().radar == 2 ? 1.0f : 0.5f;
  SetScale(dot, dot);
  DrawPlayerDots(g);
  // The ball last, over the players.
  SetColor(255, 255, 255);
  if (ball) DrawDot(g, ball->x, ball->y, 1);
}

}  // namespace

int TEngine_Match::RenderRadar() {
  if (MatchSettings().radar == 0 || state == kStateGoal) return 0;
  DrawRadar(TBall::GetActiveBall());
  return 0;
}

int TEngine_Match::RenderReplayRadar() {
  if (MatchSettings().radar == 0) return 0;
  DrawRadar(ReplayBall());
  return 0;
}
