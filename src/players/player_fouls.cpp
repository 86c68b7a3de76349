// Players meeting: pushing opponents apart, judging a tackle, the cards, and whether a player
// is clean through on goal.
#include <cmath>
#include <string>

#include "assets/assets.h"
#include "ball/ball.h"
#include "core/maths.h"
#include "core/screen_message.h"
#include "match/engine_match.h"
#include "match/match_stats.h"
#include "platform/audio.h"
#include "platform/language.h"
#include "platform/log.h"
#include "platform/text.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "core/bitmap_fonts.h"
#include "team/club.h"

namespace {

void CardMessage(const std::string& key, int duration, const ImagePtr& card) {
  TScreenMessage::Create(0, 0, Upper(GetLocaleText(key)), duration, fnt_Large, card, 2.0f);
}

// The fouled side's free kick where the tackler stands, with the crowd's boo.
void GiveFreeKick(const TPlayer& tackler) {
  PlaySound(TEngine_Match::sndCrowdBoo, TEngine_Match::chnCrowdCheers);
  TMatchStats::CountFoul(tackler);
  const TClub* c2 = TEngine_Match::club2.get();
  // The free kick goes to the side opposite the tackler: a tackler from club2 gives it to side 1.
  // Otherwise, and also when club2 is not set, it goes to side 2.
  const int side = (c2 && tackler.teamid == c2->id) ? 1 : 2;
  TEngine_Match::SetUpSetPiece(kStateFreeKick, side, static_cast<int>(tackler.x),
                               static_cast<int>(tackler.y));
}

}  // namespace

// Here radius is the least distance between two centres, not the size of one player. Each player
// is moved by the whole overlap, so a pair ends up further apart than radius: with radius 10 and a
// distance of 6, push is 4 and they finish 14 apart.
int TPlayer::DoCollision(TPlayer* a, TPlayer* b) {
  if (!a || !b) return 0;
  const double dx = static_cast<double>(a->x) - b->x;
  const double dy = static_cast<double>(a->y) - b->y;
  const double d = std::sqrt(dx * dx + dy * dy);
  const double r = radius;
  if (d >= r) return 0;
  // From b to a; two players on one point part along x (ATan2(0, 0) is 0).
  const double angle = ATan2(dy, dx);
  const double push = r - d;
  a->x = static_cast<float>(a->x + push * Cos(angle));
  a->y = static_cast<float>(a->y + push * Sin(angle));
  b->x = static_cast<float>(b->x - push * Cos(angle));
  b->y = static_cast<float>(b->y - push * Sin(angle));
  return 0;
}

// Called on the tackler. Returns 1 once a free kick has been given and 0 when play goes on; the
// victim falls in both cases, unless he is null.
int TPlayer::CheckFoul(TPlayer* victim) {
  if (!victim) return 0;
  TBall* ball = TBall::GetActiveBall();
  if (victim->KeeperHoldingBall() == 1) {
    // A keeper with the ball in his hands may not be tackled at all.
    const bool slide = currentanim && currentanim == animSlide;
    // The card needs a slide, inside the box the tackler attacks, by someone who was not the last
    // to touch the ball. Other contact with a keeper holding it costs the free kick alone.
    if (slide &&
        TPitch::InsidePenaltyBox(static_cast<int>(x), static_cast<int>(y),
                                 GetShootingDirection()) == 1 &&
        (!ball || ball->lasttouchedby != this)) {
      AppLog("Foul: Slide on keeper!");
      YellowCard();
    } else {
      AppLog("Foul: Block tackle on keeper.");
    }
    victim->DoAnimFall();
    GiveFreeKick(*this);
    return 1;
  }
  victim->DoAnimFall();
  // A loose ball does not end the judgement here; only a ball controlled by someone other than the
  // victim does.
  if (ball && ball->controlledby && ball->controlledby != victim) return 0;
  if (distancetoball > TPitch::Yards(7.5f)) {
    AppLog("No Foul: Too far from ball");
    return 0;
  }
  if (ball && ball->lastkickedby == this) {
    AppLog("No Foul: Got ball");
    return 0;
  }
  // Nearly equal headings mean the tackler came from behind: 30 and 70 differ by 40, which is
  // under 55.
  const float a = GetDiffBetweenTwoAngles(direction, victim->direction, 1);
  const bool behind = a < 55;
  if (victim->CleanThrough() == 1) {
    if (behind) {
      AppLog("Red card: Clean through and from behind");
      RedCard();
    } else {
      AppLog("Yellow card: Clean through but not from behind");
      YellowCard();
    }
  } else if (behind) {
    AppLog("Yellow card: From behind");
    YellowCard();
  }
  GiveFreeKick(*this);
  return 1;
}

int TPlayer::YellowCard() {
  AppLog("Yellows:" + std::to_string(yellows));
  if (yellows == 0) {
    yellows = 1;
    TMatchStats::CountCard(*this, false);
    CardMessage("Yellow Card!", 2500, imgYellowCard);
  } else if (selectionno != 0) {
    ++yellows;
    TMatchStats::CountCard(*this, true);
    CardMessage("Second Yellow!", 2500, imgSecondYellowCard);
    selectionno = 50;
  }
  return 0;
}

int TPlayer::RedCard() {
  if (selectionno == 0) return 0;
  ++reds;
  TMatchStats::CountCard(*this, true);
  CardMessage("Red Card!", 1500, imgRedCard);
  selectionno = 50;
  return 0;
}

// An opponent blocks the way only when he is more than two yards nearer the goal. For a player 20
// yards out the limit is 18, so an opponent at 17 gives 0 while one at 19 is ignored. Possession
// is not tested; that is left to the callers.
int TPlayer::CleanThrough() {
  const float limit = static_cast<float>(static_cast<double>(distancetogoal_opp) -
                                         static_cast<double>(TPitch::Yards(2)));
  for (size_t i = 0; i < ListSize(); ++i) {
    const TPlayer* q = ListAt(i);
    if (q->teamid == teamid || q->selectionno == 0) continue;
    if (static_cast<float>(q->distancetogoal_own) < limit) return 0;
  }
  return 1;
}
