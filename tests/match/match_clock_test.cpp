// The match clock, the half ends and the decision at the final whistle, the goal ticker, the
// timed waits after a goal and a shoot-out kick, and the end of a match written to its fixture.
#include "menus/options_store.h"
#include "platform/gui/gui.h"
#include "rules_fixture.h"
#include "nations/fixture.h"
#include "nations/nation.h"
#include "support/match_settings_edit.h"

namespace {

// Drives the clock by hand: a test sets the engine's static state, calls ClockAt with a chosen
// game time or DoHalfEnds, MatchOver or EndMatch directly, then reads the statics back. The engine
// holds only a pointer to the fixture member, so what EndMatch writes can be read here afterwards.
// SetUp leaves the last tick at kStart and the ball on the centre spot, long since kicked, so 2001
// ms later a tick is due and the ball holds up no half end.
class MatchClockTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // Read before the length is changed, so that TearDown can put back the value the test found.
    // The tests that loop over cases call TearDown before SetUp for this reason: a second SetUp
    // alone would save the 3 set here.
    savedLength = MatchSettings().matchlength;
    SetMatchSetting(&TMatchSettings::matchlength, 3);   // a minute is 2000 ms
    fixture = TFixture{};
    fixture.matchtype = TFixture::MATCH_KNOCKOUT;
    TEngine_Match::fixture = &fixture;
    TEngine_Match::lastmatchtik = kStart;
    ball = TBall::CreateBall(0, 0, 0);
    // Ten seconds back, well beyond the 500 ms after a kick during which a half cannot end. Tests
    // that need a recent kick set their own time.
    ball->kicktime = kStart - 10000;
  }
  void TearDown() override {
    SetMatchSetting(&TMatchSettings::matchlength, savedLength);
    RulesTest::TearDown();
  }
  // One update of the clock at the given game time.
  static void ClockAt(int now) {
    // The clock takes the time from gGameTime, so it must be set before the update. Times have to
    // rise within a test, since a tick is judged by the distance from lastmatchtik.
    gGameTime = now;
    TEngine_Match::UpdateMatchTime();
  }

  int savedLength = 3;
  TFixture fixture;
  TBall* ball = nullptr;
};

TEST_F(MatchClockTest, OneMatchMinuteForEachMatchLength) {
  // The second column is the milliseconds of one match minute: the length in real minutes spread
  // over 90 match minutes and cut to a whole number, so 5 gives 5 * 60000 / 90 = 3333.
  const int lengths[][2] = {{3, 2000}, {5, 3333}, {7, 4666}};
  for (const auto& l : lengths) {
    SCOPED_TRACE(l[0]);
    SetMatchSetting(&TMatchSettings::matchlength, l[0]);
    TEngine_Match::matchmin = 10;
    TEngine_Match::lastmatchtik = kStart;
    ClockAt(kStart + l[1]);
    EXPECT_EQ(TEngine_Match::matchmin, 10) << "exactly one minute is not yet past it";
    ClockAt(kStart + l[1] + 1);
    EXPECT_EQ(TEngine_Match::matchmin, 11);
    // The next minute is counted from the update that ticked, not from the moment the minute was
    // full, so the 1 ms of overshoot is not carried over.
    EXPECT_EQ(TEngine_Match::lastmatchtik, kStart + l[1] + 1);
  }
}

TEST_F(MatchClockTest, StoppagesAndTheFirstTick) {
  // lastmatchtik is never reset: the first update of a match finds it long past and ticks.
  TEngine_Match::lastmatchtik = 0;
  ClockAt(kStart);
  EXPECT_EQ(TEngine_Match::matchmin, 1);
  // The clock stands in every state but In Play.
  for (int s : {0, 2, 3, 4, 5, 6, 7, 9, 11}) {
    // States 8 and 10 are left out of the list because the same update runs their timed waits,
    // which would change the state. They have their own test below.
    TEngine_Match::state = s;
    ClockAt(kStart + 50000);
  }
  EXPECT_EQ(TEngine_Match::matchmin, 1);
  // A stoppage of many minutes gives one tick, and the next minute counts from it.
  TEngine_Match::state = 1;
  // At 2000 ms a minute, 60000 ms would hold 30 minutes, yet matchmin goes only from 1 to 2. The
  // minutes missed are dropped, not caught up one by one.
  ClockAt(kStart + 60000);
  EXPECT_EQ(TEngine_Match::matchmin, 2);
  ClockAt(kStart + 62000);
  EXPECT_EQ(TEngine_Match::matchmin, 2);
  ClockAt(kStart + 62001);
  EXPECT_EQ(TEngine_Match::matchmin, 3);
}

TEST_F(MatchClockTest, AHalfEndsOnlyAtAQuietMoment) {
  const float forty = TPitch::Yards(40);
  // kThrough and kCovered both give the ball to the same attacker. They differ only in where
  // defender 4 stands, which decides whether the attack may be cut short.
  enum Holder { kNobody, kThrough, kCovered };
  struct Case {
    const char* what;
    float bally;
    // Milliseconds between the last kick and the clock update under test.
    int kickedAgo;
    Holder holder;
    bool ends;
  };
  const Case cases[] = {
      {"ball in midfield, kicked long ago", 0.0f, 5000, kNobody, true},
      {"ball just inside 40 yards", forty - 0.5f, 5000, kNobody, true},
      {"ball 40 yards out", forty, 5000, kNobody, false},
      {"ball 40 yards out at the other end", -forty, 5000, kNobody, false},
      {"kicked 500 ms ago", 0.0f, 500, kNobody, false},
      {"kicked 501 ms ago", 0.0f, 501, kNobody, true},
      {"at the feet of a player through on goal", 0.0f, 5000, kThrough, false},
      {"at the feet of a player with a defender goal-side", 0.0f, 5000, kCovered, true},
  };
  // Side 1 attacks the -y goal in half 1; only the other side's keeper stands behind him.
  TPlayer* attacker = Player(1, 9);
  // In front of the goal at -525, with the keeper at -520 behind him. A defender at -450 is nearer
  // that goal than he is and covers him; one at 0 is not and leaves him through.
  attacker->y = -300;
  Player(2, 0)->y = -520;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEngine_Match::state = 1;
    TEngine_Match::half = 1;
    TEngine_Match::matchmin = 45;
    TEngine_Match::lastmatchtik = kStart;
    ball->y = c.bally;
    // Counted back from the time of the update below, so the age of the kick at that moment is
    // exactly kickedAgo. This is what lets the table tell 500 ms from 501.
    ball->kicktime = kStart + 2001 - c.kickedAgo;
    ball->controlledby = c.holder == kNobody ? nullptr : attacker;
    Player(2, 4)->y = c.holder == kCovered ? -450.0f : 0.0f;
    // The players' update, which runs before the clock's, measures their distances to goal.
    for (size_t i = 0; i < TPlayer::ListSize(); ++i) TPlayer::ListAt(i)->UpdateFundamentals();
    ClockAt(kStart + 2001);
    EXPECT_EQ(TEngine_Match::half, c.ends ? 2 : 1);
    // The tick takes the minute from 45 to 46 first. If the half ends, the minute is set back to
    // 45 and the state goes to 0; if not, 46 stands and play goes on in state 1.
    EXPECT_EQ(TEngine_Match::matchmin, c.ends ? 45 : 46);
    EXPECT_EQ(TEngine_Match::state, c.ends ? 0 : 1);
  }
}

TEST_F(MatchClockTest, ADeferredHalfEndsAtALaterTickAndTheClockGoesBack) {
  TEngine_Match::matchmin = 45;
  ball->y = TPitch::Yards(50);
  ClockAt(kStart + 2001);
  // Ticks at 2001 and 4002 give minutes 46 and 47, with the ball too far out both times for the
  // half to end.
  ClockAt(kStart + 4002);
  EXPECT_EQ(TEngine_Match::matchmin, 47);
  // Between ticks nothing ends, even with the ball back in midfield.
  ball->y = 0;
  // Only 998 ms after the last tick, so no minute is due and the half end is not looked at. The
  // next tick can come at 4002 + 2001 = 6003 at the earliest.
  ClockAt(kStart + 5000);
  EXPECT_EQ(TEngine_Match::half, 1);
  ClockAt(kStart + 6003);
  EXPECT_EQ(TEngine_Match::half, 2);
  EXPECT_EQ(TEngine_Match::matchmin, 45);
  EXPECT_EQ(Messages(), std::vector<std::string>{"HALF TIME/2000"});
  EXPECT_EQ(Sounds(), std::vector<std::string>{"sndWhistle"});
}

// The half counts 1 and 2 for normal time, 3 and 4 for extra time and 5 for the shoot-out. Match
// types 0 and 2 go on when level, type 1 stops after 90 minutes. For example, type 2 at 0-0 in
// half 2 moves to half 3 in state 0, while type 1 at 1-1 moves to half 3 in state 11.
TEST_F(MatchClockTest, HalfEndsAndTheDecisionByMatchType) {
  struct Case {
    const char* what;
    int matchtype, half, score1, score2;
    int state, halfAfter, minute;
    std::vector<std::string> messages;
    std::vector<std::string> sounds;
  };
  const std::vector<std::string> ft = {"FULL TIME/2000"};
  const std::vector<std::string> ht = {"HALF TIME/2000"};
  const std::vector<std::string> ftp = {"FULL TIME/2000", "PENALTIES/1000"};
  const Case cases[] = {
      {"group, half 1", 1, 1, 0, 0, 0, 2, 45, ht, {"sndWhistle"}},
      {"group level after 90: over, no cheer", 1, 2, 1, 1, 11, 3, 90, ft, {"sndWhistleFinal"}},
      {"group won 2-1: over with a cheer", 1, 2, 2, 1, 11, 3, 90, ft, {"sndWhistleFinal", "sndCrowdGoal"}},
      {"knock-out level after 90: extra time", 2, 2, 0, 0, 0, 3, 90, ft, {"sndWhistleFinal"}},
      {"knock-out won after 90", 2, 2, 0, 1, 11, 3, 90, ft, {"sndWhistleFinal", "sndCrowdGoal"}},
      {"knock-out, extra time half 1", 2, 3, 1, 1, 0, 4, 105, ht, {"sndWhistle"}},
      {"knock-out won in extra time", 2, 4, 3, 2, 11, 5, 120, ft, {"sndWhistleFinal", "sndCrowdGoal"}},
      {"knock-out level after 120: shoot-out at once", 2, 4, 2, 2, 9, 5, 120, ftp,
       {"sndWhistleFinal", "sndCrowdGoal", "sndWhistle"}},
      {"quick match level after 90: extra time", 0, 2, 0, 0, 0, 3, 90, ft, {"sndWhistleFinal"}},
      {"quick match level after 120: shoot-out", 0, 4, 0, 0, 9, 5, 120, ftp,
       {"sndWhistleFinal", "sndCrowdGoal", "sndWhistle"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a fresh engine, as the one before may have left a shoot-out or a finished
    // match behind. The pair fits between the framework's own SetUp and TearDown, so the calls
    // still alternate.
    TearDown();
    SetUp();
    fixture.matchtype = c.matchtype;
    TEngine_Match::half = c.half;
    // Three minutes of added time, so that setting the minute back to the nominal end shows: 48
    // becomes 45, or 93 becomes 90.
    TEngine_Match::matchmin = c.minute + 3;
    TEngine_Match::scoreteam1 = c.score1;
    TEngine_Match::scoreteam2 = c.score2;
    Sounds();
    TEngine_Match::DoHalfEnds();
    EXPECT_EQ(TEngine_Match::state, c.state);
    EXPECT_EQ(TEngine_Match::half, c.halfAfter);
    EXPECT_EQ(TEngine_Match::matchmin, c.minute);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(Sounds(), c.sounds);
    if (c.state == 11) {
      // The end of the match is stamped with the current game time in the same field that times
      // the celebration of a goal.
      EXPECT_EQ(TEngine_Match::celebratestarttime, gGameTime);
    }
    if (c.state == 9) {
      EXPECT_EQ(TEngine_Match::penshootoutnumber, 1);
      EXPECT_EQ(TBall::GetActiveBall()->teaminpossession, kId1) << "side 1 takes kick 1";
    }
  }
  // The shoot-out has no half to end.
  TEngine_Match::half = 5;
  TEngine_Match::state = 9;
  TEngine_Match::DoHalfEnds();
  EXPECT_EQ(TEngine_Match::half, 5);
}

// The half given is the one that play has moved on to, so 3 means 90 minutes are done and 5 means
// 120. A group match is over at 3 whatever the score. The other types are over at 3 or 5 if the
// score is not level: 1-0 at 3 ends it, 1-1 does not, and 1-0 at 4 waits for the second half of
// extra time.
TEST_F(MatchClockTest, MatchOverPerMatchType) {
  struct Case {
    int matchtype, half, score1, score2, over;
  };
  const Case cases[] = {
      {1, 3, 0, 0, 1}, {1, 3, 2, 0, 1}, {1, 2, 2, 0, 0}, {1, 5, 2, 0, 0},
      {2, 3, 1, 0, 1}, {2, 3, 1, 1, 0}, {2, 5, 0, 1, 1}, {2, 5, 2, 2, 0}, {2, 4, 1, 0, 0},
      {0, 3, 0, 4, 1}, {0, 5, 3, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.matchtype << " half " << c.half << " " << c.score1 << "-" << c.score2);
    fixture.matchtype = c.matchtype;
    TEngine_Match::half = c.half;
    TEngine_Match::scoreteam1 = c.score1;
    TEngine_Match::scoreteam2 = c.score2;
    EXPECT_EQ(TEngine_Match::MatchOver(), c.over);
  }
}

TEST_F(MatchClockTest, TheWaitsAfterAGoalAndAShootOutKick) {
  TEngine_Match::state = 8;
  TEngine_Match::lastteamtoscore = 2;
  TEngine_Match::celebratestarttime = kStart;
  // The limit is exclusive, as for a match minute: at exactly 6000 ms the celebration still holds,
  // and 1 ms later the kick-off is set up.
  ClockAt(kStart + 6000);
  EXPECT_EQ(TEngine_Match::state, 8);
  ClockAt(kStart + 6001);
  EXPECT_EQ(TEngine_Match::state, 2);
  EXPECT_EQ(TBall::GetActiveBall()->teaminpossession, kId1) << "the side that conceded kicks off";

  TEngine_Match::half = 5;
  TEngine_Match::state = 10;
  TEngine_Match::penshootoutnumber = 1;
  // The wait after a shoot-out kick is counted from this timer and lasts 2500 ms, so 12500 is
  // still within it and 12501 is past it.
  TEngine_Match::penshootouttimer = kStart + 10000;
  ClockAt(kStart + 12500);
  EXPECT_EQ(TEngine_Match::state, 10);
  ClockAt(kStart + 12501);
  EXPECT_EQ(TEngine_Match::state, 9);
  EXPECT_EQ(TEngine_Match::penshootoutnumber, 2);
  // The ball heading back clears the timer: the next update ends the kick.
  TEngine_Match::state = 10;
  TEngine_Match::penshootouttimer = 0;
  ClockAt(kStart + 12517);
  EXPECT_EQ(TEngine_Match::penshootoutnumber, 3);
}

// A goal is announced at the tick whose minute equals its entry, and the score shown counts the
// entries up to that minute. At 30 the home entries 12 and 46 give one goal and the away entry 30
// gives one, hence 1 - 1; at 46 the second home goal makes it 2 - 1.
TEST_F(MatchClockTest, GoalTickerOfTheSimultaneousFixture) {
  TFixture sim;
  TNation home, away;
  home.name = "Ostrava";
  away.name = "Lindqvist";
  sim.goaltimes1 = {};
  sim.goaltimes2 = {};
  sim.goaltimes1[0] = 12;
  sim.goaltimes1[1] = 46;
  sim.goaltimes2[0] = 30;
  fixture.simultaneousfix = &sim;
  TEngine_Match::simclub1 = &home;
  TEngine_Match::simclub2 = &away;
  struct Case {
    int minute;   // the minute the tick reaches
    std::string shown;
  };
  const Case cases[] = {
      {1, ""},   // empty entries (0) never count
      {12, "Ostrava 1 - 0 Lindqvist"},
      {13, ""},
      {30, "Ostrava 1 - 1 Lindqvist"},
      {46, "Ostrava 2 - 1 Lindqvist"},   // added time of the first half
      {47, ""},
      {46, "Ostrava 2 - 1 Lindqvist"},   // and again when the second half reaches 46
  };
  int now = kStart;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minute);
    TScreenMessage::ResetForTests();
    // One minute short, because the tick below adds the last one before the goal times are
    // compared.
    TEngine_Match::matchmin = c.minute - 1;
    ball->y = TPitch::Yards(60);   // no half ends here
    // Just over one match minute, so each case gets exactly one tick. The time keeps growing
    // across the cases because lastmatchtik is not reset between them.
    now += 2001;
    ClockAt(now);
    const auto* list = TScreenMessage::List();
    if (c.shown.empty()) {
      // The list may be missing or merely empty when nothing is shown, so both are accepted.
      EXPECT_TRUE(!list || list->empty());
    } else {
      ASSERT_TRUE(list && list->size() == 1);
      const TScreenMessage& m = list->front();
      EXPECT_EQ(m.message, c.shown);
      EXPECT_EQ(m.x, 400);
      EXPECT_EQ(m.y, 550);
      EXPECT_EQ(m.delaytime, 3500);
      EXPECT_EQ(m.bmfnt, fnt_Medium);
    }
  }
  // Without a simultaneous fixture nothing is announced.
  fixture.simultaneousfix = nullptr;
  TScreenMessage::ResetForTests();
  // The tick goes to minute 12, where the first case showed a goal, so the silence can only come
  // from the fixture having no simultaneous one.
  TEngine_Match::matchmin = 11;
  ClockAt(now + 2001);
  EXPECT_EQ(TScreenMessage::Count(), 0);
}

// On a forfeit side 1 gives up if its controller is not 0, otherwise side 2 does. The other side
// gets the quitter's score plus one, even where that lowers it: quitting at 2-0 gives 2-3, at 0-3
// gives 0-1. In half 5 the shoot-out score is changed in the same way and the goals stay. State 11
// keeps the result, and it is the state that counts: the case in half 3 with state 1 is still
// forfeited.
TEST_F(MatchClockTest, EndMatchWritesTheResultAndTheForfeit) {
  struct Case {
    const char* what;
    int controller1, controller2, half, state, score1, score2, pen1, pen2, forfeit;
    int out1, out2, outpen1, outpen2;
  };
  const Case cases[] = {
      {"played to the end", 1, 0, 4, 11, 2, 1, 0, 0, 0, 2, 1, 0, 0},
      {"human side 1 quits leading 2-0", 1, 0, 2, 1, 2, 0, 0, 0, 1, 2, 3, 0, 0},
      {"human side 1 quits trailing 0-3", 1, 0, 1, 1, 0, 3, 0, 0, 1, 0, 1, 0, 0},
      {"human side 1 quits the shoot-out at 3-2", 1, 0, 5, 9, 1, 1, 3, 2, 1, 1, 1, 3, 4},
      {"two humans: side 1 gives up", 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 2, 0, 0},
      {"two computers: side 2 gives up", 0, 0, 1, 1, 0, 1, 0, 0, 1, 2, 1, 0, 0},
      {"human side 2 quits", 0, 1, 3, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0},
      {"quitting a decided match keeps its result", 1, 0, 3, 11, 2, 0, 0, 0, 1, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    fixture.matchtype = TFixture::MATCH_GROUP;
    TEngine_Match::club1->controller = c.controller1;
    TEngine_Match::club2->controller = c.controller2;
    TEngine_Match::half = c.half;
    TEngine_Match::state = c.state;
    TEngine_Match::scoreteam1 = c.score1;
    TEngine_Match::scoreteam2 = c.score2;
    TEngine_Match::penscore1 = c.pen1;
    TEngine_Match::penscore2 = c.pen2;
    TEngine_Match::EndMatch(c.forfeit);
    EXPECT_EQ(fixture.score1, c.out1);
    EXPECT_EQ(fixture.score2, c.out2);
    EXPECT_EQ(fixture.penscore1, c.outpen1);
    EXPECT_EQ(fixture.penscore2, c.outpen2);
    EXPECT_EQ(fixture.result, 1);
    EXPECT_EQ(TEngine_Match::fixture, nullptr);
    // Read in place, without TakeOutcome, which would clear it.
    EXPECT_EQ(TEngine_Match::outcome.engineMode, 0);
  }
}

// The match leaves what follows it to whoever runs it: its outcome tells of the end, with the
// fixture and its result written (none after a replay file), and asks for the options to be
// written; the engine mode is left to the frame driver.
TEST_F(MatchClockTest, EndMatchClearsTheMatchAndLeavesItsEndInTheOutcome) {
  for (int matchtype : {-1, 0, 1, 2}) {   // -1: no fixture (a replay file was watched)
    SCOPED_TRACE("match type " + std::to_string(matchtype));
    TearDown();
    SetUp();
    gEngineMode = 2;
    TEngine_Match::lastgoalscorer = Player(1, 9);
    // Its 5000 ms have not run out when the match ends, so a count of 0 below shows that EndMatch
    // removed it.
    TScreenMessage::Create(0, 0, "GOAL!", 5000, fnt_Large, nullptr, 1.0f);
    if (matchtype < 0) TEngine_Match::fixture = nullptr;
    else fixture.matchtype = matchtype;
    // Not zero, so a score written to the fixture can be told from the 0 that SetUp leaves there.
    TEngine_Match::scoreteam1 = 4;
    TEngine_Match::EndMatch(0);
    EXPECT_EQ(gEngineMode, 2) << "the frame driver's to change";
    EXPECT_TRUE(TPlayer::list->empty());
    EXPECT_TRUE(TBall::list->empty());
    EXPECT_EQ(TScreenMessage::Count(), 0);
    EXPECT_EQ(TEngine_Match::lastgoalscorer, nullptr) << "no reference into the emptied list";
    // Taking the outcome also resets it, so the copy is kept for the checks and a second take
    // reports no end. The copy still points to the fixture although the engine has let go of it.
    const TMatchOutcome outcome = TEngine_Match::TakeOutcome();
    EXPECT_EQ(outcome.engineMode, 0);
    EXPECT_TRUE(outcome.ended);
    EXPECT_TRUE(outcome.saveOptions);
    EXPECT_FALSE(outcome.zoomsChanged);
    EXPECT_EQ(outcome.fixture, matchtype < 0 ? nullptr : &fixture);
    EXPECT_FALSE(TEngine_Match::TakeOutcome().ended) << "taken once";
    EXPECT_EQ(TEngine_Match::fixture, nullptr);
    // Without a fixture in the engine the member stays as SetUp made it, with result and score at
    // 0.
    EXPECT_EQ(fixture.result, matchtype < 0 ? 0 : 1);
    EXPECT_EQ(fixture.score1, matchtype < 0 ? 0 : 4);
    // The match shows no screen of its own.
    for (const std::string& call : EngineCalls()) EXPECT_EQ(call.find("TScreen_"), std::string::npos) << call;
  }
}

TEST_F(MatchClockTest, WinningClubByScoreThenShootOut) {
  struct Case {
    int s1, s2, p1, p2, side;
  };
  // The shoot-out counts only when the goals are level: 1-1 with 3-4 goes to side 2, but 3-1 with
  // 0-5 stays with side 1. Level in both gives no winner, a null pointer.
  const Case cases[] = {{2, 1, 0, 0, 1}, {0, 1, 0, 0, 2}, {1, 1, 5, 4, 1},
                        {1, 1, 3, 4, 2}, {1, 1, 0, 0, 0}, {3, 1, 0, 5, 1}};
  for (const Case& c : cases) {
    TEngine_Match::scoreteam1 = c.s1;
    TEngine_Match::scoreteam2 = c.s2;
    TEngine_Match::penscore1 = c.p1;
    TEngine_Match::penscore2 = c.p2;
    TClub* expected = c.side == 1 ? TEngine_Match::club1.get()
                      : c.side == 2 ? TEngine_Match::club2.get() : nullptr;
    EXPECT_EQ(TEngine_Match::GetWinningClub(), expected) << c.s1 << "-" << c.s2 << " " << c.p1 << "-" << c.p2;
  }
}

}  // namespace
