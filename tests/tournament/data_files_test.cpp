// The nations and fixtures sections: how records are cut into values, where a section ends,
// what the writers write, round trips, and broken files that must read without a crash.
#include <algorithm>
#include <fstream>

#include "support/temp_dir.h"
#include "nations/data_file.h"
#include "tournament_fixture.h"

namespace {

using DataFilesTest = TournamentTest;

std::string FixtureValues(const TFixture& f) {
  std::string s;
  for (int v : {f.id, f.group, f.stage, f.hometeam, f.awayteam, f.result, f.score1, f.score2, f.penscore1,
                f.penscore2, f.matchtype})
    s += std::to_string(v) + " ";
  return s;
}

TEST_F(DataFilesTest, FixtureRecordsAreCutAtTheirCommas) {
  struct Case {
    const char* line;
    const char* values;   // the eleven fields read
  };
  const Case cases[] = {
      {"9,1,1,1,2,0,0,0,0,0,1", "9 1 1 1 2 0 0 0 0 0 0 "},   // no comma after the last value
      {"9,1,1,1,2,0,0,0,0,0,1,", "9 1 1 1 2 0 0 0 0 0 1 "},
      {"17,5,1,17,18,0,0,0,0,0,1,0", "17 5 1 17 18 0 0 0 0 0 1 "},
      {"49,0,4,-3,-4,1,2,2,5,4,2,0,99,99", "49 0 4 -3 -4 1 2 2 5 4 2 "},
      {" //", "0 0 0 0 0 0 0 0 0 0 0 "},   // not exactly the end line: a record
      {" 7,$1F,x3,,-,2", "7 31 0 0 0 0 0 0 0 0 0 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TFixture::LoadData(StreamOf(Lines({"header", c.line, "//"})));
    ASSERT_EQ(TFixture::list.size(), 1u);
    EXPECT_EQ(FixtureValues(*TFixture::list[0]), c.values);
  }
}

TEST_F(DataFilesTest, NationRecordsReadTextsUpToTheCommaAndNumbersFromTheRest) {
  // Ends with its 28th value and no comma: pts reads right.
  TNation::LoadData(StreamOf(Lines({"h", NationLine(5, "ABC", 2, 14) + "9"})));
  ASSERT_EQ(TNation::list.size(), 1u);
  EXPECT_EQ(TNation::list[0]->pts, 9);
  EXPECT_EQ(TNation::list[0]->name, "Nation 5");

  // Cut after its 20th value: the eight numbers after it all take the 20th.
  TNation::LoadData(StreamOf(Lines(
      {"h", "6, Spaced Name ,abc,3,2,9,12,#ff0000,FFFFFF,FFFFFF,FF0000,0000FF,FFFFFF,0000FF,0000FF,"
            "00FF00,000000,00FF00,00FF00,3"})));
  ASSERT_EQ(TNation::list.size(), 1u);
  const TNation& n = *TNation::list[0];
  EXPECT_EQ(n.name, " Spaced Name ");
  EXPECT_EQ(n.tla, "abc");
  EXPECT_EQ(n.group, 3);
  EXPECT_EQ(n.rank, 9);
  EXPECT_EQ(n.formation, 12);
  EXPECT_EQ(n.hShirt1, "FF0000");
  EXPECT_EQ(n.kSocks, "00FF00");
  for (int v : {n.primaryskin, n.secondaryskin, n.pld, n.won, n.drn, n.lst, n.glsf, n.glsa, n.pts})
    EXPECT_EQ(v, 3);

  // A text with no comma after it is empty; numbers at the start of a value count.
  TNation::LoadData(StreamOf(Lines({"h", "7,Short"})));
  ASSERT_EQ(TNation::list.size(), 1u);
  EXPECT_EQ(TNation::list[0]->id, 7);
  EXPECT_EQ(TNation::list[0]->name, "");
}

TEST_F(DataFilesTest, SectionsSkipTheirHeaderAndEndAtTheEndLineOrTheFileEnd) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    size_t count;
  };
  const Case cases[] = {
      {"first line is always the header", {NationLine(1, "A", 1, 1), NationLine(2, "B", 1, 2)}, 1},
      {"end line stops reading", {"h", NationLine(1, "A", 1, 1), "//", NationLine(2, "B", 1, 2)}, 1},
      {"no end line: to the end", {"h", NationLine(1, "A", 1, 1), NationLine(2, "B", 1, 2)}, 2},
      {"empty lines are skipped", {"h", NationLine(1, "A", 1, 1), "", "", NationLine(2, "B", 1, 2)}, 2},
      {"spaced end line is a nation", {"h", " //", "// ", NationLine(2, "B", 1, 2)}, 3},
      {"header only", {"h"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TNation::LoadData(StreamOf(Lines(c.lines)));
    EXPECT_EQ(TNation::list.size(), c.count);
  }
  // Without a line end after the last record nothing changes either.
  TNation::LoadData(StreamOf("h\r\n" + NationLine(1, "A", 1, 1)));
  EXPECT_EQ(TNation::list.size(), 1u);
}

TEST_F(DataFilesTest, TheFixturesReaderLeavesAGivenStreamOpenAfterItsSectionAndTheNationsReaderClosesIt) {
  StreamPtr s = StreamOf(Lines({"h", "1,1,1,1,2,0,0,0,0,0,1,", "//", "next line", "more"}));
  TFixture::LoadData(s);
  EXPECT_EQ(TFixture::list.size(), 1u);
  EXPECT_EQ(s->ReadLine(), "next line");
  TNation::LoadData(s);   // reads "more" as its header
  EXPECT_TRUE(TNation::list.empty());
  EXPECT_TRUE(s->Eof());
}

TEST_F(DataFilesTest, MissingFilesLeaveEmptyListsAndSaySo) {
  TNation::LoadData(StreamOf(Lines({"h", NationLine(1, "A", 1, 1)})));
  TFixture::LoadData(StreamOf(Lines({"h", "1,1,1,1,2,0,0,0,0,0,1,"})));
  LogRecorder log;
  TNation::LoadData();
  TFixture::LoadData();
  EXPECT_TRUE(TNation::list.empty());
  EXPECT_TRUE(TFixture::list.empty());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Could not open nations file!", "Could not open fixtures file!"}));
}

TEST_F(DataFilesTest, WritersWriteTheFixedHeadersRecordsWithATrailingZeroAndTheEndLine) {
  TNation::Create(5, "Name", "ABC", 2, 1, 14, 3, "FF0000", "FFFFFF", "FFFFFF", "FF0000", "0000FF", "FFFFFF",
                  "0000FF", "0000FF", "00FF00", "000000", "00FF00", "00FF00", 1, 2, 0, 0, 0, 0, 0, 0, 0);
  TFixture::Create(17, 5, 1, 17, 18, 0, 0, 0, 0, 0, 1);
  TFixture::Create(49, 0, 4, -1, -2, 1, 1, 1, 4, 5, 2);
  auto out = std::make_shared<TByteStream>();
  TFixture::SaveData(out);
  TNation::SaveData(out);
  const std::string expected =
      "id,group,stage,hometeam,awayteam,result,score1,score2,matchtype,spare\r\n"
      "17,5,1,17,18,0,0,0,0,0,1,0\r\n"
      "49,0,4,-1,-2,1,1,1,4,5,2,0\r\n"
      "//\r\n"
      "id,name,code,group,stage,rank,elo,formation,hshirt1,hshirt2,hshorts,hsocks,ashirt1,ashirt2,"
      "ashorts,asocks,kshirt1,kshirt2,kshorts,ksocks,primaryskin,spare\r\n"
      "5,Name,ABC,2,1,14,3,FF0000,FFFFFF,FFFFFF,FF0000,0000FF,FFFFFF,0000FF,0000FF,00FF00,000000,00FF00,"
      "00FF00,1,2,0,0,0,0,0,0,0,0\r\n"
      "//\r\n";
  EXPECT_EQ(std::string(out->Bytes().begin(), out->Bytes().end()), expected);
  TFixture::SaveData(nullptr);   // nothing, no crash
}

TEST_F(DataFilesTest, NationsAndFixturesRoundTripThroughTheirSections) {
  TNation::Create(3, "Third", "CCC", 1, 2, 30, 12, "111111", "222222", "333333", "444444", "555555", "666666",
                  "777777", "888888", "999999", "AAAAAA", "BBBBBB", "CCCCCC", 4, 0, 3, 2, 1, 0, 7, 3, 7);
  TNation::Create(1, "First", "AAA", 1, 2, 10, 5, "ABCDEF", "FEDCBA", "000000", "FFFFFF", "123456", "654321",
                  "0F0F0F", "F0F0F0", "1A2B3C", "C3B2A1", "ABABAB", "BABABA", 2, 3, 3, 0, 1, 2, 2, 5, 1);
  TFixture::Create(1, 1, 1, 1, 3, 1, 0, 2, 0, 0, 1);
  TFixture::Create(57, 0, 5, -49, -50, 0, 0, 0, 0, 0, 2);
  auto out = std::make_shared<TByteStream>();
  TFixture::SaveData(out);
  TNation::SaveData(out);
  const std::string first(out->Bytes().begin(), out->Bytes().end());

  StreamPtr in = StreamOf(first);
  TFixture::LoadData(in);
  TNation::LoadData(in);
  ASSERT_EQ(TFixture::list.size(), 2u);
  ASSERT_EQ(TNation::list.size(), 2u);
  EXPECT_EQ(FixtureValues(*TFixture::list[1]), "57 0 5 -49 -50 0 0 0 0 0 2 ");
  EXPECT_EQ(TNation::list[0]->id, 1);   // rank order after a load
  EXPECT_EQ(TNation::list[0]->gamerank, 1);
  EXPECT_EQ(TNation::list[1]->formation, 12);

  // Written again in the same order, the text is the same.
  TNation::SortList(TNation::SORT_RANK, true);
  auto again = std::make_shared<TByteStream>();
  TFixture::SaveData(again);
  TNation::SaveData(again);
  EXPECT_EQ(std::string(again->Bytes().begin(), again->Bytes().end()), first);
}

// Damaged or hostile files: each reads to some list without a crash, and a huge line is not
// kept whole.
TEST_F(DataFilesTest, BrokenFilesReadWithoutACrash) {
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 7919) & 255));
  const std::string good = NationLine(1, "AAA", 1, 1);
  struct Case {
    const char* what;
    std::string text;
    size_t nations;
  };
  const std::vector<Case> cases = {
      {"empty", "", 0},
      {"truncated in a record", "h\r\n" + good.substr(0, 25), 1},
      {"binary", binary, 0},   // whatever it makes, it makes without a crash
      {"negative and huge numbers",
       "h\r\n-5,N,NNN,-99999999999,99999999999999999999,-2147483648,-7,x,x,x,x,x,x,x,x,x,x,x,x,"
       "-1,99999,2147483647,-2147483648,4294967296,0,0,0,0\r\n",
       1},
      {"a code that climbs out of the flag folder", "h\r\n1,N,../../../etc/passwd,1,1,1,1\r\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TNation::LoadData(StreamOf(c.text));
    TFixture::LoadData(StreamOf(c.text));
    if (c.what != std::string("binary")) {
      EXPECT_EQ(TNation::list.size(), c.nations);
    }
    for (const auto& n : TNation::list) {
      EXPECT_GE(n->formation, 1);
      EXPECT_LE(n->formation, 14);
      EXPECT_EQ(n->hShirt1.size(), 6u);
      EXPECT_TRUE(n->imgFlag);   // the fallback at least
    }
  }

  // A line of 100 MB: read, cut down, and the record after it still found.
  {
    std::ofstream f(save / "huge.csv", std::ios::binary);
    f << "h\r\n";
    const std::string block(1 << 20, 'x');
    for (int i = 0; i < 100; ++i) f << block;
    f << "\r\n" << good << "\r\n//\r\n";
  }
  TNation::LoadData(ReadFile(save / "huge.csv"));
  ASSERT_EQ(TNation::list.size(), 2u);
  EXPECT_EQ(TNation::list[0]->name.size(), 0u);
  EXPECT_EQ(TNation::GetNationById(1)->tla, "AAA");

  StreamPtr s = ReadFile(save / "huge.csv");
  s->ReadLine();
  EXPECT_EQ(ReadDataLine(*s).size(), MAX_DATA_LINE);
}

// Tables never grow past a tournament's 32 nations and 63 fixtures: empty lines make nothing,
// records past the bound are refused (and said so), and the reading still ends after the section.
TEST_F(DataFilesTest, TablesAreBoundedByATournament) {
  std::string blank;
  for (int i = 0; i < 100'000; ++i) blank += "\r\n";
  std::vector<std::string> nations = {"h"}, fixtures = {"h"};
  for (int id = 1; id <= 40; ++id) nations.push_back(NationLine(id, Numbered("N", id), 1, id));
  for (int id = 1; id <= 70; ++id) fixtures.push_back(std::to_string(id) + ",1,1,1,2,0,0,0,0,0,1,");
  struct Case {
    const char* what;
    std::string nations, fixtures;
    int result;
    size_t nationCount, fixtureCount;
  };
  const Case cases[] = {
      {"100,000 empty lines", "h" + blank, "h" + blank, 0, 0, 0},
      {"empty lines round records", "h" + blank + NationLine(1, "A", 1, 1) + blank,
       "h" + blank + "1,1,1,1,2,0,0,0,0,0,1," + blank, 0, 1, 1},
      {"one over the bound", Lines({nations.begin(), nations.begin() + 34}),
       Lines({fixtures.begin(), fixtures.begin() + 65}), -1, 32, 63},
      {"at the bound", Lines({nations.begin(), nations.begin() + 33}),
       Lines({fixtures.begin(), fixtures.begin() + 64}), 0, 32, 63},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogRecorder log;
    EXPECT_EQ(TNation::LoadData(StreamOf(c.nations)), c.result);
    EXPECT_EQ(TNation::list.size(), c.nationCount);
    StreamPtr s = StreamOf(c.fixtures + "//\r\nafter\r\n");
    EXPECT_EQ(TFixture::LoadData(s), c.result);
    EXPECT_EQ(TFixture::list.size(), c.fixtureCount);
    EXPECT_EQ(ReadDataLine(*s), "after");
    const bool said = std::any_of(log.lines.begin(), log.lines.end(),
                                  [](const std::string& l) { return l.find("refused") != std::string::npos; });
    EXPECT_EQ(said, c.result != 0);
  }
  EXPECT_EQ(TNation::list.back()->id, 32);   // the first ones are kept
}

}  // namespace
