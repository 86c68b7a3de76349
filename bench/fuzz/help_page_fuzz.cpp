// libFuzzer target for the help pop-up's page reader with its layout: the first four bytes are
// the help canvas's width and height as a user-edited layout can give them (0..32768 each,
// little-endian 16-bit values taken modulo 32769), the rest is the help file. The text is
// loaded, every page turned to, the first and last drawn; the pages stay within their bounds.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "front_end.h"
#include "core/folders.h"
#include "core/screen.h"
#include "launcher/launcher.h"
#include "menus/help_page.h"
#include "menus/help_screen.h"
#include "platform/files.h"
#include "platform/gui/gui.h"

namespace {

constexpr int kMaxLayoutSize = 32768;

int Size(const uint8_t* p) { return (p[0] | p[1] << 8) % (kMaxLayoutSize + 1); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& scratch = SetUpFrontEnd();
  static const bool ready = [&] {
    CreateDir(scratch + "Languages/en/Help", 1);
    SetScreen("screen_paused", 0);
    gLanguageStr = "en";
    return TScreen_Help::can_Help != nullptr;
  }();
  if (!ready || size < 4) return 0;
  TScreen_Help::can_Help->SetDimensions(static_cast<float>(Size(data)), static_cast<float>(Size(data + 2)));
  if (!WriteBytes(scratch + "Languages/en/Help/screen_paused.txt", data + 4, size - 4)) std::abort();
  gAppLoc = scratch;
  const int loaded = THelpPage::LoadHelp();
  gAppLoc = BundleData();
  if (loaded != 1) std::abort();
  const size_t pages = static_cast<size_t>(THelpPage::totalpages) + 1;
  if (THelpPage::l_page.size() > kMaxHelpSlots || pages > kMaxHelpPages || THelpPage::pagelength < 1) std::abort();
  // Every page is turned to; the first and the last are drawn (drawing them all would take
  // most of each run, and every page is drawn alike).
  THelpPage::DrawHelp();
  for (size_t page = 1; page < pages; ++page) THelpPage::PageNext();
  if (THelpPage::currentpage != THelpPage::totalpages) std::abort();
  THelpPage::DrawHelp();
  // Nothing of this run is held into the next: the pages, and the GUI events the page buttons
  // posted, which the pop-up's loop would have taken.
  std::vector<std::string>().swap(THelpPage::l_page);
  while (PollEvent() != 0) {
  }
  return 0;
}
