// A side: building it from a nation or a replay file, its squad, painted sheets, formation,
// numbering, the set positions fanned out to its players, its attack direction and the search
// for its player nearest a point.
#include "team/club.h"

#include <algorithm>
#include <cctype>

#include "ball/ball.h"
#include "core/loaders.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "match/replay_file.h"
#include "platform/log.h"
#include "players/player.h"
#include "presentation/kit.h"
#include "match/loading_frame.h"
#include "core/folders.h"
#include "nations/nation.h"

std::function<int(int, int)> TClub::loadingFrame = ShowLoadingFrame;

namespace {

// A code from a data file reaches a path only when it is plainly a code.
bool SafeFlagCode(const std::string& tla) {
  if (tla.empty()) return false;
  return std::all_of(tla.begin(), tla.end(),
                     [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; });
}

}  // namespace

std::unique_ptr<TClub> TClub::CreateClub(TNation* nation, int kitchoice, int controller) {
  auto club = std::make_unique<TClub>();
  club->nation = nation;
  const std::string flags = gAppLoc + "Media/Images/Nations/";
  if (nation && SafeFlagCode(nation->tla)) club->imgFlag = LoadMyImage(flags + nation->tla + ".png", -1);
  if (!club->imgFlag) club->imgFlag = LoadMyImage(flags + "Flag0.png", -1);
  if (club->imgFlag) MidHandleImage(club->imgFlag);
  club->controller = controller;
  if (!nation) return club;
  club->id = nation->id;
  club->name = nation->name;
  club->tla = nation->tla;
  // Only 0 and 1 are written by the game; anything else from a replay file wears the home kit.
  const TNation& n = *nation;
  if (kitchoice == 1) {
    club->kitplayer = TKit::CreateKit(n.aShirt1, n.aShirt2, n.aShorts, n.aSocks, "incbin::Inc/Player.png");
  } else {
    club->kitplayer = TKit::CreateKit(n.hShirt1, n.hShirt2, n.hShorts, n.hSocks, "incbin::Inc/Player.png");
  }
  club->kitkeeper = TKit::CreateKit(n.kShirt1, n.kShirt2, n.kShorts, n.kSocks, "incbin::Inc/Keeper.png");
  return club;
}

int TClub::CreateSquad(int n) {
  squad.clear();
  for (int i = 0; i <= n; ++i) squad.push_back(TPlayer::CreatePlayer(id));
  return 0;
}

int TClub::CreateReplaySquad(TReplay* replay) {
  squad.clear();
  if (!replay || !replay->playerframes) return 0;
  const TReplayFrameList& frames = *replay->playerframes;
  int lastid = 0;
  for (const TReplayFrame& frame : frames) {
    if (frame.clubid != id || frame.id <= lastid) continue;
    squad.push_back(TPlayer::CreateReplayPlayer(frame));
    lastid = frame.id;
  }
  for (TPlayer* p : squad) {
    for (const TReplayFrame& frame : frames)
      if (frame.id == p->id) p->replayframes.push_back(frame);
  }
  return 0;
}

int TClub::PaintSquad() {
  if (squad.empty()) return 0;   // a replay without this side's frames: nothing to paint
  const int step = 100 / static_cast<int>(squad.size());
  const int kind = TEngine_Match::fixture ? 1 : 0;
  int percent = 0;
  for (TPlayer* p : squad) {
    p->PaintPlayer(p->selectionno == 0 ? kitkeeper.get() : kitplayer.get());
    percent += step;
    if (loadingFrame) loadingFrame(kind, percent);
  }
  return 0;
}

int TClub::LoadTactics(int index, int lineup) {
  tactics = index;
  formation = TFormation::Create(index);
  if (lineup != 0) GetTunnelPositions(1);
  return 0;
}

int TClub::Update() {
  UpdatePlayerDestinations();
  UpdateLocalPlayer();
  return 0;
}

int TClub::SelectTeam() {
  for (size_t i = 0; i < squad.size(); ++i) squad[i]->selectionno = static_cast<int>(i);
  return 0;
}

int TClub::GetTunnelPositions(int flag) {
  for (TPlayer* p : squad) p->GetTunnelPosition(flag);
  return 0;
}

int TClub::GetShootoutPositions() {
  for (TPlayer* p : squad) p->GetShootOutPosition();
  return 0;
}

int TClub::GetMatchOverPositions() {
  for (TPlayer* p : squad) p->GetMatchOverPosition();
  return 0;
}

int TClub::ForcePositionReset() {
  AppLog("ForcePositionReset");
  for (TPlayer* p : squad) {
    p->x = p->desx;
    p->y = p->desy;
    p->oldx = p->x;
    p->oldy = p->y;
    p->xvel = 0;
    p->yvel = 0;
    p->currentanim = TPlayer::animStand;
    p->frame = 0;
  }
  return 0;
}

int TClub::GetShootingDirection() {
  const TClub* first = TEngine_Match::club1.get();
  const bool side1 = first && first->id == id;
  switch (TEngine_Match::half) {
    case 1:
    case 3:
      return side1 ? -1 : 1;
    case 2:
    case 4:
      return side1 ? 1 : -1;
    default:
      return -1;   // the shoot-out, and any other value: both toward -y
  }
}

TPlayer* TClub::GetPlayerNearestToXY(int x, int y, int keeperallowed, TPlayer* excluded,
                                     int goalsideweighting) {
  TPlayer* best = nullptr;
  int bestdistance = 0;
  for (TPlayer* p : squad) {
    if (p->selectionno >= 11 || !p->PlayerOnFeet() || p == excluded) continue;
    if (p->selectionno == 0 && keeperallowed == 0) continue;
    float distance = GetDistance(p->x, p->y, static_cast<float>(x), static_cast<float>(y));
    if (goalsideweighting != 0 && p->goalside == 0) distance *= 2;
    // The best distance is kept in whole units: a later player must beat its whole part.
    if (!best || distance < static_cast<float>(bestdistance)) {
      best = p;
      bestdistance = static_cast<int>(distance);
    }
  }
  return best;
}

void TClub::SortSquad(int key, bool descending) {
  TPlayer::sortby = key;
  std::stable_sort(squad.begin(), squad.end(), [descending](const TPlayer* a, const TPlayer* b) {
    return descending ? a->Compare(*b) > 0 : a->Compare(*b) < 0;
  });
}

bool TClub::InSquad(const TPlayer* player) const {
  return player && std::find(squad.begin(), squad.end(), player) != squad.end();
}
