// Lookups: the attack direction over the halves for both sides and neither, the side and the
// human number, players by id and the human's player, the distance to a line, the quick shot's
// aim and kind, and the list order of Compare with ties broken by id.
#include <gtest/gtest.h>

#include <algorithm>

#include "match/engine_match.h"
#include "match/joy.h"
#include "platform/system.h"
#include "player_fixture.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "team/club.h"

namespace {

class PlayerLookups : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    side1 = &MakeSide(1, 4);
    side2 = &MakeSide(2, 7);
  }
  TClub* side1 = nullptr;
  TClub* side2 = nullptr;
};

}  // namespace

TEST_F(PlayerLookups, AttackDirectionOverTheHalves) {
  struct Case { int teamid, selectionno, half, direction; };
  const Case cases[] = {
      {4, 3, 1, -1}, {4, 3, 2, 1}, {4, 3, 3, -1}, {4, 3, 4, 1}, {4, 3, 5, -1}, {4, 0, 5, 1},
      {7, 3, 1, 1},  {7, 3, 2, -1}, {7, 3, 3, 1}, {7, 3, 4, -1}, {7, 3, 5, -1}, {7, 0, 5, 1},
      {4, 0, 1, -1}, {7, 0, 2, -1},  // keepers follow their side in halves 1 to 4
      {9, 3, 1, -1}, {9, 0, 1, 1},  {9, 0, 2, 1}, {9, 3, 0, -1}, {4, 3, 0, -1}, {4, 0, 6, 1},
  };
  TPlayer* p = AddPlayer(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.teamid << " " << c.selectionno << " " << c.half);
    p->teamid = c.teamid;
    p->selectionno = c.selectionno;
    TEngine_Match::half = c.half;
    EXPECT_EQ(p->GetShootingDirection(), c.direction);
  }
  // Both sides with one id: side 1's rule; no side 1: its id counts as 0.
  side2->id = 4;
  TEngine_Match::half = 1;
  p->teamid = 4;
  EXPECT_EQ(p->GetShootingDirection(), -1);
  TEngine_Match::club1 = nullptr;
  p->teamid = 0;
  EXPECT_EQ(p->GetShootingDirection(), -1);
  TEngine_Match::half = 2;
  EXPECT_EQ(p->GetShootingDirection(), 1);
}

TEST_F(PlayerLookups, SidesHumansAndIds) {
  TPlayer* a = AddPlayer(4);
  TPlayer* b = AddPlayer(7);
  TPlayer* c = AddPlayer(9);
  EXPECT_EQ(a->GetMyClub(), side1);
  EXPECT_EQ(b->GetMyClub(), side2);
  EXPECT_EQ(c->GetMyClub(), nullptr);

  const struct { int c1, c2, a, b; } humans[] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 1}};
  for (const auto& h : humans) {
    side1->controller = h.c1;
    side2->controller = h.c2;
    EXPECT_EQ(a->GetHumanNumber(), h.a);
    EXPECT_EQ(b->GetHumanNumber(), h.b);
  }
  TEngine_Match::club2 = nullptr;
  EXPECT_EQ(b->GetHumanNumber(), 0);

  EXPECT_EQ(TPlayer::GetHumanPlayer(), nullptr);
  c->controller = 1;
  b->controller = 1;
  EXPECT_EQ(TPlayer::GetHumanPlayer(), b);   // the first in list order

  c->id = b->id;   // two of one id: the earlier in the list
  EXPECT_EQ(TPlayer::GetPlayerById(b->id), b);
  EXPECT_EQ(TPlayer::GetPlayerById(a->id), a);
  EXPECT_EQ(TPlayer::GetPlayerById(99), nullptr);
}

TEST_F(PlayerLookups, DistanceToALine) {
  TEngine_Match::half = 1;
  TPlayer* p = AddPlayer(4);   // side 1 in half 1 attacks -y
  p->y = -37.5f;
  p->x = 999;
  EXPECT_FLOAT_EQ(p->GetDistanceToByLine(2), 37.5f);
  EXPECT_FLOAT_EQ(p->GetDistanceToByLine(-1), 37.5f);
  EXPECT_FLOAT_EQ(p->GetDistanceToByLine(0), TPitch::goalline + 37.5f);
  EXPECT_FLOAT_EQ(p->GetDistanceToByLine(1), TPitch::goalline - 37.5f);
}

TEST_F(PlayerLookups, QuickShotAimAndKind) {
  TEngine_Match::half = 1;
  TPlayer* p = AddPlayer(4);   // attacks -y
  p->directiontogoal_opp = 270;
  p->distancetogoal_opp = static_cast<int>(TPitch::Yards(50));
  p->joy.axis_x = 1;
  p->joy.axis_y = 0.6f;
  EXPECT_EQ(p->GetQuickShotDirection(), 280);   // no spread at 50 yards; +x turns the aim
  EXPECT_EQ(p->GetQuickShotType(), 1);          // pulled away from the goal: a pass
  p->joy.axis_y = 0.5f;
  EXPECT_EQ(p->GetQuickShotType(), 2);
  TEngine_Match::half = 2;                       // now attacking +y
  p->directiontogoal_opp = 355;
  EXPECT_EQ(p->GetQuickShotDirection(), 345);
  p->directiontogoal_opp = 5;
  p->joy.axis_x = -1;
  EXPECT_EQ(p->GetQuickShotDirection(), 15);
  p->joy.axis_y = -0.6f;
  EXPECT_EQ(p->GetQuickShotType(), 1);
  p->distancetogoal_opp += 1;
  EXPECT_EQ(p->GetQuickShotType(), 3);           // beyond 50 yards: a lob
  SeedRnd(8);
  int spread = Rand(-20, 20);
  SeedRnd(8);
  EXPECT_EQ(p->GetQuickShotDirection(), 5 + spread + 10);
}

TEST_F(PlayerLookups, CompareByKeyWithTiesById) {
  TPlayer* a = AddPlayer(4);
  TPlayer* b = AddPlayer(4);
  TPlayer* c = AddPlayer(4);
  a->selectionno = 50;
  b->selectionno = 2;
  c->selectionno = 50;
  a->distancetoball = 30;
  a->goalside = 1;
  b->distancetoball = 20;
  b->goalside = 0;   // 40 once doubled
  c->distancetoball = 35;
  c->goalside = 1;
  a->distancetometaball = 3;
  b->distancetometaball = 2;
  c->distancetometaball = 1;

  auto order = [](int key, bool descending) {
    TPlayer::sortby = key;
    std::vector<TPlayer*> v;
    for (auto& p : *TPlayer::list) v.push_back(p.get());
    std::reverse(v.begin(), v.end());   // the result must not depend on the starting order
    std::stable_sort(v.begin(), v.end(), [descending](TPlayer* x, TPlayer* y) {
      int r = x->Compare(*y);
      return descending ? r > 0 : r < 0;
    });
    std::vector<int> ids;
    for (TPlayer* p : v) ids.push_back(p->id);
    return ids;
  };
  using Ids = std::vector<int>;
  EXPECT_EQ(order(6, false), (Ids{1, 2, 3}));
  EXPECT_EQ(order(13, false), (Ids{2, 1, 3}));
  EXPECT_EQ(order(13, true), (Ids{3, 1, 2}));   // a descending sort reverses the tie too
  EXPECT_EQ(order(14, false), (Ids{2, 1, 3}));
  EXPECT_EQ(order(15, false), (Ids{3, 2, 1}));
  EXPECT_EQ(order(16, false), (Ids{1, 3, 2}));  // 30 goal-side before 20 doubled to 40
  EXPECT_EQ(order(0, false), (Ids{1, 2, 3}));   // any other key: creation order
  EXPECT_EQ(a->Compare(*a), 0);
  TPlayer::sortby = 13;
  EXPECT_EQ(a->Compare(*c), -1);
  EXPECT_EQ(c->Compare(*a), 1);
}
