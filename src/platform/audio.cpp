// Sounds decoded whole with vorbisfile, mixed by our own mixer on SDL's audio callback.
// Channels keep their state under one lock; the callback only reads sounds and moves positions.
#include "platform/audio.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/files.h"

namespace {
struct TOggSource;
}

class TSound {
 public:
  int rate = 44100;
  int channels = 1;
  size_t frames = 0;
  bool loop = false;
  // Interleaved, complete with frames once Ready returns. A decoded file keeps the 16-bit
  // samples it decodes to (half the memory: a match's crowd and music run to minutes); a sound
  // made from samples keeps them as given, -1..1.
  std::vector<int16_t> pcm;
  std::vector<float> samples;

  ~TSound();
  // Waits for a decode still running on the worker; every reader of frames calls it.
  void WorkerDone() const {
    std::unique_lock<std::mutex> hold(state);
    decoded.wait(hold, [this] { return done; });
  }
  // As WorkerDone, and finishes a decode put off while silent: every reader of the samples
  // calls it.
  void Ready();

  // A long sound decodes on a worker so that loading it costs no start-up time.
  std::thread worker;
  std::atomic<bool> cancel{false};
  mutable std::mutex state;
  mutable std::condition_variable decoded;
  bool done = true;
  // Loaded while audio is silent: nothing mixes the samples, so they decode only when read;
  // frames holds the stream's stated length meanwhile. Finished under the channel lock.
  std::unique_ptr<TOggSource> pending;
};

class TChannel {
 public:
  TChannel();
  ~TChannel();
  SoundPtr sound;
  double position = 0;   // in frames of the sound
  float volume = 1, pan = 0, rate = 1;
  bool active = false;   // a sound is on it and has not ended
  bool paused = false;
};

namespace {

// The lock, the channel list and the loose channels are never destroyed: channels held by
// globals elsewhere may be released after this file's statics during exit, and the device
// thread may still be mixing then.
std::mutex& Lock() {   // guards every channel and the channel lists
  static auto* lock = new std::mutex;
  return *lock;
}
std::vector<TChannel*>& Channels() {
  static auto* channels = new std::vector<TChannel*>;
  return *channels;
}
SDL_AudioDeviceID gDevice = 0;
int gDeviceRate = 44100;
bool gSilentForced = false;
bool gDriverChosen = false;
std::string gDriverName = "Silent";
// Channels made by PlaySound for a caller that passed none: kept until their sound ends.
std::vector<ChannelPtr>& Loose() {
  static auto* loose = new std::vector<ChannelPtr>;
  return *loose;
}

// Moves a channel on by a number of output frames at the given output rate.
void Advance(TChannel& c, double outFrames, double outRate) {
  if (!c.active || c.paused || !c.sound) return;
  const TSound& s = *c.sound;
  double rate = std::isfinite(c.rate) ? std::clamp(double(c.rate), 0.0, 64.0) : 0.0;
  c.position += outFrames * double(s.rate) / outRate * rate;
  if (c.position < double(s.frames)) return;
  if (s.loop && s.frames > 0) {
    c.position = std::fmod(c.position, double(s.frames));
  } else {
    c.active = false;
    c.position = 0;
  }
}

// Soft knee above 0.8 so a loud mix rounds off below full scale instead of clipping hard.
float SoftClip(float x) {
  const float knee = 0.8f, ceiling = 0.999f;
  float a = std::fabs(x);
  if (!(a > knee)) return std::isnan(x) ? 0.0f : x;
  float over = (a - knee) / (ceiling - knee);
  float y = knee + (ceiling - knee) * std::tanh(over);
  return x < 0 ? -y : y;
}

void MixChannel(TChannel& c, float* out, int frames) {
  if (!c.active || c.paused || !c.sound) return;
  const TSound& s = *c.sound;
  if (s.frames == 0) {
    c.active = false;
    return;
  }
  // Started while silent and not decoded yet: it plays on unheard until its samples are read.
  if (s.pending) {
    Advance(c, frames, gDeviceRate);
    return;
  }
  double vol = std::isfinite(c.volume) ? std::clamp(double(c.volume), 0.0, 1.0) : 0.0;
  double pan = std::isfinite(c.pan) ? std::clamp(double(c.pan), -1.0, 1.0) : 0.0;
  double rate = std::isfinite(c.rate) ? std::clamp(double(c.rate), 0.0, 64.0) : 0.0;
  float gl = float(vol * std::min(1.0, 1.0 - pan));
  float gr = float(vol * std::min(1.0, 1.0 + pan));
  double step = double(s.rate) / gDeviceRate * rate;
  // One of the two is empty.
  const int16_t* pcm = s.pcm.empty() ? nullptr : s.pcm.data();
  const float* given = s.samples.data();
  auto data = [pcm, given](size_t i) { return pcm ? float(pcm[i]) / 32768.0f : given[i]; };
  for (int i = 0; i < frames; ++i) {
    size_t f0 = size_t(c.position);
    if (f0 >= s.frames) {
      if (!s.loop) {
        c.active = false;
        c.position = 0;
        return;
      }
      c.position = std::fmod(c.position, double(s.frames));
      f0 = size_t(c.position);
    }
    size_t f1 = f0 + 1;
    if (f1 >= s.frames) f1 = s.loop ? 0 : f0;
    float t = float(c.position - double(f0));
    float l, r;
    if (s.channels == 1) {
      l = r = data(f0) + (data(f1) - data(f0)) * t;
    } else {
      l = data(f0 * 2) + (data(f1 * 2) - data(f0 * 2)) * t;
      r = data(f0 * 2 + 1) + (data(f1 * 2 + 1) - data(f0 * 2 + 1)) * t;
    }
    out[i * 2] += l * gl;
    out[i * 2 + 1] += r * gr;
    c.position += step;
  }
  if (c.position >= double(s.frames)) {
    if (s.loop) {
      c.position = std::fmod(c.position, double(s.frames));
    } else {
      c.active = false;
      c.position = 0;
    }
  }
}

void AudioCallback(void*, Uint8* stream, int len) {
  MixAudio(reinterpret_cast<float*>(stream), len / int(sizeof(float) * 2));
}

void CloseDevice() {
  if (gDevice) {
    SDL_CloseAudioDevice(gDevice);   // waits for the callback to finish
    gDevice = 0;
    std::lock_guard<std::mutex> hold(Lock());
    gDeviceRate = 44100;
  }
  gDriverName = "Silent";
}

bool OpenSoftwareMixer() {
  if (gSilentForced) return false;
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = AudioCallback;
  SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (dev == 0) return false;
  if (have.freq <= 0) {
    SDL_CloseAudioDevice(dev);
    return false;
  }
  {
    std::lock_guard<std::mutex> hold(Lock());
    gDeviceRate = have.freq;
  }
  gDevice = dev;
  gDriverName = SOFTWARE_MIXER;
  SDL_PauseAudioDevice(dev, 0);
  return true;
}

void EnsureDriver() {
  if (!gDriverChosen) SetAudioDriver("");
}

std::string LowerAscii(std::string s) {
  for (char& ch : s)
    if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
  return s;
}

// vorbisfile reads the file from memory.
struct MemoryFile {
  const std::vector<uint8_t>* bytes;
  size_t at = 0;
};

size_t MemRead(void* dest, size_t size, size_t count, void* source) {
  errno = 0;   // vorbisfile takes a short read with errno set for a read error
  auto* m = static_cast<MemoryFile*>(source);
  if (size == 0) return 0;
  size_t left = m->bytes->size() - m->at;
  size_t n = std::min(count, left / size);
  if (n) std::memcpy(dest, m->bytes->data() + m->at, n * size);
  m->at += n * size;
  return n;
}

int MemSeek(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<MemoryFile*>(source);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = ogg_int64_t(m->at);
  else if (whence == SEEK_END) base = ogg_int64_t(m->bytes->size());
  else if (whence != SEEK_SET) return -1;
  ogg_int64_t to = base + offset;
  if (to < 0 || to > ogg_int64_t(m->bytes->size())) return -1;
  m->at = size_t(to);
  return 0;
}

long MemTell(void* source) { return long(static_cast<MemoryFile*>(source)->at); }

}  // namespace

TChannel::TChannel() {
  std::lock_guard<std::mutex> hold(Lock());
  Channels().push_back(this);
}

TChannel::~TChannel() {
  std::lock_guard<std::mutex> hold(Lock());
  Channels().erase(std::remove(Channels().begin(), Channels().end(), this), Channels().end());
}

int SetAudioDriver(const std::string& name) {
  gDriverChosen = true;
  CloseDevice();
  std::string n = LowerAscii(name);
  if (n.empty() || n == "default" || n == LowerAscii(SOFTWARE_MIXER)) return OpenSoftwareMixer() ? 1 : 0;
  return 0;
}

std::string AudioDriverName() { return gDriverName; }

bool AudioDeviceOpen() { return gDevice != 0; }

void UseSilentAudio(bool on) {
  gSilentForced = on;
  if (on) CloseDevice();
}

namespace {

// An open Ogg Vorbis stream over bytes in memory.
struct TOggSource {
  std::vector<uint8_t> bytes;
  MemoryFile mem{nullptr, 0};
  OggVorbis_File vf{};
  bool open = false;
  ~TOggSource() {
    if (open) ov_clear(&vf);
  }
};

// Decodes one block of the stream onto the end of the sound's samples; false at the end of
// the stream, on an error, or when the stream changes its format.
bool DecodeBlock(TSound& sound, TOggSource& src) {
  char buffer[16384];
  int section = 0;
  long got = OV_HOLE;
  while (got == OV_HOLE) got = ov_read(&src.vf, buffer, sizeof buffer, 0, 2, 1, &section);
  if (got <= 0) return false;
  vorbis_info* now = ov_info(&src.vf, section);
  if (!now || now->channels != sound.channels || now->rate != sound.rate) return false;
  const int16_t* pcm = reinterpret_cast<const int16_t*>(buffer);
  const size_t count = size_t(got) / sizeof(int16_t);
  std::vector<int16_t>& out = sound.pcm;
  out.insert(out.end(), pcm, pcm + count);
  sound.frames = out.size() / size_t(sound.channels);
  return true;
}

// Decodes the rest of the stream into the sound; stops early when the sound is let go.
void DecodeInto(TSound& sound, TOggSource& src) {
  // A stated length is only a hint: a cut-off file keeps what decoded.
  ogg_int64_t total = ov_pcm_total(&src.vf, -1);
  const size_t maxFrames = size_t(sound.rate) * 60 * 20;   // twenty minutes is plenty
  const size_t channels = size_t(sound.channels);
  std::vector<int16_t>& out = sound.pcm;
  if (total > 0) out.reserve(size_t(std::min<ogg_int64_t>(total, ogg_int64_t(maxFrames))) * channels);
  while (!sound.cancel && DecodeBlock(sound, src)) {
    if (out.size() / channels >= maxFrames) break;
  }
  out.resize(out.size() / channels * channels);
  sound.frames = out.size() / channels;
}

}  // namespace

TSound::~TSound() {
  cancel = true;
  if (worker.joinable()) worker.join();
}

void TSound::Ready() {
  WorkerDone();
  // The channel lock keeps the mixer off the samples while they grow.
  std::lock_guard<std::mutex> hold(Lock());
  if (!pending) return;
  DecodeInto(*this, *pending);
  pending.reset();
}

namespace {

// Sounds longer than this decode on a worker thread (the menu music, the crowd's loops, chants
// and cheers, the rain), so that loading them costs start-up next to nothing; the short
// effects decode at once, in less time than a thread takes to start.
constexpr double kBackgroundSeconds = 2.0;

}  // namespace

SoundPtr LoadSound(const std::string& path, int flags) {
  auto src = std::make_unique<TOggSource>();
  if (!LoadBytes(path, src->bytes) || src->bytes.empty()) return nullptr;
  src->mem.bytes = &src->bytes;
  ov_callbacks calls{MemRead, MemSeek, nullptr, MemTell};
  if (ov_open_callbacks(&src->mem, &src->vf, nullptr, 0, calls) != 0) return nullptr;
  src->open = true;
  vorbis_info* info = ov_info(&src->vf, -1);
  if (!info || info->channels < 1 || info->channels > 2 || info->rate < 1000 || info->rate > 192000) {
    return nullptr;
  }
  auto sound = std::make_shared<TSound>();
  sound->rate = int(info->rate);
  sound->channels = info->channels;
  sound->loop = (flags & SOUND_LOOP) != 0;
  const ogg_int64_t total = ov_pcm_total(&src->vf, -1);
  if (gSilentForced && total > 0) {
    // Silent playback needs only the length. The first block decodes now, so a stream that
    // cannot be decoded at all still fails here as it would when decoded whole.
    if (!DecodeBlock(*sound, *src)) return nullptr;
    sound->frames = std::max(sound->frames, size_t(total));
    sound->pending = std::move(src);
    return sound;
  }
  if (total > 0 && double(total) / sound->rate > kBackgroundSeconds) {
    // The first block decodes now, so a stream that cannot be decoded at all fails here as it
    // would when decoded whole. The worker owns the stream; the sound outlives it (its
    // destructor cancels and joins).
    if (!DecodeBlock(*sound, *src)) return nullptr;
    sound->done = false;
    TSound* target = sound.get();
    sound->worker = std::thread([target, source = std::move(src)]() mutable {
      DecodeInto(*target, *source);
      source.reset();
      std::lock_guard<std::mutex> hold(target->state);
      target->done = true;
      target->decoded.notify_all();
    });
    return sound;
  }
  DecodeInto(*sound, *src);
  if (sound->frames == 0) return nullptr;   // nothing in it could be decoded
  return sound;
}

SoundPtr CreateSound(const std::vector<float>& samples, int channels, int rate, int flags) {
  if (channels < 1 || channels > 2 || rate < 1000 || rate > 192000) return nullptr;
  auto sound = std::make_shared<TSound>();
  sound->rate = rate;
  sound->channels = channels;
  sound->loop = (flags & SOUND_LOOP) != 0;
  sound->frames = samples.size() / size_t(channels);
  sound->samples.assign(samples.begin(), samples.begin() + long(sound->frames * size_t(channels)));
  return sound;
}

int SoundSampleRate(const SoundPtr& sound) { return sound ? sound->rate : 0; }
bool SoundLoops(const SoundPtr& sound) { return sound && sound->loop; }
int SoundChannels(const SoundPtr& sound) { return sound ? sound->channels : 0; }
size_t SoundFrames(const SoundPtr& sound) {
  if (!sound) return 0;
  sound->Ready();
  return sound->frames;
}
std::vector<float> SoundSamples(const SoundPtr& sound) {
  if (!sound) return {};
  sound->Ready();
  if (sound->pcm.empty()) return sound->samples;
  std::vector<float> out(sound->pcm.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = float(sound->pcm[i]) / 32768.0f;
  return out;
}

ChannelPtr AllocChannel() {
  EnsureDriver();
  return std::make_shared<TChannel>();
}

ChannelPtr PlaySound(const SoundPtr& sound, const ChannelPtr& channel) {
  // Let go of loose channels that have finished (outside the lock: their release takes it).
  std::vector<ChannelPtr> finished;
  {
    std::lock_guard<std::mutex> hold(Lock());
    auto done = std::stable_partition(Loose().begin(), Loose().end(), [](const ChannelPtr& c) { return c->active; });
    finished.assign(done, Loose().end());
    Loose().erase(done, Loose().end());
  }
  finished.clear();

  ChannelPtr c = channel ? channel : AllocChannel();
  EnsureDriver();
  if (!sound) return c;   // nothing to play; what the channel plays goes on
  // The mixer reads only sounds that are whole; silent playback needs only their length.
  if (gSilentForced) sound->WorkerDone();
  else sound->Ready();
  std::unique_lock<std::mutex> hold(Lock());
  c->sound = sound;
  c->position = 0;
  c->paused = false;
  c->active = sound->frames > 0;
  if (!channel && c->active) {
    Loose().push_back(c);
    // Without a device nothing moves playback on, so keep the list bounded.
    if (Loose().size() > 256) {
      finished.push_back(Loose().front());   // released after the lock
      Loose().erase(Loose().begin());
    }
  }
  return c;
}

void StopChannel(const ChannelPtr& channel) {
  if (!channel) return;
  std::lock_guard<std::mutex> hold(Lock());
  channel->active = false;
  channel->paused = false;
  channel->position = 0;
  channel->sound.reset();
}

void PauseChannel(const ChannelPtr& channel) {
  if (!channel) return;
  std::lock_guard<std::mutex> hold(Lock());
  channel->paused = true;
}

void ResumeChannel(const ChannelPtr& channel) {
  if (!channel) return;
  std::lock_guard<std::mutex> hold(Lock());
  channel->paused = false;
}

bool ChannelPlaying(const ChannelPtr& channel) {
  if (!channel) return false;
  std::lock_guard<std::mutex> hold(Lock());
  return channel->active && !channel->paused;
}

bool ChannelPaused(const ChannelPtr& channel) {
  if (!channel) return false;
  std::lock_guard<std::mutex> hold(Lock());
  return channel->paused;
}

void SetChannelVolume(const ChannelPtr& channel, float volume) {
  if (!channel || std::isnan(volume)) return;
  std::lock_guard<std::mutex> hold(Lock());
  channel->volume = volume;
}

void SetChannelPan(const ChannelPtr& channel, float pan) {
  if (!channel || std::isnan(pan)) return;
  std::lock_guard<std::mutex> hold(Lock());
  channel->pan = pan;
}

void SetChannelRate(const ChannelPtr& channel, float rate) {
  if (!channel || std::isnan(rate)) return;
  std::lock_guard<std::mutex> hold(Lock());
  channel->rate = rate;
}

float ChannelVolume(const ChannelPtr& channel) {
  if (!channel) return 0;
  std::lock_guard<std::mutex> hold(Lock());
  return channel->volume;
}

float ChannelPan(const ChannelPtr& channel) {
  if (!channel) return 0;
  std::lock_guard<std::mutex> hold(Lock());
  return channel->pan;
}

float ChannelRate(const ChannelPtr& channel) {
  if (!channel) return 0;
  std::lock_guard<std::mutex> hold(Lock());
  return channel->rate;
}

void AdvanceSilentAudio(int ms) {
  if (ms <= 0) return;
  std::lock_guard<std::mutex> hold(Lock());
  double outFrames = double(ms) * gDeviceRate / 1000.0;
  for (TChannel* c : Channels()) Advance(*c, outFrames, gDeviceRate);
}

void MixAudio(float* stereo, int frames) {
  if (!stereo || frames <= 0) return;
  std::memset(stereo, 0, size_t(frames) * 2 * sizeof(float));
  std::lock_guard<std::mutex> hold(Lock());
  for (TChannel* c : Channels()) MixChannel(*c, stereo, frames);
  for (int i = 0; i < frames * 2; ++i) stereo[i] = SoftClip(stereo[i]);
}

int AudioOutputRate() {
  std::lock_guard<std::mutex> hold(Lock());
  return gDeviceRate;
}

void ResetAudioForTests() {
  std::vector<ChannelPtr> loose;
  {
    std::lock_guard<std::mutex> hold(Lock());
    for (TChannel* c : Channels()) {
      c->active = c->paused = false;
      c->position = 0;
      c->sound.reset();
    }
    loose.swap(Loose());
  }
  loose.clear();
}
