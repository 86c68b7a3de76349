// What the match reads of the player's options and of the launcher's choices. The front end
// hands it over (the shell, from the options store and the launcher) when a match or a replay
// is set up and before every engine frame, so a change made on the options screen during a
// match reaches it; the match reads only this value. What the match gives back (the zoom the
// player sets, the options saved at its end) and what it asks of the options (a binding's name,
// the options file read again) go through the link the front end sets.
#pragma once
#include <functional>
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
  // The launcher's.
  int lowDetail = 0;
  int debugMode = 0;
  int joyCount = 0;
};

const TMatchSettings& MatchSettings();
void SetMatchSettings(const TMatchSettings& settings);

struct TMatchOptionsLink {
  // The options as they stand, after reading the options file again (a match's set-up).
  std::function<TMatchSettings()> reread;
  // The zooms the player set during the match, kept with the options.
  std::function<void(float matchscale, float replayscale)> keepScales;
  // The options written to their file (the end of a match).
  std::function<void()> save;
  // A binding's name as the options screen shows it (the player's device decides which kind).
  std::function<std::string(int code, int player)> buttonLabel;
};

void SetMatchOptionsLink(TMatchOptionsLink link);
// The match's side of the link; each does nothing (or names nothing) while the link is unset.
void RereadMatchSettings();
void KeepMatchScale(float matchscale);
void KeepReplayScale(float replayscale);
void SaveMatchOptions();
std::string MatchButtonLabel(int code, int player);
