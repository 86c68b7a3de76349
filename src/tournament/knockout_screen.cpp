// The knock-out screen: the tree of the four knock-out rounds drawn column by column from the
// fixture list, the placeholders of sides not yet known, and the footer it borrows.
#include "tournament/knockout_screen.h"

#include "assets/assets.h"
#include "core/bitmap_fonts.h"
#include "core/drawing.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/language.h"
#include "nations/fixture.h"
#include "tournament/groups_screen.h"
#include "nations/nation.h"
#include "nations/profile.h"
#include "tournament/screen_look.h"

TPanel* TScreen_KnockOut::pan_KnockOut = nullptr;
TCanvas* TScreen_KnockOut::can_KnockOut = nullptr;
TCanvas* TScreen_KnockOut::can_Title = nullptr;

namespace {

// Where a round's column stands on the canvas: its x, the first line's y and the space after
// each fixture's two lines.
struct TColumn {
  int stage;
  int x;
  int y;
  int gap;
};
constexpr TColumn kColumns[] = {{4, 20, 15, 9}, {5, 250, 42, 62}, {6, 420, 95, 170}, {7, 590, 197, 0}};
constexpr int kLine = 22;   // between a fixture's two lines

std::string Num(int n) { return std::to_string(n); }

// The text of a side not yet known: where it will come from. k is the fixture's place in its
// column, slot the placeholder (negative; negated in wide arithmetic, as a fixtures file may
// hold any int).
std::string PlaceholderText(int stage, int slot, bool home, int k) {
  switch (stage) {
    case 4:
      return GetLocaleText("Group") + " " + std::to_string(-static_cast<long long>(slot)) + " (" +
             GetLocaleText(home ? "1st" : "2nd") + ")";
    case 5: return GetLocaleText("Qtr Final") + " " + Num(k);
    case 6: return GetLocaleText("Semi Final") + " " + Num(k);
    default: return GetLocaleText("Final");
  }
}

// One side's line: the nation with its score once played, or the placeholder. A decided slot
// that names no nation (a damaged save) keeps the neutral flag and no name.
void DrawSide(const TFixture& f, bool home, int k, int x, int y) {
  const int side = home ? f.hometeam : f.awayteam;
  if (side < 0) {
    TScreen_KnockOut::DrawTeamName(PlaceholderText(f.stage, side, home, k), x, y, TNation::imgFlag0);
    return;
  }
  const TNation* n = TNation::GetNationById(side);
  std::string text = n ? n->name : std::string();
  if (f.result != 0) {
    const int score = home ? f.score1 : f.score2;
    const bool shootOutWinner = home ? f.penscore1 > f.penscore2 : f.penscore2 > f.penscore1;
    text = Num(score) + " " + text + (shootOutWinner ? " p" : "");
  }
  TScreen_KnockOut::DrawTeamName(text, x, y, n && n->imgFlagSmall ? n->imgFlagSmall : TNation::imgFlag0);
}

void DrawColumn(const TColumn& c) {
  int y = c.y;
  int k = 1;
  for (const auto& f : TFixture::list) {
    if (f->stage != c.stage) continue;
    DrawSide(*f, true, k, c.x, y);
    y += kLine;
    DrawSide(*f, false, k, c.x, y);
    y += kLine + c.gap;
    ++k;
  }
}

}  // namespace

int TScreen_KnockOut::SetUp() {
  pan_KnockOut = FetchGadget<TPanel>("pan_knockout");
  can_KnockOut = CreateCanvas("can_knockout", 0, 0, static_cast<float>(static_cast<int>(pan_KnockOut->gW)),
                              static_cast<float>(static_cast<int>(pan_KnockOut->gH)), pan_KnockOut);
  can_KnockOut->SetBackground(0);
  can_KnockOut->SetDraw(DoKnockOutPanel);
  can_Title = SetUpTitleCanvas("pan_headerknockout/can_title", DoTitle);
  return 0;
}

int TScreen_KnockOut::SetUpScreen() {
  SetScreen("screen_knockout", 1);
  // The page shown is the one whose button is at full alpha; all three stay usable.
  TScreen_Groups::btn_Groups1->SetAlpha(0.5f);
  TScreen_Groups::btn_Groups2->SetAlpha(0.5f);
  TScreen_Groups::btn_KnockOut->SetAlpha(1.0f);
  if (gMyProfile) gMyProfile->CheckFixtureProgression();
  return TScreen_Groups::CheckButtonText();
}

int TScreen_KnockOut::DoKnockOutPanel() {
  ResetDrawing("FFFFFF", 1, 1, 0, 3);
  for (const TColumn& c : kColumns) DrawColumn(c);
  ResetDrawing("FFFFFF", 1, 1, 0, 3);
  const double h = can_KnockOut->gH;
  if (imgTournamentLogo) DrawImage(imgTournamentLogo, 560.0f, static_cast<float>(h / 2.0), 0);
  return 0;
}

int TScreen_KnockOut::DrawTeamName(const std::string& text, int x, int y, const ImagePtr& flag) {
  if (flag) DrawImageRect(flag, static_cast<float>(x), static_cast<float>(y - 1), 28, 20, 0);
  DrawMyText(text, static_cast<float>(x + 30), static_cast<float>(y - 2), 0, 0, 0.5f, 1.0f, "FFFFFF", fnt_Medium);
  return 0;
}

int TScreen_KnockOut::DoTitle() {
  DrawScreenTitle(GetLocaleText("Knock Out"));
  return 0;
}

void TScreen_KnockOut::ResetForTests() {
  pan_KnockOut = nullptr;
  can_KnockOut = nullptr;
  can_Title = nullptr;
}
