// The tactics screen: a human side's formation, chosen or dragged into shape (type globals and
// type functions).
#pragma once

class TButton;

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
