// The modal message box: a localised Yes/No question (mode 1) or an OK notice (mode 0) over the
// current screen; DoMessage returns 1 for Yes or OK and 0 for No.
#pragma once
#include <string>

class TPanel;
class TLabel;
class TButton;
class TTextField;

struct TMessageBox {
  static TPanel* pan_MessageBoxBack;   // invisible layer over the window, shared with the help
  static TPanel* pan_MessageBoxFore;
  static TLabel* lbl_MessageBox_Description;
  static TButton* btn_MessageBox_Yes;
  static TButton* btn_MessageBox_No;
  static TTextField* txt_MessageBox_Txt;
  static int bMessageBoxIsUp;          // 1 while a message box or the help pop-up is up

  static int SetUp();
  static int DoMessage(const std::string& key, int mode, const std::string& item,
                       const std::string& yes, const std::string& no, const std::string& amount,
                       int withTextField);
  // Tests: the globals back to null and the flag to 0.
  static void ResetForTests();
};
