// The kit and controller screen before every match played on the pitch (type globals and type
// functions).
#pragma once

class TButton;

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
