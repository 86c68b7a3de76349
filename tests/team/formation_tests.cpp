// Formations: the grid and its queries, the names, the tactics files (reading, writing, the
// folders), the formation target of every worked case, and the shipped tactics files with a
// picture of them laid on a pitch.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/files.h"
#include "match/match_state.h"
#include "platform/pixmap.h"
#include "startup/globals.h"
#include "team/formation.h"
#include "team_fixture.h"

namespace {

std::string Lines(const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& v : values) text += v + "\r\n";
  return text;
}

std::string GridFile(const std::vector<int>& cells) {
  std::vector<std::string> values;
  for (int i = 0; i < 35; ++i)
    values.push_back(std::find(cells.begin(), cells.end(), i) != cells.end() ? "1" : "0");
  return Lines(values);
}

std::vector<int> Occupied(const TFormation& f) {
  std::vector<int> cells;
  for (int i = 0; i < 35; ++i)
    if (f.m_TacPos[size_t(i)] == 1) cells.push_back(i);
  return cells;
}

const std::vector<int> kDefaultCells = {0, 2, 4, 6, 14, 16, 18, 20, 30, 32};

class Formation : public TeamTest {
 protected:
  void WriteUserTactic(const std::string& name, const std::string& text) {
    WriteText(gSaveLoc + "Tactics/" + name + ".tac", text);
  }
  void UseWorkedValues() {
    TFormation::formationheight = 9;
    TFormation::formationwidth = 12;
    TFormation::withoutballformationwidth = 15;
    TFormation::formationdepth = 0.5f;
    TFormation::wideplayerpush = 1;
    TFormation::formationxshift = 2;
    TFormation::withoutballformationxshift = 4;
    TFormation::formationyshift = 2;
  }
};

TEST_F(Formation, DefaultGridQueriesLabelsAndNames) {
  TFormation f;
  EXPECT_EQ(f.name, "");
  EXPECT_EQ(Occupied(f), kDefaultCells);
  struct Case { int sel, row, col, pos, side; };
  const Case cases[] = {{1, 0, 0, 1, 1}, {4, 0, 6, 1, 3}, {5, 2, 0, 3, 1}, {10, 4, 4, 5, 2},
                        {0, -1, -1, 0, 0}, {11, -1, -1, -1, 0}, {50, -1, -1, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sel);
    EXPECT_EQ(f.GetRowFromSelectionNo(c.sel), c.row);
    EXPECT_EQ(f.GetColFromSelectionNo(c.sel), c.col);
    EXPECT_EQ(f.GetPosFromSelectionNo(c.sel), c.pos);
    EXPECT_EQ(f.GetSideFromSelectionNo(c.sel), c.side);
  }
  EXPECT_EQ(f.GetSelectionNoFromSeg(6, 1), 4);
  EXPECT_EQ(f.GetSelectionNoFromSeg(6, -1), -1);   // cell 28 seen from the other end: empty
  EXPECT_EQ(f.GetSelectionNoFromSeg(2, -1), 10);   // cell 32
  f.UpdateLabels();
  EXPECT_EQ(f.m_Defenders, 4);
  EXPECT_EQ(f.m_Midfielders, 4);
  EXPECT_EQ(f.m_Attackers, 2);
  EXPECT_EQ(f.m_DefensiveMidfielders + f.m_AttackingMidfielders, 0);
  const char* row0[] = {"DL", "DL", "DC", "DC", "DC", "DR", "DR"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(f.m_TacLabel[size_t(i)], row0[i]);
  EXPECT_EQ(f.m_TacLabel[7], "DML");
  EXPECT_EQ(f.m_TacLabel[24], "AMC");
  EXPECT_EQ(f.m_TacLabel[34], "FR");

  const char* names[] = {"4-4-2 A", "3-4-3", "3-5-2 A", "3-5-2 B", "4-2-2-2", "4-2-4", "4-3-3",
                         "4-4-1-1", "4-4-2 A", "4-4-2 B", "4-5-1", "5-3-2", "Custom 1",
                         "Custom 2", "Custom 3", "4-4-2 A"};
  for (int i = 0; i <= 15; ++i) EXPECT_EQ(TFormation::GetStringTacticName(i), names[i]) << i;
  EXPECT_EQ(TFormation::GetStringTacticName(-3), "4-4-2 A");
}

TEST_F(Formation, FileRoundTripIs35CrLfLines) {
  const std::vector<int> cells = {1, 3, 5, 9, 11, 14, 20, 24, 30, 32};
  WriteUserTactic("Mine", GridFile(cells));
  TFormation f;
  f.LoadTactics("Mine");
  EXPECT_EQ(f.name, "Mine");
  EXPECT_EQ(Occupied(f), cells);
  EXPECT_EQ(f.m_Defenders, 3);
  EXPECT_EQ(f.m_DefensiveMidfielders, 2);
  DeleteFile(gSaveLoc + "Tactics/Mine.tac");
  f.SaveTactics();
  const std::string saved = ReadText(gSaveLoc + "Tactics/Mine.tac");
  EXPECT_EQ(saved.size(), 105u);
  EXPECT_EQ(saved, GridFile(cells));
  EXPECT_EQ(ReadDir(gSaveLoc + "Tactics"), std::vector<std::string>{"Mine.tac"});

  // The default grid as a file.
  TFormation d;
  d.name = "Default";
  d.SaveTactics();
  EXPECT_EQ(ReadText(gSaveLoc + "Tactics/Default.tac"), GridFile(kDefaultCells));
}

TEST_F(Formation, EachLineReadsAsAnInteger) {
  struct Case { const char* line; int cell; };
  const Case cases[] = {{"1", 1}, {"2", 0}, {"-1", 0}, {"x", 0}, {"", 0}, {" 1", 1},
                        {"1 ", 1}, {"$1", 1}, {"%1", 1}, {"01", 1}, {"1x", 1}, {"+1", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("line '") + c.line + "'");
    // Cell 1 is empty in the default grid, cell 0 occupied: the line decides both ways.
    WriteUserTactic("T", Lines({c.line, c.line}));
    TFormation f;
    f.LoadTactics("T");
    EXPECT_EQ(f.m_TacPos[0], c.cell);
    EXPECT_EQ(f.m_TacPos[1], c.cell);
  }
}

// A tactics file whose first line is 64 MB of digits: the line is cut (its number saturates
// to no 1), and the grid goes on from the next line.
TEST_F(Formation, AHugeLineIsCutAndTheNextLinesRead) {
  WriteUserTactic("Huge", std::string(64 << 20, '1') + "\r\n" + Lines({"1", "0", "1"}));
  TFormation f;
  f.LoadTactics("Huge");
  EXPECT_EQ(f.m_TacPos[1], 1);
  EXPECT_EQ(f.m_TacPos[2], 0);
  EXPECT_EQ(f.m_TacPos[3], 1);
}

TEST_F(Formation, ShortLongAndOddFiles) {
  // 20 lines with fewer than eleven ones: cells 20..34 keep the default grid.
  std::vector<std::string> twenty(20, "0");
  twenty[1] = twenty[8] = "1";
  WriteUserTactic("Twenty", Lines(twenty));
  TFormation f;
  f.LoadTactics("Twenty");
  EXPECT_EQ(Occupied(f), (std::vector<int>{1, 8, 20, 30, 32}));
  EXPECT_EQ(f.m_Midfielders, 1);
  EXPECT_EQ(f.m_Attackers, 2);

  // An empty file: the default grid stays, the name is set and the counts refreshed.
  WriteUserTactic("Empty", "");
  TFormation e;
  e.LoadTactics("Empty");
  EXPECT_EQ(e.name, "Empty");
  EXPECT_EQ(Occupied(e), kDefaultCells);
  EXPECT_EQ(e.m_Defenders, 4);

  // Reading stops after the 11th one; later cells keep what they held, and of the players
  // that makes the first ten stay (see ATacticPlacesAtMostTenPlayers).
  std::vector<std::string> eleven(35, "1");
  WriteUserTactic("Eleven", Lines(eleven));
  TFormation g;
  g.LoadTactics("Eleven");
  std::vector<int> expect = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(Occupied(g), expect);
  // Writing stops after the line of the 11th one too.
  g.m_TacPos.fill(1);
  g.name = "Written";
  g.SaveTactics();
  EXPECT_EQ(ReadText(gSaveLoc + "Tactics/Written.tac"), Lines(std::vector<std::string>(11, "1")));

  // LF only, no line end after the last value, lines after the 35th ignored.
  std::string lf;
  for (int i = 0; i < 34; ++i) lf += "0\n";
  lf += "1";
  WriteUserTactic("Lf", lf);
  TFormation h;
  h.LoadTactics("Lf");
  EXPECT_EQ(Occupied(h), (std::vector<int>{34}));
  WriteUserTactic("Long", GridFile({3}) + "1\r\n1\r\n");
  TFormation l;
  l.LoadTactics("Long");
  EXPECT_EQ(Occupied(l), (std::vector<int>{3}));
}

// A tactic holds ten outfield players: a file that places more, with the cells it leaves to
// the grid it is read into, keeps the first ten in cell order (those a match plays) with a log
// line; ten or fewer are read as they are.
TEST_F(Formation, ATacticPlacesAtMostTenPlayers) {
  const std::vector<int> firstTen = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  struct Case {
    const char* what;
    std::string file;
    std::vector<int> cells;
    int placed;   // as read, before the bound; 0 when no log line is due
  };
  const Case cases[] = {
      {"eleven lines of 1 over the default grid", Lines(std::vector<std::string>(11, "1")), firstTen, 17},
      {"ten lines of 1 over the default grid", Lines(std::vector<std::string>(10, "1")), firstTen, 16},
      {"eleven players in 35 lines", GridFile({0, 2, 4, 6, 14, 16, 18, 20, 30, 32, 34}), kDefaultCells, 11},
      {"ten players", GridFile(kDefaultCells), kDefaultCells, 0},
      {"one player", GridFile({3}), {3}, 0},
      {"no player", GridFile({}), {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteUserTactic("Many", c.file);
    LogRecorder log;
    TFormation f;
    f.LoadTactics("Many");
    EXPECT_EQ(Occupied(f), c.cells);
    const int players = f.m_Defenders + f.m_DefensiveMidfielders + f.m_Midfielders + f.m_AttackingMidfielders +
                        f.m_Attackers;
    EXPECT_EQ(players, static_cast<int>(c.cells.size()));   // the counts follow the bound
    const std::string line = "Tactics Many.tac places " + std::to_string(c.placed) + " players: the first ten kept";
    EXPECT_EQ(Logged(log, line), c.placed > 0);
  }
  // A formation read over another keeps that one's cells where the file ends: the bound holds
  // for the grid as it then stands.
  WriteUserTactic("Short", Lines({"0", "0", "0", "0", "0", "0", "1", "1"}));
  TFormation f;
  f.m_TacPos.fill(1);
  f.LoadTactics("Short");
  EXPECT_EQ(Occupied(f), (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

// A custom tactic is the user's to edit, but the screen only moves players: one that cannot be
// read or places fewer than ten takes "4-4-2 A" under its own name, read over any grid, and is
// written so where it can be. A built-in tactic is read as it is.
TEST_F(Formation, ACustomTacticThatCannotBePlayedIsMadeAgainFromTheDefault) {
  CopyShippedTactics();
  const std::vector<int> nine(kDefaultCells.begin(), kDefaultCells.end() - 1);
  const std::vector<int> own = {1, 3, 5, 9, 11, 14, 20, 24, 30, 32};
  struct Case {
    const char* what;
    const char* name;
    const char* file;         // null: none; "/": a folder in its place
    std::vector<int> cells;   // the grid loaded
    const char* written;      // the file after loading: null as given
  };
  const std::string noPlayers = GridFile({}), ninePlayers = GridFile(nine), ten = GridFile(own);
  const std::string defaultFile = GridFile(kDefaultCells);
  const Case cases[] = {
      {"missing", "Custom 2", nullptr, kDefaultCells, defaultFile.c_str()},
      {"empty", "Custom 2", "", kDefaultCells, defaultFile.c_str()},
      {"no players", "Custom 3", noPlayers.c_str(), kDefaultCells, defaultFile.c_str()},
      {"nine players", "Custom 1", ninePlayers.c_str(), kDefaultCells, defaultFile.c_str()},
      {"nine lines of 1, the rest left to the grid", "Custom 1", "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n",
       kDefaultCells, defaultFile.c_str()},
      {"a folder in its place", "Custom 2", "/", kDefaultCells, nullptr},
      {"ten players of its own", "Custom 3", ten.c_str(), own, nullptr},
      {"a user file of nine players, not a custom tactic", "Mine", ninePlayers.c_str(), nine, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = gSaveLoc + "Tactics/" + c.name + ".tac";
    DeleteDir(path, 1);
    DeleteFile(path);
    if (c.file && std::string(c.file) == "/") CreateDir(path);
    else if (c.file) WriteUserTactic(c.name, c.file);
    TFormation f;
    f.m_TacPos.fill(1);   // the grid of another tactic
    f.name = "3-4-3";
    f.LoadTactics(c.name);
    EXPECT_EQ(f.name, c.name);
    EXPECT_EQ(Occupied(f), c.cells);
    EXPECT_EQ(f.m_Defenders + f.m_Midfielders + f.m_Attackers + f.m_DefensiveMidfielders + f.m_AttackingMidfielders,
              static_cast<int>(c.cells.size()));
    if (c.written) EXPECT_EQ(ReadText(path), c.written);
    else if (c.file && std::string(c.file) == "/") EXPECT_EQ(FileType(path), 2);
    else EXPECT_EQ(ReadText(path), c.file);
  }

  // A side set up in a match with a custom tactic of no players plays ten in the default
  // shape, even where the file cannot be written.
  WriteUserTactic("Custom 1", noPlayers);
  {
    FileSizeLimit full(20);
    EXPECT_EQ(Occupied(*TFormation::Create(12)), kDefaultCells);
  }
  EXPECT_EQ(ReadText(gSaveLoc + "Tactics/Custom 1.tac"), noPlayers);
}

TEST_F(Formation, FoldersFailuresAndNames) {
  // A user file named like a built-in one is shadowed by the built-in file.
  WriteText(gAppLoc + "Media/Tactics/Shared.tac", GridFile({0, 1}));
  WriteUserTactic("Shared", GridFile({5, 6}));
  TFormation f;
  f.LoadTactics("Shared");
  EXPECT_EQ(Occupied(f), (std::vector<int>{0, 1}));
  // Saving goes to the user folder whatever the source.
  f.m_TacPos[2] = 1;
  f.SaveTactics();
  EXPECT_EQ(ReadText(gSaveLoc + "Tactics/Shared.tac"), GridFile({0, 1, 2}));
  EXPECT_EQ(ReadText(gAppLoc + "Media/Tactics/Shared.tac"), GridFile({0, 1}));

  // A missing file leaves everything; Create keeps the name it was asked for.
  {
    LogRecorder log;
    TFormation g;
    g.name = "Before";
    g.LoadTactics("Nowhere");
    EXPECT_EQ(g.name, "Before");
    EXPECT_EQ(Occupied(g), kDefaultCells);
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Cannot find tactics: Nowhere.tac"),
              log.lines.end());
  }
  auto custom = TFormation::Create(13);   // "Custom 2" is not in the user folder
  EXPECT_EQ(custom->name, "Custom 2");
  EXPECT_EQ(Occupied(*custom), kDefaultCells);
  custom->SaveTactics();
  EXPECT_EQ(ReadText(gSaveLoc + "Tactics/Custom 2.tac"), GridFile(kDefaultCells));

  // An empty name is refused: nothing is written as ".tac".
  LogRecorder log;
  TFormation nameless;
  EXPECT_EQ(nameless.SaveTactics(), -1);
  EXPECT_EQ(FileType(gSaveLoc + "Tactics/.tac"), 0);
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Cannot save tactics: .tac"), log.lines.end());
}

// A save that cannot be written whole says so and keeps the old file; a link planted at the old
// fixed temporary name is never written through.
TEST_F(Formation, SavingKeepsTheOldFileAndFollowsNoLink) {
  const std::string path = gSaveLoc + "Tactics/Custom 1.tac";
  WriteText(path, GridFile(kDefaultCells));
  auto custom = TFormation::Create(12);
  ASSERT_EQ(custom->name, "Custom 1");
  // A changed tactic of ten players: one moves from cell 32 to cell 1.
  custom->m_TacPos[1] = 1;
  custom->m_TacPos[32] = 0;
  {
    LogRecorder log;
    FileSizeLimit full(20);
    EXPECT_EQ(custom->SaveTactics(), -1);
    EXPECT_TRUE(Logged(log, "Cannot save tactics: Custom 1.tac"));
  }
  EXPECT_EQ(ReadText(path), GridFile(kDefaultCells));
  EXPECT_EQ(ReadDir(gSaveLoc + "Tactics"), std::vector<std::string>{"Custom 1.tac"});

  WriteText(gAppLoc + "precious", "keep me");
  ASSERT_EQ(symlink((gAppLoc + "precious").c_str(), (path + ".tmp").c_str()), 0);
  EXPECT_EQ(custom->SaveTactics(), 0);
  EXPECT_EQ(ReadText(gAppLoc + "precious"), "keep me");
  std::vector<int> cells = kDefaultCells;
  cells.pop_back();
  cells.insert(cells.begin() + 1, 1);
  TFormation saved;
  saved.LoadTactics("Custom 1");
  EXPECT_EQ(Occupied(saved), cells);
}

TEST_F(Formation, WorkedTargets) {
  UseWorkedValues();
  TFormation f;   // the default grid
  struct Case { int sel; float rx, ry; int dir, poss; float tx, ty; };
  const Case cases[] = {
      {1, 0, 0, 1, 1, -502.5f, -62.5f},   {2, 0, 0, 1, 1, -195, -262.5f},
      {2, 200, 600, 1, 1, -125, 37.5f},   {10, 200, 600, 1, 1, 325, 637.5f},
      {2, -200, -600, -1, 1, 87, -37.5f}, {1, -300, 0, 1, 0, -517.5f, -250},
      {4, -300, 0, 1, 0, 270, -300},      {0, 0, 0, 1, 1, 0, -12.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sel " << c.sel << " at " << c.rx << "," << c.ry << " dir "
                                    << c.dir << " poss " << c.poss);
    float tx = 1e9f, ty = 1e9f;
    EXPECT_EQ(f.GetPlayerXY(c.sel, c.rx, c.ry, 1200, 1800, c.dir, c.poss, tx, ty, 1, 1), 0.0f);
    EXPECT_FLOAT_EQ(tx, c.tx);
    EXPECT_FLOAT_EQ(ty, c.ty);
  }

  // A weaker pull back: centre backs held at a twelfth of the pitch past the half-way line.
  TFormation::formationyshift = 10;
  struct Far { int sel; float ry; int dir; float tx, ty; };
  const Far far[] = {{3, 600, 1, 225, 150}, {1, 600, 1, -487.5f, 467.5f}};
  for (const Far& c : far) {
    SCOPED_TRACE(c.sel);
    float tx = 0, ty = 0;
    f.GetPlayerXY(c.sel, 0, c.ry, 1200, 1800, c.dir, 1, tx, ty, 1, 1);
    EXPECT_FLOAT_EQ(tx, c.tx);
    EXPECT_FLOAT_EQ(ty, c.ty);
  }
  for (int sel : {3, 2}) {
    float tx = 0, ty = 0;
    f.GetPlayerXY(sel, 0, -600, 1200, 1800, -1, 1, tx, ty, 1, 1);
    EXPECT_FLOAT_EQ(ty, -150) << sel;
  }
}

TEST_F(Formation, ZeroDivisorsAreReplacedAndNeverDivide) {
  WriteText(gAppLoc + "Settings/Engine.ini", "formationheight=0\r\nformationdepth=0.5\r\n");
  LogRecorder log;
  TFormation::SetUp();
  EXPECT_EQ(TFormation::formationheight, 9);
  EXPECT_EQ(TFormation::formationwidth, 12);
  EXPECT_EQ(TFormation::withoutballformationwidth, 15);
  EXPECT_EQ(TFormation::formationxshift, 2);
  EXPECT_EQ(TFormation::withoutballformationxshift, 4);
  EXPECT_EQ(TFormation::formationyshift, 2);
  EXPECT_EQ(TFormation::formationdepth, 0.5f);
  EXPECT_EQ(TFormation::wideplayerpush, 0);
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Formation key formationheight is 0; using 9"),
            log.lines.end());
  // Even a zero pitch or zero globals give finite targets.
  TFormation f;
  float tx = 0, ty = 0;
  f.GetPlayerXY(1, 100, 100, 0, 0, 1, 1, tx, ty, 1, 1);
  EXPECT_TRUE(std::isfinite(tx) && std::isfinite(ty));
  Match().formation = TFormationState{};
  f.GetPlayerXY(5, 100, 100, 1200, 1800, -1, 0, tx, ty, 1, 1);
  EXPECT_TRUE(std::isfinite(tx) && std::isfinite(ty));
}

// Every shipped tactics file holds ten occupied cells in 35 CR LF lines, loads under its own
// name, and has the row counts its name gives; the picture lays each on a pitch.
TEST_F(Formation, ShippedTacticsAreTheirShapes) {
  CopyShippedTactics();
  UseWorkedValues();
  struct Shape { int index, d, dm, m, am, f; };
  const Shape shapes[] = {{1, 3, 0, 4, 0, 3}, {2, 3, 0, 5, 0, 2}, {3, 3, 2, 2, 1, 2},
                          {4, 4, 2, 0, 2, 2}, {5, 4, 0, 2, 0, 4}, {6, 4, 0, 3, 0, 3},
                          {7, 4, 0, 4, 1, 1}, {8, 4, 0, 4, 0, 2}, {9, 4, 1, 2, 1, 2},
                          {10, 4, 0, 5, 0, 1}, {11, 5, 0, 3, 0, 2}};
  constexpr int kPanelW = 160, kPanelH = 236, kCols = 6;
  PixmapPtr sheet = CreatePixmap(kCols * kPanelW, 2 * kPanelH);
  std::fill(sheet->pixels.begin(), sheet->pixels.end(), 0xFF202428u);
  for (const Shape& s : shapes) {
    const std::string name = TFormation::GetStringTacticName(s.index);
    SCOPED_TRACE(name);
    const std::string text = ReadText(gAppLoc + "Media/Tactics/" + name + ".tac");
    EXPECT_EQ(text.size(), 105u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '1'), 10);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 35);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 35);
    auto f = TFormation::Create(s.index);
    EXPECT_EQ(f->name, name);
    EXPECT_EQ(f->m_Defenders, s.d);
    EXPECT_EQ(f->m_DefensiveMidfielders, s.dm);
    EXPECT_EQ(f->m_Midfielders, s.m);
    EXPECT_EQ(f->m_AttackingMidfielders, s.am);
    EXPECT_EQ(f->m_Attackers, s.f);
    // Symmetric across the pitch, as a real shape is.
    for (int cell = 0; cell < 35; ++cell) {
      const int mirror = cell - cell % 7 + (6 - cell % 7);
      EXPECT_EQ(f->m_TacPos[size_t(cell)], f->m_TacPos[size_t(mirror)]) << cell;
    }

    // The panel: a pitch of 1200 x 1800 at one pixel per 8 units, the side attacking up the
    // picture, laid around the centre spot with the ball; the keeper on his line.
    const int px0 = ((s.index - 1) % kCols) * kPanelW + 5, py0 = ((s.index - 1) / kCols) * kPanelH + 5;
    for (int y = 0; y < 225; ++y)
      for (int x = 0; x < 150; ++x) {
        const bool line = x == 0 || x == 149 || y == 0 || y == 224 || y == 112;
        sheet->Pixel(px0 + x, py0 + y) = line ? 0xFFE8F0E8u : ((y / 15) % 2 ? 0xFF2E8B3Au : 0xFF35994Au);
      }
    auto dot = [&](float ux, float uy, uint32_t colour) {
      const int cx = px0 + static_cast<int>((ux + 600) / 8), cy = py0 + static_cast<int>((uy + 900) / 8);
      for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
          if (dx * dx + dy * dy <= 16) sheet->Pixel(cx + dx, cy + dy) = colour;
    };
    dot(0, 880, 0xFFFFD700u);
    for (int sel = 1; sel <= 10; ++sel) {
      float tx = 0, ty = 0;
      f->GetPlayerXY(sel, 0, 0, 1200, 1800, -1, 1, tx, ty, 1, 1);
      const int row = f->GetRowFromSelectionNo(sel);
      const uint32_t colours[] = {0xFF3050E0u, 0xFF30B0E0u, 0xFFF0F0F0u, 0xFFF0A030u, 0xFFE03030u};
      dot(tx, ty, colours[row]);
    }
  }
  const std::string out = std::string(CORVANE_BUILD_DIR) + "/test-artifacts";
  CreateDir(out, 1);
  EXPECT_TRUE(SavePixmapPNG(sheet, out + "/formations.png"));
}

}  // namespace

// With the shipped engine keys, the forwards of the side with the ball never stand beyond the
// back line of the side without it, wherever the ball is along the pitch: a forward laid out
// offside would be flagged at every pass to him.
TEST_F(Formation, ShippedShapeKeepsForwardsLevelWithTheOtherBackLine) {
  TFormation f;   // the default grid: 1 to 4 at the back, 9 and 10 up front
  const float W = 680, L = 1050;
  for (int attack : {1, -1}) {
    for (float refy = -L / 2; refy <= L / 2; refy += 25) {
      SCOPED_TRACE(testing::Message() << "attack " << attack << " ball y " << refy);
      // Distances to the goal line the side with the ball attacks.
      float deepest = L;
      for (int sel = 1; sel <= 4; ++sel) {
        float tx = 0, ty = 0;
        f.GetPlayerXY(sel, 0, refy, W, L, -attack, 0, tx, ty, 1, 1);
        deepest = std::min(deepest, L / 2 - attack * ty);
      }
      for (int sel : {9, 10}) {
        float tx = 0, ty = 0;
        f.GetPlayerXY(sel, 0, refy, W, L, attack, 1, tx, ty, 1, 1);
        EXPECT_GE(L / 2 - attack * ty, deepest) << "selection number " << sel;
      }
    }
  }
}
