// The scripted human: steers the player he controls with the arrow keys toward a point and works
// the kick key as a tap or a hold of a few updates.
#include "demo_bot.h"

#include <cmath>

#include "ball/ball.h"
#include "core/game_clock.h"
#include "match/engine_match.h"
#include "match/match_settings.h"
#include "platform/input.h"
#include "players/player.h"
#include "presentation/pitch.h"

namespace {


struct TBot {
  std::string kind;
  int step = 0;
  int holdLeft = 0;     // updates the kick key stays held; released at 0
  int cooldown = 0;     // updates before the next kick
  bool dirs[4] = {};    // left, right, up, down held
};

TBot gBot;

void Hold(int i, int key, bool on) {
  if (gBot.dirs[i] == on) return;
  gBot.dirs[i] = on;
  if (on) ScriptKeyDown(key);
  else ScriptKeyUp(key);
}

// Toward a point, with a little slack so he does not dither on the spot.
void Steer(const TPlayer* me, double tx, double ty) {
  const double slack = TPitch::Yards(1);
  const double dx = me ? tx - me->x : 0;
  const double dy = me ? ty - me->y : 0;
  Hold(0, MatchSettings().j_Left[0], me && dx < -slack);
  Hold(1, MatchSettings().j_Right[0], me && dx > slack);
  Hold(2, MatchSettings().j_Up[0], me && dy < -slack);
  Hold(3, MatchSettings().j_Down[0], me && dy > slack);
}

// Presses the kick key and keeps it held for `updates` (0: a tap).
void Kick(int updates, int cooldown) {
  if (gBot.cooldown > 0 || gBot.holdLeft > 0) return;
  if (updates == 0) {
    ScriptKeyPress(MatchSettings().j_Button[0]);
  } else {
    ScriptKeyDown(MatchSettings().j_Button[0]);
    gBot.holdLeft = updates;
  }
  gBot.cooldown = cooldown;
}

void Tick() {
  if (gBot.cooldown > 0) --gBot.cooldown;
  if (gBot.holdLeft > 0 && --gBot.holdLeft == 0) ScriptKeyUp(MatchSettings().j_Button[0]);
}

double Distance(double ax, double ay, double bx, double by) {
  return std::hypot(ax - bx, ay - by);
}

// With the ball: at the goal, and a held shot inside 30 yards. Without: after the ball.
void Attack(TPlayer* me, TBall* ball) {
  const double goalY = static_cast<double>(me->GetShootingDirection()) * TPitch::goalline;
  if (ball->controlledby == me) {
    Steer(me, 0, goalY);
    if (Distance(me->x, me->y, 0, goalY) < TPitch::Yards(30)) Kick(10, 40);
    return;
  }
  Steer(me, ball->x, ball->y);
}

// After whoever has the ball, sliding in when close.
void Foul(TPlayer* me, TBall* ball) {
  const TPlayer* carrier = ball->controlledby;
  if (carrier && carrier->teamid != me->teamid) {
    Steer(me, carrier->x, carrier->y);
    if (Distance(me->x, me->y, carrier->x, carrier->y) < TPitch::Yards(3)) Kick(0, 50);
    return;
  }
  Steer(me, ball->x, ball->y);
  if (ball->controlledby == me) Kick(0, 30);   // gives it away, to chase it again
}

// The shoot-out: he shoots straight at the goal (at negative y) with a held kick once the
// kick may be taken, and dives to one side, changing with every kick, when he keeps.
void ShootOut(TPlayer* me, TBall* ball) {
  const bool taking = ball->setpiecetaker == me;
  const bool left = TEngine_Match::penshootoutnumber % 2 == 0;
  Hold(0, MatchSettings().j_Left[0], !taking && left);
  Hold(1, MatchSettings().j_Right[0], !taking && !left);
  Hold(2, MatchSettings().j_Up[0], taking);
  Hold(3, MatchSettings().j_Down[0], false);
  const int ready = TEngine_Match::setpieceready;
  if (taking && ready != 0 && gGameTime > ready + 1000) Kick(25, 120);
}

}  // namespace

bool IsDemoBotKind(const std::string& kind) {
  return kind == "scorer" || kind == "fouler" || kind == "shootout";
}

void ResetDemoBot(const std::string& kind) {
  gBot = TBot{};
  gBot.kind = kind;
}

void StepDemoBot() {
  ++gBot.step;
  Tick();
  TPlayer* me = TPlayer::GetHumanPlayer();
  TBall* ball = TBall::GetActiveBall();
  if (!me || !ball) {
    Steer(nullptr, 0, 0);
    return;
  }
  const int state = TEngine_Match::state;
  if (state == kStateShootOut || state == kStateShootOutTaken) {
    ShootOut(me, ball);
    return;
  }
  if (state != kStateInPlay) {
    // A set piece of his: a tap passes it once it is ready.
    Steer(nullptr, 0, 0);
    if (ball->setpiecetaker == me && TEngine_Match::setpieceready != 0) Kick(0, 60);
    return;
  }
  if (gBot.kind == "fouler") Foul(me, ball);
  else Attack(me, ball);
}
