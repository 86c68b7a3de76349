// The music check (the one music channel follows the music option, fades out during play and
// plays the tracks one after another) and the credits ticker of the title screen.
#include "assets/sound_catalogue.h"
#include "core/bitmap_fonts.h"
#include "core/maths.h"
#include "core/screen.h"
#include "core/screen_message.h"
#include "launcher/launcher.h"
#include "menus/options_store.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "shell/shell.h"
#include "shell/shell_internal.h"

namespace {
// False until the first check, which then starts at the target volume instead of rising from 0.
bool musicStarted = false;
float musicvolume = 0;
// Raised before use, so -1 makes the first track index 0.
int trackindex = -1;
int lastcredittime = 0;
int creditindex = 0;
constexpr float kMusicStep = 0.01f;
}  // namespace

void ResetMusicState() {
  musicStarted = false;
  musicvolume = 0;
  trackindex = -1;
}

void ResetCreditsState() {
  lastcredittime = 0;
  creditindex = 0;
}

void CheckMusicTrack() {
  if (gDebugMode != 0 && KeyHit(77)) {
    // The new channel is silent, so the check further down starts the next track on it if the
    // music option allows.
    StopChannel(chn_Music);
    chn_Music = AllocChannel();
  }
  const float target = static_cast<float>(static_cast<double>(TScreen_Options::vol_Music) / 100);
  if (!musicStarted) {
    musicStarted = true;
    musicvolume = target;
  }
  if (gEngineMode == 2) {
    // A fade from 0.7 to silence takes about 70 calls.
    if (musicvolume > 0) musicvolume = static_cast<float>(static_cast<double>(musicvolume) - kMusicStep);
  } else {
    if (musicvolume > target) musicvolume = static_cast<float>(static_cast<double>(musicvolume) - kMusicStep);
    if (musicvolume < target) musicvolume = static_cast<float>(static_cast<double>(musicvolume) + kMusicStep);
  }
  // Stops a step from overshooting: with a target of 0.7, 0.695 rises to 0.705 and is brought
  // back. A lowered option therefore acts at once, while a raised one is approached by 0.01 a
  // call.
  ValidateMinMaxFloat(musicvolume, 0, target);
  SetChannelVolume(chn_Music, musicvolume);

  // With the option at 1 or less a running track plays out, but no new one starts.
  if (!ChannelPlaying(chn_Music) && TScreen_Options::vol_Music > 1 && !snd_Music.empty()) {
    SetChannelRate(chn_Music, 1);
    ++trackindex;
    if (trackindex >= static_cast<int>(snd_Music.size())) trackindex = 0;
    PlaySound(snd_Music[static_cast<size_t>(trackindex)], chn_Music);
  }
}

void DoCredits() {
  // An empty credits text has nothing to show.
  if (credits.empty()) return;
  // After a reset the first line waits until the game clock passes 5000.
  if (gGameTime > lastcredittime + 5000) {
    if (creditindex < 0 || creditindex >= static_cast<int>(credits.size())) creditindex = 0;
    const std::string line = credits[static_cast<size_t>(creditindex)];
    ++creditindex;
    lastcredittime = gGameTime;
    if (creditindex == static_cast<int>(credits.size())) creditindex = 0;
    TScreenMessage::Create(gScreenW / 2, gScreenH - 28, line, 3000, fnt_Medium, nullptr, 1.0f);
  }
}
