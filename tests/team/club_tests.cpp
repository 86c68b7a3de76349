// Sides: building them from nations and from replay frames, numbering and painting the squad
// with the loading bar, the attack direction, the forced position reset and the nearest-player
// search with its tie rules.
#include <memory>
#include <utility>

#include "match/engine_match.h"
#include "match/replay_file.h"
#include "platform/files.h"
#include "platform/pixmap.h"
#include "players/player.h"
#include "presentation/kit.h"
#include "startup/globals.h"
#include "team/club.h"
#include "team_fixture.h"
#include "nations/fixture.h"
#include "nations/nation.h"

namespace {

TNation* StubNation(int id, const std::string& tla) {
  TNation* n = TNation::New();
  n->id = id;
  n->name = "Nation " + std::to_string(id);
  n->tla = tla;
  n->gamerank = id;
  n->hShirt1 = "D01010", n->hShirt2 = "FFFFFF", n->hShorts = "101060", n->hSocks = "D01010";
  n->aShirt1 = "F0F0F0", n->aShirt2 = "000000", n->aShorts = "F0F0F0", n->aSocks = "202020";
  n->kShirt1 = "20C020", n->kShirt2 = "106010", n->kShorts = "000000", n->kSocks = "20C020";
  return n;
}

// A template of four 8x8 cells the player sheets can be cut from.
PixmapPtr SmallTemplate() {
  PixmapPtr templ = CreatePixmap(16, 16);
  std::fill(templ->pixels.begin(), templ->pixels.end(), 0xFFFFFFFFu);
  return templ;
}

class Club : public TeamTest {
 protected:
  std::vector<std::pair<int, int>> frames;   // loading frames: kind, percent
  void SetUp() override {
    TeamTest::SetUp();
    TClub::loadingFrame = [this](int kind, int percent) {
      frames.emplace_back(kind, percent);
      return 0;
    };
    TPlayer::spritew = TPlayer::spriteh = 8;
    TPlayer::spritec = 4;
  }
};

TEST_F(Club, TwoSidesFromNations) {
  TNation* home = StubNation(5, "HOM");
  TNation* away = StubNation(9, "AWY");
  TFixture fixture;
  TEngine_Match::fixture = &fixture;
  TEngine_Match::club1 = TClub::CreateClub(home, 0, 1);
  TEngine_Match::club2 = TClub::CreateClub(away, 1, 0);
  TClub& c1 = *TEngine_Match::club1;
  TClub& c2 = *TEngine_Match::club2;
  EXPECT_EQ(c1.id, 5);
  EXPECT_EQ(c1.name, "Nation 5");
  EXPECT_EQ(c1.tla, "HOM");
  EXPECT_EQ(c1.controller, 1);
  EXPECT_EQ(c2.controller, 0);
  ASSERT_TRUE(c1.kitplayer && c1.kitkeeper && c2.kitplayer && c2.kitkeeper);
  EXPECT_EQ(c1.kitplayer->newcol[1], "D01010");   // home shirt
  EXPECT_EQ(c2.kitplayer->newcol[1], "F0F0F0");   // away shirt
  EXPECT_EQ(c1.kitkeeper->newcol[1], "20C020");   // keeper's, with either choice
  EXPECT_EQ(c2.kitkeeper->newcol[1], "20C020");

  // Side 1's keeper kit and side 2's outfield kit can paint; the others cannot, so who was
  // painted with which kit shows in who has a sheet.
  c1.kitkeeper->pixmap = SmallTemplate();
  c1.kitplayer->pixmap = nullptr;
  c2.kitkeeper->pixmap = nullptr;
  c2.kitplayer->pixmap = SmallTemplate();
  for (TClub* c : {&c1, &c2}) {
    c->CreateSquad(10);
    c->SelectTeam();
    c->PaintSquad();
    c->LoadTactics(0, 1);
  }
  ASSERT_EQ(c1.squad.size(), 11u);
  ASSERT_EQ(c2.squad.size(), 11u);
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(c1.squad[size_t(i)]->id, i + 1);
    EXPECT_EQ(c2.squad[size_t(i)]->id, i + 12);
    EXPECT_EQ(c1.squad[size_t(i)]->teamid, 5);
    EXPECT_EQ(c2.squad[size_t(i)]->teamid, 9);
    EXPECT_EQ(c1.squad[size_t(i)]->selectionno, i);
    EXPECT_EQ(c2.squad[size_t(i)]->selectionno, i);
    EXPECT_EQ(c1.squad[size_t(i)]->imgPlayer != nullptr, i == 0);
    EXPECT_EQ(c2.squad[size_t(i)]->imgPlayer != nullptr, i != 0);
  }
  std::vector<std::pair<int, int>> expected;
  for (int side = 0; side < 2; ++side)
    for (int k = 1; k <= 11; ++k) expected.emplace_back(1, 9 * k);
  EXPECT_EQ(frames, expected);
  ASSERT_TRUE(c1.formation);
  EXPECT_EQ(c1.formation->name, "4-4-2 A");   // index 0 reads as the default name
  TEngine_Match::fixture = nullptr;
}

TEST_F(Club, KitChoicesFlagsAndEmptySquads) {
  TNation* n = StubNation(3, "../Evil");
  CreateDir(gAppLoc + "Media/Images/Nations", 1);
  PixmapPtr flag0 = CreatePixmap(6, 4);
  EXPECT_TRUE(SavePixmapPNG(flag0, gAppLoc + "Media/Images/Nations/Flag0.png"));
  PixmapPtr own = CreatePixmap(10, 8);
  EXPECT_TRUE(SavePixmapPNG(own, gAppLoc + "Media/Images/Nations/ABC.png"));
  auto odd = TClub::CreateClub(n, 7, 0);   // a kit choice only a broken replay file holds
  ASSERT_TRUE(odd->kitplayer);
  EXPECT_EQ(odd->kitplayer->newcol[1], "D01010");
  ASSERT_TRUE(odd->imgFlag);   // the code is not a plain code: the placeholder
  EXPECT_EQ(odd->imgFlag->frames[0]->width, 6);
  EXPECT_EQ(odd->imgFlag->handleX, 3);
  n->tla = "ABC";
  auto good = TClub::CreateClub(n, 0, 0);
  ASSERT_TRUE(good->imgFlag);
  EXPECT_EQ(good->imgFlag->frames[0]->width, 10);

  // An empty squad paints no loading frames; ten players count in tens.
  good->PaintSquad();
  EXPECT_TRUE(frames.empty());
  good->CreateSquad(9);
  good->PaintSquad();
  ASSERT_EQ(frames.size(), 10u);
  EXPECT_EQ(frames.front(), std::make_pair(0, 10));
  EXPECT_EQ(frames.back(), std::make_pair(0, 100));
}

TEST_F(Club, ReplaySquadTakesEachPlayerOnceWithAllHisFrames) {
  TReplay replay;
  replay.playerframes.emplace();
  for (int t = 1; t <= 3; ++t) {
    for (int id = 1; id <= 22; ++id) {
      TReplayFrame frame;
      frame.frametime = t;
      frame.id = id;
      frame.clubid = id <= 11 ? 4 : 8;
      replay.playerframes->push_back(frame);
    }
  }
  TClub side1, side2;
  side1.id = 4;
  side2.id = 8;
  side1.CreateReplaySquad(&replay);
  side2.CreateReplaySquad(&replay);
  ASSERT_EQ(side1.squad.size(), 11u);
  ASSERT_EQ(side2.squad.size(), 11u);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(side1.squad[size_t(i)]->id, i + 1);
    EXPECT_EQ(side2.squad[size_t(i)]->id, i + 12);
    EXPECT_EQ(side2.squad[size_t(i)]->teamid, 8);
    EXPECT_EQ(side1.squad[size_t(i)]->replayframes.size(), 3u);
  }
  side1.CreateReplaySquad(nullptr);
  EXPECT_TRUE(side1.squad.empty());
}

TEST_F(Club, AttackDirectionByHalf) {
  TClub& c1 = MakeSide(1, 1);
  TClub& c2 = MakeSide(2, 2);
  TClub stranger;
  stranger.id = 30;
  struct Case { int half, side1, side2; };
  const Case cases[] = {{1, -1, 1}, {2, 1, -1}, {3, -1, 1}, {4, 1, -1}, {5, -1, -1}, {0, -1, -1}, {9, -1, -1}};
  for (const Case& c : cases) {
    TEngine_Match::half = c.half;
    EXPECT_EQ(c1.GetShootingDirection(), c.side1) << c.half;
    EXPECT_EQ(c2.GetShootingDirection(), c.side2) << c.half;
    EXPECT_EQ(stranger.GetShootingDirection(), c.side2) << c.half;   // not side 1: side 2's column
  }
}

TEST_F(Club, ForcePositionResetPutsEveryoneOnHisDestination) {
  TClub& c = MakeSide(1, 1);
  TPlayer* p = c.squad[3];
  p->x = 5, p->y = 6, p->z = 7, p->zvel = 2, p->xvel = 1, p->yvel = -1;
  p->desx = 100, p->desy = -200;
  p->currentanim = TPlayer::animRun;
  p->frame = 4;
  LogRecorder log;
  c.ForcePositionReset();
  EXPECT_EQ(p->x, 100);
  EXPECT_EQ(p->y, -200);
  EXPECT_EQ(p->oldx, 100);
  EXPECT_EQ(p->oldy, -200);
  EXPECT_EQ(p->xvel, 0);
  EXPECT_EQ(p->yvel, 0);
  EXPECT_EQ(p->z, 7);
  EXPECT_EQ(p->zvel, 2);
  EXPECT_EQ(p->currentanim, TPlayer::animStand);
  EXPECT_EQ(p->frame, 0);
  EXPECT_EQ(log.lines, std::vector<std::string>{"ForcePositionReset"});
}

TEST_F(Club, NearestPlayerTieAndSkipRules) {
  TClub& c = MakeSide(1, 1);
  for (TPlayer* p : c.squad) p->x = 5000;   // far away unless placed
  auto place = [&](int sel, float x, float y) {
    TPlayer* p = BySelection(c, sel);
    p->x = x;
    p->y = y;
    return p;
  };
  // 10.7 met first stays against 10.2 (not below the whole 10); 9.9 displaces it.
  TPlayer* a = place(1, 10.7f, 0);
  place(2, 10.2f, 0);
  EXPECT_EQ(c.GetPlayerNearestToXY(0, 0, 0, nullptr, 0), a);
  TPlayer* b = place(3, 0, 9.9f);
  EXPECT_EQ(c.GetPlayerNearestToXY(0, 0, 0, nullptr, 0), b);
  // Excluded, off the pitch, not on his feet, or the keeper without leave: passed over.
  EXPECT_EQ(c.GetPlayerNearestToXY(0, 0, 0, b, 0), a);
  b->selectionno = 50;
  EXPECT_EQ(c.GetPlayerNearestToXY(0, 0, 0, nullptr, 0), a);
  a->currentanim = TPlayer::animSlide;
  TPlayer* second = BySelection(c, 2);
  EXPECT_EQ(c.GetPlayerNearestToXY(0, 0, 0, nullptr, 0), second);
  TPlayer* keeper = place(0, 1, 1);
  EXPECT_EQ(c.GetPlayerNearestToXY(0, 0, 0, nullptr, 0), second);
  EXPECT_EQ(c.GetPlayerNearestToXY(0, 0, 1, nullptr, 0), keeper);

  // Goal-side weighting: 7 units away but not goal-side counts as 14 against 12.
  TClub& d = MakeSide(2, 2);
  for (TPlayer* p : d.squad) p->x = 5000;
  TPlayer* near = BySelection(d, 4);
  near->x = 7, near->y = 0, near->goalside = 0;
  TPlayer* gs = BySelection(d, 5);
  gs->x = 12, gs->y = 0, gs->goalside = 1;
  EXPECT_EQ(d.GetPlayerNearestToXY(0, 0, 0, nullptr, 1), gs);
  EXPECT_EQ(d.GetPlayerNearestToXY(0, 0, 0, nullptr, 0), near);
  // Nobody on his feet: none.
  for (TPlayer* p : d.squad) p->currentanim = TPlayer::animFall;
  EXPECT_EQ(d.GetPlayerNearestToXY(0, 0, 1, nullptr, 0), nullptr);
}

TEST_F(Club, LoadTacticsDuringAMatchMovesNobody) {
  CopyShippedTactics();
  TClub& c = MakeSide(1, 1);
  c.squad[4]->x = 33;
  c.squad[4]->desx = 44;
  c.LoadTactics(6, 0);
  EXPECT_EQ(c.formation->name, "4-3-3");
  EXPECT_EQ(c.tactics, 6);
  EXPECT_EQ(c.squad[4]->x, 33);
  EXPECT_EQ(c.squad[4]->desx, 44);
}

}  // namespace
