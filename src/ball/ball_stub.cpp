// Stand-in for the ball until it is built: balls are made, listed, made active and recorded
// into the replay buffer; they do not move and are not drawn.
#include "ball/ball.h"

#include "match/engine_match.h"
#include "shell/shell.h"

std::optional<TBallList> TBall::list;
int TBall::sortby = 0;

namespace {
int gLastBallId = 0;
}

int TBall::SetUp() { return 0; }

TBall* TBall::CreateBall(int x, int y, int z) {
  if (!list) list.emplace();
  for (auto& other : *list) {
    other->active = 0;
    other->controlledby = nullptr;
  }
  auto ball = std::make_unique<TBall>();
  ball->id = ++gLastBallId;
  ball->x = static_cast<float>(x);
  ball->y = static_cast<float>(y);
  ball->z = static_cast<float>(z);
  ball->active = 1;
  list->push_back(std::move(ball));
  return list->back().get();
}

TBall* TBall::GetActiveBall() {
  if (!list) return nullptr;
  for (auto& ball : *list)
    if (ball->active) return ball.get();
  return nullptr;
}

int TBall::SetUpSetPieceBall(int px, int py, int teamid) {
  setpiecex = px;
  setpiecey = py;
  teaminpossession = teamid;
  x = static_cast<float>(px);
  y = static_cast<float>(py);
  z = 0;
  controlledby = nullptr;
  return 0;
}

int TBall::KeeperHolding() { return 0; }

// Balls stand still. The real pass goes by index up to the count at its start, so a ball made
// during it (a restart) waits for the next pass.
int TBall::UpdateAll() { return 0; }

int TBall::RenderAll(float) { return 0; }

int TBall::RecordReplayFramesAll(int t) {
  if (!list) return 0;
  for (auto& ball : *list) {
    TReplayFrame frame;
    frame.frametime = t;
    frame.obtype = 1;
    frame.id = ball->id;
    frame.x = ball->x;
    frame.y = ball->y;
    frame.z = ball->z;
    frame.active = ball->active;
    ball->replayframes.push_back(frame);
    TrimReplayFrames(ball->replayframes, t, TEngine_Match::replaylength, gUpdateTime);
  }
  return 0;
}

int TBall::UpdateReplayAll(int) { return 0; }
int TBall::RenderReplayAll(float) { return 0; }
int TBall::CreateReplayBalls(TReplay*) {
  if (!list) list.emplace();
  list->clear();
  return 0;
}

void TBall::ResetForTests() {
  list.reset();
  sortby = 0;
  gLastBallId = 0;
}
