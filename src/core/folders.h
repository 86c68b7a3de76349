// The game's folders, fixed by the start-up sequence: the settings reader and the loaders resolve
// relative paths under them.
#pragma once
#include <string>

extern std::string gAppName;   // executable's file name + ".app"
extern std::string gAppLoc;    // application data folder, ending in a slash
extern std::string gSaveLoc;   // user data folder, ending in a slash
