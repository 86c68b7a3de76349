// The saved tournament: written and read back, deleted once nothing is left to play, missing or
// unwritable without harm to what was there.
#include <unistd.h>

#include "tournament_fixture.h"

namespace {

class ProfileTest : public TournamentTest {
 protected:
  void SetUp() override {
    TournamentTest::SetUp();
    std::vector<std::string> nations = {"h"};
    for (int id = 1; id <= 8; ++id) nations.push_back(NationLine(id, Numbered("N", id), (id - 1) / 4 + 1, 9 - id));
    WriteText(app / "Media/Data/Nations.csv", Lines(nations) + "//\r\n");
    WriteText(app / "Media/Data/Fixtures.csv",
              Lines({"h", "1,1,1,1,2,0,0,0,0,0,1,", "2,2,1,5,6,0,0,0,0,0,1,", "3,0,4,-1,-2,0,0,0,0,0,2,", "//"}));
  }
};

TEST_F(ProfileTest, ANewTournamentStartsAtStageOneWithTheDataFilesReadAfresh) {
  gMyProfile = TProfile::Create(3);
  EXPECT_EQ(gMyProfile->mynationid, 3);
  EXPECT_EQ(gMyProfile->stage, 1);
  EXPECT_EQ(TFixture::list.size(), 3u);
  EXPECT_EQ(TNation::list.size(), 8u);
  EXPECT_EQ(TNation::list.front()->id, 8);   // rank order
}

TEST_F(ProfileTest, SavingMidwayAndLoadingGivesTheSameTournament) {
  auto profile = TProfile::Create(5);
  profile->stage = 2;
  TFixture& played = *TFixture::list[0];
  played.result = 1, played.score1 = 3, played.score2 = 1;
  played.goaltimes1[0] = 12;
  TFixture::list[1]->simultaneousfix = &played;
  TNation* n1 = TNation::GetNationById(1);
  n1->pld = 1, n1->won = 1, n1->glsf = 3, n1->glsa = 1, n1->pts = 3, n1->formation = 13;
  TNation::SortList(TNation::SORT_TABLE, true);   // saved in table order
  ASSERT_EQ(profile->Save(), 0);
  const std::string text = ReadText(TProfile::SavePath());
  EXPECT_EQ(text.substr(0, 6), "5\r\n2\r\n");
  EXPECT_EQ(ReadDir(save / "Save"), std::vector<std::string>{"SaveFile.sav"});

  TNation::ResetForTests();
  TFixture::ResetForTests();
  gMyProfile = TProfile::LoadProfile();
  ASSERT_TRUE(gMyProfile);
  EXPECT_EQ(gMyProfile->mynationid, 5);
  EXPECT_EQ(gMyProfile->stage, 2);
  ASSERT_EQ(TFixture::list.size(), 3u);
  const TFixture& f = *TFixture::list[0];
  EXPECT_EQ(f.result, 1);
  EXPECT_EQ(f.score1, 3);
  EXPECT_EQ(f.goaltimes1[0], 0);   // goal minutes are not kept
  EXPECT_EQ(TFixture::list[1]->simultaneousfix, nullptr);
  EXPECT_EQ(TFixture::list[2]->hometeam, -1);
  ASSERT_EQ(TNation::list.size(), 8u);
  const TNation* n = TNation::GetNationById(1);
  EXPECT_EQ(n->pts, 3);
  EXPECT_EQ(n->glsa, 1);
  EXPECT_EQ(n->formation, 13);
  EXPECT_EQ(n->gamerank, 8);   // numbered again by rank
  EXPECT_EQ(TNation::list.front()->id, 8);
  // Loading leaves the file where it was.
  EXPECT_EQ(FileType(TProfile::SavePath()), 1);
}

TEST_F(ProfileTest, SavingWithNothingLeftToPlayDeletesTheSave) {
  auto profile = TProfile::Create(1);
  ASSERT_EQ(profile->Save(), 0);
  EXPECT_EQ(FileType(TProfile::SavePath()), 1);
  for (auto& f : TFixture::list) f->result = 1;
  profile->stage = 8;
  EXPECT_EQ(profile->Save(), 0);
  EXPECT_EQ(FileType(TProfile::SavePath()), 0);
  EXPECT_FALSE(TProfile::LoadProfile());
}

TEST_F(ProfileTest, NoSaveLoadsNothingAndLeavesTheListsAlone) {
  TProfile::Create(1);
  EXPECT_FALSE(TProfile::LoadProfile());
  EXPECT_EQ(TFixture::list.size(), 3u);
  EXPECT_EQ(TNation::list.size(), 8u);
}

// A save that cannot be written reports it and leaves the old save as it was; a link planted at
// the old fixed temporary name is never written through.
TEST_F(ProfileTest, AFailedSaveKeepsTheSaveThatWasThere) {
  auto profile = TProfile::Create(1);
  WriteText(TProfile::SavePath(), "old save");
  {
    FileSizeLimit full(20);   // the temporary file cannot be written whole
    EXPECT_EQ(profile->Save(), -1);
  }
  EXPECT_EQ(ReadText(TProfile::SavePath()), "old save");
  EXPECT_EQ(ReadDir(save / "Save"), std::vector<std::string>{"SaveFile.sav"});

  WriteText(app / "precious", "keep me");
  ASSERT_EQ(symlink((app / "precious").c_str(), (TProfile::SavePath() + ".tmp").c_str()), 0);
  EXPECT_EQ(profile->Save(), 0);
  EXPECT_EQ(ReadText(app / "precious"), "keep me");
  EXPECT_EQ(ReadText(TProfile::SavePath()).substr(0, 6), "1\r\n1\r\n");
  DeleteFile(TProfile::SavePath() + ".tmp");

  DeleteFile(TProfile::SavePath());
  DeleteDir(save / "Save");   // no folder to save in
  EXPECT_EQ(profile->Save(), -1);
  EXPECT_EQ(FileType(TProfile::SavePath()), 0);
}

// Damaged saves load without a crash; one the tournament cannot be played on from is refused
// (a stage outside 1..8, a user's nation or a fixture side that is no nation of the save).
TEST_F(ProfileTest, BrokenSavesAreReadWithoutACrashAndRefusedWhenUnplayable) {
  const std::string fixtures = "h\r\n1,1,1,1,2,0,0,0,0,0,1,\r\n3,0,4,-1,-2,0,0,0,0,0,2,\r\n//\r\n";
  std::vector<std::string> lines = {"h"};
  for (int id = 1; id <= 8; ++id) lines.push_back(NationLine(id, Numbered("N", id), (id - 1) / 4 + 1, id));
  const std::string nations = Lines(lines) + "//\r\n";
  struct Case {
    const char* what;
    std::string text;
    bool loads;
  };
  const Case cases[] = {
      {"empty", "", false},
      {"one line", "7\r\n", false},
      {"no numbers", "x\r\ny\r\n", false},
      {"huge nation, negative stage", "99999999999\r\n-3\r\nh\r\n1,1,1,1,2,0,0,0,0,0,1,\r\n", false},
      {"binary", std::string("\x01\x02\xff\r\n\x00\x00\r\n\xfe", 10), false},
      {"sound", "3\r\n2\r\n" + fixtures + nations, true},
      {"stage 8", "3\r\n8\r\n" + fixtures + nations, true},
      {"stage 9", "3\r\n9\r\n" + fixtures + nations, false},
      {"stage 0", "3\r\n0\r\n" + fixtures + nations, false},
      {"stage far below", "3\r\n-2000000000\r\n" + fixtures + nations, false},
      {"user's nation unknown", "12\r\n2\r\n" + fixtures + nations, false},
      {"fixture side unknown", "3\r\n2\r\nh\r\n1,1,1,1,77,0,0,0,0,0,1,\r\n//\r\n" + nations, false},
      {"fixture side 0", "3\r\n2\r\nh\r\n1,1,1,0,2,0,0,0,0,0,1,\r\n//\r\n" + nations, false},
      {"no fixtures", "3\r\n2\r\nh\r\n//\r\n" + nations, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteText(TProfile::SavePath(), c.text);
    auto p = TProfile::LoadProfile();
    EXPECT_EQ(p != nullptr, c.loads);
  }
}

// A save holding more than a tournament is refused whole: no profile, a log line, and the
// tables as they were before, never half replaced.
TEST_F(ProfileTest, ASaveBeyondATournamentsBoundsIsRefusedWhole) {
  std::string fixtures = "h\r\n", nations = "h\r\n";
  for (int id = 1; id <= 64; ++id) fixtures += std::to_string(id) + ",1,1,1,2,0,0,0,0,0,1,\r\n";
  for (int id = 1; id <= 33; ++id) nations += NationLine(id, Numbered("S", id), 1, id) + "\r\n";
  const std::string fewFixtures = "h\r\n1,1,1,1,2,0,0,0,0,0,1,\r\n", fewNations = "h\r\n" + NationLine(1, "S1", 1, 1) + "\r\n";
  const struct {
    const char* what;
    std::string save;
  } cases[] = {
      {"64 fixtures", "1\r\n2\r\n" + fixtures + "//\r\n" + fewNations + "//\r\n"},
      {"33 nations", "1\r\n2\r\n" + fewFixtures + "//\r\n" + nations + "//\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TProfile::Create(1);
    const TNation* first = TNation::list.front().get();
    WriteText(TProfile::SavePath(), c.save);
    LogRecorder log;
    EXPECT_FALSE(TProfile::LoadProfile());
    ASSERT_EQ(TFixture::list.size(), 3u);
    ASSERT_EQ(TNation::list.size(), 8u);
    EXPECT_EQ(TNation::list.front().get(), first);   // the very same nations, still in rank order
    EXPECT_EQ(TNation::GetNationByTLA("S1"), nullptr);
    EXPECT_FALSE(log.lines.empty());
  }
  // The same save with 100,000 empty lines among its records loads as the records alone.
  std::string blank;
  for (int i = 0; i < 100'000; ++i) blank += "\r\n";
  WriteText(TProfile::SavePath(), "1\r\n2\r\nh\r\n" + blank + "1,1,1,1,2,0,0,0,0,0,1,\r\n" + blank +
                                      "//\r\nh\r\n" + blank + NationLine(1, "S1", 1, 1) + "\r\n" + blank +
                                      NationLine(2, "S2", 1, 2) + "\r\n" + blank);
  ASSERT_TRUE(TProfile::LoadProfile());
  EXPECT_EQ(TFixture::list.size(), 1u);
  EXPECT_EQ(TNation::list.size(), 2u);
}

}  // namespace
