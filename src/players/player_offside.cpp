// Offside: each player's flag every update, the flags and places frozen at a kick, and the
// free kick against a player who touches the ball after being offside at the last kick.
#include "assets/assets.h"
#include "ball/ball.h"
#include "core/screen_message.h"
#include "match/engine_match.h"
#include "match/match_stats.h"
#include "platform/language.h"
#include "platform/text.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "core/bitmap_fonts.h"
#include "team/club.h"

// Keeps two sets of offside flags. UpdateOffside recomputes the live flag from where everyone
// stands now, and UpdatePositionWhenKickedAll copies it with the positions at a kick. CheckOffside
// judges by that copy alone, so the live flags must be current before the copy is taken.
int TPlayer::UpdateOffside() {
  offside = 0;
  const int state = TEngine_Match::state;
  if (state != kStateInPlay && state != kStateFreeKick && state != kStateGoalKick) return 0;
  TBall* ball = activeball;
  if (!ball || ball->controlledby == this || teamid != ball->teaminpossession) return 0;
  if (selectionno == 0 || selectionno > 10) return 0;
  if (goalside == 1) return 0;
  // Only strictly inside the half he attacks.
  const int attack = GetShootingDirection();
  if (attack == -1 && !(y < 0)) return 0;
  if (attack == 1 && !(y > 0)) return 0;
  // An opponent clears him when nearer the line than this. With 100 to the line and a half yard of
  // 5, the limit is 105, so a level opponent is enough. The keeper is not counted.
  const int d = static_cast<int>(static_cast<double>(GetDistanceToByLine(1)) +
                                 static_cast<double>(TPitch::Yards(0.5f)));
  for (size_t i = 0; i < ListSize(); ++i) {
    TPlayer* p = ListAt(i);
    if (p->teamid == teamid || p->selectionno == 0 || p->selectionno > 10) continue;
    if (p->GetDistanceToByLine(0) < static_cast<float>(d)) return 0;
  }
  offside = 1;
  return 0;
}

int TPlayer::UpdatePositionWhenKickedAll(int kickingteamid) {
  for (size_t i = 0; i < ListSize(); ++i) {
    TPlayer* p = ListAt(i);
    p->posxwhenkicked = static_cast<int>(p->x);
    p->posywhenkicked = static_cast<int>(p->y);
    // Opponents of the kicker get 0, which also wipes a flag left from an earlier kick.
    p->offsidewhenkicked = p->teamid == kickingteamid ? p->offside : 0;
  }
  return 0;
}

int TPlayer::ResetOffsideAll() {
  for (size_t i = 0; i < ListSize(); ++i) {
    ListAt(i)->offsidewhenkicked = 0;
    ListAt(i)->offside = 0;
  }
  return 0;
}

int TPlayer::CheckOffside() {
  if (offsidewhenkicked == 0) return 0;
  TMatchStats::CountOffside(*this);
  TScreenMessage::Create(0, 0, Upper(GetLocaleText("Offside")), 1000, fnt_Large, nullptr, 1.0f);
  const TClub* c1 = TEngine_Match::club1.get();
  // The kick goes to the other club, at the spot he held when the ball was played.
  const int side = (c1 && teamid == c1->id) ? 2 : 1;
  TEngine_Match::SetUpSetPiece(kStateFreeKick, side, posxwhenkicked, posywhenkicked);
  return 1;
}
