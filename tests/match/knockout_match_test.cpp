// A whole knock-out match on the real engine update, headless: out of the tunnel, two halves,
// extra time and a penalty shoot-out to Match Over, with the goals put in through GoalScored,
// and the result written to its fixture. The (stand-in) players take each set piece once it is
// ready; the first update of each half ticks the clock at once, the long pause having passed.
#include <sstream>

#include "menus/options_store.h"
#include "match/match_state.h"
#include "rules_fixture.h"
#include "nations/fixture.h"
#include "nations/nation.h"
#include "support/match_settings_edit.h"

namespace {

class KnockOutMatchTest : public RulesTest {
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
    fixture.matchtype = TFixture::MATCH_KNOCKOUT;
    savedLength = MatchSettings().matchlength;
  }
  void TearDown() override {
    SetMatchSetting(&TMatchSettings::matchlength, savedLength);
    TNation::ResetForTests();
    RulesTest::TearDown();
  }

  // A goal in the end the side attacks in this half.
  static void Score(int side) {
    TBall* ball = TBall::GetActiveBall();
    const int dir = (side == 1 ? TEngine_Match::club1 : TEngine_Match::club2)->GetShootingDirection();
    ball->y = static_cast<float>((TPitch::goalline + 5) * dir);
    ball->lasttouchedby = Player(side, 9);
    ball->lastkickedby = Player(side, 9);
    TEngine_Match::GoalScored(ball);
  }

  // The taker of a ready set piece kicks it (a shoot-out kick then waits for its outcome).
  static void TakeReadySetPiece() {
    TBall* ball = TBall::GetActiveBall();
    if (!ball || !ball->setpiecetaker) return;
    if (TEngine_Match::SetPiece() == 0 || TEngine_Match::setpieceready == 0) return;
    ball->Kick(ball->setpiecetaker, 0, 0, 1, 0);
  }

  TFixture fixture;
  int savedLength = 3;
};

TEST_F(KnockOutMatchTest, FromTheTunnelThroughExtraTimeAndPenaltiesToTheFixture) {
  TEngine_Match::SetUpMatch(&fixture, 0, 1, 0, 0, 0, 0);
  ASSERT_EQ(TEngine_Match::state, 0);
  ASSERT_EQ(gEngineMode, 2);
  SetMatchSetting(&TMatchSettings::matchlength, 3);
  SetMatchTraceLevel(0);

  // Side 1 scores in the 20th minute, side 2 in the 70th; in the shoot-out side 2 misses its
  // fourth kick (kick 8) and side 1 scores its fifth (kick 9), which decides it 5-3.
  bool scored20 = false, scored70 = false;
  std::ostringstream changes;   // each state the match passes through, at its minute
  int lastState = -1;
  auto note = [&] {
    if (TEngine_Match::state == lastState) return;
    lastState = TEngine_Match::state;
    changes << lastState << "@" << TEngine_Match::matchmin << " ";
  };
  for (int update = 0; update < 200000 && gEngineMode == 2; ++update) {
    gGameTime += gUpdateTime;
    TakeReadySetPiece();
    TEngine_Match::Update();
    TakeUpMatchOutcome();
    TScreenMessage::DrawAll();
    note();
    if (gEngineMode != 2) break;
    const int s = TEngine_Match::state;
    if ((s == 0 || s == 11) && TScreenMessage::Count() == 0) {
      TEngine_Match::SkipTime();   // player 1 presses the kick key once nothing is shown
    } else if (TEngine_Match::WaitForSetpiece() == 1 && TEngine_Match::setpieceready == 0) {
      // The stand-in players never walk: the press skips their walk to a kick-off or a
      // shoot-out kick, putting each at his place.
      TEngine_Match::SkipTime();
    } else if (s == 1 && TEngine_Match::matchmin == 20 && !scored20) {
      Score(1);
      scored20 = true;
    } else if (s == 1 && TEngine_Match::matchmin == 70 && !scored70) {
      Score(2);
      scored70 = true;
    } else if (s == 10 && TEngine_Match::penshootoutnumber != 8) {
      Score(TEngine_Match::penshootoutnumber % 2 == 1 ? 1 : 2);
    }
    TakeUpMatchOutcome();
    note();
  }

  EXPECT_EQ(gEngineMode, 0) << changes.str();
  // Both halves, both halves of extra time, each with its kick-off; then nine shoot-out kicks.
  std::string expected =
      "0@0 2@0 1@1 8@20 2@20 1@21 0@45 2@45 1@46 8@70 2@70 1@71 0@90 2@90 1@91 "
      "0@105 2@105 1@106 ";
  for (int kick = 1; kick <= 9; ++kick) expected += "9@120 10@120 ";
  expected += "11@120 ";
  EXPECT_EQ(changes.str(), expected);
  EXPECT_EQ(fixture.result, 1);
  EXPECT_EQ(fixture.score1, 1);
  EXPECT_EQ(fixture.score2, 1);
  EXPECT_EQ(fixture.penscore1, 5);
  EXPECT_EQ(fixture.penscore2, 3);
  EXPECT_EQ(TEngine_Match::penshootoutnumber, 10);
  EXPECT_EQ(TEngine_Match::penshootoutrecord[8], 0);
  EXPECT_EQ(TEngine_Match::penshootoutrecord[9], 1);
  EXPECT_EQ(TEngine_Match::fixture, nullptr);
  EXPECT_TRUE(TPlayer::list->empty());
}

}  // namespace
