// The groups screen on the shipped layouts and data: the automatic page, the tables in table
// order with their colours, the matchday's fixture labels, the group canvases' titles and
// flags, the footer by stage, Save and Exit (a failed save keeps the player and the old save),
// and what the shell shows after each kind of match.
#include "tournament_screens_fixture.h"

namespace {

class GroupsScreenTest : public TournamentScreensTest {
 protected:
  static std::vector<std::string> Row(const TTable* t, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < 9; ++c) cells.push_back(t->GetText(row, c));
    return cells;
  }
  static std::vector<int> Colour(const int (&c)[3]) { return {c[0], c[1], c[2]}; }
  // The draws of a group canvas in the last drawn frame, in canvas pixels.
  std::vector<TDrawCall> CanvasDraws(int k) const {
    const TCanvas* canvas = TScreen_Groups::can_Group[k - 1];
    std::vector<TDrawCall> out;
    for (const TDrawCall& c : RecordedDrawCalls())
      if (c.originX == canvas->AbsoluteX() && c.originY == canvas->AbsoluteY()) out.push_back(c);
    return out;
  }
  static void DrawFrame() {
    ClearRecordedDrawCalls();
    DrawGui();
  }
};

TEST_F(GroupsScreenTest, TheAutomaticShowingIsTheUsersPageOrTheKnockOutScreen) {
  struct Case {
    int nation, stage;
    const char* screen;
    int page;
  };
  const Case cases[] = {
      {16, 1, "screen_groups", 0},   // group 4
      {17, 1, "screen_groups", 1},   // group 5
      {32, 3, "screen_groups", 1},
      {17, 4, "screen_knockout", 0},   // the page is left as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.nation) + " at stage " + std::to_string(c.stage));
    gMyProfile = TProfile::Create(c.nation);
    gMyProfile->stage = c.stage;
    TScreen_Groups::grouplist = 0;
    TScreen_Groups::SetUpScreen(-1);
    EXPECT_EQ(ScreenName(), c.screen);
    EXPECT_EQ(TScreen_Groups::grouplist, c.page);
  }
}

TEST_F(GroupsScreenTest, TablesListTheGroupsInTableOrderWithTheUsersRowInGreen) {
  NewTournament(3);
  // At the start every counter is 0: each group by ascending id.
  const TTable* t1 = TScreen_Groups::tbl_Group[0];
  ASSERT_EQ(t1->CountItems(), 4);
  EXPECT_EQ(Row(t1, 0), (std::vector<std::string>{"Brazil", "0", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(TScreen_Groups::tbl_Group[3]->GetText(0), TNation::GetNationById(13)->name);

  // Nation 4 on three points but two goals down behind nation 3 on 3 points, level on the rest.
  auto set = [](int id, std::vector<int> v) {
    TNation* n = TNation::GetNationById(id);
    n->pld = v[0], n->won = v[1], n->drn = v[2], n->lst = v[3], n->glsf = v[4], n->glsa = v[5], n->pts = v[6];
  };
  set(3, {2, 1, 0, 1, 3, 2, 3});
  set(4, {2, 1, 0, 1, 1, 3, 3});
  set(2, {2, 0, 1, 1, 0, 1, 1});
  TScreen_Groups::SetUpScreen(0);
  EXPECT_EQ(Row(t1, 0), (std::vector<std::string>{TNation::GetNationById(3)->name, "2", "1", "0", "1", "3", "2", "1", "3"}));
  EXPECT_EQ(Row(t1, 1), (std::vector<std::string>{TNation::GetNationById(4)->name, "2", "1", "0", "1", "1", "3", "-2", "3"}));
  EXPECT_EQ(t1->GetText(2), TNation::GetNationById(2)->name);
  EXPECT_EQ(t1->GetText(3), "Brazil");
  const std::vector<int> top = {255, 255, 155}, bottom = {255, 255, 205}, black = {0, 0, 0}, green = {0, 192, 0};
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Colour(t1->gRowColour[row]), row < 2 ? top : bottom);
    EXPECT_EQ(Colour(t1->gRowTextColour[row]), row == 0 ? green : black);
  }
  EXPECT_EQ(t1->gRowColour[4][0], -1) << "only the first four rows are coloured";

  // On the other page no row is the user's.
  TScreen_Groups::SetUpScreen(1);
  EXPECT_EQ(TScreen_Groups::tbl_Group[0]->GetText(0), TNation::GetNationById(17)->name);
  for (const TTable* t : TScreen_Groups::tbl_Group)
    for (int row = 0; row < 4; ++row) EXPECT_NE(Colour(t->gRowTextColour[row]), green);
}

TEST_F(GroupsScreenTest, FixtureLabelsShowTheMatchdayCappedAtTheThird) {
  NewTournament(1);
  const TLabel* fix1 = TScreen_Groups::lbl_Fix1[0];
  const TLabel* fix2 = TScreen_Groups::lbl_Fix2[0];
  EXPECT_EQ(fix1->GetText(), "Brazil v Croatia");
  EXPECT_EQ(Colour(fix1->gTextColour), (std::vector<int>{255, 255, 255}));
  TFixture* f2 = FixtureById(2);
  f2->result = 1, f2->score1 = 2, f2->score2 = 1;
  TScreen_Groups::SetUpScreen(0);
  EXPECT_EQ(fix2->GetText(), TNation::GetNationById(3)->name + " 2 - 1 " + TNation::GetNationById(4)->name);
  EXPECT_EQ(Colour(fix2->gTextColour), (std::vector<int>{16, 16, 16}));

  // In the knock-out stage the pages keep the third matchday, each with its score.
  for (const auto& f : TFixture::list)
    if (f->stage <= 3) f->result = 1;
  gMyProfile->stage = 5;
  TScreen_Groups::SetUpScreen(0);
  EXPECT_EQ(fix1->GetText(), TNation::GetNationById(4)->name + " 0 - 0 Brazil");
  EXPECT_EQ(Colour(fix1->gTextColour), (std::vector<int>{16, 16, 16}));
  EXPECT_EQ(ScreenName(), "screen_groups") << "a page button shows the page whatever the stage";
}

TEST_F(GroupsScreenTest, EachGroupCanvasDrawsItsTitleAndTheMatchdaysFlags) {
  NewTournament(5);   // group 2
  // A fixture of the matchday whose away side is still a placeholder shows the neutral flag.
  TFixture::Create(99, 3, 1, 9, -4, 0, 0, 0, 0, 0, 1);
  auto placeholder = std::move(TFixture::list.back());
  TFixture::list.pop_back();
  TFixture::list.insert(TFixture::list.begin(), std::move(placeholder));
  DrawFrame();
  struct Want {
    int k;
    const char* title;
    int r, g, b;
  };
  const Want wants[] = {{1, "Group 1", 255, 255, 255}, {2, "Group 2", 0, 255, 0}, {4, "Group 4", 255, 255, 255}};
  for (const Want& w : wants) {
    SCOPED_TRACE(w.title);
    bool found = false;
    for (const TDrawnText& t : DrawnTexts()) {
      if (t.text != w.title) continue;
      found = true;
      // Centred on (half the canvas, 20) at scale 0.8.
      EXPECT_FLOAT_EQ(t.x, 385.0f / 2 - 0.8f * 35);
      EXPECT_FLOAT_EQ(t.scale, 0.8f);
      EXPECT_EQ(std::vector<int>({t.r, t.g, t.b}), std::vector<int>({w.r, w.g, w.b}));
    }
    EXPECT_TRUE(found);
  }
  struct Flag {
    int k;
    float x, y;
    int nation;   // 0: the neutral flag
  };
  const Flag flags[] = {{1, 10, 163, 1},  {1, 348, 163, 2}, {1, 10, 183, 3}, {1, 348, 183, 4},
                        {3, 10, 163, 9},  {3, 348, 163, 0}, {3, 10, 183, 9}, {3, 348, 183, 10}};
  for (const Flag& f : flags) {
    SCOPED_TRACE(std::to_string(f.k) + " " + std::to_string(f.x) + "," + std::to_string(f.y));
    const ImagePtr& image = f.nation ? TNation::GetNationById(f.nation)->imgFlagSmall : TNation::imgFlag0;
    bool found = false;
    for (const TDrawCall& c : CanvasDraws(f.k)) {
      if (c.op != DrawOp::ImageRect || c.image != image.get() || c.x != f.x || c.y != f.y) continue;
      found = true;
      EXPECT_EQ(c.w, 28);
      EXPECT_EQ(c.h, 20);
    }
    EXPECT_TRUE(found);
  }
}

// A saved tournament with its counters at the ends of their bounds loads and shows: the widest
// goal differences in the tables, the largest scores and placeholders in the knock-out tree.
// The saves are ones a tournament reaches: a new one, whose round of 16 waits for group 8, and
// one in the quarter-finals after Brazil won each group match 99-0 and Croatia lost each 0-99,
// and group 1's runner-up went through 99-99 on a 99-98 shoot-out.
TEST_F(GroupsScreenTest, ASaveAtTheBoundsLoadsAndShowsOnBothScreens) {
  auto texts = [this] {
    std::vector<std::string> out;
    for (const TDrawnText& t : DrawnTexts()) out.push_back(t.text);
    return out;
  };
  auto saveAndLoad = [] {
    ASSERT_EQ(gMyProfile->Save(), 0);
    gMyProfile = TProfile::LoadProfile();
    ASSERT_TRUE(gMyProfile);
  };
  NewTournament(1);
  saveAndLoad();
  TScreen_KnockOut::SetUpScreen();
  DrawFrame();
  std::vector<std::string> shown = texts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Group 8 (1st)"), shown.end());

  auto play = [](int id, int s1, int s2, int p1, int p2) {
    TFixture* f = FixtureById(id);
    f->RecordResult(s1, s2, p1, p2);
    f->FinalizeResult();
  };
  // Group 1: 1 Brazil v 2 Croatia, 3 United States v 4 Cameroon, then 1 v 3, 4 v 2, 4 v 1, 2 v 3;
  // every other group match 0-0.
  const int group1[][3] = {{1, 99, 0}, {2, 0, 0}, {17, 99, 0}, {18, 99, 0}, {33, 0, 99}, {34, 0, 99}};
  for (const auto& r : group1) play(r[0], r[1], r[2], 0, 0);
  for (int id = 1; id <= 48; ++id)
    if (FixtureById(id)->result == 0) play(id, 0, 0, 0, 0);
  for (int g = 1; g <= 8; ++g) TFixture::PopulateRoundOf16(g);
  ASSERT_EQ(FixtureById(53)->hometeam, 5);   // group 2's winner, Spain, against
  ASSERT_EQ(FixtureById(53)->awayteam, 3);   // group 1's runner-up, the United States
  for (int id = 49; id <= 56; ++id) {
    if (id == 53) play(id, 99, 99, 98, 99);
    else play(id, 1, 0, 0, 0);
  }
  gMyProfile->stage = 5;
  saveAndLoad();

  TScreen_Groups::SetUpScreen(0);
  const TTable* t1 = TScreen_Groups::tbl_Group[0];
  ASSERT_EQ(t1->CountItems(), 4);
  EXPECT_EQ(Row(t1, 0), (std::vector<std::string>{"Brazil", "3", "3", "0", "0", "297", "0", "297", "9"}));
  EXPECT_EQ(Row(t1, 3), (std::vector<std::string>{"Croatia", "3", "0", "0", "3", "0", "297", "-297", "0"}));
  DrawFrame();
  TScreen_KnockOut::SetUpScreen();
  DrawFrame();
  shown = texts();
  for (const char* want : {"99 Spain", "99 United States p"}) {
    SCOPED_TRACE(want);
    EXPECT_NE(std::find(shown.begin(), shown.end(), want), shown.end());
  }
}

// The nations and fixtures files are read unbounded: counters and placeholders at the ends of
// the int range show in full, never overflowing.
TEST_F(GroupsScreenTest, CountersAtTheEndsOfTheIntRangeShowWithoutOverflow) {
  NewTournament(1);
  TNation* brazil = TNation::GetNationById(1);
  brazil->glsf = 2147483647, brazil->glsa = -1;
  TNation::GetNationById(2)->group = -2147483647 - 1;
  FixtureById(49)->hometeam = -2147483647 - 1;
  TScreen_Groups::SetUpScreen(0);
  const TTable* t1 = TScreen_Groups::tbl_Group[0];
  ASSERT_EQ(t1->CountItems(), 3);   // the nation of no group is in no table
  EXPECT_EQ(Row(t1, 0), (std::vector<std::string>{"Brazil", "0", "0", "0", "0", "2147483647", "-1", "2147483648", "0"}));
  TScreen_KnockOut::SetUpScreen();
  DrawFrame();
  bool shown = false;
  for (const TDrawnText& t : DrawnTexts()) shown = shown || t.text == "Group 2147483648 (1st)";
  EXPECT_TRUE(shown);
}

TEST_F(GroupsScreenTest, TheFooterFollowsThePageAndTheEndOfTheTournament) {
  NewTournament(20);
  using G = TScreen_Groups;
  EXPECT_EQ(G::btn_Groups1->gAlpha, 0.5f);
  EXPECT_EQ(G::btn_Groups2->gAlpha, 1.0f);
  EXPECT_EQ(G::btn_KnockOut->gAlpha, 0.5f);
  EXPECT_EQ(G::btn_OK->GetText(), ">>");
  EXPECT_EQ(G::btn_Exit->GetText(), "Save and Exit");
  EXPECT_FALSE(G::btn_OK->gHidden);
  // A dimmed page button shows its page all the same.
  Press(G::btn_Groups1);
  EXPECT_EQ(G::grouplist, 0);
  EXPECT_EQ(G::btn_Groups1->gAlpha, 1.0f);
  Press(G::btn_KnockOut);
  EXPECT_EQ(ScreenName(), "screen_knockout");
  EXPECT_EQ(G::btn_Groups1->gAlpha, 0.5f);
  EXPECT_EQ(G::btn_KnockOut->gAlpha, 1.0f);

  for (const auto& f : TFixture::list) f->result = 1;
  gMyProfile->stage = 8;
  for (TButton* b : {G::btn_Groups2, G::btn_KnockOut}) {
    Press(b);
    SCOPED_TRACE(ScreenName());
    EXPECT_TRUE(G::btn_OK->gHidden);
    EXPECT_EQ(G::btn_Exit->GetText(), "Exit");
  }
}

TEST_F(GroupsScreenTest, SaveAndExitKeepsTheTournamentAndDeletesItOnceItIsOver) {
  ScriptRand(GoallessDraw);
  NewTournament(7);
  PressOK();   // fixture 1 simulated
  Press(TScreen_Groups::btn_Exit);
  EXPECT_EQ(ScreenName(), "screen_start");
  ASSERT_EQ(FileType(TProfile::SavePath()), 1);
  const std::string saved = ReadText(TProfile::SavePath());
  EXPECT_EQ(saved.substr(0, 6), "7\r\n1\r\n");
  EXPECT_NE(saved.find("\r\n1,1,1,1,2,1,0,0,0,0,1,0\r\n"), std::string::npos);

  for (const auto& f : TFixture::list) f->result = 1;
  gMyProfile->stage = 8;
  TScreen_KnockOut::SetUpScreen();
  Press(TScreen_Groups::btn_Exit);
  EXPECT_EQ(ScreenName(), "screen_start");
  EXPECT_EQ(FileType(TProfile::SavePath()), 0);
}

// A failed Save and Exit says so, then asks whether to leave without saving: Yes goes to the
// title, No stays with the tournament; the old save is whole either way.
TEST_F(GroupsScreenTest, ASaveThatFailsSaysSoAndAsksWhetherToLeaveWithoutSaving) {
  struct Case {
    const char* what;
    bool leave;
    const char* screen;
  };
  for (const Case& c : {Case{"No: stays", false, "screen_groups"}, Case{"Yes: leaves", true, "screen_start"}}) {
    SCOPED_TRACE(c.what);
    NewTournament(7);
    ASSERT_EQ(gMyProfile->Save(), 0);
    const std::string before = ReadText(TProfile::SavePath());
    PressOK();
    // The notice is answered with the joypad's fire on the one button it shows. The fire would
    // be read by the groups screen's own navigation before a release of the button is taken, so
    // the handler is called as the dispatch calls it. The question that follows is answered
    // with a click.
    gJoyCount = 1;
    ScriptJoyCount(1);
    MoveMouse(400, 300);
    ScriptJoyButton(0, TScreen_Options::j_Button[1], true);
    ScriptJoyButton(0, TScreen_Options::j_Button[1], false);
    std::vector<std::string> asked;
    TMessageBox::passHook = [&](int pass) {
      if (pass != 0) return;
      asked.push_back(TMessageBox::lbl_MessageBox_Description->GetText());
      if (asked.size() == 2)
        TGuiEvent::Create(GadgetSelect, c.leave ? TMessageBox::btn_MessageBox_Yes : TMessageBox::btn_MessageBox_No);
    };
    {
      FileSizeLimit full(100);   // the save cannot be written whole
      TScreen_Groups::ButtonExit();
    }
    TMessageBox::passHook = nullptr;
    EXPECT_EQ(asked, (std::vector<std::string>{GetLocaleText("CMESSAGE_SAVEFAILED"), GetLocaleText("CMESSAGE_LEAVEUNSAVED")}));
    EXPECT_EQ(ScreenName(), c.screen);
    EXPECT_EQ(TMessageBox::bMessageBoxIsUp, 0);
    EXPECT_EQ(ReadText(TProfile::SavePath()), before);
    EXPECT_EQ(ReadDir(save / "Save"), std::vector<std::string>{"SaveFile.sav"});
  }
}

TEST_F(GroupsScreenTest, AfterAMatchTheShellShowsTheTitleOrTheTournament) {
  NewTournament(1);
  // A replay file and a quick match go back to the title menu, and nothing of the tournament
  // changes.
  TFixture quick;
  quick.hometeam = 1, quick.awayteam = 2;
  for (TFixture* f : {static_cast<TFixture*>(nullptr), &quick}) {
    TScreen_Groups::SetUpScreen(0);
    ShowScreenAfterMatch(f);
    EXPECT_EQ(ScreenName(), "screen_start");
  }
  EXPECT_EQ(quick.result, 0);
  // A group match goes into the table and the groups screen returns at the user's page; a
  // knock-out match sends its winner on.
  TFixture* own = FixtureById(1);
  own->result = 1, own->score1 = 3;
  ShowScreenAfterMatch(own);
  EXPECT_EQ(ScreenName(), "screen_groups");
  EXPECT_EQ(TNation::GetNationById(1)->pts, 3);
  EXPECT_EQ(TScreen_Groups::lbl_Fix1[0]->GetText(), "Brazil 3 - 0 Croatia");
  TFixture* r16 = FixtureById(49);
  r16->hometeam = 1, r16->awayteam = 6, r16->result = 1, r16->score2 = 1;
  gMyProfile->stage = 4;
  ShowScreenAfterMatch(r16);
  EXPECT_EQ(ScreenName(), "screen_knockout");
  EXPECT_EQ(FixtureById(57)->hometeam, 6);
}

}  // namespace
