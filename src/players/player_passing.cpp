// Pass targets: the team-mate a pass from each player would go to (the human's stick picks it,
// the computer takes the best score), and every player's pass-target score.
#include <cmath>

#include "ball/ball.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "match/match_settings.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "core/game_clock.h"

// Chooses whom each player would pass to and where that pass should point. UpdatePassPotential
// rates every player as a receiver, and UpdateTeamMateId_CPU picks the highest rating on its side,
// so the ratings must be refreshed first. UpdateTeamMateId_Human ignores them and compares angle
// and distance with the aim.
int TPlayer::UpdateTeamMateId() {
  if (TEngine_Match::state == kStateCentre) {
    // At a kick-off everybody's target is the taker's partner.
    TBall* ball = TBall::GetActiveBall();
    if (ball && ball->setpiecebuddy) teammateid = ball->setpiecebuddy->id;
  } else if (controller == 1) {
    UpdateTeamMateId_Human();
  } else {
    UpdateTeamMateId_CPU();
  }
  directiontoteammate = static_cast<int>(joy.direction);
  if (teammateid > 0) {
    if (TPlayer* t = GetPlayerById(teammateid)) {
      // Aiming at the predicted point leads a running team-mate instead of passing behind him.
      directiontoteammate = static_cast<int>(GetDirection(x, y, t->metax, t->metay));
      distancetoteammate = GetDistance(x, y, t->metax, t->metay);
    }
  }
  return 0;
}

int TPlayer::UpdateTeamMateId_Human() {
  // A found target is held for 100 on the game clock so it does not flicker; with none, the search
  // runs on every call.
  if (teammateid != 0 && gGameTime < lastchangedteammateid + 100) return 0;
  lastchangedteammateid = gGameTime;
  const float aim = joy.force >= 0.2f ? joy.direction : direction;
  // The goal he attacks is the first candidate: a team-mate must beat it to be chosen.
  int best = static_cast<int>(
      std::fabs(GetDiffBetweenTwoAngles(aim, static_cast<float>(directiontogoal_opp), 0)));
  int bestdist = distancetogoal_opp;
  teammateid = 0;
  TPlayer* chosen = nullptr;
  for (size_t i = 0; i < ListSize(); ++i) {
    TPlayer* p = ListAt(i);
    if (p->teamid != teamid || p->id == id || p->selectionno >= 11) continue;
    int to = static_cast<int>(GetDirection(x, y, p->x, p->y));
    int q = static_cast<int>(std::fabs(GetDiffBetweenTwoAngles(aim, static_cast<float>(to), 0)));
    int n = static_cast<int>(GetDistance(x, y, p->x, p->y));
    // More than 25 degrees better wins at any distance; otherwise the nearer one wins if he is
    // less than 25 degrees worse. Against a best of 40 degrees at 300, 10 degrees wins outright,
    // while 60 degrees wins only from nearer than 300.
    if (q < best - 25 || (q < best + 25 && n < bestdist)) {
      best = q;
      bestdist = n;
      teammateid = p->id;
      chosen = p;
    }
  }
  if (chosen) {
    float to = GetDirection(x, y, chosen->x, chosen->y);
    // The trade of angle for nearness can settle on someone well off the aim, so a choice beyond
    // 45 degrees is dropped.
    if (std::fabs(GetDiffBetweenTwoAngles(aim, to, 0)) > 45) teammateid = 0;
  }
  return 0;
}

int TPlayer::UpdateTeamMateId_CPU() {
  // Not cleared first: with nobody scoring above 0 the previous target stays.
  int best = 0;
  int chosen = teammateid;
  const int side = teamid;
  for (size_t i = 0; i < ListSize(); ++i) {
    const TPlayer* p = ListAt(i);
    if (p->teamid != side || p->selectionno >= 11) continue;
    // There is no test against his own id, so a player can come out as his own target. On equal
    // scores the earlier in the list stays.
    if (p->passpotential > best) {
      chosen = p->id;
      best = p->passpotential;
    }
  }
  teammateid = chosen;
  return 0;
}

int TPlayer::UpdatePassPotentialAll() {
  for (size_t i = 0; i < ListSize(); ++i) ListAt(i)->UpdatePassPotential();
  return 0;
}

int TPlayer::UpdatePassPotential() {
  passpotential = 1;
  if (selectionno > 10) {
    passpotential = 0;
    return 0;
  }
  TBall* ball = TBall::GetActiveBall();
  if (TEngine_Match::SetPiece() == 1 && ball && ball->setpiecetaker == this) {
    passpotential = 0;
    return 0;
  }
  // The keeper, and anyone within five yards of the centre spot, leaves with the base score of 1:
  // eligible, but easily outbid.
  if (selectionno == 0) return 0;
  if (GetDistance(x, y, 0, 0) < TPitch::Yards(5)) return 0;
  int score = 2;
  if (distancetoopponent > TPitch::Yards(7.5f)) ++score;
  const float togoal = static_cast<float>(distancetogoal_opp);
  // The bands add up: at 15 yards from goal all three count, lifting 2 to 5.
  if (togoal < TPitch::Yards(60)) ++score;
  if (togoal < TPitch::Yards(40)) ++score;
  if (togoal < TPitch::Yards(20)) ++score;
  if (ball) {
    // The holder's score skips the deductions below. Closely marked at 15 yards from goal he gets
    // 6, or 8 when clean through.
    if (ball->controlledby == this) {
      ++score;
      if (CleanThrough() == 1) score += 2;
      if (togoal < TPitch::Yards(12)) ++score;
      passpotential = score;
      return 0;
    }
    if (ball->lastkickedby == this && gGameTime < ball->kicktime + 1000) --score;
  }
  // Scores may fall to 0 or lower, which rules a player out for UpdateTeamMateId_CPU, as it needs
  // more than 0.
  if (MatchSettings().difficulty > 1 && passison == 0) score -= 2;
  if (distancetoball < TPitch::Yards(7.5f)) {
    score -= 2;
  } else if (distancetoball < TPitch::Yards(25)) {
    ++score;
  } else if (distancetoball > TPitch::Yards(50)) {
    score -= 2;
  }
  passpotential = score;
  return 0;
}
