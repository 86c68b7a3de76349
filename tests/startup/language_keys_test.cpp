// The shipped language file against the texts the game asks for: every literal key handed to
// GetLocaleText anywhere under src/, every text and heading of the skin's layouts, and the keys
// the game builds from tables (key names, weekdays, months, launcher texts), must have an
// English text; and every text with an English form has a German one.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "platform/language.h"

namespace {

// Scans the raw text of the sources with a regex instead of parsing them, so a call inside a
// comment counts too. A call whose argument starts with a variable gives no match; keys reached
// that way have to be listed in KeysFromTables.
std::set<std::string> KeysAskedForInSources() {
  std::set<std::string> keys;
  // The group captures what stands between the quotes, stepping over escaped characters so that \"
  // does not end the key. Escapes stay as written in the source, and \s* lets the literal stand on
  // the line after the bracket. Nothing after the closing quote is looked at, so a literal joined
  // to something else would be collected as just its first part.
  const std::regex call(R"re(GetLocaleText\s*\(\s*"((?:[^"\\]|\\.)*)")re");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(CORVANE_SOURCE_DIR "/src")) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path());
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) keys.insert((*it)[1]);
  }
  return keys;
}

// Walks a node and its following siblings, going down into the children of each element. A null
// node, such as the children of an empty element, ends the recursion.
void CollectLayoutKeys(xmlNode* node, std::set<std::string>& keys) {
  for (xmlNode* n = node; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    for (const char* attr : {"text", "heading"}) {
      // xmlGetProp returns null for an absent attribute and otherwise a copy the caller must free,
      // so the key is copied into the set before xmlFree.
      if (xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(attr))) {
        if (*v) keys.insert(reinterpret_cast<const char*>(v));
        xmlFree(v);
      }
    }
    CollectLayoutKeys(n->children, keys);
  }
}

// Layout texts are language keys, looked up when the GUI is built.
std::set<std::string> KeysOfLayouts() {
  std::set<std::string> keys;
  const std::filesystem::path skin = CORVANE_SOURCE_DIR "/data/Skin";
  // Without a skin folder the set is empty, since the directory iterator would throw on a missing
  // path.
  if (!std::filesystem::exists(skin)) return keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(skin)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
    if (entry.path().parent_path().filename() == "Fonts") continue;
    xmlDoc* doc = xmlReadFile(entry.path().c_str(), nullptr, XML_PARSE_NONET);
    EXPECT_TRUE(doc) << entry.path();
    // A layout that does not parse has already failed the test through EXPECT_TRUE; skipping it
    // lets the other layouts still be collected.
    if (!doc) continue;
    CollectLayoutKeys(xmlDocGetRootElement(doc), keys);
    xmlFreeDoc(doc);
  }
  return keys;
}

// Spells out the keys that the source scan cannot find as literals. A key added here also changes
// the total that the English test expects.
std::set<std::string> KeysFromTables() {
  std::set<std::string> keys = {"1_NationId", "Week", "Winner", "settings_Window", "settings_FullScreen",
                                "settings_High", "settings_Low", "settings_JOYFOUND", "settings_JOYNOTFOUND"};
  for (const char* d : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
    keys.insert(std::string("day_") + d);
  for (const char* m : {"January", "February", "March", "April", "May", "June", "July", "August", "September",
                        "October", "November", "December"}) {
    // Each month gives two keys, for instance tla_May and month_May, so the twelve names make 24.
    keys.insert(std::string("tla_") + m);
    keys.insert(std::string("month_") + m);
  }
  // The key names of the controls.
  for (const char* k :
       {"LeftMouseButton", "RightMouseButton", "MiddleMouseButton", "Backspace", "Tab", "Enter", "Clear", "Shift",
        "Control", "Alt", "Pause", "CapsLock", "Escape", "Space", "PageUp", "PageDown", "End", "Home", "CursorLeft",
        "CursorUp", "CursorRight", "CursorDown", "Select", "Print", "Execute", "Screen", "Insert", "Delete", "Help",
        "SyskeyLeft", "SyskeyRight", "Numpad*", "Numpad+", "Numpad/", "Numpad-", "Numpad.", "NumLock", "ScrollLock",
        "ShiftLeft", "ShiftRight", "ControlLeft", "ControlRight", "AltKeyLeft", "AltKeyRight", "Tilde", "Minus",
        "Equals", "BracketOpen", "BracketClose", "Backslash", "Semi-Colon", "Quote", "Comma", "Period", "Slash"})
    keys.insert(std::string("key_") + k);
  for (int i = 0; i <= 9; ++i) {
    keys.insert("key_" + std::to_string(i));
    keys.insert("key_Numpad" + std::to_string(i));
  }
  for (char c = 'A'; c <= 'Z'; ++c) keys.insert(std::string("key_") + c);
  for (int i = 1; i <= 12; ++i) keys.insert("key_F" + std::to_string(i));
  return keys;
}

TEST(LanguageFile, HasAnEnglishTextForEveryKeyTheGameAsksFor) {
  ResetLocales();
  LoadLocaleFile(CORVANE_SOURCE_DIR "/data/Languages/Languages.blf");
  const std::set<std::string> tables = KeysFromTables();
  // The 113 key names are 55 listed ones, 20 digits (ten plain, ten Numpad), 26 letters and 12
  // function keys; then come 9 fixed keys, 7 weekdays and 24 month keys. As this is a set, a name
  // entered twice would leave the total short.
  EXPECT_EQ(tables.size(), 113u + 9u + 7u + 24u);
  std::set<std::string> wanted = KeysAskedForInSources();
  wanted.insert(tables.begin(), tables.end());
  const std::set<std::string> layouts = KeysOfLayouts();
  wanted.insert(layouts.begin(), layouts.end());
  std::vector<std::string> missing;
  for (const std::string& key : wanted) {
    const std::string text = GetLocaleText(key, "en");
    // Both an empty text and the key with "@" before it count as missing: for "Week" that is
    // "@Week". Gaps are gathered first so that one failure names them all.
    if (text.empty() || text == "@" + key) missing.push_back(key);
  }
  EXPECT_TRUE(missing.empty()) << "keys without an English text: " << testing::PrintToString(missing);
  EXPECT_EQ(GetDefaultLocale(), "en");
  // The English flag number names the flag the build draws.
  EXPECT_EQ(GetLocaleText("1_NationId", "en"), "0");
  ResetLocales();
}

// The file's own tags, read as written: the language kit would fill a missing German text
// from the English one and hide the gap.
std::map<std::string, std::set<std::string>> LanguagesOfEachTag() {
  std::map<std::string, std::set<std::string>> tags;
  xmlDoc* doc = xmlReadFile(CORVANE_SOURCE_DIR "/data/Languages/Languages.blf", nullptr, XML_PARSE_NONET);
  EXPECT_TRUE(doc);
  if (!doc) return tags;
  for (xmlNode* tag = xmlDocGetRootElement(doc)->children; tag; tag = tag->next) {
    if (tag->type != XML_ELEMENT_NODE) continue;
    xmlChar* name = xmlGetProp(tag, reinterpret_cast<const xmlChar*>("name"));
    // The key is copied into the map, so name can be freed while langs stays valid. A tag with no
    // translations still gets an entry, tags of the same name share one, and a tag without a name
    // goes under the empty string.
    auto& langs = tags[name ? reinterpret_cast<const char*>(name) : ""];
    xmlFree(name);
    for (xmlNode* trans = tag->children; trans; trans = trans->next) {
      if (trans->type != XML_ELEMENT_NODE) continue;
      xmlChar* lang = xmlGetProp(trans, reinterpret_cast<const xmlChar*>("lang"));
      xmlChar* text = xmlNodeGetContent(trans);
      // An empty translation element does not count, so a German entry left blank still shows up
      // as a gap.
      if (lang && text && *text) langs.insert(reinterpret_cast<const char*>(lang));
      xmlFree(lang);
      xmlFree(text);
    }
  }
  xmlFreeDoc(doc);
  return tags;
}

TEST(LanguageFile, HasAGermanTextForEveryEnglishOne) {
  const auto tags = LanguagesOfEachTag();
  // An unread or nearly empty file would have no gaps to report, so this lower bound keeps the
  // check below from passing on nothing.
  EXPECT_GE(tags.size(), 270u);
  std::vector<std::string> missing;
  // The check runs one way: a tag with German but no English text is not reported here.
  for (const auto& [name, langs] : tags)
    if (langs.count("en") && !langs.count("de")) missing.push_back(name);
  EXPECT_TRUE(missing.empty()) << "keys without a German text: " << testing::PrintToString(missing);

  ResetLocales();
  LoadLocaleFile(CORVANE_SOURCE_DIR "/data/Languages/Languages.blf");
  EXPECT_EQ(GetAvailableLocales(), (std::vector<std::string>{"de", "en"}));
  // The German flag number names the flag the build draws, and the football words a German
  // player looks for.
  const struct {
    const char* key;
    const char* text;
  } cases[] = {{"1_NationId", "5"}, {"Kick Off", "Anstoß"}, {"Goal!", "Tor!"}, {"Corner", "Ecke"},
               {"Throw In", "Einwurf"}, {"Penalty!", "Elfmeter!"}, {"Offside", "Abseits"},
               {"title_NewGame", "Neues Spiel"}, {"key_Z", "Y"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(GetLocaleText(c.key, "de"), c.text);
  }
  ResetLocales();
}

// The markers of a help page in order: its headings ("c/", "u/") and page breaks.
std::vector<std::string> HelpMarkers(const std::filesystem::path& file) {
  // Only the marker is kept, not the heading's words, so translated pages can compare equal. Lines
  // "c/u/Title", "some text", "pagebreak/" give "c/u/", "pagebreak/". A marker counts only at the
  // start of a line.
  std::vector<std::string> markers;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("pagebreak/", 0) == 0) markers.push_back("pagebreak/");
    else if (line.rfind("c/u/", 0) == 0) markers.push_back("c/u/");
  }
  return markers;
}

TEST(LanguageFile, EveryEnglishHelpPageHasAGermanOneOfTheSameShape) {
  const std::filesystem::path languages = CORVANE_SOURCE_DIR "/data/Languages";
  int pages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(languages / "en/Help")) {
    SCOPED_TRACE(entry.path().filename().string());
    const std::filesystem::path german = languages / "de/Help" / entry.path().filename();
    // Checked before the comparison because an unopened file yields an empty list, which would
    // match an English page without markers. The assertion ends the test at the first page lacking
    // a German file.
    ASSERT_TRUE(std::filesystem::exists(german));
    EXPECT_EQ(HelpMarkers(german), HelpMarkers(entry.path()));
    ++pages;
  }
  // With an empty English folder the loop would check nothing, so at least one page is required.
  EXPECT_GE(pages, 1);
}

}  // namespace
