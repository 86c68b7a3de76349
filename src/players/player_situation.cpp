// A player's picture of the match from where he stands: goals, ball, predicted point, goal-side,
// jump spot, pass line and nearest opponent. Refreshed first in every update so the rest of
// the update reads fields instead of measuring again.
#include "ball/ball.h"
#include "core/maths.h"
#include "players/player.h"
#include "presentation/pitch.h"

int TPlayer::UpdateFundamentals() {
  int d = GetShootingDirection();
  int goaly = d * TPitch::goalline;   // formed as an integer
  distancetogoal_own = static_cast<int>(GetDistance(x, y, 0, static_cast<float>(-goaly)));
  directiontogoal_opp = static_cast<int>(GetDirection(x, y, 0, static_cast<float>(goaly)));
  distancetogoal_opp = static_cast<int>(GetDistance(x, y, 0, static_cast<float>(goaly)));

  activeball = TBall::GetActiveBall();
  if (activeball) {
    TBall* b = activeball;
    distancetoball = GetDistance(x, y, b->x, b->y);
    if (distancetoball > 1) directiontoball = static_cast<int>(GetDirection(x, y, b->x, b->y));
    distancetometaball = GetDistance(x, y, b->metax, b->metay);

    goalside = 0;
    if (distancetogoal_own < GetDistance(b->x, b->y, 0, static_cast<float>(-goaly))) goalside = 1;

    jumpspotgood = 0;
    double r = jumpspotradius;
    double h = height;
    if (b->jumpx != 0 && distancetoball < 2 * r && GetDistance(x, y, b->jumpx, b->jumpy) < r &&
        b->z > h) {
      jumpspotgood = 1;
    } else if (b->divex != 0 && distancetoball < 2 * r &&
               GetDistance(x, y, b->divex, b->divey) < r && b->z > 0.5 * h) {
      jumpspotgood = 1;
    }
    passison = b->CanSeePlayer(this);
  }
  UpdateOpponent();
  return 0;
}

int TPlayer::UpdateOpponent() {
  // Worked in locals and stored once: stores into this player inside the loop would make the
  // compiler read his position again for every other player.
  const float px = x, py = y;
  const int side = teamid;
  int nearest = 0;
  float distance = 0;
  for (size_t i = 0; i < ListSize(); ++i) {
    const TPlayer* p = ListAt(i);
    if (p->teamid == side) continue;
    // Farther than the nearest so far: not nearer once truncated either.
    if (nearest != 0 && SurelyFartherThan(px, py, p->x, p->y, distance)) continue;
    int n = static_cast<int>(GetDistance(px, py, p->x, p->y));
    if (nearest == 0 || n < distance) {
      distance = static_cast<float>(n);
      nearest = p->id;
    }
  }
  opponentid = nearest;
  distancetoopponent = distance;
  return 0;
}
