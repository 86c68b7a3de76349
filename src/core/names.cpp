/*
 * Alters names by code point rather than by byte, so multi-byte characters are never split.
 * FudgeName finds the vowel to change with NextVowel and has GetNewChar replace it, while
 * CheckFileName filters and shortens on its own.
 */
#include "core/names.h"

#include <algorithm>

#include "platform/text.h"

namespace {
// Each vowel followed by the one it turns into.
const std::u32string kLower = U"aeioua";
const std::u32string kUpper = U"AEIOUA";

char32_t NextVowel(char32_t c) {
  for (const auto* cycle : {&kLower, &kUpper}) {
    // The search finds the first match, so "a" is at 0 and not at the closing 5, while "u" at 4
    // steps on to that closing "a". A result of 0 means no vowel.
    auto at = cycle->find(c);
    if (at != std::u32string::npos && at < 5) return (*cycle)[at + 1];
  }
  return 0;
}

const std::u32string kRemoved = U" !\"\u00A3$%^&*(){}[]:;@'#|\\,.<>?/\u20AC";
}  // namespace

std::string GetNewChar(const std::string& text) {
  std::u32string cs = Utf8Decode(text);
  if (cs.size() != 1) return text;
  char32_t next = NextVowel(cs[0]);
  return next ? Utf8FromCodePoint(next) : text;
}

void FudgeName(std::string& name) {
  std::u32string cs = Utf8Decode(name);
  for (size_t i = 1; i < cs.size(); ++i) {
    if (NextVowel(cs[i])) {
      name = Utf8Encode(std::u32string_view(cs).substr(0, i)) +
             GetNewChar(Utf8FromCodePoint(cs[i])) + Utf8Encode(std::u32string_view(cs).substr(i + 1));
      return;
    }
  }
}

void CheckFileName(std::string& name) {
  std::u32string cs = Utf8Decode(name);
  cs.erase(std::remove_if(cs.begin(), cs.end(),
                          [](char32_t c) { return kRemoved.find(c) != std::u32string::npos; }),
           cs.end());
  // The limit applies after the removal. Dots are removed too, so "a.txt" becomes "atxt", and a
  // name of removed characters alone ends up empty.
  if (cs.size() > 20) cs.resize(20);
  name = Utf8Encode(cs);
}
