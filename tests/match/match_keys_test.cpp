// The match keys: zoom steps and their clamp, when the kick key may skip, what a skip consumes,
// and the debug keys.
#include "match_fixture.h"

#include "match/human_command.h"
#include "support/match_settings_edit.h"

namespace {

class MatchKeysTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    gEngineMode = 2;
    kick = TScreen_Options::j_Button[0];
  }
  // The match keys as an update reads them: the humans' controls sampled first.
  static void Check() {
    THumanInput::Sample();
    TEngine_Match::CheckInput();
  }
  int kick = 0;   // the first human's kick key
};

TEST_F(MatchKeysTest, ZoomStepsAreClampedEachOnItsOwn) {
  struct Case { float from; bool out, in; float want; } cases[] = {
      {2.0f, true, false, 1.75f},
      {2.0f, false, true, 2.25f},
      {3.0f, true, true, 3.0f},     // out first to 2.75, then in to 3.0
      {0.75f, true, true, 1.0f},    // out is held at 0.75, then in to 1.0
      {0.75f, true, false, 0.75f},
      {3.0f, false, true, 3.0f},
      {1.1f, true, false, 0.85f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " out " << c.out << " in " << c.in);
    TEngine_Match::scl = c.from;
    if (c.out) ScriptKeyPress(189);
    if (c.in) ScriptKeyPress(187);
    Check();
    EXPECT_FLOAT_EQ(TEngine_Match::scl, c.want);
  }
}

TEST_F(MatchKeysTest, AZoomKeyReaimsTheCameraAtOnceEvenAtTheLimit) {
  TBall::CreateBall(100, 50, 0);
  TEngine_Match::state = kStateInPlay;
  TEngine_Match::scl = 0.75f;
  TEngine_Match::offsetx = 900;
  TEngine_Match::offsety = -900;
  TEngine_Match::limitscrollx = TEngine_Match::limitscrolly1 = TEngine_Match::limitscrolly2 = 12;
  gScreenW = 200;   // narrower than the pitch at this zoom, so the target is not centred
  gScreenH = 150;
  ScriptKeyPress(189);
  Check();
  EXPECT_FLOAT_EQ(TEngine_Match::offsetx, 100 * 0.75f - 100);
  EXPECT_FLOAT_EQ(TEngine_Match::offsety, 50 * 0.75f - 75);
  EXPECT_EQ(TEngine_Match::oldoffsetx, 900);
}

TEST_F(MatchKeysTest, WhenTheKickKeyMaySkip) {
  struct Case { int state; bool message; int ready; int canskip; } cases[] = {
      {kStateTunnel, false, 1, 1},
      {kStateTunnel, true, 1, 0},          // a queued message blocks it
      {kStateMatchOver, false, 1, 1},
      {kStateMatchOver, true, 1, 0},
      {kStateCentre, false, 0, 1},         // kick-off not yet ready
      {kStateCentre, false, 5000, 0},      // ready: the kick-off is taken instead
      {kStateCentre, true, 0, 0},
      {kStateCorner, true, 0, 1},          // at a corner messages do not matter
      {kStateCorner, false, 1, 0},
      {kStateInPlay, false, 0, 0},
      {kStateGoal, false, 0, 0},
      {kStateFreeKick, false, 0, 0},
      {kStateShootOut, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " message " << c.message
                                    << " ready " << c.ready);
    TScreenMessage::ResetForTests();
    if (c.message) TScreenMessage::Create(0, 0, "X", 1000, nullptr, nullptr, 1);
    TEngine_Match::state = c.state;
    TEngine_Match::setpieceready = c.ready;
    TEngine_Match::canskip = 1 - c.canskip;
    ScriptKeyPress(kick);
    Check();
    EXPECT_EQ(TEngine_Match::canskip, c.canskip);
    // A skip takes the press; otherwise it is left for the player's stick.
    EXPECT_EQ(KeyHit(kick), c.canskip ? 0 : 1);
  }
}

TEST_F(MatchKeysTest, OnlyTheFirstHumansKickSkipsAndItsJoypadOnlyWhenTheKeyGaveNothing) {
  TEngine_Match::state = kStateTunnel;
  ScriptKeyPress(TScreen_Options::j_Button[2]);   // the second human's kick key
  Check();
  EXPECT_EQ(KeyHit(TScreen_Options::j_Button[2]), 1);
  ScriptJoyCount(1);
  SetMatchSetting(&TMatchSettings::joyCount, 1);
  const int button = TScreen_Options::j_Button[1];
  ScriptJoyButton(0, button, true);
  ScriptJoyButton(0, button, false);
  ScriptKeyPress(kick);
  Check();
  EXPECT_EQ(JoyHit(button, 0), 1);   // the key skipped; the button's press is left
  ScriptJoyButton(0, button, true);
  Check();
  EXPECT_EQ(JoyHit(button, 0), 0);
}

TEST_F(MatchKeysTest, DebugKeysOnlyInDebugModeAndNotAfterASkip) {
  TEngine_Match::state = kStateInPlay;
  ScriptKeyPress(84);
  ScriptKeyPress(57);
  Check();
  EXPECT_EQ(TEngine_Match::matchmin, 0);
  EXPECT_EQ(TPitch::pitchtype, 0);

  SetMatchSetting(&TMatchSettings::debugMode, 1);
  ScriptKeyPress(84);
  ScriptKeyPress(57);
  ScriptKeyPress(48);
  TPitch::pitchtype = 2;
  TPitch::mowtype = 3;
  Check();
  EXPECT_EQ(TEngine_Match::matchmin, 5);
  EXPECT_EQ(TPitch::pitchtype, 0);   // wraps after 2
  EXPECT_EQ(TPitch::mowtype, 4);

  // In the update of a skip the debug keys wait.
  TEngine_Match::state = kStateTunnel;
  ScriptKeyPress(kick);
  ScriptKeyPress(84);
  Check();
  EXPECT_EQ(TEngine_Match::matchmin, 5);
  EXPECT_EQ(KeyHit(84), 1);

  // Tab ends the program at once.
  TEngine_Match::state = kStateInPlay;
  ScriptKeyPress(9);
  EXPECT_THROW(Check(), ProgramEnded);
}

}  // namespace
