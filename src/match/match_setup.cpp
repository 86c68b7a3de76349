// The start of a match: sides, squads, tactics, crowd, options, counters, rain and sounds.
#include <string>

#include "ball/ball.h"
#include "match/engine_match.h"
#include "match/match_stats.h"
#include "match/match_settings.h"
#include "platform/log.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "presentation/pitch_mark.h"
#include "presentation/weather.h"
#include "match/loading_frame.h"
#include "team/club.h"
#include "nations/fixture.h"
#include "nations/nation.h"

namespace {
// One side in full: squad, team, painted sheets, tactics (0: the nation's own) and tunnel line-up.
void SetUpSide(TClub& club, TNation* nation, int tactics) {
  club.CreateSquad(10);
  club.SelectTeam();
  club.PaintSquad();
  club.LoadTactics(tactics == 0 && nation ? nation->formation : tactics, 1);
}
}  // namespace

int TEngine_Match::SetUpMatch(TFixture* newFixture, int kit1, int kit2, int controller1,
                              int controller2, int tactics1, int tactics2) {
  if (!replayframes) replayframes.emplace();
  outcome = TMatchOutcome{};
  ShowLoadingFrame(1, 0);
  fixture = newFixture;
  // Nothing of a previous match is read in this one.
  lastgoalscorer = nullptr;
  TMatchStats::Reset();
  AppLog("FixtureType:" + std::to_string(fixture ? fixture->matchtype : 0));
  TNation* nation1 = fixture ? TNation::GetNationById(fixture->hometeam) : nullptr;
  TNation* nation2 = fixture ? TNation::GetNationById(fixture->awayteam) : nullptr;
  kitchoice1 = kit1;
  kitchoice2 = kit2;
  club1 = TClub::CreateClub(nation1, kitchoice1, controller1);
  club2 = TClub::CreateClub(nation2, kitchoice2, controller2);
  SetUpSide(*club1, nation1, tactics1);
  SetUpSide(*club2, nation2, tactics2);
  TPitch::SetUpFans(nation1, nation2);
  // The match's sounds take their first step: the channels' volumes, the horns' sweep and the
  // crowd's first chant.
  UpdateSounds();
  scl = MatchSettings().matchscale;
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
  if (fixture && fixture->simultaneousfix) {
    simclub1 = TNation::GetNationById(fixture->simultaneousfix->hometeam);
    simclub2 = TNation::GetNationById(fixture->simultaneousfix->awayteam);
  }
  ResumeSounds();
  PlaySound(sndCrowdAmbience, chnCrowdAmbience);
  PlaySound(sndCrowdHorns, chnCrowdHorns);
  return 0;
}
