// The knock-out tree read back from a drawn frame: the placeholders of a new tournament with
// the neutral flag, filled and played slots with their scores and the shoot-out mark, a slot
// naming no nation, the logo, and fixtures of other stages left out.
#include "tournament_screens_fixture.h"

namespace {

class KnockOutScreenTest : public TournamentScreensTest {
 protected:
  void SetUp() override {
    TournamentScreensTest::SetUp();
    imgTournamentLogo = CreateImage(25, 64, 1);
    MidHandleImage(imgTournamentLogo);
  }
  void TearDown() override {
    imgTournamentLogo.reset();
    TournamentScreensTest::TearDown();
  }
  // The tree's lines in a drawn frame, by their place on the canvas: text at (x + 30, y - 2).
  std::map<std::pair<int, int>, std::string> Lines() {
    ClearRecordedDrawCalls();
    DrawGui();
    std::map<std::pair<int, int>, std::string> lines;
    for (const TDrawnText& t : DrawnTexts())
      if (t.scale == 0.5f) lines[{static_cast<int>(t.x) - 30, static_cast<int>(t.y) + 2}] = t.text;
    return lines;
  }
  // The flags drawn at the line's place, 28 by 20 at (x, y - 1).
  static const TImage* FlagAt(int x, int y) {
    for (const TDrawCall& c : RecordedDrawCalls())
      if (c.op == DrawOp::ImageRect && c.x == x && c.y == y - 1 && c.w == 28 && c.h == 20) return c.image;
    return nullptr;
  }
};

TEST_F(KnockOutScreenTest, ANewTournamentShowsWhereEverySideWillComeFrom) {
  NewTournament(1);
  TScreen_KnockOut::SetUpScreen();
  // A quick match's fixture (stage 0) is never drawn.
  TFixture::Create(0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0);
  const auto lines = Lines();
  struct Want {
    int x, y;
    const char* text;
  };
  const Want wants[] = {
      {20, 15, "Group 1 (1st)"},   {20, 37, "Group 2 (2nd)"},   {20, 68, "Group 3 (1st)"},
      {20, 227, "Group 2 (1st)"},  {20, 249, "Group 1 (2nd)"},  {20, 386, "Group 8 (1st)"},
      {20, 408, "Group 7 (2nd)"},  {250, 42, "Quarter-final 1"}, {250, 64, "Quarter-final 1"},
      {250, 254, "Quarter-final 3"}, {250, 382, "Quarter-final 4"}, {420, 95, "Semi-final 1"},
      {420, 331, "Semi-final 2"},  {590, 197, "Final"},          {590, 219, "Final"},
  };
  for (const Want& w : wants) {
    SCOPED_TRACE(std::to_string(w.x) + "," + std::to_string(w.y));
    auto found = lines.find({w.x, w.y});
    ASSERT_NE(found, lines.end());
    EXPECT_EQ(found->second, w.text);
    EXPECT_EQ(FlagAt(w.x, w.y), TNation::imgFlag0.get());
  }
  EXPECT_EQ(lines.size(), 30u);   // 15 fixtures, two lines each, and nothing of stage 0
  // The logo stands centred at x 560, halfway down the canvas.
  const auto logo = DrawsOf(imgTournamentLogo);
  ASSERT_EQ(logo.size(), 1u);
  EXPECT_EQ(logo[0].x, 560);
  EXPECT_EQ(logo[0].y, TScreen_KnockOut::can_KnockOut->gH / 2);
  // The screen's title.
  bool titled = false;
  for (const TDrawnText& t : DrawnTexts()) titled = titled || t.text == "Knock Out";
  EXPECT_TRUE(titled);
}

TEST_F(KnockOutScreenTest, KnownSidesShowTheirFlagNameAndScoreWithTheShootOutMark) {
  NewTournament(1);
  TFixture* r16 = FixtureById(49);
  r16->hometeam = 1, r16->awayteam = 2;
  r16->result = 1, r16->score1 = 1, r16->score2 = 1, r16->penscore1 = 4, r16->penscore2 = 5;
  TFixture* next = FixtureById(50);
  next->hometeam = 5;   // its away side not known yet
  TFixture* qf = FixtureById(57);
  qf->hometeam = 2;
  TFixture* broken = FixtureById(58);
  broken->hometeam = 77;   // a decided slot with no nation: neutral flag, no name
  TScreen_KnockOut::SetUpScreen();
  const auto lines = Lines();
  struct Want {
    int x, y;
    const char* text;
    int flag;   // nation id, 0 the neutral flag
  };
  const Want wants[] = {
      {20, 15, "1 Brazil", 1},        {20, 37, "1 Croatia p", 2},
      {20, 68, "Spain", 5},           {20, 90, "Group 4 (2nd)", 0},
      {250, 42, "Croatia", 2},        {250, 64, "Quarter-final 1", 0},
      {250, 170, "Quarter-final 2", 0},
  };
  for (const Want& w : wants) {
    SCOPED_TRACE(w.text);
    auto found = lines.find({w.x, w.y});
    ASSERT_NE(found, lines.end());
    EXPECT_EQ(found->second, w.text);
    const ImagePtr& flag = w.flag ? TNation::GetNationById(w.flag)->imgFlagSmall : TNation::imgFlag0;
    EXPECT_EQ(FlagAt(w.x, w.y), flag.get());
  }
  EXPECT_EQ(lines.count({250, 148}), 0u);
  EXPECT_EQ(FlagAt(250, 148), TNation::imgFlag0.get());
}

}  // namespace
