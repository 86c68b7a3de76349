// The modal message box: a localised Yes/No question (mode 1) or an OK notice (mode 0) over the
// current screen; DoMessage returns 1 for Yes or OK and 0 for No.
#pragma once
#include <functional>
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
  // Tests: called at each pass of the box's loop, before its frame, with the pass's number from
  // 0 (to take the question's picture and answer it as a player would, through the window).
  static std::function<void(int pass)> passHook;
  // Tests: the globals back to null, the flag to 0 and no pass hook.
  static void ResetForTests();
};
