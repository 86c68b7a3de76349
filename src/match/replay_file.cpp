// Replay files: the writer of a new numbered file from the replay buffer and the loader of a
// file from the replays folder (the reader itself is replay_reader.cpp).
#include <algorithm>
#include <cstdio>

#include "ball/ball.h"
#include "match/engine_match.h"
#include "match/replay_file.h"
#include "players/player.h"
#include "presentation/kit.h"
#include "core/folders.h"
#include "team/club.h"
#include "nations/nation.h"

std::string ReplayFolder() { return gSaveLoc + "Replays/"; }

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCodeChar(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string SafeCode(const std::string& tla) {
  std::string code;
  for (char c : tla)
    if (IsCodeChar(c)) code += c;
  return code.empty() ? "XXX" : code;
}

void KitColours(const TClub* club, bool keeper, std::string (&cols)[8]) {
  const TKit* kit = nullptr;
  if (club) kit = keeper ? club->kitkeeper.get() : club->kitplayer.get();
  for (int i = 0; i < 8; ++i) cols[i] = kit ? kit->newcol[i] : std::string();
}

// A name the writer below can give a file: letters and digits with a "v" inside, "_", at least
// two digits, ".rep".
bool IsWrittenReplayName(const std::string& name) {
  const std::string kExt = ".rep";
  if (name.size() <= kExt.size() || name.compare(name.size() - kExt.size(), kExt.size(), kExt) != 0)
    return false;
  const std::string stem = name.substr(0, name.size() - kExt.size());
  const size_t bar = stem.rfind('_');
  if (bar == std::string::npos || stem.size() - bar - 1 < 2 ||
      !std::all_of(stem.begin() + static_cast<std::ptrdiff_t>(bar + 1), stem.end(), IsDigit))
    return false;
  const std::string codes = stem.substr(0, bar);
  return codes.size() >= 3 && std::all_of(codes.begin(), codes.end(), IsCodeChar) &&
         codes.find('v', 1) < codes.size() - 1;
}

}  // namespace

std::string ReplayFileName(const std::string& tla1, const std::string& tla2, int n) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", n);
  return SafeCode(tla1) + "v" + SafeCode(tla2) + "_" + number + ".rep";
}

std::string TReplay::CreateReplay(TClub* club1, int kit1style, TClub* club2, int kit2style,
                                  int score1, int score2, int pitchtype, int mowtype,
                                  int doingweather) {
  // Build the whole file in memory first, so a failed save leaves nothing behind.
  TReplay replay;
  replay.clubid1 = club1 ? club1->id : 0;
  replay.clubid2 = club2 ? club2->id : 0;
  replay.clubname1 = club1 ? club1->name : std::string();
  replay.clubname2 = club2 ? club2->name : std::string();
  replay.score1 = score1;
  replay.score2 = score2;
  replay.pitchtype = pitchtype;
  replay.mowtype = mowtype;
  replay.doingweather = doingweather;
  replay.kit1style = kit1style;
  replay.kit2style = kit2style;
  KitColours(club1, false, replay.kit1cols);
  KitColours(club1, true, replay.keeperkit1cols);
  KitColours(club2, false, replay.kit2cols);
  KitColours(club2, true, replay.keeperkit2cols);

  // The records once; the header, which carries the file's name, for each name tried.
  StreamPtr records = OpenMemoryStream();
  if (TEngine_Match::replayframes)
    for (const TReplayFrame& f : *TEngine_Match::replayframes) SaveFrame(f, records);
  if (TBall::list) {
    TBall::sortby = 6;
    TBall::SortList();
    for (auto& ball : *TBall::list)
      for (const TReplayFrame& f : ball->replayframes) SaveFrame(f, records);
  }
  if (TPlayer::list) {
    TPlayer::sortby = TPlayer::SORT_ID;
    std::stable_sort(TPlayer::list->begin(), TPlayer::list->end(),
                     [](const std::unique_ptr<TPlayer>& a, const std::unique_ptr<TPlayer>& b) {
                       return a->Compare(*b) < 0;
                     });
    for (auto& player : *TPlayer::list)
      for (const TReplayFrame& f : player->replayframes) SaveFrame(f, records);
  }
  const std::vector<uint8_t> body = MemoryStreamBytes(records);

  const std::string folder = ReplayFolder();
  if (!FolderExists(folder)) CreateDir(folder);
  const std::string tla1 = club1 ? club1->tla : std::string();
  const std::string tla2 = club2 ? club2->tla : std::string();
  const std::vector<std::string> entries = ReadDir(folder);
  for (int n = 1; n < 100000; ++n) {
    const std::string name = ReplayFileName(tla1, tla2, n);
    if (std::find(entries.begin(), entries.end(), name) != entries.end()) continue;
    replay.name = name;
    StreamPtr stream = OpenMemoryStream();
    replay.WriteHeader(stream);
    std::vector<uint8_t> bytes = MemoryStreamBytes(stream);
    bytes.insert(bytes.end(), body.begin(), body.end());
    // Written whole under a hidden temporary name, then given the name only while no file holds
    // it: an existing replay is never overwritten, a name taken since the listing moves on to
    // the next number, and a save cut short at any moment leaves no replay in the list (at most
    // a temporary file, which RemoveUnfinishedReplays clears).
    switch (CreateFileSafely(folder + name, bytes)) {
      case CreateResult::Created: return name;
      case CreateResult::NameTaken: continue;
      case CreateResult::Failed: return "";
    }
  }
  return "";
}

void RemoveUnfinishedReplays() { RemoveStaleTemporaryFiles(ReplayFolder(), IsWrittenReplayName); }

std::unique_ptr<TReplay> TReplay::LoadReplayFile(const std::string& name) {
  // Only a plain name of the folder is read.
  if (!IsPlainFileName(name)) return nullptr;
  const std::string path = ReplayFolder() + name;
  const long long size = FileSize(path);
  if (size < 0 || size_t(size) > kReplayMaxFileBytes) return nullptr;
  std::vector<uint8_t> bytes;
  if (!LoadBytes(path, bytes) || bytes.size() > kReplayMaxFileBytes) return nullptr;
  std::unique_ptr<TReplay> replay = ReadReplay(OpenMemoryStream(std::move(bytes)), name);
  if (!replay) return nullptr;
  if (!TNation::GetNationById(replay->clubid1) || !TNation::GetNationById(replay->clubid2))
    return nullptr;
  return replay;
}

int TReplay::WriteHeader(const StreamPtr& stream) {
  TStream& s = *stream;
  s.WriteLine(name);
  s.WriteInt(clubid1);
  s.WriteInt(clubid2);
  s.WriteLine(clubname1);
  s.WriteLine(clubname2);
  s.WriteInt(score1);
  s.WriteInt(score2);
  s.WriteInt(pitchtype);
  s.WriteInt(mowtype);
  s.WriteInt(doingweather);
  s.WriteInt(kit1style);
  s.WriteInt(kit2style);
  for (int i = 0; i < 8; ++i) {
    s.WriteLine(kit1cols[i]);
    s.WriteLine(keeperkit1cols[i]);
    s.WriteLine(kit2cols[i]);
    s.WriteLine(keeperkit2cols[i]);
  }
  return 0;
}

int SaveFrame(const TReplayFrame& f, const StreamPtr& stream) {
  TStream& s = *stream;
  s.WriteInt(f.frametime);
  s.WriteLine(f.obtext);
  s.WriteInt(f.obtype);
  s.WriteInt(f.id);
  s.WriteInt(f.clubid);
  s.WriteInt(f.skincol);
  s.WriteInt(f.haircol);
  s.WriteInt(f.bootcol);
  s.WriteInt(f.glovecol);
  s.WriteFloat(f.x);
  s.WriteFloat(f.y);
  s.WriteFloat(f.z);
  s.WriteFloat(f.xvel);
  s.WriteFloat(f.yvel);
  s.WriteFloat(f.zvel);
  s.WriteInt(f.frame);
  s.WriteInt(f.facing);
  s.WriteFloat(f.rotation);
  s.WriteFloat(f.alph);
  s.WriteInt(f.active);
  return 0;
}
