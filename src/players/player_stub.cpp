// Stand-in for the players until they are built: players are made and listed, stand still,
// always count as ready and record their frames into the replay buffer.
#include "players/player.h"

#include "match/engine_match.h"
#include "shell/shell.h"

std::optional<TPlayerList> TPlayer::list;
int TPlayer::sortby = 0;

namespace {
int gLastPlayerId = 0;
}

TPlayer* TPlayer::CreatePlayer(int teamid) {
  if (!list) list.emplace();
  auto player = std::make_unique<TPlayer>();
  player->id = ++gLastPlayerId;
  player->teamid = teamid;
  player->joy = TJoy::CreateJoy();
  list->push_back(std::move(player));
  return list->back().get();
}

int TPlayer::SetUp() { return 0; }
int TPlayer::UpdateAll() { return 0; }
int TPlayer::RenderAll(float) { return 0; }
int TPlayer::RenderGUIAll(float, float) { return 0; }
int TPlayer::AllPlayersReady() { return 1; }
int TPlayer::CleanThrough() { return 0; }
int TPlayer::GetShootingDirection() { return 1; }

TPlayer* TPlayer::GetHumanPlayer() {
  if (!list) return nullptr;
  for (auto& p : *list)
    if (p->controller == 1) return p.get();
  return nullptr;
}

int TPlayer::ResetAnimationsAll() { return 0; }
int TPlayer::ResetKickAll() {
  if (!list) return 0;
  for (auto& p : *list) p->joy.Clear();
  return 0;
}
int TPlayer::ResetOffsideAll() { return 0; }
int TPlayer::SetTunnelPositionAll() { return 0; }

int TPlayer::RecordReplayFramesAll(int t) {
  if (!list) return 0;
  for (auto& p : *list) {
    TReplayFrame frame;
    frame.frametime = t;
    frame.obtype = 2;
    frame.id = p->id;
    frame.clubid = p->teamid;
    frame.x = p->x;
    frame.y = p->y;
    frame.z = p->z;
    p->replayframes.push_back(frame);
    TrimReplayFrames(p->replayframes, t, TEngine_Match::replaylength, gUpdateTime);
  }
  return 0;
}

int TPlayer::UpdateReplayAll(int) { return 0; }
int TPlayer::RenderReplayAll(float) { return 0; }
int TPlayer::RenderReplayTextAll() { return 0; }

TPlayer* TPlayer::CreateReplayPlayer(const TReplayFrame& frame) {
  TPlayer* p = CreatePlayer(frame.clubid);
  p->id = frame.id;
  return p;
}

int TPlayer::UpdateJoy() {
  if (controller == 1 && TEngine_Match::canskip == 0) joy.Update(0);
  return 0;
}

int TPlayer::CheckHoldingKick() {
  if (joy.kickbuttondown) joy.kickenabled = 0;
  joy.Update(0);
  return 0;
}

void TPlayer::ResetForTests() {
  list.reset();
  sortby = 0;
  gLastPlayerId = 0;
}
