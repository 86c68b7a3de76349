// Replay files: the byte format, the record order, the naming of new files, and the refusal
// or trimming of files that cannot be trusted.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>

#include "match_fixture.h"

#include "match/replay_file.h"
#include "platform/files.h"
#include "presentation/kit.h"
#include "support/temp_dir.h"
#include "nations/nation.h"

namespace {

// Neighbouring fields mostly get different values, so that two fields swapped between writer and
// reader show up. Both x and y follow from the argument: x = 5 gives y = -10.
TReplayFrame Frame(int t, int type, int id, int clubid, float x) {
  TReplayFrame f;
  f.frametime = t;
  f.obtype = type;
  f.id = id;
  f.clubid = clubid;
  f.skincol = 1; f.haircol = 2; f.bootcol = 3; f.glovecol = 4;
  f.x = x; f.y = -x * 2; f.z = 0.5f;
  f.xvel = 1.25f; f.yvel = -2.5f; f.zvel = 3.75f;
  f.frame = 17; f.facing = 5; f.rotation = 90.5f; f.alph = 0.75f; f.active = 1;
  return f;
}

// Floats are compared exactly, without a tolerance, because a record holds their bytes and not a
// rounded text.
void ExpectSameFrame(const TReplayFrame& a, const TReplayFrame& b) {
  EXPECT_EQ(a.frametime, b.frametime);
  EXPECT_EQ(a.obtext, b.obtext);
  EXPECT_EQ(a.obtype, b.obtype);
  EXPECT_EQ(a.id, b.id);
  EXPECT_EQ(a.clubid, b.clubid);
  EXPECT_EQ(a.skincol, b.skincol);
  EXPECT_EQ(a.haircol, b.haircol);
  EXPECT_EQ(a.bootcol, b.bootcol);
  EXPECT_EQ(a.glovecol, b.glovecol);
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  EXPECT_EQ(a.z, b.z);
  EXPECT_EQ(a.xvel, b.xvel);
  EXPECT_EQ(a.yvel, b.yvel);
  EXPECT_EQ(a.zvel, b.zvel);
  EXPECT_EQ(a.frame, b.frame);
  EXPECT_EQ(a.facing, b.facing);
  EXPECT_EQ(a.rotation, b.rotation);
  EXPECT_EQ(a.alph, b.alph);
  EXPECT_EQ(a.active, b.active);
}

class ReplayFileTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    TNation::ResetForTests();
    // The trailing slash is needed because paths are built by plain joining, as in gSaveLoc +
    // "Replays/" + name.
    gSaveLoc = dir.path() + "/";
    CreateDir(gSaveLoc + "Replays");
    // Ids 7 and 12 are the club ids that MakeSides uses; LoadReplayFile refuses a file whose club
    // has no nation.
    AddNation(7, "ABC");
    AddNation(12, "XYZ");
  }
  void TearDown() override {
    // The nations are global, so they are cleared after the test as well as before it, or the next
    // test would find these two.
    TNation::ResetForTests();
    MatchTest::TearDown();
  }
  static void AddNation(int id, const std::string& tla) {
    TNation* n = TNation::New();
    n->id = id;
    n->tla = tla;
  }
  // Two sides with kits whose colour texts are known.
  void MakeSides() {
    TEngine_Match::club1 = std::make_unique<TClub>();
    TEngine_Match::club1->id = 7;
    TEngine_Match::club1->name = "Aland\xC3\xA9";   // one character above 127
    TEngine_Match::club1->tla = "ABC";
    TEngine_Match::club2 = std::make_unique<TClub>();
    TEngine_Match::club2->id = 12;
    TEngine_Match::club2->name = "Xylo";
    TEngine_Match::club2->tla = "XYZ";
    int k = 0;
    for (TClub* c : {TEngine_Match::club1.get(), TEngine_Match::club2.get()}) {
      c->kitplayer = std::make_shared<TKit>();
      c->kitkeeper = std::make_shared<TKit>();
      // Starts at 1 so that newcol[0] keeps its empty text. This gives one empty colour line for
      // each of the four kits, which the size calculation of the round trip counts on.
      for (int i = 1; i < 8; ++i) {
        // The 28 texts are all different and six characters long: colour 3 is 1122A3 and 1122B3
        // for the two player kits, AABBC3 and AABBD3 for the keepers. A kit or colour read from
        // the wrong place therefore shows.
        c->kitplayer->newcol[i] = "1122" + std::string(1, static_cast<char>('A' + k)) + std::to_string(i);
        c->kitkeeper->newcol[i] = "AABB" + std::string(1, static_cast<char>('C' + k)) + std::to_string(i);
      }
      ++k;
    }
  }
  std::string Create() {
    // The arguments after the clubs come back from the file as kit styles 1 and 0, score 2 to 3,
    // pitch type 2, mowing type 4 and weather 1. The result is the new file's name, or an empty
    // text if saving failed.
    return TReplay::CreateReplay(TEngine_Match::club1.get(), 1, TEngine_Match::club2.get(), 0, 2,
                                 3, 2, 4, 1);
  }
  std::vector<uint8_t> Bytes(const std::string& name) {
    std::vector<uint8_t> b;
    LoadBytes(gSaveLoc + "Replays/" + name, b);
    return b;
  }
  TempDir dir;
};

TEST_F(ReplayFileTest, RoundTripKeepsEveryFieldInRecordOrder) {
  MakeSides();
  TEngine_Match::replayframes.emplace();
  TEngine_Match::replayframes->push_back(Frame(10, 3, 4, 2, 0));
  TEngine_Match::replayframes->push_back(Frame(11, 3, 8, 1, 0));
  // Balls and players made out of id order: the file holds them by id.
  TBall* b1 = TBall::CreateBall(0, 0, 0);
  TBall* b2 = TBall::CreateBall(0, 0, 0);
  b2->replayframes.push_back(Frame(10, 1, b2->id, 0, 5));
  b1->replayframes.push_back(Frame(10, 1, b1->id, 0, 6));
  b1->replayframes.push_back(Frame(11, 1, b1->id, 0, 7));
  TEngine_Match::club1->CreateSquad(2);
  const size_t players = TPlayer::ListSize();
  // With fewer than two players the swap below would change nothing and the order check would
  // prove nothing.
  ASSERT_GE(players, 2u);
  std::swap((*TPlayer::list)[0], (*TPlayer::list)[players - 1]);
  for (size_t i = 0; i < TPlayer::ListSize(); ++i) {
    TPlayer* p = TPlayer::ListAt(i);
    // Adding the id to x gives each player's record its own position, so a record filed under
    // another player is noticed.
    p->replayframes.push_back(Frame(10, 2, p->id, 7, 100.0f + p->id));
  }

  std::string name = Create();
  EXPECT_EQ(name, "ABCvXYZ_01.rep");
  // Header size: the three lines and their CR LF, nine ints, four empty colour lines and 28
  // lines of six-digit colours; then 78 bytes a record.
  size_t header = (name.size() + 2) + 8 + (6 + 2) + (4 + 2) + 28 + 4 * 2 + 28 * 8;
  // For these sides the header is 16 + 8 + 8 + 6 + 28 + 8 + 224 = 298 bytes. The first club name
  // takes six bytes plus CR LF, as its last character is two bytes in memory but one in the file.
  std::vector<uint8_t> bytes = Bytes(name);
  // The 5 stands for two match-state and three ball records; each player adds one more.
  EXPECT_EQ(bytes.size(), header + (5 + players) * 78);
  EXPECT_EQ(bytes[header - 4 * 2 - 28 * 8], '\r');   // the first colour line is empty
  // CreateReplay leaves the live lists sorted by id, and the loop at the end of this test relies
  // on that to pair file records with players by index.
  for (size_t i = 1; i < players; ++i) EXPECT_LT(TPlayer::ListAt(i - 1)->id, TPlayer::ListAt(i)->id);
  EXPECT_EQ(TPlayer::sortby, TPlayer::SORT_ID);
  EXPECT_EQ(TBall::sortby, 6);

  auto r = TReplay::LoadReplayFile(name);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->name, name);
  EXPECT_EQ(r->clubid1, 7);
  EXPECT_EQ(r->clubid2, 12);
  EXPECT_EQ(r->clubname1, "Aland\xC3\xA9");
  EXPECT_EQ(r->clubname2, "Xylo");
  EXPECT_EQ(r->score1, 2);
  EXPECT_EQ(r->score2, 3);
  EXPECT_EQ(r->pitchtype, 2);
  EXPECT_EQ(r->mowtype, 4);
  EXPECT_EQ(r->doingweather, 1);
  EXPECT_EQ(r->kit1style, 1);
  EXPECT_EQ(r->kit2style, 0);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(r->kit1cols[i], TEngine_Match::club1->kitplayer->newcol[i]);
    EXPECT_EQ(r->keeperkit1cols[i], TEngine_Match::club1->kitkeeper->newcol[i]);
    EXPECT_EQ(r->kit2cols[i], TEngine_Match::club2->kitplayer->newcol[i]);
    EXPECT_EQ(r->keeperkit2cols[i], TEngine_Match::club2->kitkeeper->newcol[i]);
  }
  ASSERT_EQ(r->matchstateframes->size(), 2u);
  ExpectSameFrame((*r->matchstateframes)[0], (*TEngine_Match::replayframes)[0]);
  ExpectSameFrame((*r->matchstateframes)[1], (*TEngine_Match::replayframes)[1]);
  ASSERT_EQ(r->ballframes->size(), 3u);
  // Both frames of b1 come before the one of b2, although b2 has the same frame time as the first:
  // records are grouped by object, then by time.
  ExpectSameFrame((*r->ballframes)[0], b1->replayframes[0]);
  ExpectSameFrame((*r->ballframes)[1], b1->replayframes[1]);
  ExpectSameFrame((*r->ballframes)[2], b2->replayframes[0]);
  ASSERT_EQ(r->playerframes->size(), players);
  for (size_t i = 0; i < players; ++i)
    ExpectSameFrame((*r->playerframes)[i], TPlayer::ListAt(i)->replayframes[0]);
}

TEST_F(ReplayFileTest, EmptyBufferGivesHeaderOnlyFileAndThreeEmptyLists) {
  MakeSides();
  std::string name = Create();
  auto r = TReplay::LoadReplayFile(name);
  ASSERT_TRUE(r);
  // The lists must exist even when no record was read, since the checks below dereference them.
  ASSERT_TRUE(r->ballframes && r->playerframes && r->matchstateframes);
  EXPECT_TRUE(r->ballframes->empty());
  EXPECT_TRUE(r->playerframes->empty());
  EXPECT_TRUE(r->matchstateframes->empty());
}

TEST_F(ReplayFileTest, NamesTakeTheFirstFreeNumberAndNeverOverwrite) {
  MakeSides();
  const std::string folder = gSaveLoc + "Replays/";
  EXPECT_EQ(Create(), "ABCvXYZ_01.rep");
  // Numbers 2 to 9 are taken by plain text files, so the name alone decides whether a number is
  // free, not the content.
  for (int n = 2; n <= 9; ++n) WriteText(folder + ReplayFileName("ABC", "XYZ", n), "mine");
  EXPECT_EQ(Create(), "ABCvXYZ_10.rep");
  DeleteFile(folder + "ABCvXYZ_05.rep");
  // The lowest gap is filled first, even though 10 is already in use. The next call finds 1 to 10
  // taken and gets 11.
  EXPECT_EQ(Create(), "ABCvXYZ_05.rep");
  EXPECT_EQ(ReadText(folder + "ABCvXYZ_04.rep"), "mine");
  EXPECT_EQ(Create(), "ABCvXYZ_11.rep");
  EXPECT_EQ(ReplayFileName("ABC", "XYZ", 100), "ABCvXYZ_100.rep");
  // Only letters and digits of a code reach the name.
  EXPECT_EQ(ReplayFileName("../", "A/B", 3), "XXXvAB_03.rep");
  // The literal is split before the 1 because a hex escape takes in every hex digit that follows
  // it. Both bytes of the accented letter are dropped, which leaves C1.
  EXPECT_EQ(ReplayFileName("", "C\xC3\xA9" "1", 1), "XXXvC1_01.rep");
  // No temporary file is left behind.
  for (const std::string& e : ReadDir(folder)) EXPECT_EQ(e.find(".tmp"), std::string::npos) << e;
}

TEST_F(ReplayFileTest, FailedSaveReturnsNoNameAndWritesNothing) {
  MakeSides();
  {
    // 100 bytes is less than the 298-byte header of these sides, so writing breaks off inside it.
    // The block ends the limit before the text file below is written.
    FileSizeLimit full(100);   // the file is written part-way only
    EXPECT_EQ(Create(), "");
  }
  // Neither the part-written file nor a temporary one may stay behind, or a later save would find
  // the folder littered.
  EXPECT_TRUE(ReadDir(gSaveLoc + "Replays").empty());
  gSaveLoc = dir.path() + "/blocked/";
  CreateDir(gSaveLoc);
  WriteText(gSaveLoc + "Replays", "a file where the folder should be");
  EXPECT_EQ(Create(), "");
}

// A link planted at the old fixed temporary name (or any name of the folder) is never written
// through, and the replay gets the first free number as always.
TEST_F(ReplayFileTest, ALinkAtTheTemporaryNameIsNotFollowed) {
  MakeSides();
  const std::string folder = gSaveLoc + "Replays/";
  WriteText(dir / "precious", "keep me");
  ASSERT_EQ(symlink((dir / "precious").c_str(), (folder + ".ABCvXYZ_01.rep.tmp").c_str()), 0);
  // A link counts as a taken name, whatever it points to, so the second replay skips 02 and
  // becomes 03.
  ASSERT_EQ(symlink((dir / "precious").c_str(), (folder + "ABCvXYZ_02.rep").c_str()), 0);
  EXPECT_EQ(Create(), "ABCvXYZ_01.rep");
  EXPECT_EQ(Create(), "ABCvXYZ_03.rep");
  EXPECT_EQ(ReadText(dir / "precious"), "keep me");
  auto r = TReplay::LoadReplayFile("ABCvXYZ_01.rep");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->name, "ABCvXYZ_01.rep");
  EXPECT_EQ(r->score2, 3);
}

TEST_F(ReplayFileTest, NameComesFromTheHeaderAndReadOnlyFilesLoad) {
  MakeSides();
  std::string name = Create();
  const std::string folder = gSaveLoc + "Replays/";
  ASSERT_EQ(std::rename((folder + name).c_str(), (folder + "renamed.rep").c_str()), 0);
  // Without write permission the file loads only if it is opened for reading alone.
  chmod((folder + "renamed.rep").c_str(), 0444);
  auto r = TReplay::LoadReplayFile("renamed.rep");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->name, name);
  EXPECT_FALSE(TReplay::LoadReplayFile("missing.rep"));
  // This path leads to the very file that loaded above, so it is the form of the name that is
  // refused.
  EXPECT_FALSE(TReplay::LoadReplayFile("../Replays/renamed.rep"));
}

// A header and records built in memory, for the reader's decisions.
struct FileBuilder {
  TReplay header;
  StreamPtr s = OpenMemoryStream();
  FileBuilder() {
    header.name = "T.rep";
    header.clubid1 = 7;
    header.clubid2 = 12;
  }
  // Writing the header is a separate step so that a case can change its fields first, or leave it
  // out altogether.
  void Header() { header.WriteHeader(s); }
  void Add(const TReplayFrame& f) { SaveFrame(f, s); }
  std::unique_ptr<TReplay> Read(size_t cut = 0) {
    std::vector<uint8_t> b = MemoryStreamBytes(s);
    // The cut is limited to the size of the data; otherwise the unsigned subtraction would wrap
    // around and ask for a huge buffer.
    b.resize(b.size() - std::min(cut, b.size()));
    return TReplay::ReadReplay(OpenMemoryStream(b), "file.rep");
  }
};

// The size of the number picks the list: 1 is a ball, 2 a player, 3 the match state. A minus sign
// does not change the list and stays in obtype; 0 and 4 go nowhere.
TEST_F(ReplayFileTest, KindsAreFiledBySignAndUnknownKindsSkipped) {
  FileBuilder fb;
  fb.Header();
  fb.Add(Frame(1, -1, 1, 0, 0));
  fb.Add(Frame(1, 0, 1, 0, 0));
  fb.Add(Frame(1, -2, 3, 7, 0));
  fb.Add(Frame(1, 4, 1, 0, 0));
  fb.Add(Frame(1, -3, 1, 0, 0));
  // A good record after the skipped ones shows that the reader still steps over a full record for
  // an unknown kind.
  fb.Add(Frame(2, 2, 3, 7, 0));
  auto r = fb.Read();
  ASSERT_TRUE(r);
  ASSERT_EQ(r->ballframes->size(), 1u);
  EXPECT_EQ(r->ballframes->front().obtype, -1);
  ASSERT_EQ(r->playerframes->size(), 2u);
  EXPECT_EQ(r->playerframes->front().obtype, -2);
  ASSERT_EQ(r->matchstateframes->size(), 1u);
  EXPECT_EQ(r->matchstateframes->front().obtype, -3);
}

TEST_F(ReplayFileTest, BrokenFilesAreRefusedOrTrimmed) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    std::function<void(FileBuilder&)> make;
    size_t cut;
    bool loads;
    // These two counts are compared only when loads is true, so refused cases simply give 0.
    size_t players, balls;
  } cases[] = {
      {"empty file", [](FileBuilder&) {}, 0, false, 0, 0},
      {"truncated header", [](FileBuilder& f) { f.Header(); }, 3, false, 0, 0},
      {"truncated record",
       [](FileBuilder& f) {
         f.Header();
         f.Add(Frame(1, 2, 1, 7, 0));
         // Two records are 156 bytes; cutting 5 leaves one whole record and 73 bytes of the
         // second, which is dropped while the first is kept.
         f.Add(Frame(2, 2, 1, 7, 0));
       },
       5, true, 1, 0},
      {"bad kit style", [](FileBuilder& f) { f.header.kit2style = 2; f.Header(); }, 0, false, 0, 0},
      {"pitch type 3", [](FileBuilder& f) { f.header.pitchtype = 3; f.Header(); }, 0, false, 0, 0},
      {"mowing -1", [](FileBuilder& f) { f.header.mowtype = -1; f.Header(); }, 0, false, 0, 0},
      {"NaN position",
       [nan](FileBuilder& f) {
         f.Header();
         // Frame derives y from x, so both are NaN. NaN compares false with any bound, so a test
         // for "too large" alone would let it through.
         f.Add(Frame(1, 2, 1, 7, nan));
       },
       0, false, 0, 0},
      {"infinite alpha",
       [](FileBuilder& f) {
         f.Header();
         TReplayFrame fr = Frame(1, 1, 1, 0, 0);
         fr.alph = std::numeric_limits<float>::infinity();
         f.Add(fr);
       },
       0, false, 0, 0},
      {"huge frame time",
       [](FileBuilder& f) {
         f.Header();
         // This is the largest 32-bit int, so adding even 1 to such a frame time would overflow.
         f.Add(Frame(2147483647, 3, 1, 0, 0));
       },
       0, false, 0, 0},
      {"negative frame time",
       [](FileBuilder& f) {
         f.Header();
         f.Add(Frame(-5, 3, 1, 0, 0));
       },
       0, false, 0, 0},
      {"10,000 players",
       [](FileBuilder& f) {
         f.Header();
         // Odd ids go to club 7 and even ids to club 12, both named in the header, so the cut to
         // 22 comes from the number of players and not from a foreign club.
         for (int id = 1; id <= 10000; ++id) f.Add(Frame(1, 2, id, id % 2 ? 7 : 12, 0));
       },
       0, true, 22, 0},
      {"falling ids and a stranger",
       [](FileBuilder& f) {
         f.Header();
         f.Add(Frame(1, 2, 5, 7, 0));
         f.Add(Frame(2, 2, 5, 7, 0));
         // Ids have to rise through the player records, so 3 after 5 is dropped. The record below
         // goes because club 99 is neither side, which leaves the two frames of player 5.
         f.Add(Frame(1, 2, 3, 7, 0));
         f.Add(Frame(1, 2, 9, 99, 0));
       },
       0, true, 2, 0},
      {"many balls",
       [](FileBuilder& f) {
         f.Header();
         // Each ball has a single frame, so the number of frames kept equals the number of balls
         // kept.
         for (int id = 1; id <= 100; ++id) f.Add(Frame(1, 1, id, 0, 0));
       },
       0, true, 0, static_cast<size_t>(kReplayMaxBalls)},
      {"long text line",
       [](FileBuilder& f) {
         f.header.clubname1 = std::string(5000, 'a');
         f.Header();
       },
       0, true, 0, 0},
      // Finite but beyond any match: the ball's drawing and the radar cast these to int.
      {"ball 3e9 high",
       [](FileBuilder& f) {
         f.Header();
         TReplayFrame fr = Frame(1, 1, 1, 0, 0);
         // 3e9 is above the largest 32-bit int, 2147483647, and converting such a float to int is
         // undefined in C++.
         fr.z = 3e9f;
         f.Add(fr);
       },
       0, false, 0, 0},
      {"player at x 1e30", [](FileBuilder& f) { f.Header(); f.Add(Frame(1, 2, 1, 7, 1e30f)); }, 0, false, 0, 0},
      {"player at y -1e30",
       [](FileBuilder& f) {
         f.Header();
         TReplayFrame fr = Frame(1, 2, 1, 7, 0);
         fr.y = -1e30f;
         f.Add(fr);
       },
       0, false, 0, 0},
      {"ball speed 1e20",
       [](FileBuilder& f) {
         f.Header();
         TReplayFrame fr = Frame(1, 1, 1, 0, 0);
         fr.yvel = -1e20f;
         f.Add(fr);
       },
       0, false, 0, 0},
      {"at the bounds",
       [](FileBuilder& f) {
         f.Header();
         TReplayFrame fr = Frame(1, 1, 1, 0, 0);
         // The limits themselves are still allowed, on both the positive and the negative side; a
         // check with >= in place of > would fail here.
         fr.x = kReplayMaxPosition;
         fr.y = -kReplayMaxPosition;
         fr.z = kReplayMaxPosition;
         fr.xvel = -kReplayMaxSpeed;
         fr.zvel = kReplayMaxSpeed;
         f.Add(fr);
       },
       0, true, 0, 1},
      {"more records than the longest replay",
       [](FileBuilder& f) {
         f.Header();
         // The <= writes one record more than the limit. Too many records refuse the whole file,
         // unlike too many players or balls, which are trimmed.
         for (int i = 0; i <= kReplayMaxRecords; ++i) f.Add(Frame(1, 3, 1, 0, 0));
       },
       0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FileBuilder fb;
    c.make(fb);
    auto r = fb.Read(c.cut);
    // Stops at a wrong outcome, because the checks below would otherwise go through a null
    // pointer.
    ASSERT_EQ(static_cast<bool>(r), c.loads);
    if (!r) continue;
    EXPECT_EQ(r->playerframes->size(), c.players);
    EXPECT_EQ(r->ballframes->size(), c.balls);
    EXPECT_LE(r->clubname1.size(), kReplayLineMax);
  }
}

// The fuzzer's findings, as the smallest files that show them: a ball 3e9 high (cast to int
// when the ball is drawn) and a player at x 1e30 (cast to int for his radar dot). Each is
// refused; the same file with that number at 0 loads.
TEST_F(ReplayFileTest, FuzzFindingsAreRefused) {
  const struct {
    const char* file;
    float value;
  } cases[] = {{"ball_height_3e9.rep", 3e9f}, {"player_x_1e30.rep", 1e30f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(LoadBytes(std::string(CORVANE_FIXTURES) + "/replays/" + c.file, bytes));
    EXPECT_FALSE(TReplay::ReadReplay(OpenMemoryStream(bytes), c.file));
    uint8_t pattern[4];
    std::memcpy(pattern, &c.value, 4);
    auto at = std::search(bytes.begin(), bytes.end(), pattern, pattern + 4);
    // The fill below writes four bytes from this position, so the value must have been found
    // first.
    ASSERT_NE(at, bytes.end());
    // Four zero bytes are the float 0, so the file now differs from the refused one in that number
    // alone.
    std::fill(at, at + 4, uint8_t{0});
    EXPECT_TRUE(TReplay::ReadReplay(OpenMemoryStream(bytes), c.file));
  }
}

// A file larger than the longest replay the engine records is refused before it is read.
TEST_F(ReplayFileTest, LoadingRefusesFilesLargerThanTheLongestReplay) {
  MakeSides();
  const std::string name = Create();
  ASSERT_FALSE(name.empty());
  // Loading once at the normal size shows that the later refusal is due to the size and nothing
  // else.
  ASSERT_TRUE(TReplay::LoadReplayFile(name));
  const std::string path = gSaveLoc + "Replays/" + name;
  // Growing a file with truncate fills it with zero bytes, here to one byte over the limit.
  ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(kReplayMaxFileBytes) + 1), 0);
  EXPECT_FALSE(TReplay::LoadReplayFile(name));
}

TEST_F(ReplayFileTest, LoadingRefusesUnknownNationsAndWritingKeepsCodesInTheFolder) {
  MakeSides();
  TEngine_Match::club2->id = 31;   // no such nation
  TEngine_Match::club2->tla = "../x/";
  std::string name = Create();
  // Only the x of "../x/" is left in the name, so no part of the code can lead out of the folder.
  EXPECT_EQ(name, "ABCvx_01.rep");
  EXPECT_EQ(FileType(gSaveLoc + "Replays/" + name), 1);
  // Saving accepted club 31, so the refusal belongs to loading, where the nation is looked up.
  EXPECT_FALSE(TReplay::LoadReplayFile(name));
}

}  // namespace
