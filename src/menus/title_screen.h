// The title menu: new game, load game, quick game, the replay list, options and the exit
// button (type globals and type functions). Its state lives in three gadget properties: Load
// Game's alpha (1.0 when a saved tournament was there when the menu was last shown, else 0.5),
// the replay list panel's hidden flag and the list's rows with their selection.
#pragma once

class TButton;
class TPanel;
class TTable;

struct TScreen_Start {
  static TPanel* pan_ExitGame;
  static TButton* btn_ExitGame;
  static TPanel* pan_Start;
  static TButton* btn_NewGame;
  static TButton* btn_LoadGame;
  static TButton* btn_QuickGame;
  static TButton* btn_StartOptions;
  static TButton* btn_Replays;
  static TButton* btn_LoadUp;
  static TButton* btn_LoadDown;
  static TButton* btn_Load;
  static TButton* btn_Delete;
  static TPanel* pan_Load;
  static TTable* tbl_Load;

  static int SetUp();
  static int SetUpScreen();
  static int NewGame();
  static int LoadGame();
  static int QuickGame();
  static int ButtonStartOptions();
  static int ButtonReplays();
  static int ButtonLoadUp();
  static int ButtonLoadDown();
  static int ButtonLoad();
  static int ButtonDelete();
  static void ResetForTests();
};
