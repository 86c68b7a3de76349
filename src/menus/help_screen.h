// The help pop-up: over the screen on view it shows that screen's help pages (help_page.h)
// with a page label, previous and next buttons and OK, and runs a modal loop until OK or
// Escape closes it. The pause menu's Help button opens it.
#pragma once

class TPanel;
class TLabel;
class TButton;
class TCanvas;

struct TScreen_Help {
  static TPanel* pan_HelpFore;
  static TLabel* lbl_Help_PageNo;
  static TButton* btn_Help_Prev;
  static TButton* btn_Help_Ok;
  static TButton* btn_Help_Next;
  static TCanvas* can_Help;

  // Fetches the pop-up's gadgets and makes the canvas draw the pages.
  static int SetUp();
  // Opens the pop-up for the current screen and returns when it has closed.
  static int DoHelp();
  static void ResetForTests();
};
