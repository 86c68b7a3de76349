// Human switching: the precedence of the rules, the 500 ms lockout and what clears it, the
// goal-side hold, the nearest player with its weighting and target, and the hand-over itself.
#include "ball/ball.h"
#include "match/engine_match.h"
#include "match/match_state.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "shell/shell.h"
#include "team/club.h"
#include "team_fixture.h"

namespace {

class Switching : public TeamTest {
 protected:
  void SetUp() override {
    TeamTest::SetUp();
    human = &MakeSide(1, 1, 1);
    cpu = &MakeSide(2, 2, 0);
    TBall::aftertouchtime = 400;
    for (TClub* c : {human, cpu})
      for (TPlayer* p : c->squad) {
        p->x = 3000 + 10.0f * p->selectionno;
        p->distancetoball = 9999;
      }
    ball = MakeBall(0, 0, 2);
  }
  TPlayer* H(int sel) { return BySelection(*human, sel); }
  TPlayer* Steered() {
    TPlayer* s = nullptr;
    for (TPlayer* p : human->squad)
      if (p->controller == 1) {
        EXPECT_EQ(s, nullptr) << "two steered players";
        s = p;
      }
    return s;
  }
  TClub* human = nullptr;
  TClub* cpu = nullptr;
  TBall* ball = nullptr;
};

TEST_F(Switching, PrecedenceOfTheRules) {
  // Every rule's condition is met at once; each case takes away the rules above it.
  TPlayer* scorer = H(9);
  TPlayer* taker = H(2);
  TPlayer* carrier = H(3);
  TPlayer* kicker = H(4);
  TPlayer* receiver = H(5);
  TPlayer* nearest = H(6);
  nearest->x = 10;
  TEngine_Match::lastgoalscorer = scorer;
  ball->setpiecetaker = taker;
  ball->controlledby = carrier;
  ball->lastkickedby = kicker;
  ball->kicktime = gGameTime - 100;
  ball->passtoid = 0;

  struct Step { int state; const char* change; TPlayer* expect; };
  const Step steps[] = {{kStateGoal, "scorer", scorer},
                        {kStateThrowIn, "taker", taker},
                        {kStateInPlay, "carrier", carrier},
                        {kStateInPlay, "kicker in after-touch", kicker},
                        {kStateInPlay, "receiver", receiver},
                        {kStateInPlay, "nearest", nearest}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.change);
    TEngine_Match::state = s.state;
    if (s.expect == kicker) ball->controlledby = nullptr;
    if (s.expect == receiver) ball->passtoid = receiver->id;
    if (s.expect == nearest) {
      ball->passtoid = 5000;   // names nobody
      human->lastchangeplayer = 0;
    }
    human->UpdateLocalPlayer();
    EXPECT_EQ(Steered(), s.expect);
    EXPECT_EQ(human->lastchangeplayer, gGameTime);
  }
  // The after-touch ends: the kicker is no longer held (the nearest player takes over).
  ball->passtoid = 0;
  human->lastchangeplayer = 0;
  gGameTime = ball->kicktime + 400;
  human->UpdateLocalPlayer();
  EXPECT_EQ(Steered(), nearest);
  // The other side's scorer, carrier or receiver names nobody here.
  TEngine_Match::lastgoalscorer = BySelection(*cpu, 9);
  TEngine_Match::state = kStateGoal;
  ball->controlledby = BySelection(*cpu, 3);
  human->lastchangeplayer = gGameTime;
  human->UpdateLocalPlayer();
  EXPECT_EQ(Steered(), nearest);
}

TEST_F(Switching, SetPiecesOfTheOtherSideKeepThePlayer) {
  TPlayer* mine = H(4);
  human->NewLocalPlayer(mine);
  H(7)->x = 1;   // much nearer the ball
  TEngine_Match::state = kStateThrowIn;
  ball->setpiecetaker = BySelection(*cpu, 2);
  human->lastchangeplayer = 0;
  human->UpdateLocalPlayer();
  EXPECT_EQ(Steered(), mine);
  // Before any hand-over of a set piece that is not his, nobody is steered.
  TClub& fresh = MakeSide(2, 2, 1);
  fresh.UpdateLocalPlayer();
  for (TPlayer* p : fresh.squad) EXPECT_EQ(p->controller, 0);
}

TEST_F(Switching, LockoutAndGoalSideHold) {
  TPlayer* a = H(4);
  TPlayer* b = H(7);
  a->x = 100;
  b->x = 200;
  human->UpdateLocalPlayer();   // nobody steered yet: the nearest
  EXPECT_EQ(Steered(), a);
  const int t = gGameTime;
  b->x = 50;                    // now b is nearer
  for (int dt : {100, 500}) {
    gGameTime = t + dt;
    human->UpdateLocalPlayer();
    EXPECT_EQ(Steered(), a) << dt;
  }
  gGameTime = t + 501;
  human->UpdateLocalPlayer();
  EXPECT_EQ(Steered(), b);
  EXPECT_EQ(human->lastchangeplayer, t + 501);

  // A kick clears the lockout at once.
  a->x = 10;
  gGameTime += 100;
  TEngine_Match::ResetClubLastChange();
  human->UpdateLocalPlayer();
  EXPECT_EQ(Steered(), a);

  // The steered player goal-side within 5 yards keeps control; at 6 yards, or not goal-side,
  // the nearest (goal-side weighted while the other side has the ball) takes over.
  a->x = 40, a->goalside = 1, a->distancetoball = TPitch::Yards(4);
  b->x = 20, b->goalside = 1;
  gGameTime += 600;
  human->UpdateLocalPlayer();
  EXPECT_EQ(Steered(), a);
  a->distancetoball = TPitch::Yards(6);
  gGameTime += 600;
  human->UpdateLocalPlayer();
  EXPECT_EQ(Steered(), b);
  // Not goal-side at 15 counts as 30 against 25 goal-side.
  b->x = 15, b->goalside = 0;
  a->x = 25;
  gGameTime += 600;
  human->UpdateLocalPlayer();
  EXPECT_EQ(Steered(), a);
  ball->teaminpossession = 1;   // with the ball: plain distance
  gGameTime += 600;
  human->UpdateLocalPlayer();
  EXPECT_EQ(Steered(), b);
  // The keeper is never the nearest player.
  H(0)->x = 0;
  gGameTime += 600;
  human->UpdateLocalPlayer();
  EXPECT_EQ(Steered(), b);
}

TEST_F(Switching, OwnLooseKickAimsAtItsLandingPoint) {
  TPlayer* nearBall = H(4);
  TPlayer* nearLanding = H(8);
  nearBall->x = 10;
  nearLanding->x = 500, nearLanding->y = 400;
  ball->metax = 505, ball->metay = 400;
  ball->lastkickedby = BySelection(*cpu, 1);
  human->UpdateLocalPlayer();
  EXPECT_EQ(Steered(), nearBall);
  ball->lastkickedby = H(2);
  ball->passtoid = -1;   // a touch with no receiver: no after-touch hold
  gGameTime += 600;
  human->UpdateLocalPlayer();
  EXPECT_EQ(Steered(), nearLanding);
}

TEST_F(Switching, HandOverAndComputerSides) {
  TPlayer* a = H(4);
  TPlayer* b = H(5);
  human->NewLocalPlayer(a);
  // Handing over to the steered player again leaves his pending kick; to another player the
  // held-kick check resets it.
  a->kickpower = 30, a->kickdirection = 90;
  human->NewLocalPlayer(a);
  EXPECT_EQ(a->kickpower, 30);
  b->kickpower = 30, b->kickdirection = 90;
  human->NewLocalPlayer(b);
  EXPECT_EQ(b->kickpower, 0);
  EXPECT_EQ(b->kickdirection, -1);
  EXPECT_EQ(a->controller, 0);
  EXPECT_EQ(b->controller, 1);

  // A computer side never steers anybody, whatever is called.
  ball->controlledby = BySelection(*cpu, 3);
  TEngine_Match::lastgoalscorer = BySelection(*cpu, 3);
  for (int state : {kStateGoal, kStateInPlay, kStateCorner}) {
    TEngine_Match::state = state;
    cpu->UpdateLocalPlayer();
    cpu->NewLocalPlayer(BySelection(*cpu, 5));
  }
  for (TPlayer* p : cpu->squad) EXPECT_EQ(p->controller, 0);
  EXPECT_EQ(cpu->lastchangeplayer, 0);
  // No ball: nothing happens.
  Match().ball = TBallState{};
  human->lastchangeplayer = 0;
  human->UpdateLocalPlayer();
  EXPECT_EQ(human->lastchangeplayer, 0);
}

}  // namespace
