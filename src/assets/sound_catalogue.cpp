/*
 * Fills the global channels and sounds in one pass whose order matters: the mixer is chosen, the
 * channels are allocated, then the files are read. Load results are stored unchecked, so a failed
 * load shows up as a null entry and the arrays keep their length. The reset drops these references
 * and empties both arrays.
 */
#include "assets/sound_catalogue.h"

#include <string>

#include "core/loaders.h"
#include "platform/log.h"

ChannelPtr chn_Music;
ChannelPtr chn_Interface;
ChannelPtr chn_FX;

SoundPtr snd_Click;
SoundPtr snd_SelectActivity;
SoundPtr snd_Open;
SoundPtr snd_Cancel;
SoundPtr snd_Error;
std::vector<SoundPtr> snd_Success;
SoundPtr snd_Achievement;
SoundPtr snd_SkillsUp;
SoundPtr snd_News;
SoundPtr snd_Rest;
std::vector<SoundPtr> snd_Music;

void SetUpSoundCatalogue() {
  // The mixer comes first: choosing one shuts down the current mixer. Without a device the
  // silent mixer stays and everything below still works.
  SetAudioDriver(SOFTWARE_MIXER);
  // Names the mixer that was asked for; the line is written whether or not a device was found.
  AppLog(std::string("AudioDriver: ") + SOFTWARE_MIXER, 0);

  chn_Music = AllocChannel();
  chn_Interface = AllocChannel();
  chn_FX = AllocChannel();

  snd_Click = LoadMySound("Media/Sounds/Click.ogg", 0);
  snd_SelectActivity = LoadMySound("Media/Sounds/SelectActivity.ogg", 0);
  snd_Open = LoadMySound("Media/Sounds/Open.ogg", 0);
  snd_Cancel = LoadMySound("Media/Sounds/Cancel.ogg", 0);
  snd_Error = LoadMySound("Media/Sounds/Error.ogg", 0);

  // The slots exist before loading, so a failed file leaves a null in its place and the others do
  // not shift. File numbers start at 1: slot 0 takes Success_1.ogg, slot 2 Success_3.ogg.
  snd_Success.assign(3, nullptr);
  for (int i = 0; i < 3; ++i)
    snd_Success[size_t(i)] = LoadMySound("Media/Sounds/Success_" + std::to_string(i + 1) + ".ogg", 0);

  snd_Achievement = LoadMySound("Media/Sounds/Achievement.ogg", 0);
  snd_SkillsUp = LoadMySound("Media/Sounds/SkillsUp.ogg", 0);
  snd_News = LoadMySound("Media/Sounds/News.ogg", 0);
  snd_Rest = LoadMySound("Media/Sounds/Rest.ogg", 0);

  snd_Music.assign(1, nullptr);
  snd_Music[0] = LoadMySound("incbin::Inc/ThemeMono.ogg", 0);
}

void ResetSoundCatalogue() {
  chn_Music = chn_Interface = chn_FX = nullptr;
  snd_Click = snd_SelectActivity = snd_Open = snd_Cancel = snd_Error = nullptr;
  snd_Success.clear();
  snd_Achievement = snd_SkillsUp = snd_News = snd_Rest = nullptr;
  snd_Music.clear();
}
