// The reader of replay files: the header, the frame records and the filing of frames by kind.
// Replay files are shared between players, so every value that later sizes, indexes or
// counts something is checked here; a file that cannot be trusted is refused whole, and only
// a last record cut short by the end of the file is simply dropped.
// Kept free of the rest of the game (streams and text only) so the fuzzer can build it alone.
#include <cmath>
#include <cstring>
#include <map>

#include "match/replay_file.h"
#include "platform/text.h"

namespace {

// A read-or-write stream over bytes in memory.
class MemoryStream : public TStream {
 public:
  explicit MemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  bool Eof() override { return pos_ >= bytes_.size(); }
  size_t Read(void* dest, size_t n) override {
    size_t left = pos_ < bytes_.size() ? bytes_.size() - pos_ : 0;
    if (n > left) n = left;
    if (n) std::memcpy(dest, bytes_.data() + pos_, n);
    pos_ += n;
    return n;
  }
  size_t Write(const void* src, size_t n) override {
    const auto* p = static_cast<const uint8_t*>(src);
    bytes_.insert(bytes_.end(), p, p + n);
    return n;
  }
  void Close() override {}
  std::vector<uint8_t> bytes_;
  size_t pos_ = 0;
};

bool GetInt(TStream& s, int& out) {
  unsigned char b[4];
  if (s.Read(b, 4) != 4) return false;
  uint32_t u = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
               (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
  out = static_cast<int32_t>(u);
  return true;
}

// A line: bytes up to LF (or a byte 0, or the end), CR dropped; longer lines keep their
// first kReplayLineMax bytes. False only when the stream was already at its end.
bool GetLine(TStream& s, std::string& out) {
  std::string bytes;
  unsigned char c;
  bool any = false;
  while (s.Read(&c, 1) == 1) {
    any = true;
    if (c == '\n' || c == 0) break;
    if (c == '\r') continue;
    if (bytes.size() < kReplayLineMax) bytes.push_back(static_cast<char>(c));
  }
  out = FromLatin1(bytes);
  return any;
}

}  // namespace

StreamPtr OpenMemoryStream(std::vector<uint8_t> bytes) {
  return std::make_shared<MemoryStream>(std::move(bytes));
}

std::vector<uint8_t> MemoryStreamBytes(const StreamPtr& stream) {
  auto* m = dynamic_cast<MemoryStream*>(stream.get());
  return m ? m->bytes_ : std::vector<uint8_t>{};
}

int TReplay::ReadHeader(const StreamPtr& stream) {
  TStream& s = *stream;
  bool ok = GetLine(s, name) && GetInt(s, clubid1) && GetInt(s, clubid2) &&
            GetLine(s, clubname1) && GetLine(s, clubname2) && GetInt(s, score1) &&
            GetInt(s, score2) && GetInt(s, pitchtype) && GetInt(s, mowtype) &&
            GetInt(s, doingweather) && GetInt(s, kit1style) && GetInt(s, kit2style);
  for (int i = 0; ok && i < 8; ++i) {
    ok = GetLine(s, kit1cols[i]) && GetLine(s, keeperkit1cols[i]) && GetLine(s, kit2cols[i]) &&
         GetLine(s, keeperkit2cols[i]);
  }
  if (!ok) return -1;
  // These pick images and kits by index when the replay is set up.
  if (pitchtype < 0 || pitchtype > 2 || mowtype < 0 || mowtype > 4) return -1;
  if (kit1style < 0 || kit1style > 1 || kit2style < 0 || kit2style > 1) return -1;
  return 0;
}

int ReadFrameRecord(TStream& s, TReplayFrame& f) {
  if (s.Eof()) return kFrameEnd;
  int got = 0;
  bool finite = true;
  auto num = [&](float& v) {
    if (got) return;
    int i;
    if (!GetInt(s, i)) { got = kFrameTruncated; return; }
    std::memcpy(&v, &i, 4);
    if (!std::isfinite(v)) finite = false;
  };
  auto in = [&](int& v) {
    if (!got && !GetInt(s, v)) got = kFrameTruncated;
  };
  in(f.frametime);
  if (!got && !GetLine(s, f.obtext)) got = kFrameTruncated;
  in(f.obtype);
  in(f.id);
  in(f.clubid);
  in(f.skincol);
  in(f.haircol);
  in(f.bootcol);
  in(f.glovecol);
  num(f.x);
  num(f.y);
  num(f.z);
  num(f.xvel);
  num(f.yvel);
  num(f.zvel);
  in(f.frame);
  in(f.facing);
  num(f.rotation);
  num(f.alph);
  in(f.active);
  if (got) return got;
  if (!finite) return kFrameBad;
  // Refused rather than clamped: a frame out of these bounds was not written by a match, and
  // a file that holds one cannot be trusted in its other frames either.
  auto within = [](float v, float bound) { return v >= -bound && v <= bound; };
  if (!within(f.x, kReplayMaxPosition) || !within(f.y, kReplayMaxPosition) ||
      !within(f.z, kReplayMaxPosition))
    return kFrameBad;
  if (!within(f.xvel, kReplayMaxSpeed) || !within(f.yvel, kReplayMaxSpeed) ||
      !within(f.zvel, kReplayMaxSpeed))
    return kFrameBad;
  // Playback counts updates between frame times; keep them far from the int limits.
  if (f.frametime < 0 || f.frametime > kReplayMaxFrameTime) return kFrameBad;
  return kFrameOk;
}

std::optional<TReplayFrame> LoadFrame(const StreamPtr& stream) {
  TReplayFrame f;
  if (ReadFrameRecord(*stream, f) != kFrameOk) return std::nullopt;
  return f;
}

std::unique_ptr<TReplay> TReplay::ReadReplay(const StreamPtr& stream, const std::string& name) {
  auto replay = std::make_unique<TReplay>();
  replay->name = name;
  if (replay->ReadHeader(stream) != 0) return nullptr;
  replay->ballframes.emplace();
  replay->playerframes.emplace();
  replay->matchstateframes.emplace();
  // The set-up starts a new ball or player at each rise of the id (per side for players):
  // keep only what it can build, a few balls and eleven players a side, ids rising.
  struct Run { int lastid = 0; int count = 0; };
  Run balls;
  std::map<int, Run> sides;
  sides[replay->clubid1];
  sides[replay->clubid2];
  auto admit = [](Run& run, int id, int limit) {
    if (run.count > 0 && id == run.lastid) return true;
    if (run.count > 0 && id < run.lastid) return false;
    if (run.count >= limit) return false;
    run.lastid = id;
    ++run.count;
    return true;
  };
  for (int records = 0;; ++records) {
    TReplayFrame f;
    int r = ReadFrameRecord(*stream, f);
    if (r == kFrameEnd || r == kFrameTruncated) break;
    if (r == kFrameBad || records == kReplayMaxRecords) return nullptr;
    switch (f.obtype) {
      case 1:
      case -1:
        if (admit(balls, f.id, kReplayMaxBalls)) replay->ballframes->push_back(f);
        break;
      case 2:
      case -2: {
        auto side = sides.find(f.clubid);
        if (side != sides.end() && admit(side->second, f.id, kReplayMaxPlayersPerSide))
          replay->playerframes->push_back(f);
        break;
      }
      case 3:
      case -3:
        replay->matchstateframes->push_back(f);
        break;
      default:
        break;   // unknown kinds are skipped
    }
  }
  return replay;
}
