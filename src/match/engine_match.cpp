// The match engine's globals, its one-time set-up, the start of a match, the fixed-step update
// and the drawing of a match frame.
#include "match/engine_match.h"

#include <string>

#include "ball/ball.h"
#include "core/loaders.h"
#include "core/settings.h"
#include "match/match_settings.h"
#include "match/human_command.h"
#include "match/match_sounds.h"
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

float TEngine_Match::scl = 2.0f;
float TEngine_Match::offsetx = 0, TEngine_Match::offsety = 0;
float TEngine_Match::oldoffsetx = 0, TEngine_Match::oldoffsety = 0;
int TEngine_Match::limitscrollx = 0, TEngine_Match::limitscrolly1 = 0,
    TEngine_Match::limitscrolly2 = 0;
int TEngine_Match::state = 0;
int TEngine_Match::canskip = 0;
int TEngine_Match::setpieceready = 0;
int TEngine_Match::half = 0;
int TEngine_Match::matchmin = 0;
int TEngine_Match::lastmatchtik = 0;
std::unique_ptr<TClub> TEngine_Match::club1, TEngine_Match::club2;
TNation* TEngine_Match::simclub1 = nullptr;
TNation* TEngine_Match::simclub2 = nullptr;
int TEngine_Match::kitchoice1 = 0, TEngine_Match::kitchoice2 = 0;
TFixture* TEngine_Match::fixture = nullptr;
void (*TEngine_Match::matchended)(TFixture* fixture) = nullptr;
int TEngine_Match::scoreteam1 = 0, TEngine_Match::scoreteam2 = 0;
int TEngine_Match::penscore1 = 0, TEngine_Match::penscore2 = 0;
int TEngine_Match::penshootoutnumber = 0;
std::vector<int> TEngine_Match::penshootoutrecord(99, 0);
int TEngine_Match::penshootouttimer = 0;
TPlayer* TEngine_Match::lastgoalscorer = nullptr;
int TEngine_Match::lastteamtoscore = 0;
int TEngine_Match::lastteamtoscoreid = 0;
int TEngine_Match::celebratestarttime = 0;
ImagePtr TEngine_Match::imgRadarPlayer;
std::string TEngine_Match::radarcol1, TEngine_Match::radarcol2;
std::optional<TReplayFrameList> TEngine_Match::replayframes;
int TEngine_Match::replaylength = 0;
int TEngine_Match::replaysaved = 0;
int TEngine_Match::replayframetime = 0;
int TEngine_Match::replayfirstframe = 0, TEngine_Match::replaylastframe = 0,
    TEngine_Match::replaycurrentframe = 0;
int TEngine_Match::slowmo = 0;
float TEngine_Match::volume = 0;
ChannelPtr TEngine_Match::chnWhistle, TEngine_Match::chnCrowdAmbience,
    TEngine_Match::chnCrowdHorns, TEngine_Match::chnCrowdChants, TEngine_Match::chnCrowdCheers;
SoundPtr TEngine_Match::sndWhistle, TEngine_Match::sndWhistleFinal;
SoundPtr TEngine_Match::sndCrowdAmbience, TEngine_Match::sndCrowdHorns;
SoundPtr TEngine_Match::sndCrowdChants[8];
SoundPtr TEngine_Match::sndCrowdGoal, TEngine_Match::sndCrowdOh, TEngine_Match::sndCrowdBoo;

// ---- trace ----

namespace {
int gTraceLevel = 0;
}

void SetMatchTraceLevel(int level) { gTraceLevel = level; }
int MatchTraceLevel() { return gTraceLevel; }
void MatchTraceEntry(const std::string& call) {
  if (gTraceLevel >= 1) RecordStubCall(call);
}
void MatchTraceStep(const char* step) {
  if (gTraceLevel >= 2) RecordStubCall(step);
}

// ---- one-time set-up ----

namespace {
constexpr const char* kEngineFile = "Settings/Engine.ini";
constexpr const char* kSounds = "Media/Match/Sounds/";

int ReadEngineInt(const char* key, float max) {
  return static_cast<int>(LoadVariable(kEngineFile, key, 0, max));
}

void AllocIfMissing(ChannelPtr& channel) {
  if (!channel) channel = AllocChannel();
}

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
  if (MatchSettings().lowDetail == 1) {
    replaylength = static_cast<int>(replaylength * 0.75);
    limitscrollx = 10;
    limitscrolly1 = 12;
    limitscrolly2 = 12;
  }
  for (ChannelPtr* channel :
       {&chnWhistle, &chnCrowdAmbience, &chnCrowdHorns, &chnCrowdChants, &chnCrowdCheers})
    AllocIfMissing(*channel);
  SetChannelVolume(chnCrowdAmbience, volume);
  LoadIfMissing(sndWhistle, "Whistle.ogg", 0);
  LoadIfMissing(sndWhistleFinal, "WhistleFinal.ogg", 0);
  LoadIfMissing(sndCrowdAmbience, "CrowdAmbience.ogg", 1);
  LoadIfMissing(sndCrowdHorns, "CrowdHorns.ogg", 1);
  for (int i = 1; i <= 8; ++i)
    LoadIfMissing(sndCrowdChants[i - 1], "CrowdChant" + std::to_string(i) + ".ogg", 0);
  LoadIfMissing(sndCrowdGoal, "CrowdGoal.ogg", 0);
  LoadIfMissing(sndCrowdOh, "CrowdOh.ogg", 0);
  LoadIfMissing(sndCrowdBoo, "CrowdBoo.ogg", 0);
  if (!imgRadarPlayer)
    imgRadarPlayer = LoadMyAnimImage("Media/Match/Other/RadarPlayer.png", 8, 8, 0, 2, -1);
  MidHandleImage(imgRadarPlayer);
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
  const int t = ++replayframetime;
  MatchTraceStep("RecordReplayFrame");
  RecordReplayFrame(t);
  MatchTraceStep("TPlayer.RecordReplayFramesAll");
  TPlayer::RecordReplayFramesAll(t);
  MatchTraceStep("TBall.RecordReplayFramesAll");
  TBall::RecordReplayFramesAll(t);
  MatchTraceStep("UpdateSounds");
  UpdateSounds();
  MatchTraceStep("UpdateOffset");
  UpdateOffset(0.1f);
  MatchTraceStep("UpdateSetPieceReady");
  UpdateSetPieceReady();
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
  TWeather::Update(matchmin);
  MatchTraceStep("CheckInput");
  CheckInput();
  return 0;
}

// ---- a drawn frame ----

namespace {
std::string WithTween(const char* name, float tween) {
  char text[64];
  std::snprintf(text, sizeof text, "%s(%.4f)", name, static_cast<double>(tween));
  return text;
}

float Blend(float now, float before, float tween) {
  return static_cast<float>(static_cast<double>(now) * tween +
                            static_cast<double>(before) * (1.0 - tween));
}
}  // namespace

int TEngine_Match::Render(float tween) {
  if (MatchTraceLevel() >= 1) MatchTraceEntry(WithTween("TEngine_Match.Render", tween));
  const float ox = Blend(offsetx, oldoffsetx, tween);
  const float oy = Blend(offsety, oldoffsety, tween);
  MatchTraceStep("TPitch.Render");
  TPitch::Render(scl, ox, oy);
  MatchTraceStep("TPitchMark.Render");
  TPitchMark::Render();
  MatchTraceStep("TPlayer.RenderAll");
  TPlayer::RenderAll(tween);
  MatchTraceStep("TBall.RenderAll");
  TBall::RenderAll(tween);
  MatchTraceStep("TDrawOb.RenderAll");
  TDrawOb::RenderAll(scl, ox, oy);
  MatchTraceStep("TWeather.Render");
  TWeather::Render();
  MatchTraceStep("TPlayer.RenderGUIAll");
  TPlayer::RenderGUIAll(tween, scl);
  MatchTraceStep("RenderRadar");
  RenderRadar();
  MatchTraceStep("RenderScoreboard");
  RenderScoreboard();
  return 0;
}

std::string TEngine_Match::GetStringMatchState() {
  static const char* const kNames[] = {"Tunnel",     "In Play",   "Centre",   "Throw-In",
                                       "Free Kick",  "Corner",    "Goal Kick", "Penalty",
                                       "Goal!",      "Shoot-Out", "Shoot-Out Taken",
                                       "Match Over"};
  if (state < 0 || state > 11) return "Error";
  return kNames[state];
}

TClub* TEngine_Match::Club(int side) {
  if (side == 1) return club1.get();
  if (side == 2) return club2.get();
  return nullptr;
}

void TEngine_Match::ResetForTests() {
  scl = 2.0f;
  offsetx = offsety = oldoffsetx = oldoffsety = 0;
  limitscrollx = limitscrolly1 = limitscrolly2 = 0;
  state = canskip = setpieceready = half = matchmin = lastmatchtik = 0;
  if (TPlayer::list) TPlayer::list->clear();
  club1.reset();
  club2.reset();
  simclub1 = simclub2 = nullptr;
  kitchoice1 = kitchoice2 = 0;
  fixture = nullptr;
  matchended = nullptr;
  scoreteam1 = scoreteam2 = penscore1 = penscore2 = penshootoutnumber = 0;
  penshootoutrecord.assign(99, 0);
  penshootouttimer = 0;
  lastgoalscorer = nullptr;
  lastteamtoscore = lastteamtoscoreid = celebratestarttime = 0;
  imgRadarPlayer.reset();
  radarcol1.clear();
  radarcol2.clear();
  replayframes.reset();
  replaylength = replaysaved = replayframetime = 0;
  replayfirstframe = replaylastframe = replaycurrentframe = 0;
  slowmo = 0;
  volume = 0;
  for (ChannelPtr* channel :
       {&chnWhistle, &chnCrowdAmbience, &chnCrowdHorns, &chnCrowdChants, &chnCrowdCheers})
    channel->reset();
  for (SoundPtr* sound : {&sndWhistle, &sndWhistleFinal, &sndCrowdAmbience, &sndCrowdHorns,
                          &sndCrowdGoal, &sndCrowdOh, &sndCrowdBoo})
    sound->reset();
  for (SoundPtr& sound : sndCrowdChants) sound.reset();
  match_sounds::ResetForTests();
  scoreboard::ResetForTests();
  THumanInput::Reset();
  SetMatchTraceLevel(1);
}
