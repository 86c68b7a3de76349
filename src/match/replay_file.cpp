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

std::string SafeCode(const std::string& tla) {
  std::string code;
  for (unsigned char c : tla)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) code += c;
  return code.empty() ? "XXX" : code;
}

void KitColours(const TClub* club, bool keeper, std::string (&cols)[8]) {
  const TKit* kit = nullptr;
  if (club) kit = keeper ? club->kitkeeper.get() : club->kitplayer.get();
  for (int i = 0; i < 8; ++i) cols[i] = kit ? kit->newcol[i] : std::string();
}

bool StoreBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fflush(f) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  return ok;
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

  const std::string folder = ReplayFolder();
  if (FileType(folder) != 2) CreateDir(folder);
  const std::string tla1 = club1 ? club1->tla : std::string();
  const std::string tla2 = club2 ? club2->tla : std::string();
  for (int n = 1; n < 100000; ++n) {
    std::string name = ReplayFileName(tla1, tla2, n);
    std::vector<std::string> entries = ReadDir(folder);
    if (std::find(entries.begin(), entries.end(), name) != entries.end()) continue;
    // Claim the name exclusively: an existing file is never overwritten, and a name taken
    // since the listing moves on to the next number.
    std::FILE* claim = std::fopen((folder + name).c_str(), "wx");
    if (!claim) {
      if (FileType(folder + name) != 0) continue;
      return "";
    }
    std::fclose(claim);

    replay.name = name;
    StreamPtr stream = OpenMemoryStream();
    replay.WriteHeader(stream);
    if (TEngine_Match::replayframes)
      for (const TReplayFrame& f : *TEngine_Match::replayframes) SaveFrame(f, stream);
    if (TBall::list) {
      TBall::sortby = 6;
      TBall::SortList();
      for (auto& ball : *TBall::list)
        for (const TReplayFrame& f : ball->replayframes) SaveFrame(f, stream);
    }
    if (TPlayer::list) {
      TPlayer::sortby = TPlayer::SORT_ID;
      std::stable_sort(TPlayer::list->begin(), TPlayer::list->end(),
                       [](const std::unique_ptr<TPlayer>& a, const std::unique_ptr<TPlayer>& b) {
                         return a->Compare(*b) < 0;
                       });
      for (auto& player : *TPlayer::list)
        for (const TReplayFrame& f : player->replayframes) SaveFrame(f, stream);
    }

    // Written under a temporary name and renamed into place, so the folder never holds a
    // half-written replay.
    const std::string temp = folder + "." + name + ".tmp";
    if (StoreBytes(temp, MemoryStreamBytes(stream)) && RenameFile(temp, folder + name))
      return name;
    DeleteFile(temp);
    DeleteFile(folder + name);
    return "";
  }
  return "";
}

std::unique_ptr<TReplay> TReplay::LoadReplayFile(const std::string& name) {
  // Only a plain name of the folder is read.
  if (name.empty() || name.find('/') != std::string::npos ||
      name.find('\\') != std::string::npos || name == "." || name == "..")
    return nullptr;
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
