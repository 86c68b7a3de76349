// The ball. The match owns every ball through TBall.list (the active one and the fading
// inactive ones, in creation order); every other reference to a ball is non-owning.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "match/replay_frame.h"

struct TPlayer;
struct TReplay;
struct TBall;

using TBallList = std::vector<std::unique_ptr<TBall>>;

struct TBall {
  int id = 0;
  float x = 0, y = 0, z = 0;        // pitch units; y is 0 at the half-way line
  int active = 0;                   // 1 for the ball in play
  int kicktime = 0;                 // game time of its last kick
  TPlayer* controlledby = nullptr;  // dribbling or holding it
  TPlayer* lastkickedby = nullptr;
  TPlayer* lasttouchedby = nullptr;
  TPlayer* setpiecetaker = nullptr;
  TPlayer* setpiecebuddy = nullptr;
  int setpiecex = 0, setpiecey = 0;   // the set-piece spot, within the pitch
  int teaminpossession = 0;           // club id of the side taking the set piece
  TReplayFrameList replayframes;      // its frames of the replay buffer, oldest first

  // Missing until the first ball is made.
  static std::optional<TBallList> list;
  static int sortby;   // 6 orders by id

  static int SetUp();
  // A new ball with the next id, added to the list and made the active ball.
  static TBall* CreateBall(int x, int y, int z);
  static TBall* GetActiveBall();
  int SetUpSetPieceBall(int x, int y, int teamid);
  int KeeperHolding();
  // One update of every ball; a ball made during the pass is not updated in it.
  static int UpdateAll();
  static int RenderAll(float tween);
  static int RecordReplayFramesAll(int t);
  static int UpdateReplayAll(int t);
  static int RenderReplayAll(float tween);
  static int CreateReplayBalls(TReplay* replay);

  // Tests: no list, no ids given out.
  static void ResetForTests();
};
