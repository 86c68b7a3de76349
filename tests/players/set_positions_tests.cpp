// Set positions: the tunnel line-up and the huddle, the shoot-out lines, the lap of honour and
// the walk-off, and the readiness test of a restart.
#include <gtest/gtest.h>

#include <cmath>

#include "ball/ball.h"
#include "core/maths.h"
#include "launcher/launcher.h"
#include "match/engine_match.h"
#include "player_fixture.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "shell/shell.h"
#include "team/club.h"
#include "support/match_settings_edit.h"

namespace {
// Side 1 (id 10) attacks -y in the first half, side 2 (id 20) +y.
class PlayerSetPositions : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    MakeSide(1, 10);
    MakeSide(2, 20);
    TPitch::penspoty = 680;
    SetMatchSetting(&TMatchSettings::lowDetail, 0);
  }
  void TearDown() override {
    SetMatchSetting(&TMatchSettings::lowDetail, 0);
    PlayerTest::TearDown();
  }
};
}  // namespace

TEST_F(PlayerSetPositions, TunnelSlotsInBothDetailLevels) {
  TPlayer* k1 = AddPlayer(10, 0);
  TPlayer* k2 = AddPlayer(20, 0);
  TPlayer* off = AddPlayer(20, 50);
  TPlayer* p7 = AddPlayer(10, 7);
  const struct { int low; TPlayer* p; float x, y; } cases[] = {
      {0, k1, -900, -75}, {0, k2, -900, -105}, {0, off, -1020, -105}, {0, p7, -970, -75},
      {1, k1, -700, 15},  {1, k2, -700, -15},  {1, off, -820, -15},   {1, p7, -770, 15}};
  for (const auto& c : cases) {
    SetMatchSetting(&TMatchSettings::lowDetail, c.low);
    c.p->x = c.p->y = 3;
    c.p->GetTunnelPosition(1);
    EXPECT_FLOAT_EQ(c.p->desx, c.x) << c.low << " " << c.p->selectionno;
    EXPECT_FLOAT_EQ(c.p->desy, c.y) << c.low << " " << c.p->selectionno;
    EXPECT_FLOAT_EQ(c.p->x, c.x);
    EXPECT_FLOAT_EQ(c.p->y, c.y);
  }
}

TEST_F(PlayerSetPositions, WalkingToTheTunnelGoesOutTenYardsFirst) {
  TPlayer* p = AddPlayer(20, 3);
  p->x = 0;
  p->y = 200;
  p->GetTunnelPosition(0);
  EXPECT_FLOAT_EQ(p->desx, -600);
  EXPECT_FLOAT_EQ(p->desy, -105);
  EXPECT_FLOAT_EQ(p->x, 0);   // flag 0 never places
  p->x = -601;
  p->GetTunnelPosition(0);
  EXPECT_FLOAT_EQ(p->desx, -930);
  // SetTunnelPositionAll places everybody on his slot.
  AddPlayer(10, 0)->x = 40;
  TPlayer::SetTunnelPositionAll();
  for (size_t i = 0; i < TPlayer::ListSize(); ++i) {
    TPlayer* q = TPlayer::ListAt(i);
    EXPECT_FLOAT_EQ(q->x, q->desx);
    EXPECT_FLOAT_EQ(q->y, q->desy);
    EXPECT_LT(q->x, -TPitch::sideline);
  }
}

TEST_F(PlayerSetPositions, HuddleRingInExtraTimeBreaks) {
  TPlayer* k = AddPlayer(20, 0);
  TPlayer* p10 = AddPlayer(20, 10);
  TPlayer* off = AddPlayer(20, 50);
  TEngine_Match::half = 3;
  int d = k->GetShootingDirection();
  int hx = 0, hy = 0;
  k->GetHuddlePosition(hx, hy);
  EXPECT_EQ(hx, -425);
  EXPECT_EQ(hy, -d * 75);
  for (int half : {3, 4}) {
    TEngine_Match::half = half;
    TEngine_Match::matchmin = 119;
    k->GetHuddlePosition(hx, hy);
    k->GetTunnelPosition(0);
    EXPECT_FLOAT_EQ(k->desx, static_cast<float>(hx + 30));
    EXPECT_FLOAT_EQ(k->desy, static_cast<float>(hy));
    p10->GetTunnelPosition(0);
    EXPECT_FLOAT_EQ(p10->desx, static_cast<float>(static_cast<int>(hx + 30 * Cos(320))));
    EXPECT_FLOAT_EQ(p10->desy, static_cast<float>(static_cast<int>(hy + 30 * Sin(320))));
    off->x = -2000;
    off->GetTunnelPosition(0);
    EXPECT_FLOAT_EQ(off->desx, -1020);   // no place in the huddle
  }
  // Minute 120, or another half, gives the line-up.
  const struct { int half, minute; } lineup[] = {{3, 120}, {4, 125}, {2, 80}, {5, 120}};
  for (const auto& c : lineup) {
    TEngine_Match::half = c.half;
    TEngine_Match::matchmin = c.minute;
    k->x = -2000;
    k->GetTunnelPosition(0);
    EXPECT_FLOAT_EQ(k->desx, -900) << c.half << " " << c.minute;
  }
}

TEST_F(PlayerSetPositions, ShootOutLinesAndTheTaker) {
  TEngine_Match::half = 5;
  TEngine_Match::state = 9;
  TPlayer* a3 = AddPlayer(10, 3);
  TPlayer* b3 = AddPlayer(20, 3);
  TPlayer* boff = AddPlayer(20, 50);
  TPlayer* keeper = AddPlayer(20, 0);
  keeper->desx = 7;
  keeper->desy = 8;
  // The keeper is placed by his own positioning: the centre of the shoot-out goal line.
  const struct { TPlayer* p; float x, y; } cases[] = {
      {a3, -80, -100}, {b3, 80, -100}, {boff, 550, -100}, {keeper, 0, -800}};
  for (const auto& c : cases) {
    c.p->GetShootOutPosition();
    EXPECT_FLOAT_EQ(c.p->desx, c.x);
    EXPECT_FLOAT_EQ(c.p->desy, c.y);
  }
  TBall* b = MakeActiveBall(0, 680);
  b->setpiecex = 0;
  b->setpiecey = 680;
  b->setpiecetaker = b3;
  b3->joy.direction = 90;   // aiming at +y: stands half a yard toward -y
  b3->GetShootOutPosition();
  EXPECT_NEAR(b3->desx, 0, 1e-3);
  EXPECT_NEAR(b3->desy, 675, 1e-3);
  b3->joy.direction = 0;
  b3->GetShootOutPosition();
  EXPECT_NEAR(b3->desx, -5, 1e-3);
  EXPECT_NEAR(b3->desy, 680, 1e-3);
}

TEST_F(PlayerSetPositions, LapOfHonourLegsAndTheWalkOff) {
  TEngine_Match::state = 11;
  TEngine_Match::half = 5;
  TEngine_Match::celebratestarttime = 1000;
  TEngine_Match::scoreteam1 = 2;
  TEngine_Match::scoreteam2 = 1;
  TPlayer* w = AddPlayer(10, 4);   // winner, d = -1 in half 5 for a non-keeper
  TPlayer* l = AddPlayer(20, 4);
  int d = w->GetShootingDirection();
  const float s = 510, Y = 40, ps = 680;
  const struct { int t; float x, y; } legs[] = {
      {0, s * d + Y, -ps},     {9999, s * d + Y, -ps},  {10000, -s * d, -ps + Y},
      {19999, -s * d, -ps + Y}, {20000, -s * d + Y, ps}, {30000, s * d, ps + Y},
      {39999, s * d, ps + Y},   {40000, s * d + Y, -ps}};   // 40000 itself: lap again
  for (const auto& c : legs) {
    gGameTime = 1000 + c.t;
    w->GetMatchOverPosition();
    EXPECT_FLOAT_EQ(w->desx, c.x) << c.t;
    EXPECT_FLOAT_EQ(w->desy, c.y) << c.t;
  }
  // After forty seconds everybody walks off to the tunnel.
  w->x = -2000;
  gGameTime = 41001;
  w->GetMatchOverPosition();
  EXPECT_FLOAT_EQ(w->desx, -940);
  // The ball in the positive half mirrors the lap in y.
  TBall* b = MakeActiveBall(0, 10);
  gGameTime = 1000 + 500;
  w->currentanim = TPlayer::animRun;
  w->frame = 3;
  w->GetMatchOverPosition();
  EXPECT_FLOAT_EQ(w->desy, ps);
  EXPECT_EQ(w->currentanim, TPlayer::animStand);   // destination changed: stands afresh
  EXPECT_EQ(w->frame, 0);
  w->currentanim = TPlayer::animRun;
  w->GetMatchOverPosition();
  EXPECT_EQ(w->currentanim, TPlayer::animRun);     // unchanged destination leaves him be
  b->y = -10;
  // Losers keep their destination for six seconds, then walk off.
  l->x = -2000;
  l->desx = 11;
  l->desy = 12;
  gGameTime = 7000;
  l->GetMatchOverPosition();
  EXPECT_FLOAT_EQ(l->desx, 11);
  gGameTime = 7001;
  l->GetMatchOverPosition();
  EXPECT_FLOAT_EQ(l->desx, -940);
}

TEST_F(PlayerSetPositions, LevelMatchWalksOffAtOnceToTheHuddleAfterNormalTime) {
  TEngine_Match::state = 11;
  TEngine_Match::half = 3;
  TEngine_Match::matchmin = 90;
  TEngine_Match::celebratestarttime = 1000;
  gGameTime = 1001;
  TPlayer* p = AddPlayer(10, 0);
  p->GetMatchOverPosition();
  int hx = 0, hy = 0;
  p->GetHuddlePosition(hx, hy);
  EXPECT_FLOAT_EQ(p->desx, static_cast<float>(hx + 30));
  EXPECT_FLOAT_EQ(p->desy, static_cast<float>(hy));
}

TEST_F(PlayerSetPositions, ReadinessOfPlayers) {
  EXPECT_EQ(TPlayer::AllPlayersReadyByPlace(), 1);   // no list at all
  TPlayer* p = AddPlayer(10, 2);
  TPlayer* off = AddPlayer(10, 50);
  p->desx = 100;
  p->desy = 0;
  off->desx = 0;
  off->x = -500;
  const struct { float px; int ready; } cases[] = {{75, 0}, {75.01f, 1}, {100, 1}};
  for (const auto& c : cases) {
    p->x = c.px;
    EXPECT_EQ(p->PlayerReady(), c.ready) << c.px;
  }
  EXPECT_EQ(off->PlayerReady(), 0);   // on the touch line, not beyond it
  EXPECT_EQ(TPlayer::AllPlayersReadyByPlace(), 0);
  off->x = -500.5f;
  EXPECT_EQ(off->PlayerReady(), 1);   // wherever his destination is
  EXPECT_EQ(TPlayer::AllPlayersReadyByPlace(), 1);
}
