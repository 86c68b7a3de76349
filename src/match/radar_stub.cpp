// Stand-in for the radar until it is built: no colours, nothing drawn.
#include "match/engine_match.h"

int TEngine_Match::SetUpRadarColours() { return 0; }
int TEngine_Match::RenderRadar() { return 0; }
int TEngine_Match::RenderReplayRadar() { return 0; }
