// The title menu, the pause menu and the help pop-up (type globals and type functions). Only
// what the main loop and menu shell use is declared so far.
#pragma once
#include "platform/image.h"

class TButton;
class TPanel;
class TTable;

struct TScreen_Start {
  static TButton* btn_ExitGame;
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

struct TScreen_Pause {
  static TButton* btn_Quit;
  static TButton* btn_Options;
  static TButton* btn_Tactics;
  static TButton* btn_Help;
  static TButton* btn_Continue;
  static int pausetime;      // gGameTime when the match was paused
  static ImagePtr img_Pause; // the match frame grabbed when pausing

  static int SetUp();
  static int CheckPause();
  static int PauseEngine(int on);
  static int RenderPause();
  static int Options();
  static int Quit();
  static void ResetForTests();
};

struct TScreen_Help {
  static TPanel* pan_HelpFore;
  static int SetUp();
  static int DoHelp();
  static void ResetForTests();
};
