// Twenty-two players from two sides, run headless on the fake clock: they walk out from the
// tunnel side of the pitch to their places, then turn and run to targets across the pitch,
// with every position finite and on the pitch once they have arrived.
#include <gtest/gtest.h>

#include <cmath>

#include "core/maths.h"
#include "match/engine_match.h"
#include "platform/system.h"
#include "player_fixture.h"
#include "players/player.h"
#include "presentation/draw_list.h"
#include "presentation/pitch.h"
#include "shell/shell.h"
#include "team/club.h"
#include "nations/nation.h"

namespace {

class PlayerRun : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    WriteEngineFile(ShippedEngineFile());
    TPlayer::SetUp();
    for (int id : {5, 9}) {
      TNation* n = TNation::New();
      n->id = id;
      n->gamerank = id;
      n->primaryskin = 1;
      n->secondaryskin = 2;
    }
    MakeSide(1, 5);
    MakeSide(2, 9);
    TEngine_Match::half = 1;
    SeedRnd(2026);
    for (TClub* side : {TEngine_Match::club1.get(), TEngine_Match::club2.get()}) {
      side->CreateSquad(10);
      side->SelectTeam();
    }
  }
  void TearDown() override {
    TNation::ResetForTests();
    PlayerTest::TearDown();
  }
  // Runs updates of 16 ms until every player is within reach of his destination.
  int RunUntilArrived(int maxUpdates) {
    for (int n = 1; n <= maxUpdates; ++n) {
      gGameTime += 16;
      TPlayer::UpdateAll();
      bool arrived = true;
      for (auto& p : *TPlayer::list) {
        EXPECT_TRUE(std::isfinite(p->x) && std::isfinite(p->y) && std::isfinite(p->z));
        if (GetDistance(p->x, p->y, p->desx, p->desy) > 3 || p->speed > 0.2f) arrived = false;
      }
      if (arrived) return n;
    }
    return 0;
  }
  void ExpectAllOnThePitch() {
    for (auto& p : *TPlayer::list) {
      SCOPED_TRACE(p->id);
      EXPECT_LE(std::fabs(p->x), TPitch::sideline);
      EXPECT_LE(std::fabs(p->y), TPitch::goalline);
      EXPECT_EQ(p->z, 0);
    }
  }
};

}  // namespace

TEST_F(PlayerRun, TwentyTwoPlayersWalkOutTurnAndRunToTargets) {
  ASSERT_EQ(TPlayer::list->size(), 22u);
  EXPECT_EQ(TEngine_Match::club1->squad.size(), 11u);
  EXPECT_EQ(TEngine_Match::club2->squad.front()->id, 12);
  // The tunnel: a line beyond the -x touch line. Places: two halves, three rows each.
  for (auto& p : *TPlayer::list) {
    int i = p->id - 1;
    int side = i < 11 ? 0 : 1;
    int k = i % 11;
    p->x = p->oldx = -TPitch::sideline - TPitch::Yards(10);
    p->y = p->oldy = static_cast<float>(side == 0 ? -10 - 6 * k : 10 + 6 * k);
    p->desx = static_cast<float>(-TPitch::sideline / 2 + (k % 4) * TPitch::sideline / 3);
    p->desy = static_cast<float>((side == 0 ? 1 : -1) * (TPitch::goalline / 6) * (1 + k / 4));
  }
  gGameTime = 1000;
  TEngine_Match::state = 0;
  int walkout = RunUntilArrived(3000);
  EXPECT_GT(walkout, 0);
  ExpectAllOnThePitch();
  for (auto& p : *TPlayer::list) EXPECT_EQ(p->currentanim, TPlayer::animStand);

  // Targets across the pitch, mirrored: everybody turns round and runs, picking up pace.
  TEngine_Match::state = 11;
  for (auto& p : *TPlayer::list) {
    p->desx = -p->x;
    p->desy = -p->y;
  }
  float fastest = 0;
  for (int n = 0; n < 150; ++n) {
    gGameTime += 16;
    TPlayer::UpdateAll();
    for (auto& p : *TPlayer::list) fastest = std::max(fastest, p->speed);
    if (n == 40) {
      // Turned round: each heads for his new target.
      for (auto& p : *TPlayer::list) {
        float want = GetDirection(p->x, p->y, p->desx, p->desy);
        EXPECT_LT(GetDiffBetweenTwoAngles(p->direction, want, 1), 10) << p->id;
      }
    }
  }
  // Past 1.5 s of straight running outfield players reach full pace: beyond the jog.
  float jog = TPlayer::acceleration * TPlayer::joggingspeed * TPlayer::fric / (1 - TPlayer::fric);
  EXPECT_GT(fastest, jog);
  for (auto& p : *TPlayer::list) {
    if (p->speed > 0.5f) {
      EXPECT_EQ(p->currentanim, TPlayer::animRun) << p->id;
    }
  }
  EXPECT_GT(RunUntilArrived(3000), 0);
  ExpectAllOnThePitch();
  // Drawn mid-step: a body and a shadow each, between where they were and where they are.
  ImagePtr sheet = CreateImage(4, 4, 192);
  for (auto& p : *TPlayer::list) p->imgPlayer = sheet;
  TDrawOb::list.reset();
  TPlayer::RenderAll(0.5f);
  ASSERT_TRUE(TDrawOb::list);
  EXPECT_EQ(TDrawOb::list->size(), 44u);
  for (const TDrawOb& ob : *TDrawOb::list) {
    EXPECT_TRUE(std::isfinite(ob.x) && std::isfinite(ob.y));
    EXPECT_GE(ob.frame, 0);
    EXPECT_LT(ob.frame, 192);
  }
  for (auto& p : *TPlayer::list) {
    EXPECT_LT(GetDistance(p->x, p->y, p->desx, p->desy), 3) << p->id;
  }
}
