// The ball's entries in the frame's draw list: its shadow on the grass, the ball lifted by its
// height and drawn larger the higher it is, and, for a ball in the air in open play, a marker
// where it will come down (with the jump and dive points in debug mode).
#include "ball/ball.h"
#include "core/maths.h"
#include "match/match_settings.h"
#include "match/engine_match.h"
#include "players/player.h"
#include "presentation/draw_list.h"

int TBall::RenderAll(float tween) {
  if (!list) return 0;
  for (const auto& ball : *list) ball->Render(tween);
  return 0;
}

float TBall::GetHeightScale(int height) const {
  return static_cast<float>(1.0 + static_cast<double>(static_cast<float>(height)) * 0.01f);
}

void TBall::AddBallEntries(float tween, float alpha) {
  const float tx = Tween(x, oldx, tween);
  const float ty = Tween(y, oldy, tween);
  const float tz = Tween(z, oldz, tween);
  const float scale = TPlayer::spritescale;
  TDrawOb::AddDrawOb(imgShadow, tx, ty, 0, 0, 1, static_cast<float>(alpha * 0.35), 0, "FFFFFF",
                     scale, scale, 3, 0);
  // A frame that is not on the sheet (a damaged replay) is not drawn.
  if (frame < 0 || frame >= ImageFrameCount(imgBall)) return;
  const float ballScale = static_cast<float>(static_cast<double>(scale) *
                                             GetHeightScale(static_cast<int>(z)));
  TDrawOb::AddDrawOb(imgBall, tx, ty, tz, frame, 2, alpha, 0, "FFFFFF", ballScale, ballScale, 3,
                     0);
}

int TBall::Render(float tween) {
  if (hideball != 0) return 0;
  AddBallEntries(tween, alph);
  if (!(z > 20) || controlledby || TEngine_Match::state != kStateInPlay) return 0;
  TDrawOb::AddDrawOb(imgBallMarker, metax, metay, 0, 0, 1, alph, 0, "FFFF00", 1, 1, 3, 0);
  if (MatchSettings().debugMode == 0) return 0;
  if (jumpx != 0) {
    TDrawOb::AddDrawOb(imgBallMarker, jumpx, jumpy, 0, 0, 1, alph, 0, "FF0000", 1, 1, 3, 0);
  }
  if (divex != 0) {
    TDrawOb::AddDrawOb(imgBallMarker, divex, divey, 0, 0, 1, alph, 0, "00FFFF", 1, 1, 3, 0);
  }
  return 0;
}
