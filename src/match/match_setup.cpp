// The start of a match: sides, squads, tactics, crowd, options, counters, rain and sounds.
#include "ball/ball.h"
#include "match/engine_match.h"
#include "platform/log.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "presentation/pitch_mark.h"
#include "presentation/weather.h"
#include "shell/shell.h"
#include "team/club.h"

int TEngine_Match::SetUpMatch(TFixture* newFixture, int kit1, int kit2, int controller1,
                              int controller2, int tactics1, int tactics2) {
  gEngineMode = 2;
  if (!replayframes) replayframes.emplace();
  DrawLoadingScreen(1, 0);
  fixture = newFixture;
  kitchoice1 = kit1;
  kitchoice2 = kit2;
  club1 = TClub::CreateClub(nullptr, kitchoice1, controller1);
  club2 = TClub::CreateClub(nullptr, kitchoice2, controller2);
  for (TClub* club : {club1.get(), club2.get()}) {
    club->CreateSquad(10);
    club->SelectTeam();
    club->PaintSquad();
    club->LoadTactics(club == club1.get() ? tactics1 : tactics2, 1);
  }
  TPitch::SetUpFans(nullptr, nullptr);
  scoreteam1 = scoreteam2 = penscore1 = penscore2 = penshootoutnumber = 0;
  for (int& kick : penshootoutrecord) kick = 0;
  matchmin = 0;
  half = 1;
  state = kStateTunnel;
  replayframetime = 0;
  SetUpRadarColours();
  if (Rand(1, 3) == 1) {
    const int finish = Rand(30, 200);
    const int start = Rand(-30, 250);
    TWeather::SetWeatherTimes(start, finish);
  } else {
    TWeather::SetWeatherTimes(250, 250);
  }
  TPitchMark::ResetPitchMarks();
  ResumeSounds();
  PlaySound(sndCrowdAmbience, chnCrowdAmbience);
  PlaySound(sndCrowdHorns, chnCrowdHorns);
  gLastFrameTime = MilliSecs();
  return 0;
}
