// Formation grid, its labels and queries, the fourteen names, and the tactics files.
#include "team/formation.h"

#include <cstdint>
#include <vector>

#include "core/settings.h"
#include "match/match_state.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"
#include "presentation/pitch.h"
#include "core/folders.h"

float& TFormation::formationheight = gMatch.formation.formationheight;
float& TFormation::formationwidth = gMatch.formation.formationwidth;
float& TFormation::withoutballformationwidth = gMatch.formation.withoutballformationwidth;
float& TFormation::formationdepth = gMatch.formation.formationdepth;
float& TFormation::wideplayerpush = gMatch.formation.wideplayerpush;
float& TFormation::formationxshift = gMatch.formation.formationxshift;
float& TFormation::withoutballformationxshift = gMatch.formation.withoutballformationxshift;
float& TFormation::formationyshift = gMatch.formation.formationyshift;
std::string TFormation::strPOSGK = "GK";
std::string TFormation::strPOSD = "D";
std::string TFormation::strPOSDM = "DM";
std::string TFormation::strPOSM = "M";
std::string TFormation::strPOSAM = "AM";
std::string TFormation::strPOSF = "F";

namespace {

const char* const kEngineFile = "Settings/Engine.ini";

// A divisor key read as 0 (missing, or written so) would spread NaN through every target, and
// one near 0 would spread a grid far beyond the int range of its offsets: 0 takes the safe
// value, anything else is held within 1..100 (a row or column per pitch length at most, a
// hundred at least).
void ReadDivisor(float& value, const char* key, float safe) {
  value = LoadVariable(kEngineFile, key, 0, 100);
  if (value > 0) {
    if (value < 1) value = 1;
    return;
  }
  AppLog(std::string("Formation key ") + key + " is 0; using " + std::to_string(static_cast<int>(safe)));
  value = safe;
}

std::string TacticsFileName(const std::string& name) { return name + ".tac"; }

// The labels of the grid's rows. Copied from strings (not assigned from literals), which also
// keeps g++ 12 from a false -Wrestrict warning on one-letter literals.
void SetPositionLabels() {
  static const std::string kGK = "GK", kD = "D", kDM = "DM", kM = "M", kAM = "AM", kF = "F";
  TFormation::strPOSGK = kGK;
  TFormation::strPOSD = kD;
  TFormation::strPOSDM = kDM;
  TFormation::strPOSM = kM;
  TFormation::strPOSAM = kAM;
  TFormation::strPOSF = kF;
}

}  // namespace

TFormation::TFormation() {
  for (int cell : {0, 2, 4, 6, 14, 16, 18, 20, 30, 32}) m_TacPos[size_t(cell)] = 1;
}

int TFormation::SetUp() {
  ReadDivisor(formationheight, "formationheight", 9);
  ReadDivisor(formationwidth, "formationwidth", 12);
  ReadDivisor(withoutballformationwidth, "withoutballformationwidth", 15);
  formationdepth = LoadVariable(kEngineFile, "formationdepth", 0, 10000);
  wideplayerpush = LoadVariable(kEngineFile, "wideplayerpush", 0, 10000);
  ReadDivisor(formationxshift, "formationxshift", 2);
  ReadDivisor(withoutballformationxshift, "withoutballformationxshift", 4);
  ReadDivisor(formationyshift, "formationyshift", 2);
  if (TPitch::sideline <= 0 || TPitch::goalline <= 0)
    AppLog("Pitch size is 0; formations are laid on a pitch of one unit");
  SetPositionLabels();
  return 0;
}

std::unique_ptr<TFormation> TFormation::Create(int index) {
  auto formation = std::make_unique<TFormation>();
  const std::string tacticname = GetStringTacticName(index);
  formation->LoadTactics(tacticname);
  // Keeping the name means an edited custom formation is saved under its own file, never ".tac".
  if (formation->name.empty()) formation->name = tacticname;
  return formation;
}

int TFormation::UpdateLabels() {
  m_Defenders = m_DefensiveMidfielders = m_Midfielders = m_AttackingMidfielders = m_Attackers = 0;
  for (int i = 0; i < kCells; ++i) {
    std::string& label = m_TacLabel[size_t(i)];
    const int row = GetRow(i);
    label = row == 4 ? strPOSF : row == 3 ? strPOSAM : row == 2 ? strPOSM : row == 1 ? strPOSDM : strPOSD;
    if (m_TacPos[size_t(i)] == 1) {
      if (label == strPOSF) ++m_Attackers;
      else if (label == strPOSAM) ++m_AttackingMidfielders;
      else if (label == strPOSM) ++m_Midfielders;
      else if (label == strPOSDM) ++m_DefensiveMidfielders;
      else if (label == strPOSD) ++m_Defenders;
    }
    const int col = i % kColumns;
    label += col <= 1 ? "L" : col <= 4 ? "C" : "R";
  }
  return 0;
}

namespace {

constexpr int kOutfieldPlayers = 10;
constexpr int kDefaultTactic = 8;        // "4-4-2 A", the shape the custom tactics start from
constexpr int kFirstCustomTactic = 12;   // "Custom 1"
constexpr int kLastTactic = 14;

// A tactic places at most the ten outfield players. A file that places more (eleven lines of
// "1", and the cells it does not reach keep theirs) keeps the first ten in cell order: those
// are the ones a match gives selection numbers to, so a side plays as it did, and the tactics
// screen shows no more players than take the pitch. A built-in tactic of fewer is left as
// read; a custom one is made again (LoadTactics).
void KeepAtMostTenPlayers(std::array<int, TFormation::kCells>& cells, const std::string& file) {
  int placed = 0;
  for (int& cell : cells) {
    if (cell != 1) continue;
    if (++placed > kOutfieldPlayers) cell = 0;
  }
  if (placed > kOutfieldPlayers)
    AppLog("Tactics " + file + " places " + std::to_string(placed) + " players: the first ten kept");
}

// The user's own tactics, the ones the tactics screen edits.
bool IsCustomTactic(const std::string& tacticname) {
  for (int index = kFirstCustomTactic; index <= kLastTactic; ++index)
    if (tacticname == TFormation::GetStringTacticName(index)) return true;
  return false;
}

}  // namespace

int TFormation::LoadTactics(const std::string& tacticname) {
  AppLog("Loading Tactics:" + TacticsFileName(tacticname));
  std::string path = gAppLoc + "Media/Tactics/" + TacticsFileName(tacticname);
  if (FileType(path) != 1) path = gSaveLoc + "Tactics/" + TacticsFileName(tacticname);
  StreamPtr stream = ReadFile(path);
  if (!stream) {
    AppLog("Cannot find tactics: " + TacticsFileName(tacticname));
    if (IsCustomTactic(tacticname)) MakeCustomTacticAgain(tacticname);
    return 0;
  }
  name = tacticname;
  int ones = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    if (stream->Eof() || ones >= 11) continue;   // cells not supplied keep their value
    int& value = m_TacPos[size_t(cell)];
    value = TextToInt(stream->ReadLine());
    if (value == 1) ++ones;
    else value = 0;
  }
  CloseStream(stream);
  // Counted in the file alone: the cells it leaves keep another tactic's players.
  if (ones < kOutfieldPlayers && IsCustomTactic(tacticname)) {
    AppLog("Tactics " + TacticsFileName(tacticname) + " places " + std::to_string(ones) + " players");
    MakeCustomTacticAgain(tacticname);
    return 0;
  }
  KeepAtMostTenPlayers(m_TacPos, TacticsFileName(tacticname));
  UpdateLabels();
  return 0;
}

// A custom tactic the user cannot repair on screen (the screen only moves players) is made
// again as the first start makes it, from the default tactic; on disk too when the folder lets
// it be written, so the next reading finds it whole.
void TFormation::MakeCustomTacticAgain(const std::string& tacticname) {
  TFormation shape;
  shape.LoadTactics(GetStringTacticName(kDefaultTactic));
  m_TacPos = shape.m_TacPos;
  name = tacticname;
  UpdateLabels();
  AppLog("Tactics " + TacticsFileName(tacticname) + " made again from " +
         TacticsFileName(GetStringTacticName(kDefaultTactic)));
  SaveTactics();
}

int TFormation::SaveTactics() {
  AppLog("Saving Tactics:" + TacticsFileName(name));
  const std::string path = gSaveLoc + "Tactics/" + TacticsFileName(name);
  if (name.empty()) {
    AppLog("Cannot save tactics: " + TacticsFileName(name));
    return -1;
  }
  std::vector<uint8_t> bytes;
  int ones = 0;
  for (int cell = 0; cell < kCells && ones < 11; ++cell) {
    for (char ch : std::to_string(m_TacPos[size_t(cell)])) bytes.push_back(static_cast<uint8_t>(ch));
    bytes.push_back('\r');
    bytes.push_back('\n');
    if (m_TacPos[size_t(cell)] == 1) ++ones;
  }
  if (!ReplaceFileSafely(path, bytes)) {
    AppLog("Cannot save tactics: " + TacticsFileName(name));
    return -1;
  }
  return 0;
}

int TFormation::GetCol(int cell) { return cell % kColumns; }

int TFormation::GetRow(int cell) {
  if (cell >= 28) return 4;
  if (cell >= 21) return 3;
  if (cell >= 14) return 2;
  if (cell >= 7) return 1;
  return 0;
}

int TFormation::CellFromSelectionNo(int selectionno) const {
  int count = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    if (m_TacPos[size_t(cell)] == 1 && ++count == selectionno) return cell;
  }
  return -1;
}

int TFormation::GetRowFromSelectionNo(int selectionno) const {
  const int cell = CellFromSelectionNo(selectionno);
  return cell < 0 ? -1 : GetRow(cell);
}

int TFormation::GetColFromSelectionNo(int selectionno) const {
  const int cell = CellFromSelectionNo(selectionno);
  return cell < 0 ? -1 : GetCol(cell);
}

int TFormation::GetPosFromSelectionNo(int selectionno) const {
  if (selectionno == 0) return 0;
  const int cell = CellFromSelectionNo(selectionno);
  return cell < 0 ? -1 : GetRow(cell) + 1;
}

int TFormation::GetSideFromSelectionNo(int selectionno) const {
  if (selectionno == 0) return 0;
  const int cell = CellFromSelectionNo(selectionno);
  if (cell < 0) return 0;
  const int col = GetCol(cell);
  return col <= 1 ? 1 : col <= 4 ? 2 : 3;
}

int TFormation::GetSelectionNoFromSeg(int cell, int direction) const {
  if (direction == -1) cell = kCells - 1 - cell;
  if (cell < 0 || cell >= kCells) return -1;
  int count = 0;
  for (int i = 0; i <= cell; ++i)
    if (m_TacPos[size_t(i)] == 1) ++count;
  return m_TacPos[size_t(cell)] == 1 ? count : -1;
}

std::string TFormation::GetStringTacticName(int index) {
  static const char* const kNames[] = {"3-4-3",   "3-5-2 A", "3-5-2 B",  "4-2-2-2", "4-2-4",
                                       "4-3-3",   "4-4-1-1", "4-4-2 A",  "4-4-2 B", "4-5-1",
                                       "5-3-2",   "Custom 1", "Custom 2", "Custom 3"};
  if (index < 1 || index > 14) return "4-4-2 A";
  return kNames[index - 1];
}
