#include "tournament/tactics_screen.h"

#include <string>

#include "assets/sound_catalogue.h"
#include "core/drawing.h"
#include "core/loaders.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/input.h"
#include "platform/language.h"
#include "platform/log.h"
#include "platform/text.h"
#include "shell/message_box.h"
#include "shell/shell.h"
#include "team/club.h"
#include "team/formation.h"
#include "tournament/choose_kits.h"
#include "nations/fixture.h"
#include "tournament/groups_screen.h"
#include "nations/nation.h"
#include "tournament/screen_look.h"

using Screen = TScreen_Tactics;
using Kits = TScreen_ChooseKits;

int Screen::team = 0;
int Screen::tactics1 = 0;
int Screen::tactics2 = 0;
std::unique_ptr<TFormation> Screen::formation;
int Screen::grabbing = -1;
int Screen::changesmade = 0;
int Screen::nearestslot = -1;
ImagePtr Screen::imgTag;
ImagePtr Screen::imgTacticsPitch;
TButton* Screen::btn_Cancel = nullptr;
TButton* Screen::btn_OK = nullptr;
TButton* Screen::btn_Tactics[14] = {};
TPanel* Screen::pan_Tactics = nullptr;
TCanvas* Screen::can_Tactics = nullptr;
TCanvas* Screen::can_Title = nullptr;

namespace {

constexpr int kTactics = 14;
constexpr int kLastBuiltIn = 11;   // tactics above it are the user's own, editable here

TNation* ShownNation() { return Screen::team == 2 ? Kits::nation2 : Kits::nation1; }
int ShownTactic() { return Screen::team == 2 ? Screen::tactics2 : Screen::tactics1; }

void PlayInterface(const SoundPtr& sound) { PlaySound(sound, chn_Interface); }

// The cell nearest the canvas point; of equally near cells (whole pixels) the lowest.
int NearestCell(int mx, int my) {
  int nearest = 0;
  int best = 0;
  for (int cell = 0; cell < TFormation::kCells; ++cell) {
    const int d = static_cast<int>(GetDistance(static_cast<float>(mx), static_cast<float>(my),
                                               static_cast<float>(Screen::CellX(cell)),
                                               static_cast<float>(Screen::CellY(cell))));
    if (cell == 0 || d < best) {
      nearest = cell;
      best = d;
    }
  }
  return nearest;
}

// A held player goes where the button is let go, unless someone stands there already.
void GrabOrDrop() {
  auto& cells = Screen::formation->m_TacPos;
  const int slot = Screen::nearestslot;
  if (Screen::grabbing == -1 && MouseDown(1) && cells[size_t(slot)] == 1) {
    Screen::grabbing = slot;
    PlayInterface(snd_SelectActivity);
  } else if (Screen::grabbing > -1 && !MouseDown(1)) {
    if (cells[size_t(slot)] == 1) {
      PlayInterface(snd_Open);
    } else {
      cells[size_t(Screen::grabbing)] = 0;
      cells[size_t(slot)] = 1;
      PlayInterface(snd_SelectActivity);
      Screen::changesmade = 1;
    }
    Screen::grabbing = -1;
  }
}

void DrawTag(int cell, float scale, float alpha, int grey) {
  SetScale(scale, scale);
  SetAlpha(alpha);
  SetColor(grey, grey, grey);
  DrawImage(Screen::imgTag, static_cast<float>(Screen::CellX(cell)),
            static_cast<float>(Screen::CellY(cell)), 0);
}

// Players in white, the held one faded; the empty cells of an editable grid as faint shadows.
void DrawCells(bool editable, int previous) {
  const auto& cells = Screen::formation->m_TacPos;
  const bool holding = Screen::grabbing > -1;
  for (int cell = 0; cell < TFormation::kCells; ++cell) {
    const bool under = cell == Screen::nearestslot;
    if (cells[size_t(cell)] == 1) {
      const bool lit = !holding && under;
      if (lit && Screen::nearestslot != previous) PlayInterface(snd_Cancel);
      DrawTag(cell, lit ? 0.4f : 0.3f, cell == Screen::grabbing ? 0.3f : 1.0f, 255);
    } else if (editable) {
      const bool target = holding && under;
      DrawTag(cell, target ? 0.4f : 0.3f, target ? 0.4f : 0.1f, 0);
    }
  }
}

// The title menu reads the nation table afresh each time it is shown: the kit screen's
// nations are found again in the new table, keeping the tactics chosen for this match, since
// the pause menu's tactics read them while it is played.
void ShowTitleBehindMatch() {
  const int formation1 = Kits::nation1 ? Kits::nation1->formation : 0;
  const int formation2 = Kits::nation2 ? Kits::nation2->formation : 0;
  ShowTitleMenu();
  Kits::nation1 = TNation::GetNationById(Kits::fixture->hometeam);
  Kits::nation2 = TNation::GetNationById(Kits::fixture->awayteam);
  if (Kits::nation1) Kits::nation1->formation = formation1;
  if (Kits::nation2) Kits::nation2->formation = formation2;
}

// The screen the match returns to becomes the current one, then the match starts; a
// computer side plays its nation's own formation.
void StartMatch() {
  if (Kits::fixture->matchtype != TFixture::MATCH_QUICK) TScreen_Groups::SetUpScreen(-1);
  else ShowTitleBehindMatch();
  PlayMatch(Kits::fixture, Kits::KitChoice(1), Kits::KitChoice(2), Kits::p1, Kits::p2,
            Kits::p1 == 1 ? Screen::tactics1 : 0, Kits::p2 == 1 ? Screen::tactics2 : 0);
}

// The GUI's light caption would vanish on the white and green buttons: those get a dark one.
void PaintTacticButton(TButton* button, int r, int g, int b) {
  button->SetColour(r, g, b);
  const bool light = 0.299 * r + 0.587 * g + 0.114 * b > 140;
  if (light) button->SetTextColour(22, 38, 58);
  else button->SetTextColour(255, 255, 255);
}

// An edit that could not be kept is not passed over in silence.
void SaveEditedTactic() {
  if (Screen::changesmade != 1 || !Screen::formation) return;
  if (Screen::formation->SaveTactics() != 0)
    TMessageBox::DoMessage("CMESSAGE_TACTICSSAVEFAILED", 0, Screen::formation->name, "", "", "", 0);
}

}  // namespace

int Screen::CellX(int cell) { return 109 + 64 * TFormation::GetCol(cell); }
int Screen::CellY(int cell) { return 345 - 72 * (cell / TFormation::kColumns); }

int Screen::SetUp() {
  btn_Cancel = FetchGadget<TButton>("pan_footertactics/btn_cancel");
  btn_OK = FetchGadget<TButton>("pan_footertactics/btn_ok");
  MakeBackButton(btn_Cancel);
  MakeForwardButton(btn_OK);
  for (int n = 1; n <= kTactics; ++n) {
    btn_Tactics[n - 1] = FetchGadget<TButton>("pan_tactics/btn_tac" + std::to_string(n));
    btn_Tactics[n - 1]->SetText(TFormation::GetStringTacticName(n));
  }
  pan_Tactics = FetchGadget<TPanel>("pan_tactics");
  can_Tactics = CreateCanvas("can_tactics", 20, 20, 600, 400, pan_Tactics);
  can_Tactics->SetBackground(0);
  can_Tactics->SetDraw(DoTactics);
  imgTacticsPitch = LoadMyImage("Media/Match/Pitch/TacticsPitch.png", DEFAULT_IMAGE_FLAGS);
  can_Title = SetUpTitleCanvas("pan_headertactics/can_title", DoTitle);
  return 0;
}

int Screen::SetUpScreen(int side) {
  AppLog("TScreen_Tactics.SetUpScreen");
  SetScreen("screen_tactics", 1);
  btn_Cancel->Show();
  if (TEngine_Match::fixture) {
    // During a match there is no way back, and a computer side 1 is not the user's.
    btn_Cancel->Hide();
    if (TEngine_Match::club1 && TEngine_Match::club1->controller == 0) side = 2;
  }
  team = side;
  const TNation* nation = ShownNation();
  const int tactic = nation ? nation->formation : 0;
  if (team == 2) tactics2 = tactic;
  else tactics1 = tactic;
  formation = TFormation::Create(tactic);
  imgTag = team == 2 ? Kits::imgKit2 : Kits::imgKit1;
  UpdateTitle();
  grabbing = -1;
  changesmade = 0;
  return 0;
}

// Built-in tactics white, the user's own red, the one shown green.
int Screen::UpdateTitle() {
  for (int n = 1; n <= kTactics; ++n) {
    if (n <= kLastBuiltIn) PaintTacticButton(btn_Tactics[n - 1], 255, 255, 255);
    else PaintTacticButton(btn_Tactics[n - 1], 255, 32, 62);
  }
  const int shown = ShownTactic();
  if (shown >= 1 && shown <= kTactics) PaintTacticButton(btn_Tactics[shown - 1], 0, 255, 0);
  return 0;
}

int Screen::ButtonTactics(int n) {
  // An edited custom tactic is kept before another is shown.
  SaveEditedTactic();
  TNation* nation = ShownNation();
  if (team == 2) tactics2 = n;
  else tactics1 = n;
  if (nation) nation->formation = n;
  if (formation) formation->LoadTactics(TFormation::GetStringTacticName(n));
  // A player still held (the tactic was picked with the keys) belongs to the old formation:
  // dropping him into the new one would add a player.
  grabbing = -1;
  UpdateTitle();
  changesmade = 0;
  return 0;
}

int Screen::ButtonOK() {
  SaveEditedTactic();
  if (team == 1 && Kits::p2 == 1) {
    SetUpScreen(2);
    return 0;
  }
  if (TEngine_Match::fixture) {
    // From the pause menu: the human sides play on in their new tactics, where they stand.
    if (Kits::p1 == 1 && TEngine_Match::club1) TEngine_Match::club1->LoadTactics(tactics1, 0);
    if (Kits::p2 == 1 && TEngine_Match::club2) TEngine_Match::club2->LoadTactics(tactics2, 0);
    SetScreen("screen_paused", 1);
    return 0;
  }
  StartMatch();
  return 0;
}

int Screen::ButtonCancel() {
  SaveEditedTactic();
  if (team == 2 && Kits::p1 == 1) SetUpScreen(1);
  else SetScreen("screen_choosekits", 1);
  return 0;
}

int Screen::DoTactics() {
  const bool editable = ShownTactic() > kLastBuiltIn;
  const int mx = MouseX() - can_Tactics->AbsoluteX();
  const int my = MouseY() - can_Tactics->AbsoluteY();
  const bool inside = mx >= 0 && my >= 0 && mx <= can_Tactics->gW && my <= can_Tactics->gH;
  SetScale(1, 1);
  SetColor(255, 255, 255);
  DrawImage(imgTacticsPitch, 0, 0, 0);
  if (!formation) return 0;

  const int previous = nearestslot;
  nearestslot = NearestCell(mx, my);
  if (inside && editable) {
    GrabOrDrop();
  } else {
    nearestslot = -1;
    if (grabbing > -1) {
      // Off the pitch or on a tactic that cannot be edited: the held player goes back.
      grabbing = -1;
      PlayInterface(snd_Open);
    }
  }
  DrawCells(editable, previous);

  SetColor(255, 255, 255);
  SetAlpha(1.0f);
  if (grabbing > -1) {
    SetScale(0.3f, 0.3f);
    DrawImage(imgTag, static_cast<float>(mx), static_cast<float>(my), 0);
  }
  SetScale(1, 1);
  return 0;
}

int Screen::DoTitle() {
  const TNation* nation = ShownNation();
  const std::string name = nation ? nation->name : std::string();
  const std::string shape = formation ? formation->name : std::string();
  DrawScreenTitle(TitleText(name, shape));
  return 0;
}

std::string Screen::TitleText(const std::string& nation, const std::string& tactic) {
  return Replace(Replace(GetLocaleText("tactics_Title"), "$nation", nation), "$tactic", tactic);
}
