// The groups screen, the hub of a tournament: four of the eight groups a page (page 0 groups
// 1-4, page 1 groups 5-8), each with its table in table order and the two fixtures of the
// current matchday with their flags. Its footer (page buttons, knock-out, Save and Exit, ">>")
// is shared with the knock-out screen; ">>" moves the tournament on by one step.
#pragma once

class TButton;
class TCanvas;
class TLabel;
class TPanel;
class TTable;
struct TNation;

struct TScreen_Groups {
  static TPanel* pan_Group[4];
  static TTable* tbl_Group[4];
  static TLabel* lbl_Fix1[4];
  static TLabel* lbl_Fix2[4];
  static TCanvas* can_Group[4];   // over each whole group panel: title and flags
  static TCanvas* can_Title;
  static TButton* btn_Groups1;
  static TButton* btn_Groups2;
  static TButton* btn_KnockOut;
  static TButton* btn_Exit;
  static TButton* btn_OK;
  static int grouplist;   // the group page shown: 0 groups 1-4, 1 groups 5-8
  // The engine file's "fixturesimtime", milliseconds (0..10000), read by SetUp. Nothing in the
  // game acts on it: the fixtures are simulated at the press of ">>".
  static int fixturesimtime;

  static int SetUp();
  // SetUp's read of fixturesimtime; 0 when the engine file lacks it.
  static void ReadFixtureSimTime();
  // Shows and refreshes the screen at a page; negative: the user's page during the group
  // matchdays, the knock-out screen from the round of 16 on.
  static int SetUpScreen(int page);
  static int DoGroupCanvas1();
  static int DoGroupCanvas2();
  static int DoGroupCanvas3();
  static int DoGroupCanvas4();
  // The small flags of the group's fixtures of the current stage.
  static int DrawFixtureFlags(int group);
  static int UpdateTables();
  static int AddNationToTable(TTable* table, const TNation& nation);
  static int UpdateFixtureLabels();
  static int ButtonExit();
  static int ButtonOK();
  // "Save and Exit" with ">>" shown, or "Exit" with ">>" hidden once the tournament is over.
  static int CheckButtonText();
  static int DoTitle();

  // Tests: every gadget reference back to null, page 0 and no fixturesimtime.
  static void ResetForTests();
};
