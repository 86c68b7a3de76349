// The tactics screen: one human side's formation on a small pitch, one of fourteen tactics to
// pick, and the three custom tactics rearranged by dragging players between the 35 cells of
// the formation grid. Shown before a match for each human side, and from the pause menu during
// one. Type globals and type functions only.
//
// The grid on the canvas: cell c = row * 7 + column; its point is x = 109 + 64 * column,
// y = 345 - 72 * row, so row 0 (defenders) lies lowest, nearest the side's own goal.
#pragma once
#include <memory>
#include <string>

#include "platform/image.h"

class TButton;
class TCanvas;
class TPanel;
struct TFormation;

struct TScreen_Tactics {
  static int team;                 // the side shown: 1 or 2; 0 before the first showing
  static int tactics1, tactics2;   // tactic 1..14 chosen for each side; 0 before
  static std::unique_ptr<TFormation> formation;   // the formation shown and edited
  static int grabbing;             // cell of the player held by the pointer, -1 none
  static int changesmade;          // 1 once a player was moved since set-up or a pick
  static int nearestslot;          // DoTactics' own: the cell nearest the pointer, -1 none
  static ImagePtr imgTag;          // the side's kit picture, handle at its centre
  static ImagePtr imgTacticsPitch;
  static TButton* btn_Cancel;
  static TButton* btn_OK;
  static TButton* btn_Tactics[14];   // entry i is tactic i + 1
  static TPanel* pan_Tactics;
  static TCanvas* can_Tactics;
  static TCanvas* can_Title;

  static int SetUp();
  static int SetUpScreen(int side);
  static int UpdateTitle();
  static int ButtonCancel();
  static int ButtonOK();
  static int ButtonTactics(int n);
  static int DoTactics();
  static int DoTitle();
  // The title for a nation and a tactic's name, worded as the current language orders them.
  static std::string TitleText(const std::string& nation, const std::string& tactic);

  // The canvas point of a grid cell.
  static int CellX(int cell);
  static int CellY(int cell);
};
