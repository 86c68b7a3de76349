// The launcher's lists preselected from the settings file, and language codes by position.
#include <ctime>

#include "core/settings.h"
#include "launcher_fixture.h"
#include "platform/language.h"

namespace {

// Largest first, as displays usually list them.
std::vector<TGraphicsMode> LargestFirst() {
  return {{1280, 1024, 32, 60}, {1024, 768, 32, 75}, {1024, 768, 32, 60},
          {800, 600, 32, 60},   {640, 480, 32, 60}};
}

}  // namespace

TEST_F(LauncherTest, ResolutionItemsReadWidthXHeight) {
  Modes(TypicalModes());
  const TLauncherChoices c = ReadLauncherChoices();
  EXPECT_EQ(c.resItems, (std::vector<std::string>{"800 x 600", "1024 x 768", "1280 x 1024", "1280 x 600"}));
}

TEST_F(LauncherTest, ChoicesFollowTheSettingsFile) {
  struct Case {
    const char* content;
    int res, language, screen, detail;
  };
  // Items: 0 "1280 x 1024", 1 "1024 x 768", 2 "800 x 600"; locales de, en, fr; "en" in use.
  const Case cases[] = {
      {"screenw=1024\r\nscreenh=768\r\nfullscreen=1\r\ndetail=1\r\nlanguage=fr\r\n", 1, 2, 1, 1},
      {"", 2, 1, 0, 0},                                      // every key missing: 800 x 600
      {"screenw=1111\r\nscreenh=999\r\n", 0, 1, 0, 0},       // a size not offered: the first
      {"screenw=700\r\nscreenh=600\r\n", 2, 1, 0, 0},        // below the minimum: 800
      {"screenw=1024.9\r\nscreenh=768.9\r\n", 1, 1, 0, 0},   // fractions cut
      {"screenw=20000\r\nscreenh=20000\r\n", 0, 1, 0, 0},
      {"screenw:1024\r\nscreenh:768\r\n", 1, 1, 0, 0},       // any one separator character
      {"screenw = 1024\r\nscreenh=600\r\n", 2, 1, 0, 0},     // blanks break the value: 800
      {"screenwidth=1024\r\nscreenw=1024\r\nscreenh=768\r\n", 0, 1, 0, 0},   // prefix match
      {" screenw=1024\r\nscreenh=768\r\n", 0, 1, 0, 0},      // blank before the key: no match
      {"screenw=1024\r\nscreenw=1280\r\nscreenh=768\r\n", 1, 1, 0, 0},       // first line wins
      {"screenw=1024\nscreenh=768\n", 1, 1, 0, 0},           // LF line ends
      {"ScreenW=1024\r\nSCREENH=768\r\n", 1, 1, 0, 0},
      {"bitdepth=8\r\nhertz=9999\r\nscreenw=1024\r\nscreenh=768\r\n", 1, 1, 0, 0},
      {"fullscreen=0.5\r\n", 2, 1, 0, 0},
      {"fullscreen=-3\r\n", 2, 1, 0, 0},
      {"fullscreen=7\r\n", 2, 1, 1, 0},
      {"detail=-3\r\n", 2, 1, 0, 0},
      {"detail=1\r\n", 2, 1, 0, 1},
      {"language=EN\r\n", 2, 1, 0, 0},                        // read lower-cased
      {"language=de\r\n", 2, 0, 0, 0},
      {"language=xx\r\n", 2, 1, 0, 0},                       // unknown: the one in use
      {"language=en \r\n", 2, 1, 0, 0},                       // not trimmed: unknown
  };
  Modes(LargestFirst());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    ResetLauncherGlobals();
    locales = {"de", "en", "fr"};
    SetCurrentLocale("en");
    Settings(c.content);
    const TLauncherChoices got = ReadLauncherChoices();
    EXPECT_EQ(got.resItems.size(), 3u);
    EXPECT_EQ(got.res, c.res);
    EXPECT_EQ(got.language, c.language);
    EXPECT_EQ(got.screen, c.screen);
    EXPECT_EQ(got.detail, c.detail);
    EXPECT_EQ(gLowDetail, c.detail);
  }
}

// The start-up falls back to another language when the saved code is not offered; the list
// shows the language in use then, never a blank.
TEST_F(LauncherTest, UnknownSavedLanguageShowsTheLanguageInUse) {
  Modes(LargestFirst());
  for (const char* content : {"language=xx\r\n", "language=\r\n", "language=\xFF\x01;rm\r\n", ""}) {
    SCOPED_TRACE(content);
    ResetLauncherGlobals();
    locales = {"de", "en", "fr"};
    SetCurrentLocale("en");
    Settings(content);
    EXPECT_EQ(ReadLauncherChoices().language, 1);
  }
  SetCurrentLocale("fr");
  Settings("language=de\r\n");   // a known code still wins
  EXPECT_EQ(ReadLauncherChoices().language, 0);
  ResetLocales();
}

TEST_F(LauncherTest, UnreadableSettingsFileGivesTheFirstOfEverything) {
  CreateDir(SettingsFilePath());   // a folder where the file belongs
  locales = {"de", "en", "fr"};
  SetCurrentLocale("en");
  Modes(LargestFirst());
  gLowDetail = 1;
  const TLauncherChoices c = ReadLauncherChoices();
  EXPECT_EQ(c.res, 0);
  EXPECT_EQ(c.language, 1);   // the language in use
  EXPECT_EQ(c.screen, 0);
  EXPECT_EQ(c.detail, 0);
  EXPECT_EQ(gLowDetail, 0);
}

TEST_F(LauncherTest, NoDisplaySizeGivesNoResolutionItemButTheOtherChoices) {
  Modes({{640, 480, 32, 60}});
  locales = {"en"};
  Settings("fullscreen=1\r\ndetail=1\r\nlanguage=en\r\n");
  const TLauncherChoices c = ReadLauncherChoices();
  EXPECT_TRUE(c.resItems.empty());
  EXPECT_EQ(c.res, -1);
  EXPECT_TRUE(TMyGfxModes::list.empty());
  EXPECT_EQ(c.language, 0);
  EXPECT_EQ(c.screen, 1);
  EXPECT_EQ(c.detail, 1);
}

TEST_F(LauncherTest, LanguageCodesByPosition) {
  locales = {"de", "en", "fr"};
  const std::pair<int, const char*> names[] = {{-50, "de"}, {-1, "de"}, {0, "de"}, {1, "en"},
                                               {2, "fr"},   {3, "fr"},  {99, "fr"}};
  for (const auto& [index, code] : names) EXPECT_EQ(GetLanguageName(index), code) << index;
  const std::pair<const char*, int> nums[] = {{"de", 0}, {"en", 1}, {"fr", 2}, {"", -1},
                                              {"EN", -1}, {"e", -1}, {"fra", -1}};
  for (const auto& [code, index] : nums) EXPECT_EQ(GetLanguageNum(code), index) << code;

  locales = {"en", "pt-BR"};   // a code with capitals is never matched by a lower-cased one
  EXPECT_EQ(GetLanguageNum("pt-br"), -1);
  EXPECT_EQ(GetLanguageNum("pt-BR"), 1);
}

// A damaged settings file of 10 MB must not freeze the launcher: its reads before the first
// frame (the language, the saved choices, the debug flag) cost about what they cost on the
// file the game writes. The bound is generous, for the sanitizers and a busy machine; the
// benchmark bench/settings_reader measures it.
TEST_F(LauncherTest, DamagedTenMegabyteSettingsFilesAreReadQuickly) {
  constexpr size_t kSize = 10 * 1024 * 1024;
  const struct {
    const char* what;
    std::string bytes;
    int res;   // 1024 x 768 when the choices are found, else 800 x 600
  } cases[] = {
      {"NUL bytes", std::string(kSize, '\0'), 2},
      {"line feeds", std::string(kSize, '\n'), 2},
      {"carriage returns", std::string(kSize, '\r'), 2},
      {"one line", std::string(kSize, 'x'), 2},
      {"NUL bytes then the choices", std::string(kSize, '\0') + "\nscreenw=1024\r\nscreenh=768\r\n", 1},
  };
  Modes(LargestFirst());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetLauncherGlobals();
    locales = {"de", "en", "fr"};
    SetCurrentLocale("en");
    Settings(c.bytes);
    const std::clock_t start = std::clock();
    EXPECT_EQ(LoadVariableString(SettingsFilePath(), "language"), "");
    const TLauncherChoices got = ReadLauncherChoices();
    EXPECT_EQ(LoadVariable(SettingsFilePath(), "debug", 0, 1), 0.0f);
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    EXPECT_EQ(got.res, c.res);
    EXPECT_LT(seconds, 2.5);   // was 35 s for the NUL bytes
  }
}
