// The match's counters for the summary after the whistle and the headless runner: per side
// shots, saves, fouls, cards, offsides and corners, and every goal with its scorer and
// minute. Each is counted by a one-line call where the thing happens; counting reads only
// what the caller hands over and changes nothing of the play. Reset when a match is set up.
#pragma once
#include <string>
#include <vector>

struct TBall;
struct TPlayer;

struct TMatchGoal {
  int side = 0;         // the side the goal counts for: 1 home, 2 away
  int minute = 0;
  int scorerSide = 0;   // the scorer's own side; differs from side for an own goal; 0 unknown
  int shirt = 0;        // the scorer's number in the line-up (keeper 1, outfield 2..11); 0 unknown
  bool ownGoal = false;
};

struct TMatchSideStats {
  int shots = 0;
  int saves = 0;
  int fouls = 0;
  int yellows = 0;      // first yellow cards
  int reds = 0;         // sendings-off: straight reds and second yellows
  int offsides = 0;
  int corners = 0;
};

struct TMatchStats {
  static TMatchSideStats (&sides)[2];   // [0] home (club1), [1] away (club2)
  static std::vector<TMatchGoal>& goals;

  static void Reset();
  // 1 for club1's players, 2 for club2's, 0 for nobody of this match.
  static int SideOfTeam(int teamid);
  static TMatchSideStats& Side(int side);   // side 1 or 2; anything else a scratch record

  // A kick of the kick button's shot (Shoot, or the quick shot) just played: a shot when it
  // is of the shot kind (within 30 yards of goal) in open play, at a free kick or a penalty.
  static void CountShot(const TPlayer& kicker, int stateBefore, int kind, const TBall& ball);
  // A keeper reaching the ball: a save when it is still the flight of the other side's
  // latest counted shot, untouched since; one save per shot.
  static void CountSave(const TPlayer& keeper, const TBall& ball);
  static void CountFoul(const TPlayer& offender);
  static void CountCard(const TPlayer& offender, bool sendingOff);
  static void CountOffside(const TPlayer& offender);
  static void CountCorner(int side);
  static void CountGoal(int side, const TPlayer* scorer, int minute);

  // "23' BRA #10", "67' BRA, own goal by GER #4": the minute, the side it counts for and
  // the scorer's number (and side, for an own goal).
  static std::string GoalText(const TMatchGoal& goal, const std::string& home,
                              const std::string& away);

 private:
  static int& shotBall;      // the ball and kick time of the latest counted shot
  static int& shotKickTime;
  static int& shotSide;
};

// The storage behind the globals of TMatchStats above, in their order (what each holds is said
// there). One is part of the match value (match/match_state.h); a new match starts from
// these values.
struct TMatchStatsState {
  TMatchSideStats sides[2];
  std::vector<TMatchGoal> goals;
  int shotBall = 0;
  int shotKickTime = 0;
  int shotSide = 0;
};
