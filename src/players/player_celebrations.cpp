// How players feel after a goal and at the end of the match: the computer's choice of pose,
// the nine poses themselves, and the reset when the engine moves on to the next phase.
#include "core/maths.h"
#include "match/engine_match.h"
#include "platform/log.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "presentation/pitch_mark.h"
#include "core/game_clock.h"
#include "team/club.h"

int TPlayer::DoCelebrations() {
  int state = TEngine_Match::state;
  if (state == kStateMatchOver) {
    TClub* winner = TEngine_Match::GetWinningClub();
    if (!winner || !PlayerOnFeet()) return 0;
    if (GetDistance(x, y, desx, desy) >= TPitch::Yards(5)) return 0;
    if (winner->id == teamid) {
      DoAnimCelebrate(5);
    } else if (desx > -TPitch::sideline) {   // not while being walked off past the touch line
      DoAnimCommiserate(selectionno % 3 + 1);
    }
  } else if (state == kStateGoal) {
    if (!PlayerOnFeet()) return 0;
    if (TEngine_Match::lastteamtoscoreid == teamid) {
      if (GetDistance(x, y, desx, desy) >= TPitch::Yards(5)) return 0;
      TPlayer* scorer = TEngine_Match::lastgoalscorer;
      if (scorer == this) {
        DoAnimCelebrate(facing);
      } else if (scorer && scorer->PlayerCelebrating()) {
        // Each team-mate joins in inside his own half-second of every six seconds.
        int t = gGameTime % 6000;
        if (t < 0) t += 6000;
        if (t > selectionno * 500 && t < (selectionno + 1) * 500) DoAnimCelebrate(5);
      }
    } else {
      DoAnimCommiserate(selectionno % 4);
    }
  }
  return 0;
}

int TPlayer::PlayerCelebrating() const {
  return (currentanim && (currentanim == animCelebrate1 || currentanim == animCelebrate2 ||
                          currentanim == animCelebrate3 || currentanim == animCelebrate4 ||
                          currentanim == animCelebrate5))
             ? 1
             : 0;
}

int TPlayer::DoAnimCelebrate(int kind) {
  switch (kind) {
    case CUP: currentanim = animCelebrate1; break;
    case CDOWN: currentanim = animCelebrate2; break;
    case CLEFT:
      currentanim = animCelebrate3;
      // The knee slide leaves the same mark on the grass as a slide tackle.
      TPitchMark::AddPitchMark(static_cast<int>(x + xvel * slidevelocity),
                               static_cast<int>(y + yvel * slidevelocity),
                               static_cast<int>(direction), 1);
      break;
    case CRIGHT: currentanim = animCelebrate4; break;
    case 5: currentanim = animCelebrate5; break;
    default: break;
  }
  frame = 0;
  joy.Clear();
  return 0;
}

int TPlayer::DoAnimCommiserate(int kind) {
  switch (kind) {
    case CUP: currentanim = animCommiserate1; xvel = 0; break;
    case CDOWN: currentanim = animCommiserate2; xvel = 0; break;
    case CLEFT: currentanim = animCommiserate3; yvel = 0; break;
    case CRIGHT: currentanim = animCommiserate4; yvel = 0; break;
    default: break;
  }
  frame = 0;
  joy.Clear();
  return 0;
}

int TPlayer::ResetAnimationsAll() {
  AppLog("ResetAnimationsAll");
  for (size_t i = 0; i < ListSize(); ++i) {
    ListAt(i)->currentanim = animStand;
    ListAt(i)->frame = 0;
  }
  return 0;
}
