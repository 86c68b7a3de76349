// Human player switching: which player of a human side the human steers now. In order of
// precedence: the scorer while the goal is celebrated, the side's set-piece taker (during any
// set piece nobody else), the ball carrier, the kicker during the after-touch of his shot, the
// pass receiver, and otherwise, at most once per 500 ms after a hand-over, the outfield player
// nearest the ball unless the steered one is goal-side within 5 yards of it.
#include <cstdint>

#include "ball/ball.h"
#include "match/engine_match.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "core/game_clock.h"
#include "team/club.h"

namespace {

// Milliseconds from `then` to `now`, right across a wrap of the clock.
int Elapsed(int now, int then) {
  return static_cast<int>(static_cast<uint32_t>(now) - static_cast<uint32_t>(then));
}

}  // namespace

int TClub::NewLocalPlayer(TPlayer* player) {
  if (controller != 1 || !player) return 0;
  lastchangeplayer = gGameTime;
  TPlayer* previous = nullptr;
  for (TPlayer* p : squad)
    if (p->controller == 1) previous = p;
  for (TPlayer* p : squad) p->controller = 0;
  player->controller = 1;
  // A kick button still held at the switch must not act for the new player.
  if (player != previous) player->CheckHoldingKick();
  return 0;
}

int TClub::UpdateLocalPlayer() {
  if (controller != 1) return 0;
  TBall* ball = TBall::GetActiveBall();
  if (!ball) return 0;
  auto ours = [this](const TPlayer* p) { return p && p->teamid == id; };

  TPlayer* scorer = TEngine_Match::lastgoalscorer;
  if (TEngine_Match::state == kStateGoal && ours(scorer)) return NewLocalPlayer(scorer);
  if (TEngine_Match::SetPiece() == 1) {
    if (ours(ball->setpiecetaker)) NewLocalPlayer(ball->setpiecetaker);
    return 0;
  }
  if (ours(ball->controlledby)) return NewLocalPlayer(ball->controlledby);
  if (ball->passtoid == 0 && ours(ball->lastkickedby) &&
      Elapsed(gGameTime, ball->kicktime) < static_cast<double>(TBall::aftertouchtime)) {
    return NewLocalPlayer(ball->lastkickedby);
  }
  if (ball->passtoid > 0) {
    TPlayer* receiver = TPlayer::GetPlayerById(ball->passtoid);
    if (ours(receiver)) return NewLocalPlayer(receiver);
  }
  if (lastchangeplayer != 0 && Elapsed(gGameTime, lastchangeplayer) <= 500) return 0;
  TPlayer* steered = nullptr;
  for (TPlayer* p : squad)
    if (p->controller == 1) steered = p;
  if (steered && steered->goalside == 1 && steered->distancetoball < TPitch::Yards(5.0f)) return 0;

  // Toward where the side's own loose kick will arrive, else toward the ball.
  int tx = static_cast<int>(ball->x), ty = static_cast<int>(ball->y);
  if (!ball->controlledby && ours(ball->lastkickedby)) {
    tx = static_cast<int>(ball->metax);
    ty = static_cast<int>(ball->metay);
  }
  const int weighting = ball->teaminpossession != id ? 1 : 0;
  if (TPlayer* nearest = GetPlayerNearestToXY(tx, ty, 0, nullptr, weighting)) NewLocalPlayer(nearest);
  return 0;
}
