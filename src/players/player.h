// TPlayer: one footballer of a match. This one header names every field, type global and
// operation of the type, so the player code can be filled in piece by piece without reshaping
// it. A player's state is the animation table `currentanim` refers to (compared by identity,
// never by contents) together with his height z; there is no separate state field.
//
// Ownership: the match owns every player through TPlayer.list (both sides, those sent off
// included, in creation order); squads, balls and the engine hold non-owning pointers that are
// cleared when a match is set up or ended.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/joy.h"
#include "match/replay_frame.h"
#include "platform/audio.h"
#include "platform/image.h"

struct TBall;
struct TClub;
class TKit;
struct TInterceptPoint;
struct TPlayer;

using TPlayerList = std::vector<std::unique_ptr<TPlayer>>;

// One animation table or frame list. Tables are shared, never copied: two tables with equal
// entries are still two states, told apart by the pointer. A null table is the empty array.
using TAnimTable = std::shared_ptr<const std::vector<int>>;

struct TPlayer {
  // Values of `facing`.
  static constexpr int CLEFT = 0;    // drawn with the right-facing frames mirrored
  static constexpr int CRIGHT = 1;
  static constexpr int CUP = 2;      // sheet frame + 64
  static constexpr int CDOWN = 3;    // sheet frame + 128

  // Keys of Compare (sortby).
  static constexpr int SORT_ID = 6;
  static constexpr int SORT_SELECTIONNO = 13;
  static constexpr int SORT_DISTANCETOBALL = 14;
  static constexpr int SORT_DISTANCETOMETABALL = 15;
  static constexpr int SORT_DISTANCETOBALL_GOALSIDE = 16;

  // ---- Fields, in record order ----
  ImagePtr imgPlayer;              // painted sprite sheet (PaintPlayer)
  int id = 0;                      // 1-based number in the match
  int teamid = 0;                  // nation id of his side (= TClub.id)
  int controller = 0;              // 1 while the human steers him
  float x = 0, y = 0, z = 0;
  float oldx = 0, oldy = 0, oldz = 0;
  float xvel = 0, yvel = 0, zvel = 0;
  int runtime = 0;                 // game time the current straight run began
  float speed = 0;
  float direction = 0;             // degrees; -180..180 from the velocity
  float desx = 0, desy = 0;        // destination
  float metax = 0, metay = 0;      // predicted point
  int goalside = 0;
  int keepercatchtime = 0;
  int posxwhenkicked = 0, posywhenkicked = 0;
  int offside = 0;
  int offsidewhenkicked = 0;
  float offsidealpha = 0;
  int selectionno = 0;             // 0 keeper, 1..10 outfield, 50 sent off
  float kickpower = 0;
  float kickdirection = -1;        // -1 = no pending kick
  TBall* activeball = nullptr;
  int directiontoball = 0;
  float distancetoball = 0;
  int directiontometaball = 0;
  float distancetometaball = 0;
  int jumpspotgood = 0;
  int directiontogoal_opp = 0;
  int directiontogoal_own = 0;
  int distancetogoal_opp = 0;
  int distancetogoal_own = 0;
  int teammateid = 0;
  int lastchangedteammateid = 0;
  int directiontoteammate = 0;
  float distancetoteammate = 0;
  int opponentid = 0;
  int directiontoopponent = 0;
  float distancetoopponent = 0;
  int passpotential = 0;
  int passison = 0;
  int facing = CLEFT;
  float spriterotation = 0;
  TAnimTable currentanim;          // null: no table yet
  int frame = 0;
  int lastframetime = 0;
  int imageframenumber = 0;
  std::string bootcol;
  int skincol = -1;
  int haircol = -1;
  std::string glovecol;
  TJoy joy;                        // the stick; left at rest for a replay player
  std::string obtext;
  TReplayFrameList replayframes;   // oldest first
  int yellows = 0;
  int reds = 0;
  float pace = 0;
  float dribbling = 0;
  float tackling = 0;
  float passing = 0;
  float shooting = 0;

  // ---- Type globals ----
  static std::optional<TPlayerList>& list;  // missing until the first player is made
  static int& sortby;
  static ImagePtr& imgHighlight;
  static ImagePtr& imgArrowGreen;
  static ImagePtr& imgArrowYellow;
  static ImagePtr& imgOffsideFlag;
  static std::string& spritename;
  static int &spritew, &spriteh, &spritec, &spritehx, &spritehy;
  static float& spritescale;
  static float& acceleration;
  static float& fric;
  static float& slidefric;
  static float& slidevelocity;
  static float& jumpvelocity;
  static float& joggingspeed;
  static float& walkingspeed;
  static float& touchdist_ball;
  static int& jumpspotradius;
  static int& height;
  static int& radius;
  static float& turningcircle;
  static float& powerbarspeed;
  static int& highlightpass;
  static int& fixkick;
  static int& framelength;
  // The 28 animation tables, in the order SetUp builds them.
  static TAnimTable &animStand, &animRun, &animKick, &animHeader, &animSlide, &animDive, &animFall,
      &animThrowHold, &animThrowRelease, &animCelebrate1, &animCelebrate2, &animCelebrate3,
      &animCelebrate4, &animCelebrate5, &animCommiserate1, &animCommiserate2, &animCommiserate3,
      &animCommiserate4, &animStandGK, &animStandWithBallGK, &animWalkWithBallGK, &animJumpGK,
      &animJumpWithBallGK, &animDiveGK, &animCatchGK, &animCatchWithBallGK, &animCatchLowGK,
      &animCatchLowWithBallGK;
  static TAnimTable &jumpframes, &fallframes, &holdballframes;
  static ChannelPtr& chnSlide;
  static ChannelPtr& chnOof;
  static SoundPtr& sndSlide;
  static SoundPtr& sndOof;

  // ---- Record ----
  TPlayer();
  ~TPlayer();   // Delete: the replay frames go with the record
  TPlayer(const TPlayer&) = delete;
  TPlayer& operator=(const TPlayer&) = delete;
  // New: a record with its starting values appended to list (made when missing).
  static TPlayer* New();
  // -1 self first, +1 other first, by sortby; ties broken by id (creation order).
  int Compare(const TPlayer& other) const;

  // ---- Type set-up, creation and update ----
  static int SetUp();
  static TPlayer* CreatePlayer(int nationid);
  static TPlayer* CreateReplayPlayer(const TReplayFrame& frame);
  int PaintPlayer(TKit* kit);
  static int UpdateAll();
  int Update();

  // ---- Drawing ----
  static int RenderAll(float tween);
  int Render(float tween);
  int GetShadowOffsetAndRot(int frame, int& offset, int& rotation);
  static int RenderGUIAll(float tween, float scale);
  int RenderGUI(float tween, float scale);

  // ---- Situation and pass targets ----
  int UpdateFundamentals();
  int UpdateTeamMateId();
  int UpdateTeamMateId_Human();
  int UpdateTeamMateId_CPU();
  int UpdateOpponent();
  static int UpdatePassPotentialAll();
  int UpdatePassPotential();

  // ---- Movement ----
  int UpdateMovement();
  int ForceControlCPU();
  int UpdateJoy();

  // ---- Outfield computer decisions ----
  int UpdateJoyAI();
  int ApplyCurlAI();
  int DoHeadingAI();
  int DoKickingAI();
  int ShootAI();
  int PassAI();
  int DoTacklingAI();

  static int ResetKickAll();
  int ResetKick();

  // ---- Goalkeeper ----
  int UpdateKeeperPosition();
  int DoKeeperDiveAI();
  int KeeperDive(const TInterceptPoint& crossing, int kind);
  int KeeperCatchLow();
  int KeeperCatchHigh();
  int KeeperJump();
  int BackPass();

  // ---- Contact ----
  static int CheckPlayerContactAll();

  // ---- Collisions, fouls and cards ----
  static int DoCollision(TPlayer* a, TPlayer* b);
  int CheckFoul(TPlayer* victim);
  int YellowCard();
  int RedCard();
  int CleanThrough();

  // ---- Ball contact and kicks ----
  int CheckBallContact();
  int CheckKeeperSave();
  int CheckHoldingKick();
  int CheckKick();
  int QuickPass();
  int Shoot();
  int SlideBall();
  int DiveHeadBall();
  int BlockTackle();
  int BlockSave();
  int HeadBall();

  // ---- Computer movement targets ----
  int InterceptBall(TBall* ball);
  int ChaseBall(float bx, float by, TPlayer* carrier);
  int GetCoveringLocation(float bx, float by);
  int DoDribbling();
  int DoRepulsion(float px, float py, float& dx, float& dy, double strength);
  int pow(int base, int exponent);
  int MoveYardsClear(float yards, int px, int py);

  // ---- Set positions ----
  static int SetTunnelPositionAll();
  int GetTunnelPosition(int place);
  int GetHuddlePosition(int& hx, int& hy);
  int GetShootOutPosition();
  int GetMatchOverPosition();
  static int AllPlayersReady();
  // Every player at his place (what AllPlayersReady answers).
  static int AllPlayersReadyByPlace();
  int PlayerReady();

  // ---- Lookups ----
  int GetShootingDirection() const;
  int GetQuickShotDirection();
  int GetQuickShotType();
  static TPlayer* GetHumanPlayer();
  static TPlayer* GetPlayerById(int playerid);
  int GetFacingDirection(float angle) const;
  float GetDistanceToByLine(int line) const;
  TClub* GetMyClub() const;
  int GetHumanNumber() const;
  static std::string GetStringAnim(const TAnimTable& anim);

  // ---- Set-piece aiming ----
  int CheckJoyAngle();

  // ---- Animation ----
  int UpdateAnimation();
  int GetAnimFrame(int holdlast) const;
  int ValidateAnimDirection();
  int ValidateKeeperAnim();

  // ---- State predicates (1 or 0) ----
  int PlayerOnFeet() const;
  int ImageJumping() const;
  int ImageFalling() const;
  int ImageHoldingBall(int sheetframe) const;
  int PlayerSliding() const;
  int PlayerDiving() const;
  int PlayerFalling() const;
  int PlayerKicking() const;
  int KeeperHoldingBall() const;
  int KeeperDiving() const;
  int KeeperJumping() const;

  // ---- Starters ----
  int DoAnimJump();
  int DoAnimDive();
  int DoAnimSlide();
  int DoAnimFall();
  int DoAnimKick(int power);

  // ---- Celebrations ----
  int DoCelebrations();
  int PlayerCelebrating() const;
  int DoAnimCelebrate(int kind);
  int DoAnimCommiserate(int kind);
  static int ResetAnimationsAll();
  int GoalScorer() const;

  // ---- Replay frames ----
  static int RecordReplayFramesAll(int frametime);
  int RecordReplayFrame(int frametime);
  static int UpdateReplayAll(int frametime);
  int UpdateReplay(int frametime);
  static int RenderReplayAll(float tween);
  int RenderReplay(float tween);
  static int RenderReplayTextAll();
  int RenderReplayText();

  // ---- Offside ----
  int UpdateOffside();
  static int UpdatePositionWhenKickedAll(int kickingteamid);
  static int ResetOffsideAll();
  int CheckOffside();

  // ---- Helpers of this type ----
  // The list's size (0 while it is missing) and its player at an index, for walks by index
  // that stay valid while a restart inside a pass appends to the list.
  static size_t ListSize() { return list ? list->size() : 0; }
  static TPlayer* ListAt(size_t i) { return (*list)[i].get(); }
  // Number of entries of a table; 0 for the empty (null) table.
  static int AnimLength(const TAnimTable& anim);
  // 1 when the sheet frame is e, e + 64 or e + 128 for an entry e (other than -1) of the list.
  static int FrameMatches(int sheetframe, const TAnimTable& frames);
};

// The storage behind the globals of TPlayer above, in their order (what each holds is said
// there). One is part of the match value (match/match_state.h); a new match starts from
// these values.
struct TPlayerState {
  std::optional<TPlayerList> list;
  int sortby = 0;
  ImagePtr imgHighlight;
  ImagePtr imgArrowGreen;
  ImagePtr imgArrowYellow;
  ImagePtr imgOffsideFlag;
  std::string spritename;
  int spritew = 0, spriteh = 0, spritec = 0, spritehx = 0, spritehy = 0;
  float spritescale = 0;
  float acceleration = 0;
  float fric = 0;
  float slidefric = 0;
  float slidevelocity = 0;
  float jumpvelocity = 0;
  float joggingspeed = 0;
  float walkingspeed = 0;
  float touchdist_ball = 0;
  int jumpspotradius = 0;
  int height = 0;
  int radius = 0;
  float turningcircle = 0;
  float powerbarspeed = 0;
  int highlightpass = 0;
  int fixkick = 0;
  int framelength = 0;
  TAnimTable animStand, animRun, animKick, animHeader, animSlide, animDive, animFall, animThrowHold,
      animThrowRelease, animCelebrate1, animCelebrate2, animCelebrate3, animCelebrate4,
      animCelebrate5, animCommiserate1, animCommiserate2, animCommiserate3, animCommiserate4,
      animStandGK, animStandWithBallGK, animWalkWithBallGK, animJumpGK, animJumpWithBallGK,
      animDiveGK, animCatchGK, animCatchWithBallGK, animCatchLowGK, animCatchLowWithBallGK;
  TAnimTable jumpframes, fallframes, holdballframes;
  ChannelPtr chnSlide;
  ChannelPtr chnOof;
  SoundPtr sndSlide;
  SoundPtr sndOof;
};
