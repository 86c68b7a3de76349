// The tactics screen through the real dispatch and scripted mouse input: built-in tactics stay
// as they are, players of a custom tactic are dragged between cells, the edit is saved to its
// file when the user moves on (or the user is told it could not be), and OK and Cancel walk the
// human sides.
#include "screens_fixture.h"
#include "shell/message_box.h"

namespace {

using K = TScreen_ChooseKits;
using T = TScreen_Tactics;

class TacticsTest : public ScreensTest {
 protected:
  // The tactics of side 1 of a quick match between Spain and England, side 2 human when asked.
  void Open(int p2 = 0) {
    TFixture* f = TFixture::New();
    f->hometeam = Id("ESP");
    f->awayteam = Id("ENG");
    K::SetUpScreen(f, 1, p2);
    Press(K::btn_OK);
    ASSERT_EQ(ScreenName(), "screen_tactics");
    Heard();
  }
  // The pointer over a canvas point, the left button held or not, then one menu frame.
  static void Pointer(int x, int y, bool held) {
    ScriptMouseMove(T::can_Tactics->AbsoluteX() + x, T::can_Tactics->AbsoluteY() + y);
    ScriptMouseButton(1, held);
    Frame();
  }
  static void OnCell(int cell, bool held) { Pointer(T::CellX(cell), T::CellY(cell), held); }
  static int Cell(int cell) { return T::formation->m_TacPos[size_t(cell)]; }
  // The grid as the 35 lines of a tactics file.
  static std::string AsFile(const TFormation& f) {
    std::string text;
    for (int cell : f.m_TacPos) text += std::to_string(cell) + "\r\n";
    return text;
  }
  static int FirstCell(int value, int after = -1) {
    for (int c = after + 1; c < TFormation::kCells; ++c)
      if (Cell(c) == value) return c;
    return -1;
  }
};

TEST_F(TacticsTest, ABuiltInTacticShowsItsPlayersButNoneCanBeGrabbed) {
  Open();
  EXPECT_EQ(T::team, 1);
  EXPECT_EQ(T::tactics1, Nation("ESP")->formation);
  EXPECT_EQ(T::formation->name, TFormation::GetStringTacticName(Nation("ESP")->formation));
  EXPECT_EQ(T::imgTag, K::imgKit1);
  EXPECT_TRUE(T::btn_Cancel->Visible());
  Press(T::btn_Tactics[2]);
  EXPECT_EQ(T::formation->name, "3-5-2 B");
  EXPECT_EQ(Nation("ESP")->formation, 3);
  Heard();

  const auto grid = T::formation->m_TacPos;
  const int player = FirstCell(1);
  OnCell(player, false);
  OnCell(player, true);
  OnCell(player, true);
  EXPECT_EQ(T::grabbing, -1);
  EXPECT_EQ(T::nearestslot, -1);   // nothing is highlighted either
  OnCell(FirstCell(0), true);
  OnCell(FirstCell(0), false);
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(T::formation->m_TacPos, grid);
  EXPECT_EQ(T::changesmade, 0);
}

TEST_F(TacticsTest, ACustomTacticIsDraggedIntoShapeAndSavedToItsFile) {
  Open();
  Press(T::btn_Tactics[11]);
  EXPECT_EQ(Heard(), "click");
  EXPECT_EQ(T::formation->name, "Custom 1");
  EXPECT_EQ(T::tactics1, 12);
  EXPECT_EQ(Nation("ESP")->formation, 12);
  const int from = FirstCell(1);
  const int other = FirstCell(1, from);
  const int empty = FirstCell(0);
  const int to = FirstCell(0, empty);

  struct Step {
    const char* what;
    int cell;         // -1: off the canvas
    bool held;
    int grabbing;
    const char* sound;
  };
  const Step steps[] = {
      {"button held over an empty cell", empty, true, -1, ""},
      {"dragged onto a player: grabbed", from, true, from, "select"},
      {"onto another player", other, true, from, ""},
      {"let go there: refused", other, false, -1, "open"},
      {"pressed on the player again", from, true, from, "select"},
      {"off the pitch: he goes back", -1, true, -1, "open"},
      {"back on him, still held", from, true, from, "select"},
      {"over an empty cell", to, true, from, ""},
      {"let go: moved", to, false, -1, "select"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.cell < 0) Pointer(610, 200, s.held);
    else OnCell(s.cell, s.held);
    EXPECT_EQ(T::grabbing, s.grabbing);
    EXPECT_EQ(Heard(), s.sound);
    EXPECT_EQ(Players(*T::formation), 10);
  }
  EXPECT_EQ(Cell(from), 0);
  EXPECT_EQ(Cell(to), 1);
  EXPECT_EQ(T::changesmade, 1);
  // Nothing is written while the user stays on the screen.
  TFormation onDisk;
  onDisk.LoadTactics("Custom 1");
  EXPECT_EQ(onDisk.m_TacPos[size_t(to)], 0);

  const auto edited = T::formation->m_TacPos;
  Press(T::btn_Cancel);
  EXPECT_EQ(ScreenName(), "screen_choosekits");
  TFormation saved;
  saved.LoadTactics("Custom 1");
  EXPECT_EQ(saved.m_TacPos, edited);
}

// A custom tactics file of eleven lines of "1" (its other cells then keep those of the grid it
// is read into) shows the ten players a side has, and can be edited and saved as ten.
TEST_F(TacticsTest, ACustomTacticOfTooManyPlayersShowsTen) {
  std::string eleven;
  for (int i = 0; i < 11; ++i) eleven += "1\r\n";
  WriteText(CustomTacticPath(1), eleven);
  Open();
  Press(T::btn_Tactics[11]);
  EXPECT_EQ(T::formation->name, "Custom 1");
  EXPECT_EQ(Players(*T::formation), 10);
  SetDrawRecording(true);
  ClearRecordedDrawCalls();
  Frame();
  int tags = 0;
  for (const TDrawCall& c : RecordedDrawCalls()) tags += c.image == T::imgTag.get() && c.r == 255;
  SetDrawRecording(false);
  EXPECT_EQ(tags, 10);
}

// A custom tactic that cannot be played (no file, or fewer than ten players in it) is made
// again from "4-4-2 A" when picked after a built-in one: the title names the custom tactic and
// an edit goes to its own file, or, where the folder cannot be written, the player is told
// that this custom tactic could not be saved.
TEST_F(TacticsTest, ACustomTacticThatCannotBePlayedIsMadeAgainFromTheDefault) {
  const std::string shape = ReadText(gAppLoc + "Media/Tactics/4-4-2 A.tac");
  const std::string threeFourThree = ReadText(gAppLoc + "Media/Tactics/3-4-3.tac");
  std::string nine = shape;
  nine[nine.rfind('1')] = '0';
  std::string noPlayers;
  for (int cell = 0; cell < TFormation::kCells; ++cell) noPlayers += "0\r\n";
  struct Case {
    const char* what;
    const char* file;        // null: no file
    bool writable;
    std::string loaded;      // the grid shown, as a file
  };
  const Case cases[] = {
      {"missing", nullptr, true, shape},
      {"empty", "", true, shape},
      {"no players", noPlayers.c_str(), true, shape},
      {"three lines of 0, the rest left to the grid shown", "0\r\n0\r\n0\r\n", true, shape},
      {"nine players", nine.c_str(), true, shape},
      {"missing, the folder unwritable", nullptr, false, shape},
      {"ten players of its own", threeFourThree.c_str(), true, threeFourThree},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = save / "Tactics";
    DeleteDir(folder, 1);
    if (c.writable) {
      CreateDir(folder);
      if (c.file) WriteText(CustomTacticPath(1), c.file);
    } else {
      WriteText(folder, "a file where the folder should be");
    }
    Open();
    Press(T::btn_Tactics[2]);   // "3-5-2 B", a built-in tactic, shown first
    Press(T::btn_Tactics[11]);
    EXPECT_EQ(T::formation->name, "Custom 1");
    EXPECT_EQ(AsFile(*T::formation), c.loaded);
    EXPECT_EQ(ReadText(CustomTacticPath(1)), c.writable ? c.loaded : "");

    // One player moved, then Cancel: the edit is kept under the custom tactic's name alone.
    OnCell(FirstCell(1), true);
    OnCell(FirstCell(0), true);
    OnCell(FirstCell(0), false);
    ASSERT_EQ(T::changesmade, 1);
    const auto edited = T::formation->m_TacPos;
    int boxes = 0;
    TMessageBox::passHook = [&](int pass) {
      if (pass != 0) return;
      ++boxes;
      TGuiEvent::Create(GadgetSelect, TMessageBox::btn_MessageBox_Yes);
    };
    Press(T::btn_Cancel);
    TMessageBox::passHook = nullptr;
    EXPECT_EQ(ScreenName(), "screen_choosekits");
    if (c.writable) {
      EXPECT_EQ(boxes, 0);
      TFormation saved;
      saved.LoadTactics("Custom 1");
      EXPECT_EQ(saved.m_TacPos, edited);
      EXPECT_EQ(ReadDir(folder), (std::vector<std::string>{"Custom 1.tac"}));
    } else {
      EXPECT_EQ(boxes, 1);
      EXPECT_EQ(TMessageBox::lbl_MessageBox_Description->GetText(),
                "The tactic Custom 1 could not be saved: your changes are lost, and it stays as it "
                "was saved before.");
    }
    DeleteFile(folder);
  }
}

TEST_F(TacticsTest, PickingAnotherTacticKeepsTheEditedOneFirst) {
  Open();
  Press(T::btn_Tactics[11]);
  const int from = FirstCell(1);
  const int to = FirstCell(0);
  OnCell(from, true);
  OnCell(to, true);
  OnCell(to, false);
  ASSERT_EQ(T::changesmade, 1);
  const auto edited = T::formation->m_TacPos;

  Press(T::btn_Tactics[12]);
  EXPECT_EQ(T::formation->name, "Custom 2");
  EXPECT_EQ(T::changesmade, 0);
  EXPECT_EQ(T::tactics1, 13);
  TFormation custom1;
  custom1.LoadTactics("Custom 1");
  EXPECT_EQ(custom1.m_TacPos, edited);
  TFormation custom2;
  custom2.LoadTactics("Custom 2");
  EXPECT_EQ(T::formation->m_TacPos, custom2.m_TacPos);
}

// An edit that cannot be saved is not lost in silence: leaving the tactic by each way out
// tells the player in a box, and the file stays as it was.
TEST_F(TacticsTest, AnEditThatCannotBeSavedTellsThePlayer) {
  struct Case {
    const char* what;
    TButton** press;
    const char* screen;
  };
  const Case cases[] = {
      {"another tactic", &T::btn_Tactics[12], "screen_tactics"},
      {"Cancel", &T::btn_Cancel, "screen_choosekits"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    Press(T::btn_Tactics[11]);
    const std::string before = ReadText(CustomTacticPath(1));
    OnCell(FirstCell(1), true);
    OnCell(FirstCell(0), true);
    OnCell(FirstCell(0), false);
    ASSERT_EQ(T::changesmade, 1);
    int boxes = 0;
    TMessageBox::passHook = [&](int pass) {
      if (pass != 0) return;
      ++boxes;
      TGuiEvent::Create(GadgetSelect, TMessageBox::btn_MessageBox_Yes);
    };
    {
      FileSizeLimit full(20);   // a tactics file is 105 bytes
      Press(*c.press);
    }
    TMessageBox::passHook = nullptr;
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(TMessageBox::lbl_MessageBox_Description->GetText(),
              "The tactic Custom 1 could not be saved: your changes are lost, and it stays as it was "
              "saved before.");
    EXPECT_EQ(ScreenName(), c.screen);
    EXPECT_EQ(ReadText(CustomTacticPath(1)), before);
    EXPECT_EQ(ReadDir(save / "Tactics").size(), 3u);
  }
}

TEST_F(TacticsTest, APlayerHeldWhileAnotherTacticIsPickedWithTheKeysIsLetGo) {
  CopyFile(gAppLoc + "Media/Tactics/3-4-3.tac", CustomTacticPath(3));
  Open();
  Press(T::btn_Tactics[11]);
  const int from = FirstCell(1);
  OnCell(from, true);
  ASSERT_EQ(T::grabbing, from);
  Press(T::btn_Tactics[13]);   // the kick key on "Custom 3", the mouse button still down
  Heard();
  // Custom 3 has nobody where he stood: letting go over an empty cell must not add a player.
  ASSERT_EQ(Cell(from), 0);
  const int empty = FirstCell(0, from);
  OnCell(empty, true);
  OnCell(empty, false);
  EXPECT_EQ(Players(*T::formation), 10);
  EXPECT_EQ(Cell(empty), 0);
  EXPECT_EQ(T::changesmade, 0);
}

TEST_F(TacticsTest, ThePointerFindsTheNearestCellTheLowerOnATieAndTheEdgesCount) {
  Open();
  Press(T::btn_Tactics[13]);
  struct Case {
    int x, y;
    int nearest;
  };
  const Case cases[] = {
      {T::CellX(17), T::CellY(17), 17},
      {141, 345, 0},     // halfway between cells 0 and 1
      {109, 309, 0},     // halfway between cells 0 and 7
      {600, 400, 6},     // the bottom right corner is inside
      {0, 0, 28},
      {601, 400, -1},    // outside: nothing under the pointer
      {300, 401, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Pointer(c.x, c.y, false);
    EXPECT_EQ(T::nearestslot, c.nearest);
  }
}

TEST_F(TacticsTest, OkAndCancelWalkTheHumanSidesBeforeTheMatch) {
  Open(1);
  EXPECT_EQ(K::btn_P2->GetText(), "Player 2");
  struct Step {
    const char* what;
    TButton** press;
    const char* screen;
    int team;
  };
  const Step steps[] = {
      {"OK on side 1", &T::btn_OK, "screen_tactics", 2},
      {"Cancel on side 2", &T::btn_Cancel, "screen_tactics", 1},
      {"OK on side 1 again", &T::btn_OK, "screen_tactics", 2},
      {"Cancel on side 2 again", &T::btn_Cancel, "screen_tactics", 1},
      {"Cancel on side 1", &T::btn_Cancel, "screen_choosekits", 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    Press(*s.press);
    EXPECT_EQ(ScreenName(), s.screen);
    EXPECT_EQ(T::team, s.team);
    EXPECT_EQ(gEngineMode, 0);
  }
  EXPECT_EQ(T::imgTag, K::imgKit1);
  Press(K::btn_OK);
  Press(T::btn_OK);
  EXPECT_EQ(T::imgTag, K::imgKit2);
  EXPECT_EQ(T::tactics2, Nation("ENG")->formation);
}

// The title's words stand in each language's own order around the nation and the tactic.
TEST_F(TacticsTest, TheTitleReadsInTheOrderOfTheLanguage) {
  const struct {
    const char* language;
    const char* title;
  } cases[] = {{"en", "Germany Tactics: 4-4-1-1"}, {"de", "Taktik Germany: 4-4-1-1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    SetCurrentLocale(c.language);
    EXPECT_EQ(T::TitleText("Germany", "4-4-1-1"), c.title);
  }
  SetCurrentLocale("en");
}

}  // namespace
