// The player record: type globals, construction, list order and the lookups the rest of the
// match asks about a player (attack direction, side, human number, players by id).
#include "players/player.h"

#include <cmath>

#include "match/engine_match.h"
#include "match/joy.h"
#include "match/match_state.h"
#include "match/replay_frame.h"
#include "platform/system.h"
#include "presentation/pitch.h"
#include "team/club.h"

// Binds the type-wide names of TPlayer to the fields of gMatch.players, so player code that uses
// them reads and writes the match value itself and keeps no second copy. New appends records to
// the shared list, and the lookups by id and by human control walk that same list. Compare orders
// two players by whatever key sortby holds at that moment. The aiming and by-line methods all
// build on GetShootingDirection, which derives a side's direction along y from the current half
// and the two clubs.
std::optional<TPlayerList>& TPlayer::list = gMatch.players.list;
int& TPlayer::sortby = gMatch.players.sortby;
ImagePtr& TPlayer::imgHighlight = gMatch.players.imgHighlight;
ImagePtr& TPlayer::imgArrowGreen = gMatch.players.imgArrowGreen;
ImagePtr& TPlayer::imgArrowYellow = gMatch.players.imgArrowYellow;
ImagePtr& TPlayer::imgOffsideFlag = gMatch.players.imgOffsideFlag;
std::string& TPlayer::spritename = gMatch.players.spritename;
int& TPlayer::spritew = gMatch.players.spritew;
int& TPlayer::spriteh = gMatch.players.spriteh;
int& TPlayer::spritec = gMatch.players.spritec;
int& TPlayer::spritehx = gMatch.players.spritehx;
int& TPlayer::spritehy = gMatch.players.spritehy;
float& TPlayer::spritescale = gMatch.players.spritescale;
float& TPlayer::acceleration = gMatch.players.acceleration;
float& TPlayer::fric = gMatch.players.fric;
float& TPlayer::slidefric = gMatch.players.slidefric;
float& TPlayer::slidevelocity = gMatch.players.slidevelocity;
float& TPlayer::jumpvelocity = gMatch.players.jumpvelocity;
float& TPlayer::joggingspeed = gMatch.players.joggingspeed;
float& TPlayer::walkingspeed = gMatch.players.walkingspeed;
float& TPlayer::touchdist_ball = gMatch.players.touchdist_ball;
int& TPlayer::jumpspotradius = gMatch.players.jumpspotradius;
int& TPlayer::height = gMatch.players.height;
int& TPlayer::radius = gMatch.players.radius;
float& TPlayer::turningcircle = gMatch.players.turningcircle;
float& TPlayer::powerbarspeed = gMatch.players.powerbarspeed;
int& TPlayer::highlightpass = gMatch.players.highlightpass;
int& TPlayer::fixkick = gMatch.players.fixkick;
int& TPlayer::framelength = gMatch.players.framelength;
TAnimTable& TPlayer::animStand = gMatch.players.animStand;
TAnimTable& TPlayer::animRun = gMatch.players.animRun;
TAnimTable& TPlayer::animKick = gMatch.players.animKick;
TAnimTable& TPlayer::animHeader = gMatch.players.animHeader;
TAnimTable& TPlayer::animSlide = gMatch.players.animSlide;
TAnimTable& TPlayer::animDive = gMatch.players.animDive;
TAnimTable& TPlayer::animFall = gMatch.players.animFall;
TAnimTable& TPlayer::animThrowHold = gMatch.players.animThrowHold;
TAnimTable& TPlayer::animThrowRelease = gMatch.players.animThrowRelease;
TAnimTable& TPlayer::animCelebrate1 = gMatch.players.animCelebrate1;
TAnimTable& TPlayer::animCelebrate2 = gMatch.players.animCelebrate2;
TAnimTable& TPlayer::animCelebrate3 = gMatch.players.animCelebrate3;
TAnimTable& TPlayer::animCelebrate4 = gMatch.players.animCelebrate4;
TAnimTable& TPlayer::animCelebrate5 = gMatch.players.animCelebrate5;
TAnimTable& TPlayer::animCommiserate1 = gMatch.players.animCommiserate1;
TAnimTable& TPlayer::animCommiserate2 = gMatch.players.animCommiserate2;
TAnimTable& TPlayer::animCommiserate3 = gMatch.players.animCommiserate3;
TAnimTable& TPlayer::animCommiserate4 = gMatch.players.animCommiserate4;
TAnimTable& TPlayer::animStandGK = gMatch.players.animStandGK;
TAnimTable& TPlayer::animStandWithBallGK = gMatch.players.animStandWithBallGK;
TAnimTable& TPlayer::animWalkWithBallGK = gMatch.players.animWalkWithBallGK;
TAnimTable& TPlayer::animJumpGK = gMatch.players.animJumpGK;
TAnimTable& TPlayer::animJumpWithBallGK = gMatch.players.animJumpWithBallGK;
TAnimTable& TPlayer::animDiveGK = gMatch.players.animDiveGK;
TAnimTable& TPlayer::animCatchGK = gMatch.players.animCatchGK;
TAnimTable& TPlayer::animCatchWithBallGK = gMatch.players.animCatchWithBallGK;
TAnimTable& TPlayer::animCatchLowGK = gMatch.players.animCatchLowGK;
TAnimTable& TPlayer::animCatchLowWithBallGK = gMatch.players.animCatchLowWithBallGK;
TAnimTable& TPlayer::jumpframes = gMatch.players.jumpframes;
TAnimTable& TPlayer::fallframes = gMatch.players.fallframes;
TAnimTable& TPlayer::holdballframes = gMatch.players.holdballframes;
ChannelPtr& TPlayer::chnSlide = gMatch.players.chnSlide;
ChannelPtr& TPlayer::chnOof = gMatch.players.chnOof;
SoundPtr& TPlayer::sndSlide = gMatch.players.sndSlide;
SoundPtr& TPlayer::sndOof = gMatch.players.sndOof;

TPlayer::TPlayer() = default;
TPlayer::~TPlayer() = default;

// The list owns the record and the caller gets a plain pointer. Since the list holds unique_ptrs,
// that pointer survives later growth of the vector. The record's id is still 0 here, so the caller
// has to number it before Compare or GetPlayerById can tell it apart.
TPlayer* TPlayer::New() {
  if (!list) list.emplace();
  list->push_back(std::make_unique<TPlayer>());
  return list->back().get();
}

namespace {
// The sort key of a player; ints and floats both compare exactly as doubles.
double SortKey(const TPlayer& p, int key) {
  switch (key) {
    case TPlayer::SORT_ID: return p.id;
    case TPlayer::SORT_SELECTIONNO: return p.selectionno;
    case TPlayer::SORT_DISTANCETOBALL: return p.distancetoball;
    case TPlayer::SORT_DISTANCETOMETABALL: return p.distancetometaball;
    case TPlayer::SORT_DISTANCETOBALL_GOALSIDE:
      // A player whose goalside is 0 counts as twice as far away: at distance 30 he ranks as 60,
      // behind a goalside player at 50.
      return p.goalside == 0 ? static_cast<double>(p.distancetoball) * 2.0 : p.distancetoball;
    // An unknown key, such as sortby's starting value 0, makes all players equal here, which
    // leaves Compare to order them by id.
    default: return 0;
  }
}
}  // namespace

// Set sortby before sorting, and leave it unchanged until the sort ends, or the comparisons would
// contradict each other.
int TPlayer::Compare(const TPlayer& other) const {
  double mine = SortKey(*this, sortby);
  double theirs = SortKey(other, sortby);
  if (mine < theirs) return -1;
  if (mine > theirs) return 1;
  // The identity order is the creation order, the same on every machine.
  if (id != other.id) return id < other.id ? -1 : 1;
  // Reached only when both the key and the id are equal, as when a player is compared with
  // himself.
  return 0;
}

// Gives the sign of y towards which the player attacks: -1 or 1. The club1 side has -1 in halves 1
// and 3 and 1 in halves 2 and 4, with club2 opposite. In half 2, for example, a club1 player gets
// 1 and a club2 player -1.
int TPlayer::GetShootingDirection() const {
  const TClub* c1 = TEngine_Match::club1.get();
  const TClub* c2 = TEngine_Match::club2.get();
  int id1 = c1 ? c1->id : 0;
  int id2 = c2 ? c2->id : 0;
  int half = TEngine_Match::half;
  if (half >= 1 && half <= 4) {
    int side1 = (half % 2 == 1) ? -1 : 1;
    if (teamid == id1) return side1;
    if (teamid == id2) return -side1;
  }
  // Outside halves 1 to 4, or for a teamid matching neither club, the keeper (selectionno 0) gets
  // 1 and everyone else -1.
  return selectionno == 0 ? 1 : -1;
}

// Starts from the angle to the opponents' goal and lets the stick's x axis bend it by up to 10
// degrees at full deflection. Beyond 50 yards a random error is added first, so only long shots
// draw a random number.
int TPlayer::GetQuickShotDirection() {
  int a = directiontogoal_opp;
  if (static_cast<float>(distancetogoal_opp) > TPitch::Yards(50)) a += Rand(-20, 20);
  double ax = joy.axis_x;
  // The stick's sign flips with the attacking direction. With the stick at 0.5, an angle of -90
  // becomes -85 when attacking towards -1, and 90 becomes 85 when attacking towards 1. The cast
  // then drops any fraction towards zero.
  double result = GetShootingDirection() == -1 ? a + ax * 10.0 : a - ax * 10.0;
  return static_cast<int>(result);
}

// Beyond 50 yards the answer is 3 whatever the stick does. Nearer, it is 1 when the stick is
// pulled back against the attacking direction by more than half, else 2; exactly 0.5 still gives
// 2.
int TPlayer::GetQuickShotType() {
  if (static_cast<float>(distancetogoal_opp) > TPitch::Yards(50)) return 3;
  double ay = joy.axis_y;
  int d = GetShootingDirection();
  if (d == -1 && ay > 0.5) return 1;
  if (d == 1 && ay < -0.5) return 1;
  return 2;
}

// Returns the first match in list order, or null when nobody is steered or the list has not been
// made yet.
TPlayer* TPlayer::GetHumanPlayer() {
  for (size_t i = 0; i < ListSize(); ++i) {
    if (ListAt(i)->controller == 1) return ListAt(i);
  }
  return nullptr;
}

// Searches by id instead of indexing, so it does not depend on the list's order; callers must
// handle null for an unknown id.
TPlayer* TPlayer::GetPlayerById(int playerid) {
  for (size_t i = 0; i < ListSize(); ++i) {
    if (ListAt(i)->id == playerid) return ListAt(i);
  }
  return nullptr;
}

float TPlayer::GetDistanceToByLine(int line) const {
  int liney = 0;
  if (line == 0) liney = -GetShootingDirection() * TPitch::goalline;
  if (line == 1) liney = GetShootingDirection() * TPitch::goalline;
  return static_cast<float>(std::fabs(static_cast<double>(liney) - y));
}

// The pointer is borrowed from the match's club1 or club2; it is null when neither existing club
// has his teamid.
TClub* TPlayer::GetMyClub() const {
  TClub* c1 = TEngine_Match::club1.get();
  TClub* c2 = TEngine_Match::club2.get();
  if (c1 && c1->id == teamid) return c1;
  if (c2 && c2->id == teamid) return c2;
  return nullptr;
}

// Tells the two humans apart only when both clubs have controller 1: 0 for club1's players, 1 for
// all others. With fewer human clubs, or a club missing, everyone gets 0, so 0 alone does not
// prove that a human controls the side.
int TPlayer::GetHumanNumber() const {
  const TClub* c1 = TEngine_Match::club1.get();
  const TClub* c2 = TEngine_Match::club2.get();
  if (!c1 || !c2) return 0;
  if (c1->controller != 1 || c2->controller != 1) return 0;
  return teamid != c1->id ? 1 : 0;
}
