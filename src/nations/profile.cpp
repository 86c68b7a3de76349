#include "nations/profile.h"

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

// A side is a nation of the save or a knock-out placeholder (negative).
bool KnownSide(int side) { return side < 0 || TNation::GetNationById(side) != nullptr; }

// Whether the driver can play on from what the save holds. A hand-edited or damaged save must
// not send the driver through stages that do not exist or into a match with no nation.
std::string Fault(const TProfile& p) {
  if (p.stage < 1 || p.stage > 8) return "stage " + std::to_string(p.stage);
  if (!TNation::GetNationById(p.mynationid)) return "no nation " + std::to_string(p.mynationid);
  if (TFixture::list.empty()) return "no fixtures";
  for (const auto& f : TFixture::list)
    if (!KnownSide(f->hometeam) || !KnownSide(f->awayteam)) return "fixture " + std::to_string(f->id);
  return "";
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
