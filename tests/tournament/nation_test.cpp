// Nations: making one from its values, the two orders, numbering by rank, lookups, and the
// flags with their fallbacks.
#include <set>

#include "tournament_fixture.h"

namespace {

using NationTest = TournamentTest;

// Only the values the two orders use can be chosen; the other counters stay 0. The list holds
// pointers, so the reference survives further calls but not a reset.
TNation& Make(int id, int rank, int pts = 0, int glsf = 0, int glsa = 0, int won = 0) {
  TNation::Create(id, Numbered("N", id), "X", 1, 1, rank, 8, "", "", "", "", "", "", "", "", "",
                  "", "", "", 0, 0, 0, won, 0, 0, glsf, glsa, pts);
  return *TNation::list.back();
}

TEST_F(NationTest, CompareOrdersByRankOrByTheTable) {
  struct Case {
    const char* what;
    // 17 orders by rank and 10 by the table.
    int key;
    int id1, rank1, pts1, gf1, ga1, won1;
    int id2, rank2, pts2, gf2, ga2, won2;
    int sign;   // of the first compared with the second
  };
  // Each table case makes a later criterion point the other way or levels the earlier ones. For
  // instance 5-4 scores more than 2-0, but its difference of 1 loses to 2. In the last case the
  // difference is 2147483647 + 2147483647 = 4294967294, too big for a 32-bit int, so it must be
  // worked out in a wider type.
  const Case cases[] = {
      {"rank: higher is greater", 17, 1, 20, 0, 0, 0, 0, 2, 3, 0, 0, 0, 0, 1},
      {"rank: lower is smaller", 17, 1, 3, 0, 0, 0, 0, 2, 20, 0, 0, 0, 0, -1},
      {"table: more points", 10, 1, 0, 4, 0, 9, 0, 2, 0, 3, 9, 0, 3, 1},
      {"table: goal difference before goals", 10, 1, 0, 3, 5, 4, 1, 2, 0, 3, 2, 0, 1, -1},
      {"table: more goals for", 10, 1, 0, 3, 4, 2, 1, 2, 0, 3, 3, 1, 1, 1},
      {"table: more wins", 10, 1, 0, 3, 3, 3, 1, 2, 0, 3, 3, 3, 0, 1},
      {"table: all level, lower id greater", 10, 7, 0, 3, 3, 3, 1, 8, 0, 3, 3, 3, 1, 1},
      {"table: all level, higher id smaller", 10, 8, 0, 3, 3, 3, 1, 7, 0, 3, 3, 3, 1, -1},
      {"table: extreme counters do not overflow", 10, 1, 0, 0, 2147483647, -2147483647, 0, 2, 0, 0,
       -2147483647, 2147483647, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TNation::ResetForTests();
    TNation& a = Make(c.id1, c.rank1, c.pts1, c.gf1, c.ga1, c.won1);
    TNation& b = Make(c.id2, c.rank2, c.pts2, c.gf2, c.ga2, c.won2);
    // Compare takes its key from this shared static, so it must be set before the calls below.
    TNation::sortby = c.key;
    // Only the sign matters, not the size. Swapping the two must flip it and a nation must equal
    // itself, or a sort using Compare would have no consistent order to work with.
    EXPECT_EQ(a.Compare(b) > 0 ? 1 : (a.Compare(b) < 0 ? -1 : 0), c.sign);
    EXPECT_EQ(b.Compare(a) > 0 ? 1 : (b.Compare(a) < 0 ? -1 : 0), -c.sign);
    EXPECT_EQ(a.Compare(a), 0);
  }
}

TEST_F(NationTest, TableOrderPutsTheLeaderFirstAndRankOrderKeepsTiesInReadOrder) {
  // Three on 3 points: goal difference 2 beats 1 though fewer goals were scored.
  Make(4, 0, 3, 5, 4, 1);
  Make(2, 0, 3, 2, 0, 1);
  Make(3, 0, 6, 1, 0, 2);
  Make(1, 0, 3, 5, 4, 1);   // level with id 4 in every count: the lower id goes first
  // True sorts from greatest to smallest. Compare makes the lower id the greater when all else is
  // level, which is why nation 1 comes before 4 here.
  TNation::SortList(TNation::SORT_TABLE, true);
  std::vector<int> ids;
  for (auto& n : TNation::list) ids.push_back(n->id);
  EXPECT_EQ(ids, (std::vector<int>{3, 2, 1, 4}));
  // Sorting leaves its key behind in the shared static, so later calls to Compare use it too.
  EXPECT_EQ(TNation::sortby, 10);

  TNation::ResetForTests();
  // Nations 1, 3 and 4 share rank 5 and must keep the order they were made in, so the sort has to
  // be stable. Rank does not fall back on the id as the table does.
  Make(1, 5);
  Make(2, 2);
  Make(3, 5);
  Make(4, 5);
  TNation::SortList(TNation::SORT_RANK, false);
  ids.clear();
  for (auto& n : TNation::list) ids.push_back(n->id);
  EXPECT_EQ(ids, (std::vector<int>{2, 1, 3, 4}));
}

TEST_F(NationTest, LoadingNumbersGameRankByRankAndStartsAfreshEachTime) {
  // Ranks 7, 3 and 12 become game ranks 2, 1 and 3: the place in the order counts, not the gaps.
  // The header and the closing "//" must not turn into nations.
  WriteText(app / "Media/Data/Nations.csv",
            Lines({"header", NationLine(1, "AAA", 1, 7), NationLine(2, "BBB", 1, 3),
                   NationLine(3, "CCC", 1, 12), "//"}));
  // The second pass would find six nations if loading added to the list instead of replacing it.
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    TNation::LoadData();
    ASSERT_EQ(TNation::list.size(), 3u);
    EXPECT_EQ(TNation::GetNationById(1)->gamerank, 2);
    EXPECT_EQ(TNation::GetNationById(2)->gamerank, 1);
    EXPECT_EQ(TNation::GetNationById(3)->gamerank, 3);
    // Loading leaves the list in rank order rather than file order, so code after it must not take
    // a position in the list for an id.
    EXPECT_EQ(TNation::list.front()->id, 2);
    EXPECT_EQ(TNation::sortby, 17);
  }
  // Unknown ids and codes give null, and the code lookup is case-sensitive.
  EXPECT_EQ(TNation::GetNationById(0), nullptr);
  EXPECT_EQ(TNation::GetNationById(4), nullptr);
  EXPECT_EQ(TNation::GetNationByTLA("BBB")->id, 2);
  EXPECT_EQ(TNation::GetNationByTLA("bbb"), nullptr);
}

TEST_F(NationTest, KitColoursAndFormationsAreCorrectedAsTheyAreMade) {
  struct Case {
    const char* given;
    const char* stored;
  };
  // Every # is dropped wherever it stands and letters become capitals. What is left must be
  // exactly six hex digits: "ff#88#00" passes as FF8800, while five or seven digits, a space or a
  // G give black.
  const Case colours[] = {{"#ff8800", "FF8800"}, {"ff#88#00", "FF8800"}, {"00aBcD", "00ABCD"},
                          {"12345", "000000"},   {"GGGGGG", "000000"},   {"", "000000"},
                          {"1234567", "000000"}, {"FF 800", "000000"}};
  for (const Case& c : colours) {
    SCOPED_TRACE(c.given);
    TNation::ResetForTests();
    TNation::Create(1, "A", "AAA", 1, 1, 1, 8, c.given, c.given, c.given, c.given, c.given, c.given,
                    c.given, c.given, c.given, c.given, c.given, c.given, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const TNation& n = *TNation::list.back();
    // The same text went into all twelve colours, so this catches a kit part that skips the
    // correction.
    for (const std::string* s : {&n.hShirt1, &n.hShirt2, &n.hShorts, &n.hSocks, &n.aShirt1, &n.aShirt2,
                                 &n.aShorts, &n.aSocks, &n.kShirt1, &n.kShirt2, &n.kShorts, &n.kSocks})
      EXPECT_EQ(*s, c.stored);
  }

  // Values from 1 to 14 are kept as given; the ones outside, below or above, become 8. Zero is a
  // case of its own, tested next.
  const int formations[][2] = {{12, 12}, {14, 14}, {1, 1}, {15, 8}, {-1, 8}, {2147483647, 8}};
  for (const auto& f : formations) {
    SCOPED_TRACE(f[0]);
    TNation::Create(1, "A", "AAA", 1, 1, 1, f[0], "", "", "", "", "", "", "", "", "", "", "", "", 0, 0,
                    0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(TNation::list.back()->formation, f[1]);
  }
  std::set<int> drawn;
  // Formation 0 asks for a random one from 1 to 11, so 12 to 14 are only had by naming them. The
  // set is sorted, so its ends are the lowest and highest drawn; with even odds, 200 draws miss a
  // given end with chance (10/11)^200, about 5 in a billion.
  for (int i = 0; i < 200; ++i) {
    TNation::Create(1, "A", "AAA", 1, 1, 1, 0, "", "", "", "", "", "", "", "", "", "", "", "", 0, 0, 0,
                    0, 0, 0, 0, 0, 0);
    drawn.insert(TNation::list.back()->formation);
  }
  EXPECT_EQ(*drawn.begin(), 1);
  EXPECT_EQ(*drawn.rbegin(), 11);
}

TEST_F(NationTest, HomeKitsClashOnlyWhenBothShirtColoursAreEqual) {
  struct Case {
    const char *shirt1, *shirt2, *shorts;   // the away side's; the home side wears FF0000, FFFFFF, 000080
    bool clash;
  };
  const Case cases[] = {{"FF0000", "FFFFFF", "000080", true},
                        {"FF0000", "FFFFFF", "FFFFFF", true},    // shorts play no part
                        {"FF0000", "000000", "000080", false},   // same first colour only
                        {"0000FF", "FFFFFF", "000080", false}};  // same second colour only
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shirt1) + " " + c.shirt2 + " " + c.shorts);
    // Built directly, not through Create, so the nations stay out of the list and need no flag
    // files.
    TNation home, away;
    home.hShirt1 = "FF0000";
    home.hShirt2 = "FFFFFF";
    home.hShorts = "000080";
    away.hShirt1 = c.shirt1;
    away.hShirt2 = c.shirt2;
    away.hShorts = c.shorts;
    // Asked both ways round, as the answer must not depend on which side is at home.
    EXPECT_EQ(TNation::HomeKitsClash(home, away), c.clash);
    EXPECT_EQ(TNation::HomeKitsClash(away, home), c.clash);
  }
}

// Which flag a nation ends up with: its own, the fallback, the placeholder or none, told apart
// by their sizes; the small flag is always 42x30 and made only from an image that exists.
TEST_F(NationTest, FlagsFallBackToMexicoThenToThePlaceholderAndNeverBreak) {
  WriteFlag(FlagPath("ABC"), 70, 50);
  WriteText(app / "Media/Images/Nations/BAD.png", "not a picture");
  WriteFlag(app / "Media/Images/evil.png", 7, 5);   // reachable only through "../"
  struct Case {
    const char* tla;
    int width;   // of the flag loaded
  };
  // Width 14 is the Mexico fallback and 70 the nation's own flag. A width of 7 would mean that
  // "../evil" had led out of the flags folder; codes with a slash or a dot fall back like a
  // missing file.
  const Case cases[] = {{"ABC", 70}, {"XYZ", 14}, {"BAD", 14}, {"", 14},
                        {"../evil", 14}, {"A/B", 14}, {"AB.", 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tla);
    TNation::ResetForTests();
    TNation::Create(1, "A", c.tla, 1, 1, 1, 8, "", "", "", "", "", "", "", "", "", "", "", "", 0, 0, 0, 0,
                    0, 0, 0, 0, 0);
    const TNation& n = *TNation::list.back();
    ASSERT_TRUE(n.imgFlag);
    EXPECT_EQ(ImageWidth(n.imgFlag), c.width);
    // The large flag is drawn from its centre, 35 for a width of 70, while the small one keeps its
    // handle at the left edge.
    EXPECT_FLOAT_EQ(n.imgFlag->handleX, c.width / 2.0f);
    EXPECT_EQ(ImageWidth(n.imgFlagSmall), 42);
    EXPECT_EQ(ImageHeight(n.imgFlagSmall), 30);
    EXPECT_FLOAT_EQ(n.imgFlagSmall->handleX, 0);
    // The placeholder is loaded even when the nation has a flag of its own.
    ASSERT_TRUE(TNation::imgFlag0);
    EXPECT_EQ(ImageWidth(TNation::imgFlag0), 28);
  }

  // Without the fallback the placeholder stands in, its own handle left alone.
  DeleteFile(FlagPath("MEX"));
  TNation::ResetForTests();
  TNation::Create(1, "A", "XYZ", 1, 1, 1, 8, "", "", "", "", "", "", "", "", "", "", "", "", 0, 0, 0, 0, 0,
                  0, 0, 0, 0);
  EXPECT_EQ(ImageWidth(TNation::list.back()->imgFlag), 28);
  EXPECT_EQ(ImageWidth(TNation::list.back()->imgFlagSmall), 42);
  // All nations share this image, so centring it for one that borrows it would shift it wherever
  // else it is drawn.
  EXPECT_FLOAT_EQ(TNation::imgFlag0->handleX, 0);

  // Without any flag image the nation has none, and the next one tries the placeholder again.
  DeleteFile(FlagPath("Flag0"));
  // The reset must also drop the placeholder already in memory, or it would still stand in after
  // its file is gone.
  TNation::ResetForTests();
  TNation::Create(1, "A", "XYZ", 1, 1, 1, 8, "", "", "", "", "", "", "", "", "", "", "", "", 0, 0, 0, 0, 0,
                  0, 0, 0, 0);
  // Code that draws flags must therefore cope with null images.
  EXPECT_FALSE(TNation::list.back()->imgFlag);
  EXPECT_FALSE(TNation::list.back()->imgFlagSmall);
  EXPECT_FALSE(TNation::imgFlag0);
  WriteFlag(FlagPath("Flag0"), 28, 20);
  // No reset comes before this: a placeholder that failed to load is tried again by the next
  // nation made, not given up for good.
  TNation::Create(2, "B", "XYZ", 1, 1, 1, 8, "", "", "", "", "", "", "", "", "", "", "", "", 0, 0, 0, 0, 0,
                  0, 0, 0, 0);
  EXPECT_TRUE(TNation::imgFlag0);
}

}  // namespace
