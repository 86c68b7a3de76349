// The shell's hand-over to the match floor and back: the match's settings made from the options
// store and the launcher's globals, the loading frames the set-up draws, the zooms the player
// set kept with the options, and the start of a match with the engine mode and the frame clock
// set around it.
#pragma once
#include "match/match_outcome.h"
#include "match/match_settings.h"

struct TFixture;

TMatchSettings MatchSettingsFromOptions();
// The settings as the options and the launcher hold them now, handed to the match.
void HandOverMatchSettings();
// The zooms a step changed (its outcome says so) into the options store, which keeps them.
void KeepMatchZooms(const TMatchOutcome& outcome);
// The loading screen set as the set-up's loading frames, and the settings handed over: done
// before any match is set up (the game at its start, the headless runner, the tests' main).
void LinkMatchToFrontEnd();

// A match set up and started: engine mode 2 from the set-up on (its sounds take their first
// step in it), and the first engine frame counts only the time after the set-up, with no step
// left over from before it.
void StartMatch(TFixture* fixture, int kitchoice1, int kitchoice2, int controller1,
                int controller2, int tactics1, int tactics2);
