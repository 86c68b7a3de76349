// The table of localised key names by key code.
#pragma once
#include <string>
#include <vector>

extern std::vector<std::string> keystring;   // 300 texts, empty where a key has no name

void SetUpKeyStrings();
