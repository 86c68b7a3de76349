// Stand-in for the key-name table until the language texts are built: 300 empty names.
#include "keynames/keynames.h"

std::vector<std::string> keystring;

void SetUpKeyStrings() { keystring.assign(300, std::string()); }
