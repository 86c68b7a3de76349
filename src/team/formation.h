// The formations the sides line up in: a grid of 5 rows by 7 columns in which the ten outfield
// players stand, one per occupied cell, read from and written to tactics files (".tac"), and
// the placing of one player around the ball (GetPlayerXY).
//
// Cells are numbered row * 7 + column, 0..34. Row 0 (defenders) lies nearest the side's own
// goal, row 4 (forwards) farthest; columns 0-1 are the left, 2-4 the centre, 5-6 the right.
// Selection number n (1..10) belongs to the n-th occupied cell counted from cell 0.
//
// Tactics file: one line per cell in cell order, "1" occupied, "0" empty, CR LF line ends; it
// ends after cell 34 or right after the line of the 11th "1". Built-in files lie in the
// application data folder's "Media/Tactics/", the user's in the user data folder's "Tactics/";
// reading prefers the built-in folder, writing always goes to the user's.
#pragma once
#include <array>
#include <memory>
#include <string>

struct TFormation {
  static constexpr int kCells = 35;
  static constexpr int kColumns = 7;

  std::string name;                  // also the base name of its tactics file
  int m_Defenders = 0;               // occupied cells per row, from UpdateLabels
  int m_DefensiveMidfielders = 0;
  int m_Midfielders = 0;
  int m_AttackingMidfielders = 0;
  int m_Attackers = 0;
  std::array<int, kCells> m_TacPos{};          // 1 a player stands there, 0 empty
  std::array<std::string, kCells> m_TacLabel;  // row code followed by "L", "C" or "R"

  // The engine file's shape values (Settings/Engine.ini), each 0..10000; 0 before SetUp.
  static float& formationheight;            // rows per pitch length
  static float& formationwidth;             // columns per pitch width, with the ball
  static float& withoutballformationwidth;  // the same without it
  static float& formationdepth;             // rows the side drops toward its own goal
  static float& wideplayerpush;             // rows the wide players move forward
  static float& formationxshift;            // divisor of the pull toward the grid column
  static float& withoutballformationxshift;  // the same without the ball
  static float& formationyshift;            // divisor of the pull toward the grid row
  static std::string strPOSGK, strPOSD, strPOSDM, strPOSM, strPOSAM, strPOSF;

  // A new formation holds the default grid: a 4-4-2 in columns 0, 2, 4, 6.
  TFormation();

  // Once at start: the engine file's formation keys. A divisor read as 0 is replaced by a safe
  // value (with a log line), so the placing never divides by zero.
  static int SetUp();
  // A new formation loaded from the tactics file of that number's name. When the load fails
  // it keeps the default grid but still carries the name asked for.
  static std::unique_ptr<TFormation> Create(int index);
  int UpdateLabels();
  // Reads the tactics file of that name into the grid (cells the file does not reach keep
  // their value); a grid that then places more than ten players keeps the first ten in cell
  // order, with a log line. A custom tactic ("Custom 1" to "Custom 3") whose file cannot be
  // read or places fewer than ten players takes the default tactic's grid ("4-4-2 A") under its
  // own name and is written so to the user's folder (when it can be: the grid holds anyway).
  int LoadTactics(const std::string& tacticname);
  // Writes the grid to the user's "Tactics/" + name + ".tac" through a temporary file; refuses
  // an empty name. 0 when saved; -1 (and a log line) when not, the old file left whole.
  int SaveTactics();
  int GetSelectionNoFromSeg(int cell, int direction) const;
  static int GetCol(int cell);
  static int GetRow(int cell);
  int GetRowFromSelectionNo(int selectionno) const;
  int GetColFromSelectionNo(int selectionno) const;
  // The formation target of one outfield player around the reference point; see formation_xy.cpp.
  float GetPlayerXY(int selectionno, float refx, float refy, float pitchwidth, float pitchlength,
                    int direction, int possession, float& tx, float& ty, float widthfactor,
                    float lengthfactor) const;
  int GetPosFromSelectionNo(int selectionno) const;
  int GetSideFromSelectionNo(int selectionno) const;
  static std::string GetStringTacticName(int index);

 private:
  // The cell of the n-th occupied cell, or -1.
  int CellFromSelectionNo(int selectionno) const;
  void MakeCustomTacticAgain(const std::string& tacticname);
};

// The storage behind the globals of TFormation above, in their order (what each holds is said
// there). One is part of the match value (match/match_state.h); a new match starts from
// these values.
struct TFormationState {
  float formationheight = 0;
  float formationwidth = 0;
  float withoutballformationwidth = 0;
  float formationdepth = 0;
  float wideplayerpush = 0;
  float formationxshift = 0;
  float withoutballformationxshift = 0;
  float formationyshift = 0;
};
