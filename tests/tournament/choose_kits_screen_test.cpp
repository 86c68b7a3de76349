// The kit and controller screen through the real dispatch: the kit order it opens with, the
// four presses that cycle back, the controller buttons, where OK leads and where Cancel goes
// back to, the third matchday's cancel included.
#include "screens_fixture.h"

namespace {

using K = TScreen_ChooseKits;

class ChooseKitsTest : public ScreensTest {
 protected:
  TFixture* Quick(const std::string& home, const std::string& away) {
    TFixture* f = TFixture::New();
    f->hometeam = Id(home);
    f->awayteam = Id(away);
    return f;
  }
  // The painted picture's shirt colour and the kit the match would get, per side.
  static std::string Shirt(int side) { return (side == 1 ? K::kit1 : K::kit2)->newcol[1]; }
};

TEST_F(ChooseKitsTest, OpensInHomeKitsUnlessTheHomeShirtsLookAlike) {
  struct Case {
    const char* what;
    const char* home;
    const char* away;
    int kitorder;
  };
  const Case cases[] = {
      {"different shirts", "ESP", "ENG", 0},
      {"equal first and second colours", "SUI", "CHI", 1},
      {"equal first colours only", "GER", "ENG", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    K::SetUpScreen(Quick(c.home, c.away), 1, 0);
    EXPECT_EQ(ScreenName(), "screen_choosekits");
    EXPECT_EQ(K::kitorder, c.kitorder);
    EXPECT_EQ(K::nation1, Nation(c.home));
    EXPECT_EQ(K::nation2, Nation(c.away));
    EXPECT_EQ(Shirt(1), Nation(c.home)->hShirt1);
    EXPECT_EQ(Shirt(2), c.kitorder == 1 ? Nation(c.away)->aShirt1 : Nation(c.away)->hShirt1);
    ASSERT_TRUE(K::imgKit1 && K::imgKit2);
    EXPECT_EQ(ImageWidth(K::imgKit1), 128);
    EXPECT_EQ(ImageHeight(K::imgKit1), 212);
  }
}

TEST_F(ChooseKitsTest, FourPressesCycleBackThroughEveryPairOfKits) {
  // Kit choices (0 home, 1 away) of side 1 and side 2 for kit orders 0 to 3.
  const int choices[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  for (const char* away : {"ENG", "CHI"}) {
    SCOPED_TRACE(away);
    K::SetUpScreen(Quick("SUI", away), 1, 0);
    const int start = K::kitorder;
    for (int press = 1; press <= 4; ++press) {
      SCOPED_TRACE(press);
      Press(K::btn_ChangeKits);
      EXPECT_EQ(Heard(), "click");
      const int order = (start + press) % 4;
      EXPECT_EQ(K::kitorder, order);
      EXPECT_EQ(K::KitChoice(1), choices[order][0]);
      EXPECT_EQ(K::KitChoice(2), choices[order][1]);
      const TNation* n1 = K::nation1;
      const TNation* n2 = K::nation2;
      EXPECT_EQ(Shirt(1), choices[order][0] ? n1->aShirt1 : n1->hShirt1);
      EXPECT_EQ(Shirt(2), choices[order][1] ? n2->aShirt1 : n2->hShirt1);
    }
    EXPECT_EQ(K::kitorder, start);
  }
}

TEST_F(ChooseKitsTest, ControllerButtonsToggleOnlyInAQuickMatch) {
  struct Step {
    const char* what;
    TButton** press;
    const char* p1;
    const char* p2;
  };
  K::SetUpScreen(Quick("ESP", "ENG"), 1, 0);
  const Step quick[] = {
      {"opened", nullptr, "Player 1", "Computer"},
      {"side 2 human too", &K::btn_P2, "Player 1", "Player 2"},
      {"side 1 computer", &K::btn_P1, "Computer", "Player 1"},
      {"side 2 computer", &K::btn_P2, "Computer", "Computer"},
      {"side 1 human again", &K::btn_P1, "Player 1", "Computer"},
  };
  for (const Step& s : quick) {
    SCOPED_TRACE(s.what);
    if (s.press) Press(*s.press);
    EXPECT_EQ(K::btn_P1->GetText(), s.p1);
    EXPECT_EQ(K::btn_P2->GetText(), s.p2);
  }

  // A tournament fixture with the user's nation away: the buttons show it and change nothing.
  gMyProfile = TProfile::Create(Id("ENG"));
  TFixture* f = TFixture::list.front().get();
  f->hometeam = Id("ESP");
  f->awayteam = Id("ENG");
  K::SetUpScreen(f, 0, 1);
  for (TButton* b : {K::btn_P1, K::btn_P2, K::btn_P1}) {
    Press(b);
    EXPECT_EQ(K::p1, 0);
    EXPECT_EQ(K::p2, 1);
    EXPECT_EQ(K::btn_P1->GetText(), "Computer");
    EXPECT_EQ(K::btn_P2->GetText(), "Player 1");
  }
  Press(K::btn_OK);
  EXPECT_EQ(ScreenName(), "screen_tactics");
  EXPECT_EQ(TScreen_Tactics::team, 2);
}

TEST_F(ChooseKitsTest, OkOpensTheTacticsOfTheFirstHumanSide) {
  struct Case {
    int p1, p2;
    int team;
  };
  for (const Case& c : {Case{1, 0, 1}, Case{1, 1, 1}, Case{0, 1, 2}}) {
    SCOPED_TRACE(std::to_string(c.p1) + std::to_string(c.p2));
    K::SetUpScreen(Quick("ESP", "ENG"), c.p1, c.p2);
    Press(K::btn_OK);
    EXPECT_EQ(ScreenName(), "screen_tactics");
    EXPECT_EQ(TScreen_Tactics::team, c.team);
    EXPECT_EQ(gEngineMode, 0);
    // The tactics screen's Cancel from the first human side brings the kits back unchanged.
    Press(TScreen_Tactics::btn_Cancel);
    EXPECT_EQ(Heard(), "cancel");
    EXPECT_EQ(ScreenName(), "screen_choosekits");
    EXPECT_EQ(K::p1, c.p1);
    EXPECT_EQ(K::p2, c.p2);
  }
}

TEST_F(ChooseKitsTest, CancelOfAQuickMatchOpensTheNationChoiceAfresh) {
  TScreen_ChooseNation::SetUpScreen(1);
  Press(Flag("ESP"));
  Press(Flag("ENG"));
  Press(TScreen_ChooseNation::btn_OK);
  ASSERT_EQ(ScreenName(), "screen_choosekits");
  Press(K::btn_Cancel);
  EXPECT_EQ(Heard(), "cancel");
  EXPECT_EQ(ScreenName(), "screen_choosenation");
  EXPECT_EQ(TScreen_ChooseNation::quickmatch, 1);
  EXPECT_EQ(TScreen_ChooseNation::teamid1, 0);
  EXPECT_EQ(TScreen_ChooseNation::teamid2, 0);
}

TEST_F(ChooseKitsTest, CancelOfATournamentFixtureTakesBackOnlyTheThirdMatchdaysOtherFixture) {
  // A snapshot of every fixture's result and every nation's table counters.
  auto tables = [] {
    std::vector<int> v;
    for (const auto& f : TFixture::list) v.insert(v.end(), {f->result, f->score1, f->score2});
    for (int id = 1; id <= 32; ++id) {
      const TNation* n = TNation::GetNationById(id);
      v.insert(v.end(), {n->pld, n->won, n->drn, n->lst, n->glsf, n->glsa, n->pts});
    }
    return v;
  };
  for (int stage : {1, 2, 3}) {
    SCOPED_TRACE(stage);
    gMyProfile = TProfile::Create(Id("ESP"));
    gMyProfile->stage = stage;
    // The user's fixture of the stage, and on matchday 3 the group's other fixture simulated
    // just before the kit screen opened, as the tournament does it.
    TFixture* mine = nullptr;
    TFixture* other = nullptr;
    for (const auto& f : TFixture::list) {
      if (f->stage != stage || f->group != Nation("ESP")->group) continue;
      const bool esp = f->hometeam == Id("ESP") || f->awayteam == Id("ESP");
      if (esp) mine = f.get();
      else other = f.get();
    }
    ASSERT_TRUE(mine && other);
    const std::vector<int> before = tables();
    if (stage == 3) {
      other->PlayMatch();
      mine->simultaneousfix = other;
      ASSERT_EQ(other->result, 1);
    }
    gEngineMode = 2;   // whatever it was, the menus take over again
    K::SetUpScreen(mine, 1, 0);
    ClearEngineCalls();
    Press(K::btn_Cancel);
    EXPECT_EQ(Heard(), "cancel");
    EXPECT_EQ(gEngineMode, 0);
    EXPECT_EQ(ScreenName(), "screen_groups");
    EXPECT_EQ(TScreen_Groups::grouplist, Nation("ESP")->group > 4 ? 1 : 0);
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(mine->simultaneousfix, stage == 3 ? other : nullptr);
  }
}

}  // namespace
