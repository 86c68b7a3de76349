// Team positioning: once per update, the destination of every player of the side from the
// match state, the active ball and who has it. Steps in order; a later step overwrites or
// adjusts what an earlier one wrote:
//   1 working values   2 the state's shape   3 a keeper holding the ball   4 formation pass
//   5 (no ball: stop)  6 set pieces: taker, buddy, wall, clearance   7 the gathering after a goal
//   8 open play: interceptor, support, pressing   9 kept on the pitch (In Play only)
#include <cmath>

#include "ball/ball.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "team/club.h"

namespace {

struct Shape {
  float refx = 0, refy = 0;   // the point the formation is laid around
  int possession = 0;         // 1 the with-ball shape
  float widthfactor = 1;      // 3 squeezes the shape across the pitch
};

// A free kick near either goal squeezes or re-centres the shape (step 2).
void FreeKickShape(Shape& shape, int dir) {
  const float goal = static_cast<float>(TPitch::goalline) * dir;
  const float toOwn = GetDistance(shape.refx, shape.refy, 0, -goal);
  const float toOpp = GetDistance(shape.refx, shape.refy, 0, goal);
  const float near = TPitch::Yards(40);
  bool recentre = false;
  if (toOwn < near) {
    recentre = shape.possession == 1;   // taking it deep in the own half
  } else if (toOpp < near) {
    recentre = shape.possession == 0;   // facing it deep in the opponents' half
  } else {
    return;
  }
  if (recentre) {
    shape.refx = shape.refy = 0;
    shape.possession = 0;
  } else {
    shape.widthfactor = 3;
  }
}

// Wall slot and the distance under which the player of that selection number stands in it.
struct WallRow {
  int selectionno, slot;
  float yards;
};
constexpr WallRow kWall[] = {{10, 5, 60}, {8, 4, 50}, {7, 3, 40}, {6, 2, 35}, {5, 1, 30}};

bool Outfield(const TPlayer* p) { return p->selectionno >= 1 && p->selectionno <= 10; }

}  // namespace

int TClub::UpdatePlayerDestinations() {
  // 1. Working values.
  const int dir = GetShootingDirection();
  TBall* ball = TBall::GetActiveBall();
  Shape shape;
  if (ball) {
    shape.refx = ball->x;
    shape.refy = ball->y;
    shape.possession = ball->teaminpossession == id ? 1 : 0;
  }

  // 2. The match state.
  const int state = TEngine_Match::state;
  switch (state) {
    case kStateTunnel:
      GetTunnelPositions(0);
      return 0;
    case kStateCentre:
      shape.refy = static_cast<float>(-(TPitch::penspoty * dir));
      shape.possession = 1;
      break;
    case kStateFreeKick:
      FreeKickShape(shape, dir);
      break;
    case kStateCorner:
      shape.refx = 0;
      shape.widthfactor = 3;
      break;
    case kStateGoalKick:
      shape.refx = shape.refy = 0;
      shape.possession = 0;
      break;
    case kStateShootOut:
    case kStateShootOutTaken:
      GetShootoutPositions();
      return 0;
    case kStateMatchOver:
      GetMatchOverPositions();
      return 0;
    default:
      break;
  }

  // 3. A keeper holding the ball: everybody takes the without-ball shape around the centre.
  const bool keeperHolding = ball && ball->KeeperHolding() == 1;
  if (keeperHolding) {
    shape.refx = shape.refy = 0;
    shape.possession = 0;
  }

  // 4. Formation pass.
  const float width = static_cast<float>(2 * TPitch::sideline);
  const float length = static_cast<float>(2 * TPitch::goalline);
  for (TPlayer* p : squad) {
    if (p->selectionno == 0) {
      p->UpdateKeeperPosition();
    } else if (p->selectionno >= 11) {
      // Off the pitch over the touch line at the half-way line, then to the tunnel.
      if (p->x > static_cast<float>(-TPitch::sideline)) {
        p->desx = static_cast<float>(-TPitch::sideline - static_cast<double>(TPitch::Yards(1)));
        p->desy = 0;
      } else {
        p->GetTunnelPosition(0);
      }
    } else if (formation) {
      formation->GetPlayerXY(p->selectionno, shape.refx, shape.refy, width, length, dir,
                             shape.possession, p->desx, p->desy, shape.widthfactor, 1.0f);
    }
  }

  // 5. Without a ball nothing more.
  if (!ball) return 0;

  // 6. Set pieces.
  TPlayer* taker = ball->setpiecetaker;
  TPlayer* buddy = ball->setpiecebuddy;
  if (TEngine_Match::SetPiece() == 1 && taker) {
    const int sx = ball->setpiecex, sy = ball->setpiecey;
    if (InSquad(taker)) {
      if (state == kStateCentre) {
        taker->desx = static_cast<float>(sx + static_cast<double>(TPitch::Yards(0.5f)));
        taker->desy = static_cast<float>(sy);
      } else {
        // Half a yard behind the ball, opposite to where his stick points.
        const double angle = static_cast<double>(taker->joy.direction) + 180;
        const double r = TPitch::Yards(0.5f);
        taker->desx = static_cast<float>(sx + r * Cos(angle));
        taker->desy = static_cast<float>(sy + r * Sin(angle));
      }
    }
    if (buddy && InSquad(buddy)) {
      if (state == kStateCentre) {
        buddy->desx = static_cast<float>(sx - static_cast<double>(TPitch::Yards(3)));
        buddy->desy = static_cast<float>(sy);
      } else {
        // Ten yards across and five along, toward the middle of the pitch.
        int dx = static_cast<int>(TPitch::Yards(10));
        int dy = static_cast<int>(TPitch::Yards(5));
        if (sx > 0) dx = -dx;
        if (sy > 0) dy = -dy;
        buddy->desx = static_cast<float>(sx + dx);
        buddy->desy = static_cast<float>(sy + dy);
      }
    }

    // The wall, against the other side's free kick within 60 yards of the own goal.
    const float toOwnGoal = GetDistance(static_cast<float>(sx), static_cast<float>(sy), 0,
                                        static_cast<float>(-TPitch::goalline * dir));
    if (state == kStateFreeKick && ball->teaminpossession != id && toOwnGoal < TPitch::Yards(60)) {
      for (TPlayer* p : squad) {
        for (const WallRow& row : kWall) {
          if (p->selectionno == row.selectionno && toOwnGoal < TPitch::Yards(row.yards))
            GetWallLocation(row.slot, sx, sy, p->desx, p->desy);
        }
      }
    }

    // Ten yards clear of the spot; out of both penalty areas at goal kicks and penalties.
    for (TPlayer* p : squad) {
      if (!Outfield(p) || p == taker || p == buddy) continue;
      if (p->x != static_cast<float>(sx) || p->y != static_cast<float>(sy)) p->MoveYardsClear(10.0f, sx, sy);
      if (state == kStateGoalKick || state == kStatePenalty) {
        const float box = static_cast<float>(TPitch::penboxd);
        if (p->desy < -box) p->desy = -box;
        if (p->desy > box) p->desy = box;
      }
    }
  }

  // 7. After a goal scored from nearer the goal attacked: the scorer's team-mates gather round.
  TPlayer* scorer = TEngine_Match::lastgoalscorer;
  if (state == kStateGoal && scorer && scorer->teamid == id &&
      scorer->distancetogoal_opp < scorer->distancetogoal_own) {
    for (TPlayer* p : squad) {
      if (p == scorer && controller == 0) {
        switch (TEngine_Match::matchmin % 4) {
          case 0:
            p->desx = static_cast<float>(TPitch::sideline * 0.5);
            p->desy = p->y;
            break;
          case 1:
            p->desx = static_cast<float>(-TPitch::sideline);
            p->desy = p->y;
            break;
          case 2: {
            double gx = TPitch::penboxside * 0.5;
            double gy = TPitch::goalline + static_cast<double>(TPitch::Yards(3));
            p->desx = static_cast<float>(p->x < 0 ? -gx : gx);
            p->desy = static_cast<float>(p->y < 0 ? -gy : gy);
            break;
          }
          default: {
            double gy = TPitch::penboxd - static_cast<double>(TPitch::Yards(4));
            p->desx = 0;
            p->desy = static_cast<float>(p->y < 0 ? -gy : gy);
            break;
          }
        }
      } else if (p->selectionno < 11 && p->distancetoball < TPitch::Yards(50)) {
        const double a = GetDirection(p->x, p->y, scorer->x, scorer->y);
        const double angle = a + 180 + 5 * p->selectionno;
        const double r = TPitch::Yards(3);
        p->desx = static_cast<float>(scorer->x + r * Cos(angle));
        p->desy = static_cast<float>(scorer->y + r * Sin(angle));
      }
    }
  }

  // 8. Open play.
  if (state == kStateInPlay && !keeperHolding) {
    TPlayer* carrier = ball->controlledby;
    if (!carrier) {
      TPlayer* interceptor = ball->passtoid > 0 ? TPlayer::GetPlayerById(ball->passtoid) : nullptr;
      if (!interceptor || interceptor->teamid != id)
        interceptor = GetPlayerNearestToXY(static_cast<int>(ball->metax), static_cast<int>(ball->metay), 1, nullptr, 0);
      if (interceptor) interceptor->InterceptBall(ball);
    } else if (carrier->teamid == id) {
      carrier->DoDribbling();
      const double strength = 2.5 * static_cast<double>(TPitch::pitchscale);
      for (TPlayer* p : squad) {
        if (!Outfield(p) || p == carrier) continue;
        p->DoRepulsion(carrier->x, carrier->y, p->desx, p->desy, strength);
        if (p->distancetoball < TPitch::Yards(30) && p->passison == 0) {
          if (TPlayer* opponent = TPlayer::GetPlayerById(p->opponentid))
            p->DoRepulsion(opponent->x, opponent->y, p->desx, p->desy, strength);
        }
      }
    } else if (controller == 0) {
      // Pressing: the nearest (goal-side first) chases, the next covers, and the nearest who is
      // not goal-side chases too.
      SortSquad(TPlayer::SORT_DISTANCETOBALL_GOALSIDE, false);
      TPlayer* chaser = nullptr;
      TPlayer* coverer = nullptr;
      for (TPlayer* p : squad) {
        if (!Outfield(p)) continue;
        if (!chaser) {
          chaser = p;
          p->ChaseBall(ball->x, ball->y, carrier);
        } else {
          coverer = p;
          p->GetCoveringLocation(ball->x, ball->y);
          break;
        }
      }
      SortSquad(TPlayer::SORT_DISTANCETOBALL, false);
      for (TPlayer* p : squad) {
        if (!Outfield(p) || p->goalside != 0) continue;
        if ((chaser && p->id == chaser->id) || (coverer && p->id == coverer->id)) continue;
        p->ChaseBall(ball->x, ball->y, carrier);
        break;
      }
    }
  }

  // 9. Kept on the pitch, in play only; sent-off players walk where they must.
  if (state == kStateInPlay) {
    for (TPlayer* p : squad)
      if (p->selectionno >= 0 && p->selectionno <= 10) TPitch::ValidateOnPitch(p->desx, p->desy);
  }
  return 0;
}
