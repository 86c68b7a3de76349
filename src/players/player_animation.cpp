// A player's state is his animation table: the predicates that read it, the starters of the
// one-shot actions, and the per-update choice of facing, table and frame.
#include "ball/ball.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "match/joy.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "players/player.h"
#include "presentation/pitch_mark.h"
#include "core/game_clock.h"

namespace {

// Identity, never contents: two tables with the same entries are two states.
bool Is(const TAnimTable& current, const TAnimTable& table) {
  // A null current table is no state at all, so it matches nothing, not even another null table.
  return current && current == table;
}

template <typename... Tables>
bool IsAny(const TAnimTable& current, const Tables&... tables) {
  return (Is(current, tables) || ...);
}

}  // namespace

int TPlayer::AnimLength(const TAnimTable& anim) {
  return anim ? static_cast<int>(anim->size()) : 0;
}

// Tables hold the sideways frame; the up and down pictures sit 64 and 128 further on the sheet, as
// in GetAnimFrame. An entry of 10 therefore matches 10, 74 and 138.
int TPlayer::FrameMatches(int sheetframe, const TAnimTable& frames) {
  if (!frames) return 0;
  for (int e : *frames) {
    // The -1 marker is no picture; without this skip it would match frames 63 and 127.
    if (e == -1) continue;
    if (sheetframe == e || sheetframe == e + 64 || sheetframe == e + 128) return 1;
  }
  return 0;
}

// ---- Predicates ----

int TPlayer::PlayerOnFeet() const {
  // Both the height and the table count: a kick, slide, fall or celebration is not on his feet
  // even at ground level, which is what keeps UpdateAnimation from cutting it short.
  return z <= 0 && IsAny(currentanim, animStand, animRun, animThrowHold, animStandGK,
                         animStandWithBallGK, animWalkWithBallGK)
             ? 1
             : 0;
}

int TPlayer::PlayerSliding() const { return Is(currentanim, animSlide) ? 1 : 0; }
int TPlayer::PlayerDiving() const { return Is(currentanim, animDive) ? 1 : 0; }
int TPlayer::PlayerFalling() const { return Is(currentanim, animFall) ? 1 : 0; }
int TPlayer::PlayerKicking() const { return Is(currentanim, animKick) ? 1 : 0; }

int TPlayer::KeeperHoldingBall() const {
  if (selectionno != 0) return 0;
  if (IsAny(currentanim, animStandWithBallGK, animWalkWithBallGK, animJumpWithBallGK,
            animCatchWithBallGK, animCatchLowWithBallGK)) {
    return 1;
  }
  // The dive has a single table for both cases, so here the ball itself must tell whether he has
  // it.
  if (Is(currentanim, animDiveGK) && activeball && activeball->controlledby == this) return 1;
  return 0;
}

int TPlayer::KeeperDiving() const {
  // Goes by the sheet frame, not by currentanim, so it can still answer for the former table just
  // after a starter has switched it.
  return selectionno == 0 ? FrameMatches(imageframenumber, animDiveGK) : 0;
}

int TPlayer::KeeperJumping() const {
  return FrameMatches(imageframenumber, animJumpGK) ||
                 FrameMatches(imageframenumber, animJumpWithBallGK)
             ? 1
             : 0;
}

int TPlayer::ImageJumping() const { return FrameMatches(imageframenumber, jumpframes); }
int TPlayer::ImageFalling() const { return FrameMatches(imageframenumber, fallframes); }
int TPlayer::ImageHoldingBall(int sheetframe) const {
  return FrameMatches(sheetframe, holdballframes);
}

// ---- Starters ----

int TPlayer::DoAnimJump() {
  AppLog("DoAnimJump");
  currentanim = animHeader;
  frame = 0;
  joy.Clear();
  zvel = jumpvelocity;
  return 0;
}

int TPlayer::DoAnimDive() {
  AppLog("DoAnimDive");
  currentanim = animDive;
  frame = 0;
  joy.Clear();
  // Both components are scaled alike, so the dive keeps the line of the run, and a player standing
  // still goes nowhere but up.
  xvel = static_cast<float>(static_cast<double>(xvel) * slidevelocity);
  yvel = static_cast<float>(static_cast<double>(yvel) * slidevelocity);
  zvel = static_cast<float>(jumpvelocity * 0.75);
  return 0;
}

int TPlayer::DoAnimSlide() {
  AppLog("DoAnimSlide");
  PlaySound(sndSlide, chnSlide);
  currentanim = animSlide;
  frame = 0;
  joy.Clear();
  xvel = static_cast<float>(static_cast<double>(xvel) * tackling);
  yvel = static_cast<float>(static_cast<double>(yvel) * tackling);
  // The velocity has already been scaled by tackling here, so the mark is placed ahead of him by
  // the speed of the slide, not of the run.
  TPitchMark::AddPitchMark(static_cast<int>(x + static_cast<double>(xvel) * slidevelocity),
                           static_cast<int>(y + static_cast<double>(yvel) * slidevelocity),
                           static_cast<int>(direction), 1);
  return 0;
}

int TPlayer::DoAnimFall() {
  AppLog("DoAnimFall");
  PlaySound(sndOof, chnOof);
  currentanim = animFall;
  frame = 0;
  joy.Clear();
  // A carrier who goes down lets go of the ball; anyone else falling leaves its controller alone.
  if (activeball && activeball->controlledby == this) activeball->controlledby = nullptr;
  return 0;
}

// At a throw-in any power starts the release. Otherwise a power below 20 returns before anything
// is touched, so the push of 5 from BlockTackle changes neither table nor direction.
int TPlayer::DoAnimKick(int power) {
  AppLog("DoAnimKick");
  if (TEngine_Match::state == kStateThrowIn) {
    currentanim = animThrowRelease;
  } else if (power < 20) {
    return 0;
  } else {
    currentanim = animKick;
  }
  frame = 0;
  // UpdateAnimation restarts the clock only for tables it changes itself, so the first frame gets
  // its full time from here.
  lastframetime = gGameTime;
  direction = static_cast<float>(directiontoball);
  return 0;
}

// ---- Frames and facing ----

int TPlayer::GetFacingDirection(float angle) const {
  float a = angle;
  // The tests below count on a normalised angle: -90 left as it is would come out as right instead
  // of up.
  VerifyAngle(a);
  // The sectors are not equal: right spans 100 degrees, left 80, up and down 90 each. So 300 is up
  // and 310 is right; a boundary such as 45 or 305 belongs to the sector before it.
  if (a > 305 || a <= 45) return CRIGHT;
  if (a <= 135) return CDOWN;
  if (a <= 215) return CLEFT;
  return CUP;
}

// Returns the sheet frame for the current step, or -1 when there is no table or the step is the
// end marker; UpdateAnimation reads that as a finished action. Left and right share a frame, since
// the drawing mirrors it.
int TPlayer::GetAnimFrame(int holdlast) const {
  int n = AnimLength(currentanim);
  if (n == 0) return -1;
  // frame always indexes the table; a stray value is held in range rather than read past it.
  int i = frame < 0 ? 0 : (frame >= n ? n - 1 : frame);
  int v = (*currentanim)[i];
  // Steps back one entry only, so a second -1 in a row still yields -1.
  if (holdlast != 0 && v == -1 && i > 0) v = (*currentanim)[i - 1];
  if (v == -1) return -1;
  if (facing == CUP) return v + 64;
  if (facing == CDOWN) return v + 128;
  return v;
}

std::string TPlayer::GetStringAnim(const TAnimTable& anim) {
  struct Name { const TAnimTable* table; const char* name; };
  const Name names[] = {
      {&animStand, "Stand"}, {&animRun, "Run"}, {&animKick, "Kick"}, {&animHeader, "Header"},
      {&animSlide, "Slide"}, {&animDive, "Dive"}, {&animFall, "Fall"},
      {&animCelebrate1, "Celebrate1"}, {&animCelebrate2, "Celebrate2"},
      {&animCelebrate3, "Celebrate3"}, {&animCelebrate4, "Celebrate4"},
      {&animCelebrate5, "Celebrate5"}, {&animCommiserate1, "Commiserate1:ScratchHead"},
      {&animCommiserate2, "Commiserate1:FallOnFace"},
      {&animCommiserate3, "Commiserate1:FallOnKnees"},
      {&animCommiserate4, "Commiserate1:HoldHead"}, {&animStandGK, "StandGK"},
      {&animStandWithBallGK, "StandWithBallGK"}, {&animWalkWithBallGK, "WalkWithBallGK"},
      {&animJumpGK, "JumpGK"}, {&animJumpWithBallGK, "JumpWithBallGK"},
      {&animDiveGK, "DiveGK"}, {&animCatchGK, "CatchGK"},
      {&animCatchWithBallGK, "CatchWithBallGK"}, {&animCatchLowGK, "CatchLowGK"},
      {&animCatchLowWithBallGK, "CatchLowWithBallGK"},
  };
  for (const Name& n : names) {
    if (Is(anim, *n.table)) return n.name;
  }
  return "No Anim!";
}

// The order matters: facing and the plain run or stand table come first, then the throw-in and
// keeper tables replace them, then the facing is corrected for the table that was finally chosen,
// and the frame moves on last.
int TPlayer::UpdateAnimation() {
  const int state = TEngine_Match::state;
  facing = GetFacingDirection(direction);
  // Compared only after all replacements. A keeper walking with the ball goes to animRun and back
  // to animWalkWithBallGK within one update, which must not count as a change, or his walk would
  // stay stuck on frame 0.
  TAnimTable previous = currentanim;

  // A one-shot action runs until its -1 entry; only then, or when he is on his feet, may speed
  // choose the table. A missing table also reads as -1 and so gets one here.
  if (z == 0 && (GetAnimFrame(0) == -1 || PlayerOnFeet())) {
    if (speed >= 0.5f) {
      currentanim = animRun;
    } else {
      currentanim = (selectionno == 0 && state == kStateInPlay) ? animStandGK : animStand;
    }
  } else if (z > 0 && GetAnimFrame(0) == -1) {
    // The action has ended in mid-air: stepping back holds its last picture until he lands.
    // Otherwise the frame would run past the end and start the action over.
    if (frame > 0) frame -= 1;
  }

  TBall* ball = activeball;
  bool throwing = false;
  if (state == kStateThrowIn && ball && ball->setpiecetaker == this) {
    // Once DoAnimKick has set the release table he is no longer on his feet, so the hold is not
    // put back over it.
    if (distancetoball < touchdist_ball && PlayerOnFeet()) {
      throwing = true;
      currentanim = animThrowHold;
      xvel = 0;
      yvel = 0;
      x = static_cast<float>(ball->setpiecex);
      y = static_cast<float>(ball->setpiecey);
      facing = x <= 0 ? CRIGHT : CLEFT;
    }
  }
  // DoAnimKick turned him toward the ball, but during the release he must still face into the
  // pitch from his touch line.
  if (!throwing && Is(currentanim, animThrowRelease)) facing = x <= 0 ? CRIGHT : CLEFT;

  if (state == kStateInPlay && selectionno == 0 && ball) ValidateKeeperAnim();
  ValidateAnimDirection();

  if (currentanim != previous) {
    lastframetime = gGameTime;
    frame = 0;
  }
  // At most one frame per update, and time beyond framelength is dropped, so a slow update delays
  // the animation rather than skipping pictures.
  if (gGameTime > lastframetime + framelength) {
    lastframetime = gGameTime;
    frame += 1;
    if (frame >= AnimLength(currentanim)) frame = 0;
  }
  return 0;
}

// Exchanges keeper tables for their twins with or without the ball. An exchange is a change of
// table to UpdateAnimation, so a jump in which he gains the ball goes on from frame 0 of the
// with-ball jump.
int TPlayer::ValidateKeeperAnim() {
  TBall* ball = activeball;
  if (!ball) return 0;
  if (ball->controlledby == this) {
    // With backpass set he keeps the tables without the ball in his hands, and KeeperHoldingBall
    // therefore does not report him as holding it while he stands or runs.
    if (ball->backpass != 0) return 0;
    if (IsAny(currentanim, animStand, animStandGK)) currentanim = animStandWithBallGK;
    else if (Is(currentanim, animRun)) currentanim = animWalkWithBallGK;
    else if (Is(currentanim, animJumpGK)) currentanim = animJumpWithBallGK;
    else if (Is(currentanim, animCatchGK)) currentanim = animCatchWithBallGK;
    else if (Is(currentanim, animCatchLowGK)) currentanim = animCatchLowWithBallGK;
    return 0;
  }
  if (Is(currentanim, animStandWithBallGK)) currentanim = animStand;
  else if (Is(currentanim, animWalkWithBallGK)) currentanim = animRun;
  else if (Is(currentanim, animJumpWithBallGK)) currentanim = animJumpGK;
  else if (Is(currentanim, animCatchWithBallGK)) currentanim = animCatchGK;
  else if (Is(currentanim, animCatchLowWithBallGK)) currentanim = animCatchLowGK;
  return 0;
}

// Overrides the facing for tables that need a fixed one or look at something. Tables not listed,
// such as the run, slide, fall and animCelebrate5, keep what UpdateAnimation set.
int TPlayer::ValidateAnimDirection() {
  const TAnimTable& c = currentanim;
  // Toward the half-way line: the direction from him to (x, 0).
  auto halfway = [this]() { return GetFacingDirection(GetDirection(x, y, x, 0)); };
  if (Is(c, animStand)) {
    facing = GetFacingDirection(static_cast<float>(directiontoball));
    int half = TEngine_Match::half;
    // In the tunnel state of halves 3 and 4 a standing player looks at the huddle instead of the
    // ball.
    if (TEngine_Match::state == kStateTunnel && (half == 3 || half == 4)) {
      int hx = 0;
      int hy = 0;
      GetHuddlePosition(hx, hy);
      facing = GetFacingDirection(GetDirection(x, y, static_cast<float>(hx), static_cast<float>(hy)));
    }
  } else if (IsAny(c, animKick, animHeader, animStandGK)) {
    facing = GetFacingDirection(static_cast<float>(directiontoball));
  } else if (IsAny(c, animCelebrate1, animCommiserate1)) {
    facing = CUP;
  } else if (IsAny(c, animCelebrate2, animCommiserate2)) {
    facing = CDOWN;
  } else if (IsAny(c, animCelebrate3, animCommiserate3)) {
    facing = CLEFT;
  } else if (IsAny(c, animCelebrate4, animCommiserate4)) {
    facing = CRIGHT;
  } else if (Is(c, animStandWithBallGK)) {
    facing = GetFacingDirection(static_cast<float>(directiontogoal_opp));
  } else if (IsAny(c, animJumpGK, animJumpWithBallGK, animDiveGK, animCatchGK)) {
    // The target shares his x, so off the half-way line this gives only CUP or CDOWN.
    facing = halfway();
  }
  return 0;
}

int TPlayer::GoalScorer() const {
  // The recorded scorer counts only while the goal state lasts.
  return TEngine_Match::state == kStateGoal && TEngine_Match::lastgoalscorer == this ? 1 : 0;
}
