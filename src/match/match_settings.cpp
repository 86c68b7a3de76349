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

void KeepMatchScale(float matchscale) {
  Settings().matchscale = matchscale;
  TEngine_Match::outcome.zoomsChanged = true;
}

void KeepReplayScale(float replayscale) {
  Settings().replayscale = replayscale;
  TEngine_Match::outcome.zoomsChanged = true;
}
