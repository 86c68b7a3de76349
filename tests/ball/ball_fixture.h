// Shared by the ball's tests: a pitch and ball constants with round numbers, players made on
// demand and put into the states the ball asks about, silent audio with a short sound in every
// ball slot, and a record of the ball's goal and restart calls into the match engine.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ball/ball.h"
#include "ball/ball_stick.h"
#include "match/engine_match.h"
#include "match/joy.h"
#include "match/match_state.h"
#include "platform/audio.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "shell/shell.h"
#include "startup/globals.h"
#include "support/temp_dir.h"
#include "team/club.h"

class BallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseSilentAudio(true);
    NewMatch();
    if (!TPlayer::animDiveGK || !TPlayer::holdballframes) {
      // The players' animation tables and frame lists are made by their set-up, from the
      // shipped engine file.
      gAppLoc = gSaveLoc = std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/";
      TPlayer::SetUp();
      ResetStartupGlobals();
    }
    TPlayer::list.emplace();
    TPitch::sideline = 340;
    TPitch::goalline = 525;
    TPitch::goalpost = 60;
    TPitch::postwidth = 2;
    TPitch::crossbar = 24;
    TPitch::netline = 30;
    TPitch::penboxside = 150;
    TPitch::penboxd = 400;
    TPitch::penspoty = 435;
    TPitch::sixyardside = 70;
    TPitch::pitchscale = 7.5f;
    TPitch::hoardingline = 592;
    TPlayer::height = 40;
    TPlayer::spritescale = 0.5f;
    TBall::ballradius = 4;
    TBall::fricGrass = 0.9f;
    TBall::fricAir = 0.95f;
    TBall::gravity = 0.1f;
    TBall::bounce = 0.5f;
    TBall::kickpow_pass = 0.05f;
    TBall::kickpow_shoot = 0.08f;
    TBall::kickpow_lob = 0.04f;
    TBall::kickpow_head = 0.06f;
    TBall::kickheight_pass = 0.5f;
    TBall::kickheight_shoot = 1.5f;
    TBall::kickheight_lob = 3;
    TBall::kickheight_head = 1.2f;
    TBall::aftertouchtime = 450;
    TBall::curlinc = 0.2f;
    TBall::curlmax = 1;
    const std::vector<float> click(200, 0.25f);
    TBall::chnBall = AllocChannel();
    TBall::sndBounce = CreateSound(click, 1, 22050);
    TBall::sndKick = CreateSound(click, 1, 22050);
    TBall::sndPost = CreateSound(click, 1, 22050);
    TEngine_Match::state = 1;
    TEngine_Match::half = 1;   // side 1 attacks the goal at -y
    TEngine_Match::volume = 0.5f;
    TEngine_Match::club1 = std::make_unique<TClub>();
    TEngine_Match::club2 = std::make_unique<TClub>();
    TEngine_Match::club1->id = 11;
    TEngine_Match::club2->id = 22;
    TEngine_Match::penshootouttimer = 0;
    TEngine_Match::replaylength = 0;
    gGameTime = 10000;
    gUpdateTime = 16;
    SeedRnd(1234);
    calls.clear();
    TBall::goalScored = [this](TBall* ball) {
      calls.push_back("GoalScored");
      scoredBall = ball;
      if (onGoal) onGoal();
      return 0;
    };
    TBall::setUpSetPiece = [this](int kind, int side, int x, int y) {
      calls.push_back("SetUpSetPiece(" + std::to_string(kind) + "," + std::to_string(side) + "," +
                      std::to_string(x) + "," + std::to_string(y) + ")");
      if (onSetPiece) onSetPiece(kind, side);
      return 0;
    };
  }

  void TearDown() override {
    NewMatch();
    // The hand-overs are not part of the match: back to the engine's own.
    TBall::goalScored = TEngine_Match::GoalScored;
    TBall::setUpSetPiece = TEngine_Match::SetUpSetPiece;
    UseSilentAudio(false);
  }

  static constexpr int TEAM1 = 11;
  static constexpr int TEAM2 = 22;

  // A player of the list at (x, y), an outfield player on his feet.
  TPlayer* AddPlayer(int id, int teamid, float x = 0, float y = 0) {
    TPlayer::list->push_back(std::make_unique<TPlayer>());
    TPlayer* p = TPlayer::list->back().get();
    p->id = id;
    p->teamid = teamid;
    p->selectionno = 5;
    p->x = x;
    p->y = y;
    return p;
  }
  TPlayer* AddKeeper(int id, int teamid, float x = 0, float y = 0) {
    TPlayer* p = AddPlayer(id, teamid, x, y);
    p->selectionno = 0;
    return p;
  }
  // The states of a player that the ball asks about, set as the players set them.
  static void HoldBall(TPlayer* keeper) { keeper->currentanim = TPlayer::animStandWithBallGK; }
  static void ShowDive(TPlayer* keeper) { keeper->imageframenumber = TPlayer::animDiveGK->front(); }
  static void ShowJump(TPlayer* keeper) { keeper->imageframenumber = TPlayer::animJumpGK->front(); }
  static void ShowBallInHands(TPlayer* keeper) {
    keeper->imageframenumber = TPlayer::holdballframes->front() + 64;
  }
  static void Slide(TPlayer* p) { p->currentanim = TPlayer::animSlide; }
  static TJoy& Stick(TPlayer* p) { return const_cast<TJoy&>(StickOf(*p)); }

  // A free ball of the list at (x, y, z), made active like a set-piece ball.
  TBall* AddBall(float x = 0, float y = 0, float z = 0) {
    TBall* ball = TBall::CreateBall(0, 0, 0);
    ball->x = ball->oldx = x;
    ball->y = ball->oldy = y;
    ball->z = ball->oldz = z;
    return ball;
  }

  // The ball's calls into the match engine, in order: "GoalScored", "SetUpSetPiece(3,2,0,0)".
  std::vector<std::string> calls;
  TBall* scoredBall = nullptr;
  std::function<void()> onGoal;                       // what the engine does on a goal
  std::function<void(int kind, int side)> onSetPiece;  // ... and on a restart
};
