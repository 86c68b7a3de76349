// The loading screen shown while a match or a replay is set up: one whole frame per call, with
// the progress bar and, before a match, player 1's controls around the joypad picture.
#include "assets/assets.h"
#include "core/bitmap_fonts.h"
#include "core/drawing.h"
#include "core/screen.h"
#include "menus/options_store.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/language.h"
#include "platform/text.h"
#include "shell/shell.h"
#include "shell/shell_internal.h"

int DrawLoadingScreen(int kind, int percent) {
  // Setting up a match or replay does not return to the main loop: closing the window is
  // answered here, and whatever else arrived is flushed below.
  EndOnCloseRequest();
  ResetDrawing("FFFFFF", 1, 1, 0, 3);
  FlushKeys();
  FlushJoy();
  FlushMouse();
  Cls();
  DrawImageRect(imgBg_Main, 0, 0, static_cast<float>(gScreenW), static_cast<float>(gScreenH), 0);
  const int cx = gScreenW / 2;
  if (kind == 1) DrawControlsHelp();
  if (kind == 0 || kind == 1) {
    DrawMyText(Upper(GetLocaleText("Loading")), static_cast<float>(cx + 2),
               static_cast<float>(static_cast<double>(gOffSetY) + 520 - 2), 1, 1, 1, 1, "FFFFFF",
               fnt_Large);
  }
  if (percent > 0) {
    SetColor(255, 0, 0);
    const int value = percent > 80 ? 100 : percent;
    DrawRect(0, static_cast<float>(gScreenH - 20), static_cast<float>((gScreenW / 100) * value), 20);
  }
  Flip(gFlip);
  ResetDrawing("FFFFFF", 1, 1, 0, 3);
  return 0;
}

int DrawControlsHelp() {
  using O = TScreen_Options;
  const int device = O::j_Control[0];
  // A device from the options file outside keyboard and joypad has no bindings to show.
  const bool known = device == 0 || device == 1;
  auto label = [&](const int* bindings) {
    return known ? O::GetButtonLabel(bindings[device], 0) : std::string();
  };
  const std::string up = label(O::j_Up);
  const std::string down = label(O::j_Down);
  const std::string left = label(O::j_Left);
  const std::string right = label(O::j_Right);
  const std::string action = label(O::j_Button);

  const float cx = static_cast<float>(gScreenW / 2);
  const float cy = static_cast<float>(gScreenH / 2);
  SetAlpha(0.3f);
  SetColor(0, 0, 0);
  DrawRect(0, cy - 240, static_cast<float>(gScreenW), 380);
  DrawMyText(Upper(GetLocaleText("Controls")), cx, cy - 200, 1, 1, 1, 1, "FFFFFF", nullptr);
  // The text drawing leaves the defaults behind; so does this, even when it had no font.
  ResetDrawing("FFFFFF", 1, 1, 0, 3);
  // Without its picture (a missing data file) the labels still stand around its place.
  DrawImage(imgJoyDirecs, cx - 64, cy - 114, 0);
  DrawMyText(up, cx, cy - 144, 1, 1, 1, 1, "00FF00", nullptr);
  DrawMyText(down, cx, cy + 44, 1, 1, 1, 1, "00FF00", nullptr);
  DrawMyText(left, cx - 94, cy - 50, 2, 1, 1, 1, "00FF00", nullptr);
  DrawMyText(right, cx + 94, cy - 50, 0, 1, 1, 1, "00FF00", nullptr);
  DrawMyText(GetLocaleText("btn_Action") + ":", cx, cy + 104, 2, 1, 1, 1, "FF0000", nullptr);
  DrawMyText(action, cx, cy + 104, 0, 1, 1, 1, "00FF00", nullptr);
  return 0;
}
