// A test's fresh match: the match value anew (match/match_state.h), and the two switches that are
// not part of it set as the tests expect them: no screen follows the end of a match, and the
// engine's entry calls are recorded in the shell's call record.
#pragma once
#include "match/engine_match.h"
#include "match/match_state.h"

inline void NewTestMatch() {
  NewMatch();
  TEngine_Match::matchended = nullptr;
  SetMatchTraceLevel(1);
}
