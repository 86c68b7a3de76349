// The choose-nation screen: the 32 nations as flag buttons in eight group panels of four. For
// a tournament the first flag clicked is the user's nation; for a quick match the user picks
// side 1 and side 2 (OK draws the missing picks) and the kit screen follows. Type globals and
// type functions only.
#pragma once

class TButton;
class TCanvas;
class TLabel;
class TPanel;

struct TScreen_ChooseNation {
  static TLabel* lbl_Footer;        // the quick match's pairing; empty in a tournament
  static TButton* btn_Cancel;
  static TButton* btn_OK;           // shown only for a quick match
  static TPanel* pan_nation[8];     // entry g-1 is group panel g
  static TLabel* lbl_Group[8];
  static TLabel* lbl_Team[32];      // entry i is nation id i+1
  static TButton* btn_Team[32];     // the flags, made in code; entry i is nation id i+1
  static TCanvas* can_Title;
  static int teamid1;               // side 1's pick, 0 none
  static int teamid2;               // side 2's pick, 0 none; set only after teamid1
  static int quickmatch;            // 1 a quick match, 0 a tournament

  static int SetUp();
  static int SetUpScreen(int quickmatch);   // 0 a tournament, 1 a quick match
  static int ChooseTeam(int index);
  static int UpdateFooter();
  static int ButtonCancel();
  static int ButtonOK();
  static int DoTitle();
};
