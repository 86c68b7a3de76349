// Ten seconds of a match recorded, replayed, saved, and the file played in a fresh engine: every
// ball and player position of the file's playback matches the first playback frame by frame.
#include <map>
#include <vector>

#include "core/screen_message.h"
#include "match/replay_file.h"
#include "menus/options_store.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/system.h"
#include "rules_fixture.h"
#include "support/new_match.h"
#include "support/temp_dir.h"
#include "nations/fixture.h"
#include "nations/nation.h"

namespace {

struct Seen { float x, y, z; };
// Frame time -> object id -> position, for balls and players.
using Timeline = std::map<int, std::map<int, Seen>>;

void Capture(Timeline& balls, Timeline& players) {
  const int t = TEngine_Match::replaycurrentframe;
  for (const auto& b : *TBall::list) balls[t][b->id] = {b->x, b->y, b->z};
  for (size_t i = 0; i < TPlayer::ListSize(); ++i) {
    TPlayer* p = TPlayer::ListAt(i);
    players[t][p->id] = {p->x, p->y, p->z};
  }
}

// Plays from the oldest to the newest frame, capturing each.
void PlayThrough(Timeline& balls, Timeline& players) {
  Capture(balls, players);
  while (TEngine_Match::replaycurrentframe < TEngine_Match::replaylastframe) {
    TEngine_Match::UpdateReplay();
    Capture(balls, players);
  }
}

class ReplayHeadlessTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    TEngine_Match::club1.reset();
    TEngine_Match::club2.reset();
    Match().players = TPlayerState{};
    TNation::ResetForTests();
    for (int id : {kId1, kId2}) {
      TNation* n = TNation::New();
      n->id = id;
      n->name = id == kId1 ? "Home" : "Away";
      n->tla = id == kId1 ? "HOM" : "AWY";
      n->formation = 8;
    }
    fixture.hometeam = kId1;
    fixture.awayteam = kId2;
    fixture.matchtype = TFixture::MATCH_QUICK;
    gSaveLoc = dir.path() + "/";
    CreateDir(gSaveLoc + "Replays");
  }
  void TearDown() override {
    TNation::ResetForTests();
    RulesTest::TearDown();
  }
  TFixture fixture;
  TempDir dir;
};

TEST_F(ReplayHeadlessTest, SavedReplayPlaysBackTheSamePositions) {
  TEngine_Match::SetUpMatch(&fixture, 0, 1, 0, 0, 0, 0);
  SetMatchTraceLevel(0);
  TEngine_Match::replaylength = 10000;
  const int updates = 10000 / gUpdateTime;
  // Out of the tunnel, then ten seconds of play after the kick-off ball exists.
  int played = 0;
  for (int i = 0; i < 100000 && played < updates + 10; ++i) {
    gGameTime += gUpdateTime;
    TEngine_Match::Update();
    TScreenMessage::DrawAll();
    if (TEngine_Match::state == 0 && TScreenMessage::Count() == 0) TEngine_Match::SkipTime();
    if (TBall::list && !TBall::list->empty()) ++played;
  }
  ASSERT_TRUE(TBall::list && !TBall::list->empty());

  Timeline balls1, players1;
  TEngine_Match::StartReplay();
  ASSERT_EQ(TEngine_Match::TakeOutcome().engineMode, 3);
  const int span = TEngine_Match::replaylastframe - TEngine_Match::replayfirstframe;
  EXPECT_GE(span, updates - 1);
  PlayThrough(balls1, players1);
  TEngine_Match::SaveReplay();
  ASSERT_EQ(TEngine_Match::replaysaved, 1) << TScreenMessage::List()->back().message;
  std::vector<std::string> files = ReadDir(gSaveLoc + "Replays");
  ASSERT_EQ(files.size(), 1u);
  std::map<int, TReplayFrameList> recorded;
  for (size_t i = 0; i < TPlayer::ListSize(); ++i)
    recorded[TPlayer::ListAt(i)->id] = TPlayer::ListAt(i)->replayframes;
  TEngine_Match::EndReplay();
  ASSERT_EQ(TEngine_Match::TakeOutcome().engineMode, 2);

  // A fresh engine: nothing of the match is left but the nations and the file.
  NewTestMatch();
  TEngine_Match::club1.reset();
  TEngine_Match::club2.reset();
  std::unique_ptr<TReplay> replay = TReplay::LoadReplayFile(files[0]);
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->name, files[0]);
  // Every player's frames came through the file unchanged, in id order.
  size_t k = 0;
  for (const auto& [id, frames] : recorded) {
    for (const TReplayFrame& f : frames) {
      ASSERT_LT(k, replay->playerframes->size());
      const TReplayFrame& g = (*replay->playerframes)[k++];
      ASSERT_EQ(g.id, id);
      ASSERT_EQ(g.frametime, f.frametime);
      ASSERT_EQ(g.x, f.x);
      ASSERT_EQ(g.y, f.y);
      ASSERT_EQ(g.z, f.z);
      ASSERT_EQ(g.frame, f.frame);
    }
  }
  EXPECT_EQ(k, replay->playerframes->size());

  TEngine_Match::SetUpReplay(replay.get());
  ASSERT_EQ(TEngine_Match::TakeOutcome().engineMode, 3);
  EXPECT_EQ(TEngine_Match::replaysaved, 1);
  Timeline balls2, players2;
  PlayThrough(balls2, players2);
  ASSERT_EQ(balls2.size(), balls1.size());
  for (const auto& [t, seen] : balls1) {
    ASSERT_EQ(balls2[t].size(), seen.size()) << t;
    for (const auto& [id, s] : seen) {
      EXPECT_EQ(balls2[t][id].x, s.x) << t;
      EXPECT_EQ(balls2[t][id].y, s.y) << t;
      EXPECT_EQ(balls2[t][id].z, s.z) << t;
    }
  }
  // Players are rebuilt from the file by the side's replay squad; compare whoever was built.
  for (const auto& [t, seen] : players2) {
    for (const auto& [id, s] : seen) {
      ASSERT_TRUE(players1[t].count(id)) << id;
      EXPECT_EQ(players1[t][id].x, s.x) << t;
      EXPECT_EQ(players1[t][id].y, s.y) << t;
    }
  }
  // Leaving a replay file goes back to the title menu.
  TEngine_Match::EndReplay();
  const TMatchOutcome end = TEngine_Match::TakeOutcome();
  EXPECT_EQ(end.engineMode, 0);
  EXPECT_TRUE(end.ended);
  EXPECT_EQ(end.fixture, nullptr);
}

}  // namespace
