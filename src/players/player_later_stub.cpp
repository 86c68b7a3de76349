// Operations of TPlayer that later player work fills in: computer play, the goalkeeper,
// movement targets, set positions, set-piece aiming, celebrations and replay frames. Until then
// they do nothing and answer 0 (the readiness checks answer 1, so restarts are never held up by
// them); positions are recorded into the replay buffer and the computer's taker takes a ready
// set piece, as the match's own stand-ins did.
#include <algorithm>

#include "ball/ball.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "shell/shell.h"

namespace {

// The power (-50..50) of a ground pass that rolls to rest about the given distance away; 0 when
// the ball's constants are not loaded.
float PassPowerFor(float distance) {
  const double f = TBall::fricGrass;
  if (!(TBall::kickpow_pass > 0) || !(f > 0 && f < 1)) return 0;
  const double speed = distance * (1 - f) / f;
  return static_cast<float>(std::clamp(speed / TBall::kickpow_pass - 50, -50.0, 50.0));
}

}  // namespace

// Outfield computer decisions.
// Stand-in until computer play is built (that work replaces this body): the computer's taker
// of a ready set piece takes it at once with the ball's own kick, which puts play on (or the
// shoot-out kick on its way). A penalty or shoot-out kick is a low shot at a point across the
// goal mouth, some of them wide; a kick-off is rolled ten yards back, or to the taker's partner;
// every other restart is rolled to about the centre spot, so the ball stays in play.
int TPlayer::UpdateJoyAI() {
  TBall* ball = TBall::GetActiveBall();
  if (!ball || ball->setpiecetaker != this) return 0;
  if (TEngine_Match::SetPiece() == 0 || TEngine_Match::setpieceready == 0) return 0;
  const int state = TEngine_Match::state;
  if (state == kStatePenalty || state == kStateShootOut) {
    const float wide = static_cast<float>(TPitch::goalpost) * 1.5f;
    const float aimx = static_cast<float>(Rnd(-wide, wide));
    const float aimy = static_cast<float>(TPitch::goalline * GetShootingDirection());
    ball->Kick(this, GetDirection(ball->x, ball->y, aimx, aimy), 0, 2, 0);
    return 0;
  }
  float tx = 0, ty = 0;
  int receiver = 0;
  if (TPlayer* buddy = ball->setpiecebuddy) {
    tx = buddy->x;
    ty = buddy->y;
    receiver = buddy->id;
  } else if (state == kStateCentre) {
    tx = ball->x;
    ty = ball->y - TPitch::Yards(10) * static_cast<float>(GetShootingDirection());
  }
  const float distance = GetDistance(ball->x, ball->y, tx, ty);
  // Already at the centre spot: any direction away from it will do.
  const float direction = distance > 0 ? GetDirection(ball->x, ball->y, tx, ty) : 0;
  ball->Kick(this, direction, PassPowerFor(distance), 1, receiver);
  return 0;
}
int TPlayer::ApplyCurlAI() { return 0; }
int TPlayer::DoHeadingAI() { return 0; }
int TPlayer::DoKickingAI() { return 0; }
int TPlayer::ShootAI() { return 0; }
int TPlayer::PassAI() { return 0; }
int TPlayer::DoTacklingAI() { return 0; }

// Goalkeeper.
int TPlayer::UpdateKeeperPosition() { return 0; }
int TPlayer::DoKeeperDiveAI() { return 0; }
int TPlayer::KeeperDive(const TInterceptPoint& /*crossing*/, int /*kind*/) { return 0; }
int TPlayer::KeeperCatchLow() { return 0; }
int TPlayer::KeeperCatchHigh() { return 0; }
int TPlayer::KeeperJump() { return 0; }
int TPlayer::BackPass() { return 0; }

// Computer movement targets.
int TPlayer::InterceptBall(TBall* /*ball*/) { return 0; }
int TPlayer::ChaseBall(float /*bx*/, float /*by*/, TPlayer* /*carrier*/) { return 0; }
int TPlayer::GetCoveringLocation(float /*bx*/, float /*by*/) { return 0; }
int TPlayer::DoDribbling() { return 0; }
int TPlayer::DoRepulsion(float /*px*/, float /*py*/, float& /*dx*/, float& /*dy*/,
                         double /*strength*/) {
  return 0;
}
int TPlayer::pow(int /*base*/, int /*exponent*/) { return 0; }
int TPlayer::MoveYardsClear(float /*yards*/, int /*px*/, int /*py*/) { return 0; }

// Set positions.
int TPlayer::SetTunnelPositionAll() { return 0; }
int TPlayer::GetTunnelPosition(int /*place*/) { return 0; }
int TPlayer::GetHuddlePosition(int& /*hx*/, int& /*hy*/) { return 0; }
int TPlayer::GetShootOutPosition() { return 0; }
int TPlayer::GetMatchOverPosition() { return 0; }
int TPlayer::AllPlayersReady() { return 1; }
int TPlayer::PlayerReady() { return 1; }

// Set-piece aiming.
int TPlayer::CheckJoyAngle() { return 0; }

// Celebrations.
int TPlayer::DoCelebrations() { return 0; }
int TPlayer::PlayerCelebrating() const { return 0; }
int TPlayer::DoAnimCelebrate(int /*kind*/) { return 0; }
int TPlayer::DoAnimCommiserate(int /*kind*/) { return 0; }
int TPlayer::ResetAnimationsAll() { return 0; }

// Replay frames.
int TPlayer::RecordReplayFramesAll(int frametime) {
  for (size_t i = 0; i < ListSize(); ++i) {
    TPlayer* p = ListAt(i);
    TReplayFrame frame;
    frame.frametime = frametime;
    frame.obtype = 2;
    frame.id = p->id;
    frame.clubid = p->teamid;
    frame.x = p->x;
    frame.y = p->y;
    frame.z = p->z;
    p->replayframes.push_back(frame);
    TrimReplayFrames(p->replayframes, frametime, TEngine_Match::replaylength, gUpdateTime);
  }
  return 0;
}
int TPlayer::RecordReplayFrame(int /*frametime*/) { return 0; }
int TPlayer::UpdateReplayAll(int /*frametime*/) { return 0; }
int TPlayer::UpdateReplay(int /*frametime*/) { return 0; }
int TPlayer::RenderReplayAll(float /*tween*/) { return 0; }
int TPlayer::RenderReplay(float /*tween*/) { return 0; }
int TPlayer::RenderReplayTextAll() { return 0; }
int TPlayer::RenderReplayText() { return 0; }
