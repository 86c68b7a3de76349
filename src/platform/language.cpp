/*
 * Keeps translated texts in one table in memory, fills it from XML files and answers lookups by
 * key and language. A load parses the whole document first, then takes the default language from
 * its root, then files each translation under its key and language code. Lookups read the same
 * table and fall back from the wanted language to the default one, then to the marked key. A load
 * can change the current language, so a language choice has to be made after it. Display names of
 * languages come from a separate fixed list that loading does not touch.
 */
#include "platform/language.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <map>
#include <set>
#include <string_view>

#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

struct Translation {
  std::string text;
  int value = 0;
};

// entries goes from key to language code to translation. codes is kept apart from it, so the list
// of languages needs no walk over all keys; being a set, it holds each code once and in ascending
// order. "en" is there from the start, even before a file is read.
struct Table {
  std::map<std::string, std::map<std::string, Translation>> entries;
  std::string defaultCode = "en";
  std::string currentCode = "en";
  std::set<std::string> codes{"en"};
};

// The single table all functions here share, built on first use, so it is ready even for a call
// made during static initialisation.
Table& T() {
  static Table table;
  return table;
}

// A translation longer than this is cut: a hostile file cannot make one text eat the memory.
constexpr size_t kMaxTextBytes = 1 << 20;
// Bounds the recursion of AppendContent, through elements and entities alike, so deep nesting
// cannot exhaust the stack. Content below the limit is left out without an error.
constexpr int kMaxDepth = 64;

// A missing attribute and an empty one both give an empty string, and the callers treat them
// alike. libxml2 hands over an allocated copy, which is why it is freed here.
std::string Attr(xmlNode* node, const char* name) {
  xmlChar* v = xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name));
  if (!v) return {};
  std::string s(reinterpret_cast<const char*>(v));
  xmlFree(v);
  return s;
}

// The type is checked first because the children of an element also include the whitespace text
// and comments between tags.
bool Named(xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && node->name &&
         std::string_view(reinterpret_cast<const char*>(node->name)) == name;
}

// All character data below the node in document order, nested elements and internal entities
// included; comments and processing instructions add nothing.
void AppendContent(xmlNode* node, std::string& out, int depth) {
  if (depth > kMaxDepth) return;
  for (xmlNode* c = node->children; c; c = c->next) {
    // out is shared by all levels of the recursion, so the limit holds for the whole text and not
    // for each element.
    if (out.size() >= kMaxTextBytes) return;
    switch (c->type) {
      case XML_TEXT_NODE:
      case XML_CDATA_SECTION_NODE:
        if (c->content) {
          out += reinterpret_cast<const char*>(c->content);
          if (out.size() > kMaxTextBytes) out.resize(kMaxTextBytes);
        }
        break;
      case XML_ELEMENT_NODE:
        AppendContent(c, out, depth + 1);
        break;
      case XML_ENTITY_REF_NODE: {
        // The parser keeps references to internal entities as nodes; their parsed content
        // hangs below the declaration. External entities are never loaded.
        xmlEntity* ent = xmlGetDocEntity(c->doc, c->name);
        // The cast works because xmlEntity begins with the same fields as xmlNode, children among
        // them. Predefined entities such as &amp; need no case: the parser has already turned them
        // into text.
        if (ent && ent->etype == XML_INTERNAL_GENERAL_ENTITY)
          AppendContent(reinterpret_cast<xmlNode*>(ent), out, depth + 1);
        break;
      }
      default:
        break;
    }
  }
}

// native is "" where no own name is known, never null: GetLanguage reads its first character
// without a check.
struct NameRow {
  const char* code;
  const char* english;
  const char* native;
};

// Not strictly sorted ("hu" stands before "ht"), so FindName has to scan it rather than search by
// halves. Codes match only as written here: "jp" finds Japanese, while "ja" has no row.
const NameRow kNames[] = {
    {"aa", "Afar", "Afaraf"},
    {"ab", "Abkhazian", "Аҧсуа"},
    {"ae", "Avestan", ""},
    {"af", "Afrikaans", "Afrikaans"},
    {"ak", "Akan", "Akan"},
    {"am", "Amharic", "አማርኛ"},
    {"ar", "Arabic", "العربية"},
    {"as", "Assamese", "অসমীয়া"},
    {"av", "Avaric", "Авар мацӀ"},
    {"ay", "Aymara", "Aymar aru"},
    {"az", "Azerbaijani", "Azərbaycan dili"},
    {"ba", "Bashkir", "Башҡорт теле"},
    {"be", "Belarusian", "Беларуская"},
    {"bg", "Bulgarian", "Български"},
    {"bh", "Bihari", ""},
    {"bi", "Bislama", ""},
    {"bm", "Bambara", "Bamanankan"},
    {"bn", "Bengali", "বাংলা"},
    {"bo", "Tibetan", "བོད་ཡིག"},
    {"br", "Brazilian", "Português Brasileiro"},
    {"bs", "Bosnian", "Bosanski"},
    {"byn", "Blin", "ብሊን"},
    {"ca", "Catalan", "Català"},
    {"ce", "Chechen", "Нохчийн мотт"},
    {"ch", "Chamorro", "Chamoru"},
    {"co", "Corsican", "Corsu"},
    {"cr", "Cree", "ᓀᐦᐃᔭᐍᐏᐣ"},
    {"cs", "Czech", "Čeština"},
    {"cu", "Old Slavonic", ""},
    {"cv", "Chuvash", ""},
    {"cy", "Welsh", "Cymraeg"},
    {"da", "Danish", "Dansk"},
    {"de", "German", "Deutsch"},
    {"dv", "Maldivian", ""},
    {"dz", "Dzongkha", "རྫོང་ཁ"},
    {"ee", "Ewe", "Eʋegbe"},
    {"el", "Greek", "ελληνικά"},
    {"en", "English", "English"},
    {"eo", "Esperanto", "Esperanto"},
    {"es", "Spanish", "Español"},
    {"et", "Estonian", "Eesti"},
    {"eu", "Basque", "Euskara"},
    {"fa", "Persian", "فارسی"},
    {"ff", "Fulah", "Fulfulde"},
    {"fi", "Finnish", "Suomeksi"},
    {"fj", "Fijian", "Vosa Vakaviti"},
    {"fo", "Faroese", "Føroyskt"},
    {"fr", "French", "Français"},
    {"fy", "Western Frisian", "Frysk"},
    {"ga", "Irish", "Gaeilge"},
    {"gd", "Scottish Gaelic", "Gàidhlig"},
    {"gez", "Ge'ez", "ግዕዝ"},
    {"gl", "Galician", "Galego"},
    {"gn", "Guarani", "Avañe'ẽ"},
    {"gu", "Gujarati", "ગુજરાતી"},
    {"gv", "Manx", "Gaelg"},
    {"ha", "Hausa", "Hausa"},
    {"he", "Hebrew", "עברית"},
    {"hi", "Hindi", "हिन्दी"},
    {"ho", "Hiri Motu", ""},
    {"hr", "Croatian", "Hrvatski"},
    {"hsb", "Upper Sorbian", "Sornjoserbsce"},
    {"hu", "Hungarian", "Magyar"},
    {"ht", "Haitian", ""},
    {"hy", "Armenian", "Հայերեն"},
    {"hz", "Herero", "Otjiherero"},
    {"ia", "Interlingua", ""},
    {"id", "Indonesian", ""},
    {"ie", "Interlingue", ""},
    {"ig", "Igbo", "Asụsụ Igbo"},
    {"ii", "Sichuan Yi", ""},
    {"ik", "Inupiaq", "Iñupiaq"},
    {"io", "Ido", ""},
    {"is", "Icelandic", "Íslenska"},
    {"it", "Italian", "Italiano"},
    {"iu", "Inuktitut", "ᐃᓄᒃᑎᑐᑦ"},
    {"jp", "Japanese", "日本語"},
    {"jv", "Javanese", "Basa Jawa"},
    {"ka", "Georgian", "ქართული"},
    {"kg", "Kongo", "Kikongo"},
    {"ki", "Kikuyu", "Gĩkũyũ"},
    {"kj", "Kuanyama", "Oshikwanyama"},
    {"kk", "Kazakh", "Қазақ тілі"},
    {"kl", "Kalaallisut", "Kalaallisut"},
    {"km", "Khmer", "ភាសាខ្មែរ"},
    {"kn", "Kannada", "ಕನ್ನಡ"},
    {"ko", "Korean", "한국어"},
    {"kr", "Kanuri", "Kanuri"},
    {"ks", "Kashmiri", "कश्मीरी"},
    {"ku", "Kurdish", "Kurdî"},
    {"kv", "Komi", "Коми кыв"},
    {"kw", "Cornish", "Kernewek"},
    {"ky", "Kyrgyz", "Кыргызча"},
    {"la", "Latin", ""},
    {"lb", "Luxembourgish", "Lëtzebuergesch"},
    {"li", "Limburgish", "Limburgs"},
    {"lg", "Ganda", "Luganda"},
    {"ln", "Lingala", "Lingála"},
    {"lo", "Lao", "ພາສາລາວ"},
    {"lt", "Lithuanian", "Lietuvis"},
    {"lu", "Luba-Katanga", ""},
    {"lv", "Latvian", "Latvieau"},
    {"mg", "Malagasy", ""},
    {"mh", "Marshallese", "Kajin M̧ajeļ"},
    {"mi", "Maori", "Te reo Māori"},
    {"mk", "Macedonian", "Македонски"},
    {"ml", "Malayalam", "മലയാളം"},
    {"mn", "Mongolian", "Монгол"},
    {"mo", "Moldavian", "Молдовеняскэ"},
    {"mr", "Marathi", "मराठी"},
    {"ms", "Malay", "Bahasa Melayu"},
    {"mt", "Maltese", "Malti"},
    {"my", "Burmese", "မြန်မာဘာသာ"},
    {"na", "Nauru", "Dorerin Naoero"},
    {"nb", "Norwegian Bokmål", "Norsk"},
    {"nd", "North Ndebele", ""},
    {"ne", "Nepali", "नेपाली"},
    {"ng", "Ndonga", "Owambo"},
    {"nl", "Dutch", "Nederlands"},
    {"nn", "Norwegian Nynorsk", "Norsk"},
    {"no", "Norwegian", "Norsk"},
    {"nr", "South Ndebele", ""},
    {"nso", "Northern Sotho", "SePêdi"},
    {"nv", "Navajo", "Diné bizaad"},
    {"ny", "Chichewa", "ChiCheŵa"},
    {"oc", "Occitan", "Occitan"},
    {"oj", "Ojibwe", "ᐊᓂᔑᓈᐯᒧᐎᓐ"},
    {"om", "Oromo", "Afaan Oromoo"},
    {"os", "Ossetian", "Ирон æвзаг"},
    {"or", "Oriya", "ଓଡ଼ିଆ"},
    {"pa", "Punjabi", "ਪੰਜਾਬੀ"},
    {"pi", "Pali", "पाऴि"},
    {"pl", "Polish", "Polski"},
    {"ps", "Pashto", "پښتو"},
    {"pt", "Portuguese", "Português"},
    {"qu", "Quechua", ""},
    {"ro", "Romanian", "Română"},
    {"rm", "Romansh", "Rumantsch"},
    {"rn", "Kirundi", "Ikirundi"},
    {"ru", "Russian", "Русский"},
    {"rw", "Kinyarwanda", "Ikinyarwanda"},
    {"sa", "Sanskrit", "संस्कृतम्"},
    {"sc", "Sardinian", "Sardu"},
    {"sd", "Sindhi", "سنڌي"},
    {"se", "Northern Sami", "Davvisámegiella"},
    {"sg", "Sango", "Sängö"},
    {"sid", "Sidama", "Sidámo"},
    {"si", "Sinhala", "සිංහල"},
    {"sk", "Slovak", "Slovenčina"},
    {"sl", "Slovenian", "Slovenščina"},
    {"sn", "Shona", "ChiShona"},
    {"so", "Somali", "Soomaaliga"},
    {"sq", "Albanian", "Shqip"},
    {"sr", "Serbian", "Српски"},
    {"ss", "Swati", ""},
    {"st", "Southern Sotho", "Sesotho"},
    {"su", "Sundanese", "Basa Sunda"},
    {"sv", "Swedish", "Svenska"},
    {"sw", "Swahili", "Kiswahili"},
    {"ta", "Tamil", "தமிழ்"},
    {"te", "Telugu", "తెలుగు"},
    {"tg", "Tajik", "Тоҷикӣ"},
    {"th", "Thai", "ไทย"},
    {"ti", "Tigrinya", "ትግርኛ"},
    {"tig", "Tigre", "Tigré"},
    {"tk", "Turkmen", "Türkmençe"},
    {"tl", "Tagalog", "Tagalog"},
    {"tn", "Tswana", "Setswana"},
    {"to", "Tongan", "Lea faka-Tonga"},
    {"tr", "Turkish", "Türkçe"},
    {"ts", "Tsonga", "Xitsonga"},
    {"tt", "Tatar", "Татар теле"},
    {"tw", "Twi", "Twi"},
    {"ty", "Tahitian", "Reo Tahiti"},
    {"ug", "Uyghur", "ئۇيغۇرچە"},
    {"uk", "Ukrainian", "Українська"},
    {"ur", "Urdu", "اردو"},
    {"uz", "Uzbek", "Oʻzbekcha"},
    {"ve", "Venda", "Tshivenḓa"},
    {"vi", "Vietnamese", "Tiếng Việt"},
    {"vo", "Volapük", ""},
    {"wa", "Walloon", "Walon"},
    {"wal", "Walaita", ""},
    {"wo", "Wolof", "Wolof"},
    {"xh", "Xhosa", "IsiXhosa"},
    {"yi", "Yiddish", "ייִדיש"},
    {"yo", "Yoruba", "Yorùbá"},
    {"za", "Zhuang", "Saɯ cueŋƅ"},
    {"zh", "Chinese", "中文"},
    {"zu", "Zulu", "IsiZulu"},
};

const NameRow* FindName(const std::string& code) {
  for (const auto& row : kNames)
    if (code == row.code) return &row;
  return nullptr;
}

}  // namespace

void LoadLocaleFile(const std::string& path) {
  if (FileType(path) != 1) RuntimeError("blf file '" + path + "' not found");
  std::vector<uint8_t> bytes;
  // An unreadable or empty file leaves the table as it was, without an error. The upper bound is
  // there because xmlReadMemory takes its size as an int.
  if (!LoadBytes(path, bytes) || bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return;

  // No network, no external DTD or entities: the file may come from anywhere.
  xmlDoc* doc = xmlReadMemory(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()),
                              nullptr, nullptr, XML_PARSE_NONET);
  // Without the parser's recovery option a malformed document gives null, so a mistake near the
  // end of a file also drops the good entries before it.
  if (!doc) return;
  xmlNode* root = xmlDocGetRootElement(doc);
  if (!root) {
    xmlFreeDoc(doc);
    return;
  }

  Table& t = T();
  std::string def = Attr(root, "default");
  // Runs before the tags are read, because translations without a lang are filed under this code.
  // It also replaces the current language, undoing an earlier SetCurrentLocale; a file without the
  // attribute leaves both codes alone.
  if (!def.empty()) {
    t.defaultCode = def;
    t.currentCode = def;
  }

  for (xmlNode* tag = root->children; tag; tag = tag->next) {
    if (!Named(tag, "tag")) continue;
    const std::string key = Attr(tag, "name");
    for (xmlNode* tr = tag->children; tr; tr = tr->next) {
      if (!Named(tr, "trans")) continue;
      const std::string valueText = Attr(tr, "value");
      const std::string lang = Attr(tr, "lang");
      Translation entry;
      entry.value = valueText.empty() ? 0 : TextToInt(valueText);
      AppendContent(tr, entry.text, 0);
      // With default="de" on the root, a trans without lang is stored under "de". Such an entry
      // adds nothing to codes, which grows only by codes written out in a lang attribute.
      const std::string code = lang.empty() ? t.defaultCode : lang;
      // A later translation for the same key and language replaces the earlier one, within a file
      // or across files. The key comes into being only here, so a tag without any trans stays
      // unknown to HasLocaleKey.
      t.entries[key][code] = std::move(entry);
      if (!lang.empty()) t.codes.insert(lang);
    }
  }
  xmlFreeDoc(doc);
}

void SetCurrentLocale(const std::string& code) { T().currentCode = code; }
std::string GetCurrentLocale() { return T().currentCode; }
std::string GetDefaultLocale() { return T().defaultCode; }

// Uses find throughout, so asking for an unknown key does not create it. With texts for "en" and
// "de", current "fr" and default "de", the answer is the German text; with only "en" stored, it is
// "@" and the key, since "en" has no special standing here. What counts is that an entry exists,
// so an empty text ends the search too.
std::string GetLocaleText(const std::string& key, const std::string& language) {
  const Table& t = T();
  auto e = t.entries.find(key);
  if (e == t.entries.end()) return "@" + key;
  const std::string& code = language.empty() ? t.currentCode : language;
  auto tr = e->second.find(code);
  if (tr != e->second.end()) return tr->second.text;
  if (code != t.defaultCode) {
    auto d = e->second.find(t.defaultCode);
    if (d != e->second.end()) return d->second.text;
  }
  return "@" + key;
}

bool HasLocaleKey(const std::string& key) { return T().entries.count(key) != 0; }

std::vector<std::string> GetAvailableLocales() {
  return std::vector<std::string>(T().codes.begin(), T().codes.end());
}

bool IsAvailableLocale(const std::string& code) { return T().codes.count(code) != 0; }

std::string GetLanguage(const std::string& code, int native) {
  const NameRow* row = FindName(code);
  if (!row) return code;
  // For "ae" the own name is empty, so native 1 still gives "Avestan"; for "de" it gives
  // "Deutsch", and native 0 gives "German".
  if (native != 0 && row->native[0] != 0) return row->native;
  return row->english;
}

int LanguageNameCount() { return static_cast<int>(std::size(kNames)); }

// Assigns into the existing table, so the language codes return to "en" along with the texts being
// dropped.
void ResetLocales() { T() = Table{}; }
