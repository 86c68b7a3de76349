// The shipped languages through the launcher: the list names them in their own words, choosing
// Deutsch saves it and starts the game again, and the next start speaks German under the German
// flag; choosing English there goes back the same way.
#include "launcher_fixture.h"

#include <array>

#include "launcher/launcher_panel.h"
#include "platform/gui/gui.h"
#include "platform/input.h"
#include "platform/language.h"
#include "platform/pixmap.h"
#include "platform/relaunch.h"
#include "platform/system.h"
#include "startup/language.h"

namespace {

class LanguageSwitch : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    gAppLoc = CORVANE_BUNDLE_DIR "/Contents/Resources/Data/";
    SetAppFileOverride("/opt/corvane/Corvane.app/Contents/MacOS/Corvane");
    SetRelaunchHook([this](const std::string& path, const std::vector<std::string>&) {
      relaunches.push_back(path);
      return true;
    });
  }
  void TearDown() override {
    SetLauncherPassHook(nullptr);
    SetRelaunchHook(nullptr);
    SetAppFileOverride("");
    ResetInput();
    ResetGui();
    ResetLanguageGlobals();
    EndGraphics();
    LauncherTest::TearDown();
  }

  // One start of the program up to its launcher panel, as the launcher step makes it.
  void Start() {
    ResetGui();
    ResetInput();
    ResetLanguageGlobals();
    ResetLauncherGlobals();
    Graphics(600, 400, 0, 60, 0);
    SetUpLanguage();
    SetUpLauncherPanel();
  }

  // Picks a language in the list; the launcher must end the program for the restart.
  void Choose(int item) {
    SetLauncherPassHook([item](int pass) {
      if (pass > 100) throw std::runtime_error("the launcher loop did not end");
      if (pass == 2) cmb_Language->SelectItem(item);
    });
    EXPECT_THROW(RunLauncherLoop(), ProgramEnded);
  }

  static std::string Caption(const char* path) {
    auto* label = dynamic_cast<TLabel*>(GetGadget(path));
    return label ? label->GetText() : "(none)";
  }

  // The flag's colour at a point, as red, green, blue.
  static std::array<int, 3> FlagColour(int x, int y) {
    PixmapPtr pixels = LockImage(imgLang, 0, 1, 0);
    if (!pixels) return {-1, -1, -1};
    const uint32_t px = pixels->Pixel(x, y);
    UnlockImage(imgLang, 0);
    return {static_cast<int>((px >> 16) & 0xff), static_cast<int>((px >> 8) & 0xff), static_cast<int>(px & 0xff)};
  }

  std::vector<std::string> relaunches;
};

TEST_F(LanguageSwitch, DeutschRestartsInGermanAndEnglishGoesBack) {
  Settings("screenw=800\r\nscreenh=600\r\nfullscreen=0\r\ndetail=0\r\nlanguage=en\r\ndebug=0\r\n");
  Start();
  ASSERT_EQ(cmb_Language->CountItems(), 2);
  EXPECT_EQ(cmb_Language->GetText(0), "Deutsch");
  EXPECT_EQ(cmb_Language->GetText(1), "English");
  EXPECT_EQ(cmb_Language->SelectedItem(), 1);
  EXPECT_EQ(Caption("pan_settings/lbl_language"), "Language");
  Choose(0);
  EXPECT_NE(SettingsText().find("language=de\r\n"), std::string::npos);
  ASSERT_EQ(relaunches.size(), 1u);

  Start();
  EXPECT_EQ(GetCurrentLocale(), "de");
  EXPECT_EQ(cmb_Language->SelectedItem(), 0);
  EXPECT_EQ(Caption("pan_settings/lbl_language"), "Sprache");
  EXPECT_EQ(Caption("pan_settings/lbl_res"), "Auflösung");
  EXPECT_EQ(cmb_Screen->GetText(1), "Vollbild");
  EXPECT_EQ(fontname, "trebucbd");
  ASSERT_TRUE(imgLang) << "no German flag in the bundle";
  EXPECT_EQ(ImageWidth(imgLang), 60);
  EXPECT_EQ(ImageHeight(imgLang), 40);
  // Black, red and gold bands, top to bottom.
  const auto black = FlagColour(30, 6), red = FlagColour(30, 20), gold = FlagColour(30, 34);
  EXPECT_LT(black[0], 40);
  EXPECT_GT(red[0], 180);
  EXPECT_LT(red[1], 40);
  EXPECT_GT(gold[0], 200);
  EXPECT_GT(gold[1], 160);
  EXPECT_LT(gold[2], 60);
  Choose(1);
  EXPECT_NE(SettingsText().find("language=en\r\n"), std::string::npos);
  EXPECT_EQ(relaunches.size(), 2u);

  Start();
  EXPECT_EQ(GetCurrentLocale(), "en");
  EXPECT_EQ(Caption("pan_settings/lbl_language"), "Language");
  EXPECT_EQ(fontname, "erasdemi");
  ASSERT_TRUE(imgLang);
  const auto blue = FlagColour(20, 4);   // the Union flag's blue field
  EXPECT_GT(blue[2], 80);
  EXPECT_LT(blue[0], 40);
}

}  // namespace
