// The match clock: match minutes while the ball is in play, the goal ticker of the group's
// other final-matchday fixture, the half ends with extra time and the decision at the final
// whistle, the timed waits after a goal and after a shoot-out kick, and the end of the match,
// which writes the fixture's result and leaves the end in the match's outcome.
#include <climits>
#include <cmath>
#include <string>

#include "ball/ball.h"
#include "core/bitmap_fonts.h"
#include "core/screen.h"
#include "core/screen_message.h"
#include "match/engine_match.h"
#include "match/rules_common.h"
#include "match/match_settings.h"
#include "platform/audio.h"
#include "platform/language.h"
#include "platform/log.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "core/game_clock.h"
#include "team/club.h"
#include "nations/fixture.h"
#include "nations/nation.h"

namespace {

// The minute after which each half may end; the shoot-out has no clock.
int NominalMinute(int half) {
  switch (half) {
    case 1: return 45;
    case 2: return 90;
    case 3: return 105;
    case 4: return 120;
    default: return INT_MAX;
  }
}

// The other final-matchday fixture's score as at this minute, announced when one of its goals
// falls in this minute.
void RunGoalTicker() {
  TFixture* fixture = TEngine_Match::fixture;
  if (!fixture || !fixture->simultaneousfix) return;
  const TFixture& sim = *fixture->simultaneousfix;
  const int minute = TEngine_Match::matchmin;
  int home = 0, away = 0;
  bool goalNow = false;
  for (int t : sim.goaltimes1) {
    if (t > 0 && t <= minute) ++home;
    if (t == minute) goalNow = true;
  }
  for (int t : sim.goaltimes2) {
    if (t > 0 && t <= minute) ++away;
    if (t == minute) goalNow = true;
  }
  if (!goalNow || !TEngine_Match::simclub1 || !TEngine_Match::simclub2) return;
  const std::string text = TEngine_Match::simclub1->name + " " + std::to_string(home) + " - " +
                           std::to_string(away) + " " + TEngine_Match::simclub2->name;
  TScreenMessage::Create(gScreenW / 2, gScreenH - 50, text, 3500, fnt_Medium, nullptr, 1.0f);
}

// A half ends only at a quiet moment: the ball near the middle, not just kicked, and nobody
// through on goal with it.
bool QuietMoment(const TBall& ball) {
  const double fortyYards = TPitch::Yards(40);
  if (!(std::fabs(static_cast<double>(ball.y)) < fortyYards)) return false;
  if (!(ClockSince(gGameTime, ball.kicktime) > 500)) return false;
  return !(ball.controlledby && ball.controlledby->CleanThrough());
}

// The final whistle decided it: Match Over, and the crowd cheers a winner.
void EnterMatchOver() {
  TEngine_Match::state = kStateMatchOver;
  TEngine_Match::celebratestarttime = gGameTime;
  if (TEngine_Match::scoreteam1 != TEngine_Match::scoreteam2) {
    PlayRuleSound(TEngine_Match::sndCrowdGoal, TEngine_Match::chnCrowdCheers, "sndCrowdGoal");
  }
}

// One match minute in milliseconds of game time: 90 of them last the chosen real minutes.
int MatchMinuteLength() { return MatchSettings().matchlength * 60000 / 90; }

}  // namespace

int TEngine_Match::UpdateMatchTime() {
  if (state == kStateGoal) {
    if (ClockSince(gGameTime, celebratestarttime) > 6000) SkipTime();
    return 0;
  }
  if (state == kStateShootOutTaken) {
    if (ClockSince(gGameTime, penshootouttimer) > 2500) DoShootOut();
    return 0;
  }
  if (state != kStateInPlay) return 0;
  TBall* ball = TBall::GetActiveBall();
  if (ball && ball->KeeperHolding()) return 0;
  // One tick however long the stoppage was; the new minute counts from this update.
  if (!(ClockSince(gGameTime, lastmatchtik) > MatchMinuteLength())) return 0;
  lastmatchtik = gGameTime;
  ++matchmin;
  RunGoalTicker();
  if (ball && QuietMoment(*ball) && matchmin > NominalMinute(half)) DoHalfEnds();
  return 0;
}

int TEngine_Match::DoHalfEnds() {
  switch (half) {
    case 1:
    case 3:
      matchmin = NominalMinute(half);
      ++half;
      state = kStateTunnel;
      ShowMatchMessage(GetLocaleText("Half Time"), 2000);
      PlayRuleSound(sndWhistle, chnWhistle, "sndWhistle");
      break;
    case 2:
    case 4: {
      matchmin = NominalMinute(half);
      ++half;
      ShowMatchMessage(GetLocaleText("Full Time"), 2000);
      PlayRuleSound(sndWhistleFinal, chnWhistle, "sndWhistleFinal");
      if (MatchOver()) EnterMatchOver();
      else if (half == 3) state = kStateTunnel;  // extra time
      else DoShootOut();
      break;
    }
    default:
      break;
  }
  return 0;
}

int TEngine_Match::MatchOver() {
  const int matchtype = fixture ? fixture->matchtype : 0;
  if (matchtype == 1) return half == 3 ? 1 : 0;
  return scoreteam1 != scoreteam2 && (half == 3 || half == 5) ? 1 : 0;
}

int TEngine_Match::EndMatch(int forfeit) {
  outcome.engineMode = 0;
  outcome.saveOptions = true;
  outcome.ended = true;
  outcome.fixture = fixture;
  PauseSounds();
  // Nothing of this match may be read after it: its players, balls and the references to them.
  lastgoalscorer = nullptr;
  simclub1 = nullptr;
  simclub2 = nullptr;
  if (club1) club1->squad.clear();
  if (club2) club2->squad.clear();
  if (TPlayer::list) TPlayer::list->clear();
  if (TBall::list) TBall::list->clear();
  TScreenMessage::ClearAll();
  if (replayframes) replayframes->clear();
  if (!fixture) return 0;
  // Quitting once the match is decided keeps the result it was decided with.
  if (forfeit != 0 && state != kStateMatchOver) {
    const bool side1GivesUp = club1 && club1->controller == 1;
    if (half == 5) {
      if (side1GivesUp) penscore2 = penscore1 + 1;
      else penscore1 = penscore2 + 1;
    } else {
      if (side1GivesUp) scoreteam2 = scoreteam1 + 1;
      else scoreteam1 = scoreteam2 + 1;
    }
  }
  fixture->RecordResult(scoreteam1, scoreteam2, penscore1, penscore2);
  fixture = nullptr;
  return 0;
}

TClub* TEngine_Match::GetWinningClub() {
  if (scoreteam1 > scoreteam2) return club1.get();
  if (scoreteam1 < scoreteam2) return club2.get();
  if (penscore1 > penscore2) return club1.get();
  if (penscore1 < penscore2) return club2.get();
  return nullptr;
}
