// The players' share of the action replay: one frame per player per match update kept for the
// replay length, the players set from their frames during playback, and their drawing then
// (body and shadow only: no pass highlight, power arrow or offside flag).
#include "match/engine_match.h"
#include <cmath>

#include "core/drawing.h"
#include "core/maths.h"
#include "players/player.h"
#include "presentation/draw_list.h"
#include "core/game_clock.h"

namespace {
constexpr int kBlendAlpha = 3;
}  // namespace

int TPlayer::RecordReplayFramesAll(int frametime) {
  for (size_t i = 0; i < ListSize(); ++i) ListAt(i)->RecordReplayFrame(frametime);
  return 0;
}

int TPlayer::RecordReplayFrame(int frametime) {
  TReplayFrame f;
  f.frametime = frametime;
  f.obtext = "";
  f.obtype = 2;
  f.id = id;
  f.clubid = teamid;
  f.x = x;
  f.y = y;
  f.z = z;
  f.xvel = xvel;
  f.yvel = yvel;
  f.zvel = zvel;
  f.frame = imageframenumber;
  f.facing = facing;
  f.rotation = spriterotation;
  f.alph = 1.0f;
  f.active = TEngine_Match::state == kStateGoal && TEngine_Match::lastgoalscorer == this ? 1 : 0;
  replayframes.push_back(f);
  TrimReplayFrames(replayframes, frametime, TEngine_Match::replaylength, gUpdateTime);
  return 0;
}

int TPlayer::UpdateReplayAll(int frametime) {
  for (size_t i = 0; i < ListSize(); ++i) ListAt(i)->UpdateReplay(frametime);
  return 0;
}

int TPlayer::UpdateReplay(int frametime) {
  oldx = x;
  oldy = y;
  oldz = z;
  for (const TReplayFrame& f : replayframes) {
    if (f.frametime != frametime) continue;
    x = f.x;
    y = f.y;
    z = f.z;
    xvel = f.xvel;
    yvel = f.yvel;
    zvel = f.zvel;
    facing = f.facing;
    spriterotation = f.rotation;
    imageframenumber = f.frame;
    obtext = f.obtext;
    break;
  }
  return 0;
}

int TPlayer::RenderReplayAll(float tween) {
  for (size_t i = 0; i < ListSize(); ++i) ListAt(i)->RenderReplay(tween);
  return 0;
}

int TPlayer::RenderReplay(float tween) {
  if (!imgPlayer) return 0;
  // A frame from a replay file may point anywhere: only cells of the sheet are drawn.
  if (imageframenumber < 0 || imageframenumber >= static_cast<int>(imgPlayer->frames.size()))
    return 0;
  float px = Tween(x, oldx, tween);
  float py = Tween(y, oldy, tween);
  float pz = Tween(z, oldz, tween);
  float sx = spritescale;
  if ((KeeperDiving() && xvel < 0) || facing == CLEFT) sx = -sx;
  // Whole degrees; a file's rotation may be any finite number, so it is taken modulo 360
  // before it becomes an int (the same angle for every value the game records).
  int rotation = static_cast<int>(std::fmod(spriterotation, 360.0f));
  TDrawOb::AddDrawOb(imgPlayer, px, py, pz, imageframenumber, 2, 1.0f, rotation, "FFFFFF", sx,
                     spritescale, kBlendAlpha, 0);
  int offset = -2;
  int shadowrot = rotation;
  GetShadowOffsetAndRot(imageframenumber, offset, shadowrot);
  TDrawOb::AddDrawOb(imgPlayer, px + 1, py + offset, 0, imageframenumber, 1, 0.2f, shadowrot,
                     "000000", sx * 1.0f, static_cast<float>(0.8 * spritescale), kBlendAlpha, 0);
  return 0;
}

int TPlayer::RenderReplayTextAll() {
  for (size_t i = 0; i < ListSize(); ++i) ListAt(i)->RenderReplayText();
  return 0;
}

int TPlayer::RenderReplayText() {
  if (obtext.empty()) return 0;   // frames the game records carry no text
  DrawMyText(obtext, x * TEngine_Match::scl - TEngine_Match::offsetx,
             y * TEngine_Match::scl - TEngine_Match::offsety, 0, 0, 1, 1, "FFFFFF", nullptr);
  return 0;
}
