// The scoreboard's one value of its own: the alpha of the control hints and the skip prompt,
// stepped once per drawn frame; the game's set-up of a match leaves it, so it carries on from the
// previous match until a new match value replaces it.
#pragma once

namespace scoreboard {
extern float& hintalpha;
}  // namespace scoreboard

// Its storage, part of the match value (match/match_state.h).
struct TScoreboardState {
  float hintalpha = 0;
};
