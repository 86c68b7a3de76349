// The rolling replay buffer: one match-state frame per update, trimmed to the replay length.
#include "ball/ball.h"
#include "match/engine_match.h"
#include "match/replay_file.h"
#include "presentation/weather.h"
#include "core/game_clock.h"

void TrimReplayFrames(TReplayFrameList& frames, int t, int replaylength, int updateTime) {
  // A zero step would divide by zero; keep everything until the step is known.
  if (updateTime <= 0) return;
  const int keep = replaylength / updateTime;
  while (!frames.empty() && frames.front().frametime < t - keep) frames.pop_front();
  // The frame after the oldest is the next update's first look, and by then it has long left
  // the caches (two dozen buffers of a replay's length each): fetch it now, while other work
  // goes on. A hint only; nothing changes if it is not taken.
  if (frames.size() > 1) __builtin_prefetch(&frames[1]);
}

int TEngine_Match::RecordReplayFrame(int t) {
  if (!replayframes) replayframes.emplace();
  TReplayFrame frame;
  frame.frametime = t;
  frame.obtype = 3;
  frame.id = state;
  frame.clubid = lastteamtoscore;
  frame.alph = TWeather::alphaRain;
  replayframes->push_back(frame);
  TrimReplayFrames(*replayframes, t, replaylength, gUpdateTime);
  return 0;
}

int TEngine_Match::UpdateReplayFrame(int t) {
  if (!replayframes) return 0;
  for (const TReplayFrame& frame : *replayframes) {
    if (frame.frametime != t) continue;
    state = frame.id;
    lastteamtoscore = frame.clubid;
    TWeather::UpdateReplay(frame.alph, t);
    break;
  }
  return 0;
}

int TEngine_Match::CreateReplayFrames(TReplay* replay) {
  if (!replayframes) replayframes.emplace();
  if (!replay || !replay->matchstateframes) return 0;
  for (const TReplayFrame& frame : *replay->matchstateframes) replayframes->push_back(frame);
  return 0;
}
