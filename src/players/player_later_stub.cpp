// Operations of TPlayer that later player work fills in: pass targets, contact, computer play,
// the goalkeeper, the kick button, fouls and cards, offside, movement targets, set positions,
// set-piece aiming, and celebrations. Until then they do nothing and answer 0
// (the readiness checks answer 1, so restarts are never held up by them); the held kick
// button is swallowed, as the match's own stand-ins did.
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
int TPlayer::UpdateJoyAI() { return 0; }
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

// Offside.
int TPlayer::UpdateOffside() { return 0; }
int TPlayer::UpdatePositionWhenKickedAll(int /*kickingteamid*/) { return 0; }
int TPlayer::ResetOffsideAll() { return 0; }
int TPlayer::CheckOffside() { return 0; }
