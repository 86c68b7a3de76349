// The saved tournament: written and read back, deleted once nothing is left to play, missing or
// unwritable without harm to what was there.
#include <unistd.h>

#include "nations/tournament_check.h"
#include "platform/text.h"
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
  // A whole tournament's files instead, for saves that must load: the shipped fixtures and 32
  // nations in groups of four, the last the strongest.
  void UseTournamentFiles() {
    WriteText(app / "Media/Data/Fixtures.csv",
              ReadText(std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/Media/Data/Fixtures.csv"));
    std::vector<std::string> nations = {"h"};
    for (int id = 1; id <= 32; ++id) nations.push_back(NationLine(id, Numbered("N", id), (id - 1) / 4 + 1, 33 - id));
    WriteText(app / "Media/Data/Nations.csv", Lines(nations) + "//\r\n");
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
  UseTournamentFiles();
  auto profile = TProfile::Create(5);
  TFixture& played = *TFixture::list[0];
  played.result = 1, played.score1 = 3, played.score2 = 1;
  played.goaltimes1[0] = 12;
  TFixture::list[1]->simultaneousfix = &played;
  TNation* n1 = TNation::GetNationById(1);
  n1->pld = 1, n1->won = 1, n1->glsf = 3, n1->glsa = 1, n1->pts = 3, n1->formation = 13;
  TNation* n2 = TNation::GetNationById(2);
  n2->pld = 1, n2->lst = 1, n2->glsf = 1, n2->glsa = 3;
  TNation::SortList(TNation::SORT_TABLE, true);   // saved in table order
  ASSERT_EQ(profile->Save(), 0);
  const std::string text = ReadText(TProfile::SavePath());
  EXPECT_EQ(text.substr(0, 6), "5\r\n1\r\n");
  EXPECT_EQ(ReadDir(save / "Save"), std::vector<std::string>{"SaveFile.sav"});

  TNation::ResetForTests();
  TFixture::ResetForTests();
  gMyProfile = TProfile::LoadProfile();
  ASSERT_TRUE(gMyProfile);
  EXPECT_EQ(gMyProfile->mynationid, 5);
  EXPECT_EQ(gMyProfile->stage, 1);
  ASSERT_EQ(TFixture::list.size(), 63u);
  const TFixture& f = *TFixture::list[0];
  EXPECT_EQ(f.result, 1);
  EXPECT_EQ(f.score1, 3);
  EXPECT_EQ(f.goaltimes1[0], 0);   // goal minutes are not kept
  EXPECT_EQ(TFixture::list[1]->simultaneousfix, nullptr);
  EXPECT_EQ(TFixture::list[48]->hometeam, -1);
  ASSERT_EQ(TNation::list.size(), 32u);
  const TNation* n = TNation::GetNationById(1);
  EXPECT_EQ(n->pts, 3);
  EXPECT_EQ(n->glsa, 1);
  EXPECT_EQ(n->formation, 13);
  EXPECT_EQ(n->gamerank, 32);   // numbered again by rank
  EXPECT_EQ(TNation::list.front()->id, 32);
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

// A save kept as a link (in a folder the player syncs): the end of the tournament deletes the
// file it leads to and keeps the link, through which the next tournament is saved again.
TEST_F(ProfileTest, TheEndOfATournamentKeepsASaveKeptAsALink) {
  CreateDir(save / "sync");
  ASSERT_EQ(symlink("../sync/Corvane.sav", TProfile::SavePath().c_str()), 0);
  auto profile = TProfile::Create(1);
  ASSERT_EQ(profile->Save(), 0);
  EXPECT_EQ(ReadText(save / "sync/Corvane.sav").substr(0, 6), "1\r\n1\r\n");
  for (auto& f : TFixture::list) f->result = 1;
  profile->stage = 8;
  EXPECT_EQ(profile->Save(), 0);
  EXPECT_EQ(ReadDir(save / "sync"), std::vector<std::string>{});
  EXPECT_EQ(FileType(TProfile::SavePath()), 0);
  EXPECT_EQ(LinkEnd(TProfile::SavePath()), save / "Save/../sync/Corvane.sav");   // the link stays

  auto next = TProfile::Create(2);
  ASSERT_EQ(next->Save(), 0);
  EXPECT_EQ(ReadText(save / "sync/Corvane.sav").substr(0, 6), "2\r\n1\r\n");
  EXPECT_EQ(ReadDir(save / "Save"), std::vector<std::string>{"SaveFile.sav"});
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
  unlink((TProfile::SavePath() + ".tmp").c_str());   // the link itself

  DeleteFile(TProfile::SavePath());
  DeleteDir(save / "Save");   // no folder to save in
  EXPECT_EQ(profile->Save(), -1);
  EXPECT_EQ(FileType(TProfile::SavePath()), 0);
}

// Damaged saves load without a crash; one the tournament cannot be played on from is refused
// (a stage outside 1..8 or with nothing played before it, a user's nation or a fixture side
// that is no nation of the save).
TEST_F(ProfileTest, BrokenSavesAreReadWithoutACrashAndRefusedWhenUnplayable) {
  UseTournamentFiles();
  ASSERT_EQ(TProfile::Create(3)->Save(), 0);
  const std::string saved = ReadText(TProfile::SavePath());
  ASSERT_EQ(saved.substr(0, 6), "3\r\n1\r\n");
  const std::string sections = saved.substr(6);
  const std::string nations = sections.substr(sections.find("//\r\n") + 4);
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
      {"sound", saved, true},
      {"stage 8 with nothing played", "3\r\n8\r\n" + sections, false},
      {"stage 9", "3\r\n9\r\n" + sections, false},
      {"stage 0", "3\r\n0\r\n" + sections, false},
      {"stage far below", "3\r\n-2000000000\r\n" + sections, false},
      {"user's nation unknown", "33\r\n1\r\n" + sections, false},
      {"fixture side unknown", "3\r\n1\r\nh\r\n1,1,1,1,77,0,0,0,0,0,1,\r\n//\r\n" + nations, false},
      {"fixture side 0", "3\r\n1\r\nh\r\n1,1,1,0,2,0,0,0,0,0,1,\r\n//\r\n" + nations, false},
      {"no fixtures", "3\r\n1\r\nh\r\n//\r\n" + nations, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteText(TProfile::SavePath(), c.text);
    auto p = TProfile::LoadProfile();
    EXPECT_EQ(p != nullptr, c.loads);
  }
}

// A fixtures record from its eleven values.
std::string FixtureRecord(const std::vector<long long>& v) {
  std::string line;
  for (long long x : v) line += std::to_string(x) + ",";
  return line;
}

// A nations record: id, group, stage, rank, the two skins, then played, won, drawn, lost, goals
// for and against, points.
std::string NationRecord(const std::vector<long long>& v) {
  std::string line = std::to_string(v[0]) + ",Nation,N" + std::to_string(v[0]);
  // Appended piece by piece: in a release build g++ 12 warns falsely (-Wrestrict) of
  // "," + a number.
  for (size_t i = 1; i < 4; ++i) line.append(",").append(std::to_string(v[i]));
  line += ",8,FF0000,FFFFFF,FFFFFF,FF0000,0000FF,FFFFFF,0000FF,0000FF,00FF00,000000,00FF00,00FF00";
  for (size_t i = 4; i < v.size(); ++i) line.append(",").append(std::to_string(v[i]));
  return line;
}

// Every counter and index a save carries stays within what a tournament reaches; a save with
// one beyond is refused whole, with a log line naming it, before any rule of the tournament is
// looked at. The save: the user's nation 3 at stage 2, fixture 1 (group 1, matchday 1) and
// fixture 49 (round of 16), nations 1 to 8 in groups 1 and 2; each case replaces fixture 1,
// fixture 49 or nation 1. Two fixtures are no tournament to play on, so each save is refused:
// the bounds are checked on the lists it reads to as well.
TEST_F(ProfileTest, EveryCounterAndIndexOfASaveIsBoundedToWhatATournamentReaches) {
  const long long kMin = -2147483648LL;
  const std::vector<long long> fixture1 = {1, 1, 1, 1, 2, 1, 2, 1, 0, 0, 1};
  const std::vector<long long> fixture49 = {49, 0, 4, -1, -2, 0, 0, 0, 0, 0, 2};
  const std::vector<long long> nation1 = {1, 1, 1, 8, 0, 4, 1, 1, 0, 0, 2, 1, 3};
  auto with = [](std::vector<long long> v, size_t i, long long x) {
    v[i] = x;
    return v;
  };
  struct Case {
    std::string what;
    std::vector<long long> f1, f49, n1;
    std::string fault;   // what the log names, empty when every value is within its bounds
  };
  const Case cases[] = {
      {"sound", fixture1, fixture49, nation1, ""},
      // Fixtures: id, group, stage, home, away, result, scores, shoot-out scores, type.
      {"fixture id 63", with(fixture1, 0, 63), fixture49, nation1, ""},
      {"fixture id 64", with(fixture1, 0, 64), fixture49, nation1, "fixture id 64"},
      {"fixture id 0", with(fixture1, 0, 0), fixture49, nation1, "fixture id 0"},
      {"two fixtures of one id", with(fixture1, 0, 49), fixture49, nation1, "fixture id 49"},
      {"group 8", with(fixture1, 1, 8), fixture49, nation1, ""},
      {"group 9", with(fixture1, 1, 9), fixture49, nation1, "fixture 1 group 9"},
      {"group 0 in the group stage", with(fixture1, 1, 0), fixture49, nation1, "fixture 1 group 0"},
      {"a group in the knock-out stage", fixture1, with(fixture49, 1, 1), nation1, "fixture 49 group 1"},
      {"matchday 3", with(fixture1, 2, 3), fixture49, nation1, ""},
      {"stage 0", with(fixture1, 2, 0), fixture49, nation1, "fixture 1 stage 0"},
      {"the final", fixture1, {63, 0, 7, -61, -62, 0, 0, 0, 0, 0, 2}, nation1, ""},
      {"stage 8", fixture1, with(fixture49, 2, 8), nation1, "fixture 49 stage 8"},
      {"a group match with a placeholder", with(fixture1, 4, -1), fixture49, nation1, "fixture 1 away side -1"},
      {"round of 16 placeholder -8", fixture1, with(fixture49, 3, -8), nation1, ""},
      {"round of 16 placeholder -9", fixture1, with(fixture49, 3, -9), nation1, "fixture 49 home side -9"},
      {"round of 16 placeholder of the lowest int", fixture1, with(fixture49, 4, kMin), nation1,
        "fixture 49 away side -2147483648"},
      {"quarter-final placeholder -63", fixture1, {57, 0, 5, -63, -50, 0, 0, 0, 0, 0, 2}, nation1, ""},
      {"quarter-final placeholder -64", fixture1, {57, 0, 5, -64, -50, 0, 0, 0, 0, 0, 2}, nation1,
        "fixture 57 home side -64"},
      {"a knock-out side decided", fixture1, with(fixture49, 3, 5), nation1, ""},
      {"result 2", with(fixture1, 5, 2), fixture49, nation1, "fixture 1 result 2"},
      {"result -1", with(fixture1, 5, -1), fixture49, nation1, "fixture 1 result -1"},
      {"99 goals each", with(with(fixture1, 6, 99), 7, 99), fixture49, nation1, ""},
      {"100 home goals", with(fixture1, 6, 100), fixture49, nation1, "fixture 1 home score 100"},
      {"away goals -1", with(fixture1, 7, -1), fixture49, nation1, "fixture 1 away score -1"},
      {"99 shoot-out goals each", fixture1, with(with(fixture49, 8, 99), 9, 99), nation1, ""},
      {"100 shoot-out goals", fixture1, with(fixture49, 9, 100), nation1,
        "fixture 49 away shoot-out score 100"},
      {"shoot-out goals -1", fixture1, with(fixture49, 8, -1), nation1, "fixture 49 home shoot-out score -1"},
      {"a group match of the knock-out type", with(fixture1, 10, 2), fixture49, nation1,
        "fixture 1 match type 2"},
      {"a knock-out match of the group type", fixture1, with(fixture49, 10, 1), nation1,
        "fixture 49 match type 1"},
      {"a quick match", with(fixture1, 10, 0), fixture49, nation1, "fixture 1 match type 0"},
      // Nations: id, group, then the table's counters.
      {"nation id 33", fixture1, fixture49, with(nation1, 0, 33), "nation id 33"},
      {"two nations of one id", fixture1, fixture49, with(nation1, 0, 2), "nation id 2"},
      {"nation group 8", fixture1, fixture49, with(nation1, 1, 8), ""},
      {"nation group 9", fixture1, fixture49, with(nation1, 1, 9), "nation 1 group 9"},
      {"nation group of the lowest int", fixture1, fixture49, with(nation1, 1, kMin),
        "nation 1 group -2147483648"},
      {"nation group 0", fixture1, fixture49, with(nation1, 1, 0), "nation 1 group 0"},
      {"nation stage 8", fixture1, fixture49, with(nation1, 2, 8), ""},
      // A nation's own values are the nations file's to give.
      {"nation stage 9", fixture1, fixture49, with(nation1, 2, 9), ""},
      {"rank 32", fixture1, fixture49, with(nation1, 3, 32), ""},
      {"rank 33", fixture1, fixture49, with(nation1, 3, 33), ""},
      {"rank 0", fixture1, fixture49, with(nation1, 3, 0), ""},
      {"skin 5", fixture1, fixture49, with(nation1, 4, 5), ""},
      {"second skin -1", fixture1, fixture49, with(nation1, 5, -1), ""},
      {"every counter at its top", fixture1, fixture49, {1, 1, 1, 8, 0, 4, 3, 3, 0, 0, 297, 297, 9}, ""},
      {"three draws", fixture1, fixture49, {1, 1, 1, 8, 0, 4, 3, 0, 3, 0, 0, 0, 3}, ""},
      {"four played", fixture1, fixture49, {1, 1, 1, 8, 0, 4, 4, 4, 0, 0, 4, 0, 9}, "nation 1 played 4"},
      {"results short of the played", fixture1, fixture49, {1, 1, 1, 8, 0, 4, 3, 1, 1, 0, 2, 1, 4},
        "nation 1 results do not add up to its matches"},
      {"results beyond the played", fixture1, fixture49, {1, 1, 1, 8, 0, 4, 1, 1, 1, 0, 2, 1, 4},
        "nation 1 results do not add up to its matches"},
      {"a loss of -1", fixture1, fixture49, with(nation1, 9, -1), "nation 1 lost -1"},
      {"298 goals for", fixture1, fixture49, with(nation1, 10, 298), "nation 1 goals for 298"},
      {"goals against -1", fixture1, fixture49, with(nation1, 11, -1), "nation 1 goals against -1"},
      {"the widest goal difference", fixture1, fixture49, with(with(nation1, 10, 0), 11, 297), ""},
      {"goals that overflow the difference", fixture1, fixture49, with(with(nation1, 10, 2147483647), 11, -1),
        "nation 1 goals for 2147483647"},
      {"10 points", fixture1, fixture49, with(nation1, 12, 10), "nation 1 points 10"},
      {"points -1", fixture1, fixture49, with(nation1, 12, -1), "nation 1 points -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> nations = {"h", NationRecord(c.n1)};
    for (int id = 2; id <= 8; ++id)
      nations.push_back(NationLine(id, Numbered("N", id), (id - 1) / 4 + 1, 9 - id));
    const std::string fixtures = Lines({"h", FixtureRecord(c.f1), FixtureRecord(c.f49), "//"});
    WriteText(TProfile::SavePath(), "3\r\n2\r\n" + fixtures + Lines(nations) + "//\r\n");
    TProfile::Create(3);
    const TNation* first = TNation::list.front().get();
    LogRecorder log;
    EXPECT_FALSE(TProfile::LoadProfile());
    // Refused whole: the tables as they were, and the log says what broke the bounds.
    EXPECT_EQ(TFixture::list.size(), 3u);
    EXPECT_EQ(TNation::list.front().get(), first);
    if (!c.fault.empty()) {
      EXPECT_TRUE(Logged(log, "Saved tournament refused: " + c.fault));
    }
    StreamPtr stream = ReadFile(TProfile::SavePath());
    TProfile read;
    read.mynationid = TextToInt(stream->ReadLine());
    read.stage = TextToInt(stream->ReadLine());
    TFixture::LoadData(stream);
    TNation::LoadData(stream);
    EXPECT_EQ(BoundsFault(read), c.fault);
  }
}

// A nation's own values as a nations file gives them: a tournament started from the file saves
// and loads again with the same values. A rank is kept where a simulated goal's draw
// 1..rank+15 is a range within int, the same by both readers.
TEST_F(ProfileTest, ATournamentFromANationsFileLoadsAgainWithTheNationsOwnValues) {
  UseTournamentFiles();
  const long long kMinInt = -2147483648LL, kMaxInt = 2147483647LL;
  constexpr int kMin = TNation::MIN_RANK, kMax = TNation::MAX_RANK;
  struct Case {
    const char* what;
    long long rank;
    int kept;
    long long stage, skin1, skin2;
  };
  const Case cases[] = {
      {"rank 45", 45, 45, 1, 1, 2},
      {"rank 0, stage 9, skins beyond the tones", 0, 0, 9, 5, -1},
      {"the lowest rank, stage -1", kMin, kMin, -1, 0, 4},
      {"one below it", kMin - 1, kMin, kMaxInt, kMinInt, kMaxInt},
      {"the lowest int", kMinInt, kMin, kMinInt, 2, 2},
      {"the highest rank", kMax, kMax, 0, 3, 0},
      {"one above it", kMax + 1LL, kMax, 8, 4, 4},
      {"the highest int", kMaxInt, kMax, 1, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = {"h", NationRecord({1, 1, c.stage, c.rank, c.skin1, c.skin2, 0, 0, 0, 0, 0, 0, 0})};
    for (int id = 2; id <= 32; ++id) lines.push_back(NationLine(id, Numbered("N", id), (id - 1) / 4 + 1, id));
    WriteText(app / "Media/Data/Nations.csv", Lines(lines) + "//\r\n");
    LogRecorder log;
    gMyProfile = TProfile::Create(1);
    const TNation* n = TNation::GetNationById(1);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->rank, c.kept);
    EXPECT_EQ(Logged(log, "Nation rank " + std::to_string(c.rank) + " outside -14..2147483632, " +
                              std::to_string(c.kept) + " used"),
              c.rank != c.kept);
    ASSERT_EQ(gMyProfile->Save(), 0);
    gMyProfile = TProfile::LoadProfile();
    ASSERT_TRUE(gMyProfile);
    n = TNation::GetNationById(1);
    EXPECT_EQ(n->rank, c.kept);
    EXPECT_EQ(n->stage, static_cast<int>(c.stage));
    EXPECT_EQ(n->primaryskin, static_cast<int>(c.skin1));
    EXPECT_EQ(n->secondaryskin, static_cast<int>(c.skin2));
  }
  // At the two ends the draws stay sound: the strongest side's is always 1, the weakest's all
  // but never so, so every goal goes to the strongest.
  TNation::GetNationById(1)->rank = kMin;
  TNation::GetNationById(2)->rank = kMax;
  int goals = 0;
  for (int i = 0; i < 20; ++i) {
    TFixture f;
    f.hometeam = 2, f.awayteam = 1;
    f.PlayMatch();
    EXPECT_EQ(f.score1, 0);
    goals += f.score2;
  }
  EXPECT_GT(goals, 20);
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
  // A tournament's save with 100,000 empty lines after each section's header and first record
  // and at its end loads as the records alone.
  UseTournamentFiles();
  ASSERT_EQ(TProfile::Create(1)->Save(), 0);
  std::string blank;
  for (int i = 0; i < 100'000; ++i) blank += "\r\n";
  std::string text = ReadText(TProfile::SavePath());
  const size_t nationsHeader = text.find("//\r\n") + 4;
  for (size_t header : {nationsHeader, size_t{6}}) {   // the later place first, so the earlier stays
    const size_t first = text.find("\r\n", header) + 2;
    const size_t second = text.find("\r\n", first) + 2;
    text.insert(second, blank);
    text.insert(first, blank);
  }
  WriteText(TProfile::SavePath(), text + blank);
  ASSERT_TRUE(TProfile::LoadProfile());
  EXPECT_EQ(TFixture::list.size(), 63u);
  EXPECT_EQ(TNation::list.size(), 32u);
}

}  // namespace
