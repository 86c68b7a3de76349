// Drawing into the draw list: body and shadow per facing with mirroring, the tweened position,
// slide rotation, the shadow's offset and turn, the power arrow, the pass highlight, the
// offside flag's fade, the states that draw no markers and the off-screen cut.
#include <gtest/gtest.h>

#include "ball/ball.h"
#include "match/engine_match.h"
#include "platform/system.h"
#include "player_fixture.h"
#include "players/player.h"
#include "presentation/draw_list.h"
#include "presentation/pitch.h"
#include "shell/shell.h"

namespace {

class PlayerDrawing : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    sheet = CreateImage(8, 8, 192);
    TPlayer::imgArrowGreen = CreateImage(84, 61, 20);
    TPlayer::imgArrowYellow = CreateImage(84, 61, 20);
    TPlayer::imgHighlight = CreateImage(16, 8);
    TPlayer::imgOffsideFlag = CreateImage(8, 8);
    TEngine_Match::state = 1;
    TEngine_Match::setpieceready = 1;
    gGameTime = 100000;
  }
  TPlayer* Drawn(int selectionno = 1) {
    TPlayer* p = AddPlayer(1, selectionno);
    p->imgPlayer = sheet;
    p->currentanim = TPlayer::animRun;
    return p;
  }
  // The entries of one Render, in the order they were added.
  std::vector<DrawEntry> Draw(TPlayer* p, float tween = 1) {
    ClearDrawList();
    p->Render(tween);
    return DrawListEntries();
  }
  ImagePtr sheet;
};

}  // namespace

TEST_F(PlayerDrawing, BodyAndShadowForEachFacing) {
  const float s = TPlayer::spritescale;   // 0.5
  const struct { int facing, frame; float sx; } cases[] = {
      {TPlayer::CRIGHT, 4, s}, {TPlayer::CLEFT, 4, -s}, {TPlayer::CUP, 68, s},
      {TPlayer::CDOWN, 132, s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.facing);
    TPlayer* p = Drawn();
    p->frame = 2;   // entry 4 of the run
    p->facing = c.facing;
    p->x = 10;
    p->y = 20;
    p->z = 3;
    p->oldx = p->x;
    p->oldy = p->y;
    p->oldz = p->z;
    TEngine_Match::state = 0;   // no markers
    auto e = Draw(p);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(p->imageframenumber, c.frame);
    // Body: level 2, full alpha, white, scale by the facing.
    EXPECT_EQ(e[0].img, sheet);
    EXPECT_EQ(e[0].frame, c.frame);
    EXPECT_EQ(e[0].level, 2);
    EXPECT_FLOAT_EQ(e[0].x, 10);
    EXPECT_FLOAT_EQ(e[0].y, 20);
    EXPECT_FLOAT_EQ(e[0].z, 3);
    EXPECT_EQ(e[0].alph, 1.0f);
    EXPECT_EQ(e[0].rot, 0);
    EXPECT_EQ(e[0].col, "FFFFFF");
    EXPECT_FLOAT_EQ(e[0].sclx, c.sx);
    EXPECT_FLOAT_EQ(e[0].scly, s);
    EXPECT_EQ(e[0].blend, 3);
    // Shadow: on the grass, 1 right and 2 up, turned 20 degrees, black at 0.3, 0.8 tall.
    EXPECT_EQ(e[1].img, sheet);
    EXPECT_EQ(e[1].frame, c.frame);
    EXPECT_EQ(e[1].level, 1);
    EXPECT_FLOAT_EQ(e[1].x, 11);
    EXPECT_FLOAT_EQ(e[1].y, 18);
    EXPECT_EQ(e[1].z, 0);
    EXPECT_FLOAT_EQ(e[1].alph, 0.3f);
    EXPECT_EQ(e[1].rot, 20);
    EXPECT_EQ(e[1].col, "000000");
    EXPECT_FLOAT_EQ(e[1].sclx, c.sx);
    EXPECT_FLOAT_EQ(e[1].scly, 0.8f * s);
  }
}

TEST_F(PlayerDrawing, TweenMirroringAndRotation) {
  TPlayer* p = Drawn();
  p->x = 100;
  p->oldx = 80;
  p->y = -10;
  p->oldy = 10;
  p->z = 4;
  p->oldz = 0;
  EXPECT_FLOAT_EQ(Draw(p, 0)[0].x, 80);
  EXPECT_FLOAT_EQ(Draw(p, 0)[0].y, 10);
  EXPECT_FLOAT_EQ(Draw(p, 1)[0].z, 4);
  auto mid = Draw(p, 0.25f);
  EXPECT_FLOAT_EQ(mid[0].x, 85);
  EXPECT_FLOAT_EQ(mid[0].y, 5);
  EXPECT_FLOAT_EQ(mid[0].z, 1);

  // A diving keeper moving toward -x is mirrored once more: facing left he is drawn unmirrored.
  TPlayer* k = Drawn(0);
  k->currentanim = TPlayer::animDiveGK;
  k->facing = TPlayer::CLEFT;
  k->xvel = -2;
  EXPECT_FLOAT_EQ(Draw(k)[0].sclx, TPlayer::spritescale);
  k->xvel = 2;
  EXPECT_FLOAT_EQ(Draw(k)[0].sclx, -TPlayer::spritescale);
  // An outfield player showing the same frame is not a diving keeper.
  TPlayer* q = Drawn();
  q->currentanim = TPlayer::animDiveGK;
  q->facing = TPlayer::CLEFT;
  q->xvel = -2;
  EXPECT_FLOAT_EQ(Draw(q)[0].sclx, -TPlayer::spritescale);

  // Slides turn the sprite by the heading, per facing, truncated; the shadow 20 more.
  const struct { int facing; float direction; int rot; } slides[] = {
      {TPlayer::CUP, 300, 30},     {TPlayer::CRIGHT, 10.7f, 10}, {TPlayer::CLEFT, 170, -10},
      {TPlayer::CDOWN, 100, 10},   {TPlayer::CUP, -60, -330},
  };
  for (const auto& c : slides) {
    SCOPED_TRACE(c.direction);
    p->currentanim = TPlayer::animSlide;
    p->frame = 0;
    p->facing = c.facing;
    p->direction = c.direction;
    auto e = Draw(p);
    EXPECT_EQ(e[0].rot, c.rot);
    EXPECT_EQ(e[1].rot, c.rot + 20);
  }
  p->currentanim = TPlayer::animRun;
  EXPECT_EQ(Draw(p)[0].rot, 0);
  EXPECT_EQ(p->spriterotation, 0);
}

TEST_F(PlayerDrawing, ShadowOfJumpingAndLyingPlayers) {
  TPlayer* p = Drawn();
  p->facing = TPlayer::CUP;
  p->currentanim = TPlayer::animFall;   // frame 13: a falling frame
  p->frame = 0;
  auto e = Draw(p);
  EXPECT_EQ(e[1].rot, 0);
  EXPECT_FLOAT_EQ(e[1].y, p->y - 1);
  p->currentanim = TPlayer::animHeader;   // frame 18: a jumping frame
  e = Draw(p);
  EXPECT_EQ(e[1].rot, 20);
  EXPECT_FLOAT_EQ(e[1].y, p->y - 1);
}

TEST_F(PlayerDrawing, FirstDrawingGivesAStandingTable) {
  SeedRnd(42);
  int expected = Rand(0, 7);
  SeedRnd(42);
  TPlayer* p = AddPlayer(1);
  p->imgPlayer = sheet;
  Draw(p);
  EXPECT_EQ(p->currentanim, TPlayer::animStand);
  EXPECT_EQ(p->frame, expected);
  // Without a sheet nothing is drawn, and nothing fails.
  p->imgPlayer = nullptr;
  EXPECT_TRUE(Draw(p).empty());
}

TEST_F(PlayerDrawing, PowerArrow) {
  TPlayer* p = Drawn();
  p->controller = 1;
  p->direction = 37.9f;
  const struct { float power, aim; int frame, rot; } cases[] = {
      {0, -1, 0, 37},   {15, -1, 0, 37},  {20, 0, 3, 0},    {45, 90, 18, 90},
      {47, 200, 19, 200}, {100, -1, 19, 37},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.power);
    p->kickpower = c.power;
    p->kickdirection = c.aim;
    auto e = Draw(p);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[2].img, TPlayer::imgArrowGreen);
    EXPECT_EQ(e[2].frame, c.frame);
    EXPECT_EQ(e[2].rot, c.rot);
    EXPECT_EQ(e[2].level, 1);
    EXPECT_FLOAT_EQ(e[2].alph, 0.5f);
    EXPECT_FLOAT_EQ(e[2].sclx, 0.4f);
    EXPECT_FLOAT_EQ(e[2].scly, 0.4f);
    EXPECT_EQ(e[2].z, 0);
  }
  p->yellows = 1;
  EXPECT_EQ(Draw(p)[2].img, TPlayer::imgArrowYellow);
  // At a set piece the arrow shows from 1000 ms after it became ready; never for the computer.
  TEngine_Match::state = 4;
  TEngine_Match::setpieceready = 5000;
  gGameTime = 6000;
  EXPECT_EQ(Draw(p).size(), 2u);
  gGameTime = 6001;
  EXPECT_EQ(Draw(p).size(), 3u);
  TEngine_Match::setpieceready = 0;
  EXPECT_EQ(Draw(p).size(), 2u);
  TEngine_Match::setpieceready = 1;
  p->controller = 0;
  EXPECT_EQ(Draw(p).size(), 2u);
}

TEST_F(PlayerDrawing, PassHighlight) {
  TPlayer* carrier = Drawn();
  TPlayer* target = Drawn();
  TBall* ball = MakeActiveBall(0, 0);
  ball->controlledby = carrier;
  target->activeball = ball;
  carrier->activeball = ball;
  carrier->teammateid = target->id;
  carrier->controller = 1;
  TEngine_Match::state = 0;
  auto e = Draw(target);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[2].img, TPlayer::imgHighlight);
  EXPECT_EQ(e[2].level, 1);
  EXPECT_FLOAT_EQ(e[2].alph, 0.4f);
  EXPECT_FLOAT_EQ(e[2].sclx, 0.6f);
  EXPECT_FLOAT_EQ(e[2].scly, 0.4f);
  EXPECT_EQ(Draw(carrier).size(), 2u);   // only the target
  carrier->controller = 0;               // the computer has the ball
  EXPECT_EQ(Draw(target).size(), 2u);
  carrier->controller = 1;
  TPlayer::highlightpass = 0;
  EXPECT_EQ(Draw(target).size(), 2u);
  TPlayer::highlightpass = 1;
  ball->controlledby = nullptr;
  EXPECT_EQ(Draw(target).size(), 2u);
}

TEST_F(PlayerDrawing, OffsideFlagFadesInAndOut) {
  TPlayer* p = Drawn();
  TBall* ball = MakeActiveBall(0, 0);
  TPlayer* other = Drawn();
  ball->controlledby = other;
  p->activeball = ball;
  p->offside = 1;
  p->y = 50;
  p->oldy = 50;
  auto e = Draw(p);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[2].img, TPlayer::imgOffsideFlag);
  EXPECT_EQ(e[2].level, 3);
  EXPECT_FLOAT_EQ(e[2].y, 20);
  EXPECT_FLOAT_EQ(e[2].alph, 0.1f);
  EXPECT_FLOAT_EQ(e[2].sclx, 0.5f);
  EXPECT_NEAR(p->offsidealpha, 0.05f, 1e-6);
  for (int i = 0; i < 30; ++i) Draw(p);
  EXPECT_GE(p->offsidealpha, 0.95f);
  EXPECT_LE(p->offsidealpha, 1.05f);
  // In the Goal! state no flag and no fade.
  float kept = p->offsidealpha;
  TEngine_Match::state = 8;
  EXPECT_EQ(Draw(p).size(), 2u);
  EXPECT_EQ(p->offsidealpha, kept);
  // A free ball shows the flag of a player offside when it was kicked.
  TEngine_Match::state = 4;
  ball->controlledby = nullptr;
  p->offside = 0;
  p->offsidewhenkicked = 1;
  EXPECT_EQ(Draw(p).size(), 3u);
  // Not shown: the flag fades by 0.05 a frame.
  p->offsidewhenkicked = 0;
  float before = p->offsidealpha;
  EXPECT_EQ(Draw(p).size(), 2u);
  EXPECT_NEAR(p->offsidealpha, before - 0.05f, 1e-6);
  // Only in play and at free kicks.
  p->offside = 1;
  ball->controlledby = other;
  TEngine_Match::state = 3;
  EXPECT_EQ(Draw(p).size(), 2u);
}

TEST_F(PlayerDrawing, OffScreenCut) {
  TPlayer* p = Drawn();
  p->x = -TPitch::sideline - TPitch::Yards(40);
  p->imageframenumber = 77;
  p->offsidealpha = 0.5f;
  EXPECT_TRUE(Draw(p).empty());
  EXPECT_EQ(p->imageframenumber, 77);   // nothing changes
  EXPECT_EQ(p->offsidealpha, 0.5f);
  p->x = -TPitch::sideline - TPitch::Yards(30);
  EXPECT_EQ(Draw(p).size(), 2u);
  // The cut is on the far side of the -x touch line only.
  p->x = TPitch::sideline + TPitch::Yards(40);
  EXPECT_EQ(Draw(p).size(), 2u);
}

TEST_F(PlayerDrawing, RenderAllDrawsEveryPlayerAndGuiDrawsNothing) {
  for (int i = 0; i < 3; ++i) Drawn();
  ClearDrawList();
  TEngine_Match::state = 0;
  TPlayer::RenderAll(1);
  EXPECT_EQ(DrawListEntries().size(), 6u);
  ClearDrawList();
  TPlayer::RenderGUIAll(1, 1);
  EXPECT_TRUE(DrawListEntries().empty());
}
