// Set-piece takers and the defensive wall. The engine asks the side taking a restart for its
// taker and, for some kinds, a buddy (the kick-off partner, the player who comes short); the
// defending side's wall players stand on a circle of 10.5 yards about the ball.
#include <vector>

#include "ball/ball.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "platform/log.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "team/club.h"

namespace {

// The outfield player with the greatest skill, the first of equals in squad order.
TPlayer* MostSkilled(const std::vector<TPlayer*>& squad, float TPlayer::*skill) {
  TPlayer* best = nullptr;
  double bestvalue = -999;
  for (TPlayer* p : squad) {
    if (p->selectionno < 1 || p->selectionno > 10) continue;
    if (p->*skill > bestvalue) {
      best = p;
      bestvalue = p->*skill;
    }
  }
  return best;
}

TPlayer* FirstKeeper(const std::vector<TPlayer*>& squad) {
  for (TPlayer* p : squad)
    if (p->selectionno == 0) return p;
  return nullptr;
}

}  // namespace

int TClub::GetSetPieceTakers(int kind, TBall* ball) {
  AppLog("GetSetPieceTakers");
  const int dir = GetShootingDirection();
  if (!ball) return 0;
  const int sx = ball->setpiecex, sy = ball->setpiecey;
  auto nearest = [&](int keeperallowed, TPlayer* excluded) {
    return GetPlayerNearestToXY(sx, sy, keeperallowed, excluded, 0);
  };
  switch (kind) {
    case kStateCentre: {
      SortSquad(TPlayer::SORT_SELECTIONNO, true);
      std::vector<TPlayer*> onpitch;
      for (TPlayer* p : squad)
        if (p->selectionno < 11) onpitch.push_back(p);
      if (onpitch.size() > 0) ball->setpiecetaker = onpitch[0];
      if (onpitch.size() > 1) ball->setpiecebuddy = onpitch[1];
      break;
    }
    case kStateThrowIn:
      ball->setpiecetaker = nearest(0, nullptr);
      ball->setpiecebuddy = nearest(0, ball->setpiecetaker);
      break;
    case kStateFreeKick:
      if (TPitch::InsidePenaltyBox(sx, sy, -dir) == 1) {
        ball->setpiecetaker = FirstKeeper(squad);
      } else if ((sy > 0 && dir == -1) || (sy < 0 && dir == 1)) {
        ball->setpiecetaker = nearest(1, nullptr);
      } else {
        ball->setpiecetaker = MostSkilled(squad, &TPlayer::shooting);
        ball->setpiecebuddy = nearest(0, ball->setpiecetaker);
      }
      break;
    case kStateCorner:
      ball->setpiecetaker = MostSkilled(squad, &TPlayer::passing);
      ball->setpiecebuddy = nearest(0, ball->setpiecetaker);
      break;
    case kStateGoalKick:
      ball->setpiecetaker = FirstKeeper(squad);
      break;
    case kStatePenalty:
      ball->setpiecetaker = nearest(0, nullptr);
      break;
    case kStateShootOut: {
      // Kickers in descending selection number, the keeper eleventh, then round again; side 1
      // takes the odd kicks and side 2 the even ones, each counting its own from 0.
      SortSquad(TPlayer::SORT_SELECTIONNO, true);
      std::vector<TPlayer*> onpitch;
      for (TPlayer* p : squad)
        if (p->selectionno < 11) onpitch.push_back(p);
      int k = TEngine_Match::penshootoutnumber / 2;
      if (TEngine_Match::club2.get() == this) k -= 1;
      if (k < 0) k = 0;
      if (!onpitch.empty()) ball->setpiecetaker = onpitch[size_t(k) % onpitch.size()];
      break;
    }
    default:
      break;
  }
  return 0;
}

int TClub::GetWallLocation(int slot, int bx, int by, float& x, float& y) {
  const int dir = GetShootingDirection();
  // Direction from the own goal centre to the ball; the wall stands between them.
  const double a = ATan2(by + static_cast<double>(dir) * TPitch::goalline, bx);
  static constexpr double kOffset[6] = {0, -10, 10, -5, 5, 0};
  const double offset = slot >= 1 && slot <= 5 ? kOffset[slot] : 0;
  const double r = TPitch::Yards(10.5f);
  x = static_cast<float>(bx - Cos(a + offset) * r);
  y = static_cast<float>(by - Sin(a + offset) * r);
  return 0;
}
