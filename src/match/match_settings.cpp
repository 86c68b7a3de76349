#include "match/match_settings.h"

#include <utility>

namespace {
TMatchSettings& Settings() {
  static TMatchSettings settings;
  return settings;
}
TMatchOptionsLink& Link() {
  static TMatchOptionsLink link;
  return link;
}
}  // namespace

const TMatchSettings& MatchSettings() { return Settings(); }
void SetMatchSettings(const TMatchSettings& settings) { Settings() = settings; }

void SetMatchOptionsLink(TMatchOptionsLink link) { Link() = std::move(link); }

void RereadMatchSettings() {
  if (Link().reread) Settings() = Link().reread();
}

void KeepMatchScale(float matchscale) {
  Settings().matchscale = matchscale;
  if (Link().keepScales) Link().keepScales(Settings().matchscale, Settings().replayscale);
}

void KeepReplayScale(float replayscale) {
  Settings().replayscale = replayscale;
  if (Link().keepScales) Link().keepScales(Settings().matchscale, Settings().replayscale);
}

void SaveMatchOptions() {
  if (Link().save) Link().save();
}

std::string MatchButtonLabel(int code, int player) {
  return Link().buttonLabel ? Link().buttonLabel(code, player) : std::string();
}
