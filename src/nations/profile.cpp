#include "nations/profile.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"
#include "core/folders.h"
#include "nations/data_file.h"
#include "nations/fixture.h"
#include "nations/nation.h"
#include "nations/tournament_check.h"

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

std::unique_ptr<TProfile> TProfile::LoadProfile() {
  StreamPtr stream = ReadFile(SavePath());
  if (!stream) {
    // No save is no fault; one that is there but cannot be opened is.
    if (FileType(SavePath()) == 1) AppLog("Saved tournament could not be opened: " + SavePath(), kLogAlways);
    return nullptr;
  }
  auto profile = std::make_unique<TProfile>();
  profile->mynationid = TextToInt(ReadDataLine(*stream));
  profile->stage = TextToInt(ReadDataLine(*stream));
  // The tables as they were, so a save that cannot be played on is refused whole: a half-loaded
  // tournament would be worse than none.
  auto fixtures = std::move(TFixture::list);
  auto nations = std::move(TNation::list);
  const int sortby = TNation::sortby;
  TFixture::list.clear();
  TNation::list.clear();
  const bool ok = TFixture::LoadData(stream) == 0 && TNation::LoadData(stream) == 0;
  CloseStream(stream);
  const std::string fault = ok ? TournamentFault(*profile) : "it holds more than a tournament has";
  if (fault.empty()) return profile;
  TFixture::list = std::move(fixtures);
  TNation::list = std::move(nations);
  TNation::sortby = sortby;
  AppLog("Saved tournament refused: " + fault, kLogAlways);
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
