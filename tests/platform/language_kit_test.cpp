// The language-text kit: reading the language file and answering lookups.
#include <gtest/gtest.h>

#include "platform/language.h"
#include "platform/system.h"
#include "support/temp_dir.h"

namespace {

// Writes small XML language files to a temporary directory, loads them and checks what lookups
// answer. A lookup tries the language asked for, or the current one if none is given, then the
// default language, and at last returns the key behind an "@". The remaining tests cover the
// language list, files that are broken, missing or full of entities, and the table of language
// names. The loaded texts are global, so the fixture resets them before and after each test.
class LanguageKit : public ::testing::Test {
 protected:
  void SetUp() override { ResetLocales(); }
  void TearDown() override { ResetLocales(); }
  void Load(const std::string& xml) {
    WriteText(dir / "Languages.blf", xml);
    LoadLocaleFile(dir / "Languages.blf");
  }
  TempDir dir;
};

// Each tag is named after the rule it exercises and matched by rows of the table in the next test.
// In a raw string the line breaks are part of the XML, so the one inside "Spaces" is text and must
// not be reformatted away.
const char* kFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<anything default="en">
  <tag name="Goal!"><trans lang="en">Goal!</trans><trans lang="de">Tor!</trans></tag>
  <tag name="OnlyDe"><trans lang="de">Nur</trans></tag>
  <tag name="Empty"><trans lang="en">E</trans><trans lang="pl"></trans></tag>
  <tag name="Dup"><trans lang="de">first</trans><trans lang="de">second</trans></tag>
  <tag name="Split"><trans lang="en">en-text</trans></tag>
  <tag name="Split"><trans lang="de">de-text</trans></tag>
  <tag name="Spaces"><trans lang="en"> lead
</trans></tag>
  <tag name="Mixed"><trans lang="en">a<b>b<i>c</i></b><![CDATA[<d>]]>&amp;&#65;&#x20AC;<!-- no --><?pi no?>e</trans></tag>
  text between <?pi?> <!-- elements -->
  <other><tag name="Hidden"><trans lang="en">x</trans></tag></other>
  <tag name="Nested"><wrap><trans lang="en">no</trans></wrap><trans lang="en" extra="1">yes</trans></tag>
  <tag name="NoLang"><trans>default text</trans></tag>
  <tag><trans lang="en">empty key</trans></tag>
  <tag name="NoTrans"/>
</anything>
)";

TEST_F(LanguageKit, LookupsFollowTheFallbackRules) {
  Load(kFile);
  // An empty lang asks for the current language. The "Mixed" row joins the text of nested
  // elements, CDATA and references in document order: a, b, c, <d>, &, A, the euro sign, e; the
  // comment and the processing instruction add nothing. Its literal is split before the last "e",
  // which would otherwise be read as part of the hex escape.
  struct Case {
    const char* key;
    const char* lang;
    const char* want;
  } cases[] = {
      {"Goal!", "", "Goal!"},           // current language: the file's default
      {"Goal!", "de", "Tor!"},
      {"Goal!", "pl", "Goal!"},         // no Polish text: the default language's
      {"Goal!", "DE", "Goal!"},         // codes are compared exactly
      {"GOAL!", "", "@GOAL!"},          // keys too
      {"Group", "", "@Group"},
      {"OnlyDe", "", "@OnlyDe"},        // the default language itself lacks it
      {"OnlyDe", "pl", "@OnlyDe"},
      {"OnlyDe", "de", "Nur"},
      {"Empty", "pl", ""},              // an empty text is a text: no fallback
      {"Dup", "de", "second"},          // the later translation wins
      {"Split", "en", "en-text"},       // two tags of one key make one entry
      {"Split", "de", "de-text"},
      {"Spaces", "", " lead\n"},        // blanks and line breaks at the ends stay
      {"Mixed", "", "abc<d>&A\xE2\x82\xAC" "e"},
      {"Hidden", "", "@Hidden"},        // a tag below another element is ignored
      {"Nested", "", "yes"},            // so is a trans below another element
      {"NoLang", "", "default text"},
      {"", "", "empty key"},
      {"NoTrans", "", "@NoTrans"},      // an entry comes only with a translation
  };
  for (const Case& c : cases) EXPECT_EQ(GetLocaleText(c.key, c.lang), c.want) << c.key << " / " << c.lang;
  // "pl" is listed although its only text in the file is empty.
  EXPECT_EQ(GetAvailableLocales(), (std::vector<std::string>{"de", "en", "pl"}));
  EXPECT_TRUE(HasLocaleKey("NoLang"));
  EXPECT_FALSE(HasLocaleKey("NoTrans"));
}

TEST_F(LanguageKit, CurrentLanguageAnswersAndFallsBackToTheDefault) {
  Load(kFile);
  SetCurrentLocale("de");
  EXPECT_EQ(GetLocaleText("Goal!"), "Tor!");
  // "Spaces" has no German text, so this comes from the default language.
  EXPECT_EQ(GetLocaleText("Spaces"), " lead\n");
  SetCurrentLocale("pl");
  EXPECT_EQ(GetLocaleText("Goal!"), "Goal!");
  // The empty Polish text counts as found, so the English "E" is not used.
  EXPECT_EQ(GetLocaleText("Empty"), "");
  SetCurrentLocale("");
  EXPECT_EQ(GetLocaleText("Goal!"), "Goal!");
  // The empty code is kept as it was set; lookups then fall through to the default language.
  EXPECT_EQ(GetCurrentLocale(), "");
}

TEST_F(LanguageKit, RootDefaultFilesTextsWithoutACode) {
  Load(R"(<l default="de">
    <tag name="A"><trans>ohne</trans><trans lang="en">with</trans></tag>
    <tag name="B"><trans lang="en">only en</trans></tag>
  </l>)");
  EXPECT_EQ(GetDefaultLocale(), "de");
  // Loading moves the current language along with the default; nothing here calls
  // SetCurrentLocale.
  EXPECT_EQ(GetCurrentLocale(), "de");
  // The text without a lang attribute is filed under the root's default, here "de".
  EXPECT_EQ(GetLocaleText("A"), "ohne");
  EXPECT_EQ(GetLocaleText("A", "en"), "with");
  EXPECT_EQ(GetLocaleText("B"), "@B");   // German is the default and lacks it
  // "de" is listed only when some translation names it.
  EXPECT_EQ(GetAvailableLocales(), (std::vector<std::string>{"en"}));
}

TEST_F(LanguageKit, LanguageListIsSortedByCharacterCode) {
  // Before any file is loaded the list already holds "en".
  EXPECT_EQ(GetAvailableLocales(), (std::vector<std::string>{"en"}));
  Load(R"(<l>
    <tag name="k"><trans lang="pl">a</trans><trans lang="br">b</trans><trans lang="de">c</trans>
      <trans lang="enz">d</trans><trans lang="e">e</trans><trans lang="PT">f</trans><trans lang="pl">g</trans></tag>
  </l>)");
  // Capitals sort before small letters, a prefix before the longer code, and "pl", used twice,
  // appears once.
  EXPECT_EQ(GetAvailableLocales(), (std::vector<std::string>{"PT", "br", "de", "e", "en", "enz", "pl"}));
  EXPECT_TRUE(IsAvailableLocale("enz"));
  EXPECT_FALSE(IsAvailableLocale("pt"));
}

TEST_F(LanguageKit, BrokenFilesLoadNothingAndStaySilent) {
  // Several of these name "de" as default and hold a French text, so a partly loaded file would
  // show up in the default, the current language or the list.
  const char* broken[] = {
      "",
      "not xml at all",
      "<l default=\"de\"><tag name=\"A\"><trans lang=\"fr\">x</trans></tag>",   // cut short
      "<l default=\"de\"><tag name=\"A\"><trans lang=\"fr\">x</tran></tag></l>",
      "\xff\xfe\x00<\x00l\x00>",
      "<l default=\"de\"><tag name=\"A\"><trans lang=\"fr\">&undefined;</trans></tag></l>",
  };
  for (const char* xml : broken) {
    // SetUp runs once for the whole test, so each file needs its own reset to start clean.
    ResetLocales();
    testing::internal::CaptureStderr();   // the parser's own complaints
    Load(xml);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(GetLocaleText("A"), "@A") << xml;
    EXPECT_EQ(GetDefaultLocale(), "en") << xml;
    EXPECT_EQ(GetCurrentLocale(), "en") << xml;
    EXPECT_EQ(GetAvailableLocales(), (std::vector<std::string>{"en"})) << xml;
  }
}

TEST_F(LanguageKit, MissingFileEndsTheProgram) {
  // The second path is the directory itself: it exists but must be reported as not found too.
  for (const std::string& path : {dir / "nothing.blf", dir.path()}) {
    testing::internal::CaptureStderr();
    // The end of the program arrives here as an exception, so the test can catch it and check the
    // status. Getting past the load is the failure.
    try {
      LoadLocaleFile(path);
      ADD_FAILURE() << "no end for " << path;
    } catch (const ProgramEnded& e) {
      EXPECT_EQ(e.status, -1);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("blf file '" + path + "' not found"), std::string::npos) << err;
  }
}

TEST_F(LanguageKit, ExternalEntitiesAreNeverRead) {
  WriteText(dir / "secret.txt", "SECRET");
  // One entity points to a file that really exists, the other is defined inline. The first must
  // vanish and the second expand, so ignoring every entity would not pass either.
  Load("<?xml version=\"1.0\"?>\n<!DOCTYPE l [\n<!ENTITY ext SYSTEM \"file://" + dir / "secret.txt" +
       "\">\n<!ENTITY team \"Corvane\">\n]>\n"
       "<l><tag name=\"A\"><trans lang=\"en\">[&ext;][&team;]</trans></tag></l>");
  EXPECT_EQ(GetLocaleText("A"), "[][Corvane]");
}

TEST_F(LanguageKit, EntityBombsDoNotBlowUp) {
  std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE l [\n<!ENTITY a0 \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\">\n";
  // Each level refers ten times to the one below. Starting from 32 characters, a12 would expand to
  // 32 * 10^12.
  for (int i = 1; i <= 12; ++i) {
    xml += "<!ENTITY a" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) xml += "&a" + std::to_string(i - 1) + ";";
    xml += "\">\n";
  }
  xml += "]>\n<l><tag name=\"A\"><trans lang=\"en\">&a12;</trans></tag><tag name=\"B\"><trans lang=\"en\">b</trans></tag></l>";
  testing::internal::CaptureStderr();
  Load(xml);
  testing::internal::GetCapturedStderr();
  // Either the parser refuses the file or the text is cut; the program lives on.
  EXPECT_LE(GetLocaleText("A").size(), 1u << 20);
}

TEST_F(LanguageKit, LanguageNames) {
  // native chooses between the language's own name (1) and the English one (0). Codes are matched
  // exactly, so "EN" is unknown and comes back unchanged.
  struct Case {
    const char* code;
    int native;
    const char* want;
  } cases[] = {
      {"en", 1, "English"},
      {"de", 1, "Deutsch"},
      {"br", 1, "Portugu\xC3\xAAs Brasileiro"},
      {"br", 0, "Brazilian"},
      {"id", 1, "Indonesian"},             // no native name: the English one
      {"jp", 1, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
      {"nn", 0, "Norwegian Nynorsk"},
      {"nn", 1, "Norsk"},
      {"gez", 0, "Ge'ez"},
      {"ja", 1, "ja"},                     // not in the table: the code itself
      {"EN", 1, "EN"},
      {"", 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetLanguage(c.code, c.native), c.want) << c.code;
  // Adding or removing a language name means changing this count as well.
  EXPECT_EQ(LanguageNameCount(), 190);
}

}  // namespace
