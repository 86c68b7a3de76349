// SetUpLanguage's choices: the current language from the settings file, the flag and the GUI
// font, and the end of the program when the language file is missing.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "startup/globals.h"
#include "startup/language.h"
#include "support/temp_dir.h"

namespace {

// Each test gets a throwaway program folder and save folder, a language file with the languages
// en, de, fr and pl, and two flag pictures. A test writes its own Settings.ini, calls
// ChooseLanguage or SetUpLanguage, and then reads the globals they leave behind. The French flag
// value is a path and the Polish one is empty, and Polish has no translation of "Hello", so the
// refusals and the fallback can be tested too.
class LanguageSetUp : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLanguageGlobals();
    gAppLoc = app.path() + "/";
    gSaveLoc = save.path() + "/";
    // Each parent folder is made before its child, because these calls do not ask for missing
    // parents.
    CreateDir(gAppLoc + "Languages");
    CreateDir(gAppLoc + "Media");
    CreateDir(gAppLoc + "Media/Images");
    CreateDir(gAppLoc + "Media/Images/Nations");
    CreateDir(gSaveLoc + "Settings");
    // Flags of different widths tell which one was loaded.
    for (int n : {0, 5}) SavePixmapPNG(CreatePixmap(10 + n, 8), gAppLoc + "Media/Images/Nations/NationIm_" + std::to_string(n) + ".png");
    WriteText(gAppLoc + "Languages/Languages.blf", R"(<language default="en">
      <tag name="1_NationId"><trans lang="en">0</trans><trans lang="de">5</trans>
        <trans lang="fr">../Nations/NationIm_5</trans><trans lang="pl"></trans></tag>
      <tag name="Hello"><trans lang="en">Hello</trans><trans lang="de">Hallo</trans></tag>
    </language>)");
  }
  void TearDown() override {
    ResetLanguageGlobals();
    ResetStartupGlobals();
  }
  TempDir app, save;
};

TEST_F(LanguageSetUp, SettingsLanguagePicksTextsFlagAndFont) {
  struct Case {
    const char* settings;   // Settings.ini content
    const char* current;
    int flagWidth;          // 0: no flag
    const char* font;
  } cases[] = {
      {"language=de\r\n", "de", 15, "trebucbd"},
      {"language=DE\r\n", "de", 15, "trebucbd"},    // the settings reader lower-cases
      {"language=en\r\n", "en", 10, "erasdemi"},
      {"debug=0\r\n", "en", 10, "erasdemi"},          // no language line: the default
      {"language=xx\r\n", "en", 10, "erasdemi"},      // not in the file: the default
      {"language=../de\r\n", "en", 10, "erasdemi"},
      {"language=fr\r\n", "fr", 0, "trebucbd"},       // a flag number that is no number
      {"language=pl\r\n", "pl", 0, "trebucbd"},       // an empty flag number
  };
  for (const Case& c : cases) {
    // Without this reset, a locale or flag left by the previous case could pass for this one's
    // result. The font name "none" likewise shows that ChooseLanguage sets a font every time.
    ResetLanguageGlobals();
    fontname = "none";
    WriteText(gSaveLoc + "Settings/Settings.ini", c.settings);
    ChooseLanguage();
    EXPECT_EQ(GetCurrentLocale(), c.current) << c.settings;
    EXPECT_EQ(ImageWidth(imgLang), c.flagWidth) << c.settings;
    EXPECT_EQ(fontname, c.font) << c.settings;
  }
  // This relies on the Polish case being the last in the table, since the text is looked up in
  // whatever language the loop left current.
  EXPECT_EQ(GetLocaleText("Hello"), "Hello");   // Polish falls back to English
}

TEST_F(LanguageSetUp, NoSettingsFileMeansTheDefaultLanguage) {
  ChooseLanguage();
  EXPECT_EQ(GetCurrentLocale(), "en");
  EXPECT_EQ(GetLocaleText("Hello"), "Hello");
  EXPECT_EQ(ImageWidth(imgLang), 10);
}

TEST_F(LanguageSetUp, FlagPathsTakePlainNumbersOnly) {
  EXPECT_EQ(LanguageFlagPath("0"), "Media/Images/Nations/NationIm_0.png");
  EXPECT_EQ(LanguageFlagPath("17"), "Media/Images/Nations/NationIm_17.png");
  // "@1_NationId" has the form a text lookup returns for a missing key, so a file without flag
  // numbers yields no path either.
  for (const char* bad : {"", "-1", "1.5", "../0", "0/..", " 1", "@1_NationId", "1234567"})
    EXPECT_EQ(LanguageFlagPath(bad), "") << bad;
}

TEST_F(LanguageSetUp, MissingLanguageFileEndsTheProgram) {
  DeleteFile(gAppLoc + "Languages/Languages.blf");
  testing::internal::CaptureStderr();
  try {
    SetUpLanguage();
    // ADD_FAILURE does not leave the test, so the capture of stderr is still ended below.
    ADD_FAILURE() << "the program went on";
  } catch (const ProgramEnded& e) {
    EXPECT_EQ(e.status, -1);
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("blf file '" + gAppLoc + "Languages/Languages.blf' not found"), std::string::npos) << err;
}

TEST_F(LanguageSetUp, BrokenLanguageFileShowsKeysAndNoFlag) {
  WriteText(gAppLoc + "Languages/Languages.blf", "<language><tag name=\"Hello\">");
  WriteText(gSaveLoc + "Settings/Settings.ini", "language=de\r\n");
  testing::internal::CaptureStderr();
  ChooseLanguage();
  testing::internal::GetCapturedStderr();
  // A key without a text comes back with "@" in front of it, which makes the gap visible on
  // screen.
  EXPECT_EQ(GetLocaleText("Hello"), "@Hello");
  EXPECT_EQ(GetCurrentLocale(), "en");
  EXPECT_FALSE(imgLang);
  EXPECT_EQ(fontname, "trebucbd");
}

}  // namespace
