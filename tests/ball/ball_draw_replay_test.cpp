// The ball's draw-list entries (shadow, ball scaled by height, landing marker and the debug
// jump and dive markers) and its replay frames: recording and trimming, playback with the
// keeper's hold hiding every ball, drawing a damaged frame, and balls rebuilt from a file.
#include <string>
#include <vector>

#include "ball_fixture.h"
#include "launcher/launcher.h"
#include "match/match_state.h"
#include "match/replay_file.h"
#include "presentation/draw_list.h"
#include "support/match_settings_edit.h"

namespace {

// Each test puts balls into TBall's list, runs one of its render, record or playback calls, and
// reads back the draw entries or the balls' own fields. Draw entries pile up in the match's draw
// state, so a test that renders several cases clears that state before each one and can then check
// exact entry counts and positions. A ball's shadow comes before its sprite, and markers follow
// both. The replay tests run on the same fixture under a second name, since playback ends in the
// same draw list.
class BallDrawing : public BallTest {
 protected:
  void SetUp() override {
    // The base set-up starts a new match, so the draw state and images are set after it.
    BallTest::SetUp();
    Match().draw = TDrawListState{};
    // The sheet has 12 frames, so 0 to 11 can be drawn; the damaged-frame test depends on this
    // limit.
    TBall::imgBall = CreateImage(20, 20, 12);
    TBall::imgShadow = CreateImage(20, 10);
    TBall::imgBallMarker = CreateImage(16, 16);
    SetMatchSetting(&TMatchSettings::debugMode, 0);
  }
  // Some tests also call this between cases, so it has to leave everything ready for another
  // SetUp.
  void TearDown() override {
    Match().draw = TDrawListState{};
    SetMatchSetting(&TMatchSettings::debugMode, 0);
    BallTest::TearDown();
  }
  // Returns a copy, which stays valid when the draw state is cleared for the next case. A list
  // that was never made counts as no entries.
  std::vector<TDrawOb> Entries() const { return TDrawOb::list ? *TDrawOb::list : std::vector<TDrawOb>{}; }
};

TEST_F(BallDrawing, ShadowAndBallTweenedAndScaledByHeight) {
  TBall* ball = AddBall(0, 0, 0);
  ball->oldx = 10;
  ball->oldy = 20;
  ball->oldz = 30;
  ball->x = 50;
  ball->y = 60;
  ball->z = 49.9f;
  ball->alph = 0.8f;
  ball->frame = 7;
  // At tween 0.25 the drawn point is a quarter of the way from old to current: x 10 + 0.25 * 40 =
  // 20, z 30 + 0.25 * 19.9 = 34.975.
  struct Case {
    float tween, x, y, z;
  } cases[] = {{0, 10, 20, 30}, {1, 50, 60, 49.9f}, {0.25f, 20, 30, 34.975f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tween);
    Match().draw = TDrawListState{};
    TEngine_Match::state = 2;   // no marker outside open play
    TBall::RenderAll(c.tween);
    const std::vector<TDrawOb> e = Entries();
    ASSERT_EQ(e.size(), 2u);
    const TDrawOb& shadow = e[0];
    EXPECT_EQ(shadow.img, TBall::imgShadow);
    EXPECT_NEAR(shadow.x, c.x, 1e-4);
    EXPECT_NEAR(shadow.y, c.y, 1e-4);
    // The shadow stays on the ground and keeps its 0.5 scale however high the ball is; its alpha
    // is the ball's times 0.35, here 0.8 * 0.35 = 0.28.
    EXPECT_EQ(shadow.z, 0);
    EXPECT_EQ(shadow.level, 1);
    EXPECT_NEAR(shadow.alph, 0.28, 1e-6);
    EXPECT_EQ(shadow.col, "FFFFFF");
    EXPECT_FLOAT_EQ(shadow.sclx, 0.5f);
    EXPECT_FLOAT_EQ(shadow.scly, 0.5f);
    EXPECT_EQ(shadow.blend, 3);
    const TDrawOb& sprite = e[1];
    EXPECT_EQ(sprite.img, TBall::imgBall);
    EXPECT_NEAR(sprite.x, c.x, 1e-4);
    EXPECT_NEAR(sprite.y, c.y, 1e-4);
    EXPECT_NEAR(sprite.z, c.z, 1e-4);
    EXPECT_EQ(sprite.frame, 7);
    EXPECT_EQ(sprite.level, 2);
    EXPECT_FLOAT_EQ(sprite.alph, 0.8f);
    // The factor is 1 + 49 / 100. It is the same at every tween, even at 0 where the ball is drawn
    // at height 30.
    EXPECT_NEAR(sprite.sclx, 0.5 * 1.49, 1e-6);   // the current height 49.9, truncated
    EXPECT_NEAR(sprite.scly, 0.5 * 1.49, 1e-6);
    EXPECT_EQ(sprite.rot, 0);
    EXPECT_EQ(sprite.blend, 3);
  }
  // The scale is 1 + height / 100 with no clamping over these values: -10 shrinks the ball to 0.9
  // and 300 gives 4.
  struct Scale {
    int height;
    float scale;
  } scales[] = {{0, 1}, {20, 1.2f}, {50, 1.5f}, {-10, 0.9f}, {300, 4}};
  for (const Scale& s : scales) EXPECT_NEAR(ball->GetHeightScale(s.height), s.scale, 1e-6) << s.height;
}

TEST_F(BallDrawing, LandingMarkerAndDebugPoints) {
  // The yellow marker needs a height above 20, state 1 and no controller. The debug points depend
  // on it as well: at height 10 they are missing although debug mode is on.
  struct Case {
    const char* name;
    float z;
    int state;
    bool controlled;
    int debug;
    float jumpx, jumpy, divex;
    std::vector<std::string> markers;   // colours of the marker entries, in order
  } cases[] = {
      {"on the grass", 0, 1, false, 0, 0, 0, 0, {}},
      {"exactly 20 high", 20, 1, false, 0, 0, 0, 0, {}},
      {"20.5 high", 20.5f, 1, false, 0, 0, 0, 0, {"FFFF00"}},
      {"controlled", 30, 1, true, 0, 0, 0, 0, {}},
      {"a set piece", 30, 5, false, 0, 0, 0, 0, {}},
      {"Goal!", 30, 8, false, 0, 0, 0, 0, {}},
      {"debug: jump and dive points", 30, 1, false, 1, 5, 6, 7, {"FFFF00", "FF0000", "00FFFF"}},
      {"debug: jumpx 0 draws no jump point", 30, 1, false, 1, 0, 6, 7, {"FFFF00", "00FFFF"}},
      {"debug without the yellow marker", 10, 1, false, 1, 5, 6, 7, {}},
      {"no debug", 30, 1, false, 0, 5, 6, 7, {"FFFF00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Match().draw = TDrawListState{};
    TEngine_Match::state = c.state;
    SetMatchSetting(&TMatchSettings::debugMode, c.debug);
    TBall* ball = AddBall(3, 4, c.z);
    ball->alph = 0.6f;
    ball->metax = 100;
    ball->metay = 200;
    ball->jumpx = c.jumpx;
    ball->jumpy = c.jumpy;
    ball->divex = c.divex;
    ball->divey = 8;
    if (c.controlled) ball->controlledby = AddPlayer(1, TEAM1);
    // Balls of earlier cases are still in the list, so only this one is rendered; RenderAll would
    // add their entries too.
    ball->Render(1);
    const std::vector<TDrawOb> e = Entries();
    ASSERT_EQ(e.size(), 2 + c.markers.size());
    for (size_t i = 0; i < c.markers.size(); ++i) {
      const TDrawOb& m = e[2 + i];
      EXPECT_EQ(m.img, TBall::imgBallMarker);
      EXPECT_EQ(m.col, c.markers[i]);
      EXPECT_EQ(m.level, 1);
      EXPECT_EQ(m.z, 0);
      EXPECT_FLOAT_EQ(m.alph, 0.6f);
      EXPECT_EQ(m.sclx, 1);
      EXPECT_EQ(m.scly, 1);
      EXPECT_EQ(m.blend, 3);
    }
    if (!c.markers.empty()) {
      EXPECT_EQ(e[2].x, 100);   // at the predicted point, not tweened
      EXPECT_EQ(e[2].y, 200);
    }
    // Only with all three markers is the jump point at index 3 and the dive point at 4; without a
    // jump point the dive point moves up to 3.
    if (c.markers.size() == 3) {
      EXPECT_EQ(e[3].x, 5);
      EXPECT_EQ(e[3].y, 6);
      EXPECT_EQ(e[4].x, 7);
      EXPECT_EQ(e[4].y, 8);
    }
  }
}

TEST_F(BallDrawing, HiddenInTheKeepersHandsAndFadedBalls) {
  TBall* old = AddBall(1, 1, 0);
  old->alph = -0.01f;   // faded right out: still drawn, at its own alpha
  TBall* ball = AddBall(2, 2, 0);
  // Set on one ball, the flag hides that ball alone; it is playback that sets it on all of them.
  ball->hideball = 1;
  TBall::RenderAll(1);
  const std::vector<TDrawOb> e = Entries();
  ASSERT_EQ(e.size(), 2u);   // the old ball only; the held one not even its shadow
  EXPECT_FLOAT_EQ(e[1].alph, -0.01f);
  EXPECT_EQ(e[1].x, 1);
}

using BallReplay = BallDrawing;

TEST_F(BallReplay, RecordingKeepsTheReplayLength) {
  // The frames kept are just enough to cover the replay length: 3000 / 16 = 187.5 gives 188, so
  // after 300 updates the oldest is 300 - 188 + 1 = 113. Likewise 100 / 30 gives 4. With length 0
  // the newest frame still remains, and 100 updates are too few to trim.
  struct Case {
    int replaylength, updateTime, updates;
    size_t kept;
    int oldest;
  } cases[] = {{0, 16, 5, 1, 5}, {3000, 16, 300, 188, 113}, {3000, 16, 100, 100, 1}, {100, 30, 20, 4, 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.replaylength);
    // A fresh set-up drops the last case's ball and frames. It also resets the replay length and
    // update time, so the case's values must be set after it.
    TearDown();
    SetUp();
    TEngine_Match::replaylength = c.replaylength;
    gUpdateTime = c.updateTime;
    TBall* ball = AddBall(5, 6, 7);
    ball->alph = 0.5f;
    ball->frame = 9;
    for (int t = 1; t <= c.updates; ++t) TBall::RecordReplayFramesAll(t);
    ASSERT_EQ(ball->replayframes.size(), c.kept);
    EXPECT_EQ(ball->replayframes.front().frametime, c.oldest);
    const TReplayFrame& f = ball->replayframes.back();
    EXPECT_EQ(f.frametime, c.updates);
    EXPECT_EQ(f.obtype, 1);
    EXPECT_EQ(f.id, ball->id);
    EXPECT_EQ(f.x, 5);
    EXPECT_EQ(f.y, 6);
    EXPECT_EQ(f.z, 7);
    EXPECT_EQ(f.frame, 9);
    EXPECT_FLOAT_EQ(f.alph, 0.5f);
    EXPECT_EQ(f.active, 1);
    EXPECT_TRUE(f.obtext.empty());
  }
}

TEST_F(BallReplay, PlaybackLooksFramesUpAndHidesHeldBalls) {
  TEngine_Match::replaylength = 3000;
  TBall* ball = AddBall(0, 0, 0);
  for (int t = 1; t <= 3; ++t) {
    ball->x = 10.0f * t;
    ball->alph = 0.1f * t;
    ball->frame = t;
    ball->RecordReplayFrame(t);
  }
  TBall* late = AddBall(99, 99, 0);   // made after frame 1: its first frame is at 2
  late->alph = 0.7f;
  late->RecordReplayFrame(2);
  TBall* none = AddBall(55, 55, 0);   // no frames at all
  none->alph = 0.4f;

  // A ball with frames but none yet at this time gets alpha 0, while a ball with no frames at all
  // keeps its own alpha.
  TBall::UpdateReplayAll(1);
  EXPECT_EQ(ball->x, 10);
  EXPECT_EQ(ball->frame, 1);
  EXPECT_FLOAT_EQ(ball->alph, 0.1f);
  EXPECT_EQ(late->alph, 0);        // not there yet: invisible where it stands
  EXPECT_EQ(late->x, 99);
  EXPECT_FLOAT_EQ(none->alph, 0.4f);
  // Time 2 is skipped, so oldx is the 10 shown at time 1 and not the 20 recorded in between.
  TBall::UpdateReplayAll(3);
  EXPECT_EQ(ball->oldx, 10);       // the tween runs from the previous shown frame
  EXPECT_EQ(ball->x, 30);
  EXPECT_EQ(late->alph, 0);

  // A keeper whose recorded sprite holds the ball hides every ball at that time.
  TPlayer* keeper = AddKeeper(1, TEAM1);
  TReplayFrame held;
  held.frametime = 2;
  held.frame = TPlayer::holdballframes->front() + 128;
  keeper->replayframes.push_back(held);
  TPlayer* outfield = AddPlayer(2, TEAM2);
  outfield->replayframes.push_back(held);   // the same frame on an outfield player: ignored
  TBall::UpdateReplayAll(2);
  EXPECT_EQ(ball->hideball, 1);
  EXPECT_EQ(late->hideball, 1);
  TBall::RenderReplayAll(1);
  EXPECT_TRUE(Entries().empty());
  // The flag is worked out anew for each playback time: the keeper has no holding frame at 3, so
  // the balls come back.
  TBall::UpdateReplayAll(3);
  EXPECT_EQ(ball->hideball, 0);
  TBall::RenderReplayAll(1);
  // Three balls with two entries each, including the one at alpha 0 and the one without frames.
  // The draw state needs no clearing first, because the hidden render added nothing.
  EXPECT_EQ(Entries().size(), 6u);   // shadow and ball of each, and no markers
}

TEST_F(BallReplay, DamagedFramesAreBoundedWhenDrawn) {
  // Drawing limits alpha to 0 to 1 and leaves out the sprite when its frame is outside the sheet,
  // but the shadow is drawn in every case. Alpha 1.7 is drawn as 1, with the shadow at 0.35. A
  // live ball's alpha is not limited this way, as the faded ball at -0.01 shows.
  struct Case {
    int frame;
    float alph, drawnAlpha;
    bool ballDrawn;
  } cases[] = {{11, 1.7f, 1, true}, {12, 0.5f, 0.5f, false}, {-1, -3, 0, false}, {0, -0.2f, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    Match().draw = TDrawListState{};
    TBall::list.reset();
    TBall* ball = TBall::New();
    TReplayFrame f;
    f.frametime = 4;
    f.frame = c.frame;
    f.alph = c.alph;
    ball->replayframes.push_back(f);
    ball->UpdateReplay(4);
    ball->RenderReplay(1);
    EXPECT_EQ(ball->frame, c.frame);   // the ball keeps what the file said
    EXPECT_EQ(ball->alph, c.alph);
    const std::vector<TDrawOb> e = Entries();
    ASSERT_EQ(e.size(), c.ballDrawn ? 2u : 1u);
    EXPECT_FLOAT_EQ(e[0].alph, c.drawnAlpha * 0.35f);
    if (c.ballDrawn) {
      EXPECT_FLOAT_EQ(e[1].alph, c.drawnAlpha);
    }
  }
}

TEST_F(BallReplay, BallsRebuiltFromAReplayFileGroupedById) {
  TReplay replay;
  replay.ballframes.emplace();
  // Times run 0 to 5 in file order, so id 3 owns times 0 and 1 and id 5 owns 2 to 4. The single
  // last frame, of id 4, makes no ball, hence two balls below.
  for (int id : {3, 3, 5, 5, 5, 4}) {
    TReplayFrame f;
    f.id = id;
    f.obtype = 1;
    f.frametime = static_cast<int>(replay.ballframes->size());
    replay.ballframes->push_back(f);
  }
  AddBall();   // a ball of an earlier match is dropped
  const int idcount = TBall::idcount;
  TBall::CreateReplayBalls(&replay);
  ASSERT_TRUE(TBall::list);
  ASSERT_EQ(TBall::list->size(), 2u);
  TBall* three = (*TBall::list)[0].get();
  TBall* five = (*TBall::list)[1].get();
  EXPECT_EQ(three->id, 3);
  EXPECT_EQ(five->id, 5);
  ASSERT_EQ(three->replayframes.size(), 2u);
  ASSERT_EQ(five->replayframes.size(), 3u);
  EXPECT_EQ(three->replayframes[1].frametime, 1);
  EXPECT_EQ(five->replayframes[0].frametime, 2);
  EXPECT_EQ(five->replayframes[2].frametime, 4);
  EXPECT_EQ(three->active, 0);
  EXPECT_EQ(five->active, 0);
  EXPECT_EQ(three->frame, 1);
  // Rebuilt balls take their ids from the file and leave the counter for new balls alone. None of
  // them is active, so there is no active ball either.
  EXPECT_EQ(TBall::idcount, idcount);
  EXPECT_EQ(TBall::GetActiveBall(), nullptr);
  // A replay without ball frames leaves an empty list.
  TReplay empty;
  // The list is replaced again and it owned the two balls above, so their pointers must not be
  // used from here on.
  TBall::CreateReplayBalls(&empty);
  ASSERT_TRUE(TBall::list);
  EXPECT_TRUE(TBall::list->empty());
}

}  // namespace
