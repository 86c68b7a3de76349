// The help pages the game ships, in every language, paged as the player sees them: the real
// help font, the real pop-up layout. A page break that falls right after a full page leaves a
// whole page empty, so a text must end each of its pages short of the page's last slot.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/bitmap_fonts.h"
#include "core/folders.h"
#include "launcher/launcher.h"
#include "menus/help_page.h"
#include "menus/help_screen.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/language.h"

namespace {

const std::string kData = CORVANE_BUNDLE_DIR "/Contents/Resources/Data/";

class ShippedHelp : public testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessGraphics(true);
    ResetGui();
    TScreen_Help::ResetForTests();
    gAppLoc = kData;
    fnt_Small = std::make_shared<TBitmapFont>();
    fnt_Small->Load(kData + "Media/Fonts/HelpFont.fmf");
    RegisterLayoutElements();
    ParseLayoutFile(kData + "Skin/Panels/pan_helpfore.xml");
    TScreen_Help::SetUp();
  }
  void TearDown() override {
    TScreen_Help::ResetForTests();
    fnt_Small.reset();
    ResetGui();
    gAppLoc.clear();
    gLanguageStr.clear();
  }

  // Each page's lines that show something.
  static std::vector<int> VisibleLinesPerPage() {
    std::vector<int> pages(static_cast<size_t>(THelpPage::totalpages + 1), 0);
    for (size_t i = 0; i < THelpPage::l_page.size(); ++i) {
      const std::string& line = THelpPage::l_page[i];
      const bool shows = !line.empty() && line != " " && line.find("blank/") == std::string::npos &&
                         line.find("pagebreak/") == std::string::npos;
      if (shows) ++pages[i / static_cast<size_t>(THelpPage::pagelength)];
    }
    return pages;
  }
};

TEST_F(ShippedHelp, EveryPageOfEveryLanguageShowsText) {
  ASSERT_NE(TScreen_Help::can_Help, nullptr);
  int checked = 0;
  for (const auto& language : std::filesystem::directory_iterator(kData + "Languages")) {
    if (!std::filesystem::is_directory(language.path() / "Help")) continue;
    for (const auto& page : std::filesystem::directory_iterator(language.path() / "Help")) {
      const std::string screen = page.path().stem().string();
      SCOPED_TRACE(language.path().filename().string() + "/" + screen);
      ResetGui();
      RegisterLayoutElements();
      ParseLayoutFile(kData + "Skin/Panels/pan_helpfore.xml");
      TScreen_Help::SetUp();
      auto shown = std::make_unique<TGuiScreen>();
      shown->name = screen;
      GuiScreens.push_back(std::move(shown));
      SetScreen(screen, 0);
      gLanguageStr = language.path().filename().string();
      ASSERT_EQ(THelpPage::LoadHelp(), 1);
      ASSERT_GT(THelpPage::pagelength, 4);
      const std::vector<int> pages = VisibleLinesPerPage();
      for (size_t p = 0; p < pages.size(); ++p) EXPECT_GT(pages[p], 0) << "page " << p + 1 << " is empty";
      ++checked;
    }
  }
  EXPECT_GE(checked, 2);
}

}  // namespace
