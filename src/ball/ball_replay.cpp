// The ball's share of the action replay: one frame per match update kept for the replay
// length, playback of those frames (hidden while a keeper's recorded sprite holds the ball),
// drawing without markers, and balls rebuilt from a replay file.
#include <algorithm>

#include "ball/ball.h"
#include "match/engine_match.h"
#include "match/replay_file.h"
#include "match/replay_frame.h"
#include "players/player.h"
#include "core/game_clock.h"

namespace {

// The first frame of a list with the given frame time, or null.
const TReplayFrame* FrameAt(const TReplayFrameList& frames, int frametime) {
  for (const TReplayFrame& frame : frames) {
    if (frame.frametime == frametime) return &frame;
  }
  return nullptr;
}

}  // namespace

int TBall::RecordReplayFramesAll(int frametime) {
  if (!list) return 0;
  for (const auto& ball : *list) ball->RecordReplayFrame(frametime);
  return 0;
}

int TBall::RecordReplayFrame(int frametime) {
  TReplayFrame recorded;
  recorded.frametime = frametime;
  recorded.obtext = "";
  recorded.obtype = 1;
  recorded.id = id;
  recorded.x = x;
  recorded.y = y;
  recorded.z = z;
  recorded.frame = frame;
  recorded.alph = alph;
  recorded.active = active;
  replayframes.push_back(recorded);
  TrimReplayFrames(replayframes, frametime, TEngine_Match::replaylength, gUpdateTime);
  return 0;
}

int TBall::UpdateReplayAll(int frametime) {
  if (!list) return 0;
  for (const auto& ball : *list) ball->UpdateReplay(frametime);
  return 0;
}

int TBall::UpdateReplay(int frametime) {
  oldx = x;
  oldy = y;
  oldz = z;
  for (const TReplayFrame& recorded : replayframes) {
    alph = 0;
    if (recorded.frametime == frametime) {
      x = recorded.x;
      y = recorded.y;
      z = recorded.z;
      frame = recorded.frame;
      alph = recorded.alph;
      break;
    }
  }
  hideball = 0;
  if (!TPlayer::list) return 0;
  for (const auto& player : *TPlayer::list) {
    if (player->selectionno != 0) continue;
    const TReplayFrame* keeperFrame = FrameAt(player->replayframes, frametime);
    if (keeperFrame && player->ImageHoldingBall(keeperFrame->frame) != 0) {
      hideball = 1;
      return 0;
    }
  }
  return 0;
}

int TBall::RenderReplayAll(float tween) {
  if (!list) return 0;
  for (const auto& ball : *list) ball->RenderReplay(tween);
  return 0;
}

int TBall::RenderReplay(float tween) {
  if (hideball == 1) return 0;
  // A replay file may carry any alpha; it is held to 0..1 for drawing, the frame keeps it.
  const float shown = alph >= 0 ? (alph <= 1 ? alph : 1.0f) : 0.0f;
  AddBallEntries(tween, shown);
  return 0;
}

int TBall::CreateReplayBalls(TReplay* replay) {
  if (!list) list.emplace();
  list->clear();
  if (!replay || !replay->ballframes) return 0;
  const TReplayFrameList& frames = *replay->ballframes;
  int last = 0;
  for (const TReplayFrame& recorded : frames) {
    if (recorded.id <= last) continue;
    TBall* ball = New();
    ball->id = recorded.id;
    ball->replayframes.clear();
    last = recorded.id;
  }
  for (const auto& ball : *list) {
    for (const TReplayFrame& recorded : frames) {
      if (recorded.id == ball->id) ball->replayframes.push_back(recorded);
    }
  }
  return 0;
}
