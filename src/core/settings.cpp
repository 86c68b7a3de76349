#include "core/settings.h"

#include "core/folders.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"

std::string RootPath(const std::string& path) {
  if (Contains(path, gAppLoc) || Contains(path, gSaveLoc)) return path;
  return gAppLoc + path;
}

namespace {

enum class Found { NoFile, NoKey, Key };

// Scans for the first line whose lower-cased start is the lower-cased key; the value text is
// everything after the key and one separator character.
Found FindValue(const std::string& rooted, const std::string& key, std::string& value) {
  StreamPtr s = ReadFile(rooted);
  if (!s) return Found::NoFile;
  std::u32string k = Utf8Decode(key);
  Found result = Found::NoKey;
  while (!s->Eof()) {
    std::string line = s->ReadLine();
    std::u32string lower = Utf8Decode(Lower(line));
    if (lower.size() < k.size() || lower.compare(0, k.size(), k) != 0) continue;
    std::u32string original = Utf8Decode(line);
    size_t from = k.size() + 1;
    value = from < original.size() ? Utf8Encode(std::u32string_view(original).substr(from)) : "";
    result = Found::Key;
    break;
  }
  CloseStream(s);
  return result;
}

std::string ReadText(const std::string& path, const std::string& keyIn, bool keepCase) {
  std::string rooted = RootPath(path);
  std::string key = Lower(keyIn);
  AppLog("Load variable: " + key);
  std::string value;
  switch (FindValue(rooted, key, value)) {
    case Found::NoFile:
      AppLog("Could not open file: " + rooted + ": " + key);
      return {};
    case Found::NoKey:
      AppLog("Could not load variable: " + key);
      return {};
    case Found::Key:
      break;
  }
  return keepCase ? value : Lower(value);
}

}  // namespace

float LoadVariable(const std::string& path, const std::string& keyIn, float min, float max) {
  std::string rooted = RootPath(path);
  std::string key = Lower(keyIn);
  float result = 0.0f;
  std::string value;
  switch (FindValue(rooted, key, value)) {
    case Found::NoFile:
      AppLog("Could not open file: " + rooted + ": " + key);
      return 0.0f;
    case Found::NoKey:
      AppLog("Could not load variable: " + key);
      break;
    case Found::Key:
      result = TextToFloat(ToLatin1(value));
      break;
  }
  if (!(result >= min)) result = min;
  if (result > max) result = max;
  AppLog("Load variable: " + key + " = " + FloatToText(result));
  return result;
}

std::string LoadVariableString(const std::string& path, const std::string& key) {
  return ReadText(path, key, false);
}

std::string LoadVariableStringKeepCase(const std::string& path, const std::string& key) {
  return ReadText(path, key, true);
}
