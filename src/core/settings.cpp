#include "core/settings.h"

#include <array>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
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

// Reads a file line by line through one fixed buffer: lines end at LF or NUL, and only the first
// kMaxLine bytes of a line are kept, so neither a huge file nor a huge line costs memory.
class TLineReader {
 public:
  explicit TLineReader(StreamPtr stream) : s_(std::move(stream)), buf_(new char[kChunk]) {}

  // The next line (valid until the next call); false at the end of the file.
  bool Next(std::string_view& line) {
    for (;;) {
      const char* b = buf_.get() + begin_;
      const size_t n = end_ - begin_;
      if (const size_t cut = LineEnd(b, n); cut != kNone) {
        line = std::string_view(b, std::min(cut, kMaxLine));
        begin_ += cut + 1;
        return true;
      }
      if (n >= kMaxLine) {   // a long line: keep its start, skip the rest
        long_.assign(b, kMaxLine);
        begin_ += kMaxLine;
        SkipRestOfLine();
        line = long_;
        return true;
      }
      if (eof_) {
        if (n == 0) return false;
        line = std::string_view(b, n);
        begin_ = end_;
        return true;
      }
      Refill();
    }
  }

 private:
  static constexpr size_t kChunk = 65536;
  static constexpr size_t kNone = size_t(-1);

  static size_t LineEnd(const char* b, size_t n) {
    const void* lf = std::memchr(b, '\n', n);
    const size_t upTo = lf ? size_t(static_cast<const char*>(lf) - b) : n;
    if (const void* nul = std::memchr(b, 0, upTo)) return size_t(static_cast<const char*>(nul) - b);
    return lf ? upTo : kNone;
  }
  void SkipRestOfLine() {
    for (;;) {
      const size_t cut = LineEnd(buf_.get() + begin_, end_ - begin_);
      if (cut != kNone) {
        begin_ += cut + 1;
        return;
      }
      begin_ = end_;
      if (eof_) return;
      Refill();
    }
  }
  void Refill() {
    std::memmove(buf_.get(), buf_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    const size_t got = s_->Read(buf_.get() + end_, kChunk - end_);
    if (got == 0) eof_ = true;
    end_ += got;
  }

  StreamPtr s_;
  std::unique_ptr<char[]> buf_;   // not cleared: only bytes read are looked at
  std::string long_;
  size_t begin_ = 0, end_ = 0;
  bool eof_ = false;
};

// Scans for the first line whose lower-cased start is the lower-cased key; the value text is
// everything after the key and one separator character, CRs dropped. Lines are compared only
// as far as the key, and the scan stops at the first match.
Found FindValue(const std::string& rooted, const std::string& key, std::string& value) {
  StreamPtr s = ReadFile(rooted);
  if (!s) return Found::NoFile;
  const std::u32string k = Utf8Decode(key);
  const auto& lower = LowerByte();
  TLineReader lines(s);
  std::string_view line;
  Found result = Found::NoKey;
  while (lines.Next(line)) {
    size_t matched = 0, at = 0;
    for (; at < line.size() && matched < k.size(); ++at) {
      const auto byte = static_cast<unsigned char>(line[at]);
      if (byte == '\r') continue;
      if (lower[byte] != k[matched]) break;
      ++matched;
    }
    if (matched < k.size()) continue;
    std::string rest;
    bool separatorSkipped = false;
    for (; at < line.size(); ++at) {
      if (line[at] == '\r') continue;
      if (separatorSkipped) rest.push_back(line[at]);
      separatorSkipped = true;
    }
    value = FromLatin1(rest);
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
