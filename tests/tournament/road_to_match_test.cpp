// From the title's Quick Game to kick-off through the real dispatch: the nations, kits,
// controllers and tactics chosen on the way are the ones the match is set up with; the tactics
// can be changed again from the pause menu; the title comes back after the match.
#include "screens_fixture.h"

namespace {

using N = TScreen_ChooseNation;
using K = TScreen_ChooseKits;
using T = TScreen_Tactics;

class RoadToMatchTest : public ScreensTest {
 protected:
  // The title's Quick Game, two flags and OK.
  void QuickGame(const std::string& home, const std::string& away) {
    N::SetUpScreen(1);
    Press(Flag(home));
    Press(Flag(away));
    Press(N::btn_OK);
    ASSERT_EQ(ScreenName(), "screen_choosekits");
  }
  static std::string Shirt(const TClub& club) { return club.kitplayer->newcol[1]; }
};

TEST_F(RoadToMatchTest, AQuickMatchIsSetUpWithEverythingChosenOnTheWay) {
  QuickGame("ESP", "GER");
  Press(K::btn_ChangeKits);
  Press(K::btn_ChangeKits);   // kit order 2: Spain away, Germany at home
  Press(K::btn_P2);
  Press(K::btn_OK);
  ASSERT_EQ(T::team, 1);
  Press(T::btn_Tactics[12]);   // Custom 2
  Press(T::btn_OK);
  ASSERT_EQ(T::team, 2);
  Press(T::btn_Tactics[4]);    // 4-2-4
  ClearEngineCalls();
  Press(T::btn_OK);

  ASSERT_EQ(gEngineMode, 2);
  EXPECT_EQ(ScreenName(), "screen_start");   // the screen the match returns to
  ASSERT_TRUE(TEngine_Match::club1 && TEngine_Match::club2);
  const TClub& home = *TEngine_Match::club1;
  const TClub& away = *TEngine_Match::club2;
  EXPECT_EQ(TEngine_Match::fixture, K::fixture);
  EXPECT_EQ(home.id, Id("ESP"));
  EXPECT_EQ(away.id, Id("GER"));
  EXPECT_EQ(home.controller, 1);
  EXPECT_EQ(away.controller, 1);
  EXPECT_EQ(home.formation->name, "Custom 2");
  EXPECT_EQ(away.formation->name, "4-2-4");
  EXPECT_EQ(TEngine_Match::kitchoice1, 1);
  EXPECT_EQ(TEngine_Match::kitchoice2, 0);
  EXPECT_EQ(Shirt(home), Nation("ESP")->aShirt1);
  EXPECT_EQ(Shirt(away), Nation("GER")->hShirt1);

  // Paused: the tactics show the formations being played (the title read the nation table
  // afresh meanwhile), Cancel is hidden, and OK hands the new ones to the sides in play.
  gEngineMode = 1;
  SetScreen("screen_paused", 0);
  T::SetUpScreen(1);
  EXPECT_EQ(T::team, 1);
  EXPECT_EQ(T::formation->name, "Custom 2");
  EXPECT_FALSE(T::btn_Cancel->Visible());
  Press(T::btn_Tactics[5]);    // 4-3-3
  Press(T::btn_OK);
  EXPECT_EQ(T::team, 2);
  EXPECT_EQ(T::formation->name, "4-2-4");
  Press(T::btn_OK);
  EXPECT_EQ(ScreenName(), "screen_paused");
  EXPECT_EQ(home.formation->name, "4-3-3");
  EXPECT_EQ(away.formation->name, "4-2-4");
  EXPECT_EQ(gEngineMode, 1);

  ClearEngineCalls();
  TEngine_Match::EndMatch(0);
  FollowMatchEnd(TakeUpMatchOutcome());   // as the shell does after the step
  EXPECT_EQ(gEngineMode, 0);
  EXPECT_EQ(ScreenName(), "screen_start");
}

TEST_F(RoadToMatchTest, FromThePauseMenuAComputerSide1LeavesOnlySide2ToChange) {
  QuickGame("BRA", "ARG");
  Press(K::btn_P1);
  Press(K::btn_P2);   // side 2 alone is human
  Press(K::btn_OK);
  ASSERT_EQ(T::team, 2);
  Press(T::btn_OK);
  ASSERT_EQ(gEngineMode, 2);
  const std::string home = TEngine_Match::club1->formation->name;
  EXPECT_EQ(home, TFormation::GetStringTacticName(Nation("BRA")->formation));

  gEngineMode = 1;
  T::SetUpScreen(1);   // the pause menu's tactics button
  EXPECT_EQ(T::team, 2);
  Press(T::btn_Tactics[13]);
  Press(T::btn_OK);
  EXPECT_EQ(ScreenName(), "screen_paused");
  EXPECT_EQ(TEngine_Match::club2->formation->name, "Custom 3");
  EXPECT_EQ(TEngine_Match::club1->formation->name, home);
}

TEST_F(RoadToMatchTest, TwoComputerSidesKickOffAtOnceWithTheTitleBehind) {
  QuickGame("ITA", "POR");
  Press(K::btn_P1);
  EXPECT_EQ(K::btn_P1->GetText(), "Computer");
  ClearEngineCalls();
  Press(K::btn_OK);
  ASSERT_EQ(gEngineMode, 2);
  EXPECT_EQ(T::team, 0);   // no tactics screen on the way
  EXPECT_EQ(ScreenName(), "screen_start");
  EXPECT_EQ(TEngine_Match::club1->controller, 0);
  EXPECT_EQ(TEngine_Match::club2->controller, 0);
  EXPECT_EQ(TEngine_Match::club1->formation->name, TFormation::GetStringTacticName(Nation("ITA")->formation));
  EXPECT_EQ(TEngine_Match::club2->formation->name, TFormation::GetStringTacticName(Nation("POR")->formation));
}

TEST_F(RoadToMatchTest, ATournamentMatchKeepsTheTacticInTheNationAndReturnsToTheGroups) {
  gMyProfile = TProfile::Create(Id("ENG"));
  TFixture* mine = nullptr;
  for (const auto& f : TFixture::list)
    if (!mine && f->stage == 1 && (f->hometeam == Id("ENG") || f->awayteam == Id("ENG"))) mine = f.get();
  ASSERT_NE(mine, nullptr);
  const bool home = mine->hometeam == Id("ENG");
  K::SetUpScreen(mine, home ? 1 : 0, home ? 0 : 1);
  Press(K::btn_OK);
  ASSERT_EQ(T::team, home ? 1 : 2);
  Press(T::btn_Tactics[0]);   // 3-4-3
  ClearEngineCalls();
  Press(T::btn_OK);
  ASSERT_EQ(gEngineMode, 2);
  EXPECT_EQ(ScreenName(), "screen_groups");   // the screen the match returns to
  EXPECT_EQ(Nation("ENG")->formation, 1);   // saved with the tournament
  EXPECT_EQ((home ? TEngine_Match::club1 : TEngine_Match::club2)->formation->name, "3-4-3");
}

}  // namespace
