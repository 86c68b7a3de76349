// Tests: the gadget references of the tournament screens back to null.
#include "tournament/tournament_screens.h"

void ResetTournamentScreensForTests() {
  TScreen_ChooseNation::btn_Cancel = TScreen_ChooseNation::btn_OK = nullptr;
  for (TButton*& b : TScreen_ChooseNation::btn_Team) b = nullptr;
  TScreen_ChooseKits::btn_P1 = TScreen_ChooseKits::btn_P2 = TScreen_ChooseKits::btn_ChangeKits = nullptr;
  TScreen_ChooseKits::btn_Cancel = TScreen_ChooseKits::btn_OK = nullptr;
  TScreen_Tactics::btn_Cancel = TScreen_Tactics::btn_OK = nullptr;
  for (TButton*& b : TScreen_Tactics::btn_Tactics) b = nullptr;
  TScreen_Groups::ResetForTests();
  TScreen_KnockOut::ResetForTests();
}
