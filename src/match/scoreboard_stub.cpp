// Stand-in for the scoreboard until it is built: nothing drawn.
#include "match/engine_match.h"

int TEngine_Match::RenderScoreboard() { return 0; }
