// Audio: whole decoded sounds played on channels by our own mixer on SDL's audio callback.
// Without an audio device (or headless) everything still works silently and channels keep
// their state. A null sound or channel is ignored.
#pragma once
#include <memory>
#include <string>
#include <vector>

constexpr int SOUND_LOOP = 1;

class TSound;
class TChannel;
using SoundPtr = std::shared_ptr<TSound>;
using ChannelPtr = std::shared_ptr<TChannel>;

// The name under which the software mixer (SDL's audio device) is registered.
constexpr const char* SOFTWARE_MIXER = "Software";

// Shuts down the current mixer, makes the silent mixer current, then starts the named mixer
// (case ignored; "" or "default" is the software mixer). 1 when it started, else 0. Without a
// call, the first channel operation picks the software mixer by itself.
int SetAudioDriver(const std::string& name = "");
std::string AudioDriverName();   // the current mixer: SOFTWARE_MIXER or "Silent"
bool AudioDeviceOpen();
void UseSilentAudio(bool on = true);   // tests: never open a device (closes an open one)

// Ogg Vorbis from a path ("incbin::" included); flags SOUND_LOOP loops. Null when missing or
// broken. A sound longer than 2 seconds decodes on a worker thread: the call returns once the
// headers and the first block are read (a stream of which nothing decodes is null, as when
// decoded whole), and whatever needs the samples (playing, SoundFrames, SoundSamples) waits
// for the rest; a long file whose body turns out broken keeps the frames that decoded.
SoundPtr LoadSound(const std::string& path, int flags = 0);
// A sound from samples already in memory (interleaved, -1..1; one or two channels). Null when
// the channel count or rate is out of range.
SoundPtr CreateSound(const std::vector<float>& samples, int channels, int rate, int flags = 0);
int SoundSampleRate(const SoundPtr& sound);
bool SoundLoops(const SoundPtr& sound);
int SoundChannels(const SoundPtr& sound);
size_t SoundFrames(const SoundPtr& sound);
std::vector<float> SoundSamples(const SoundPtr& sound);   // interleaved, -1..1 (a copy)

ChannelPtr AllocChannel();
// Plays the sound on the channel from its start, replacing what it played; the channel keeps
// its volume, pan and rate. Returns the channel; without one, a new channel that plays the
// sound to its end even when the caller lets it go. A null sound changes nothing.
ChannelPtr PlaySound(const SoundPtr& sound, const ChannelPtr& channel = nullptr);
void StopChannel(const ChannelPtr& channel);
void PauseChannel(const ChannelPtr& channel);
void ResumeChannel(const ChannelPtr& channel);
bool ChannelPlaying(const ChannelPtr& channel);   // playing and not paused
void SetChannelVolume(const ChannelPtr& channel, float volume);   // 0..1
void SetChannelPan(const ChannelPtr& channel, float pan);         // -1 left .. 1 right
void SetChannelRate(const ChannelPtr& channel, float rate);       // 1 normal speed
float ChannelVolume(const ChannelPtr& channel);
float ChannelPan(const ChannelPtr& channel);
float ChannelRate(const ChannelPtr& channel);
bool ChannelPaused(const ChannelPtr& channel);
// Tests and the silent mixer: advance playback by a number of milliseconds.
void AdvanceSilentAudio(int ms);
// Mixes every playing channel into interleaved stereo at the output rate, moving playback on;
// the device callback runs on it, tests call it directly.
void MixAudio(float* stereo, int frames);
int AudioOutputRate();
// Tests: stops every channel and forgets the channels of sounds played without one.
void ResetAudioForTests();
