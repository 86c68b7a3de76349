// Tests: every type global of the tournament screens back to its value at program start.
#include "presentation/kit.h"
#include "team/formation.h"
#include "tournament/tournament_screens.h"

namespace {

void ResetChooseNation() {
  using N = TScreen_ChooseNation;
  N::lbl_Footer = nullptr;
  N::btn_Cancel = N::btn_OK = nullptr;
  N::can_Title = nullptr;
  // The loop variables are references to the pointers, so each assignment clears the array's own
  // entry; a plain pointer would only change a copy.
  for (TPanel*& p : N::pan_nation) p = nullptr;
  for (TLabel*& l : N::lbl_Group) l = nullptr;
  for (TLabel*& l : N::lbl_Team) l = nullptr;
  for (TButton*& b : N::btn_Team) b = nullptr;
  N::teamid1 = N::teamid2 = N::quickmatch = 0;
}

void ResetChooseKits() {
  using K = TScreen_ChooseKits;
  K::btn_P1 = K::btn_P2 = K::btn_ChangeKits = K::btn_Cancel = K::btn_OK = nullptr;
  K::can_Title = K::can_Kit1 = K::can_Kit2 = nullptr;
  K::pan_Kits = nullptr;
  K::fixture = nullptr;
  K::kitorder = K::p1 = K::p2 = 0;
  K::nation1 = K::nation2 = nullptr;
  K::imgKit1 = K::imgKit2 = nullptr;
  K::kit1 = K::kit2 = nullptr;
}

void ResetTactics() {
  using T = TScreen_Tactics;
  T::team = T::tactics1 = T::tactics2 = T::changesmade = 0;
  // -1 stands for no cell, because 0 is a real cell of the grid: with grabbing at 0, GrabOrDrop
  // would take a player as already held.
  T::grabbing = T::nearestslot = -1;
  // The formation is owned through a unique_ptr, so this also frees it; DoTactics then draws the
  // bare pitch and stops.
  T::formation.reset();
  T::imgTag = T::imgTacticsPitch = nullptr;
  T::btn_Cancel = T::btn_OK = nullptr;
  for (TButton*& b : T::btn_Tactics) b = nullptr;
  T::pan_Tactics = nullptr;
  T::can_Tactics = T::can_Title = nullptr;
}

}  // namespace

void ResetTournamentScreensForTests() {
  ResetChooseNation();
  ResetChooseKits();
  ResetTactics();
  // These two screens clear their own references, so a gadget added to either belongs in its
  // ResetForTests.
  TScreen_Groups::ResetForTests();
  TScreen_KnockOut::ResetForTests();
}
