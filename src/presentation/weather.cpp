// Rain: a window of match minutes in which it rains, faded in and out, drawn as a tiled
// animated sheet over the whole view with a looping sound; silent and as recorded in replays.
#include "presentation/weather.h"

#include "core/loaders.h"
#include "core/maths.h"
#include "match/match_settings.h"
#include "match/match_state.h"
#include "platform/graphics.h"
#include "core/game_clock.h"

// Drives the rain's opacity, sound and animation from state held in gMatch. SetWeatherTimes sets
// the window, Update moves the levels step by step towards rain or dry, and Render draws with
// whatever opacity was left. In a replay UpdateReplay takes Update's place, with the opacity
// handed in and the channel muted.
ImagePtr& TWeather::imgRain = gMatch.weather.imgRain;
SoundPtr& TWeather::sndRain = gMatch.weather.sndRain;
ChannelPtr& TWeather::chnWeather = gMatch.weather.chnWeather;
int& TWeather::rainStart = gMatch.weather.rainStart;
int& TWeather::rainFinish = gMatch.weather.rainFinish;
float& TWeather::volRain = gMatch.weather.volRain;
float& TWeather::alphaRain = gMatch.weather.alphaRain;
int& TWeather::doingweather = gMatch.weather.doingweather;
int& TWeather::rainTime = gMatch.weather.rainTime;
int& TWeather::rainFrame = gMatch.weather.rainFrame;

namespace {
int& lastreplayframe = gMatch.weather.lastreplayframe;

// One frame back every 70 ms or more, 0 wrapping to 7.
void Animate() {
  if (gGameTime > TWeather::rainTime + 70) {
    TWeather::rainTime = gGameTime;
    if (--TWeather::rainFrame < 0) TWeather::rainFrame = 7;
  }
}
}  // namespace

int TWeather::SetUp() {
  imgRain = LoadMyAnimImage("Media/Match/Pitch/Rain.png", 64, 64, 0, 8, -1);
  sndRain = LoadMySound("Media/Match/Sounds/Rain.ogg", 1);
  // A second SetUp keeps the channel it already has.
  if (!chnWeather) chnWeather = AllocChannel();
  return 0;
}

int TWeather::SetWeatherTimes(int start, int finish) {
  rainStart = start;
  rainFinish = finish;
  volRain = 0;
  alphaRain = 0;
  // Rain from the start skips the fade-in; the next Update clamps both values to their upper
  // limits.
  if (start <= 0) {
    volRain = 1;
    alphaRain = 1;
  }
  return 0;
}

int TWeather::Update(int matchmin) {
  // The start minute is excluded and the finish minute included: 10 and 20 give rain in minutes 11
  // to 20.
  doingweather = matchmin > rainStart ? 1 : 0;
  if (matchmin > rainFinish) doingweather = 0;
  Animate();
  if (doingweather) {
    // Steps count calls, not time: opacity needs about 350 updates to reach 0.35. The sound fades
    // out three times as fast as the picture.
    volRain = static_cast<float>(volRain + 0.001);
    alphaRain = static_cast<float>(alphaRain + 0.001);
  } else {
    volRain = static_cast<float>(volRain - 0.003);
    alphaRain = static_cast<float>(alphaRain - 0.001);
  }
  ValidateMinMaxFloat(alphaRain, 0, 0.35f);
  ValidateMinMaxFloat(volRain, 0, static_cast<float>(MatchSettings().vol_SoundFX / 100.0));
  SetChannelVolume(chnWeather, volRain);
  // Started only when the channel is idle, otherwise each update would restart the sound.
  if (doingweather && !ChannelPlaying(chnWeather)) PlaySound(sndRain, chnWeather);
  return 0;
}

int TWeather::UpdateReplay(float alpha, int frametime) {
  // A repeated frame returns before Animate, so the rain stands still while the replay does.
  if (frametime == lastreplayframe) return 0;
  lastreplayframe = frametime;
  alphaRain = alpha;
  Animate();
  ValidateMinMaxFloat(alphaRain, 0, 0.35f);
  SetChannelVolume(chnWeather, 0);
  return 0;
}

int TWeather::Render() {
  SetAlpha(alphaRain);
  if (imgRain) TileImage(imgRain, 0, static_cast<float>(-(rainTime % 128)), rainFrame);
  SetAlpha(1);
  return 0;
}
