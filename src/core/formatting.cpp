#include "core/formatting.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text.h"

std::string GetFloatAsString(float value, int decimals) {
  std::string text = FloatToText(value);
  int p = Instr(text, ".");
  int keep = p + (decimals == 0 ? -1 : decimals);
  return Left(text, keep);
}

std::vector<std::string> SplitString(const std::string& text, const std::string& separator) {
  // Decoded once and cut by index, so a line of many pieces costs one pass; a help page's
  // line of thousands of spaces is split this way.
  const std::u32string chars = Utf8Decode(text);
  const std::u32string sep = Utf8Decode(separator);
  if (sep.empty()) return {text};
  const std::u32string_view view(chars);
  std::vector<std::string> pieces;
  size_t from = 0;
  while (true) {
    const size_t at = chars.find(sep, from);
    if (at == std::u32string::npos) {
      // A text without the separator comes back as it was; the pieces of a split one are
      // written anew as UTF-8.
      pieces.push_back(from == 0 ? text : Utf8Encode(view.substr(from)));
      return pieces;
    }
    pieces.push_back(Utf8Encode(view.substr(from, at - from)));
    // One character past the separator's start: it is meant to be one character long.
    from = at + 1;
    if (from == chars.size()) {
      pieces.emplace_back();
      return pieces;
    }
  }
}

namespace {
std::string Pad(int value, int width) {
  std::string s = std::to_string(value);
  while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
  return s;
}
}  // namespace

std::string GetStringTime(int milliseconds, int shortForm) {
  if (milliseconds <= 0) return "--:--:--";
  int minutes = (milliseconds / 1000) / 60;
  int seconds = (milliseconds % 60000) / 1000;
  int thousandths = milliseconds % 1000;
  std::string mm = Pad(minutes, 2), ss = Pad(seconds, 2), ttt = Pad(thousandths, 3);
  if (shortForm != 0) return ss + ":" + ttt.substr(0, 2);
  return mm + ":" + ss + ":" + ttt;
}

std::string GetStringPosition(int position) {
  // English ordinals: 11th to 13th (also 111th...), otherwise by the last digit.
  int64_t magnitude = std::llabs(static_cast<int64_t>(position));
  const char* suffix = "th";
  if (magnitude % 100 < 11 || magnitude % 100 > 13) {
    switch (magnitude % 10) {
      case 1: suffix = "st"; break;
      case 2: suffix = "nd"; break;
      case 3: suffix = "rd"; break;
      default: break;
    }
  }
  return std::to_string(position) + suffix;
}

std::string GetStringCash(int amount) {
  // The magnitude in 64 bits so the most negative amount has one too.
  int64_t value = amount;
  std::string text(value >= 0 ? "$" : "-$");
  return text.append(GetStringNumberWithCommas(std::to_string(value >= 0 ? value : -value)));
}

std::string GetStringNumberWithCommas(const std::string& digits) {
  std::string copy = digits;
  for (int group : {3, 7, 11, 15}) {
    int length = Len(copy);
    if (length > group) StrInsert(copy, ",", length - group);
  }
  return copy;
}

void StrInsert(std::string& target, const std::string& insertion, int count) {
  target = Left(target, count) + insertion + Mid(target, count + 1);
}
