// Stand-in for the players until they are built: players are made and listed, stand still,
// always count as ready, take a ready set piece at once and record their frames into the
// replay buffer.
#include "players/player.h"

#include <cmath>

#include "ball/ball.h"
#include "match/engine_match.h"
#include "presentation/pitch.h"
#include "shell/shell.h"
#include "team/club.h"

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
// The taker of a set piece takes it as soon as it is ready, doing to the match what the ball's
// kick does: play goes on, or the shoot-out kick is on its way.
int TPlayer::UpdateAll() {
  TBall* ball = TBall::GetActiveBall();
  if (!ball || !ball->setpiecetaker || TEngine_Match::SetPiece() == 0) return 0;
  if (TEngine_Match::setpieceready == 0) return 0;
  ball->lastkickedby = ball->setpiecetaker;
  ball->lasttouchedby = ball->setpiecetaker;
  ball->kicktime = gGameTime;
  TEngine_Match::ResetClubLastChange();
  if (TEngine_Match::state == kStateShootOut) {
    TEngine_Match::state = kStateShootOutTaken;
    TEngine_Match::penshootouttimer = gGameTime;
  } else {
    TEngine_Match::state = kStateInPlay;
  }
  return 0;
}
int TPlayer::RenderAll(float) { return 0; }
int TPlayer::RenderGUIAll(float, float) { return 0; }
int TPlayer::AllPlayersReady() { return 1; }
// Through on goal: no outfield opponent is more than two yards nearer to the goal he attacks.
int TPlayer::CleanThrough() {
  if (!list) return 1;
  const double goaly = static_cast<double>(TPitch::goalline) * GetShootingDirection();
  auto toGoal = [goaly](const TPlayer& p) {
    return std::hypot(static_cast<double>(p.x), static_cast<double>(p.y) - goaly);
  };
  const double mine = toGoal(*this);
  for (const auto& p : *list) {
    if (p->teamid == teamid || p->selectionno == 0) continue;
    if (toGoal(*p) < mine - static_cast<double>(TPitch::Yards(2))) return 0;
  }
  return 1;
}

// The end his side attacks in this half.
int TPlayer::GetShootingDirection() {
  for (TClub* club : {TEngine_Match::club1.get(), TEngine_Match::club2.get()}) {
    if (club && club->id == teamid) return club->GetShootingDirection();
  }
  return 1;
}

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
