// Stand-in for the rain until it is built: the times are kept, it never rains.
#include "presentation/weather.h"

// Holds the rain's values as plain statics: SetWeatherTimes and UpdateReplay store their arguments
// in them, while Update and Render touch nothing, so no method here ever sets doingweather to 1.
ImagePtr TWeather::imgRain;
SoundPtr TWeather::sndRain;
ChannelPtr TWeather::chnWeather;
int TWeather::rainStart = 0;
int TWeather::rainFinish = 0;
float TWeather::volRain = 0;
float TWeather::alphaRain = 0;
int TWeather::doingweather = 0;
int TWeather::rainTime = 0;
int TWeather::rainFrame = 0;

int TWeather::SetUp() { return 0; }
int TWeather::SetWeatherTimes(int start, int finish) {
  rainStart = start;
  rainFinish = finish;
  return 0;
}
int TWeather::Update(int) { return 0; }
int TWeather::UpdateReplay(float alpha, int) {
  alphaRain = alpha;
  return 0;
}
int TWeather::Render() { return 0; }
// Drops the handles as well as the numbers, so nothing set by one test reaches the next.
void TWeather::ResetForTests() {
  imgRain.reset();
  sndRain.reset();
  chnWeather.reset();
  rainStart = rainFinish = 0;
  volRain = alphaRain = 0;
  doingweather = rainTime = rainFrame = 0;
}
