// Restarts: where each kind of set piece puts the ball, what it shows and plays, when it is
// ready to be taken, and how SkipTime moves a paused match on.
#include "rules_fixture.h"
#include "match/match_state.h"

namespace {

// Each test sets the match's shared globals by hand (state, half, ball, player distances), calls
// the engine's restart functions directly, and reads the outcome back from the active ball, the
// message queue and the traced sounds. No frame loop runs, so readiness moves on only when a test
// calls UpdateSetPieceReady itself. Because that state is static, a table row either rebuilds the
// match with TearDown and SetUp or resets the fields it depends on. Sounds() empties the trace as
// it reads it, so it is called once before the action to drop older sounds and again after it,
// while Messages() leaves its queue alone.
class SetPieceTest : public RulesTest {
 protected:
  // The ball that was in play, at the given spot.
  static void BallAt(float x, float y) {
    // On a freshly set up match this ball gets id 1, which lets later checks tell a new ball by
    // its id 2. The spot is written straight into the fields, so fractions such as 149.9 survive.
    TBall* ball = TBall::CreateBall(0, 0, 0);
    ball->x = x;
    ball->y = y;
  }
};

TEST_F(SetPieceTest, PlacementPerKind) {
  // Side 1 attacks the -y end in half 1 and the +y end in half 2; side 2 the other.
  struct Case {
    const char* what;
    // The kind uses the same numbers as the match state, so a corner is kind 5 and leaves state 5.
    int kind, side, half;
    // Where the old ball was when play stopped. The sign of its x picks the side of the pitch for
    // throw-ins, corners and goal kicks, with 0 counting as the + side.
    float ballx, bally;
    int state, x, y;
    std::vector<std::string> messages;
    std::vector<std::string> sounds;
  };
  // The groan limit is 0.75 * 200 = 150 and is exclusive on both sides: 149.9 and -149.9 groan,
  // 150 and -150 do not. Goal kicks stand at 525 - 41.25 = 483.75 from the centre.
  const Case cases[] = {
      {"throw-in at x 0 goes to +sideline", 3, 1, 1, 0.0f, 123.7f, 3, 340, 123, {"THROW IN/1000"}, {"sndWhistle"}},
      {"throw-in on the left, y truncated", 3, 2, 1, -0.5f, -200.9f, 3, -340, -200, {"THROW IN/1000"}, {"sndWhistle"}},
      {"corner side 1 half 1 at -y end, right", 5, 1, 1, 10.0f, -530.0f, 5, 346, -522, {"CORNER/2000"}, {"sndWhistle"}},
      {"corner side 2 half 1 at +y end, left", 5, 2, 1, -1.0f, 530.0f, 5, -346, 522, {"CORNER/2000"}, {"sndWhistle"}},
      {"corner side 1 half 2 at +y end", 5, 1, 2, -300.0f, 530.0f, 5, -346, 522, {"CORNER/2000"}, {"sndWhistle"}},
      // -525*dir + 41.25*dir: 483.75 truncates to 483, -483.75 to -483.
      {"goal kick side 2 half 1 defends -y", 6, 2, 1, 300.0f, -530.0f, 6, 92, -483, {"GOAL KICK/1000"}, {"sndWhistle"}},
      {"goal kick side 1 half 1 defends +y", 6, 1, 1, -300.0f, 530.0f, 6, -92, 483, {"GOAL KICK/1000"}, {"sndWhistle"}},
      {"goal kick just inside 0.75 penboxside groans", 6, 1, 1, 149.9f, 530.0f, 6, 92, 483, {"GOAL KICK/1000"}, {"sndWhistle", "sndCrowdOh"}},
      {"goal kick at -0.75 penboxside + a bit groans", 6, 1, 1, -149.9f, 530.0f, 6, -92, 483, {"GOAL KICK/1000"}, {"sndWhistle", "sndCrowdOh"}},
      {"goal kick at exactly 0.75 penboxside is silent", 6, 1, 1, 150.0f, 530.0f, 6, 92, 483, {"GOAL KICK/1000"}, {"sndWhistle"}},
      {"goal kick at exactly -0.75 penboxside is silent", 6, 1, 1, -150.0f, 530.0f, 6, -92, 483, {"GOAL KICK/1000"}, {"sndWhistle"}},
      {"penalty side 1 half 1 on the -y spot", 7, 1, 1, 3.0f, 4.0f, 7, 0, -440, {"PENALTY!/1000"}, {"sndWhistle"}},
      {"penalty side 2 half 1 on the +y spot", 7, 2, 1, 3.0f, 4.0f, 7, 0, 440, {"PENALTY!/1000"}, {"sndWhistle"}},
      {"kick-off keeps the centre", 2, 2, 1, 30.0f, 40.0f, 2, 0, 0, {}, {"sndWhistle"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // TearDown has to come first. SetUp saves the clock, mode and step it finds, so calling it
    // alone would save the test's own values as the ones to restore at the end.
    TearDown();
    SetUp();
    // Set after SetUp, which puts the half back to 1.
    TEngine_Match::half = c.half;
    BallAt(c.ballx, c.bally);
    Sounds();
    // The position arguments stay 0 for these kinds, so a throw-in expected at y 123 can only have
    // taken it from the old ball's 123.7.
    TEngine_Match::SetUpSetPiece(c.kind, c.side, 0, 0);
    EXPECT_EQ(TEngine_Match::state, c.state);
    TBall* ball = TBall::GetActiveBall();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->id, 2) << "a new ball for the set piece";
    // The cast drops the fraction towards zero, so a ball at -483.75 or at -483 both pass.
    EXPECT_EQ(static_cast<int>(ball->x), c.x);
    EXPECT_EQ(static_cast<int>(ball->y), c.y);
    EXPECT_EQ(ball->teaminpossession, c.side == 1 ? kId1 : kId2);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(Sounds(), c.sounds);
  }
}

TEST_F(SetPieceTest, FreeKickByWhereTheFoulWas) {
  // Side 1 attacks the -y end in half 1: its box there is y -525..-400, x -200..200.
  struct Case {
    const char* what;
    int side, x, y;
    bool queued;   // an offside or card message is already queued
    int state, ballx, bally;
    std::vector<std::string> messages;
    // A foul in the box expects two whistles, where a penalty asked for directly in
    // PlacementPerKind expects one. The message still appears only once.
    int whistles;
  };
  // The edges of the box belong to it: y -400 with x -200 is a penalty, while y -399 is one unit
  // outside and stays a free kick.
  const Case cases[] = {
      {"in the box side 1 attacks: penalty", 1, 50, -450, false, 7, 0, -440, {"PENALTY!/1000"}, 2},
      {"on the box's corner: penalty", 1, -200, -400, false, 7, 0, -440, {"PENALTY!/1000"}, 2},
      {"side 2 fouled in the +y box: penalty there", 2, 0, 500, false, 7, 0, 440, {"PENALTY!/1000"}, 2},
      {"just outside the box: free kick there", 1, 50, -399, false, 4, 50, -399, {"FREE KICK/1000"}, 1},
      {"in the box side 1 defends: free kick", 1, 50, 450, false, 4, 50, 450, {"FREE KICK/1000"}, 1},
      {"a queued message keeps the free kick quiet", 1, 10, 0, true, 4, 10, 0, {"OFFSIDE/1000"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // The earlier ball matters: with no ball in play, a foul in the box stays a free kick, as the
    // first kick-off's test shows.
    BallAt(0, 0);
    if (c.queued) TScreenMessage::Create(0, 0, "OFFSIDE", 1000, fnt_Large, nullptr, 1.0f);
    Sounds();
    TEngine_Match::SetUpSetPiece(4, c.side, c.x, c.y);
    EXPECT_EQ(TEngine_Match::state, c.state);
    TBall* ball = TBall::GetActiveBall();
    EXPECT_EQ(static_cast<int>(ball->x), c.ballx);
    EXPECT_EQ(static_cast<int>(ball->y), c.bally);
    // One ball from BallAt and one from the restart. A free kick that made its own ball before
    // turning into a penalty would leave three.
    EXPECT_EQ(TBall::list->size(), 2u) << "the penalty makes the only new ball";
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(Sounds(), std::vector<std::string>(static_cast<size_t>(c.whistles), "sndWhistle"));
  }
}

TEST_F(SetPieceTest, FirstKickOffOfAMatchIsQuietAndPlacesNothing) {
  // No ball yet: no message, no whistle from the tunnel, and a free kick would stay one.
  TEngine_Match::state = 0;
  TEngine_Match::SetUpSetPiece(2, 2, 0, 0);
  EXPECT_EQ(TEngine_Match::state, 2);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Sounds().empty());
  ASSERT_NE(TBall::GetActiveBall(), nullptr);
  EXPECT_EQ(TBall::GetActiveBall()->teaminpossession, kId2);

  // The kick-off above made a ball, so the ball state is emptied again to test the free kick
  // without one.
  Match().ball = TBallState{};
  TEngine_Match::state = 1;
  TEngine_Match::SetUpSetPiece(4, 1, 0, -450);
  EXPECT_EQ(TEngine_Match::state, 4);
  EXPECT_EQ(static_cast<int>(TBall::GetActiveBall()->y), -450);
}

TEST_F(SetPieceTest, PenaltiesMessageOnlyForTheFirstShootOutKick) {
  TEngine_Match::half = 5;
  BallAt(0, 0);
  for (int kick = 1; kick <= 3; ++kick) {
    SCOPED_TRACE(kick);
    TScreenMessage::ClearAll();
    TEngine_Match::penshootoutnumber = kick;
    // The state must be 9 and not 10 here, since a restart during state 10 ends the running kick
    // instead of setting one up.
    TEngine_Match::state = 9;
    // Odd kicks belong to side 1 and even kicks to side 2.
    TEngine_Match::SetUpSetPiece(9, kick % 2 == 1 ? 1 : 2, 0, 0);
    EXPECT_EQ(Messages(), kick == 1 ? std::vector<std::string>{"PENALTIES/1000"} : std::vector<std::string>{});
    // Every shoot-out kick is taken at the -y end.
    EXPECT_EQ(static_cast<int>(TBall::GetActiveBall()->y), -440);
  }
}

TEST_F(SetPieceTest, ARestartDuringAShootOutKickOnlyEndsTheKick) {
  TEngine_Match::half = 5;
  TEngine_Match::penshootoutnumber = 1;
  TEngine_Match::state = 10;
  // At x 0 and y -600 the ball is past the goal line at -525, and the kick counts as scored: the
  // crowd's cheer comes before the whistle for kick 2.
  BallAt(0, -600);
  Sounds();
  TEngine_Match::SetUpSetPiece(3, 2, 0, 0);
  EXPECT_EQ(TEngine_Match::state, 9) << "the next kick, not a throw-in";
  EXPECT_EQ(TEngine_Match::penshootoutnumber, 2);
  EXPECT_EQ(TBall::GetActiveBall()->teaminpossession, kId2);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"sndCrowdGoal", "sndWhistle"}));
}

TEST_F(SetPieceTest, SetPieceAndWaitForSetpieceByState) {
  // kind: SetPiece, WaitForSetpiece (a free kick waits only when its ball has a buddy)
  const int expected[12][2] = {{0, 0}, {0, 0}, {1, 1}, {1, 0}, {1, 0}, {1, 1},
                               {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 0}, {0, 0}};
  BallAt(0, 0);
  // The row number is the state. States 2 to 7 and 9 are set pieces; of these 2, 5, 7 and 9 wait
  // for the players, while 3, 6 and a free kick without a buddy do not.
  for (int s = 0; s < 12; ++s) {
    SCOPED_TRACE(s);
    TEngine_Match::state = s;
    EXPECT_EQ(TEngine_Match::SetPiece(), expected[s][0]);
    EXPECT_EQ(TEngine_Match::WaitForSetpiece(), expected[s][1]);
  }
  TEngine_Match::state = 4;
  TBall::GetActiveBall()->setpiecebuddy = Player(1, 5);
  EXPECT_EQ(TEngine_Match::WaitForSetpiece(), 1);
  // The state is still 4, so only the lack of a ball can turn the answer back to 0.
  Match().ball = TBallState{};
  EXPECT_EQ(TEngine_Match::WaitForSetpiece(), 0) << "no active ball";
}

TEST_F(SetPieceTest, ReadinessOfSetPiecesTakenWithoutWaiting) {
  // With a yard of 7.5 units this is 60, so an opponent at 60 is far enough away and one at 59.99
  // is not.
  const float eight = TPitch::Yards(8);
  struct Case {
    const char* what;
    int kind;
    bool takerHolds;
    float opponent;   // the nearest opponent's distance to the ball
    int ready;
  };
  const Case cases[] = {
      {"throw-in ignores opponents", 3, true, 1.0f, 1},
      {"throw-in waits for the taker", 3, false, 1000.0f, 0},
      {"goal kick: opponent at exactly 8 yards", 6, true, eight, 1},
      {"goal kick: opponent just inside 8 yards", 6, true, eight - 0.01f, 0},
      {"free kick without buddy: opponent inside 8 yards", 4, true, 10.0f, 0},
      {"free kick without buddy: opponents away", 4, true, 100.0f, 1},
      {"goal kick: taker not on the ball", 6, false, 100.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The match is not rebuilt between rows, so distances left by the previous row are pushed out
    // of the way first.
    for (auto& p : *TPlayer::list) p->distancetoball = 1000;
    TEngine_Match::state = c.kind;
    // A new ball for each row starts with nobody controlling it, so a row whose taker does not
    // hold it is not helped by the row before.
    TBall* ball = TBall::CreateBall(0, 0, 0);
    ball->setpiecetaker = Player(1, 4);
    if (c.takerHolds) ball->controlledby = Player(1, 4);
    Player(1, 7)->distancetoball = 0;   // team-mates never hold it up
    Player(2, 3)->distancetoball = c.opponent;
    // Starts at 0 because a value that is already set is kept, and the stamp would then not show.
    TEngine_Match::setpieceready = 0;
    TEngine_Match::UpdateSetPieceReady();
    EXPECT_EQ(TEngine_Match::setpieceready, c.ready ? gGameTime : 0);
  }
}

TEST_F(SetPieceTest, ReadinessIsStampedOnlyWhenItComes) {
  TBall* ball = TBall::CreateBall(0, 0, 0);
  ball->setpiecetaker = Player(2, 2);
  TEngine_Match::state = 3;

  // Ready at its first update after open play: keeps the 1 it found.
  TEngine_Match::setpieceready = 1;
  // The 1 is left from open play. As it is not 0, becoming ready does not replace it with the game
  // time.
  ball->controlledby = Player(2, 2);
  TEngine_Match::UpdateSetPieceReady();
  EXPECT_EQ(TEngine_Match::setpieceready, 1);

  // Not ready, then ready: the game time of that update, kept afterwards.
  ball->controlledby = nullptr;
  // Losing the taker's hold takes readiness back to 0, so the next time it comes it is stamped
  // afresh.
  TEngine_Match::UpdateSetPieceReady();
  EXPECT_EQ(TEngine_Match::setpieceready, 0);
  gGameTime += 16;
  ball->controlledby = Player(2, 2);
  TEngine_Match::UpdateSetPieceReady();
  EXPECT_EQ(TEngine_Match::setpieceready, kStart + 16);
  // The clock now reads 100032, but the stamp must stay at 100016, the moment readiness began.
  gGameTime += 16;
  TEngine_Match::UpdateSetPieceReady();
  EXPECT_EQ(TEngine_Match::setpieceready, kStart + 16);

  // Open play again: 1.
  TEngine_Match::state = 1;
  TEngine_Match::UpdateSetPieceReady();
  EXPECT_EQ(TEngine_Match::setpieceready, 1);
}

TEST_F(SetPieceTest, WhatEachKindDoesAtReadiness) {
  struct Case {
    int kind;
    std::vector<std::string> messages;
    std::vector<std::string> sounds;
  };
  // Only the kick-off shows a message at this point; the other kinds showed theirs, if any, when
  // they were set up.
  const Case cases[] = {
      {2, {"KICK OFF/1000"}, {"sndWhistle"}},
      {4, {}, {"sndWhistle"}},
      {5, {}, {}},
      {7, {}, {"sndWhistle"}},
      {9, {}, {}},
      {3, {}, {}},
      {6, {}, {}},
  };
  for (auto& p : *TPlayer::list) p->distancetoball = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TScreenMessage::ClearAll();
    TEngine_Match::state = c.kind;
    TBall* ball = TBall::CreateBall(0, 0, 0);
    // The taker also holds the ball, which the kinds taken without waiting need before they are
    // ready.
    ball->setpiecetaker = ball->controlledby = Player(1, 9);
    // The buddy makes the free kick one that waits for the players.
    ball->setpiecebuddy = c.kind == 4 ? Player(1, 8) : nullptr;
    TEngine_Match::setpieceready = 0;
    Sounds();
    TEngine_Match::UpdateSetPieceReady();
    EXPECT_EQ(TEngine_Match::setpieceready, gGameTime);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(Sounds(), c.sounds);
    // Only once: the next update plays and shows nothing more.
    TEngine_Match::UpdateSetPieceReady();
    EXPECT_TRUE(Sounds().empty());
  }
}

TEST_F(SetPieceTest, ASetPieceWithoutTakerIsNotReadyAndAsksAgain) {
  TBall* ball = TBall::CreateBall(0, 0, 0);
  // Gives side 1 possession, so there is a side to choose a new taker.
  ball->SetUpSetPieceBall(0, 0, kId1);
  // A goal kick (taken at once) and a corner (waits for the players): neither goes ahead
  // without someone to take it, and neither reads a player that is not there.
  for (int kind : {6, 5}) {
    SCOPED_TRACE(kind);
    TEngine_Match::state = kind;
    // Cleared on each pass, because the first kind's update has already chosen a taker.
    ball->setpiecetaker = nullptr;
    ball->controlledby = nullptr;
    // Starts as ready, so the 0 expected below shows that readiness is withdrawn and not merely
    // never given.
    TEngine_Match::setpieceready = 1;
    TEngine_Match::UpdateSetPieceReady();
    EXPECT_EQ(TEngine_Match::setpieceready, 0);
    EXPECT_NE(ball->setpiecetaker, nullptr) << "the side in possession chose again";
  }
}

TEST_F(SetPieceTest, ResetClubLastChangeClearsBothSides) {
  TEngine_Match::club1->lastchangeplayer = 5;
  TEngine_Match::club2->lastchangeplayer = 7;
  TEngine_Match::ResetClubLastChange();
  EXPECT_EQ(TEngine_Match::club1->lastchangeplayer, 0);
  EXPECT_EQ(TEngine_Match::club2->lastchangeplayer, 0);
  // Comes last because the checks above still read this club. With one side gone the call must
  // return 0 and not reach through the empty pointer.
  TEngine_Match::club2.reset();
  EXPECT_EQ(TEngine_Match::ResetClubLastChange(), 0);
}

TEST_F(SetPieceTest, SkipTimeByState) {
  struct Case {
    const char* what;
    int state, half, lastteam;
    int after;        // state afterwards
    int side;         // side of the new kick-off ball, 0 none
    std::vector<std::string> sounds;
  };
  // From the tunnel, side 2 kicks off in odd halves and side 1 in even ones, with a cheer only in
  // half 1. After a goal the half does not matter: the side that did not score kicks off.
  const Case cases[] = {
      {"tunnel, half 1: side 2 kicks off to a cheer", 0, 1, 0, 2, 2, {"sndCrowdGoal"}},
      {"tunnel, half 2: side 1", 0, 2, 0, 2, 1, {}},
      {"tunnel, half 3: side 2", 0, 3, 0, 2, 2, {}},
      {"tunnel, half 4: side 1", 0, 4, 0, 2, 1, {}},
      {"goal by side 1: side 2 kicks off", 8, 1, 1, 2, 2, {"sndWhistle"}},
      {"goal by side 2: side 1 kicks off", 8, 3, 2, 2, 1, {"sndWhistle"}},
      {"goal with no scoring side: nothing", 8, 1, 0, 8, 0, {}},
      {"a corner's walk-up: players placed", 5, 1, 0, 5, 0, {}},
      {"in play: nothing", 1, 1, 0, 1, 0, {}},
      {"shoot-out kick on its way: nothing", 10, 5, 0, 10, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    TEngine_Match::state = c.state;
    TEngine_Match::half = c.half;
    TEngine_Match::lastteamtoscore = c.lastteam;
    // This ball has id 1, so id 2 afterwards proves that a kick-off was set up, and id 1 that none
    // was.
    TBall::CreateBall(0, 0, 0);
    // Its five seconds are far from over, so an empty queue afterwards is the work of SkipTime,
    // even in rows where the state stays as it was.
    TScreenMessage::Create(0, 0, "GOAL!", 5000, fnt_Large, nullptr, 1.0f);
    Player(1, 6)->controller = 1;
    Player(1, 6)->joy.kickenabled = 1;
    Sounds();
    TEngine_Match::SkipTime();
    EXPECT_EQ(TEngine_Match::state, c.after);
    EXPECT_EQ(TScreenMessage::Count(), 0);
    EXPECT_EQ(Player(1, 6)->joy.kickenabled, 0) << "the press that skipped does not kick";
    TBall* ball = TBall::GetActiveBall();
    if (c.side != 0) {
      EXPECT_EQ(ball->id, 2);
      EXPECT_EQ(ball->teaminpossession, c.side == 1 ? kId1 : kId2);
    } else {
      EXPECT_EQ(ball->id, 1);
    }
    EXPECT_EQ(Sounds(), c.sounds);
  }
}

TEST_F(SetPieceTest, SkipTimeFromMatchOverEndsTheMatch) {
  TEngine_Match::state = 11;
  Player(2, 1)->controller = 1;
  TEngine_Match::SkipTime();
  EXPECT_TRUE(TEngine_Match::outcome.ended);
  // The mode is read from the outcome and not from gEngineMode, which the fixture set to 2.
  EXPECT_EQ(TEngine_Match::outcome.engineMode, 0);
  // A null list and an empty one both count as cleared; the null test must stand first, since
  // empty() reads through the pointer.
  EXPECT_TRUE(!TPlayer::list || TPlayer::list->empty());
  EXPECT_TRUE(!TBall::list || TBall::list->empty());
}

TEST_F(SetPieceTest, KickOffAfterTheTunnelWhistlesOnlyWhenReady) {
  TEngine_Match::state = 0;
  // With a ball already there, the silence can only come from state 0: the same kick-off from open
  // play whistles at once, as in PlacementPerKind.
  TBall::CreateBall(0, 0, 0);   // the previous half's ball
  TEngine_Match::half = 2;
  TEngine_Match::SkipTime();
  EXPECT_TRUE(Sounds().empty()) << "set up in silence from the tunnel";
  TEngine_Match::setpieceready = 0;   // the players were still walking to their places
  // This update, and not the set-up, gives the kick-off its message and its only whistle.
  TEngine_Match::UpdateSetPieceReady();
  EXPECT_EQ(Messages(), std::vector<std::string>{"KICK OFF/1000"});
  EXPECT_EQ(Sounds(), std::vector<std::string>{"sndWhistle"});
}

}  // namespace
