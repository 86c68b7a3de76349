/*
 * Collects the user's choice of nations and starts a quick match or a tournament with it. SetUp
 * builds the flag buttons once, and SetUpScreen then clears the picks for each visit. ChooseTeam
 * fills teamid1 before teamid2, ButtonCancel takes them back in reverse, and ButtonOK draws what
 * is still open and moves on. Zero means no pick, so nation ids start at 1 while the gadget arrays
 * start at 0. A handler that changes a pick and stays on the screen must call UpdateFooter to show
 * it.
 */
#include "tournament/choose_nation.h"

#include <string>

#include "assets/sound_catalogue.h"
#include "platform/audio.h"
#include "platform/gui/gui.h"
#include "platform/language.h"
#include "platform/system.h"
#include "shell/shell.h"
#include "tournament/choose_kits.h"
#include "nations/fixture.h"
#include "tournament/groups_screen.h"
#include "nations/nation.h"
#include "nations/profile.h"
#include "tournament/screen_look.h"

using Screen = TScreen_ChooseNation;

TLabel* Screen::lbl_Footer = nullptr;
TButton* Screen::btn_Cancel = nullptr;
TButton* Screen::btn_OK = nullptr;
TPanel* Screen::pan_nation[8] = {};
TLabel* Screen::lbl_Group[8] = {};
TLabel* Screen::lbl_Team[32] = {};
TButton* Screen::btn_Team[32] = {};
TCanvas* Screen::can_Title = nullptr;
int Screen::teamid1 = 0;
int Screen::teamid2 = 0;
int Screen::quickmatch = 0;

namespace {

std::string Num(int n) { return std::to_string(n); }

// The nation's name; empty when the table lacks the id.
std::string NationName(int id) {
  const TNation* nation = TNation::GetNationById(id);
  return nation ? nation->name : std::string();
}

// The flag stands at the panel's left edge, 7 pixels above the top of its nation's name.
void MakeFlagButton(int index, TPanel* panel, const TLabel* name) {
  const int y = static_cast<int>(name->gY - 7.0f);
  // Made without a picture; SetUp gives it the flag once all the panels exist.
  Screen::btn_Team[index] = CreateImageButton("btn_Team" + Num(index), "", 9, static_cast<float>(y),
                                              42, 30, panel);
}

void SetUpGroupPanel(int g) {
  const std::string panel = "pan_nations" + Num(g);
  Screen::pan_nation[g - 1] = FetchGadget<TPanel>(panel);
  Screen::lbl_Group[g - 1] = FetchGadget<TLabel>(panel + "/lbl_title");
  Screen::lbl_Group[g - 1]->SetText(GetLocaleText("Group") + " " + Num(g));
  for (int n = 1; n <= 4; ++n) {
    // Four nations to a panel in id order: panel 3, row 2 gives entry 9, which is nation id 10.
    const int i = 4 * (g - 1) + n - 1;
    Screen::lbl_Team[i] = FetchGadget<TLabel>(panel + "/lbl_team" + Num(n));
    Screen::lbl_Team[i]->SetText(NationName(i + 1));
    MakeFlagButton(i, Screen::pan_nation[g - 1], Screen::lbl_Team[i]);
  }
}

// A uniformly random nation id other than `other` (0 excludes nothing).
int RandomNation(int other) {
  // Drawing again on a clash keeps the remaining nations equally likely, which moving on to the
  // next id would not.
  int id = Rand(1, 32);
  while (id == other) id = Rand(1, 32);
  return id;
}

}  // namespace

int Screen::SetUp() {
  lbl_Footer = FetchGadget<TLabel>("pan_footernations/lbl_footer");
  btn_Cancel = FetchGadget<TButton>("pan_footernations/btn_cancel");
  btn_OK = FetchGadget<TButton>("pan_footernations/btn_ok");
  MakeBackButton(btn_Cancel);
  MakeForwardButton(btn_OK);
  for (int g = 1; g <= 8; ++g) SetUpGroupPanel(g);
  // Must follow the panel loop, which creates the buttons. A nation missing from the table leaves
  // its button without a flag.
  for (int i = 0; i < 32; ++i) {
    const TNation* nation = TNation::GetNationById(i + 1);
    if (nation) btn_Team[i]->SetImage(nation->imgFlagSmall);
  }
  can_Title = SetUpTitleCanvas("pan_headernations/can_title", DoTitle);
  return 0;
}

int Screen::SetUpScreen(int quick) {
  SetScreen("screen_choosenation", 1);
  // Set before UpdateFooter, which reads it to show or hide the OK button.
  quickmatch = quick;
  teamid1 = 0;
  teamid2 = 0;
  UpdateFooter();
  return 0;
}

// Once both picks are made, a further click changes nothing; the user must cancel one first.
int Screen::ChooseTeam(int index) {
  const int id = index + 1;
  if (teamid1 == 0) {
    teamid1 = id;
    // In a tournament the first flag is the user's nation: it starts at once.
    if (quickmatch == 0) ButtonOK();
  } else if (teamid2 == 0) {
    // A nation cannot meet itself: the click is refused with a sound and the first pick stands.
    if (id == teamid1) {
      PlaySound(snd_Cancel, chn_Interface);
      return 0;
    }
    teamid2 = id;
  }
  UpdateFooter();
  return 0;
}

int Screen::UpdateFooter() {
  // Appended rather than added: g++ 12 warns falsely (-Wrestrict) on " " + text in release.
  std::string versus = " ";
  versus += GetLocaleText("tla_versus");
  versus += " ";
  std::string text;
  if (teamid1 > 0 && teamid2 > 0) {
    text = NationName(teamid1) + versus + NationName(teamid2);
  } else if (teamid1 > 0) {
    text = NationName(teamid1) + versus + "?";
  } else {
    text = GetLocaleText("Team") + " 1 v " + GetLocaleText("Team") + " 2";
  }
  btn_OK->Show();
  // A tournament needs neither pairing nor OK, because the first flag clicked moves on by itself.
  if (quickmatch == 0) {
    text.clear();
    btn_OK->Hide();
  }
  lbl_Footer->SetText(text);
  return 0;
}

int Screen::ButtonCancel() {
  // Undoes one step per press: with 5 and 9 picked, the first press drops 9, the second drops 5
  // and the third leaves for the title menu.
  if (teamid2 > 0) {
    teamid2 = 0;
    UpdateFooter();
  } else if (teamid1 > 0) {
    teamid1 = 0;
    UpdateFooter();
  } else {
    ShowTitleMenu();
  }
  return 0;
}

int Screen::ButtonOK() {
  if (teamid1 == 0) teamid1 = RandomNation(0);
  // Drawn after side 1 is settled, so that its nation can be excluded, whether it was picked or
  // drawn.
  if (teamid2 == 0) teamid2 = RandomNation(teamid1);
  if (quickmatch == 1) {
    TFixture* fixture = TFixture::New();
    // Both ids must be in place before the kit screen opens, as it looks up the nations at once.
    fixture->hometeam = teamid1;
    fixture->awayteam = teamid2;
    // Side 1 starts as human and side 2 as computer; the kit screen lets the user change both.
    TScreen_ChooseKits::SetUpScreen(fixture, 1, 0);
  } else {
    // The profile must exist first, since the groups screen picks its page from the user's nation.
    gMyProfile = TProfile::Create(teamid1);
    TScreen_Groups::SetUpScreen(-1);
  }
  return 0;
}

int Screen::DoTitle() {
  DrawScreenTitle(quickmatch == 1 ? GetLocaleText("Choose Nations") : GetLocaleText("Choose Nation"));
  return 0;
}
