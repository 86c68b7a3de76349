// Keyboard and joypad navigation of the menus: player 1's direction controls move the pointer
// to the nearest button that way, his fire control clicks the button nearest the pointer.
#include <cmath>

#include "assets/sound_catalogue.h"
#include "core/bitmap_fonts.h"
#include "core/screen.h"
#include "core/screen_message.h"
#include "launcher/launcher.h"
#include "menus/options_store.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/input.h"
#include "platform/language.h"
#include "shell/shell.h"
#include "shell/shell_internal.h"

namespace {

// 1: the next push of the stick counts; 0: a push was used and the stick is not back yet.
int stickArmed = 1;

// Bindings come from a file the user can edit; only codes inside the input tables are read.
int BoundKeyHit(int key) { return (key >= 0 && key < KEY_COUNT) ? KeyHit(key) : 0; }
int BoundJoyHit(int button) { return (button >= 0 && button < 16) ? JoyHit(button, 0) : 0; }

// Tells the buttons that start a binding capture from the rest, so that MenuNavigate can refuse to
// click them. The caller passes a non-null button, so pointers not yet set cannot match.
bool IsBindingButton(TButton* b) {
  using O = TScreen_Options;
  if (b == O::btn_Options_Pause || b == O::btn_Options_Replay) return true;
  for (int i = 0; i < 2; ++i) {
    if (b == O::btn_Options_Left[i] || b == O::btn_Options_Right[i] || b == O::btn_Options_Up[i] ||
        b == O::btn_Options_Down[i] || b == O::btn_Options_Shoot[i])
      return true;
  }
  return false;
}

void MoveToCentre(TButton* b) {
  MoveMouse(static_cast<int>(static_cast<double>(b->AbsoluteX()) + static_cast<double>(b->gW) / 2),
            static_cast<int>(static_cast<double>(b->AbsoluteY()) + static_cast<double>(b->gH) / 2));
}

}  // namespace

void ResetNavigationState() { stickArmed = 1; }

// The mouse pointer's place is the only selection kept, so mouse, keys and joypad can be mixed:
// each move starts from wherever the pointer stands.
int MenuNavigate(TGadget* panel) {
  using O = TScreen_Options;
  // While the program is suspended no input is read and the pointer is left alone.
  if (AppSuspended()) return 0;
  float jx = 0, jy = 0;
  if (gJoyCount != 0) {
    // A left binding of -1 means that the stick steers; with another value the four bound joypad
    // buttons do.
    if (O::j_Left[1] == -1) {
      if (stickArmed == 1) {
        jx = JoyX(0);
        jy = JoyY(0);
        // One push gives one step: a stick held at 0.9 moves the pointer once, and both axes must
        // fall below 0.5 before it counts again.
        if (std::fabs(jx) > 0.5f || std::fabs(jy) > 0.5f) stickArmed = 0;
      }
      if (std::fabs(JoyX(0)) < 0.5f && std::fabs(JoyY(0)) < 0.5f) stickArmed = 1;
    } else {
      if (BoundJoyHit(O::j_Up[1])) jy = -1;
      if (BoundJoyHit(O::j_Down[1])) jy = 1;
      if (BoundJoyHit(O::j_Left[1])) jx = -1;
      if (BoundJoyHit(O::j_Right[1])) jx = 1;
    }
  }

  TButton* target = nullptr;
  // The directions are numbered clockwise from 1 for up. Later lines win: with up and right
  // together, the result for right replaces the one for up, even when it is null.
  if (BoundKeyHit(O::j_Up[0]) || jy < -0.5f) target = GetClosestButton(MouseX(), MouseY(), 1, panel);
  if (BoundKeyHit(O::j_Down[0]) || jy > 0.5f) target = GetClosestButton(MouseX(), MouseY(), 3, panel);
  if (BoundKeyHit(O::j_Left[0]) || jx < -0.5f) target = GetClosestButton(MouseX(), MouseY(), 4, panel);
  if (BoundKeyHit(O::j_Right[0]) || jx > 0.5f) target = GetClosestButton(MouseX(), MouseY(), 2, panel);
  if (target) MoveToCentre(target);

  int fire = BoundKeyHit(O::j_Button[0]);
  if (fire == 0 && gJoyCount != 0) fire = BoundJoyHit(O::j_Button[1]);
  if (fire != 0) {
    // Direction 0 sets no side, so the nearest visible button is taken however far away it is.
    TButton* b = GetClosestButton(MouseX(), MouseY(), 0, panel);
    if (b && ScreenName() == "screen_options" && IsBindingButton(b)) {
      UseMouseMessage();
      return 0;
    }
    if (b) {
      MoveToCentre(b);
      // Sent as an ordinary select event, so the caller's event loop treats it like a mouse click.
      TGuiEvent::Create(GadgetSelect, b, 0, 0, 0, nullptr);
    }
  }
  return 0;
}

// Measures from the point to the centre of each visible button and keeps the nearest, the first
// one found on a tie. With a panel only its direct children count, otherwise those of the current
// screen's visible panels. Returns null when no button qualifies.
TButton* GetClosestButton(int x, int y, int direction, TGadget* panel) {
  TButton* best = nullptr;
  float bestDistance = 0;
  auto consider = [&](TGadget* child) {
    auto* b = dynamic_cast<TButton*>(child);
    if (!b || b->gHidden != 0) return;
    const float cx = static_cast<float>(b->AbsoluteX() + static_cast<double>(b->gW) / 2);
    const float cy = static_cast<float>(b->AbsoluteY() + static_cast<double>(b->gH) / 2);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    float dx = fx - cx;
    float dy = fy - cy;
    const bool sameColumn = std::fabs(cx - fx) < 5;
    const bool sameRow = std::fabs(cy - fy) < 5;
    // Favours buttons in line with the pointer: one 100 straight below counts as 50 and beats one
    // 60 down and 40 across, which counts as about 72.
    if (sameColumn) dy = dy / 2;
    if (sameRow) dx = dx / 2;
    const float d = static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    switch (direction) {
      // The centre must lie at least 5 pixels away in the wanted direction, which rules out the
      // button the pointer is already centred on.
      case 1: if (!(cy <= fy - 5)) return; break;
      case 2: if (!(cx >= fx + 5)) return; break;
      case 3: if (!(cy >= fy + 5)) return; break;
      case 4: if (!(cx <= fx - 5)) return; break;
      default: break;
    }
    if (!best || d < bestDistance) {
      best = b;
      bestDistance = d;
    }
  };
  if (panel) {
    for (TGadget* child : panel->gChildren) consider(child);
  } else if (CurrentGuiScreen) {
    for (TPanel* top : CurrentGuiScreen->panels) {
      if (!top || top->gHidden != 0) continue;
      for (TGadget* child : top->gChildren) consider(child);
    }
  }
  return best;
}

int UseMouseMessage() {
  // Clears earlier messages first, so repeated presses do not pile up copies.
  TScreenMessage::ClearAll();
  TScreenMessage::Create(gScreenW / 2, gScreenH / 2, GetLocaleText("CMESSAGE_USEMOUSE"), 2500,
                         fnt_Medium, nullptr, 1.0f);
  PlaySound(snd_Cancel, chn_Interface);
  return 0;
}
