#include "core/settings.h"

#include <array>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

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

// Lines longer than this are read only this far: no settings value needs more.
constexpr size_t kMaxLine = 4096;

// The lower-case character of each file byte (the files hold one byte per character).
const std::array<char32_t, 256>& LowerByte() {
  static const std::array<char32_t, 256> table = [] {
    std::array<char32_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
      std::u32string lower = Utf8Decode(Lower(FromLatin1(std::string(1, char(b)))));
      t[size_t(b)] = lower.empty() ? char32_t(b) : lower[0];
    }
    return t;
  }();
  return table;
}

// Finds the first line that begins with the key in one pass over the file, read through one
// fixed buffer: each byte is looked at a bounded number of times whatever the file holds (a
// file of NUL bytes, of line ends or one huge line), and only the first kMaxLine bytes of a line
// count, so neither a huge file nor a huge line costs time beyond one read or any memory.
class TKeyScanner {
 public:
  explicit TKeyScanner(const std::u32string& key) : k_(key), lower_(LowerByte()) {}

  // True when a line matched; its value text (after the key and one separator, CRs dropped)
  // is then in value, as file bytes.
  bool Scan(TStream& s, std::string& value) {
    std::unique_ptr<char[]> buf(new char[kChunk]);
    StartLine();
    for (;;) {
      const size_t n = s.Read(buf.get(), kChunk);
      if (n == 0) return state_ == State::Value && Finish(value);
      const char* p = buf.get();
      const char* const end = p + n;
      nextLf_ = nextNul_ = nullptr;
      while (p < end) {
        if (state_ == State::Skip) p = SkipToLineEnd(p, end);
        else if (state_ == State::Key) p = MatchKey(p, end);
        else if (const char* after = TakeValue(p, end); after) return Finish(value);
        else p = end;
      }
    }
  }

 private:
  enum class State { Key, Skip, Value };
  static constexpr size_t kChunk = 65536;

  void StartLine() {
    lineBytes_ = matched_ = 0;
    state_ = k_.empty() ? State::Value : State::Key;
    separatorSkipped_ = false;
    value_.clear();
  }

  // The next LF or NUL at or after p, or end; the two positions are remembered, so a run of
  // short lines far from the next LF does not search to it again for every line.
  const char* LineEnd(const char* p, const char* end) {
    if (!nextLf_ || nextLf_ < p) {
      const void* lf = std::memchr(p, '\n', size_t(end - p));
      nextLf_ = lf ? static_cast<const char*>(lf) : end;
    }
    if (!nextNul_ || nextNul_ < p) {
      const void* nul = std::memchr(p, 0, size_t(end - p));
      nextNul_ = nul ? static_cast<const char*>(nul) : end;
    }
    return std::min(nextLf_, nextNul_);
  }

  const char* SkipToLineEnd(const char* p, const char* end) {
    const char* cut = LineEnd(p, end);
    if (cut == end) return end;
    StartLine();
    return cut + 1;
  }

  // Compares the line's start with the key, byte by byte; a run of empty lines is passed
  // over in one tight loop.
  const char* MatchKey(const char* p, const char* end) {
    if (lineBytes_ == 0) {
      while (p < end && (*p == '\n' || *p == 0)) ++p;
    }
    while (p < end) {
      const auto byte = static_cast<unsigned char>(*p++);
      if (byte == '\n' || byte == 0) {   // the line ended before the key did
        StartLine();
        continue;
      }
      if (++lineBytes_ > kMaxLine) {
        state_ = State::Skip;
        return p;
      }
      if (byte == '\r') continue;
      if (lower_[byte] != k_[matched_]) {
        state_ = State::Skip;
        return p;
      }
      if (++matched_ == k_.size()) {
        state_ = State::Value;
        return p;
      }
    }
    return p;
  }

  // Gathers the value; the end of its line (or of the line's counted bytes) when it is whole,
  // else null with the whole chunk taken.
  const char* TakeValue(const char* p, const char* end) {
    while (p < end) {
      const char c = *p++;
      if (c == '\n' || c == 0) return p;
      if (++lineBytes_ > kMaxLine) return p;
      if (c == '\r') continue;
      if (separatorSkipped_) value_.push_back(c);
      separatorSkipped_ = true;
    }
    return nullptr;
  }

  bool Finish(std::string& value) {
    value = std::move(value_);
    return true;
  }

  const std::u32string& k_;
  const std::array<char32_t, 256>& lower_;
  State state_ = State::Key;
  size_t lineBytes_ = 0, matched_ = 0;
  bool separatorSkipped_ = false;
  std::string value_;
  const char* nextLf_ = nullptr;
  const char* nextNul_ = nullptr;
};

// Scans for the first line whose lower-cased start is the lower-cased key; the value text is
// everything after the key and one separator character, CRs dropped. Lines are compared only
// as far as the key, and the scan stops at the first match.
Found FindValue(const std::string& rooted, const std::string& key, std::string& value) {
  StreamPtr s = ReadFile(rooted);
  if (!s) return Found::NoFile;
  const std::u32string k = Utf8Decode(key);
  std::string bytes;
  const bool found = TKeyScanner(k).Scan(*s, bytes);
  CloseStream(s);
  if (!found) return Found::NoKey;
  value = FromLatin1(bytes);
  return Found::Key;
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
