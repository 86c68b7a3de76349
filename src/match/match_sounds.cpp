// The sound of a match: the master volume with its fade in and out, the channels' volumes, the
// horns' slow sweep across the stereo field, the crowd's chants one after another, and the
// pausing and resuming of every match channel.
#include "match/match_sounds.h"

#include "core/maths.h"
#include "match/engine_match.h"
#include "match/match_settings.h"
#include "match/match_state.h"
#include "platform/audio.h"
#include "platform/system.h"
#include "presentation/weather.h"
#include "core/game_clock.h"

namespace match_sounds {
float& chantvolume = gMatch.sounds.chantvolume;
float& hornphase = gMatch.sounds.hornphase;
}  // namespace match_sounds

namespace {

float Plus(float value, double amount) { return static_cast<float>(value + amount); }

// A new chant on the idle chant channel, at a random place in the stereo field; chants may
// repeat and follow each other without a gap.
void StartChantWhenIdle() {
  const ChannelPtr& channel = TEngine_Match::chnCrowdChants;
  if (!channel || ChannelPlaying(channel)) return;
  SetChannelPan(channel, static_cast<float>(Rnd(-0.75, 0.75)));
  PlaySound(TEngine_Match::sndCrowdChants[Rand(0, 7)], channel);
}

// The chants by match state: silent anticipation at penalties, the shoot-out and the end, a
// fade under the goal cheer, else a chant always going.
void UpdateChants(float bound) {
  float& chant = match_sounds::chantvolume;
  switch (TEngine_Match::state) {
    case kStatePenalty:
    case kStateShootOut:
    case kStateShootOutTaken:
    case kStateMatchOver:
      break;
    case kStateGoal:
      chant = Plus(chant, -0.05);
      break;
    default:
      if (chant < bound) chant = Plus(chant, 0.05);
      StartChantWhenIdle();
      break;
  }
}

}  // namespace

int TEngine_Match::UpdateSounds() {
  if (gEngineMode == 0) return 0;
  const bool replay = gEngineMode == 3;
  const float bound = static_cast<float>(MatchSettings().vol_SoundFX / 100.0 * 0.5);
  if (volume < bound) volume = Plus(volume, 0.05);
  if (replay && volume > 0) volume = Plus(volume, -0.1);
  ValidateMinMaxFloat(volume, 0, bound);

  SetChannelVolume(chnWhistle, volume);
  SetChannelVolume(chnCrowdAmbience, static_cast<float>(volume * 0.75));
  SetChannelVolume(chnCrowdHorns, static_cast<float>(volume * 0.85));
  SetChannelVolume(chnCrowdCheers, volume);

  // The sweep runs from -1.5 to 0.5; the mixer holds the pan within -1..1, so the horns rest
  // hard left for part of it.
  match_sounds::hornphase = Plus(match_sounds::hornphase, 0.1);
  SetChannelPan(chnCrowdHorns, static_cast<float>(Sin(match_sounds::hornphase) - 0.5));

  UpdateChants(bound);
  float& chant = match_sounds::chantvolume;
  if (replay && chant > 0) chant = Plus(chant, -0.1);
  ValidateMinMaxFloat(chant, 0, bound);
  SetChannelVolume(chnCrowdChants, chant);
  return 0;
}

// Replays use UpdateSounds; this is kept for the type's full set of operations.
int TEngine_Match::UpdateSoundsReplay() { return 0; }

namespace {
template <typename F>
void ForEachMatchChannel(F f) {
  for (const ChannelPtr* channel :
       {&TEngine_Match::chnWhistle, &TEngine_Match::chnCrowdAmbience, &TEngine_Match::chnCrowdHorns,
        &TEngine_Match::chnCrowdChants, &TEngine_Match::chnCrowdCheers, &TWeather::chnWeather})
    f(*channel);
}
}  // namespace

int TEngine_Match::PauseSounds() {
  ForEachMatchChannel([](const ChannelPtr& c) { PauseChannel(c); });
  return 0;
}

int TEngine_Match::ResumeSounds() {
  ForEachMatchChannel([](const ChannelPtr& c) { ResumeChannel(c); });
  return 0;
}
