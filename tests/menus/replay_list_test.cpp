// The title menu's list of replay files through the shell's dispatch: which names it lists,
// moving the selection, deleting with Yes and No (and only ever the listed file), the leavings
// of unfinished saves cleared, and a folder or a file it cannot read.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <ctime>

#include "match/replay_file.h"
#include "platform/language.h"
#include "title_fixture.h"

namespace {

class ReplayListTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    ResetLocales();
    LoadLocaleFile(kData + "Languages/Languages.blf");
    SetCurrentLocale("en");
    TScreen_Start::SetUpScreen();
  }
  void TearDown() override {
    ResetLocales();
    TitleTest::TearDown();
  }
};

TEST_F(ReplayListTest, OnlyNamesEndingInRepAreListedWithoutTheirExtension) {
  WriteReplayFolder({"BRAvGER_01.rep", "notes.txt", "OLD.REP", "ESPvENG_02.rep.bak", "ARGvENG_01.rep"});
  CreateDir(save / "Replays/folder");
  Press(TScreen_Start::btn_Replays);
  EXPECT_TRUE(ListOpen());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"ARGvENG_01", "BRAvGER_01"}));
  EXPECT_EQ(Selected(), 0);

  // Each press flips the list and reads the folder again.
  Press(TScreen_Start::btn_Replays);
  EXPECT_FALSE(ListOpen());
  WriteReplayFolder({"CROvUSA_01.rep"});
  Press(TScreen_Start::btn_Replays);
  EXPECT_TRUE(ListOpen());
  EXPECT_EQ(Rows().size(), 3u);
  EXPECT_EQ(Selected(), 0);
}

TEST_F(ReplayListTest, UpAndDownStopAtTheEnds) {
  WriteReplayFolder({"A_01.rep", "B_01.rep", "C_01.rep"});
  Press(TScreen_Start::btn_Replays);
  struct Step {
    const char* button;
    int selected;
  };
  const Step steps[] = {{"up", 0}, {"down", 1}, {"down", 2}, {"down", 2}, {"up", 1}, {"up", 0}, {"up", 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.button << " to " << s.selected);
    Press(std::string(s.button) == "up" ? TScreen_Start::btn_LoadUp : TScreen_Start::btn_LoadDown);
    EXPECT_EQ(Selected(), s.selected);
  }
}

TEST_F(ReplayListTest, AnEmptyListHasNoSelectionAndItsButtonsDoNothing) {
  Press(TScreen_Start::btn_Replays);
  ASSERT_TRUE(ListOpen());
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Selected(), -1);
  // Delete would ask, and the box would wait for an answer nobody gives: it must not ask.
  for (TButton* b : {TScreen_Start::btn_LoadUp, TScreen_Start::btn_LoadDown, TScreen_Start::btn_Load,
                     TScreen_Start::btn_Delete}) {
    Press(b);
    EXPECT_EQ(Selected(), -1);
    EXPECT_TRUE(ListOpen());
    EXPECT_EQ(gEngineMode, 0);
  }
}

TEST_F(ReplayListTest, DeleteAsksByNameAndOnlyYesDeletes) {
  WriteReplayFolder({"A_01.rep", "B_01.rep", "C_01.rep"});
  Press(TScreen_Start::btn_Replays);
  Press(TScreen_Start::btn_LoadDown);

  Press(TScreen_Start::btn_Delete, {No()});
  EXPECT_EQ(TMessageBox::lbl_MessageBox_Description->GetText(),
            "Delete the replay B_01? It cannot be brought back.");
  EXPECT_EQ(FileType(save / "Replays/B_01.rep"), 1);
  EXPECT_TRUE(ListOpen());
  EXPECT_EQ(Selected(), 1);

  Press(TScreen_Start::btn_Delete, {Yes()});
  EXPECT_EQ(FileType(save / "Replays/B_01.rep"), 0);
  EXPECT_EQ(FileType(save / "Replays/A_01.rep"), 1);
  EXPECT_FALSE(ListOpen());   // a confirmed deletion closes the list, its rows read afresh
  EXPECT_EQ(Rows(), (std::vector<std::string>{"A_01", "C_01"}));
  EXPECT_EQ(Selected(), 0);
  Press(TScreen_Start::btn_Replays);
  EXPECT_TRUE(ListOpen());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"A_01", "C_01"}));
}

// A delete removes exactly the listed entry of the folder: a link goes as the link; a name that
// other systems read as a path is refused with a word to the player, whatever it points at.
TEST_F(ReplayListTest, DeleteRemovesOnlyTheListedFileAndRefusesNamesThatLeaveTheFolder) {
  struct Case {
    const char* row;
    bool refused;
  };
  const Case cases[] = {
      {"..\\victim", true},
      {"..\\Replays\\A_01", true},   // as a path, the folder's A_01.rep
      {"link", false},
      {"A_01", false},
  };
  WriteText(save / "victim.rep", "outside");
  WriteReplayFolder({"..\\victim.rep", "..\\Replays\\A_01.rep", "A_01.rep"});
  ASSERT_EQ(symlink((save / "victim.rep").c_str(), (save / "Replays/link.rep").c_str()), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    if (!ListOpen()) Press(TScreen_Start::btn_Replays);
    const std::vector<std::string> rows = Rows();
    const auto at = std::find(rows.begin(), rows.end(), c.row);
    ASSERT_NE(at, rows.end());
    TScreen_Start::tbl_Load->SelectItem(static_cast<int>(at - rows.begin()));
    LogRecorder log;
    Press(TScreen_Start::btn_Delete, {Yes()});
    const std::string file = std::string(c.row) + ".rep";
    if (c.refused) {
      EXPECT_EQ(TMessageBox::lbl_MessageBox_Description->GetText(),
                "The replay " + std::string(c.row) + " was not deleted: its name could lead outside the "
                "Replays folder.");
      EXPECT_TRUE(Logged(log, "Replay file not deleted, its name is no plain file name:" + file));
      EXPECT_TRUE(ListOpen());
    }
    const std::vector<std::string> entries = ReadDir(save / "Replays");
    EXPECT_EQ(std::find(entries.begin(), entries.end(), file) != entries.end(), c.refused);
    EXPECT_EQ(ReadText(save / "victim.rep"), "outside");
  }
  EXPECT_EQ(ReadDir(save / "Replays"), (std::vector<std::string>{"..\\Replays\\A_01.rep", "..\\victim.rep"}));
}

// Temporary files the replay writer leaves when the game is killed or fails during a save are
// cleared when the folder is listed, once over an hour old (a younger one may be another
// running copy's save); nothing else of the folder is touched, the player's own hidden copies
// included.
TEST_F(ReplayListTest, ListingClearsTheTemporaryFilesOfUnfinishedSaves) {
  WriteText(save / "victim.rep", "outside");
  const int kHour = 3600;
  const struct {
    const char* name;
    int age;    // seconds
    bool goes;
  } cases[] = {
      {".ABCvXYZ_02.rep.a1B2c3.tmp", 2 * kHour, true},
      {".ABCvXYZ_03.rep.Z9z9Z9.tmp", 2 * kHour, true},   // a link: deleted as the link
      {".ABCvXYZ_07.rep.q1w2e3.tmp", 10 * 60, false},    // a save in progress
      {".BRAvGER_01.rep.backup.tmp", 2 * kHour, false},
      {".POLvSEN_01.rep.mycopy.tmp", 2 * kHour, false},
      {".savegame_01.rep.tmp", 2 * kHour, false},
      {".ABCvXYZ_01.rep.tmp", 2 * kHour, false},
      {".mine.rep.a1B2c3.tmp", 2 * kHour, false},        // no name the writer gives
      {".notes.tmp", 2 * kHour, false},
      {"ABCvXYZ_04.rep", 2 * kHour, false},
      {"ABCvXYZ_05.rep.a1B2c3.tmp", 2 * kHour, false},
  };
  for (const auto& c : cases) {
    const std::string path = save / (std::string("Replays/") + c.name);
    if (std::string(c.name) == ".ABCvXYZ_03.rep.Z9z9Z9.tmp") {
      ASSERT_EQ(symlink((save / "victim.rep").c_str(), path.c_str()), 0);
    } else {
      WriteText(path, "x");
    }
    const timespec when = {time(nullptr) - c.age, 0};
    const timespec times[2] = {when, when};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << c.name;
  }
  CreateDir(save / "Replays/.ABCvXYZ_06.rep.a1B2c3.tmp");   // a folder
  Press(TScreen_Start::btn_Replays);
  EXPECT_EQ(Rows(), std::vector<std::string>{"ABCvXYZ_04"});
  const std::vector<std::string> left = ReadDir(save / "Replays");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(std::find(left.begin(), left.end(), c.name) == left.end(), c.goes);
  }
  EXPECT_EQ(FileType(save / "Replays/.ABCvXYZ_06.rep.a1B2c3.tmp"), 2);
  EXPECT_EQ(ReadText(save / "victim.rep"), "outside");
}

// A save killed while it writes (here by the file-size limit's signal) leaves nothing the list
// shows; its temporary file goes when the folder is listed after an hour.
TEST_F(ReplayListTest, ASaveKilledPartWayLeavesNoReplayInTheList) {
  WriteReplayFolder({"A_01.rep"});
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit limit{0, 0};
    setrlimit(RLIMIT_CORE, &limit);
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_DFL);
    TReplay::CreateReplay(nullptr, 0, nullptr, 0, 1, 0, 0, 0, 0);
    _exit(0);   // not killed: the test below fails
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
  const std::vector<std::string> left = ReadDir(save / "Replays");
  ASSERT_EQ(left.size(), 2u);   // the replay of before and a temporary file cut short
  Press(TScreen_Start::btn_Replays);
  EXPECT_EQ(Rows(), std::vector<std::string>{"A_01"});
  EXPECT_EQ(ReadDir(save / "Replays"), left);
  const timespec when = {time(nullptr) - 2 * 3600, 0};
  const timespec times[2] = {when, when};
  ASSERT_EQ(utimensat(AT_FDCWD, (save / ("Replays/" + left[0])).c_str(), times, 0), 0);
  Press(TScreen_Start::btn_Replays);
  Press(TScreen_Start::btn_Replays);
  EXPECT_EQ(Rows(), std::vector<std::string>{"A_01"});
  EXPECT_EQ(ReadDir(save / "Replays"), std::vector<std::string>{"A_01.rep"});
}

TEST_F(ReplayListTest, AFolderThatCannotBeListedGivesAnEmptyListAndALogLine) {
  struct Case {
    const char* what;
    bool asFile;   // the folder's name taken by a plain file; else no folder at all
  };
  for (const Case& c : {Case{"missing", false}, Case{"a file", true}}) {
    SCOPED_TRACE(c.what);
    DeleteDir(save / "Replays", 1);
    if (c.asFile) WriteText(save / "Replays", "not a folder");
    LogRecorder log;
    if (ListOpen()) Press(TScreen_Start::btn_Replays);
    Press(TScreen_Start::btn_Replays);
    EXPECT_TRUE(ListOpen());
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Logged(log, "Failed to read directory:" + save.path() + "/Replays/"));
    EXPECT_EQ(ScreenName(), "screen_start");
    DeleteFile(save / "Replays");
  }
}

TEST_F(ReplayListTest, AReplayFileThatCannotBeReadLeavesTheMenuAsItWas) {
  WriteReplayFolder({"broken.rep"});
  Press(TScreen_Start::btn_Replays);
  LogRecorder log;
  Press(TScreen_Start::btn_Load);
  EXPECT_TRUE(Logged(log, "Could not load replay file:broken.rep"));
  EXPECT_TRUE(Logged(log, "Create message: This replay cannot be read"));
  EXPECT_EQ(InterfaceSound(), "cancel");
  EXPECT_EQ(gEngineMode, 0);
  EXPECT_EQ(ScreenName(), "screen_start");
  EXPECT_TRUE(ListOpen());
  EXPECT_EQ(Selected(), 0);
}

}  // namespace
