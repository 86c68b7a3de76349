#include "shell/match_handover.h"

#include <algorithm>
#include <iterator>

#include "launcher/launcher.h"
#include "match/loading_frame.h"
#include "menus/options_store.h"
#include "shell/shell.h"

namespace {
template <size_t N>
void Copy(const int (&from)[N], int (&to)[N]) {
  std::copy(std::begin(from), std::end(from), std::begin(to));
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
  s.lowDetail = gLowDetail;
  s.debugMode = gDebugMode;
  s.joyCount = gJoyCount;
  return s;
}

void HandOverMatchSettings() { SetMatchSettings(MatchSettingsFromOptions()); }

void LinkMatchToFrontEnd() {
  SetLoadingFrame(DrawLoadingScreen);
  TMatchOptionsLink link;
  link.reread = [] {
    TScreen_Options::LoadOptions();
    return MatchSettingsFromOptions();
  };
  link.keepScales = [](float matchscale, float replayscale) {
    TScreen_Options::matchscale = matchscale;
    TScreen_Options::replayscale = replayscale;
  };
  link.save = [] { TScreen_Options::SaveOptions(); };
  link.buttonLabel = TScreen_Options::GetButtonLabel;
  SetMatchOptionsLink(std::move(link));
  HandOverMatchSettings();
}
