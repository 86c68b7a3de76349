// The groups screen: its gadgets, the tables in table order, the fixture labels and flags of the
// matchday, and the footer's handlers.
#include "tournament/groups_screen.h"

#include <string>

#include "core/bitmap_fonts.h"
#include "core/drawing.h"
#include "core/settings.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/input.h"
#include "platform/language.h"
#include "platform/log.h"
#include "shell/message_box.h"
#include "shell/shell.h"
#include "nations/fixture.h"
#include "tournament/knockout_screen.h"
#include "nations/nation.h"
#include "nations/profile.h"
#include "tournament/screen_look.h"

TPanel* TScreen_Groups::pan_Group[4] = {};
TTable* TScreen_Groups::tbl_Group[4] = {};
TLabel* TScreen_Groups::lbl_Fix1[4] = {};
TLabel* TScreen_Groups::lbl_Fix2[4] = {};
TCanvas* TScreen_Groups::can_Group[4] = {};
TCanvas* TScreen_Groups::can_Title = nullptr;
TButton* TScreen_Groups::btn_Groups1 = nullptr;
TButton* TScreen_Groups::btn_Groups2 = nullptr;
TButton* TScreen_Groups::btn_KnockOut = nullptr;
TButton* TScreen_Groups::btn_Exit = nullptr;
TButton* TScreen_Groups::btn_OK = nullptr;
int TScreen_Groups::grouplist = 0;
int TScreen_Groups::fixturesimtime = 0;

namespace {

std::string Num(int n) { return std::to_string(n); }

// The user's nation, or null while no tournament is held.
const TNation* UserNation() {
  return gMyProfile ? TNation::GetNationById(gMyProfile->mynationid) : nullptr;
}

int Stage() { return gMyProfile ? gMyProfile->stage : 0; }

// The group panel k (1..4) shows on the page in view.
int GroupOfPanel(int k) { return TScreen_Groups::grouplist == 1 ? k + 4 : k; }

// A group panel's title, green for the user's group, and its fixtures' flags.
int DrawGroupCanvas(int k) {
  const int group = GroupOfPanel(k);
  const TNation* user = UserNation();
  const std::string colour = user && user->group == group ? "00FF00" : "FFFFFF";
  const double w = TScreen_Groups::can_Group[k - 1]->gW;
  DrawMyText(GetLocaleText("Group") + " " + Num(group), static_cast<float>(w / 2), 20, 1, 1,
             0.8f, 1.0f, colour, fnt_Medium);
  return TScreen_Groups::DrawFixtureFlags(group);
}

// A side's small flag, or the neutral flag while the side is not a known nation.
const ImagePtr& FlagOf(int nationid) {
  const TNation* n = TNation::GetNationById(nationid);
  return n && n->imgFlagSmall ? n->imgFlagSmall : TNation::imgFlag0;
}

void DrawFlag(int nationid, float x, float y) {
  const ImagePtr& flag = FlagOf(nationid);
  if (flag) DrawImageRect(flag, x, y, 28, 20, 0);
}

void SetFixtureLabel(TLabel* label, const TFixture& f) {
  label->HexTextColour(f.result != 0 ? "101010" : "FFFFFF");
  label->SetText(f.GetStringFixture());
}

}  // namespace

void TScreen_Groups::ReadFixtureSimTime() {
  fixturesimtime = static_cast<int>(LoadVariable("Settings/Engine.ini", "fixturesimtime", 0, 10000));
}

int TScreen_Groups::SetUp() {
  ReadFixtureSimTime();
  for (int k = 1; k <= 4; ++k) {
    const std::string panel = "pan_group" + Num(k);
    TPanel* p = pan_Group[k - 1] = FetchGadget<TPanel>(panel);
    tbl_Group[k - 1] = FetchGadget<TTable>(panel + "/tbl_group" + Num(k));
    lbl_Fix1[k - 1] = FetchGadget<TLabel>(panel + "/lbl_fix1");
    lbl_Fix2[k - 1] = FetchGadget<TLabel>(panel + "/lbl_fix2");
    // Made last, so it draws over the table and the labels without clearing them.
    can_Group[k - 1] = CreateCanvas("can_group" + Num(k - 1), 0, 0, static_cast<float>(static_cast<int>(p->gW)),
                                    static_cast<float>(static_cast<int>(p->gH)), p);
    can_Group[k - 1]->SetBackground(0);
  }
  can_Group[0]->SetDraw(DoGroupCanvas1);
  can_Group[1]->SetDraw(DoGroupCanvas2);
  can_Group[2]->SetDraw(DoGroupCanvas3);
  can_Group[3]->SetDraw(DoGroupCanvas4);
  btn_Groups1 = FetchGadget<TButton>("pan_footergroups/btn_groups1");
  btn_Groups2 = FetchGadget<TButton>("pan_footergroups/btn_groups2");
  btn_KnockOut = FetchGadget<TButton>("pan_footergroups/btn_knockout");
  btn_Exit = FetchGadget<TButton>("pan_footergroups/btn_exit");
  btn_OK = FetchGadget<TButton>("pan_footergroups/btn_ok");
  MakeForwardButton(btn_OK);
  btn_Exit->SetColour(255, 0, 0);
  can_Title = SetUpTitleCanvas("pan_headergroups/can_title", DoTitle);
  return 0;
}

int TScreen_Groups::SetUpScreen(int page) {
  AppLog("TScreen_Groups.SetUpScreen");
  SetScreen("screen_groups", 1);
  if (page >= 0) {
    grouplist = page;
  } else {
    if (Stage() > 3) return TScreen_KnockOut::SetUpScreen();
    const TNation* user = UserNation();
    grouplist = user && user->group > 4 ? 1 : 0;
  }
  btn_Groups1->SetAlpha(0.5f);
  btn_Groups2->SetAlpha(0.5f);
  btn_KnockOut->SetAlpha(0.5f);
  (grouplist == 0 ? btn_Groups1 : btn_Groups2)->SetAlpha(1.0f);
  UpdateTables();
  UpdateFixtureLabels();
  if (gMyProfile) gMyProfile->CheckFixtureProgression();
  return CheckButtonText();
}

int TScreen_Groups::DoGroupCanvas1() { return DrawGroupCanvas(1); }
int TScreen_Groups::DoGroupCanvas2() { return DrawGroupCanvas(2); }
int TScreen_Groups::DoGroupCanvas3() { return DrawGroupCanvas(3); }
int TScreen_Groups::DoGroupCanvas4() { return DrawGroupCanvas(4); }

int TScreen_Groups::DrawFixtureFlags(int group) {
  const int stage = Stage();
  float y = 163;
  for (const auto& f : TFixture::list) {
    if (f->stage != stage || f->group != group) continue;
    DrawFlag(f->hometeam, 10, y);
    DrawFlag(f->awayteam, 348, y);
    if (y > 163) break;
    y = 183;
  }
  return 0;
}

int TScreen_Groups::UpdateTables() {
  AppLog("UpdateTables");
  TNation::SortList(TNation::SORT_TABLE, true);
  for (TTable* t : tbl_Group) t->ClearItems();
  const int first = grouplist == 1 ? 5 : 1;
  for (const auto& n : TNation::list) {
    // Compared before subtracting: a group read from a data file may be any int.
    if (n->group < first || n->group > first + 3) continue;
    AddNationToTable(tbl_Group[n->group - first], *n);
  }
  const TNation* user = UserNation();
  for (TTable* t : tbl_Group) {
    for (int row = 0; row < 4; ++row) {
      if (row < 2) t->SetRowColour(row, 255, 255, 155);
      else t->SetRowColour(row, 255, 255, 205);
      t->SetRowTextColour(row, 0, 0, 0);
      if (user && row < t->CountItems() && t->GetText(row) == user->name) t->SetRowTextColour(row, 0, 192, 0);
    }
  }
  return 0;
}

int TScreen_Groups::AddNationToTable(TTable* table, const TNation& n) {
  const int row = table->AddItem(n.name);
  // The goal difference in wide arithmetic: a saved tournament keeps the counters small, the
  // nations file does not.
  const long long difference = static_cast<long long>(n.glsf) - n.glsa;
  const long long cells[] = {n.pld, n.won, n.drn, n.lst, n.glsf, n.glsa, difference, n.pts};
  for (int c = 0; c < 8; ++c) table->SetItemText(row, c + 1, std::to_string(cells[c]));
  return 0;
}

int TScreen_Groups::UpdateFixtureLabels() {
  AppLog("UpdateFixtureLabels");
  const int matchday = Stage() < 3 ? Stage() : 3;
  for (int k = 1; k <= 4; ++k) {
    const int group = GroupOfPanel(k);
    bool first = true;
    for (const auto& f : TFixture::list) {
      if (f->stage != matchday || f->group != group) continue;
      SetFixtureLabel(first ? lbl_Fix1[k - 1] : lbl_Fix2[k - 1], *f);
      first = false;
    }
  }
  return 0;
}

int TScreen_Groups::ButtonOK() {
  FlushMouse();
  FlushKeys();
  FlushJoy();
  if (gMyProfile) gMyProfile->PlayNextFixture();
  return 0;
}

int TScreen_Groups::ButtonExit() {
  // A save that failed must not look like one that worked: the player is told, the save he had
  // before is still there, and he chooses between leaving without saving and staying with his
  // tournament.
  if (gMyProfile && gMyProfile->Save() != 0) {
    TMessageBox::DoMessage("CMESSAGE_SAVEFAILED", 0, "", "", "", "", 0);
    if (TMessageBox::DoMessage("CMESSAGE_LEAVEUNSAVED", 1, "", "", "", "", 0) != 1) return 0;
  }
  return ShowTitleMenu();
}

int TScreen_Groups::CheckButtonText() {
  btn_Exit->SetText(GetLocaleText("Save and Exit"));
  btn_OK->Show();
  if (Stage() > 7) {
    btn_Exit->SetText(GetLocaleText("Exit"));
    btn_OK->Hide();
  }
  return 0;
}

int TScreen_Groups::DoTitle() {
  DrawScreenTitle(GetLocaleText("Groups"));
  return 0;
}

void TScreen_Groups::ResetForTests() {
  for (int k = 0; k < 4; ++k) {
    pan_Group[k] = nullptr;
    tbl_Group[k] = nullptr;
    lbl_Fix1[k] = lbl_Fix2[k] = nullptr;
    can_Group[k] = nullptr;
  }
  can_Title = nullptr;
  btn_Groups1 = btn_Groups2 = btn_KnockOut = btn_Exit = btn_OK = nullptr;
  grouplist = 0;
  fixturesimtime = 0;
}
