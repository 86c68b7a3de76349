/*
 * Prepares a fixture for play by looking up both nations, painting a player in each side's kit and
 * holding who steers each side. SetUp must run first, because SetUpScreen writes to the gadgets it
 * fetches. From then on kitorder decides the kits: KitChoice turns it into a home or away choice
 * per side, LoadKitImages paints from that, and the canvas callbacks draw the stored images. Code
 * that changes kitorder must therefore call LoadKitImages, or the labels, which are worked out at
 * each draw, would disagree with the pictures.
 */
#include "tournament/choose_kits.h"

#include <string>

#include "core/drawing.h"
#include "core/folders.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/language.h"
#include "platform/log.h"
#include "presentation/kit.h"
#include "shell/shell.h"
#include "tournament/choose_nation.h"
#include "nations/fixture.h"
#include "tournament/groups_screen.h"
#include "nations/nation.h"
#include "nations/profile.h"
#include "tournament/screen_look.h"
#include "tournament/tactics_screen.h"

using Screen = TScreen_ChooseKits;

TButton* Screen::btn_P1 = nullptr;
TButton* Screen::btn_P2 = nullptr;
TButton* Screen::btn_ChangeKits = nullptr;
TButton* Screen::btn_Cancel = nullptr;
TButton* Screen::btn_OK = nullptr;
TCanvas* Screen::can_Title = nullptr;
TPanel* Screen::pan_Kits = nullptr;
TCanvas* Screen::can_Kit1 = nullptr;
TCanvas* Screen::can_Kit2 = nullptr;
TFixture* Screen::fixture = nullptr;
int Screen::kitorder = 0;
TNation* Screen::nation1 = nullptr;
TNation* Screen::nation2 = nullptr;
ImagePtr Screen::imgKit1;
ImagePtr Screen::imgKit2;
std::shared_ptr<TKit> Screen::kit1;
std::shared_ptr<TKit> Screen::kit2;
int Screen::p1 = 0;
int Screen::p2 = 0;

namespace {

// The orders run from 0 to 3: both at home, side 2 away, side 1 away, both away.
constexpr int kLastKitOrder = 3;

// The side's kit, home or away, on the kit screen's template; none without a nation.
std::shared_ptr<TKit> SideKit(const TNation* nation, int away) {
  if (!nation) return nullptr;
  const std::string templ = gAppLoc + "Media/Match/Player/Kit.png";
  if (away == 1) return TKit::CreateKit(nation->aShirt1, nation->aShirt2, nation->aShorts, nation->aSocks, templ);
  return TKit::CreateKit(nation->hShirt1, nation->hShirt2, nation->hShorts, nation->hSocks, templ);
}

// A player of the nation in the kit: dark boots and gloves, the nation's main skin tone.
ImagePtr PaintKit(const std::shared_ptr<TKit>& kit, const TNation* nation) {
  if (!kit || !nation) return nullptr;
  ImagePtr image = LoadImage(kit->GetPaintedPlayer("444444", nation->primaryskin, -1, "444444"),
                             DEFAULT_IMAGE_FLAGS);
  // The handle moves to the middle so that DrawSide can place the player by his centre at half the
  // canvas width.
  MidHandleImage(image);
  return image;
}

// One half of the kit panel: name, flag, the player in his kit and which kit it is.
void DrawSide(const TCanvas* canvas, const TNation* nation, const ImagePtr& kit, int side) {
  const float cw = canvas->gW;
  const float ch = canvas->gH;
  if (nation) {
    DrawMyText(nation->name, cw / 2, 10, 1, 0, 1.0f, 1.0f, "FFFFFF", nullptr);
    // The player's position follows the flag's height so that the two keep their spacing: a flag
    // 100 pixels high is drawn at y 110 and the player at y 285.
    const int flagH = ImageHeight(nation->imgFlag);
    DrawImage(nation->imgFlag, cw / 2 - 2, static_cast<float>(flagH / 2 + 60), 0);
    DrawImage(kit, cw / 2, static_cast<float>(flagH + 185), 0);
  }
  // The label stays empty when the kit order lies outside 0..3.
  std::string label;
  if (Screen::kitorder >= 0 && Screen::kitorder <= kLastKitOrder)
    label = Screen::KitChoice(side) == 1 ? GetLocaleText("Away Kit") : GetLocaleText("Home Kit");
  DrawMyText(label, cw / 2, ch - 20, 1, 1, 0.5f, 1.0f, "FFFFFF", nullptr);
}

// pan_Kits must already be fetched, since the new canvas becomes its child.
TCanvas* MakeKitCanvas(const char* name, float x, float w, float h, int (*draw)()) {
  TCanvas* canvas = CreateCanvas(name, x, 0, w, h, Screen::pan_Kits);
  canvas->SetBackground(0);
  canvas->SetDraw(draw);
  return canvas;
}

}  // namespace

// The order works as two bits: the 2 puts side 1 in its away kit and the 1 does so for side 2.
// Order 2 thus gives 1 for side 1 and 0 for side 2. A side other than 1 is answered as side 2.
int Screen::KitChoice(int side) {
  if (side == 1) return kitorder == 2 || kitorder == 3 ? 1 : 0;
  return kitorder == 1 || kitorder == 3 ? 1 : 0;
}

int Screen::SetUp() {
  btn_ChangeKits = FetchGadget<TButton>("pan_footerkits/btn_changekits");
  btn_Cancel = FetchGadget<TButton>("pan_footerkits/btn_cancel");
  btn_OK = FetchGadget<TButton>("pan_footerkits/btn_ok");
  MakeBackButton(btn_Cancel);
  MakeForwardButton(btn_OK);
  btn_P1 = FetchGadget<TButton>("pan_footerkits/btn_player1");
  btn_P2 = FetchGadget<TButton>("pan_footerkits/btn_player2");
  pan_Kits = FetchGadget<TPanel>("pan_Kits");
  // Cut to whole pixels so both canvases meet exactly: a panel 801 wide gives two of 400, the
  // second starting at 400.
  const int half = static_cast<int>(pan_Kits->gW / 2);
  const int h = static_cast<int>(pan_Kits->gH);
  can_Kit1 = MakeKitCanvas("can_Kit1", 0, static_cast<float>(half), static_cast<float>(h), DoKit1);
  can_Kit2 = MakeKitCanvas("can_Kit2", static_cast<float>(half), static_cast<float>(half),
                           static_cast<float>(h), DoKit2);
  can_Title = SetUpTitleCanvas("pan_headerkits/can_title", DoTitle);
  return 0;
}

// The fixture must not be null, and it must outlive the screen, because only the pointer is kept
// and the buttons read it again.
int Screen::SetUpScreen(TFixture* newFixture, int controller1, int controller2) {
  AppLog("TScreen_ChooseKits.SetUpScreen");
  SetScreen("screen_choosekits", 1);
  fixture = newFixture;
  // Reset before the images are painted, so that the last match's kit choice does not carry over.
  kitorder = 0;
  nation1 = TNation::GetNationById(fixture->hometeam);
  nation2 = TNation::GetNationById(fixture->awayteam);
  LoadKitImages();
  p1 = controller1;
  p2 = controller2;
  UpdateControllerButtons();
  // One step takes the order from 0 to 1, so the away side changes its kit and the home side keeps
  // its own.
  if (nation1 && nation2 && TNation::HomeKitsClash(*nation1, *nation2)) ButtonChangeKit();
  return 0;
}

// Both kits are rebuilt before the players are painted from them. An order outside 0..3 leaves the
// former kits and images in place, and a side without a nation gets a null kit and image.
int Screen::LoadKitImages() {
  if (kitorder < 0 || kitorder > kLastKitOrder) return 0;
  kit1 = SideKit(nation1, KitChoice(1));
  kit2 = SideKit(nation2, KitChoice(2));
  imgKit1 = PaintKit(kit1, nation1);
  imgKit2 = PaintKit(kit2, nation2);
  return 0;
}

int Screen::ButtonChangeKit() {
  // Wraps round after the last order, so four presses return to the kits first shown.
  kitorder = kitorder >= kLastKitOrder ? 0 : kitorder + 1;
  LoadKitImages();
  return 0;
}

int Screen::ButtonCancel() {
  // A quick match goes back to the nation screen, whose SetUpScreen clears both picks.
  if (fixture->matchtype == TFixture::MATCH_QUICK) {
    TScreen_ChooseNation::SetUpScreen(1);
    return 0;
  }
  // On the third matchday the group's other fixture was simulated just before this screen:
  // take it back, so the next press plays the whole group afresh.
  if (gMyProfile && gMyProfile->stage == 3) {
    for (const auto& f : TFixture::list)
      if (f->simultaneousfix) f->simultaneousfix->ReverseNationPoints();
  }
  gEngineMode = 0;
  // With -1 the groups screen chooses its own page from the user's group and the stage reached.
  TScreen_Groups::SetUpScreen(-1);
  return 0;
}

int Screen::ButtonOK() {
  // Side 1 is tested first, so when both sides are human the tactics screen opens for side 1.
  if (p1 == 1) {
    TScreen_Tactics::SetUpScreen(1);
  } else if (p2 == 1) {
    TScreen_Tactics::SetUpScreen(2);
  } else {
    // Two computer sides: the match starts at once.
    TScreen_Tactics::ButtonOK();
  }
  return 0;
}

// Draw callbacks take no arguments, so each canvas has its own function to name its side.
int Screen::DoKit1() {
  DrawSide(can_Kit1, nation1, imgKit1, 1);
  return 0;
}

int Screen::DoKit2() {
  DrawSide(can_Kit2, nation2, imgKit2, 2);
  return 0;
}

// Only a quick match lets the user choose who steers each side.
int Screen::ButtonP1() {
  if (fixture->matchtype != TFixture::MATCH_QUICK) return 0;
  // The two sides flip independently, so both may be human or both computer.
  p1 = p1 == 1 ? 0 : 1;
  UpdateControllerButtons();
  return 0;
}

int Screen::ButtonP2() {
  if (fixture->matchtype != TFixture::MATCH_QUICK) return 0;
  p2 = p2 == 1 ? 0 : 1;
  UpdateControllerButtons();
  return 0;
}

// The first human side is always player 1.
int Screen::UpdateControllerButtons() {
  const std::string computer = GetLocaleText("CPU");
  const std::string first = GetLocaleText("tla_Player1");
  btn_P1->SetText(p1 == 1 ? first : computer);
  // Side 2 reads as the second player only when side 1 is human too: with p1 0 and p2 1 it carries
  // the first player's label.
  if (p2 == 1) btn_P2->SetText(p1 == 1 ? GetLocaleText("tla_Player2") : first);
  else btn_P2->SetText(computer);
  return 0;
}

int Screen::DoTitle() {
  DrawScreenTitle(GetLocaleText("Choose Kits"));
  return 0;
}
