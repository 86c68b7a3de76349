// Rain over the match: its times, fade, animation and sound.
#pragma once
#include "platform/audio.h"
#include "platform/image.h"

struct TWeather {
  static ImagePtr& imgRain;
  static SoundPtr& sndRain;
  static ChannelPtr& chnWeather;
  static int& rainStart;     // match minute the rain starts after
  static int& rainFinish;    // match minute it stops after
  static float& volRain;
  static float& alphaRain;   // 0..0.35, recorded in the replay's match-state frames
  static int& doingweather;  // 1 while raining
  static int& rainTime;
  static int& rainFrame;

  static int SetUp();
  static int SetWeatherTimes(int start, int finish);
  static int Update(int matchmin);
  static int UpdateReplay(float alpha, int frametime);
  static int Render();
};

// The storage behind the globals of TWeather above, in their order (what each holds is said
// there). One is part of the match value (match/match_state.h); a new match starts from
// these values.
struct TWeatherState {
  ImagePtr imgRain;
  SoundPtr sndRain;
  ChannelPtr chnWeather;
  int rainStart = 0;
  int rainFinish = 0;
  float volRain = 0;
  float alphaRain = 0;
  int doingweather = 0;
  int rainTime = 0;
  int rainFrame = 0;
  int lastreplayframe = 0;   // the replay frame the rain was last stepped for
};
