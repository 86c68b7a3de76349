// The scoreboard's one value of its own: the alpha of the control hints and the skip prompt,
// stepped once per drawn frame and carried from match to match for the whole run.
#pragma once

namespace scoreboard {
extern float& hintalpha;
}  // namespace scoreboard

// Its storage, part of the match value (match/match_state.h).
struct TScoreboardState {
  float hintalpha = 0;
};
