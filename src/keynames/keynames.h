// The table of localised key names by key code (Windows virtual-key numbering), filled once at
// start-up in the language the launcher fixed and only read afterwards.
#pragma once
#include <string>
#include <vector>

constexpr int kKeyStringCount = 300;

extern std::vector<std::string> keystring;   // 300 texts, empty where a key has no name

// Makes the 300 empty names, then stores the current language's text of every named key.
void SetUpKeyStrings();
// The name of a key code; the empty text for a code without a name or outside the table.
std::string KeyString(int code);
