// Tests of the simulation set one of the match's settings, as the shell hands them over.
#pragma once
#include "match/match_settings.h"

template <class T, class V>
void SetMatchSetting(T TMatchSettings::*field, V value) {
  TMatchSettings settings = MatchSettings();
  settings.*field = static_cast<T>(value);
  SetMatchSettings(settings);
}

// Several settings at once (a binding's entries, say).
template <class Edit>
void EditMatchSettings(Edit edit) {
  TMatchSettings settings = MatchSettings();
  edit(settings);
  SetMatchSettings(settings);
}
