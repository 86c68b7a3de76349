// A small match for the rules' tests: two sides of eleven stand-in players, a pitch of known
// size, the shipped English texts, silent sounds whose plays are traced, and a fake game clock.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ball/ball.h"
#include "core/screen_message.h"
#include "match/engine_match.h"
#include "platform/audio.h"
#include "platform/language.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "shell/shell.h"
#include "match/call_record.h"
#include "startup/globals.h"
#include "support/new_match.h"
#include "team/club.h"

class RulesTest : public ::testing::Test {
 protected:
  static constexpr int kId1 = 11;   // club ids (nation ids) of side 1 and side 2
  static constexpr int kId2 = 22;
  static constexpr int kStart = 100000;

  void SetUp() override {
    savedTime = gGameTime;
    savedMode = gEngineMode;
    savedStep = gUpdateTime;
    UseSilentAudio(true);
    ResetAll();
    ResetLocales();
    LoadLocaleFile(CORVANE_SOURCE_DIR "/data/Languages/Languages.blf");
    SetCurrentLocale("en");
    gScreenW = 800;
    gScreenH = 600;
    gGameTime = kStart;
    gEngineMode = 2;
    gUpdateTime = 16;
    // A pitch whose yard is 7.5 units, so the goal kick's spot needs its truncation.
    TPitch::pitchscale = 7.5f;
    TPitch::sideline = 340;
    TPitch::goalline = 525;
    TPitch::penboxside = 200;
    TPitch::penboxd = 400;
    TPitch::penspoty = 440;
    TPitch::sixyardside = 92;
    TEngine_Match::club1 = MakeClub(kId1);
    TEngine_Match::club2 = MakeClub(kId2);
    TEngine_Match::half = 1;
    TEngine_Match::state = 1;
    TEngine_Match::setpieceready = 1;
    InstallSounds();
    SetMatchTraceLevel(2);
    ClearEngineCalls();
  }

  void TearDown() override {
    ResetAll();
    ResetLocales();
    gGameTime = savedTime;
    gEngineMode = savedMode;
    gUpdateTime = savedStep;
  }

  static void ResetAll() {
    NewTestMatch();
    SetMatchTraceLevel(0);
    TScreenMessage::ResetForTests();
    ResetAudioForTests();
    ClearEngineCalls();
  }

  static std::unique_ptr<TClub> MakeClub(int id) {
    auto club = std::make_unique<TClub>();
    club->id = id;
    club->name = id == kId1 ? "Home" : "Away";
    club->CreateSquad(10);
    club->SelectTeam();
    return club;
  }

  // Distinct silent sounds on fresh channels.
  static void InstallSounds() {
    auto sound = [] { return CreateSound(std::vector<float>(4410, 0.0f), 1, 44100); };
    TEngine_Match::sndWhistle = sound();
    TEngine_Match::sndWhistleFinal = sound();
    TEngine_Match::sndCrowdGoal = sound();
    TEngine_Match::sndCrowdOh = sound();
    TEngine_Match::chnWhistle = AllocChannel();
    TEngine_Match::chnCrowdCheers = AllocChannel();
  }

  // The sounds the rules played since the last call, in order, by their global's name.
  static std::vector<std::string> Sounds() {
    std::vector<std::string> played;
    for (const auto& call : EngineCalls()) {
      if (call.rfind("snd", 0) == 0) played.push_back(call);
    }
    ClearEngineCalls();
    return played;
  }

  // The texts of the queued screen messages with their durations, "TEXT/ms".
  static std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    if (const auto* list = TScreenMessage::List()) {
      for (const auto& m : *list) texts.push_back(m.message + "/" + std::to_string(m.delaytime));
    }
    return texts;
  }

  static TPlayer* Player(int side, int selectionno) {
    auto& club = side == 1 ? TEngine_Match::club1 : TEngine_Match::club2;
    return club->squad[static_cast<size_t>(selectionno)];
  }

  // What the ball's kick does to the engine: the shoot-out kick is on its way, else play is on.
  static void TakeKick() {
    TEngine_Match::ResetClubLastChange();
    if (TEngine_Match::state == 9) {
      TEngine_Match::state = 10;
      TEngine_Match::penshootouttimer = gGameTime;
    } else {
      TEngine_Match::state = 1;
    }
    if (TBall* ball = TBall::GetActiveBall()) ball->kicktime = gGameTime;
  }

  int savedTime = 0;
  int savedMode = 0;
  int savedStep = 0;
};
