// The groups screen of the tournament with the footer it shares with the knock-out screen
// (type globals and type functions).
#pragma once

class TButton;

struct TScreen_Groups {
  static TButton* btn_Groups1;
  static TButton* btn_Groups2;
  static TButton* btn_KnockOut;
  static TButton* btn_Exit;
  static TButton* btn_OK;
  static int grouplist;   // the group page shown: 0 groups 1-4, 1 groups 5-8
  static int SetUp();
  static int SetUpScreen(int page);
  static int ButtonExit();
  static int ButtonOK();
};
