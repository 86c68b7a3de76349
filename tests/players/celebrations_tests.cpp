// Celebrations and commiserations: the computer's choices after a goal and at the end of the
// match, the team-mates' windows, the poses with their side effects, and the reset.
#include <gtest/gtest.h>

#include "launcher/launcher.h"
#include "match/engine_match.h"
#include "player_fixture.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "shell/shell.h"
#include "team/club.h"
#include "support/match_settings_edit.h"

namespace {
class PlayerCelebrations : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    MakeSide(1, 10);
    MakeSide(2, 20);
    SetMatchSetting(&TMatchSettings::lowDetail, 0);
  }
  // A standing player at his destination.
  TPlayer* Standing(int teamid, int selectionno) {
    TPlayer* p = AddPlayer(teamid, selectionno);
    p->currentanim = TPlayer::animStand;
    p->x = p->desx = 100;
    p->y = p->desy = 100;
    return p;
  }
};
}  // namespace

TEST_F(PlayerCelebrations, PosesByKind) {
  TPlayer* p = Standing(10, 2);
  const struct { int kind; TAnimTable* cel; TAnimTable* com; int zeroesx; } cases[] = {
      {TPlayer::CUP, &TPlayer::animCelebrate1, &TPlayer::animCommiserate1, 1},
      {TPlayer::CDOWN, &TPlayer::animCelebrate2, &TPlayer::animCommiserate2, 1},
      {TPlayer::CLEFT, &TPlayer::animCelebrate3, &TPlayer::animCommiserate3, 0},
      {TPlayer::CRIGHT, &TPlayer::animCelebrate4, &TPlayer::animCommiserate4, 0},
      {5, &TPlayer::animCelebrate5, nullptr, 0},
      {4, nullptr, nullptr, 0}};
  for (const auto& c : cases) {
    p->currentanim = TPlayer::animRun;
    p->frame = 3;
    p->joy.axis_x = 0.7f;
    p->DoAnimCelebrate(c.kind);
    EXPECT_EQ(p->currentanim, c.cel ? *c.cel : TPlayer::animRun) << c.kind;
    EXPECT_EQ(p->frame, 0);
    EXPECT_EQ(p->joy.axis_x, 0);   // stick cleared even for an unknown kind
    EXPECT_EQ(p->PlayerCelebrating(), c.cel ? 1 : 0);
    p->currentanim = TPlayer::animRun;
    p->xvel = 2;
    p->yvel = 3;
    p->DoAnimCommiserate(c.kind);
    EXPECT_EQ(p->currentanim, c.com ? *c.com : TPlayer::animRun) << c.kind;
    if (c.com) {
      EXPECT_EQ(p->xvel, c.zeroesx ? 0 : 2) << c.kind;
      EXPECT_EQ(p->yvel, c.zeroesx ? 3 : 0) << c.kind;
    } else {
      EXPECT_EQ(p->xvel, 2);
      EXPECT_EQ(p->yvel, 3);
    }
  }
}

TEST_F(PlayerCelebrations, AfterAGoalScorerFirstThenTeamMatesInTheirWindows) {
  TEngine_Match::state = 8;
  TEngine_Match::lastteamtoscoreid = 10;
  TPlayer* scorer = Standing(10, 9);
  TPlayer* mate = Standing(10, 1);
  TEngine_Match::lastgoalscorer = scorer;
  scorer->facing = TPlayer::CDOWN;
  gGameTime = 600;   // inside the mate's window, but the scorer is not celebrating yet
  mate->DoCelebrations();
  EXPECT_EQ(mate->currentanim, TPlayer::animStand);
  // The scorer more than 5 yards from his destination waits.
  scorer->desx = 150;
  scorer->DoCelebrations();
  EXPECT_EQ(scorer->currentanim, TPlayer::animStand);
  scorer->desx = 149;
  scorer->DoCelebrations();
  EXPECT_EQ(scorer->currentanim, TPlayer::animCelebrate2);
  const struct { int time; int joins; } cases[] = {
      {500, 0}, {501, 1}, {999, 1}, {1000, 0}, {6501, 1}, {1200, 0}};
  for (const auto& c : cases) {
    mate->currentanim = TPlayer::animStand;
    gGameTime = c.time;
    mate->DoCelebrations();
    EXPECT_EQ(mate->currentanim == TPlayer::animCelebrate5, c.joins == 1) << c.time;
  }
}

TEST_F(PlayerCelebrations, ConcedingSideCommiseratesAtOnce) {
  TEngine_Match::state = 8;
  TEngine_Match::lastteamtoscoreid = 10;
  TPlayer* keeper = Standing(20, 0);
  TPlayer* p3 = Standing(20, 3);
  keeper->desx = 2000;   // far from his destination: still at once
  keeper->DoCelebrations();
  p3->DoCelebrations();
  EXPECT_EQ(keeper->currentanim, TPlayer::animCommiserate3);
  EXPECT_EQ(p3->currentanim, TPlayer::animCommiserate2);
  // Not on his feet: no new pose.
  TPlayer* down = Standing(20, 2);
  down->currentanim = TPlayer::animFall;
  down->DoCelebrations();
  EXPECT_EQ(down->currentanim, TPlayer::animFall);
  // An own goal: the recorded scorer is on the conceding side, so nobody celebrates.
  TPlayer* mate = Standing(10, 1);
  TEngine_Match::lastgoalscorer = p3;
  gGameTime = 700;
  mate->DoCelebrations();
  EXPECT_EQ(mate->currentanim, TPlayer::animStand);
}

TEST_F(PlayerCelebrations, MatchOverWinnersCelebrateLosersCommiserate) {
  TEngine_Match::state = 11;
  TPlayer* w = Standing(10, 4);
  TPlayer* lk = Standing(20, 0);
  TPlayer* l2 = Standing(20, 2);
  TPlayer* leaving = Standing(20, 5);
  leaving->x = leaving->desx = -500;
  // Level: nobody moves.
  for (TPlayer* p : {w, lk, l2, leaving}) p->DoCelebrations();
  for (TPlayer* p : {w, lk, l2, leaving}) EXPECT_EQ(p->currentanim, TPlayer::animStand);
  TEngine_Match::penscore1 = 5;
  TEngine_Match::penscore2 = 4;
  for (TPlayer* p : {w, lk, l2, leaving}) p->DoCelebrations();
  EXPECT_EQ(w->currentanim, TPlayer::animCelebrate5);
  EXPECT_EQ(lk->currentanim, TPlayer::animCommiserate4);
  EXPECT_EQ(l2->currentanim, TPlayer::animCommiserate2);   // kind 2 % 3 + 1 = 3
  EXPECT_EQ(leaving->currentanim, TPlayer::animStand);
  // Five yards or more from the destination: not yet.
  TPlayer* far = Standing(10, 3);
  far->desy = 150;
  far->DoCelebrations();
  EXPECT_EQ(far->currentanim, TPlayer::animStand);
}

TEST_F(PlayerCelebrations, ResetPutsEverybodyBackOnHisFeet) {
  TPlayer::ResetAnimationsAll();   // no list: nothing to do
  TPlayer* a = Standing(10, 1);
  TPlayer* b = Standing(20, 1);
  a->DoAnimCelebrate(5);
  b->DoAnimCommiserate(2);
  a->frame = 2;
  TPlayer::ResetAnimationsAll();
  for (TPlayer* p : {a, b}) {
    EXPECT_EQ(p->currentanim, TPlayer::animStand);
    EXPECT_EQ(p->frame, 0);
  }
}
