// The shell's hand-over to the match floor and back: the match's settings made from the options
// store and the launcher's globals, the loading frames the set-up draws, and the zooms the
// player set, kept with the options.
#pragma once
#include "match/match_outcome.h"
#include "match/match_settings.h"

TMatchSettings MatchSettingsFromOptions();
// The settings as the options and the launcher hold them now, handed to the match.
void HandOverMatchSettings();
// The zooms a step changed (its outcome says so) into the options store, which keeps them.
void KeepMatchZooms(const TMatchOutcome& outcome);
// The loading screen set as the set-up's loading frames, and the settings handed over: done
// before any match is set up (the game at its start, the tests' main).
void LinkMatchToFrontEnd();
