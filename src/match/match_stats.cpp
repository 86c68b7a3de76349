// The match's counters (see match_stats.h).
#include "match/match_stats.h"

#include "ball/ball.h"
#include "match/engine_match.h"
#include "match/match_state.h"
#include "players/player.h"
#include "team/club.h"

// A counting call turns a player's team id into side 1 or 2 by comparing it with the current
// clubs, then raises a counter in the match value that these references are bound to. A shot also
// leaves its ball, kick time and side behind, and a later save counts only if it matches them.
// Sides are looked up at the moment of counting, so both clubs must be set by then.
TMatchSideStats (&TMatchStats::sides)[2] = gMatch.stats.sides;
std::vector<TMatchGoal>& TMatchStats::goals = gMatch.stats.goals;
int& TMatchStats::shotBall = gMatch.stats.shotBall;
int& TMatchStats::shotKickTime = gMatch.stats.shotKickTime;
int& TMatchStats::shotSide = gMatch.stats.shotSide;

namespace {
TMatchSideStats scratch;   // counts of nobody's side land here and are never read
}  // namespace

void TMatchStats::Reset() {
  sides[0] = sides[1] = TMatchSideStats{};
  goals.clear();
  shotBall = shotKickTime = shotSide = 0;
}

int TMatchStats::SideOfTeam(int teamid) {
  if (TEngine_Match::club1 && TEngine_Match::club1->id == teamid) return 1;
  if (TEngine_Match::club2 && TEngine_Match::club2->id == teamid) return 2;
  return 0;
}

TMatchSideStats& TMatchStats::Side(int side) {
  if (side == 1 || side == 2) return sides[side - 1];
  // Cleared on each request, so stray counts do not build up and callers can increment without
  // checking the side.
  scratch = TMatchSideStats{};
  return scratch;
}

void TMatchStats::CountShot(const TPlayer& kicker, int stateBefore, int kind, const TBall& ball) {
  if (kind != 2) return;
  if (stateBefore != kStateInPlay && stateBefore != kStateFreeKick &&
      stateBefore != kStatePenalty) {
    return;
  }
  const int side = SideOfTeam(kicker.teamid);
  ++Side(side).shots;
  shotBall = ball.id;
  shotKickTime = ball.kicktime;
  // A kicker of neither side stores 0, which CountSave takes as no shot waiting.
  shotSide = side;
}

void TMatchStats::CountSave(const TPlayer& keeper, const TBall& ball) {
  if (shotSide == 0 || ball.controlledby || ball.id != shotBall || ball.kicktime != shotKickTime)
    return;
  const int side = SideOfTeam(keeper.teamid);
  if (side == shotSide) return;
  ++Side(side).saves;
  // This spends the shot: a second touch of the same flight stops at the first test above.
  shotSide = 0;
}

void TMatchStats::CountFoul(const TPlayer& offender) { ++Side(SideOfTeam(offender.teamid)).fouls; }

void TMatchStats::CountCard(const TPlayer& offender, bool sendingOff) {
  TMatchSideStats& s = Side(SideOfTeam(offender.teamid));
  if (sendingOff) ++s.reds;
  else ++s.yellows;
}

void TMatchStats::CountOffside(const TPlayer& offender) {
  ++Side(SideOfTeam(offender.teamid)).offsides;
}

void TMatchStats::CountCorner(int side) { ++Side(side).corners; }

void TMatchStats::CountGoal(int side, const TPlayer* scorer, int minute) {
  TMatchGoal g;
  g.side = side;
  g.minute = minute;
  if (scorer) {
    g.scorerSide = SideOfTeam(scorer->teamid);
    // Selection 0 gives shirt 1 and 10 gives 11; anything outside becomes 0, which GoalText
    // reports as unknown.
    g.shirt = scorer->selectionno >= 0 && scorer->selectionno <= 10 ? scorer->selectionno + 1 : 0;
    g.ownGoal = g.scorerSide != 0 && g.scorerSide != side;
  }
  goals.push_back(g);
}

std::string TMatchStats::GoalText(const TMatchGoal& g, const std::string& home,
                                  const std::string& away) {
  auto code = [&](int side) { return side == 1 ? home : away; };
  std::string s = std::to_string(g.minute) + "' " + code(g.side);
  // Tested before the scorer's code is built, because the lambda answers the away name for a side
  // of 0.
  if (g.shirt == 0 || g.scorerSide == 0) return s + " (scorer unknown)";
  const std::string scorer = code(g.scorerSide) + " #" + std::to_string(g.shirt);
  return g.ownGoal ? s + ", own goal by " + scorer : s + " #" + std::to_string(g.shirt);
}
