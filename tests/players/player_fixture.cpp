/*
 * Gives each player test a fresh match with round pitch sizes, its own app and save folders and a
 * known engine file, then puts the old paths back. Helpers add players, a ball, sides and
 * draw-list access on top of that state, which lives in globals, so they belong after SetUp.
 */
#include "player_fixture.h"

#include <memory>

#include "ball/ball.h"
#include "match/engine_match.h"
#include "match/joy.h"
#include "menus/options_store.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/draw_list.h"
#include "presentation/pitch.h"
#include "shell/shell.h"
#include "startup/globals.h"
#include "support/new_match.h"
#include "team/club.h"
#include "support/match_settings_edit.h"

// Friction 0.5 with acceleration 1 keeps sums short: pace 2 walking gives a push of 2 x 0.25 =
// 0.5, hence a velocity of 0.25 after one update from rest.
std::string PlayerEngineFile() {
  return "spritename_player=Player\r\n"
         "spritewidth_player=128\r\nspriteheight_player=128\r\nspritecount_player=192\r\n"
         "handlex_player=64\r\nhandley_player=100\r\nspritescale=0.5\r\n"
         "jumpframes=18,19,55\r\nfallframes=13,14\r\nholdballframes=50,51,54\r\n"
         "acceleration=1\r\nplayerfriction=0.5\r\nslidefriction=0.8\r\nslidevelocity=2\r\n"
         "jumpvelocity=3\r\njoggingspeed=0.5\r\nwalkingspeed=0.25\r\nframelength=100\r\n"
         "touchdist_ball=10\r\njumpspotradius=10\r\nplayerheight=14\r\nplayerradius=8\r\n"
         "turningcircle=0.5\r\npowerbarspeed=1\r\nhighlightpass=1\r\nfixkick=0\r\n";
}

// Reads from the source tree, so redirecting gAppLoc does not affect it.
std::string ShippedEngineFile() {
  return ReadText(std::string(CORVANE_SOURCE_DIR) + "/data/Settings/Engine.ini");
}

void PlayerTest::SetUp() {
  savedApp_ = gAppLoc;
  savedSave_ = gSaveLoc;
  gAppLoc = dir.path() + "/app/";
  gSaveLoc = dir.path() + "/save/";
  CreateDir(gAppLoc);
  CreateDir(gSaveLoc);
  CreateDir(gAppLoc + "Settings");
  UseSilentAudio(true);
  NewTestMatch();
  TPitch::pitchscale = 10;
  TPitch::sideline = 500;
  TPitch::goalline = 800;
  TPitch::penboxside = 200;
  TPitch::penboxd = 640;
  TBall::gravity = 0.5f;
  TEngine_Match::state = 1;
  TEngine_Match::half = 1;
  TEngine_Match::volume = 1;
  TEngine_Match::setpieceready = 1;
  SetMatchSetting(&TMatchSettings::difficulty, 3);
  gGameTime = 0;
  // A fixed seed makes the random draws repeat from run to run.
  SeedRnd(1);
  // Must come after gAppLoc is redirected, since the file is written beneath it.
  WriteEngineFile(PlayerEngineFile());
  TPlayer::SetUp();
}

void PlayerTest::TearDown() {
  NewTestMatch();
  gAppLoc = savedApp_;
  gSaveLoc = savedSave_;
  gGameTime = 0;
}

void PlayerTest::WriteEngineFile(const std::string& text) {
  WriteText(gAppLoc + "Settings/Engine.ini", text);
}

TPlayer* PlayerTest::AddPlayer(int teamid, int selectionno) {
  TPlayer* p = TPlayer::New();
  // The list already holds the new player, so ids run 1, 2, 3 and 0 stays free to mean nobody.
  p->id = static_cast<int>(TPlayer::list->size());
  p->teamid = teamid;
  p->selectionno = selectionno;
  p->joy = TJoy::CreateJoy();
  return p;
}

TBall* PlayerTest::MakeActiveBall(float x, float y) {
  TBall* ball = TBall::CreateBall(0, 0, 0);
  ball->x = x;
  ball->y = y;
  ball->metax = x;
  ball->metay = y;
  return ball;
}

TClub& PlayerTest::MakeSide(int side, int id, int controller) {
  // Binding to the owning pointer makes the assignment replace the match's club; a reference from
  // an earlier call for that side then dangles.
  std::unique_ptr<TClub>& club = side == 1 ? TEngine_Match::club1 : TEngine_Match::club2;
  club = std::make_unique<TClub>();
  club->id = id;
  club->controller = controller;
  return *club;
}

void PlayerTest::ClearDrawList() { TDrawOb::list.reset(); }

std::vector<DrawEntry> PlayerTest::DrawListEntries() {
  // Returns a copy, empty when there is no list, so it outlives ClearDrawList.
  return TDrawOb::list ? *TDrawOb::list : std::vector<DrawEntry>{};
}
