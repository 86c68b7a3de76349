// Restarts: kick-offs, throw-ins, free kicks, corners, goal kicks, penalties and shoot-out kicks.
// SetUpSetPiece places each on a new ball with its message, whistle and takers; the readiness
// test runs once per update; SkipTime moves a paused match on.
#include <cmath>
#include <string>

#include "ball/ball.h"
#include "match/engine_match.h"
#include "match/match_stats.h"
#include "match/rules_common.h"
#include "platform/audio.h"
#include "platform/language.h"
#include "platform/log.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "core/game_clock.h"
#include "team/club.h"

namespace {

void Whistle() {
  PlayRuleSound(TEngine_Match::sndWhistle, TEngine_Match::chnWhistle, "sndWhistle");
}

bool IsSetPieceState(int state) {
  switch (state) {
    case kStateCentre:
    case kStateThrowIn:
    case kStateFreeKick:
    case kStateCorner:
    case kStateGoalKick:
    case kStatePenalty:
    case kStateShootOut: return true;
    default: return false;
  }
}

TClub* ClubWithId(int id) {
  if (TEngine_Match::club1 && TEngine_Match::club1->id == id) return TEngine_Match::club1.get();
  if (TEngine_Match::club2 && TEngine_Match::club2->id == id) return TEngine_Match::club2.get();
  return nullptr;
}

// A restart taken without waiting for everyone is ready once its taker has the ball (nobody
// holding it is never ready) and, except at a throw-in, no opponent is within eight yards.
bool TakerReady(TBall& ball, int state) {
  TPlayer* holder = ball.controlledby;
  if (!holder || holder != ball.setpiecetaker) return false;
  if (state == kStateThrowIn) return true;
  const double eightYards = TPitch::Yards(8);
  if (!TPlayer::list) return true;
  for (const auto& p : *TPlayer::list) {
    if (p->teamid != holder->teamid && p->distancetoball < eightYards) return false;
  }
  return true;
}

}  // namespace

int TEngine_Match::SetUpSetPiece(int kind, int side, int x, int y) {
  // A restart during a shoot-out kick (the ball left the pitch) only ends that kick.
  if (state == kStateShootOutTaken) {
    DoShootOut();
    return 0;
  }
  if (state != kStateTunnel) Whistle();
  state = kind;
  AppLog("SetUpSetPiece: " + GetStringMatchState() + " " + std::to_string(side));
  TClub* club = Club(side);
  if (!club) return 0;

  if (TBall* ball = TBall::GetActiveBall()) {
    const int dir = club->GetShootingDirection();
    const int sideline = TPitch::sideline;
    const int goalline = TPitch::goalline;
    switch (kind) {
      case kStateThrowIn:
        ShowMatchMessage(GetLocaleText("Throw In"), 1000);
        x = ball->x >= 0 ? sideline : -sideline;
        y = static_cast<int>(ball->y);
        break;
      case kStateFreeKick:
        if (TPitch::InsidePenaltyBox(x, y, dir)) {
          SetUpSetPiece(kStatePenalty, side, 0, 0);
          return 0;
        }
        // An offside or card message queued by the caller says enough.
        if (TScreenMessage::Count() == 0) ShowMatchMessage(GetLocaleText("Free Kick"), 1000);
        break;
      case kStateCorner:
        ShowMatchMessage(GetLocaleText("Corner"), 2000);
        TMatchStats::CountCorner(side);
        x = ball->x >= 0 ? sideline + 6 : -(sideline + 6);
        y = (goalline - 3) * dir;
        break;
      case kStateGoalKick: {
        // A shot just wide of the goal: the crowd groans.
        const double nearGoal = 0.75 * TPitch::penboxside;
        if (ball->x > -nearGoal && ball->x < nearGoal) {
          PlayRuleSound(sndCrowdOh, chnCrowdCheers, "sndCrowdOh");
        }
        ShowMatchMessage(GetLocaleText("Goal Kick"), 1000);
        x = ball->x >= 0 ? TPitch::sixyardside : -TPitch::sixyardside;
        y = static_cast<int>(-static_cast<double>(goalline) * dir +
                             static_cast<double>(TPitch::Yards(5.5f)) * dir);
        break;
      }
      case kStatePenalty:
        ShowMatchMessage(GetLocaleText("Penalty!"), 1000);
        x = 0;
        y = TPitch::penspoty * dir;
        break;
      case kStateShootOut:
        if (penshootoutnumber == 1) ShowMatchMessage(GetLocaleText("Penalties"), 1000);
        x = 0;
        y = TPitch::penspoty * dir;
        break;
      default:
        break;
    }
  }

  TBall* ball = TBall::CreateBall(x, y, 0);
  ball->SetUpSetPieceBall(x, y, club->id);
  club->GetSetPieceTakers(state, ball);
  TPlayer::ResetKickAll();
  TPlayer::ResetOffsideAll();
  return 0;
}

int TEngine_Match::SetPiece() { return IsSetPieceState(state) ? 1 : 0; }

int TEngine_Match::WaitForSetpiece() {
  switch (state) {
    case kStateCentre:
    case kStateCorner:
    case kStatePenalty:
    case kStateShootOut: return 1;
    case kStateFreeKick: {
      TBall* ball = TBall::GetActiveBall();
      return ball && ball->setpiecebuddy ? 1 : 0;
    }
    default: return 0;
  }
}

int TEngine_Match::UpdateSetPieceReady() {
  const int prev = setpieceready;
  if (!SetPiece()) {
    setpieceready = 1;
    return 0;
  }
  TBall* ball = TBall::GetActiveBall();
  // A set piece left without a taker (he was sent off, say) would wait for ever: its side
  // chooses again, and it is not ready in this update.
  if (ball && !ball->setpiecetaker) {
    if (TClub* club = ClubWithId(ball->teaminpossession)) club->GetSetPieceTakers(state, ball);
    setpieceready = 0;
    return 0;
  }
  if (WaitForSetpiece()) {
    if (!TPlayer::AllPlayersReady()) {
      setpieceready = 0;
      return 0;
    }
  } else if (ball && !TakerReady(*ball, state)) {
    setpieceready = 0;
    return 0;
  }
  // Ready: the moment is stamped only when it was found not ready before.
  if (prev == 0) {
    setpieceready = gGameTime;
    if (state == kStateCentre) ShowMatchMessage(GetLocaleText("Kick Off"), 1000);
    if (state == kStateCentre || state == kStateFreeKick || state == kStatePenalty) Whistle();
  }
  return 0;
}

int TEngine_Match::ResetClubLastChange() {
  if (club1) club1->lastchangeplayer = 0;
  if (club2) club2->lastchangeplayer = 0;
  return 0;
}

int TEngine_Match::SkipTime() {
  AppLog("SkipTime");
  TScreenMessage::ClearAll();
  TPlayer::ResetAnimationsAll();
  TPlayer::ResetKickAll();
  // Only a set piece found at entry is cut short; the walk out of the tunnel and the walk to a
  // kick-off after a goal are seen, not skipped.
  const int entry = state;
  if (entry == kStateMatchOver) {
    EndMatch(0);
  } else if (entry == kStateTunnel) {
    TPlayer::SetTunnelPositionAll();
    SetUpSetPiece(kStateCentre, half % 2 + 1, 0, 0);
    if (half == 1) PlayRuleSound(sndCrowdGoal, chnCrowdCheers, "sndCrowdGoal");
  } else if (entry == kStateGoal) {
    if (lastteamtoscore == 1) SetUpSetPiece(kStateCentre, 2, 0, 0);
    else if (lastteamtoscore == 2) SetUpSetPiece(kStateCentre, 1, 0, 0);
  } else if (IsSetPieceState(entry)) {
    if (club1) club1->ForcePositionReset();
    if (club2) club2->ForcePositionReset();
  }
  // The press that skipped must not also kick.
  if (TPlayer* human = TPlayer::GetHumanPlayer()) human->joy.kickenabled = 0;
  return 0;
}
