// Stand-in for the replay files until they are built: nothing is written or read.
#include "match/replay_file.h"

std::string TReplay::CreateReplay(TClub*, int, TClub*, int, int, int, int, int, int) {
  return "";
}
std::unique_ptr<TReplay> TReplay::LoadReplayFile(const std::string&) { return nullptr; }
int TReplay::WriteHeader(const StreamPtr&) { return 0; }
int TReplay::ReadHeader(const StreamPtr&) { return 0; }
int SaveFrame(const TReplayFrame&, const StreamPtr&) { return 0; }
std::optional<TReplayFrame> LoadFrame(const StreamPtr&) { return std::nullopt; }
