// Making the players of a match (skills and colours drawn from the nation, in a fixed order of
// random draws), painting their sheets, and the per-update driver with its fixed step order.
#include <string>

#include "core/colour.h"
#include "match/engine_match.h"
#include "match/human_command.h"
#include "match/joy.h"
#include "match/replay_frame.h"
#include "platform/log.h"
#include "platform/system.h"
#include "platform/input.h"
#include "players/player.h"
#include "presentation/kit.h"
#include "nations/nation.h"

namespace {
// Skills of a player whose nation cannot be found: a mid-table rank and no pace spread.
constexpr int kNeutralRank = 16;
}  // namespace

TPlayer* TPlayer::CreatePlayer(int nationid) {
  TPlayer* p = New();
  TNation* nation = TNation::GetNationById(nationid);
  p->id = static_cast<int>(ListSize());
  p->teamid = nationid;
  p->joy = TJoy::CreateJoy();
  p->replayframes.clear();

  int r = Rand(1, 5);
  if (nation) p->skincol = r >= 3 ? nation->primaryskin : nation->secondaryskin;
  p->bootcol = GetRandHexColour();
  static const char* const kGloves[] = {"404040", "FFFFFF", "2D00EA", "EA0005"};
  p->glovecol = kGloves[Rand(1, 4) - 1];

  int d = Rand(-10, 10);
  int n = nation ? nation->gamerank : kNeutralRank;
  if (!nation) {
    AppLog("CreatePlayer: no nation with id " + std::to_string(nationid) + ", neutral skills");
    d = 0;
    p->skincol = 0;
  }
  int h = n / 2;
  // 0.15 and 0.2 are single-precision constants; the sums are worked in double.
  double k = static_cast<double>(acceleration) * static_cast<double>(0.15f) / 20.0;
  p->passing = static_cast<float>(h);
  p->shooting = static_cast<float>(h);
  p->pace = static_cast<float>(acceleration + d * k);
  p->dribbling = static_cast<float>(p->pace - (h + 16) * (k * 0.5));
  p->tackling = static_cast<float>(slidevelocity +
                                   (16 - n) * (slidevelocity * static_cast<double>(0.2f) / 32.0));
  return p;
}

TPlayer* TPlayer::CreateReplayPlayer(const TReplayFrame& frame) {
  TPlayer* p = New();
  p->id = frame.id;
  p->teamid = frame.clubid;
  p->replayframes.clear();
  p->bootcol = std::to_string(frame.bootcol);
  p->skincol = frame.skincol;
  p->haircol = frame.haircol;
  p->glovecol = std::to_string(frame.glovecol);
  return p;
}

int TPlayer::PaintPlayer(TKit* kit) {
  if (!kit) return 0;
  // A sheet that does not fit the engine file's cells is not made; the old one is dropped too.
  imgPlayer = kit->GetPaintedPlayerImage(bootcol, skincol, haircol, glovecol, spritew, spriteh,
                                         spritec);
  if (imgPlayer) SetImageHandle(imgPlayer, static_cast<float>(spritehx), static_cast<float>(spritehy));
  return 0;
}

int TPlayer::UpdateAll() {
  // One input frame per update: every read of the sticks in it (the per-update read and the
  // re-read when a player gets the ball) sees the same presses, so none is swallowed. The
  // platform's frame is for the debug key read here directly.
  BeginInputFrame();
  THumanInput::BeginFrame();
  CheckPlayerContactAll();
  // By index: a restart inside an update may not add players, but it must never invalidate.
  for (size_t i = 0; i < ListSize(); ++i) ListAt(i)->Update();
  UpdatePassPotentialAll();
  THumanInput::EndFrame();
  EndInputFrame();
  return 0;
}

int TPlayer::Update() {
  SetChannelVolume(chnSlide, TEngine_Match::volume);
  SetChannelVolume(chnOof, TEngine_Match::volume);
  UpdateFundamentals();
  UpdateJoy();
  UpdateTeamMateId();
  CheckKick();
  UpdateMovement();
  CheckBallContact();
  UpdateOffside();
  UpdateAnimation();
  return 0;
}
