// The tournament driver through the groups and knock-out screens' ">>" on the shipped nations
// and fixtures, every simulated fixture scripted to a goalless draw: a press brings the next
// fixture into view before it plays it, the third matchday plays a whole group at once, each
// finished stage is followed by the next with its screen and banner once, the winner's
// celebration, and a user knocked out early still sees the tournament to its end.
#include "tournament_screens_fixture.h"

namespace {

class DriverTest : public TournamentScreensTest {
 protected:
  void SetUp() override {
    TournamentScreensTest::SetUp();
    ScriptRand(GoallessDraw);
    imgBg_Congrats = CreateImage(798, 529, 1);
    imgStar = CreateImage(256, 256, 1);
  }
  void TearDown() override {
    imgBg_Congrats.reset();
    imgStar.reset();
    TournamentScreensTest::TearDown();
  }
};

TEST_F(DriverTest, APressBringsTheNextFixtureIntoViewBeforeItPlaysIt) {
  NewTournament(32);   // group 8: the automatic page is the second
  ASSERT_EQ(TScreen_Groups::grouplist, 1);
  struct Step {
    const char* what;
    int played;          // fixtures played after the press
    const char* screen;
    int page;
  };
  // The first fixture is group 1's: the press only turns to the first page. Groups 1 to 4 play
  // one fixture a press; group 5's first fixture turns the page back before it is played.
  const Step steps[] = {
      {"page 0 for group 1", 0, "screen_groups", 0}, {"fixture 1", 1, "screen_groups", 0},
      {"fixture 2", 2, "screen_groups", 0},          {"fixture 3", 3, "screen_groups", 0},
      {"fixture 4", 4, "screen_groups", 0},          {"fixture 5", 5, "screen_groups", 0},
      {"fixture 6", 6, "screen_groups", 0},          {"fixture 7", 7, "screen_groups", 0},
      {"fixture 8", 8, "screen_groups", 0},          {"page 1 for group 5", 8, "screen_groups", 1},
      {"fixture 9", 9, "screen_groups", 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    EXPECT_EQ(PressOK(), nullptr);
    EXPECT_EQ(Played(), s.played);
    EXPECT_EQ(ScreenName(), s.screen);
    EXPECT_EQ(TScreen_Groups::grouplist, s.page);
  }
  // During the group stage the knock-out screen is only looked at: a press there shows the
  // groups screen at the page of the next fixture and plays nothing.
  Press(TScreen_Groups::btn_KnockOut);
  ASSERT_EQ(ScreenName(), "screen_knockout");
  Press(TScreen_Groups::btn_Groups1);
  Press(TScreen_Groups::btn_KnockOut);
  EXPECT_EQ(PressOK(), nullptr);
  EXPECT_EQ(Played(), 9);
  EXPECT_EQ(ScreenName(), "screen_groups");
  EXPECT_EQ(TScreen_Groups::grouplist, 1);
}

TEST_F(DriverTest, FromTheRoundOf16APressOnTheGroupsScreenOnlyShowsTheKnockOutScreen) {
  NewTournament(1);
  PlayUntilStage(4);
  Press(TScreen_Groups::btn_Groups2);
  ASSERT_EQ(ScreenName(), "screen_groups");
  const int played = Played();
  EXPECT_EQ(PressOK(), nullptr);
  EXPECT_EQ(ScreenName(), "screen_knockout");
  EXPECT_EQ(Played(), played);
  // Now the user's round-of-16 fixture, the first of the stage, goes to the kit screen.
  TFixture* own = PressOK();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->id, 49);
  EXPECT_EQ(own->hometeam, 1);
  EXPECT_EQ(TScreen_ChooseKits::p1, 1);
  EXPECT_EQ(TScreen_ChooseKits::p2, 0);
}

TEST_F(DriverTest, TheThirdMatchdaySimulatesTheOtherFixtureFirstAndLinksIt) {
  NewTournament(1);
  PlayUntilStage(3);
  // Group 1's first fixture of the matchday is the user's (4 v 1); fixture 34 (2 v 3) is
  // simulated before the kit screen opens, and its draw is on the table already.
  TFixture* own = PressOK();
  ASSERT_NE(own, nullptr);
  TFixture* other = FixtureById(34);
  EXPECT_EQ(own->id, 33);
  EXPECT_EQ(own->result, 0);
  EXPECT_EQ(other->result, 1);
  EXPECT_EQ(own->simultaneousfix, other);
  EXPECT_EQ(TScreen_ChooseKits::p1, 0);   // the user plays away
  EXPECT_EQ(TScreen_ChooseKits::p2, 1);
  EXPECT_EQ(TNation::GetNationById(2)->pld, 3);
  EXPECT_EQ(TNation::GetNationById(4)->pld, 2);

  // The kit screen's Cancel takes the other fixture back; the next press plays it afresh
  // before the kit screen opens again.
  Press(TScreen_ChooseKits::btn_Cancel);
  EXPECT_EQ(ScreenName(), "screen_groups");
  EXPECT_EQ(other->result, 0);
  EXPECT_EQ(TNation::GetNationById(2)->pld, 2);
  ASSERT_EQ(PressOK(), own);
  EXPECT_EQ(other->result, 1);
  EXPECT_EQ(own->simultaneousfix, other);
  EXPECT_EQ(TNation::GetNationById(2)->pld, 3);

  // A group without the user's nation is played out by one press.
  EndUserMatch(own, 0, 2);
  const int played = Played();
  EXPECT_EQ(PressOK(), nullptr);
  EXPECT_EQ(Played(), played + 2);
  EXPECT_EQ(FixtureById(35)->result, 1);
  EXPECT_EQ(FixtureById(36)->result, 1);
  EXPECT_EQ(FixtureById(35)->simultaneousfix, nullptr);
  // Group 1 is complete: its winner and runner-up are in the round of 16 already.
  EXPECT_EQ(FixtureById(49)->hometeam, 1);
  EXPECT_EQ(FixtureById(53)->awayteam, 2);
}

TEST_F(DriverTest, EachFinishedStageGivesTheNextStageItsScreenAndItsBannerOnce) {
  NewTournament(1);
  struct Step {
    int stage;
    const char* screen;
    const char* banner;
  };
  const Step steps[] = {
      {2, "screen_groups", "MATCHDAY 2"},   {3, "screen_groups", "MATCHDAY 3"},
      {4, "screen_knockout", "STAGE 2"},    {5, "screen_knockout", "QUARTER-FINALS"},
      {6, "screen_knockout", "SEMI-FINALS"}, {7, "screen_knockout", "FINAL"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.banner);
    PlayUntilStage(s.stage);
    EXPECT_EQ(ScreenName(), s.screen);
    // A new matchday opens on the user's page, though the last result was group 8's.
    if (s.stage <= 3) {
      EXPECT_EQ(TScreen_Groups::grouplist, 0);
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{s.banner});
    const TScreenMessage& m = TScreenMessage::List()->front();
    EXPECT_EQ(m.x, 400);
    EXPECT_EQ(m.y, 300);
    EXPECT_EQ(m.finishtime - m.starttime, 2000);
    EXPECT_EQ(m.bmfnt, fnt_Large);
    // The next stage's first fixture is still to play: showing the screen again moves nothing.
    TScreen_Groups::SetUpScreen(-1);
    EXPECT_EQ(gMyProfile->stage, s.stage);
  }
}

TEST_F(DriverTest, AFinalWonOnPenaltiesShowsTheCelebrationAndALostOneNothing) {
  struct Case {
    const char* what;
    int s1, s2, p1, p2;   // the final's score as the user's side (home) sees it
    bool celebrated;
  };
  const Case cases[] = {
      {"won in play", 2, 1, 0, 0, true},
      {"won on penalties", 1, 1, 5, 4, true},
      {"lost on penalties", 0, 0, 2, 4, false},
      {"lost in play", 0, 3, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    NewTournament(1);
    PlayUntilStage(7);
    TFixture* final = PressOK();
    ASSERT_NE(final, nullptr);
    ASSERT_EQ(final->stage, 7);
    const bool home = final->hometeam == 1;
    ClearRecordedDrawCalls();
    if (home) EndUserMatch(final, c.s1, c.s2, c.p1, c.p2);
    else EndUserMatch(final, c.s2, c.s1, c.p2, c.p1);
    EXPECT_EQ(gMyProfile->stage, 8);
    EXPECT_EQ(ScreenName(), "screen_knockout");
    // A fade in and a fade out, each drawing the trophy picture at the window's centre.
    const auto trophy = DrawsOf(imgBg_Congrats);
    EXPECT_EQ(!trophy.empty(), c.celebrated);
    if (c.celebrated) {
      EXPECT_EQ(trophy.front().x, 400);
      EXPECT_EQ(trophy.front().y, 300);
      EXPECT_GT(trophy.size(), 200u);
      bool captioned = false;
      for (const TDrawnText& t : DrawnTexts()) captioned = captioned || t.text == "CHAMPIONS!";
      EXPECT_TRUE(captioned);
    }
    EXPECT_TRUE(TScreen_Groups::btn_OK->gHidden);
    EXPECT_EQ(TScreen_Groups::btn_Exit->GetText(), "Exit");
  }
}

TEST_F(DriverTest, AUserOutInTheRoundOf16SeesTheRestPlayedOnePressAtATime) {
  NewTournament(1);
  PlayUntilStage(4);
  TFixture* own = PressOK();   // the knock-out screen is shown already
  ASSERT_NE(own, nullptr);
  EndUserMatch(own, 0, 1);
  // Seven more fixtures of the round of 16, four quarter-finals, two semi-finals, the final:
  // one a press, the knock-out screen shown after each, and nothing more after the final.
  for (int press = 1; press <= 14; ++press) {
    SCOPED_TRACE(press);
    const int played = Played();
    EXPECT_EQ(PressOK(), nullptr);
    EXPECT_EQ(Played(), played + 1);
    EXPECT_EQ(ScreenName(), "screen_knockout");
  }
  EXPECT_EQ(gMyProfile->stage, 8);
  EXPECT_EQ(Played(), 63);
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  EXPECT_EQ(PressOK(), nullptr);
  EXPECT_EQ(Played(), 63);
  EXPECT_EQ(gMyProfile->stage, 8);
  EXPECT_TRUE(TScreen_Groups::btn_OK->gHidden);
}

}  // namespace
