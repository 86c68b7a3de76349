// The player record: type globals, construction, list order and the lookups the rest of the
// match asks about a player (attack direction, side, human number, players by id).
#include "players/player.h"

#include <cmath>

#include "match/engine_match.h"
#include "match/joy.h"
#include "match/replay_frame.h"
#include "platform/system.h"
#include "presentation/pitch.h"
#include "team/club.h"

std::optional<TPlayerList> TPlayer::list;
int TPlayer::sortby = 0;
ImagePtr TPlayer::imgHighlight;
ImagePtr TPlayer::imgArrowGreen;
ImagePtr TPlayer::imgArrowYellow;
ImagePtr TPlayer::imgOffsideFlag;
std::string TPlayer::spritename;
int TPlayer::spritew = 0;
int TPlayer::spriteh = 0;
int TPlayer::spritec = 0;
int TPlayer::spritehx = 0;
int TPlayer::spritehy = 0;
float TPlayer::spritescale = 0;
float TPlayer::acceleration = 0;
float TPlayer::fric = 0;
float TPlayer::slidefric = 0;
float TPlayer::slidevelocity = 0;
float TPlayer::jumpvelocity = 0;
float TPlayer::joggingspeed = 0;
float TPlayer::walkingspeed = 0;
float TPlayer::touchdist_ball = 0;
int TPlayer::jumpspotradius = 0;
int TPlayer::height = 0;
int TPlayer::radius = 0;
float TPlayer::turningcircle = 0;
float TPlayer::powerbarspeed = 0;
int TPlayer::highlightpass = 0;
int TPlayer::fixkick = 0;
int TPlayer::framelength = 0;
TAnimTable TPlayer::animStand, TPlayer::animRun, TPlayer::animKick, TPlayer::animHeader,
    TPlayer::animSlide, TPlayer::animDive, TPlayer::animFall, TPlayer::animThrowHold,
    TPlayer::animThrowRelease, TPlayer::animCelebrate1, TPlayer::animCelebrate2,
    TPlayer::animCelebrate3, TPlayer::animCelebrate4, TPlayer::animCelebrate5,
    TPlayer::animCommiserate1, TPlayer::animCommiserate2, TPlayer::animCommiserate3,
    TPlayer::animCommiserate4, TPlayer::animStandGK, TPlayer::animStandWithBallGK,
    TPlayer::animWalkWithBallGK, TPlayer::animJumpGK, TPlayer::animJumpWithBallGK,
    TPlayer::animDiveGK, TPlayer::animCatchGK, TPlayer::animCatchWithBallGK,
    TPlayer::animCatchLowGK, TPlayer::animCatchLowWithBallGK;
TAnimTable TPlayer::jumpframes, TPlayer::fallframes, TPlayer::holdballframes;
ChannelPtr TPlayer::chnSlide;
ChannelPtr TPlayer::chnOof;
SoundPtr TPlayer::sndSlide;
SoundPtr TPlayer::sndOof;

TPlayer::TPlayer() = default;
TPlayer::~TPlayer() = default;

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
      return p.goalside == 0 ? static_cast<double>(p.distancetoball) * 2.0 : p.distancetoball;
    default: return 0;
  }
}
}  // namespace

int TPlayer::Compare(const TPlayer& other) const {
  double mine = SortKey(*this, sortby);
  double theirs = SortKey(other, sortby);
  if (mine < theirs) return -1;
  if (mine > theirs) return 1;
  // The identity order is the creation order, the same on every machine.
  if (id != other.id) return id < other.id ? -1 : 1;
  return 0;
}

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
  return selectionno == 0 ? 1 : -1;
}

int TPlayer::GetQuickShotDirection() {
  int a = directiontogoal_opp;
  if (static_cast<float>(distancetogoal_opp) > TPitch::Yards(50)) a += Rand(-20, 20);
  double ax = joy.axis_x;
  double result = GetShootingDirection() == -1 ? a + ax * 10.0 : a - ax * 10.0;
  return static_cast<int>(result);
}

int TPlayer::GetQuickShotType() {
  if (static_cast<float>(distancetogoal_opp) > TPitch::Yards(50)) return 3;
  double ay = joy.axis_y;
  int d = GetShootingDirection();
  if (d == -1 && ay > 0.5) return 1;
  if (d == 1 && ay < -0.5) return 1;
  return 2;
}

TPlayer* TPlayer::GetHumanPlayer() {
  for (size_t i = 0; i < ListSize(); ++i) {
    if (ListAt(i)->controller == 1) return ListAt(i);
  }
  return nullptr;
}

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

TClub* TPlayer::GetMyClub() const {
  TClub* c1 = TEngine_Match::club1.get();
  TClub* c2 = TEngine_Match::club2.get();
  if (c1 && c1->id == teamid) return c1;
  if (c2 && c2->id == teamid) return c2;
  return nullptr;
}

int TPlayer::GetHumanNumber() const {
  const TClub* c1 = TEngine_Match::club1.get();
  const TClub* c2 = TEngine_Match::club2.get();
  if (!c1 || !c2) return 0;
  if (c1->controller != 1 || c2->controller != 1) return 0;
  return teamid != c1->id ? 1 : 0;
}

void TPlayer::ResetForTests() {
  list.reset();
  sortby = 0;
  imgHighlight = imgArrowGreen = imgArrowYellow = imgOffsideFlag = nullptr;
  spritename.clear();
  spritew = spriteh = spritec = spritehx = spritehy = 0;
  spritescale = acceleration = fric = slidefric = slidevelocity = jumpvelocity = 0;
  joggingspeed = walkingspeed = touchdist_ball = turningcircle = powerbarspeed = 0;
  jumpspotradius = height = radius = highlightpass = fixkick = framelength = 0;
  for (TAnimTable* t : {&animStand, &animRun, &animKick, &animHeader, &animSlide, &animDive,
                        &animFall, &animThrowHold, &animThrowRelease, &animCelebrate1,
                        &animCelebrate2, &animCelebrate3, &animCelebrate4, &animCelebrate5,
                        &animCommiserate1, &animCommiserate2, &animCommiserate3,
                        &animCommiserate4, &animStandGK, &animStandWithBallGK,
                        &animWalkWithBallGK, &animJumpGK, &animJumpWithBallGK, &animDiveGK,
                        &animCatchGK, &animCatchWithBallGK, &animCatchLowGK,
                        &animCatchLowWithBallGK, &jumpframes, &fallframes, &holdballframes}) {
    t->reset();
  }
  chnSlide = chnOof = nullptr;
  sndSlide = sndOof = nullptr;
}
