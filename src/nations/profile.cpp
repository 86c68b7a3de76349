#include "nations/profile.h"

#include <vector>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"
#include "core/folders.h"
#include "nations/data_file.h"
#include "nations/fixture.h"
#include "nations/nation.h"

std::unique_ptr<TProfile> gMyProfile;

std::string TProfile::SavePath() { return gSaveLoc + "Save/SaveFile.sav"; }

std::unique_ptr<TProfile> TProfile::Create(int nationid) {
  auto profile = std::make_unique<TProfile>();
  profile->mynationid = nationid;
  profile->stage = 1;
  TFixture::LoadData(nullptr);
  TNation::LoadData(nullptr);
  return profile;
}

namespace {

static_assert(MAX_MATCH_GOALS == TFixture::GOALSLOTS, "a match's goals fit its goal-minute slots");

constexpr int kLastStage = 8;           // the tournament is over
constexpr int kFirstKnockOutStage = 4;  // the round of 16
constexpr int kFinalStage = 7;

// A value and the bounds a tournament keeps it in; its name goes into the log line.
struct TBound {
  const char* name;
  int value, lo, hi;
};

template <size_t N>
std::string OutOfBounds(const std::string& what, const TBound (&bounds)[N]) {
  for (const TBound& b : bounds)
    if (b.value < b.lo || b.value > b.hi) return what + " " + b.name + " " + std::to_string(b.value);
  return "";
}

// A side of a group match is a nation of the save; a knock-out side may still be a placeholder:
// a group (-1..-8) in the round of 16, an earlier fixture after it.
bool KnownSide(const TFixture& f, int side) {
  if (TNation::GetNationById(side)) return true;
  if (f.stage < kFirstKnockOutStage || side >= 0) return false;
  const long long from = f.stage == kFirstKnockOutStage ? MAX_GROUPS : static_cast<long long>(MAX_FIXTURES);
  return side >= -from;
}

std::string FixtureFault(const TFixture& f) {
  const bool knockout = f.stage >= kFirstKnockOutStage;
  const int type = knockout ? TFixture::MATCH_KNOCKOUT : TFixture::MATCH_GROUP;
  const TBound bounds[] = {
      {"stage", f.stage, 1, kFinalStage},
      {"group", f.group, knockout ? 0 : 1, knockout ? 0 : MAX_GROUPS},
      {"result", f.result, 0, 1},
      {"home score", f.score1, 0, MAX_MATCH_GOALS},
      {"away score", f.score2, 0, MAX_MATCH_GOALS},
      {"home shoot-out score", f.penscore1, 0, MAX_MATCH_GOALS},
      {"away shoot-out score", f.penscore2, 0, MAX_MATCH_GOALS},
      {"match type", f.matchtype, type, type},
  };
  const std::string what = "fixture " + std::to_string(f.id);
  std::string fault = OutOfBounds(what, bounds);
  if (fault.empty() && !KnownSide(f, f.hometeam)) fault = what + " home side " + std::to_string(f.hometeam);
  if (fault.empty() && !KnownSide(f, f.awayteam)) fault = what + " away side " + std::to_string(f.awayteam);
  return fault;
}

// A nation's own values (stage, rank, skins, as well as its texts) are taken as the nations
// file's reader takes them: a tournament started from any nations file must load again. Its
// group places it in the tournament, and the counters are the tournament's.
std::string NationFault(const TNation& n) {
  const TBound bounds[] = {
      {"group", n.group, 1, MAX_GROUPS},
      {"played", n.pld, 0, GROUP_MATCHES},
      {"won", n.won, 0, GROUP_MATCHES},
      {"drawn", n.drn, 0, GROUP_MATCHES},
      {"lost", n.lst, 0, GROUP_MATCHES},
      {"goals for", n.glsf, 0, MAX_GROUP_GOALS},
      {"goals against", n.glsa, 0, MAX_GROUP_GOALS},
      {"points", n.pts, 0, MAX_GROUP_POINTS},
  };
  const std::string what = "nation " + std::to_string(n.id);
  std::string fault = OutOfBounds(what, bounds);
  // Every match played is won, drawn or lost (each counter is at most 3, so the sum is safe).
  if (fault.empty() && n.won + n.drn + n.lst != n.pld) fault = what + " results do not add up to its matches";
  return fault;
}

// Ids name nations and fixtures (a knock-out placeholder names a fixture by its id): each one
// within the tournament's count and none twice.
template <class T>
std::string IdFault(const std::vector<std::unique_ptr<T>>& list, size_t count, const char* what) {
  std::vector<bool> seen(count + 1, false);
  for (const auto& item : list) {
    const int id = item->id;
    if (id < 1 || static_cast<size_t>(id) > count || seen[static_cast<size_t>(id)])
      return std::string(what) + " id " + std::to_string(id);
    seen[static_cast<size_t>(id)] = true;
  }
  return "";
}

// Whether the driver can play on from what the save holds, and every counter and index within
// what a tournament can reach. A hand-edited or damaged save must not send the driver through
// stages that do not exist, into a match with no nation, or the screens into numbers they
// cannot show.
std::string Fault(const TProfile& p) {
  if (p.stage < 1 || p.stage > kLastStage) return "stage " + std::to_string(p.stage);
  if (!TNation::GetNationById(p.mynationid)) return "no nation " + std::to_string(p.mynationid);
  if (TFixture::list.empty()) return "no fixtures";
  std::string fault = IdFault(TNation::list, MAX_NATIONS, "nation");
  if (fault.empty()) fault = IdFault(TFixture::list, MAX_FIXTURES, "fixture");
  for (const auto& n : TNation::list)
    if (fault.empty()) fault = NationFault(*n);
  for (const auto& f : TFixture::list)
    if (fault.empty()) fault = FixtureFault(*f);
  return fault;
}

}  // namespace

std::unique_ptr<TProfile> TProfile::LoadProfile() {
  StreamPtr stream = ReadFile(SavePath());
  if (!stream) return nullptr;
  auto profile = std::make_unique<TProfile>();
  profile->mynationid = TextToInt(ReadDataLine(*stream));
  profile->stage = TextToInt(ReadDataLine(*stream));
  // The tables as they were, so a save that breaks the bounds is refused whole: a half-loaded
  // tournament would be worse than none.
  auto fixtures = std::move(TFixture::list);
  auto nations = std::move(TNation::list);
  const int sortby = TNation::sortby;
  TFixture::list.clear();
  TNation::list.clear();
  const bool ok = TFixture::LoadData(stream) == 0 && TNation::LoadData(stream) == 0;
  CloseStream(stream);
  const std::string fault = ok ? Fault(*profile) : "it holds more than a tournament has";
  if (fault.empty()) return profile;
  TFixture::list = std::move(fixtures);
  TNation::list = std::move(nations);
  TNation::sortby = sortby;
  AppLog("Saved tournament refused: " + fault);
  return nullptr;
}

int TProfile::Save() const {
  auto bytes = std::make_shared<TByteStream>();
  bytes->WriteLine(std::to_string(mynationid));
  bytes->WriteLine(std::to_string(stage));
  TFixture::SaveData(bytes);
  TNation::SaveData(bytes);
  if (!ReplaceFileSafely(SavePath(), bytes->Bytes())) return -1;
  for (const auto& f : TFixture::list)
    if (f->result == 0) return 0;
  // Nothing is left to play: the tournament is over and cannot be loaded again.
  DeleteFile(SavePath());
  return 0;
}
