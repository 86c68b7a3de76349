// Where players stand while the ball is out of play around the halves and after the match: the
// tunnel line-up, the extra-time huddle, the shoot-out lines, the lap of honour and the
// walk-off; and whether everybody has reached his place for a restart.
#include <cmath>

#include "ball/ball.h"
#include "core/maths.h"
#include "match/match_settings.h"
#include "match/engine_match.h"
#include "platform/log.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "core/game_clock.h"
#include "team/club.h"

// Works out where each player belongs when play is stopped. The position methods write desx and
// desy, UpdateMovement walks him there, and PlayerReady measures what is left of the way. Only the
// tunnel line-up with place 1 moves a player at once.
int TPlayer::SetTunnelPositionAll() {
  AppLog("SetTunnelPositionAll");
  for (size_t i = 0; i < ListSize(); ++i) ListAt(i)->GetTunnelPosition(1);
  return 0;
}

int TPlayer::GetTunnelPosition(int place) {
  // Everyone numbered above 11 shares slot 12.
  int n = selectionno > 11 ? 12 : selectionno;
  int d = GetShootingDirection();
  float outer = 40;
  float y0 = -90;
  if (MatchSettings().lowDetail != 0) {
    outer = 20;
    y0 = 0;
  }
  double sl = TPitch::sideline;
  int tx = static_cast<int>(-sl - TPitch::Yards(outer) - TPitch::Yards(static_cast<float>(n)));
  // The shooting direction has opposite signs for the two clubs, so their files stand 1.5 yards
  // either side of y0.
  int ty = static_cast<int>(y0 + d * static_cast<double>(TPitch::Yards(-1.5f)));
  // First out to a point ten yards beyond the touch line, then along the file to the slot.
  if (place == 0 && x > -sl - TPitch::Yards(10)) {
    tx = static_cast<int>(-sl - TPitch::Yards(10));
  }
  if (TEngine_Match::matchmin < 120 && n < 11 &&
      (TEngine_Match::half == 3 || TEngine_Match::half == 4)) {
    int hx = 0, hy = 0;
    GetHuddlePosition(hx, hy);
    // Steps of 32 degrees spread numbers 0 to 10 from 0 to 320 degrees, which nearly closes the
    // circle without two sharing a place.
    tx = static_cast<int>(hx + 30 * Cos(selectionno * 32.0));
    ty = static_cast<int>(hy + 30 * Sin(selectionno * 32.0));
  }
  desx = static_cast<float>(tx);
  desy = static_cast<float>(ty);
  if (place == 1) {
    x = desx;
    y = desy;
  }
  return 0;
}

int TPlayer::GetHuddlePosition(int& hx, int& hy) {
  int d = GetShootingDirection();
  hx = static_cast<int>(-static_cast<double>(TPitch::sideline) + TPitch::Yards(7.5f));
  // Negating the direction puts each huddle in the club's own half, 7.5 yards from the halfway
  // line.
  hy = static_cast<int>(-d * static_cast<double>(TPitch::Yards(7.5f)));
  return 0;
}

int TPlayer::GetShootOutPosition() {
  if (selectionno == 0) {
    UpdateKeeperPosition();
    return 0;
  }
  TBall* ball = TBall::GetActiveBall();
  if (ball && ball->setpiecetaker == this) {
    // Adding 180 degrees places the taker half a yard behind the ball, facing along his aim.
    double a = joy.direction + 180.0;
    desx = static_cast<float>(ball->setpiecex + Cos(a) * TPitch::Yards(0.5f));
    desy = static_cast<float>(ball->setpiecey + Sin(a) * TPitch::Yards(0.5f));
    return 0;
  }
  // Number 4 stands 9 yards from the middle, the first club on the negative side and the other on
  // the positive.
  int px = static_cast<int>(TPitch::Yards(5) + TPitch::Yards(static_cast<float>(selectionno)));
  int py = static_cast<int>(-TPitch::Yards(10));
  const TClub* c1 = TEngine_Match::club1.get();
  if (c1 && teamid == c1->id) px = -px;
  desx = static_cast<float>(px);
  desy = static_cast<float>(py);
  return 0;
}

int TPlayer::GetMatchOverPosition() {
  // The old destination is kept to detect a change at the end.
  float oldx = desx, oldy = desy;
  int cst = TEngine_Match::celebratestarttime;
  int now = gGameTime;
  TClub* winner = TEngine_Match::GetWinningClub();
  if ((TEngine_Match::state == kStateMatchOver && now > cst + 40000) || !winner) {
    GetTunnelPosition(0);
  } else if (winner->id != teamid) {
    // Until 6000 has passed the losers keep the destination they had.
    if (now > cst + 6000) GetTunnelPosition(0);
  } else {
    // Lap of honour: ten seconds a leg round a rectangle just outside the touch lines.
    int t = (now - cst) % 40000;
    // In C++ the remainder of a negative number is negative, so a clock behind the start time is
    // brought back into 0 to 39999.
    if (t < 0) t += 40000;
    int d = GetShootingDirection();
    int s = static_cast<int>(TPitch::sideline + TPitch::Yards(1));
    // A yard per selection number strings the winners out so they do not all run to one point.
    float off = TPitch::Yards(static_cast<float>(selectionno));
    float ps = static_cast<float>(TPitch::penspoty);
    if (t < 10000) {
      desx = static_cast<float>(s * d) + off;
      desy = -ps;
    } else if (t < 20000) {
      desx = static_cast<float>(-s * d);
      desy = -ps + off;
    } else if (t < 30000) {
      desx = static_cast<float>(-s * d) + off;
      desy = ps;
    } else {
      desx = static_cast<float>(s * d);
      desy = ps + off;
    }
    TBall* ball = TBall::GetActiveBall();
    if (ball && ball->y > 0) desy = -desy;
  }
  // A new destination ends the current animation so that he sets off from a stand; an unchanged
  // one lets it play on.
  if (desx != oldx || desy != oldy) {
    currentanim = animStand;
    frame = 0;
  }
  return 0;
}

int TPlayer::PlayerReady() {
  if (selectionno > 10) return x < -TPitch::sideline ? 1 : 0;
  // UpdateMovement hurries him at restarts until he is within 2 yards, which lies inside this 2.5
  // yard limit.
  return GetDistance(x, y, desx, desy) < TPitch::Yards(2.5f) ? 1 : 0;
}

int TPlayer::AllPlayersReady() { return AllPlayersReadyByPlace(); }

// One player short of his place holds up the restart; an empty list counts as ready.
int TPlayer::AllPlayersReadyByPlace() {
  for (size_t i = 0; i < ListSize(); ++i) {
    if (!ListAt(i)->PlayerReady()) return 0;
  }
  return 1;
}
