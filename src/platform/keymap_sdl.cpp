// The one table from SDL scancodes to the Windows virtual-key codes the game's key bindings
// and key names use. Scancodes are layout- and lock-independent, so the keypad reports the
// same codes whether Num Lock is on or off.
#include <SDL2/SDL_scancode.h>

#include <array>

#include "platform/input.h"

namespace {

std::array<int, SDL_NUM_SCANCODES> BuildTable() {
  std::array<int, SDL_NUM_SCANCODES> t{};
  for (int i = 0; i < 26; ++i) t[SDL_SCANCODE_A + i] = 'A' + i;
  // SDL numbers the digit row 1..9 then 0.
  for (int i = 0; i < 9; ++i) t[SDL_SCANCODE_1 + i] = '1' + i;
  t[SDL_SCANCODE_0] = '0';
  for (int i = 0; i < 12; ++i) t[SDL_SCANCODE_F1 + i] = 112 + i;
  for (int i = 0; i < 9; ++i) t[SDL_SCANCODE_KP_1 + i] = 97 + i;
  t[SDL_SCANCODE_KP_0] = 96;
  t[SDL_SCANCODE_KP_MULTIPLY] = 106;
  t[SDL_SCANCODE_KP_PLUS] = 107;
  t[SDL_SCANCODE_KP_MINUS] = 109;
  t[SDL_SCANCODE_KP_PERIOD] = 110;
  t[SDL_SCANCODE_KP_DIVIDE] = 111;
  t[SDL_SCANCODE_KP_ENTER] = 13;
  t[SDL_SCANCODE_RETURN] = 13;
  t[SDL_SCANCODE_RETURN2] = 13;
  t[SDL_SCANCODE_BACKSPACE] = 8;
  t[SDL_SCANCODE_TAB] = 9;
  t[SDL_SCANCODE_PAUSE] = 19;
  t[SDL_SCANCODE_CAPSLOCK] = 20;
  t[SDL_SCANCODE_ESCAPE] = 27;
  t[SDL_SCANCODE_SPACE] = 32;
  t[SDL_SCANCODE_PAGEUP] = 33;
  t[SDL_SCANCODE_PAGEDOWN] = 34;
  t[SDL_SCANCODE_END] = 35;
  t[SDL_SCANCODE_HOME] = 36;
  t[SDL_SCANCODE_LEFT] = 37;
  t[SDL_SCANCODE_UP] = 38;
  t[SDL_SCANCODE_RIGHT] = 39;
  t[SDL_SCANCODE_DOWN] = 40;
  t[SDL_SCANCODE_PRINTSCREEN] = 44;
  t[SDL_SCANCODE_INSERT] = 45;
  t[SDL_SCANCODE_DELETE] = 46;
  t[SDL_SCANCODE_LGUI] = 91;
  t[SDL_SCANCODE_RGUI] = 92;
  t[SDL_SCANCODE_APPLICATION] = 93;
  t[SDL_SCANCODE_NUMLOCKCLEAR] = 144;
  t[SDL_SCANCODE_SCROLLLOCK] = 145;
  // Modifiers only in their left and right forms, never the generic 16, 17, 18.
  t[SDL_SCANCODE_LSHIFT] = 160;
  t[SDL_SCANCODE_RSHIFT] = 161;
  t[SDL_SCANCODE_LCTRL] = 162;
  t[SDL_SCANCODE_RCTRL] = 163;
  t[SDL_SCANCODE_LALT] = 164;
  t[SDL_SCANCODE_RALT] = 165;
  t[SDL_SCANCODE_SEMICOLON] = 186;
  t[SDL_SCANCODE_EQUALS] = 187;
  t[SDL_SCANCODE_COMMA] = 188;
  t[SDL_SCANCODE_MINUS] = 189;
  t[SDL_SCANCODE_PERIOD] = 190;
  t[SDL_SCANCODE_SLASH] = 191;
  t[SDL_SCANCODE_GRAVE] = 192;
  t[SDL_SCANCODE_LEFTBRACKET] = 219;
  t[SDL_SCANCODE_RIGHTBRACKET] = 221;
  t[SDL_SCANCODE_APOSTROPHE] = 222;
  // Both backslash keys report 226; nothing reports 220. The key an ISO keyboard has where the
  // US one has backslash ("#" on a German one) reports as backslash on most hosts, and as
  // NONUSHASH on some: the same key, the same code.
  t[SDL_SCANCODE_BACKSLASH] = 226;
  t[SDL_SCANCODE_NONUSBACKSLASH] = 226;
  t[SDL_SCANCODE_NONUSHASH] = 226;
  return t;
}

}  // namespace

int VirtualKeyFromScancode(int scancode) {
  static const std::array<int, SDL_NUM_SCANCODES> table = BuildTable();
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
  return table[size_t(scancode)];
}
