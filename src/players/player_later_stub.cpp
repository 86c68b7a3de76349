// Operations of TPlayer that later player work fills in: pass targets, contact, computer play,
// the goalkeeper, the kick button, fouls and cards, offside, movement targets, set positions,
// set-piece aiming, celebrations and replay frames. Until then they do nothing and answer 0
// (the readiness checks answer 1, so restarts are never held up by them); the held kick
// button is swallowed and positions are recorded into the replay buffer, as the match's own
// stand-ins did.
#include "match/engine_match.h"
#include "players/player.h"
#include "shell/shell.h"

// Pass targets.
int TPlayer::UpdateTeamMateId() { return 0; }
int TPlayer::UpdateTeamMateId_Human() { return 0; }
int TPlayer::UpdateTeamMateId_CPU() { return 0; }
int TPlayer::UpdatePassPotentialAll() { return 0; }
int TPlayer::UpdatePassPotential() { return 0; }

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

// Player contact, collisions, fouls and cards.
int TPlayer::CheckPlayerContactAll() { return 0; }
int TPlayer::DoCollision(TPlayer* /*a*/, TPlayer* /*b*/) { return 0; }
int TPlayer::CheckFoul(TPlayer* /*victim*/) { return 0; }
int TPlayer::YellowCard() { return 0; }
int TPlayer::RedCard() { return 0; }
int TPlayer::CleanThrough() { return 0; }

// Ball contact, the kick button and the kicks.
int TPlayer::CheckBallContact() { return 0; }
int TPlayer::CheckKeeperSave() { return 0; }
int TPlayer::CheckHoldingKick() {
  if (joy.kickbuttondown) joy.kickenabled = 0;
  ResetKick();
  joy.Update(0);
  return 0;
}
int TPlayer::CheckKick() { return 0; }
int TPlayer::QuickPass() { return 0; }
int TPlayer::Shoot() { return 0; }
int TPlayer::SlideBall() { return 0; }
int TPlayer::DiveHeadBall() { return 0; }
int TPlayer::BlockTackle() { return 0; }
int TPlayer::BlockSave() { return 0; }
int TPlayer::HeadBall() { return 0; }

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

// Offside.
int TPlayer::UpdateOffside() { return 0; }
int TPlayer::UpdatePositionWhenKickedAll(int /*kickingteamid*/) { return 0; }
int TPlayer::ResetOffsideAll() { return 0; }
int TPlayer::CheckOffside() { return 0; }
