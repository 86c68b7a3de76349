// libFuzzer target for the saved tournament: any bytes as Save/SaveFile.sav are loaded as the
// title menu's "Load Game" loads them; a save that loads is shown on both group pages and the
// knock-out screen (with their progression checks) and drawn headless, then saved again, and
// what the game saves of a tournament it showed must load again. Then it is played to its end
// with ">>": every press leaves a tournament a save of it would load as, and the end comes
// within a bound of presses. Refused saves must leave the lists as they were. The sanitizers
// catch the rest.
//
// An input whose first byte is 0xFF is a list of edits to the save of a new tournament instead:
// six bytes each, a record (the user's nation, the stage, then the fixtures and nations), a
// value's place in it and the value as a little-endian 32-bit int. Random text rarely writes a
// number at the edge of a bound or of the int range into the right place; edits do it at once.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "front_end.h"
#include "nations/fixture.h"
#include "nations/nation.h"
#include "nations/profile.h"
#include "nations/tournament_check.h"
#include "core/folders.h"
#include "platform/files.h"
#include "platform/pixmap.h"
#include "platform/gui/gui.h"
#include "tournament/choose_kits.h"
#include "tournament/groups_screen.h"
#include "tournament/knockout_screen.h"

namespace {

// Every nation of a save loads its flag. Decoding and scaling the bundle's flags would take
// most of each run, so the loads go to a folder whose flags are two pixels square: only the
// fallback and the placeholder are there, which every other code falls back to.
const std::string& FlagFolder() {
  static const std::string folder = [] {
    const std::string app = SetUpFrontEnd() + "app/";
    CreateDir(app + "Media/Images/Nations", 1);
    PixmapPtr flag = CreatePixmap(2, 2);
    for (const char* code : {"MEX", "Flag0"}) SavePixmapPNG(flag, app + "Media/Images/Nations/" + code + ".png");
    return app;
  }();
  return folder;
}

std::unique_ptr<TProfile> Load() {
  gAppLoc = FlagFolder();
  auto profile = TProfile::LoadProfile();
  gAppLoc = BundleData();
  return profile;
}

constexpr uint8_t kEdits = 0xFF;

// The save of a new tournament as the game writes it, cut into its lines and each line into
// its values; only the records (the first two lines and those with commas) take edits.
struct TBaseSave {
  std::vector<std::vector<std::string>> lines;
  std::vector<size_t> records;
};

const TBaseSave& BaseSave() {
  static const TBaseSave base = [] {
    TBaseSave b;
    gMyProfile = TProfile::Create(1);
    if (gMyProfile->Save() != 0) std::abort();
    gMyProfile.reset();
    std::vector<uint8_t> bytes;
    if (!LoadBytes(TProfile::SavePath(), bytes)) std::abort();
    const std::string text(bytes.begin(), bytes.end());
    for (size_t start = 0; start < text.size();) {
      size_t end = text.find("\r\n", start);
      if (end == std::string::npos) end = text.size();
      std::vector<std::string> values;
      for (size_t from = start;;) {
        const size_t comma = text.find(',', from);
        if (comma == std::string::npos || comma >= end) {
          values.push_back(text.substr(from, end - from));
          break;
        }
        values.push_back(text.substr(from, comma - from));
        from = comma + 1;
      }
      if (b.lines.size() < 2 || values.size() > 1) b.records.push_back(b.lines.size());
      b.lines.push_back(values);
      start = end + 2;
    }
    return b;
  }();
  return base;
}

std::string EditedSave(const uint8_t* data, size_t size) {
  TBaseSave save = BaseSave();
  for (size_t at = 1; at + 6 <= size; at += 6) {
    auto& record = save.lines[save.records[data[at] % save.records.size()]];
    int32_t value;
    std::memcpy(&value, data + at + 2, sizeof value);
    record[data[at + 1] % record.size()] = std::to_string(value);
  }
  std::string text;
  for (const auto& values : save.lines) {
    for (size_t i = 0; i < values.size(); ++i) text += (i > 0 ? "," : "") + values[i];
    text += "\r\n";
  }
  return text;
}

// Presses of ">>" until the tournament is over; the user's own match ends 1-0 to the home side
// as the end of a match ends it. Two presses a fixture at most (one to bring it into view) and
// one for each stage's screen are far below this.
constexpr int kMostPresses = 400;

void PlayToTheEnd() {
  for (int press = 0; gMyProfile->stage < 8; ++press) {
    if (press == kMostPresses) {
      std::fprintf(stderr, "no end after %d presses, at stage %d\n", press, gMyProfile->stage);
      std::abort();
    }
    TScreen_ChooseKits::fixture = nullptr;
    TScreen_Groups::ButtonOK();
    TFixture* mine = TScreen_ChooseKits::fixture;
    if (mine && mine->result == 0) {
      mine->RecordResult(1, 0, 0, 0);
      mine->FinalizeResult();
      TScreen_Groups::SetUpScreen(-1);
    }
    const std::string fault = TournamentFault(*gMyProfile);
    if (!fault.empty()) {
      std::fprintf(stderr, "press %d left a tournament its save would not load as: %s\n", press, fault.c_str());
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetUpFrontEnd();
  const std::string path = TProfile::SavePath();
  if (size > 0 && data[0] == kEdits) {
    const std::string text = EditedSave(data, size);
    if (!WriteBytes(path, reinterpret_cast<const uint8_t*>(text.data()), text.size())) std::abort();
  } else if (!WriteBytes(path, data, size)) {
    std::abort();
  }
  gMyProfile.reset();
  TFixture::list.clear();
  TNation::list.clear();
  gMyProfile = Load();
  if (!gMyProfile) {
    if (!TFixture::list.empty() || !TNation::list.empty()) std::abort();   // refused whole
    return 0;
  }
  TScreen_Groups::SetUpScreen(0);
  DrawGui();
  TScreen_Groups::SetUpScreen(1);
  DrawGui();
  TScreen_Groups::SetUpScreen(-1);
  DrawGui();
  TScreen_KnockOut::SetUpScreen();
  DrawGui();
  if (gMyProfile->Save() == 0 && FileType(path) == 1 && !Load()) std::abort();
  PlayToTheEnd();
  // Nothing of this run is held into the next: the tournament, the tables' rows, and the GUI
  // events the screens posted, which the main loop would have taken.
  gMyProfile.reset();
  TFixture::list.clear();
  TNation::list.clear();
  for (TTable* table : TScreen_Groups::tbl_Group) table->ClearItems();
  while (PollEvent() != 0) {
  }
  return 0;
}
