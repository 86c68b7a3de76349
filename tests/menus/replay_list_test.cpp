// The title menu's list of replay files through the shell's dispatch: which names it lists,
// moving the selection, deleting with Yes and No, and a folder or a file it cannot read.
#include <algorithm>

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
