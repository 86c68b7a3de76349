// The key-name table: which codes get which language-file key, and what a name holds when the
// language file lacks it.
#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "keynames/keynames.h"
#include "platform/input.h"
#include "platform/language.h"
#include "support/temp_dir.h"

namespace {

// Every named code and its language-file key, built from the keyboard's layout rather than
// copied from the table under test.
std::map<int, std::string> NamedCodes() {
  std::map<int, std::string> m = {
      {1, "LeftMouseButton"}, {2, "RightMouseButton"}, {4, "MiddleMouseButton"}, {8, "Backspace"},
      {9, "Tab"}, {12, "Clear"}, {13, "Enter"}, {16, "Shift"}, {17, "Control"}, {18, "Alt"},
      {19, "Pause"}, {20, "CapsLock"}, {27, "Escape"}, {32, "Space"}, {33, "PageUp"},
      {34, "PageDown"}, {35, "End"}, {36, "Home"}, {37, "CursorLeft"}, {38, "CursorUp"},
      {39, "CursorRight"}, {40, "CursorDown"}, {41, "Select"}, {42, "Print"}, {43, "Execute"},
      {44, "Screen"}, {45, "Insert"}, {46, "Delete"}, {47, "Help"}, {91, "SyskeyLeft"},
      {92, "SyskeyRight"}, {106, "Numpad*"}, {107, "Numpad+"}, {108, "Numpad/"}, {109, "Numpad-"},
      {110, "Numpad."}, {111, "Numpad/"}, {144, "NumLock"}, {145, "ScrollLock"},
      {160, "ShiftLeft"}, {161, "ShiftRight"}, {162, "ControlLeft"}, {163, "ControlRight"},
      {164, "AltKeyLeft"}, {165, "AltKeyRight"}, {186, "Semi-Colon"}, {187, "Equals"},
      {188, "Comma"}, {189, "Minus"}, {190, "Period"}, {191, "Slash"}, {192, "Tilde"},
      {219, "BracketOpen"}, {221, "BracketClose"}, {222, "Quote"}, {226, "Backslash"}};
  for (int d = 0; d <= 9; ++d) m[48 + d] = std::to_string(d);
  // Appended, not prefixed: g++ 12 warns falsely (-Wrestrict) on "text" + std::to_string(n).
  for (int d = 0; d <= 9; ++d) m[96 + d] = std::string("Numpad").append(std::to_string(d));
  for (char c = 'A'; c <= 'Z'; ++c) m[c] = std::string(1, c);
  for (int f = 1; f <= 12; ++f) m[111 + f] = std::string("F").append(std::to_string(f));
  for (auto& [code, name] : m) name = "key_" + name;
  return m;
}

class KeyNames : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLocales();
    keystring.clear();
  }
  void TearDown() override {
    ResetLocales();
    keystring.clear();
  }
  // A language file from the tags given as whole XML.
  void Load(const std::string& tags, const std::string& rootAttrs = "") {
    WriteText(dir / "Languages.blf", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lang" + rootAttrs +
                                         ">\n" + tags + "</lang>\n");
    LoadLocaleFile(dir / "Languages.blf");
  }
  static std::string Tag(const std::string& key, const std::string& trans) {
    return "<tag name=\"" + key + "\">" + trans + "</tag>\n";
  }
  static std::string Trans(const std::string& lang, const std::string& text) {
    return "<trans lang=\"" + lang + "\">" + text + "</trans>";
  }
  TempDir dir;
};

}  // namespace

TEST_F(KeyNames, EveryNamedCodeHoldsItsKeysTextAndNoOtherCodeHasAName) {
  const std::map<int, std::string> named = NamedCodes();
  std::string tags;
  for (const auto& [code, key] : named) tags += Tag(key, Trans("en", "en " + key));
  Load(tags);
  SetCurrentLocale("en");
  SetUpKeyStrings();
  ASSERT_EQ(keystring.size(), 300u);
  for (int code = 0; code < 300; ++code) {
    auto it = named.find(code);
    EXPECT_EQ(keystring[code], it == named.end() ? "" : "en " + it->second) << code;
  }
  EXPECT_EQ(named.size(), 114u);
  // The keypad's separator and divide codes share one name; the keypad and main-block
  // plus, minus and equals keys do not.
  EXPECT_EQ(keystring[108], keystring[111]);
  EXPECT_NE(keystring[107], keystring[187]);
  EXPECT_NE(keystring[109], keystring[189]);
}

TEST_F(KeyNames, MissingTextsFallBackOrShowTheKey) {
  Load(Tag("key_Clear", Trans("en", "Clear")) +
       Tag("key_F5", Trans("en", "F5")) +
       Tag("key_Quote", Trans("en", "Quote") + Trans("de", "")) +
       Tag("key_A", Trans("en", "A") + Trans("de", "A (de)")) +
       Tag("key_semi-colon", Trans("en", "wrong case")));
  SetCurrentLocale("de");
  SetUpKeyStrings();
  EXPECT_EQ(keystring[12], "Clear");            // the default language's text
  EXPECT_EQ(keystring[116], "F5");
  EXPECT_EQ(keystring[222], "");                // an empty text is a text: no fall-back
  EXPECT_EQ(keystring[65], "A (de)");
  EXPECT_EQ(keystring[19], "@key_Pause");       // in no language
  EXPECT_EQ(keystring[33], "@key_PageUp");
  EXPECT_EQ(keystring[186], "@key_Semi-Colon"); // keys match with their case
  EXPECT_EQ(keystring[226], "@key_Backslash");
  EXPECT_EQ(keystring[0], "");
  EXPECT_EQ(keystring[299], "");
}

TEST_F(KeyNames, ALanguageTheFileLacksReadsTheDefaultLanguage) {
  Load(Tag("key_Enter", Trans("fr", "Entrée") + Trans("en", "Enter")), " default=\"fr\"");
  SetCurrentLocale("xx");
  SetUpKeyStrings();
  EXPECT_EQ(keystring[13], "Entrée");
  EXPECT_EQ(keystring[8], "@key_Backspace");
}

TEST_F(KeyNames, CodesOutsideTheTableHaveNoName) {
  EXPECT_EQ(KeyString(13), "");   // before the table is filled
  Load(Tag("key_Enter", Trans("en", "Enter")) + Tag("key_Slash", Trans("en", "/")));
  SetUpKeyStrings();
  const std::pair<int, const char*> cases[] = {{13, "Enter"}, {191, "/"}, {0, ""}, {220, ""},
                                               {-1, ""}, {300, ""}, {9999, ""}, {-9999, ""}};
  for (const auto& [code, name] : cases) EXPECT_EQ(KeyString(code), name) << code;
}

// A binding is known only by its name: in each shipped language, no two codes a key of the
// keyboard reports may read alike, and the keys read as that language's keyboard labels them.
TEST_F(KeyNames, NoTwoKeysShareANameInAShippedLanguage) {
  LoadLocaleFile(CORVANE_SOURCE_DIR "/data/Languages/Languages.blf");
  std::set<int> reported;
  for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode)
    if (const int code = VirtualKeyFromScancode(scancode); code != 0) reported.insert(code);
  ASSERT_GT(reported.size(), 90u);
  for (const char* language : {"en", "de"}) {
    SCOPED_TRACE(language);
    SetCurrentLocale(language);
    SetUpKeyStrings();
    std::map<std::string, int> codeOf;
    for (int code : reported) {
      const std::string& name = keystring[static_cast<size_t>(code)];
      if (name.empty()) continue;   // the menu key's code has no name to share
      EXPECT_NE(name[0], '@') << code;
      const auto [it, fresh] = codeOf.emplace(name, code);
      EXPECT_TRUE(fresh) << "codes " << it->second << " and " << code << " both read \"" << name << "\"";
    }
  }
  const std::pair<int, const char*> german[] = {
      {226, "#"},                {110, "Num ,"},          {160, "Umschalt links"},
      {161, "Umschalt rechts"},  {91, "Windows links"},   {92, "Windows rechts"},
      {20, "Feststelltaste"},    {189, "\u00df"},         {89, "Z"},
  };
  for (const auto& [code, name] : german) EXPECT_EQ(keystring[static_cast<size_t>(code)], name) << code;
}
