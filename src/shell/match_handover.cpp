/*
 * Fills a fresh settings struct from the options store and three launcher globals and hands it to
 * the match, so a changed option reaches the match only with the next hand-over. The zooms also
 * travel the other way, from the match's settings into the options. After a step that changed a
 * zoom, KeepMatchZooms has to run before HandOverMatchSettings, or the old option value would
 * replace the new zoom.
 */
#include "shell/match_handover.h"

#include <algorithm>
#include <iterator>

#include "launcher/launcher.h"
#include "match/loading_frame.h"
#include "menus/options_store.h"
#include "shell/shell.h"

namespace {
// N is deduced from both arrays, so arrays of different lengths do not compile.
template <size_t N>
void Copy(const int (&from)[N], int (&to)[N]) {
  std::copy(std::begin(from), std::end(from), std::begin(to));
}

// The name of the first human's binding on his device, as the options screen shows it.
std::string FirstHumansLabel(const int* bindings) {
  const int device = TScreen_Options::j_Control[0];
  // Entries 0 and 1 belong to the first player; a device of 2 would show the second player's key.
  if (device != 0 && device != 1) return "";
  return TScreen_Options::GetButtonLabel(bindings[device], 0);
}
}  // namespace

TMatchSettings MatchSettingsFromOptions() {
  using O = TScreen_Options;
  TMatchSettings s;
  s.vol_SoundFX = O::vol_SoundFX;
  Copy(O::j_Control, s.j_Control);
  Copy(O::j_Up, s.j_Up);
  Copy(O::j_Down, s.j_Down);
  Copy(O::j_Left, s.j_Left);
  Copy(O::j_Right, s.j_Right);
  Copy(O::j_Button, s.j_Button);
  Copy(O::j_Pause, s.j_Pause);
  Copy(O::j_Replay, s.j_Replay);
  s.difficulty = O::difficulty;
  s.radar = O::radar;
  s.matchlength = O::matchlength;
  s.matchscale = O::matchscale;
  s.replayscale = O::replayscale;
  s.pauseLabel = FirstHumansLabel(O::j_Pause);
  s.replayLabel = FirstHumansLabel(O::j_Replay);
  s.kickLabel = FirstHumansLabel(O::j_Button);
  s.lowDetail = gLowDetail;
  s.debugMode = gDebugMode;
  s.joyCount = gJoyCount;
  return s;
}

void HandOverMatchSettings() { SetMatchSettings(MatchSettingsFromOptions()); }

void KeepMatchZooms(const TMatchOutcome& outcome) {
  if (!outcome.zoomsChanged) return;
  TScreen_Options::matchscale = MatchSettings().matchscale;
  TScreen_Options::replayscale = MatchSettings().replayscale;
}

void LinkMatchToFrontEnd() {
  SetLoadingFrame(DrawLoadingScreen);
  HandOverMatchSettings();
}
