// Stand-in for the sides until they are built: a side has its nation's id, a squad of players
// and a fixed shooting direction by half; it sets no destinations and names one taker.
#include "team/club.h"

#include "ball/ball.h"
#include "match/engine_match.h"
#include "players/player.h"
#include "tournament/nation.h"

std::unique_ptr<TClub> TClub::CreateClub(TNation* nation, int, int controller) {
  auto club = std::make_unique<TClub>();
  club->nation = nation;
  club->controller = controller;
  if (nation) {
    club->id = nation->id;
    club->name = nation->name;
    club->tla = nation->tla;
    club->imgFlag = nation->imgFlag;
  }
  return club;
}

int TClub::CreateSquad(int n) {
  for (int i = 0; i <= n; ++i) squad.push_back(TPlayer::CreatePlayer(id));
  return 0;
}

int TClub::SelectTeam() {
  for (size_t i = 0; i < squad.size(); ++i) squad[i]->selectionno = static_cast<int>(i);
  return 0;
}

int TClub::PaintSquad() { return 0; }
int TClub::LoadTactics(int index, int) {
  tactics = index;
  return 0;
}
int TClub::Update() { return 0; }
int TClub::ForcePositionReset() { return 0; }
// Until the sides choose properly, the highest selection number still on the pitch takes
// every restart, so a restart always has a taker.
int TClub::GetSetPieceTakers(int, TBall* ball) {
  if (!ball) return 0;
  ball->setpiecetaker = nullptr;
  ball->setpiecebuddy = nullptr;
  for (TPlayer* p : squad) {
    const TPlayer* best = ball->setpiecetaker;
    if (p->selectionno >= 11) continue;
    if (!best || p->selectionno > best->selectionno) ball->setpiecetaker = p;
  }
  return 0;
}

int TClub::GetShootingDirection() {
  const int half = TEngine_Match::half;
  const bool first = this == TEngine_Match::club1.get();
  if (half == 5) return -1;
  const bool oddHalf = half == 1 || half == 3;
  return (first == oddHalf) ? -1 : 1;
}

int TClub::CreateReplaySquad(TReplay*) {
  squad.clear();
  return 0;
}
