// The language-text kit: every text the player sees is looked up by key in the language file,
// an XML document of <tag name="key"><trans lang="code">text</trans>...</tag> entries. Keys and
// language codes are compared exactly, case included.
#pragma once
#include <string>
#include <vector>

// Reads a language file into the table, adding to what it holds. No plain file at the path is a
// fatal error ("blf file '<path>' not found"); a file that does not parse adds nothing.
void LoadLocaleFile(const std::string& path);
// Makes code the current language; any text is accepted.
void SetCurrentLocale(const std::string& code);
std::string GetCurrentLocale();
std::string GetDefaultLocale();
// The key's text in the language (the current one when empty), else in the default language,
// else "@" + key. An empty translation is returned as it is.
std::string GetLocaleText(const std::string& key, const std::string& language = "");
// True when the table has an entry for the key (in any language).
bool HasLocaleKey(const std::string& key);
// The language codes of the file's translations plus "en", in ascending order.
std::vector<std::string> GetAvailableLocales();
bool IsAvailableLocale(const std::string& code);
// The display name of a language code: its own name when native is not 0 (the English name
// where none is known), else its English name; an unknown code answers itself.
std::string GetLanguage(const std::string& code, int native);
// Number of rows of the language-name table (tests).
int LanguageNameCount();

// Back to the state before any file was read (tests).
void ResetLocales();
