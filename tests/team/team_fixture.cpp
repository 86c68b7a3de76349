/*
 * Gives each side test a private world: temporary data folders, a fixed pitch, clock and seed, and
 * match globals reset before and after. SetUp runs first, as the helpers build on the types it
 * prepares. MakeSide and MakeBall then fill the shared match state that the code under test reads,
 * and TearDown resets it and puts the folder paths back.
 */
#include "team_fixture.h"

#include "ball/ball.h"
#include "match/engine_match.h"
#include "match/loading_frame.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "shell/shell.h"
#include "startup/globals.h"
#include "support/new_match.h"
#include "team/club.h"
#include "nations/nation.h"

void TeamTest::SetUp() {
  savedApp_ = gAppLoc;
  savedSave_ = gSaveLoc;
  gAppLoc = dir.path() + "/app/";
  gSaveLoc = dir.path() + "/save/";
  CreateDir(gAppLoc + "Settings", 1);
  CreateDir(gAppLoc + "Media/Tactics", 1);
  CreateDir(gSaveLoc + "Tactics", 1);
  WriteText(gAppLoc + "Settings/Engine.ini",
            ReadText(std::string(CORVANE_SOURCE_DIR) + "/data/Settings/Engine.ini"));
  UseSilentAudio(true);
  NewTestMatch();
  TNation::ResetForTests();
  // Distances run from the centre spot at ten units to the yard: the box edge is 18 yards off the
  // goal line, 900 - 180 = 720, the spot 12 yards, 900 - 120 = 780.
  TPitch::pitchscale = 10;
  TPitch::sideline = 600;
  TPitch::goalline = 900;
  TPitch::penboxside = 220;
  TPitch::penboxd = 720;
  TPitch::penspoty = 780;
  TEngine_Match::state = kStateInPlay;
  TEngine_Match::half = 1;
  gGameTime = 10000;
  SeedRnd(1);
  TPlayer::SetUp();
  TFormation::SetUp();
}

void TeamTest::TearDown() {
  TClub::loadingFrame = ShowLoadingFrame;
  NewTestMatch();
  TNation::ResetForTests();
  gAppLoc = savedApp_;
  gSaveLoc = savedSave_;
  gGameTime = 0;
}

TClub& TeamTest::MakeSide(int side, int id, int controller) {
  std::unique_ptr<TClub>& club = side == 1 ? TEngine_Match::club1 : TEngine_Match::club2;
  // Replaces and destroys the club held for that side, so references from an earlier call for it
  // dangle.
  club = std::make_unique<TClub>();
  club->id = id;
  club->controller = controller;
  club->formation = std::make_unique<TFormation>();
  for (int i = 0; i < 11; ++i) {
    TPlayer* p = TPlayer::New();
    p->id = static_cast<int>(TPlayer::list->size());
    p->teamid = id;
    p->selectionno = i;
    p->currentanim = TPlayer::animStand;
    club->squad.push_back(p);
  }
  return *club;
}

TBall* TeamTest::MakeBall(float x, float y, int teaminpossession) {
  TBall* ball = TBall::CreateBall(0, 0, 0);
  ball->x = x;
  ball->y = y;
  ball->metax = x;
  ball->metay = y;
  // The cast drops fractions toward zero: -0.5 becomes 0.
  ball->setpiecex = static_cast<int>(x);
  ball->setpiecey = static_cast<int>(y);
  ball->teaminpossession = teaminpossession;
  return ball;
}

void TeamTest::CopyShippedTactics() {
  const std::string from = std::string(CORVANE_SOURCE_DIR) + "/data/Media/Tactics/";
  for (const std::string& f : ReadDir(from))
    if (f.size() > 4 && f.substr(f.size() - 4) == ".tac") CopyFile(from + f, gAppLoc + "Media/Tactics/" + f);
}

// With duplicate numbers the first in squad order wins.
TPlayer* BySelection(TClub& club, int selectionno) {
  for (TPlayer* p : club.squad)
    if (p->selectionno == selectionno) return p;
  return nullptr;
}
