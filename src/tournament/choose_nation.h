// The choose-nation screen: the user's nation for a tournament or two nations for a quick
// match (type globals and type functions).
#pragma once

class TButton;

struct TScreen_ChooseNation {
  static TButton* btn_Cancel;
  static TButton* btn_OK;
  static TButton* btn_Team[32];
  static int SetUp();
  static int SetUpScreen(int quickmatch);   // 0 a tournament, 1 a quick match
  static int ChooseTeam(int index);
  static int ButtonCancel();
  static int ButtonOK();
};
