// The nation choice through the real dispatch: picks, the same flag twice, cancel one step at a
// time, OK drawing the missing picks, and the tournament's first click.
#include "screens_fixture.h"

namespace {

using N = TScreen_ChooseNation;

class ChooseNationTest : public ScreensTest {
 protected:
  // Reads the label anew on each call, so a check after a press sees the current text.
  static std::string Footer() { return N::lbl_Footer->GetText(); }
};

TEST_F(ChooseNationTest, QuickMatchPicksOneStepAtATimeAndCancelsBackToTheTitle) {
  N::SetUpScreen(1);
  EXPECT_EQ(ScreenName(), "screen_choosenation");
  EXPECT_TRUE(N::btn_OK->Visible());

  struct Step {
    const char* what;
    TGadget* press;
    const char* footer;
    const char* sound;
  };
  // The rows share one screen and build on each other, so their order matters. Gadget pointers are
  // taken once, before the first press, and must stay valid through the last. A repeated flag
  // sounds a cancel but keeps the pick; a third flag clicks yet changes nothing.
  const Step steps[] = {
      {"opened", nullptr, "Team 1 v Team 2", ""},
      {"side 1", Flag("ESP"), "Spain v ?", "click"},
      {"the same flag again", Flag("ESP"), "Spain v ?", "cancel"},
      {"side 2", Flag("NGA"), "Spain v Nigeria", "click"},
      {"a third flag", Flag("JPN"), "Spain v Nigeria", "click"},
      {"cancel drops side 2", N::btn_Cancel, "Spain v ?", "cancel"},
      {"cancel drops side 1", N::btn_Cancel, "Team 1 v Team 2", "cancel"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // The opening row has no gadget: it checks the untouched screen and that nothing has sounded.
    if (s.press) Press(s.press);
    EXPECT_EQ(Footer(), s.footer);
    EXPECT_EQ(Heard(), s.sound);
    EXPECT_EQ(ScreenName(), "screen_choosenation");
  }
  EXPECT_EQ(N::teamid1, 0);

  // With both picks already dropped, one more cancel leaves the screen.
  Press(N::btn_Cancel);
  EXPECT_EQ(ScreenName(), "screen_start");
}

TEST_F(ChooseNationTest, OkDrawsTheMissingPicksAndOpensTheKitScreen) {
  struct Case {
    const char* picks;
    std::vector<std::string> flags;
  };
  const Case cases[] = {{"none", {}}, {"side 1", {"ESP"}}, {"both", {"ENG", "BRA"}}};
  for (const Case& c : cases) {
    // Drawn nations depend on the seed, so a single run could miss a draw that pairs a nation with
    // itself; forty seeds per case make that far likelier to show.
    for (int seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(std::string(c.picks) + ", seed " + std::to_string(seed));
      SeedRnd(seed);
      N::SetUpScreen(1);
      for (const std::string& code : c.flags) Press(Flag(code));
      // Counted after the picks and just before OK, so the one added fixture must come from OK
      // itself.
      const size_t fixtures = TFixture::list.size();
      Press(N::btn_OK);
      ASSERT_EQ(TFixture::list.size(), fixtures + 1);
      const TFixture& f = *TFixture::list.back();
      EXPECT_EQ(f.matchtype, TFixture::MATCH_QUICK);
      EXPECT_EQ(f.id, 0);
      EXPECT_EQ(f.result, 0);
      EXPECT_NE(f.hometeam, f.awayteam);
      EXPECT_TRUE(f.hometeam >= 1 && f.hometeam <= 32 && f.awayteam >= 1 && f.awayteam <= 32);
      // Only a picked side has a known nation; a drawn one is held just to the range 1 to 32 and
      // to differing from its opponent.
      if (!c.flags.empty()) {
        EXPECT_EQ(f.hometeam, Id(c.flags[0]));
      }
      if (c.flags.size() == 2) {
        EXPECT_EQ(f.awayteam, Id(c.flags[1]));
      }
      EXPECT_EQ(ScreenName(), "screen_choosekits");
      // Compares addresses: the kit screen must hold the very fixture in the list, not a copy.
      EXPECT_EQ(TScreen_ChooseKits::fixture, &f);
      EXPECT_EQ(TScreen_ChooseKits::p1, 1);
      EXPECT_EQ(TScreen_ChooseKits::p2, 0);
    }
  }
}

TEST_F(ChooseNationTest, ATournamentStartsWithTheFirstFlagClicked) {
  N::SetUpScreen(0);
  EXPECT_EQ(Footer(), "");
  EXPECT_FALSE(N::btn_OK->Visible());
  Press(Flag("ENG"));
  ASSERT_NE(gMyProfile, nullptr);
  EXPECT_EQ(gMyProfile->mynationid, Id("ENG"));
  EXPECT_EQ(gMyProfile->stage, 1);
  EXPECT_EQ(TFixture::list.size(), 63u);   // fresh fixtures of the tournament
  EXPECT_EQ(ScreenName(), "screen_groups");   // at the page of England's group
  // Groups 1 to 4 are on page 0, later ones on page 1.
  EXPECT_EQ(TScreen_Groups::grouplist, Nation("ENG")->group > 4 ? 1 : 0);
  EXPECT_EQ(Footer(), "");
  EXPECT_FALSE(N::btn_OK->Visible());
}

TEST_F(ChooseNationTest, FlagsStandBesideTheirNamesAndReachTheScreenByIndex) {
  // Nation 6 is the second of group panel 2.
  TButton* flag = N::btn_Team[5];
  // Names and arrays count from 0 but nation ids from 1, so index 5 is nation 6. The label's
  // number counts from 1 within its panel, hence lbl_team2.
  EXPECT_EQ(flag->gName, "btn_Team5");
  EXPECT_EQ(flag->parent, GetGadget("pan_nations2"));
  const TLabel* name = dynamic_cast<TLabel*>(GetGadget("pan_nations2/lbl_team2"));
  // Stops here if the gadget is absent or not a label, since the checks below dereference it.
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(N::lbl_Team[5], name);
  EXPECT_EQ(name->GetText(), TNation::GetNationById(6)->name);
  EXPECT_EQ(flag->gX, 9);
  EXPECT_EQ(flag->gY, static_cast<int>(name->gY - 7));
  EXPECT_EQ(flag->gW, 42);
  EXPECT_EQ(flag->gH, 30);
  EXPECT_EQ(flag->gImage, TNation::GetNationById(6)->imgFlagSmall);
  EXPECT_EQ(N::lbl_Group[1]->GetText(), "Group 2");

  // The dispatcher hands the flag's index to the screen.
  N::SetUpScreen(1);
  Press(flag);
  // Index 5 must arrive as id 6; an unshifted index would give 5.
  EXPECT_EQ(N::teamid1, 6);
}

}  // namespace
