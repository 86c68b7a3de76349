// The rolling replay buffer: one match-state frame per update, the trim rule, and a frame
// applied back by its frame time.
#include "match_fixture.h"

#include "match/replay_file.h"

namespace {

class ReplayBufferTest : public MatchTest {};

TEST_F(ReplayBufferTest, TheBufferKeepsTheReplayLengthOfUpdates) {
  // The size is length / step in whole numbers, plus the newest frame: 5000 / 16 gives 312, so 313
  // frames stay and the oldest is 1000 - 312 = 688. With 7 ms steps, 1000 / 7 gives 142, so 143
  // frames stay, from 158 on.
  struct Case { int length, step, updates, size, oldest; } cases[] = {
      {5000, 16, 1000, 313, 688},   // keep 312 frames behind the newest
      {5000, 16, 200, 200, 1},      // not yet full
      {10, 16, 50, 1, 50},          // shorter than a step: only the newest
      {0, 16, 50, 1, 50},
      {1000, 7, 300, 143, 158},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " ms at " << c.step);
    // Each case starts without a list, which the first RecordReplayFrame has to create; frames
    // left from the case before would spoil the counts.
    TEngine_Match::replayframes.reset();
    TEngine_Match::replaylength = c.length;
    gUpdateTime = c.step;
    for (int t = 1; t <= c.updates; ++t) TEngine_Match::RecordReplayFrame(t);
    // A different size ends the test here, because front() and back() need a list that is not
    // empty.
    ASSERT_EQ(static_cast<int>(TEngine_Match::replayframes->size()), c.size);
    EXPECT_EQ(TEngine_Match::replayframes->front().frametime, c.oldest);
    EXPECT_EQ(TEngine_Match::replayframes->back().frametime, c.updates);
  }
}

TEST_F(ReplayBufferTest, UpdatesRecordEveryListByTheSameRule) {
  TEngine_Match::replaylength = 5000;
  TEngine_Match::club1 = TClub::CreateClub(nullptr, 0, 0);
  TEngine_Match::club1->CreateSquad(1);
  TBall::CreateBall(0, 0, 0);
  for (int i = 0; i < 1000; ++i) {
    // The second ball misses the first 500 updates but records the 500 after them, more than the
    // 313 kept, so both balls end with the same span.
    if (i == 500) TBall::CreateBall(10, 10, 0);   // the old ball stays and keeps recording
    TEngine_Match::Update();
  }
  EXPECT_EQ(TEngine_Match::replayframetime, 1000);
  for (auto& p : *TPlayer::list) {
    EXPECT_EQ(p->replayframes.size(), 313u);
    EXPECT_EQ(p->replayframes.front().frametime, 688);
  }
  for (auto& b : *TBall::list) {
    EXPECT_EQ(b->replayframes.size(), 313u);
    EXPECT_EQ(b->replayframes.back().frametime, 1000);
  }
  EXPECT_EQ(TEngine_Match::replayframes->front().frametime, 688);
}

TEST_F(ReplayBufferTest, MatchStateFramesHoldStateScorerSideAndRain) {
  TEngine_Match::replaylength = 5000;
  TEngine_Match::state = kStateCorner;
  TEngine_Match::lastteamtoscore = 2;
  TWeather::alphaRain = 0.25f;
  TEngine_Match::RecordReplayFrame(7);
  TEngine_Match::state = kStateGoal;
  TEngine_Match::lastteamtoscore = 1;
  TWeather::alphaRain = 0;
  // This frame differs from the first in all three values, so the checks below also show that
  // recording it leaves the earlier frame alone.
  TEngine_Match::RecordReplayFrame(8);
  const TReplayFrame& f = TEngine_Match::replayframes->front();
  EXPECT_EQ(f.obtype, 3);
  EXPECT_EQ(f.id, kStateCorner);
  EXPECT_EQ(f.clubid, 2);
  EXPECT_FLOAT_EQ(f.alph, 0.25f);
  EXPECT_TRUE(f.obtext.empty());
  EXPECT_EQ(f.x + f.y + f.z + f.frame + f.active, 0);

  // The live values are still those of frame 8, so the three checks pass only if each value is
  // taken from frame 7.
  TEngine_Match::UpdateReplayFrame(7);
  EXPECT_EQ(TEngine_Match::state, kStateCorner);
  EXPECT_EQ(TEngine_Match::lastteamtoscore, 2);
  EXPECT_FLOAT_EQ(TWeather::alphaRain, 0.25f);
  TEngine_Match::UpdateReplayFrame(99);   // no such frame: nothing changes
  EXPECT_EQ(TEngine_Match::state, kStateCorner);
}

TEST_F(ReplayBufferTest, AReplayFilesMatchStateFramesAreAppended) {
  TReplay replay;
  replay.matchstateframes.emplace();
  for (int t : {4, 5, 6}) {
    TReplayFrame f;
    f.frametime = t;
    f.obtype = 3;
    replay.matchstateframes->push_back(f);
  }
  TEngine_Match::CreateReplayFrames(&replay);
  ASSERT_EQ(TEngine_Match::replayframes->size(), 3u);
  EXPECT_EQ(TEngine_Match::replayframes->back().frametime, 6);
  TReplay empty;   // no list at all: nothing to add
  TEngine_Match::CreateReplayFrames(&empty);
  EXPECT_EQ(TEngine_Match::replayframes->size(), 3u);
}

}  // namespace
