#include "match/match_settings.h"

#include "match/engine_match.h"

namespace {
TMatchSettings& Settings() {
  static TMatchSettings settings;
  return settings;
}
}  // namespace

const TMatchSettings& MatchSettings() { return Settings(); }
void SetMatchSettings(const TMatchSettings& settings) { Settings() = settings; }

TMatchSettings FreshOptionsSettings() {
  // Player 1 on the cursor keys, space, Esc and F1; player 2 on W, S, A, D and F; both joypad
  // sets on the stick and button 0, pausing with button 4 and replaying with button 5.
  TMatchSettings s;
  const int up[4] = {38, -3, 87, -3}, down[4] = {40, -4, 83, -4}, left[4] = {37, -1, 65, -1},
            right[4] = {39, -2, 68, -2}, fire[4] = {32, 0, 70, 0}, pause[4] = {27, 4, 0, 0},
            replay[4] = {112, 5, 0, 0};
  for (int i = 0; i < 4; ++i) {
    s.j_Up[i] = up[i];
    s.j_Down[i] = down[i];
    s.j_Left[i] = left[i];
    s.j_Right[i] = right[i];
    s.j_Button[i] = fire[i];
    s.j_Pause[i] = pause[i];
    s.j_Replay[i] = replay[i];
  }
  s.matchscale = 2.0f;
  s.replayscale = 2.0f;
  return s;
}

void KeepMatchScale(float matchscale) {
  Settings().matchscale = matchscale;
  TEngine_Match::outcome.zoomsChanged = true;
}

void KeepReplayScale(float replayscale) {
  Settings().replayscale = replayscale;
  TEngine_Match::outcome.zoomsChanged = true;
}
