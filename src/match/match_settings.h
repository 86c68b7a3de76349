// What the match reads of the player's options and of the launcher's choices. Whoever runs the
// match hands it over: the shell, from the options store and the launcher, when a match or a
// replay is set up and around every engine step, so a change made on the options screen during
// a match reaches it; the headless runner, from the value it is given (run/headless_match.h).
// The match reads only this value. The zooms the player sets change it, and the match's outcome
// says so (match/match_outcome.h), for the shell to keep them with the options.
#pragma once
#include <string>

struct TMatchSettings {
  // The options, as the options store holds them.
  float vol_SoundFX = 100.0f;
  int j_Control[2] = {0, 0};
  int j_Up[4] = {0, 0, 0, 0};
  int j_Down[4] = {0, 0, 0, 0};
  int j_Left[4] = {0, 0, 0, 0};
  int j_Right[4] = {0, 0, 0, 0};
  int j_Button[4] = {0, 0, 0, 0};
  int j_Pause[4] = {0, 0, 0, 0};
  int j_Replay[4] = {0, 0, 0, 0};
  int difficulty = 2;
  int radar = 1;
  int matchlength = 5;
  float matchscale = 1.0f;    // the camera's zoom in a match
  float replayscale = 2.0f;   // and in an action replay
  // The names the first human's pause, replay and kick controls go by, as the options screen
  // shows them for his device (empty when his device has none): the scoreboard's hints and the
  // replay's captions name them.
  std::string pauseLabel, replayLabel, kickLabel;
  // The launcher's.
  int lowDetail = 0;
  int debugMode = 0;
  int joyCount = 0;
};

const TMatchSettings& MatchSettings();
void SetMatchSettings(const TMatchSettings& settings);
// The settings of a fresh options file (its default bindings, both zooms 2, a 5-minute match at
// normal difficulty), without a window's launcher: the headless runner's starting point.
TMatchSettings FreshOptionsSettings();

// The zoom the player set, in the settings from now on; the outcome asks for it to be kept.
void KeepMatchScale(float matchscale);
void KeepReplayScale(float replayscale);
