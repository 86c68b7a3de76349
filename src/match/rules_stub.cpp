// Stand-in for the rules of the match (set pieces, goals and the shoot-out, the clock, halves
// and the end of the match) until they are built. The state table's questions answer; the
// end of the match lets go of everything the match held; nothing else happens.
#include "ball/ball.h"
#include "core/screen_message.h"
#include "match/engine_match.h"
#include "players/player.h"
#include "shell/shell.h"
#include "team/club.h"

int TEngine_Match::SetUpSetPiece(int, int, int, int) { return 0; }

int TEngine_Match::SetPiece() {
  switch (state) {
    case kStateCentre: case kStateThrowIn: case kStateFreeKick: case kStateCorner:
    case kStateGoalKick: case kStatePenalty: case kStateShootOut: return 1;
    default: return 0;
  }
}

int TEngine_Match::WaitForSetpiece() { return 0; }
int TEngine_Match::UpdateSetPieceReady() {
  if (SetPiece() == 0) setpieceready = 1;
  return 0;
}

int TEngine_Match::ResetClubLastChange() {
  if (club1) club1->lastchangeplayer = 0;
  if (club2) club2->lastchangeplayer = 0;
  return 0;
}

int TEngine_Match::GoalScored(TBall*) { return 0; }
int TEngine_Match::UpdateMatchTime() { return 0; }
int TEngine_Match::DoHalfEnds() { return 0; }
int TEngine_Match::MatchOver() { return 0; }

int TEngine_Match::EndMatch(int) {
  gEngineMode = 0;
  PauseSounds();
  lastgoalscorer = nullptr;
  if (club1) club1->squad.clear();
  if (club2) club2->squad.clear();
  if (TPlayer::list) TPlayer::list->clear();
  if (TBall::list) TBall::list->clear();
  TScreenMessage::ClearAll();
  if (replayframes) replayframes->clear();
  fixture = nullptr;
  return 0;
}

int TEngine_Match::SkipTime() { return 0; }
int TEngine_Match::DoShootOut() { return 0; }
int TEngine_Match::CheckShootOutComplete() { return 0; }

TClub* TEngine_Match::GetWinningClub() {
  if (scoreteam1 > scoreteam2) return club1.get();
  if (scoreteam1 < scoreteam2) return club2.get();
  if (penscore1 > penscore2) return club1.get();
  if (penscore1 < penscore2) return club2.get();
  return nullptr;
}
