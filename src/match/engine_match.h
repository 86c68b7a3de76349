// The match engine: the driver of one match from the walk out of the tunnel to the final
// whistle or the end of the shoot-out, and of the action replay. A type without instances:
// its globals are names for its share of the match value (TEngineState below, part of TMatch
// in match/match_state.h) and every operation is a type function.
//
// Match states (state; the code names them by MatchState below, so a search for a state's name
// finds every place that acts on it): 0 Tunnel, 1 In Play, 2 Centre, 3 Throw-In, 4 Free Kick,
// 5 Corner, 6 Goal Kick, 7 Penalty, 8 Goal!, 9 Shoot-Out, 10 Shoot-Out Taken, 11 Match Over.
// Halves (half): 1, 2, extra time 3, 4, the shoot-out 5.
// Sides: 1 is club1 (the fixture's home side), 2 is club2.
//
// Ownership: the engine owns the two sides; the players and balls are owned by TPlayer.list
// and TBall.list. Every other reference to a player, ball, nation or fixture held here is
// non-owning and is cleared when a match is set up or ended.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/match_outcome.h"
#include "match/replay_frame.h"
#include "platform/audio.h"
#include "platform/image.h"

struct TBall;
struct TClub;
struct TFixture;
struct TNation;
struct TPlayer;
struct TReplay;

enum MatchState {
  kStateTunnel = 0,
  kStateInPlay = 1,
  kStateCentre = 2,
  kStateThrowIn = 3,
  kStateFreeKick = 4,
  kStateCorner = 5,
  kStateGoalKick = 6,
  kStatePenalty = 7,
  kStateGoal = 8,
  kStateShootOut = 9,
  kStateShootOutTaken = 10,
  kStateMatchOver = 11,
};

struct TEngine_Match {
  // ---- camera ----
  static float& scl;                 // zoom, pixels per pitch unit (2.0 at start)
  static float &offsetx, &offsety;   // screen x = x * scl - offsetx; y = (y - z) * scl - offsety
  static float &oldoffsetx, &oldoffsety;   // the offsets before the latest camera step
  static int& limitscrollx;          // yards the camera may show beyond the touch lines
  static int& limitscrolly1;         // ... beyond the goal line at -y
  static int& limitscrolly2;         // ... beyond the goal line at +y

  // ---- match ----
  static int& state;
  static int& canskip;               // 1 while the kick key skips ahead
  static int& setpieceready;         // 1 outside set pieces, 0 not ready, else time it became ready
  static int& half;
  static int& matchmin;
  static int& lastmatchtik;          // game time of the last minute tick; never reset
  static std::unique_ptr<TClub> &club1, &club2;
  static TNation*& simclub1;         // the simultaneous fixture's nations
  static TNation*& simclub2;
  static int &kitchoice1, &kitchoice2;
  static TFixture*& fixture;         // null while a replay file is viewed
  static int &scoreteam1, &scoreteam2;
  static int &penscore1, &penscore2;
  static int& penshootoutnumber;
  // Entry n: 1 when shoot-out kick n was scored. 99 entries at start; a sudden death that
  // outlasts them grows it.
  static std::vector<int>& penshootoutrecord;
  static int& penshootouttimer;
  static TPlayer*& lastgoalscorer;
  static int& lastteamtoscore;       // side 1 or 2
  static int& lastteamtoscoreid;     // that side's club id
  static int& celebratestarttime;
  // What the latest steps left for whoever runs the match (match/match_outcome.h).
  static TMatchOutcome& outcome;

  // ---- radar ----
  static ImagePtr& imgRadarPlayer;
  static std::string &radarcol1, &radarcol2;

  // ---- replay ----
  static std::optional<TReplayFrameList>& replayframes;  // match-state frames
  static int& replaylength;          // ms
  static int& replaysaved;
  static int& replayframetime;       // the update counter
  static int &replayfirstframe, &replaylastframe, &replaycurrentframe;
  static int& slowmo;                // 1 while a replay is stepped in slow motion

  // ---- sounds ----
  static float& volume;              // master volume of the match sounds
  static ChannelPtr &chnWhistle, &chnCrowdAmbience, &chnCrowdHorns, &chnCrowdChants,
      &chnCrowdCheers;
  static SoundPtr &sndWhistle, &sndWhistleFinal;
  static SoundPtr &sndCrowdAmbience, &sndCrowdHorns;
  static SoundPtr (&sndCrowdChants)[8];
  static SoundPtr &sndCrowdGoal, &sndCrowdOh, &sndCrowdBoo;

  // ---- set-up, update, drawing ----
  static int SetUp();
  static int SetUpMatch(TFixture* fixture, int kitchoice1, int kitchoice2, int controller1,
                        int controller2, int tactics1, int tactics2);
  static int SetUpReplay(TReplay* replay);
  static int SetUpRadarColours();
  static int Update();
  static int UpdateOffset(float factor);
  static int Render(float tween);
  static int RenderRadar();
  static int RenderScoreboard();
  static int CheckInput();

  // ---- set pieces ----
  static int SetUpSetPiece(int kind, int side, int x, int y);
  static int SetPiece();
  static int WaitForSetpiece();
  static int UpdateSetPieceReady();
  static int ResetClubLastChange();

  // ---- goals, clock, halves ----
  static int GoalScored(TBall* ball);
  static int UpdateMatchTime();
  static int DoHalfEnds();

  // ---- replay buffer and playback ----
  static int CreateReplayFrames(TReplay* replay);
  static int RecordReplayFrame(int t);
  static int UpdateReplayFrame(int t);
  static int StartReplay();
  static int EndReplay();
  static int UpdateReplay();
  static int CheckReplayInput();
  static int UpdateOffsetReplay(float factor);
  static int RenderReplay(float tween);
  static int RenderReplayGUI();
  static int RenderReplayRadar();
  static int SaveReplay();

  // ---- sounds ----
  static int UpdateSounds();
  static int UpdateSoundsReplay();
  static int PauseSounds();
  static int ResumeSounds();

  // ---- end of match, shoot-out ----
  static int MatchOver();
  // The result into the fixture and the match let go; the outcome tells of the end, with the
  // fixture (null after a replay file), and asks for the options to be written. What follows
  // is not the match's business.
  static int EndMatch(int forfeit);
  // What the steps since the last call left; the outcome starts empty again.
  static TMatchOutcome TakeOutcome();
  static int SkipTime();
  static int DoShootOut();
  static int CheckShootOutComplete();
  static std::string GetStringMatchState();
  static TClub* GetWinningClub();

  // The side's club: club1 for 1, club2 for 2, else null.
  static TClub* Club(int side);
};

// The storage behind the globals of TEngine_Match above, in their order (what each holds is said
// there). One is part of the match value (match/match_state.h); a new match starts from
// these values.
struct TEngineState {
  float scl = 2.0f;
  float offsetx = 0, offsety = 0;
  float oldoffsetx = 0, oldoffsety = 0;
  int limitscrollx = 0;
  int limitscrolly1 = 0;
  int limitscrolly2 = 0;
  int state = 0;
  int canskip = 0;
  int setpieceready = 0;
  int half = 0;
  int matchmin = 0;
  int lastmatchtik = 0;
  std::unique_ptr<TClub> club1, club2;
  TNation* simclub1 = nullptr;
  TNation* simclub2 = nullptr;
  int kitchoice1 = 0, kitchoice2 = 0;
  TFixture* fixture = nullptr;
  int scoreteam1 = 0, scoreteam2 = 0;
  int penscore1 = 0, penscore2 = 0;
  int penshootoutnumber = 0;
  std::vector<int> penshootoutrecord = std::vector<int>(99, 0);
  int penshootouttimer = 0;
  TPlayer* lastgoalscorer = nullptr;
  int lastteamtoscore = 0;
  int lastteamtoscoreid = 0;
  int celebratestarttime = 0;
  TMatchOutcome outcome;
  ImagePtr imgRadarPlayer;
  std::string radarcol1, radarcol2;
  std::optional<TReplayFrameList> replayframes;
  int replaylength = 0;
  int replaysaved = 0;
  int replayframetime = 0;
  int replayfirstframe = 0, replaylastframe = 0, replaycurrentframe = 0;
  int slowmo = 0;
  float volume = 0;
  ChannelPtr chnWhistle, chnCrowdAmbience, chnCrowdHorns, chnCrowdChants, chnCrowdCheers;
  SoundPtr sndWhistle, sndWhistleFinal;
  SoundPtr sndCrowdAmbience, sndCrowdHorns;
  SoundPtr sndCrowdChants[8];
  SoundPtr sndCrowdGoal, sndCrowdOh, sndCrowdBoo;
  // What a replay puts aside at its start and gives back at its end (replay_playback.cpp).
  int replaysavedstate = 0;
  int replaysavedlastteamtoscore = 0;
  float replaysavedrain = 0;
};

// A trace of the engine's calls, for tests of their order. Off in the game. At level 1 the
// entry points the main loop calls are recorded (the call record, match/call_record.h);
// at level 2 also each step of an update and of a drawn frame.
void SetMatchTraceLevel(int level);
int MatchTraceLevel();
void MatchTraceEntry(const std::string& call);
void MatchTraceStep(const char* step);

// The zoom keys of a match and of a replay: the minus (out) and equals (in) keys of the main
// keyboard, by place, whatever their caps read.
constexpr int kKeyZoomOut = 189;
constexpr int kKeyZoomIn = 187;
// Their names in the current language, out then in, for the hints: "- =", in German "ß ´".
std::string ZoomKeysText();
