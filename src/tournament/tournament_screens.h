// The tournament and match set-up screens the shell runs: choose nation, kits and controllers,
// tactics, groups and knock-out, and the fixture whose result the shell hands to the
// tournament at the end of a match.
#pragma once

#include "tournament/choose_kits.h"
#include "tournament/choose_nation.h"
#include "nations/fixture.h"
#include "tournament/groups_screen.h"
#include "tournament/knockout_screen.h"
#include "nations/nation.h"
#include "tournament/tactics_screen.h"

// Tests: every gadget reference of these screens back to null.
void ResetTournamentScreensForTests();
