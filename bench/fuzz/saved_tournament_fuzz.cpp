// libFuzzer target for the saved tournament: any bytes as Save/SaveFile.sav are loaded as the
// title menu's "Load Game" loads them; a save that loads is shown on both group pages and the
// knock-out screen (with their progression checks) and drawn headless, then saved again, and
// what the game saves of a tournament it showed must load again. Refused saves must leave the
// lists as they were. The sanitizers catch the rest.
#include <cstdint>
#include <cstdlib>

#include "front_end.h"
#include "nations/fixture.h"
#include "nations/nation.h"
#include "nations/profile.h"
#include "core/folders.h"
#include "platform/files.h"
#include "platform/pixmap.h"
#include "platform/gui/gui.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetUpFrontEnd();
  const std::string path = TProfile::SavePath();
  if (!WriteBytes(path, data, size)) std::abort();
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
