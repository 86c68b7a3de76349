// A test's fresh match: the match value anew (match/match_state.h), and the engine's entry calls
// recorded in the call record, which is not part of it.
#pragma once
#include "match/engine_match.h"
#include "match/match_state.h"

inline void NewTestMatch() {
  NewMatch();
  SetMatchTraceLevel(1);
}
