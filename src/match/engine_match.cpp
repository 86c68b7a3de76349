// The match engine's globals, its one-time set-up, the start of a match, the fixed-step update
// and the drawing of a match frame.
#include "match/engine_match.h"

#include <string>

#include "ball/ball.h"
#include "core/loaders.h"
#include "core/maths.h"
#include "core/settings.h"
#include "match/match_settings.h"
#include "match/human_command.h"
#include "match/match_sounds.h"
#include "match/match_state.h"
#include "match/replay_file.h"
#include "match/scoreboard.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/draw_list.h"
#include "presentation/pitch.h"
#include "presentation/pitch_mark.h"
#include "presentation/weather.h"
#include "nations/fixture.h"
#include "match/call_record.h"
#include "team/club.h"
#include "team/formation.h"

// Each name below is a reference to a field of gMatch.engine, so a write through either changes
// the same storage. A reference cannot be bound again, so a fresh match has to be assigned into
// gMatch.engine in place; values kept in some other object would never be seen through these
// names. A new field needs its entry in TEngineState, its declaration in TEngine_Match and its
// binding here.
float& TEngine_Match::scl = gMatch.engine.scl;
float& TEngine_Match::offsetx = gMatch.engine.offsetx;
float& TEngine_Match::offsety = gMatch.engine.offsety;
float& TEngine_Match::oldoffsetx = gMatch.engine.oldoffsetx;
float& TEngine_Match::oldoffsety = gMatch.engine.oldoffsety;
int& TEngine_Match::limitscrollx = gMatch.engine.limitscrollx;
int& TEngine_Match::limitscrolly1 = gMatch.engine.limitscrolly1;
int& TEngine_Match::limitscrolly2 = gMatch.engine.limitscrolly2;
int& TEngine_Match::state = gMatch.engine.state;
int& TEngine_Match::canskip = gMatch.engine.canskip;
int& TEngine_Match::setpieceready = gMatch.engine.setpieceready;
int& TEngine_Match::half = gMatch.engine.half;
int& TEngine_Match::matchmin = gMatch.engine.matchmin;
int& TEngine_Match::lastmatchtik = gMatch.engine.lastmatchtik;
std::unique_ptr<TClub>& TEngine_Match::club1 = gMatch.engine.club1;
std::unique_ptr<TClub>& TEngine_Match::club2 = gMatch.engine.club2;
TNation*& TEngine_Match::simclub1 = gMatch.engine.simclub1;
TNation*& TEngine_Match::simclub2 = gMatch.engine.simclub2;
int& TEngine_Match::kitchoice1 = gMatch.engine.kitchoice1;
int& TEngine_Match::kitchoice2 = gMatch.engine.kitchoice2;
TFixture*& TEngine_Match::fixture = gMatch.engine.fixture;
int& TEngine_Match::scoreteam1 = gMatch.engine.scoreteam1;
int& TEngine_Match::scoreteam2 = gMatch.engine.scoreteam2;
int& TEngine_Match::penscore1 = gMatch.engine.penscore1;
int& TEngine_Match::penscore2 = gMatch.engine.penscore2;
int& TEngine_Match::penshootoutnumber = gMatch.engine.penshootoutnumber;
std::vector<int>& TEngine_Match::penshootoutrecord = gMatch.engine.penshootoutrecord;
int& TEngine_Match::penshootouttimer = gMatch.engine.penshootouttimer;
TPlayer*& TEngine_Match::lastgoalscorer = gMatch.engine.lastgoalscorer;
int& TEngine_Match::lastteamtoscore = gMatch.engine.lastteamtoscore;
int& TEngine_Match::lastteamtoscoreid = gMatch.engine.lastteamtoscoreid;
int& TEngine_Match::celebratestarttime = gMatch.engine.celebratestarttime;
TMatchOutcome& TEngine_Match::outcome = gMatch.engine.outcome;
ImagePtr& TEngine_Match::imgRadarPlayer = gMatch.engine.imgRadarPlayer;
std::string& TEngine_Match::radarcol1 = gMatch.engine.radarcol1;
std::string& TEngine_Match::radarcol2 = gMatch.engine.radarcol2;
std::optional<TReplayFrameList>& TEngine_Match::replayframes = gMatch.engine.replayframes;
int& TEngine_Match::replaylength = gMatch.engine.replaylength;
int& TEngine_Match::replaysaved = gMatch.engine.replaysaved;
int& TEngine_Match::replayframetime = gMatch.engine.replayframetime;
int& TEngine_Match::replayfirstframe = gMatch.engine.replayfirstframe;
int& TEngine_Match::replaylastframe = gMatch.engine.replaylastframe;
int& TEngine_Match::replaycurrentframe = gMatch.engine.replaycurrentframe;
int& TEngine_Match::slowmo = gMatch.engine.slowmo;
float& TEngine_Match::volume = gMatch.engine.volume;
ChannelPtr& TEngine_Match::chnWhistle = gMatch.engine.chnWhistle;
ChannelPtr& TEngine_Match::chnCrowdAmbience = gMatch.engine.chnCrowdAmbience;
ChannelPtr& TEngine_Match::chnCrowdHorns = gMatch.engine.chnCrowdHorns;
ChannelPtr& TEngine_Match::chnCrowdChants = gMatch.engine.chnCrowdChants;
ChannelPtr& TEngine_Match::chnCrowdCheers = gMatch.engine.chnCrowdCheers;
SoundPtr& TEngine_Match::sndWhistle = gMatch.engine.sndWhistle;
SoundPtr& TEngine_Match::sndWhistleFinal = gMatch.engine.sndWhistleFinal;
SoundPtr& TEngine_Match::sndCrowdAmbience = gMatch.engine.sndCrowdAmbience;
SoundPtr& TEngine_Match::sndCrowdHorns = gMatch.engine.sndCrowdHorns;
// Bound to the whole array of eight, so the size stays part of the type and valid indexes run from
// 0 to 7.
SoundPtr (&TEngine_Match::sndCrowdChants)[8] = gMatch.engine.sndCrowdChants;
SoundPtr& TEngine_Match::sndCrowdGoal = gMatch.engine.sndCrowdGoal;
SoundPtr& TEngine_Match::sndCrowdOh = gMatch.engine.sndCrowdOh;
SoundPtr& TEngine_Match::sndCrowdBoo = gMatch.engine.sndCrowdBoo;

// ---- trace ----

namespace {
int gTraceLevel = 0;
}

// The level is stored unchecked: the tests below use >=, so anything above 2 acts as 2 and
// anything below 1 records nothing.
void SetMatchTraceLevel(int level) { gTraceLevel = level; }
int MatchTraceLevel() { return gTraceLevel; }
void MatchTraceEntry(const std::string& call) {
  if (gTraceLevel >= 1) RecordEngineCall(call);
}
// Takes a plain C string so that with the trace off a step costs one comparison and builds no
// std::string.
void MatchTraceStep(const char* step) {
  if (gTraceLevel >= 2) RecordEngineCall(step);
}

// ---- one-time set-up ----

namespace {
constexpr const char* kEngineFile = "Settings/Engine.ini";
constexpr const char* kSounds = "Media/Match/Sounds/";

// The cast drops any fraction, so 12.9 becomes 12.
int ReadEngineInt(const char* key, float max) {
  return static_cast<int>(LoadVariable(kEngineFile, key, 0, max));
}

// Fills only an empty pointer, so a repeated set-up keeps the channel it already has.
void AllocIfMissing(ChannelPtr& channel) {
  if (!channel) channel = AllocChannel();
}

// Loads only into an empty pointer; a sound whose load gave null is therefore tried again at the
// next set-up.
void LoadIfMissing(SoundPtr& sound, const std::string& name, int flags) {
  if (!sound) sound = LoadMySound(kSounds + name, flags);
}
}  // namespace

int TEngine_Match::SetUp() {
  MatchTraceEntry("TEngine_Match.SetUp");
  SetMaskColor(8, 132, 107);
  replaylength = ReadEngineInt("replaylength", kReplayMaxLengthMs);
  limitscrollx = ReadEngineInt("limitscrollx", 100);
  limitscrolly1 = ReadEngineInt("limitscrolly1", 100);
  limitscrolly2 = ReadEngineInt("limitscrolly2", 100);
  // Has to follow the reads above, which would otherwise overwrite these values. The replay length
  // is scaled from the file's figure (8000 becomes 6000), while the three scroll limits are
  // replaced outright, whatever the file holds.
  if (MatchSettings().lowDetail == 1) {
    replaylength = static_cast<int>(replaylength * 0.75);
    limitscrollx = 10;
    limitscrolly1 = 12;
    limitscrolly2 = 12;
  }
  // The address of a reference is the address of what it refers to, so each allocation lands in
  // the gMatch.engine field itself.
  for (ChannelPtr* channel :
       {&chnWhistle, &chnCrowdAmbience, &chnCrowdHorns, &chnCrowdChants, &chnCrowdCheers})
    AllocIfMissing(*channel);
  // Comes after the allocation, since on a first set-up the channel pointer is empty until then.
  SetChannelVolume(chnCrowdAmbience, volume);
  LoadIfMissing(sndWhistle, "Whistle.ogg", 0);
  LoadIfMissing(sndWhistleFinal, "WhistleFinal.ogg", 0);
  LoadIfMissing(sndCrowdAmbience, "CrowdAmbience.ogg", 1);
  LoadIfMissing(sndCrowdHorns, "CrowdHorns.ogg", 1);
  // File names count from 1 and slots from 0: CrowdChant1.ogg goes into slot 0 and CrowdChant8.ogg
  // into slot 7.
  for (int i = 1; i <= 8; ++i)
    LoadIfMissing(sndCrowdChants[i - 1], "CrowdChant" + std::to_string(i) + ".ogg", 0);
  LoadIfMissing(sndCrowdGoal, "CrowdGoal.ogg", 0);
  LoadIfMissing(sndCrowdOh, "CrowdOh.ogg", 0);
  LoadIfMissing(sndCrowdBoo, "CrowdBoo.ogg", 0);
  if (!imgRadarPlayer)
    imgRadarPlayer = LoadMyAnimImage("Media/Match/Other/RadarPlayer.png", 8, 8, 0, 2, -1);
  // Outside the if above, so it runs at every set-up, also when the image was loaded earlier.
  MidHandleImage(imgRadarPlayer);
  // A step is recorded before its call, so anything the call itself records follows its name, and
  // the last step in a record that breaks off is the one that was running.
  MatchTraceStep("TPitch.SetUp");
  TPitch::SetUp();
  MatchTraceStep("TFormation.SetUp");
  TFormation::SetUp();
  MatchTraceStep("TBall.SetUp");
  TBall::SetUp();
  MatchTraceStep("TPlayer.SetUp");
  TPlayer::SetUp();
  MatchTraceStep("TWeather.SetUp");
  TWeather::SetUp();
  MatchTraceStep("TPitchMark.SetUp");
  TPitchMark::SetUp();
  return 0;
}

// ---- the fixed step ----

int TEngine_Match::Update() {
  MatchTraceEntry("TEngine_Match.Update");
  // The humans' controls are read here once; every reader in this update sees the same.
  THumanInput::Sample();
  // Raised before use, so the first update after a count of 0 records as 1. The same t goes to all
  // three recorders, which keeps match, player and ball frames matched by number.
  const int t = ++replayframetime;
  MatchTraceStep("RecordReplayFrame");
  // Recording comes before clubs, players and balls are updated, so frame t holds the positions
  // the previous update left, not the outcome of this one.
  RecordReplayFrame(t);
  MatchTraceStep("TPlayer.RecordReplayFramesAll");
  TPlayer::RecordReplayFramesAll(t);
  MatchTraceStep("TBall.RecordReplayFramesAll");
  TBall::RecordReplayFramesAll(t);
  MatchTraceStep("UpdateSounds");
  UpdateSounds();
  MatchTraceStep("UpdateOffset");
  // The camera also steps ahead of the movement below and so follows positions from the previous
  // update.
  UpdateOffset(0.1f);
  MatchTraceStep("UpdateSetPieceReady");
  UpdateSetPieceReady();
  // A side that is not set is skipped, and its step is then missing from the trace too.
  if (club1) {
    MatchTraceStep("club1.Update");
    club1->Update();
  }
  if (club2) {
    MatchTraceStep("club2.Update");
    club2->Update();
  }
  MatchTraceStep("TPlayer.UpdateAll");
  TPlayer::UpdateAll();
  MatchTraceStep("TBall.UpdateAll");
  TBall::UpdateAll();
  MatchTraceStep("UpdateMatchTime");
  UpdateMatchTime();
  MatchTraceStep("TWeather.Update");
  // Follows UpdateMatchTime, so the weather gets the minute as this update leaves it.
  TWeather::Update(matchmin);
  MatchTraceStep("CheckInput");
  // Runs last, so whatever it changes first affects the other steps in the next update.
  CheckInput();
  return 0;
}

// ---- a drawn frame ----

namespace {
// A tween of 0.5 gives "TEngine_Match.Render(0.5000)". The fixed four decimals keep recorded calls
// comparable as text, and snprintf cuts a longer name to fit the buffer.
std::string WithTween(const char* name, float tween) {
  char text[64];
  std::snprintf(text, sizeof text, "%s(%.4f)", name, static_cast<double>(tween));
  return text;
}
}  // namespace

int TEngine_Match::Render(float tween) {
  // The level is tested here as well as inside MatchTraceEntry, to avoid formatting the text on
  // every frame while the trace is off.
  if (MatchTraceLevel() >= 1) MatchTraceEntry(WithTween("TEngine_Match.Render", tween));
  // The blended camera offset lives in locals; the stored offsets stay as the last update left
  // them, so several frames can be drawn between two updates with different tweens.
  const float ox = Tween(offsetx, oldoffsetx, tween);
  const float oy = Tween(offsety, oldoffsety, tween);
  MatchTraceStep("TPitch.Render");
  TPitch::Render(scl, ox, oy);
  MatchTraceStep("TPitchMark.Render");
  TPitchMark::Render();
  MatchTraceStep("TPlayer.RenderAll");
  TPlayer::RenderAll(tween);
  MatchTraceStep("TBall.RenderAll");
  TBall::RenderAll(tween);
  MatchTraceStep("TDrawOb.RenderAll");
  // Gets the same scl, ox and oy as the pitch, so that both are placed by one camera position.
  TDrawOb::RenderAll(scl, ox, oy);
  MatchTraceStep("TWeather.Render");
  TWeather::Render();
  MatchTraceStep("TPlayer.RenderGUIAll");
  // The player GUI, radar and scoreboard come after the weather, so they are drawn over it.
  TPlayer::RenderGUIAll(tween, scl);
  MatchTraceStep("RenderRadar");
  RenderRadar();
  MatchTraceStep("RenderScoreboard");
  RenderScoreboard();
  return 0;
}

// Copies before clearing, so each outcome is handed out once: a second call with no step in
// between returns an empty one.
TMatchOutcome TEngine_Match::TakeOutcome() {
  const TMatchOutcome taken = outcome;
  outcome = TMatchOutcome{};
  return taken;
}

std::string TEngine_Match::GetStringMatchState() {
  // Indexed directly by state, so the order must match MatchState: state 3 gives "Throw-In". A new
  // state needs its name here and, if added at the end, a new upper bound in the check below.
  static const char* const kNames[] = {"Tunnel",     "In Play",   "Centre",   "Throw-In",
                                       "Free Kick",  "Corner",    "Goal Kick", "Penalty",
                                       "Goal!",      "Shoot-Out", "Shoot-Out Taken",
                                       "Match Over"};
  // Guards the array access: -1 or 12 gives "Error" instead of reading outside the table.
  if (state < kStateTunnel || state > kStateMatchOver) return "Error";
  return kNames[state];
}

// The pointer is borrowed; the engine keeps ownership. It is also null for side 1 or 2 while that
// club is not set, so callers need to check it.
TClub* TEngine_Match::Club(int side) {
  if (side == 1) return club1.get();
  if (side == 2) return club2.get();
  return nullptr;
}
