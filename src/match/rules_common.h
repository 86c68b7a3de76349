// Small helpers shared by the match's rules (restarts, clock and goals): the large centred
// match message and clock differences that survive the clock wrapping.
#pragma once
#include <cstdint>
#include <string>

#include "core/screen_message.h"
#include "match/engine_match.h"
#include "platform/audio.h"
#include "platform/text.h"
#include "core/bitmap_fonts.h"

// A language text shown upper-cased in the large match font at the default place.
inline void ShowMatchMessage(const std::string& text, int duration) {
  TScreenMessage::Create(0, 0, Upper(text), duration, fnt_Large, nullptr, 1.0f);
}

// Every sound of the rules goes through here, named by its global, so a trace shows it.
inline void PlayRuleSound(const SoundPtr& sound, const ChannelPtr& channel, const char* name) {
  MatchTraceStep(name);
  PlaySound(sound, channel);
}

// Milliseconds from one game-clock reading to a later one, taken modulo 2^32 like the clock.
inline int ClockSince(int now, int then) {
  return static_cast<int>(static_cast<uint32_t>(now) - static_cast<uint32_t>(then));
}
