// Stand-in for the match sounds until they are built: the channels are left as they are.
#include "match/engine_match.h"

int TEngine_Match::UpdateSounds() { return 0; }
int TEngine_Match::UpdateSoundsReplay() { return 0; }
int TEngine_Match::PauseSounds() { return 0; }
int TEngine_Match::ResumeSounds() { return 0; }
