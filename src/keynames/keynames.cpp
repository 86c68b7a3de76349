/*
 * Keeps one text per key code in a single shared vector indexed by the code itself.
 * SetUpKeyStrings sizes the vector and fills it from a fixed table of codes and language-file
 * keys, and KeyString looks a code up with a bounds check. The language must be settled before the
 * fill, because the texts are stored and not fetched again on lookup.
 */
#include "keynames/keynames.h"

#include "platform/language.h"

// Has no elements until SetUpKeyStrings runs, so a direct index before that is out of bounds;
// KeyString returns the empty text instead.
std::vector<std::string> keystring;

namespace {

struct KeyRow {
  // Used as an index without a check, so a code must stay within 0 to 299; the highest in the
  // table is 226.
  int code;
  const char* key;   // language-file key of the name
};

// In the order the names are fetched; the wording lives in the language file.
constexpr KeyRow kKeyRows[] = {
    {1, "key_LeftMouseButton"}, {2, "key_RightMouseButton"}, {4, "key_MiddleMouseButton"},
    {8, "key_Backspace"},       {9, "key_Tab"},              {13, "key_Enter"},
    {12, "key_Clear"},          {16, "key_Shift"},           {17, "key_Control"},
    {18, "key_Alt"},            {19, "key_Pause"},           {20, "key_CapsLock"},
    {27, "key_Escape"},         {32, "key_Space"},           {33, "key_PageUp"},
    {34, "key_PageDown"},       {35, "key_End"},             {36, "key_Home"},
    {37, "key_CursorLeft"},     {38, "key_CursorUp"},        {39, "key_CursorRight"},
    {40, "key_CursorDown"},     {41, "key_Select"},          {42, "key_Print"},
    {43, "key_Execute"},        {44, "key_Screen"},          {45, "key_Insert"},
    {46, "key_Delete"},         {47, "key_Help"},
    {48, "key_0"}, {49, "key_1"}, {50, "key_2"}, {51, "key_3"}, {52, "key_4"},
    {53, "key_5"}, {54, "key_6"}, {55, "key_7"}, {56, "key_8"}, {57, "key_9"},
    {65, "key_A"}, {66, "key_B"}, {67, "key_C"}, {68, "key_D"}, {69, "key_E"}, {70, "key_F"},
    {71, "key_G"}, {72, "key_H"}, {73, "key_I"}, {74, "key_J"}, {75, "key_K"}, {76, "key_L"},
    {77, "key_M"}, {78, "key_N"}, {79, "key_O"}, {80, "key_P"}, {81, "key_Q"}, {82, "key_R"},
    {83, "key_S"}, {84, "key_T"}, {85, "key_U"}, {86, "key_V"}, {87, "key_W"}, {88, "key_X"},
    {89, "key_Y"}, {90, "key_Z"},
    {91, "key_SyskeyLeft"}, {92, "key_SyskeyRight"},
    {96, "key_Numpad0"}, {97, "key_Numpad1"}, {98, "key_Numpad2"}, {99, "key_Numpad3"},
    {100, "key_Numpad4"}, {101, "key_Numpad5"}, {102, "key_Numpad6"}, {103, "key_Numpad7"},
    {104, "key_Numpad8"}, {105, "key_Numpad9"},
    {106, "key_Numpad*"}, {107, "key_Numpad+"},
    // The separator code has no key of its own on our keyboards; it shares the divide name.
    {108, "key_Numpad/"},
    {109, "key_Numpad-"}, {110, "key_Numpad."}, {111, "key_Numpad/"},
    {112, "key_F1"}, {113, "key_F2"}, {114, "key_F3"}, {115, "key_F4"}, {116, "key_F5"},
    {117, "key_F6"}, {118, "key_F7"}, {119, "key_F8"}, {120, "key_F9"}, {121, "key_F10"},
    {122, "key_F11"}, {123, "key_F12"},
    {144, "key_NumLock"}, {145, "key_ScrollLock"},
    {160, "key_ShiftLeft"}, {161, "key_ShiftRight"}, {162, "key_ControlLeft"},
    {163, "key_ControlRight"}, {164, "key_AltKeyLeft"}, {165, "key_AltKeyRight"},
    {192, "key_Tilde"}, {189, "key_Minus"}, {187, "key_Equals"}, {219, "key_BracketOpen"},
    {221, "key_BracketClose"}, {226, "key_Backslash"}, {186, "key_Semi-Colon"},
    {222, "key_Quote"}, {188, "key_Comma"}, {190, "key_Period"}, {191, "key_Slash"},
};

}  // namespace

void SetUpKeyStrings() {
  // Replaces what an earlier call stored, so codes without a row end up empty.
  keystring.assign(kKeyStringCount, std::string());
  for (const KeyRow& row : kKeyRows) {
    keystring[static_cast<size_t>(row.code)] = GetLocaleText(row.key, "");
  }
}

std::string KeyString(int code) {
  // The cast below would turn a negative code into a huge index. Code 13 returns the text fetched
  // for key_Enter, 3 has no row and gives the empty text, and 300 is past the end.
  if (code < 0 || code >= static_cast<int>(keystring.size())) return {};
  return keystring[static_cast<size_t>(code)];
}
