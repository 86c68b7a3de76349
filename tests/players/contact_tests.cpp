// Contact between players and with the ball: the pixel tests on tiny masks, the tackle and
// separation passes, the ball-contact guards and dispatch, the keeper's save order and the
// touch operations' kicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ball/ball.h"
#include "match/engine_match.h"
#include "match/match_state.h"
#include "menus/options_store.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/text.h"
#include "player_fixture.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "shell/shell.h"
#include "support/temp_dir.h"
#include "team/club.h"
#include "support/match_settings_edit.h"

namespace {

// A one-frame image from rows of '#' (solid) and '.' (clear) with its handle.
ImagePtr Mask(const std::vector<std::string>& rows, float hx, float hy) {
  const int h = static_cast<int>(rows.size());
  const int w = static_cast<int>(rows[0].size());
  PixmapPtr pix = CreatePixmap(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) WritePixel(pix, x, y, rows[size_t(y)][size_t(x)] == '#' ? -1 : 0);
  }
  ImagePtr img = LoadAnimImage(pix, w, h, 0, 1, -1);
  SetImageHandle(img, hx, hy);
  return img;
}

class PlayerContact : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    gGameTime = 10000;
    TPlayer::spritescale = 1;
  }
  // Two sides of the given players, each put in his side's squad.
  TPlayer* Join(int side, int selectionno) {
    TClub& club = side == 1 ? *TEngine_Match::club1 : *TEngine_Match::club2;
    TPlayer* p = AddPlayer(club.id, selectionno);
    p->currentanim = TPlayer::animStand;
    p->facing = TPlayer::CRIGHT;
    club.squad.push_back(p);
    return p;
  }
  void Sides() {
    MakeSide(1, 11, 1);
    MakeSide(2, 22, 0);
  }
};

// A keeper diving at an opponent's feet has no distance gate, so his bar of two pixels to the
// right of the handle shows the pixel test alone: overlapping, one pixel clear, mirrored, turned.
TEST_F(PlayerContact, KeeperAtTheFeetByThePixelMasks) {
  Sides();
  ImagePtr bar = Mask({".....", ".....", "...##", ".....", "....."}, 2, 2);
  // Three pixels wide about its handle; squashed to half height it is one pixel tall.
  ImagePtr block = Mask({"###", "###"}, 1, 0);
  struct Case {
    const char* name;
    int facing;
    float rotation;
    float qx, qy;
    bool falls;
  } cases[] = {
      {"overlapping", TPlayer::CRIGHT, 0, 2, 0, true},
      {"adjacent edge", TPlayer::CRIGHT, 0, 4, 0, false},
      {"one pixel apart", TPlayer::CRIGHT, 0, 5, 0, false},
      {"one pixel below", TPlayer::CRIGHT, 0, 2, 1, false},
      {"mirrored hits left", TPlayer::CLEFT, 0, -2, 0, true},
      {"mirrored misses right", TPlayer::CLEFT, 0, 2, 0, false},
      {"turned 90 hits below", TPlayer::CRIGHT, 90, 0, 2, true},
      {"turned 90 misses right", TPlayer::CRIGHT, 90, 2, 0, false},
  };
  TPlayer* keeper = Join(1, 0);
  TPlayer* q = Join(2, 3);
  keeper->imgPlayer = bar;
  q->imgPlayer = block;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    keeper->currentanim = TPlayer::animDiveGK;
    keeper->x = 100;
    keeper->y = 50;
    keeper->z = 9.9f;
    keeper->facing = c.facing;
    keeper->spriterotation = c.rotation;
    q->currentanim = TPlayer::animStand;
    q->x = 100 + c.qx;
    q->y = 50 + c.qy;
    TPlayer::CheckPlayerContactAll();
    EXPECT_EQ(q->currentanim == TPlayer::animFall, c.falls);
  }
  // At height 10 the keeper touches nobody.
  keeper->z = 10;
  q->currentanim = TPlayer::animStand;
  q->x = 102;
  q->y = 50;
  TPlayer::CheckPlayerContactAll();
  EXPECT_EQ(q->currentanim, TPlayer::animStand);
}

TEST_F(PlayerContact, NothingOutsideInPlay) {
  Sides();
  TPlayer* a = Join(1, 1);
  TPlayer* b = Join(2, 1);
  a->x = b->x = 10;
  TEngine_Match::state = kStateFreeKick;
  TPlayer::CheckPlayerContactAll();
  EXPECT_EQ(a->x, 10);
  EXPECT_EQ(b->x, 10);
}

TEST_F(PlayerContact, DoCollisionNumbers) {
  Sides();
  TPlayer* a = Join(1, 1);
  TPlayer* b = Join(2, 1);
  const float r = static_cast<float>(TPlayer::radius);
  // The same point: a toward +x, b toward -x, each by a whole radius.
  TPlayer::DoCollision(a, b);
  EXPECT_FLOAT_EQ(a->x, r);
  EXPECT_FLOAT_EQ(b->x, -r);
  EXPECT_NEAR(a->y, 0, 1e-5);
  // 0.4 r apart along y: each moves 0.6 r, ending 1.6 r apart.
  a->x = b->x = 0;
  a->y = 0.4f * r;
  b->y = 0;
  TPlayer::DoCollision(a, b);
  EXPECT_NEAR(a->y - b->y, 1.6f * r, 1e-4);
  EXPECT_NEAR(b->y, -0.6f * r, 1e-4);
  // Exactly r apart: nothing.
  a->y = r;
  b->y = 0;
  TPlayer::DoCollision(a, b);
  EXPECT_EQ(a->y, r);
  EXPECT_EQ(b->y, 0);
}

TEST_F(PlayerContact, SeparationOnlyOfOpponentsOnTheirFeet) {
  Sides();
  TPlayer* a = Join(1, 1);
  TPlayer* mate = Join(1, 2);
  TPlayer* b = Join(2, 50);   // sent off, still pushed
  a->x = 0;
  mate->x = 1;
  b->x = 2;
  TPlayer::CheckPlayerContactAll();
  EXPECT_LT(a->x, 0);
  EXPECT_GT(b->x, 2);
  EXPECT_GE(b->x - a->x, static_cast<float>(TPlayer::radius));
  // Team-mates stay where they are relative to each other's pushes; a fallen player is not pushed.
  b->x = mate->x;
  b->currentanim = TPlayer::animFall;
  float before = b->x;
  TPlayer::CheckPlayerContactAll();
  EXPECT_EQ(b->x, before);
}

TEST_F(PlayerContact, StandingTackleByAngleLimitAndFacing) {
  Sides();
  struct Case {
    float angle;
    int qfacing;
    bool tackles;
  } cases[] = {{77, TPlayer::CLEFT, true}, {75, TPlayer::CLEFT, false},
               {120, TPlayer::CRIGHT, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    Match().players = TPlayerState{};
    TPlayer::SetUp();
    Match().ball = TBallState{};
    Sides();
    TPlayer* p = Join(1, 1);
    TPlayer* q = Join(2, 1);
    p->tackling = 3.6f;   // limit 76
    p->direction = 0;
    q->direction = c.angle;
    q->facing = c.qfacing;
    q->x = 4;
    TBall* ball = MakeActiveBall(4, 0);
    ball->controlledby = q;
    LogRecorder log;
    TPlayer::CheckPlayerContactAll();
    EXPECT_EQ(Logged(log, "BlockTackle"), c.tackles);
    EXPECT_EQ(ball->lastkickedby == p, c.tackles);
    EXPECT_EQ(q->currentanim == TPlayer::animFall, c.tackles);
  }
}

// A slide that brings down the first opponent with a foul ends the pass: the second opponent
// it touches is never judged and nobody is pushed apart.
TEST_F(PlayerContact, FoulStopsTheContactPass) {
  Sides();
  ImagePtr block = Mask({"###", "###", "###"}, 1, 1);
  TPlayer* slider = Join(1, 1);
  TPlayer* first = Join(2, 1);
  TPlayer* second = Join(2, 2);
  TPlayer* other = Join(1, 2);
  for (TPlayer* p : {slider, first, second}) p->imgPlayer = block;
  slider->currentanim = TPlayer::animSlide;
  slider->direction = 90;
  first->direction = 90;   // from behind
  first->x = 1;
  first->distancetogoal_opp = 500;   // the slider's side stands between him and the goal
  second->x = -1;
  other->x = 300;
  TPlayer* near = Join(2, 3);
  near->x = 301;   // overlapping the team-mate, would be pushed
  TBall* ball = MakeActiveBall(0, 0);
  (void)ball;
  TPlayer::CheckPlayerContactAll();
  EXPECT_EQ(first->currentanim, TPlayer::animFall);
  EXPECT_EQ(second->currentanim, TPlayer::animStand);
  EXPECT_EQ(slider->yellows, 1);
  EXPECT_EQ(near->x, 301);
}

class BallContact : public PlayerContact {
 protected:
  void SetUp() override {
    PlayerContact::SetUp();
    Sides();
    TBall::imgBall = Mask({"#"}, 0, 0);
    ball = MakeActiveBall(0, 0);
    p = Join(1, 1);
    p->activeball = ball;
    p->distancetoball = 2;
    p->imgPlayer = Mask({"###", "###", "###"}, 1, 1);
  }
  TBall* ball = nullptr;
  TPlayer* p = nullptr;
};

TEST_F(BallContact, GuardsBeforeTheDispatch) {
  TPlayer* kicker = Join(2, 1);
  ball->kicktime = gGameTime - 100;
  ball->lasttouchedby = kicker;
  ball->passtoid = 0;
  // Within 150 ms of a kick another player on his feet cannot touch it ...
  p->CheckBallContact();
  EXPECT_EQ(ball->controlledby, nullptr);
  // ... the receiver can ...
  ball->passtoid = p->id;
  p->CheckBallContact();
  EXPECT_EQ(ball->controlledby, p);
  // ... the last toucher cannot for 300 ms.
  ball->controlledby = nullptr;
  ball->lasttouchedby = p;
  ball->kicktime = gGameTime - 299;
  ball->passtoid = p->id;
  p->CheckBallContact();
  EXPECT_EQ(ball->controlledby, nullptr);
  // Outside play nothing; in a set piece only the taker, who takes control within 2 reaches.
  ball->kicktime = 0;
  ball->lasttouchedby = nullptr;
  TEngine_Match::state = kStateGoal;
  p->CheckBallContact();
  EXPECT_EQ(ball->controlledby, nullptr);
  TEngine_Match::state = kStateFreeKick;
  p->CheckBallContact();
  EXPECT_EQ(ball->controlledby, nullptr);
  ball->setpiecetaker = p;
  p->distancetoball = 19;
  p->CheckBallContact();
  EXPECT_EQ(ball->controlledby, p);
}

TEST_F(BallContact, OnFeetTouchOrder) {
  TPlayer* other = Join(2, 1);
  other->activeball = ball;
  // A fast high ball bounces off him even with a press waiting.
  ball->z = 4;
  ball->velocity = 6;
  p->joy.kickbuttonhits = gGameTime;
  p->joy.kickbuttondown = 0;
  LogRecorder log;
  p->CheckBallContact();
  EXPECT_FALSE(Logged(log, "QuickPass"));
  EXPECT_EQ(ball->controlledby, nullptr);
  // At exactly 5.5 the press plays it first time.
  ball->velocity = 5.5f;
  ball->kicktime = 0;
  ball->lasttouchedby = nullptr;
  p->teammateid = 0;
  p->CheckBallContact();
  EXPECT_TRUE(Logged(log, "QuickPass"));
  // An opponent's dribble is tackled.
  ball->controlledby = other;
  ball->teaminpossession = other->teamid;
  ball->kicktime = 0;
  ball->lasttouchedby = other;
  ball->z = 0;
  p->joy.kickbuttonhits = 0;
  p->currentanim = TPlayer::animStand;   // the first-time kick left him kicking
  p->CheckBallContact();
  EXPECT_TRUE(Logged(log, "BlockTackle"));
  EXPECT_EQ(other->currentanim, TPlayer::animFall);
  // A keeper in an outfield table goes to the save.
  TPlayer* keeper = Join(1, 0);
  keeper->activeball = ball;
  keeper->distancetoball = 1;
  ball->controlledby = nullptr;
  ball->kicktime = 0;
  ball->lasttouchedby = nullptr;
  ball->velocity = 1;
  keeper->CheckBallContact();
  EXPECT_TRUE(Logged(log, "CheckKeeperSave"));
  EXPECT_EQ(ball->controlledby, keeper);
}

TEST_F(BallContact, NeverTouchingTablesAndSlideSpeed) {
  for (const TAnimTable* t : {&TPlayer::animKick, &TPlayer::animFall, &TPlayer::animStandWithBallGK}) {
    p->currentanim = *t;
    p->CheckBallContact();
    EXPECT_EQ(ball->controlledby, nullptr);
  }
  p->currentanim = TPlayer::animSlide;
  p->speed = 0.25f;
  p->CheckBallContact();
  EXPECT_EQ(ball->lastkickedby, nullptr);
  p->speed = 1;
  p->direction = 0;
  ball->y = -4;   // the slide test lifts the ball sprite by 4
  p->joy.direction = 90;   // stick across the run: bent by 30
  LogRecorder log;
  p->CheckBallContact();
  EXPECT_TRUE(Logged(log, "SlideBall"));
  EXPECT_EQ(ball->passtoid, -1);
  EXPECT_EQ(ball->lastkicktype, 1);
  EXPECT_FLOAT_EQ(ball->direction, 30);
}

TEST_F(BallContact, KeeperSaveOrder) {
  TPlayer* keeper = Join(1, 0);
  TPlayer* shooter = Join(2, 5);
  keeper->activeball = ball;
  ball->lastkickedby = shooter;
  struct Case {
    const char* name;
    float velocity;
    int kickerx;
    bool catchlow;
    bool parried;
  } cases[] = {
      {"fast shot parried", 5.8f, 500, false, true},
      {"slower shot caught", 5.75f, 500, false, false},
      {"close shot parried", 2.6f, 30, false, true},
      {"close soft shot caught", 2.5f, 30, false, false},
      {"low catch always holds", 9, 30, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ball->controlledby = nullptr;
    ball->lastkickedby = shooter;
    ball->velocity = c.velocity;
    shooter->posxwhenkicked = c.kickerx;
    shooter->posywhenkicked = 0;
    keeper->currentanim = c.catchlow ? TPlayer::animCatchLowGK : TPlayer::animStandGK;
    keeper->CheckKeeperSave();
    EXPECT_EQ(ball->controlledby == keeper, !c.parried);
  }
  // A ball at an opponent's feet: the keeper smothers it and the carrier falls.
  keeper->currentanim = TPlayer::animStandGK;
  ball->controlledby = shooter;
  keeper->CheckKeeperSave();
  EXPECT_EQ(shooter->currentanim, TPlayer::animFall);
  EXPECT_EQ(ball->lastkickedby, keeper);
}

TEST_F(BallContact, HeadersAimByWhoSteers) {
  TPlayer* mate = Join(1, 2);
  p->teammateid = mate->id;
  p->directiontoteammate = 45;
  p->distancetoteammate = 200;
  p->directiontogoal_opp = 270;
  p->distancetogoal_own = 1000;
  p->distancetogoal_opp = 100;   // within 18 yards (180)
  p->joy.direction = 10;
  p->controller = 0;
  p->HeadBall();
  EXPECT_FLOAT_EQ(ball->direction, 270);
  EXPECT_EQ(ball->passtoid, mate->id);
  EXPECT_EQ(ball->lastkicktype, 4);
  p->controller = 1;
  p->HeadBall();
  EXPECT_FLOAT_EQ(ball->direction, 45);
  p->teammateid = 0;
  p->HeadBall();
  EXPECT_FLOAT_EQ(ball->direction, 10);
  EXPECT_EQ(ball->passtoid, 0);
}

TEST_F(BallContact, BlockSaveAndBlockTackleKicks) {
  TPlayer* carrier = Join(2, 4);
  TPlayer* keeper = Join(1, 0);
  ball->controlledby = carrier;
  keeper->directiontoball = 80;
  keeper->currentanim = TPlayer::animCatchLowGK;
  keeper->BlockSave();
  EXPECT_EQ(ball->controlledby, keeper);   // crouched: he holds it
  EXPECT_EQ(carrier->currentanim, TPlayer::animFall);
  keeper->currentanim = TPlayer::animDiveGK;
  ball->controlledby = carrier;
  keeper->BlockSave();
  EXPECT_EQ(ball->controlledby, nullptr);
  EXPECT_FLOAT_EQ(ball->direction, 80);
  EXPECT_EQ(ball->passtoid, -1);
  // A standing tackle on a keeper holding the ball is a foul: the tackler never gets it.
  TPlayer* opp = Join(2, 0);
  opp->activeball = ball;
  opp->currentanim = TPlayer::animStandWithBallGK;
  ball->controlledby = opp;
  p->BlockTackle();
  EXPECT_EQ(ball->controlledby, nullptr);
  EXPECT_NE(ball->lastkickedby, p);
  EXPECT_EQ(opp->currentanim, TPlayer::animFall);
}

// Which row of the dispatch a player's table takes him through, by distance and height.
TEST_F(BallContact, DispatchRowsByDistanceAndHeight) {
  TPlayer::height = 10;
  TPlayer::touchdist_ball = 10;
  struct Case {
    const char* name;
    TAnimTable* anim;
    int selectionno;
    float dist, bz, z;
    const char* line;   // null: no touch
  } cases[] = {
      {"header in reach", &TPlayer::animHeader, 1, 9.9f, 11, 0, "HeadBall"},
      {"header too high", &TPlayer::animHeader, 1, 9.9f, 11.1f, 0, nullptr},
      {"header too far", &TPlayer::animHeader, 1, 10, 0, 0, nullptr},
      {"diving header", &TPlayer::animDive, 1, 50, 0, 1.1f, "DiveHeadBall"},
      {"diving header on the ground", &TPlayer::animDive, 1, 0, 0, 1, nullptr},
      {"keeper jumping", &TPlayer::animJumpGK, 0, 14.9f, 13, 0, "CheckKeeperSave"},
      {"keeper jumping too far", &TPlayer::animJumpGK, 0, 15, 0, 0, nullptr},
      {"keeper diving too far", &TPlayer::animDiveGK, 0, 10, 0, 0, nullptr},
      {"keeper standing, ball too high", &TPlayer::animStandGK, 0, 0, 10, 0, nullptr},
      {"keeper standing", &TPlayer::animStandGK, 0, 0, 9.9f, 0, "CheckKeeperSave"},
      {"running, too far", &TPlayer::animRun, 1, 10, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ball->controlledby = nullptr;
    ball->lasttouchedby = nullptr;
    ball->kicktime = 0;
    ball->x = 0;
    ball->y = 0;
    ball->z = c.bz;
    ball->velocity = 0;
    p->selectionno = c.selectionno;
    p->currentanim = *c.anim;
    p->distancetoball = c.dist;
    p->z = c.z;
    // Sprites overlap wherever the heights put them: a tall player mask.
    p->imgPlayer = Mask(std::vector<std::string>(40, "###"), 1, 20);
    LogRecorder log;
    p->CheckBallContact();
    if (c.line) {
      EXPECT_TRUE(Logged(log, c.line));
    } else {
      EXPECT_TRUE(log.lines.empty());
    }
  }
  // Heading and diving wait while a keeper holds the ball.
  TPlayer* keeper = Join(2, 0);
  keeper->currentanim = TPlayer::animStandWithBallGK;
  ball->controlledby = keeper;
  p->selectionno = 1;
  p->currentanim = TPlayer::animHeader;
  p->distancetoball = 1;
  ball->z = 0;
  LogRecorder log;
  p->CheckBallContact();
  EXPECT_TRUE(log.lines.empty());
}

// Each touch's kick: power (from the ball's log line), direction, kind and receiver.
TEST_F(BallContact, TouchKicks) {
  TPlayer* mate = Join(1, 2);
  p->direction = 10;
  p->joy.direction = 0;   // 10 degrees to the right of the run: bent by 10
  p->directiontoball = 200;
  p->teammateid = mate->id;
  p->directiontoteammate = 45;
  p->distancetoteammate = 400;
  p->distancetogoal_own = 1000;
  p->distancetogoal_opp = 1000;
  p->controller = 1;
  struct Case {
    const char* name;
    int op;   // 0 slide, 1 diving header, 2 block tackle, 3 header
    float power;
    float direction;
    int kind, receiver;
  } cases[] = {
      {"slide", 0, 15, 0, 1, -1},
      {"diving header", 1, 17.5f, 0, 1, -1},
      {"block tackle", 2, 5, 200, 1, -1},
      {"header to the target", 3, 30, 45, 4, mate->id},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ball->controlledby = nullptr;
    p->currentanim = TPlayer::animStand;
    LogRecorder log;
    if (c.op == 0) p->SlideBall();
    if (c.op == 1) p->DiveHeadBall();
    if (c.op == 2) p->BlockTackle();
    if (c.op == 3) p->HeadBall();
    EXPECT_TRUE(Logged(log, "Kick:" + FloatToText(c.power)));
    EXPECT_NEAR(ball->direction, c.direction, 1e-4);
    EXPECT_EQ(ball->lastkicktype, c.kind);
    EXPECT_EQ(ball->passtoid, c.receiver);
    EXPECT_EQ(ball->lastkickedby, p);
  }
}

// A computer side's keeper reaches farther the harder the game; a human side's always 2.
TEST_F(BallContact, KeeperReachByDifficulty) {
  TPlayer* keeper = Join(2, 0);   // side 2 is the computer's
  keeper->activeball = ball;
  keeper->currentanim = TPlayer::animStandGK;
  keeper->imgPlayer = Mask({"#"}, 0, 0);
  TBall::imgBall = Mask({"#"}, 0, 0);
  // At sprite scale 2 the ball's pixel spans 2 x reach units and the keeper's spans 3..5:
  // reach 1.75 ends at 3.5, before the first shared pixel centre; 2.0 and 2.25 cover it.
  TPlayer::spritescale = 2;
  struct Case {
    int difficulty, controller;
    bool saves;
  } cases[] = {{1, 0, false}, {3, 0, true}, {1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    SetMatchSetting(&TMatchSettings::difficulty, c.difficulty);
    TEngine_Match::club2->controller = c.controller;
    ball->controlledby = nullptr;
    ball->x = 0;
    ball->y = -4;
    keeper->x = 3;
    keeper->y = 0;
    LogRecorder log;
    keeper->CheckBallContact();
    EXPECT_EQ(Logged(log, "CheckKeeperSave"), c.saves);
  }
}

}  // namespace
