// The shell's hand-over to the match floor: the match's settings made from the options store
// and the launcher's globals, and the links the match reaches the front end through (its
// loading frames, the options it gives back and the names of the bindings).
#pragma once
#include "match/match_settings.h"

TMatchSettings MatchSettingsFromOptions();
// The settings as the options and the launcher hold them now, handed to the match.
void HandOverMatchSettings();
// The loading screen and the options link set, and the settings handed over: done before any
// match is set up (the game at its start, the headless runners, the tests' main).
void LinkMatchToFrontEnd();
