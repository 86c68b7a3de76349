// The ball of a match: its record, the list of every ball of the current match, the constants
// read from the engine file, and everything the ball does by itself (rolling, flying, curling,
// bouncing, predicting where it comes down, meeting posts, nets, lines and hoardings) or has
// done to it by players (kicks, control, deflections, parries), its drawing and its replay
// frames. Every set piece makes a new ball, which becomes the one active ball; older balls stay
// in the list, inactive, fading out, until the match ends.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "match/replay_frame.h"
#include "platform/audio.h"
#include "platform/image.h"

struct TPlayer;
struct TReplay;
struct TBall;

using TBallList = std::vector<std::unique_ptr<TBall>>;

struct TBall {
  // ---- the record ----
  int id = 0;          // 1 for the first ball of the program's run, never reused
  int active = 0;      // 1 for the ball in play
  float alph = 0;      // drawing alpha: fades in while active, out while not
  float x = 0, y = 0, z = 0;            // pitch units; z is the height above the grass
  float oldx = 0, oldy = 0, oldz = 0;   // where the current update started
  float metax = 0, metay = 0;   // predicted point where the ball rests or lands
  float jumpx = 0, jumpy = 0;   // last point above jumping height while descending; 0,0 none
  float divex = 0, divey = 0;   // last point above diving height while descending
  int setpiecex = 0, setpiecey = 0;   // spot where a set-piece ball is held
  int ingoal = 0;               // 1 once this ball scored: the net holds it from then on
  float velocity = 0;           // ground speed per update
  float zvelocity = 0;          // vertical speed per update, up is positive
  float direction = 0;          // degrees; never brought back into 0..360 after a rebound
  int teaminpossession = 0;     // team id of the side in possession, 0 none
  int kicktime = 0;             // game time of the last kick, deflection or parry
  int lastkicktype = 0;         // 1 pass, 2 shot, 3 lob or cross, 4 header
  TPlayer* controlledby = nullptr;   // the dribbler or the keeper holding it
  TPlayer* lastkickedby = nullptr;
  TPlayer* lasttouchedby = nullptr;
  float curlamount = 0;         // degrees added to the direction per update of a free ball
  int passtoid = 0;             // receiver's player id; 0 none; -1 a touch with no receiver
  TPlayer* setpiecetaker = nullptr;
  TPlayer* setpiecebuddy = nullptr;
  int backpass = 0;             // 1: a keeper of the kicker's side may not pick it up
  float disttoreciever = 0;     // smallest distance to the receiver since the kick
  int frame = 1;                // sprite frame 0..11
  int lastframetime = 0;
  int hideball = 0;             // 1 while the keeper's sprite shows it in his hands
  TReplayFrameList replayframes;   // its frames of the replay buffer, oldest first

  // ---- type globals ----
  static ImagePtr& imgBall;        // 12 frames of 20 x 20, handle (10, 17)
  static ImagePtr& imgShadow;      // handle (10, 5)
  static ImagePtr& imgBallMarker;  // mid-handled, tinted when drawn
  // Owns every ball of the current match in creation order; missing until the first ball.
  static std::optional<TBallList>& list;
  static int& sortby;              // 6 orders by id in Compare
  static int& ballradius;
  static float &fricGrass, &fricAir, &gravity, &bounce;
  static float &kickpow_pass, &kickpow_shoot, &kickpow_lob, &kickpow_head;
  static float &kickheight_pass, &kickheight_shoot, &kickheight_lob, &kickheight_head;
  static float &aftertouchtime, &curlinc, &curlmax;
  static int& idcount;
  static ChannelPtr& chnBall;      // every ball sound cuts off the one before
  static SoundPtr &sndBounce, &sndKick, &sndPost;

  // A prediction that has not come down after this many steps stops there.
  static constexpr int PREDICTION_STEP_LIMIT = 10000;

  // ---- life cycle (ball.cpp) ----
  // A new ball appended to the list, every field at its start value.
  static TBall* New();
  int Compare(const TBall& other) const;
  static int SetUp();
  static TBall* CreateBall(int x, int y, int z);
  static int SetActive(TBall* ball);
  static TBall* GetActiveBall();
  static int UpdateAll();
  int Update();
  // Sorts the list by Compare, stably (the replay writer sets sortby to 6 first).
  static void SortList();

  // ---- movement (ball_movement.cpp) ----
  int UpdateAlpha();
  int UpdateMovement();
  int UpdateAnimation();

  // ---- prediction (ball_prediction.cpp) ----
  int UpdateMetaBall();

  // ---- kicks and after-touch (ball_kick.cpp) ----
  int Kick(TPlayer* kicker, float kickdirection, float power, int kind, int receiver);
  int CheckAfterTouch();

  // ---- goals, posts and nets (ball_goals.cpp) ----
  int CheckGoals();
  int CheckNet();
  int HitPost(float fraction);
  int HitNet(int side);

  // ---- lines and hoardings (ball_lines.cpp) ----
  int CheckSideLines();
  int CheckAdHoardings();

  // ---- control, deflection, parry and queries (ball_control.cpp) ----
  int NewController(TPlayer* player);
  int KeeperHolding() const;
  int KeeperImageHolding() const;
  int Deflect(TPlayer* player);
  int Parry(TPlayer* keeper);
  int SetUpSetPieceBall(int spotx, int spoty, int teamid);
  int ResetPosition(int posx, int posy, int posz);
  int ResetControllers();
  int Crossing() const;
  int CanSeePlayer(const TPlayer* player) const;

  // ---- drawing (ball_draw.cpp) ----
  static int RenderAll(float tween);
  int Render(float tween);
  float GetHeightScale(int height) const;

  // ---- replay frames (ball_replay.cpp) ----
  static int RecordReplayFramesAll(int frametime);
  int RecordReplayFrame(int frametime);
  static int UpdateReplayAll(int frametime);
  int UpdateReplay(int frametime);
  static int RenderReplayAll(float tween);
  int RenderReplay(float tween);
  static int CreateReplayBalls(TReplay* replay);

  // The match engine's goal and restart calls. They are TEngine_Match.GoalScored and
  // TEngine_Match.SetUpSetPiece; tests put recorders in their place.
  static std::function<int(TBall*)> goalScored;
  static std::function<int(int kind, int side, int x, int y)> setUpSetPiece;

  // The shadow and the ball, shared by the match and the replay drawing.
  void AddBallEntries(float tween, float alpha);
};

// The storage behind the globals of TBall above, in their order (what each holds is said
// there). One is part of the match value (match/match_state.h); a new match starts from
// these values.
struct TBallState {
  ImagePtr imgBall;
  ImagePtr imgShadow;
  ImagePtr imgBallMarker;
  std::optional<TBallList> list;
  int sortby = 0;
  int ballradius = 0;
  float fricGrass = 0, fricAir = 0, gravity = 0, bounce = 0;
  float kickpow_pass = 0, kickpow_shoot = 0, kickpow_lob = 0, kickpow_head = 0;
  float kickheight_pass = 0, kickheight_shoot = 0, kickheight_lob = 0, kickheight_head = 0;
  float aftertouchtime = 0, curlinc = 0, curlmax = 0;
  int idcount = 0;
  ChannelPtr chnBall;
  SoundPtr sndBounce, sndKick, sndPost;
};
