// The sound half of the start-up asset catalogue: the mixer, the three channels, the
// interface sounds and the music track list, loaded once at start. A sound is null when its
// file could not be loaded; the channels always exist.
#pragma once
#include <vector>

#include "platform/audio.h"

extern ChannelPtr chn_Music;       // the menu music; the music check starts each track on it
extern ChannelPtr chn_Interface;   // every interface sound
extern ChannelPtr chn_FX;          // volume follows the effects setting; nothing plays on it

extern SoundPtr snd_Click;
extern SoundPtr snd_SelectActivity;
extern SoundPtr snd_Open;
extern SoundPtr snd_Cancel;
extern SoundPtr snd_Error;
extern std::vector<SoundPtr> snd_Success;   // three sounds
extern SoundPtr snd_Achievement;
extern SoundPtr snd_SkillsUp;
extern SoundPtr snd_News;
extern SoundPtr snd_Rest;
// The music track list in the order of play; one track, the embedded theme. Every track plays
// once (no looping), so the music check can move on when the channel falls idle.
extern std::vector<SoundPtr> snd_Music;

// Chooses the software mixer, allocates the channels and loads the sounds. Called once by
// SetUpAssets after the images.
void SetUpSoundCatalogue();

// Tests: every sound and channel global back to null and both arrays empty.
void ResetSoundCatalogue();
