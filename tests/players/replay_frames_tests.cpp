// The players' replay frames: what a frame records, the trim to the replay length, playback
// from the frames and the replay drawing (tween, mirroring, the lighter shadow, frames outside
// the sheet).
#include <gtest/gtest.h>

#include "match/engine_match.h"
#include "player_fixture.h"
#include "players/player.h"
#include "presentation/draw_list.h"
#include "shell/shell.h"

namespace {

// Each test fills or reads the frame deque of players it adds, and steers playback through static
// match state such as the replay length, last scorer and match state. The drawing tests inspect
// the draw list, so they clear it before each render; otherwise entries of an earlier render would
// be counted too.
class PlayerReplayFrames : public PlayerTest {};

TEST_F(PlayerReplayFrames, RecordingKeepsTheReplayLengthAndMarksOnlyTheScorer) {
  TPlayer* scorer = AddPlayer(1);
  TPlayer* other = AddPlayer(2);
  TEngine_Match::lastgoalscorer = scorer;
  gUpdateTime = 16;
  // With 16 ms updates, frame 688 lies 312 updates before frame 1000, which is 4992 ms and still
  // inside 5000; frame 687 would be 5008 ms old and is dropped, leaving 313. A length of 0 still
  // keeps the frame just recorded.
  struct Case { int length, updates; size_t size; int oldest; } cases[] = {
      {5000, 1000, 313, 688}, {0, 40, 1, 40}};
  for (const Case& c : cases) {
    // The next case starts again at time 1, so frames left from the previous one would be newer
    // than those being recorded.
    scorer->replayframes.clear();
    other->replayframes.clear();
    TEngine_Match::replaylength = c.length;
    for (int t = 1; t <= c.updates; ++t) {
      // Only the last update is in the goal state, so the scorer's earlier frames must stay
      // unmarked even though he is already the last goal scorer.
      TEngine_Match::state = t == c.updates ? kStateGoal : kStateInPlay;
      scorer->x = static_cast<float>(t);
      scorer->imageframenumber = 70;
      scorer->facing = TPlayer::CUP;
      scorer->spriterotation = 12.5f;
      scorer->xvel = -1.5f;
      TPlayer::RecordReplayFramesAll(t);
    }
    ASSERT_EQ(scorer->replayframes.size(), c.size);
    EXPECT_EQ(scorer->replayframes.front().frametime, c.oldest);
    const TReplayFrame& f = scorer->replayframes.back();
    EXPECT_EQ(f.obtype, 2);
    EXPECT_EQ(f.id, scorer->id);
    EXPECT_EQ(f.clubid, 1);
    EXPECT_EQ(f.x, static_cast<float>(c.updates));
    EXPECT_EQ(f.xvel, -1.5f);
    EXPECT_EQ(f.frame, 70);
    EXPECT_EQ(f.facing, TPlayer::CUP);
    EXPECT_EQ(f.rotation, 12.5f);
    EXPECT_EQ(f.alph, 1.0f);
    EXPECT_EQ(f.active, 1);
    EXPECT_EQ(other->replayframes.back().active, 0);
    // With a single frame the unsigned index size - 2 would wrap round.
    if (c.size > 1) {
      EXPECT_EQ(scorer->replayframes[c.size - 2].active, 0);
    }
  }
}

TEST_F(PlayerReplayFrames, PlaybackSetsThePlayerOrLeavesHimStill) {
  TPlayer* p = AddPlayer(1);
  TEngine_Match::replaylength = 100000;
  for (int t = 1; t <= 3; ++t) {
    p->x = t * 10.0f;
    p->y = t * 20.0f;
    p->imageframenumber = t;
    p->facing = t;
    TPlayer::RecordReplayFramesAll(t);
  }
  // 99 matches no recorded x, so finding it in oldx proves that playback saves the current
  // position before loading the frame's 20.
  p->x = 99;
  TPlayer::UpdateReplayAll(2);
  EXPECT_EQ(p->oldx, 99);
  EXPECT_EQ(p->x, 20);
  EXPECT_EQ(p->y, 40);
  EXPECT_EQ(p->imageframenumber, 2);
  EXPECT_EQ(p->facing, 2);
  // With no frame for the time, oldx still catches up with x, so the tween has no movement left to
  // draw.
  for (int t : {0, 4}) {   // before the oldest and after the newest
    TPlayer::UpdateReplayAll(t);
    EXPECT_EQ(p->x, 20);
    EXPECT_EQ(p->oldx, 20);
    EXPECT_EQ(p->imageframenumber, 2);
  }
}

TEST_F(PlayerReplayFrames, ReplayDrawingTweensMirrorsAndSkipsCellsOutsideTheSheet) {
  const float s = TPlayer::spritescale;
  TPlayer* p = AddPlayer(1);
  p->imgPlayer = CreateImage(8, 8, 192);
  p->oldx = 0;
  p->oldy = 0;
  p->x = 10;
  p->y = 20;
  // The drawn x runs from oldx to x, so tween 0.5 between 0 and 10 gives 5. The sheet's 192 cells
  // are numbered 0 to 191, making 192 and -1 the nearest invalid frames; px and sx go unused
  // there.
  struct Case { float tween; int facing, frame; bool drawn; float px, sx; } cases[] = {
      {0, TPlayer::CRIGHT, 4, true, 0, s},
      {1, TPlayer::CRIGHT, 4, true, 10, s},
      {0.5f, TPlayer::CLEFT, 4, true, 5, -s},
      {1, TPlayer::CRIGHT, 192, false, 0, 0},
      {1, TPlayer::CRIGHT, -1, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    p->facing = c.facing;
    p->imageframenumber = c.frame;
    ClearDrawList();
    TPlayer::RenderReplayAll(c.tween);
    std::vector<DrawEntry> e = DrawListEntries();
    if (!c.drawn) {
      EXPECT_TRUE(e.empty());
      continue;
    }
    // The player comes first in the list and his shadow second, although the shadow has the lower
    // level.
    ASSERT_EQ(e.size(), 2u);
    EXPECT_FLOAT_EQ(e[0].x, c.px);
    EXPECT_FLOAT_EQ(e[0].sclx, c.sx);
    EXPECT_EQ(e[0].level, 2);
    EXPECT_EQ(e[1].level, 1);
    EXPECT_FLOAT_EQ(e[1].alph, 0.2f);
    EXPECT_FLOAT_EQ(e[1].x, c.px + 1);
    EXPECT_EQ(e[1].col, "000000");
  }
  // A rotation far outside whole degrees from a file still draws, at the same angle mod 360.
  p->imageframenumber = 4;
  p->spriterotation = 1e30f;
  ClearDrawList();
  p->RenderReplay(1);
  ASSERT_EQ(DrawListEntries().size(), 2u);
  EXPECT_GT(DrawListEntries()[0].rot, -360);
  EXPECT_LT(DrawListEntries()[0].rot, 360);
}

TEST_F(PlayerReplayFrames, DivingKeeperIsMirroredWhenMovingLeftInAnyFacing) {
  TPlayer* keeper = AddPlayer(1, 0);
  keeper->imgPlayer = CreateImage(8, 8, 192);
  ASSERT_TRUE(TPlayer::animDiveGK && !TPlayer::animDiveGK->empty());
  // Takes the first real frame of the dive table, since a negative entry is an end mark and not a
  // cell.
  for (int e : *TPlayer::animDiveGK)
    if (e >= 0) { keeper->imageframenumber = e; break; }
  // This facing alone gives a positive scale, so a negative one can only come from the dive and
  // the leftward velocity.
  keeper->facing = TPlayer::CRIGHT;
  keeper->xvel = -1;
  ClearDrawList();
  keeper->RenderReplay(1);
  ASSERT_FALSE(DrawListEntries().empty());
  EXPECT_LT(DrawListEntries()[0].sclx, 0);
  keeper->facing = TPlayer::CLEFT;   // both rules: still mirrored once
  ClearDrawList();
  keeper->RenderReplay(1);
  EXPECT_LT(DrawListEntries()[0].sclx, 0);
}

}  // namespace
