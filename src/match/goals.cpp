// Goals and the penalty shoot-out: the scorer, the side a goal counts for (by the end it went
// in at and the half), the celebration, and the shoot-out's kicks, record and decision.
#include <string>

#include "ball/ball.h"
#include "match/engine_match.h"
#include "match/match_stats.h"
#include "match/rules_common.h"
#include "platform/audio.h"
#include "platform/language.h"
#include "platform/log.h"
#include "players/player.h"
#include "core/game_clock.h"
#include "team/club.h"

namespace {

// Side 1 attacks the -y goal in halves 1 and 3 and the +y goal in halves 2 and 4.
int ScoringSide(float bally, int half) {
  const bool plusEnd = bally >= 0;
  switch (half) {
    case 1: case 3: return plusEnd ? 2 : 1;
    case 2: case 4: return plusEnd ? 1 : 2;
    default: return 0;
  }
}

}  // namespace

int TEngine_Match::GoalScored(TBall* ball) {
  AppLog("GoalScored");
  celebratestarttime = gGameTime;
  // A keeper who only got a touch on the way in is never the scorer: the kicker is.
  if (TPlayer* toucher = ball->lasttouchedby) {
    lastgoalscorer = toucher;
    TPlayer* kicker = ball->lastkickedby;
    if (kicker && kicker != toucher && toucher->selectionno == 0) lastgoalscorer = kicker;
  }
  if (state == kStateShootOutTaken) {
    if (penshootoutnumber % 2 == 1) ++penscore1;
    else ++penscore2;
    // Sudden death may outlast the record's first size; it grows instead of overflowing.
    if (penshootoutnumber >= static_cast<int>(penshootoutrecord.size())) {
      penshootoutrecord.resize(static_cast<size_t>(penshootoutnumber) + 1, 0);
    }
    if (penshootoutnumber >= 0) penshootoutrecord[static_cast<size_t>(penshootoutnumber)] = 1;
    DoShootOut();
    return 0;
  }
  PlayRuleSound(sndCrowdGoal, chnCrowdCheers, "sndCrowdGoal");
  ShowMatchMessage(GetLocaleText("Goal!"), 5000);
  state = kStateGoal;
  const int side = ScoringSide(ball->y, half);
  if (side == 1) {
    ++scoreteam1;
    lastteamtoscore = 1;
    lastteamtoscoreid = club1 ? club1->id : 0;
  } else if (side == 2) {
    ++scoreteam2;
    lastteamtoscore = 2;
    lastteamtoscoreid = club2 ? club2->id : 0;
  }
  TMatchStats::CountGoal(side, ball->lasttouchedby ? lastgoalscorer : nullptr, matchmin);
  return 0;
}

int TEngine_Match::DoShootOut() {
  // The crowd cheers every kick, scored or missed, and the start of the shoot-out.
  PlayRuleSound(sndCrowdGoal, chnCrowdCheers, "sndCrowdGoal");
  if (CheckShootOutComplete()) {
    celebratestarttime = gGameTime;
    state = kStateMatchOver;
    ++penshootoutnumber;
    return 0;
  }
  ++penshootoutnumber;
  const int side = penshootoutnumber % 2 == 1 ? 1 : 2;
  state = kStateShootOut;
  SetUpSetPiece(kStateShootOut, side, 0, 0);
  return 0;
}

int TEngine_Match::CheckShootOutComplete() {
  const int n = penshootoutnumber;
  const int d = penscore1 - penscore2;
  const int kicker = n % 2 == 1 ? 1 : 2;   // the side that took kick n
  AppLog("CheckShootOutComplete:" + std::to_string(n) + " att:" + std::to_string(kicker));
  AppLog("PenScore1:" + std::to_string(penscore1));
  AppLog("PenScore2:" + std::to_string(penscore2));
  // Five kicks each: decided once the side behind cannot draw level with the kicks it has left;
  // then sudden death after every pair.
  bool decided;
  switch (n) {
    case 6: decided = d > 2 || -d > 2; break;
    case 7: decided = d > 2 || -d > 1; break;
    case 8: decided = d > 1 || -d > 1; break;
    case 9: decided = d > 1 || -d > 0; break;
    case 10: decided = d != 0; break;
    default: decided = n > 10 && n % 2 == 0 && d != 0; break;
  }
  return decided ? 1 : 0;
}
