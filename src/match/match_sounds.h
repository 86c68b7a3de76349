// The values the match sounds carry from one update to the next: the chant channel's volume and
// the phase of the horns' pan sweep. Both start at 0 with the match value; the game's set-up of a
// match leaves them, so a match starts where the previous one left them.
#pragma once

namespace match_sounds {
extern float& chantvolume;   // 0 .. half the effects volume
extern float& hornphase;     // degrees
}  // namespace match_sounds

// Their storage, part of the match value (match/match_state.h).
struct TMatchSoundsState {
  float chantvolume = 0;
  float hornphase = 0;
};
