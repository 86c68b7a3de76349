// One recorded frame of one object per simulation update: the match state (obtype 3), a ball
// (1) or a player (2). The replay buffers are lists of these, oldest first; the same record is
// a replay file's frame record.
#pragma once
#include <deque>
#include <string>

struct TReplayFrame {
  int frametime = 0;     // update number
  std::string obtext;    // a player's debug label; empty when recorded
  int obtype = 0;        // 1 ball, 2 player, 3 match state
  int id = 0;            // the state, or the ball's or player's id
  int clubid = 0;        // the side that scored last, or the player's team id
  int skincol = 0, haircol = 0, bootcol = 0, glovecol = 0;
  float x = 0, y = 0, z = 0;
  float xvel = 0, yvel = 0, zvel = 0;
  int frame = 0;
  int facing = 0;
  float rotation = 0;
  float alph = 1.0f;     // rain alpha, or the ball's alpha
  int active = 0;        // the active ball; the scorer while the state is Goal!
};

// A buffer of frames, oldest first.
using TReplayFrameList = std::deque<TReplayFrame>;

// Drops the oldest frames while their frame time is less than t - replaylength / updateTime
// (integer division), the one trim rule every buffer follows.
void TrimReplayFrames(TReplayFrameList& frames, int t, int replaylength, int updateTime);
