// Creation: the draws from the one generator in their order (skin, boots, gloves, pace), the
// skills worked from the nation's rank, ids counted on the list, replay players, an unknown
// nation, painting a sheet and the fixed step order of an update.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/colour.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "match/joy.h"
#include "match/match_state.h"
#include "match/replay_frame.h"
#include "platform/audio.h"
#include "platform/system.h"
#include "player_fixture.h"
#include "players/player.h"
#include "presentation/kit.h"
#include "shell/shell.h"
#include "presentation/pitch.h"
#include "nations/nation.h"

namespace {

class PlayerCreation : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    AddNation(1, 1, 2, 4);
    AddNation(2, 32, 0, 1);
    AddNation(3, 16, 3, 3);
    AddNation(4, 3, 1, 2);
  }
  void TearDown() override {
    TNation::ResetForTests();
    PlayerTest::TearDown();
  }
  static void AddNation(int id, int gamerank, int primary, int secondary) {
    TNation* n = TNation::New();
    n->id = id;
    n->gamerank = gamerank;
    n->primaryskin = primary;
    n->secondaryskin = secondary;
  }
  // A seed whose fourth draw, the pace step, is d.
  static int SeedForPaceStep(int d) {
    for (int seed = 1; seed < 100000; ++seed) {
      SeedRnd(seed);
      Rand(1, 5);
      Rand(1, 9);
      Rand(1, 4);
      if (Rand(-10, 10) == d) return seed;
    }
    return 0;
  }
};

}  // namespace

TEST_F(PlayerCreation, DrawsSkinBootsGlovesThenPaceInThatOrder) {
  const char* gloves[] = {"404040", "FFFFFF", "2D00EA", "EA0005"};
  for (int seed : {1, 2, 3, 77, 1234, 99999}) {
    SCOPED_TRACE(seed);
    SeedRnd(seed);
    int skin = Rand(1, 5);
    std::string boots = GetRandHexColour();
    int glove = Rand(1, 4);
    int d = Rand(-10, 10);
    int next = Rand(1, 1000);

    Match().players = TPlayerState{};
    TPlayer::SetUp();
    SeedRnd(seed);
    TPlayer* p = TPlayer::CreatePlayer(1);
    EXPECT_EQ(p->skincol, skin >= 3 ? 2 : 4);
    EXPECT_EQ(p->bootcol, boots);
    EXPECT_EQ(p->glovecol, gloves[glove - 1]);
    const double k = TPlayer::acceleration * static_cast<double>(0.15f) / 20.0;
    EXPECT_FLOAT_EQ(p->pace, static_cast<float>(TPlayer::acceleration + d * k));
    EXPECT_EQ(p->haircol, -1);
    EXPECT_EQ(Rand(1, 1000), next);   // exactly four draws
  }
}

TEST_F(PlayerCreation, SkillsFromTheNationsRank) {
  // acceleration 10 and slidevelocity 2 for this test's engine file.
  WriteEngineFile("acceleration=10\r\nslidevelocity=2\r\n" + PlayerEngineFile());
  struct Case {
    int nation, d;
    float pace, dribbling, tackling, skill;
  };
  const Case cases[] = {
      {1, 0, 10, 9.4f, 2.1875f, 0},      // the best nation, no pace spread
      {2, 10, 10.75f, 9.55f, 1.8f, 16},  // the 32nd, fastest draw
      {2, -10, 9.25f, 8.05f, 1.8f, 16},
      {3, 0, 10, 9.1f, 2, 8},            // rank 16: tackling equals slidevelocity
      {4, 0, 10, 9.3625f, 2.1625f, 1},   // rank 3: skills 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nation << " " << c.d);
    Match().players = TPlayerState{};
    TPlayer::SetUp();
    ASSERT_FLOAT_EQ(TPlayer::acceleration, 10);
    int seed = SeedForPaceStep(c.d);
    ASSERT_NE(seed, 0);
    SeedRnd(seed);
    TPlayer* p = TPlayer::CreatePlayer(c.nation);
    EXPECT_NEAR(p->pace, c.pace, 1e-5);
    EXPECT_NEAR(p->dribbling, c.dribbling, 1e-5);
    EXPECT_NEAR(p->tackling, c.tackling, 1e-6);
    EXPECT_EQ(p->passing, c.skill);
    EXPECT_EQ(p->shooting, c.skill);
  }
}

TEST_F(PlayerCreation, IdsCountOnTheListForTwoSides) {
  for (int i = 0; i < 11; ++i) TPlayer::CreatePlayer(1);
  for (int i = 0; i < 11; ++i) TPlayer::CreatePlayer(2);
  ASSERT_EQ(TPlayer::list->size(), 22u);
  for (int i = 0; i < 22; ++i) {
    const TPlayer& p = *(*TPlayer::list)[i];
    EXPECT_EQ(p.id, i + 1);
    EXPECT_EQ(p.teamid, i < 11 ? 1 : 2);
        EXPECT_TRUE(p.replayframes.empty());
    EXPECT_EQ(p.kickdirection, -1);
    EXPECT_FALSE(p.currentanim);   // no table until his first update or drawing
    EXPECT_EQ(p.selectionno, 0);
  }
  EXPECT_EQ(TPlayer::GetPlayerById(11)->teamid, 1);
  EXPECT_EQ(TPlayer::GetPlayerById(12)->teamid, 2);
  EXPECT_EQ(TPlayer::GetPlayerById(0), nullptr);
  EXPECT_EQ(TPlayer::GetPlayerById(-1), nullptr);
  EXPECT_EQ(TPlayer::GetPlayerById(23), nullptr);
  // The list emptied between matches: the next match counts from 1 again.
  TPlayer::list.reset();
  EXPECT_EQ(TPlayer::CreatePlayer(2)->id, 1);
}

TEST_F(PlayerCreation, UnknownNationGetsNeutralSkillsAndALogLine) {
  LogRecorder log;
  SeedRnd(5);
  TPlayer* p = TPlayer::CreatePlayer(77);
  EXPECT_EQ(p->teamid, 77);
  EXPECT_EQ(p->pace, TPlayer::acceleration);
  EXPECT_EQ(p->passing, 8);
  EXPECT_FLOAT_EQ(p->tackling, TPlayer::slidevelocity);
  EXPECT_EQ(p->skincol, 0);
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(),
                      "CreatePlayer: no nation with id 77, neutral skills"),
            log.lines.end());
}

TEST_F(PlayerCreation, ReplayPlayerFromAFrame) {
  TReplayFrame f;
  f.id = 14;
  f.clubid = 2;
  TPlayer* p = TPlayer::CreateReplayPlayer(f);
  EXPECT_EQ(p->id, 14);
  EXPECT_EQ(p->teamid, 2);
  EXPECT_EQ(p->bootcol, "0");
  EXPECT_EQ(p->glovecol, "0");
  EXPECT_EQ(p->skincol, 0);
  EXPECT_EQ(p->haircol, 0);
    EXPECT_EQ(TPlayer::list->back().get(), p);
}

TEST_F(PlayerCreation, PaintingCutsTheSheetOrMakesNone) {
  // A small stand-in template: four 8x8 cells.
  PixmapPtr templ = CreatePixmap(16, 16);
  std::fill(templ->pixels.begin(), templ->pixels.end(), 0xffffffffu);
  TKitPtr kit = std::make_shared<TKit>();
  kit->pixmap = templ;
  TPlayer* p = TPlayer::CreatePlayer(1);
  TPlayer::spritew = 8;
  TPlayer::spriteh = 8;
  TPlayer::spritec = 4;
  TPlayer::spritehx = 4;
  TPlayer::spritehy = 7;
  p->PaintPlayer(kit.get());
  ASSERT_TRUE(p->imgPlayer);
  EXPECT_EQ(ImageFrameCount(p->imgPlayer), 4);
  EXPECT_EQ(p->imgPlayer->handleX, 4);
  EXPECT_EQ(p->imgPlayer->handleY, 7);
  // More cells than the template holds, cells of 0 pixels, or a kit without a template: no
  // sheet (the old one is dropped), and nothing fails.
  TPlayer::spritec = 5;
  p->PaintPlayer(kit.get());
  EXPECT_FALSE(p->imgPlayer);
  TPlayer::spritec = 4;
  TPlayer::spritew = 0;
  p->PaintPlayer(kit.get());
  EXPECT_FALSE(p->imgPlayer);
  TPlayer::spritew = 8;
  kit->pixmap = nullptr;
  p->PaintPlayer(kit.get());
  EXPECT_FALSE(p->imgPlayer);
  p->PaintPlayer(nullptr);
  EXPECT_FALSE(p->imgPlayer);
}

// The step order of one update, seen from what each step leaves for the next: the situation is
// measured before the move, the facing is taken after it, and a later player in the list sees
// an earlier one already moved.
TEST_F(PlayerCreation, UpdateStepsRunInOrder) {
  TEngine_Match::state = 11;   // everybody runs to his destination
  TEngine_Match::volume = 0.25f;
  TPlayer* a = AddPlayer(1);
  TPlayer* b = AddPlayer(2);
  a->x = 0;
  a->y = 0;
  a->desx = 0;
  a->desy = 500;    // runs down the pitch
  b->x = 100;
  b->y = 0;
  b->desx = 100;
  b->desy = 0;
  a->pace = b->pace = 2;
  a->currentanim = b->currentanim = TPlayer::animStand;
  a->direction = 90;   // already heading that way: no turn, so he runs at full pace
  gGameTime = 100000;
  TPlayer::UpdateAll();
  // Situation first: a's goal distance is measured from where he stood.
  EXPECT_EQ(a->distancetogoal_own, static_cast<int>(TPitch::goalline));
  EXPECT_GT(a->y, 0);
  // Animation last: he faces down the pitch and runs.
  EXPECT_EQ(a->facing, TPlayer::CDOWN);
  EXPECT_EQ(a->currentanim, TPlayer::animRun);   // full pace 2, friction 0.5: speed 1
  // b came after a in the list, so he measured a at his new place.
  EXPECT_EQ(b->distancetoopponent, static_cast<int>(GetDistance(b->x, b->y, a->x, a->y)));
  EXPECT_EQ(a->distancetoopponent, 100);
  EXPECT_FLOAT_EQ(ChannelVolume(TPlayer::chnSlide), 0.25f);
  EXPECT_FLOAT_EQ(ChannelVolume(TPlayer::chnOof), 0.25f);
  // A sent-off player is still updated.
  b->selectionno = 50;
  b->desx = 300;
  TPlayer::UpdateAll();
  EXPECT_GT(b->x, 100);
  // An empty list is no trouble.
  TPlayer::list.reset();
  TPlayer::UpdateAll();
}
