// Operations of TPlayer that later player work fills in: computer play, the goalkeeper,
// movement targets, set positions, set-piece aiming, celebrations and replay frames. Until then
// they do nothing and answer 0 (the readiness checks answer 1, so restarts are never held up by
// them); positions are recorded into the replay buffer, as the match's own stand-ins did.
#include "match/engine_match.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "shell/shell.h"

// Outfield computer decisions.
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

// Set-piece aiming.
int TPlayer::CheckJoyAngle() { return 0; }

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
