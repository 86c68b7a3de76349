// The nation table and the tournament and match set-up screens (type globals and type
// functions). Only what the main loop and menu shell use is declared so far.
#pragma once

#include "tournament/nation.h"

class TButton;

struct TScreen_ChooseNation {
  static TButton* btn_Cancel;
  static TButton* btn_OK;
  static TButton* btn_Team[32];
  static int SetUp();
  static int ChooseTeam(int index);
  static int ButtonCancel();
  static int ButtonOK();
};

struct TScreen_ChooseKits {
  static TButton* btn_P1;
  static TButton* btn_P2;
  static TButton* btn_ChangeKits;
  static TButton* btn_Cancel;
  static TButton* btn_OK;
  static int SetUp();
  static int ButtonP1();
  static int ButtonP2();
  static int ButtonChangeKit();
  static int ButtonCancel();
  static int ButtonOK();
};

struct TScreen_Tactics {
  static TButton* btn_Cancel;
  static TButton* btn_OK;
  static TButton* btn_Tactics[14];
  static int SetUp();
  static int SetUpScreen(int team);
  static int ButtonTactics(int n);
  static int ButtonCancel();
  static int ButtonOK();
};

struct TScreen_Groups {
  static TButton* btn_Groups1;
  static TButton* btn_Groups2;
  static TButton* btn_KnockOut;
  static TButton* btn_Exit;
  static TButton* btn_OK;
  static int SetUp();
  static int SetUpScreen(int page);
  static int ButtonExit();
  static int ButtonOK();
};

struct TScreen_KnockOut {
  static int SetUp();
  static int SetUpScreen();
};

// Tests: every gadget reference of these screens back to null.
void ResetTournamentScreensForTests();
