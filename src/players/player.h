// The footballer. The match owns every player through TPlayer.list (both sides, those sent
// off included, in creation order); squads and every other reference are non-owning.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "match/joy.h"
#include "match/replay_frame.h"

struct TPlayer;

using TPlayerList = std::vector<std::unique_ptr<TPlayer>>;

struct TPlayer {
  int id = 0;                    // 1 upward in creation order
  int teamid = 0;                // nation id of his side
  float x = 0, y = 0, z = 0;     // pitch units
  int selectionno = 0;           // 0 goalkeeper, 1..10 outfield, 50 sent off
  int controller = 0;            // 1 while the human steers him
  float distancetoball = 0;
  int directiontogoal_opp = 0;   // degrees, toward the goal he attacks
  TJoy joy;
  TReplayFrameList replayframes;

  static std::optional<TPlayerList> list;
  static int sortby;   // 6 orders by id

  // A new player with the next id, added to the list (the owner of every player).
  static TPlayer* CreatePlayer(int teamid);

  static int SetUp();
  static int UpdateAll();
  static int RenderAll(float tween);
  // The players' overlays drawn over the draw list (names, markers on screen).
  static int RenderGUIAll(float tween, float scl);
  static int AllPlayersReady();
  int CleanThrough();
  int GetShootingDirection();
  static TPlayer* GetHumanPlayer();
  static int ResetAnimationsAll();
  static int ResetKickAll();
  static int ResetOffsideAll();
  static int SetTunnelPositionAll();
  static int RecordReplayFramesAll(int t);
  static int UpdateReplayAll(int t);
  static int RenderReplayAll(float tween);
  static int RenderReplayTextAll();
  static TPlayer* CreateReplayPlayer(const TReplayFrame& frame);
  int UpdateJoy();
  int CheckHoldingKick();

  // Tests: no list, no ids given out.
  static void ResetForTests();
};
