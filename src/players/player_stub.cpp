// Stand-in for the players until they are built: players are made and listed, stand still,
// always count as ready and record their frames into the replay buffer.
#include "players/player.h"

#include "ball/ball.h"
#include "match/engine_match.h"
#include "team/club.h"
#include "shell/shell.h"

std::optional<TPlayerList> TPlayer::list;
int TPlayer::sortby = 0;
int TPlayer::height = 0;
float TPlayer::spritescale = 0;

namespace {
TAnimTable Table(std::vector<int> frames) {
  return std::make_shared<const std::vector<int>>(std::move(frames));
}
}  // namespace

TAnimTable TPlayer::animSlide = Table({8, 9, 10, 10, 10, 10, 10, -1});
TAnimTable TPlayer::animThrowHold = Table({16, -1});
TAnimTable TPlayer::animStandWithBallGK = Table({50});
TAnimTable TPlayer::animWalkWithBallGK = Table({51, 52, 50, 53, 54, 50});
TAnimTable TPlayer::animJumpGK = Table({55, 56, 57, 57, 57, 57, 56, -1});
TAnimTable TPlayer::animJumpWithBallGK = Table({58, -1});
TAnimTable TPlayer::animDiveGK = Table({59, 60, 60, 61, 61, 61, 61, 61, 61, 61, -1});
TAnimTable TPlayer::animCatchWithBallGK = Table({50, 50, 50, 50, 50, 50, -1});
TAnimTable TPlayer::animCatchLowGK = Table({62, 62, 62, 62, 62, 62, -1});
TAnimTable TPlayer::animCatchLowWithBallGK = Table({63, 63, 63, 63, 63, 63, -1});
TAnimTable TPlayer::holdballframes = Table({50, 51, 52, 53, 54, 58, 63});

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
// The sign of y of the goal he attacks: side 1 attacks -y in halves 1 and 3.
int TPlayer::GetShootingDirection() {
  const int half = TEngine_Match::half;
  const int firstEnd = half == 1 || half == 3 ? -1 : (half == 2 || half == 4 ? 1 : 0);
  if (firstEnd != 0 && TEngine_Match::club1 && TEngine_Match::club1->id == teamid) return firstEnd;
  if (firstEnd != 0 && TEngine_Match::club2 && TEngine_Match::club2->id == teamid) return -firstEnd;
  return selectionno == 0 ? 1 : -1;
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

TPlayer* TPlayer::GetPlayerById(int playerid) {
  if (!list) return nullptr;
  for (auto& p : *list)
    if (p->id == playerid) return p.get();
  return nullptr;
}

namespace {
// A sheet frame matches a table entry in any of the three facing blocks.
int FrameIn(int sheetframe, const TAnimTable& frames) {
  if (!frames) return 0;
  for (int e : *frames)
    if (e != -1 && (sheetframe == e || sheetframe == e + 64 || sheetframe == e + 128)) return 1;
  return 0;
}
}  // namespace

int TPlayer::KeeperHoldingBall() const {
  if (selectionno > 0) return 0;
  if (currentanim == animStandWithBallGK || currentanim == animWalkWithBallGK ||
      currentanim == animJumpWithBallGK || currentanim == animCatchWithBallGK ||
      currentanim == animCatchLowWithBallGK) {
    return 1;
  }
  if (currentanim == animDiveGK) {
    const TBall* ball = TBall::GetActiveBall();
    return ball && ball->controlledby == this ? 1 : 0;
  }
  return 0;
}

int TPlayer::KeeperDiving() const {
  return selectionno > 0 ? 0 : FrameIn(imageframenumber, animDiveGK);
}
int TPlayer::KeeperJumping() const {
  return FrameIn(imageframenumber, animJumpGK) || FrameIn(imageframenumber, animJumpWithBallGK) ? 1 : 0;
}
int TPlayer::ImageHoldingBall(int sheetframe) const { return FrameIn(sheetframe, holdballframes); }
int TPlayer::PlayerSliding() const { return currentanim && currentanim == animSlide ? 1 : 0; }
int TPlayer::ResetKick() { return 0; }
int TPlayer::UpdatePositionWhenKickedAll(int) { return 0; }
int TPlayer::CheckOffside() { return 0; }

void TPlayer::ResetForTests() {
  list.reset();
  sortby = 0;
  gLastPlayerId = 0;
}
