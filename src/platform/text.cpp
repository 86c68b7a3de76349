/*
 * Holds text as UTF-8 but counts it in code points: the calls that take or return character
 * positions decode to char32_t, cut or search there, and encode the result again. Decoding is
 * lenient, turning a byte that opens no complete sequence into the code point of the same value,
 * so such a byte comes back as a two-byte character. Utf8FromUntrustedBytes is the strict way in
 * and puts U+FFFD in place of what it rejects. Replacing, trimming and wrapping work on the bytes
 * directly and keep malformed ones. The number readers take the longest prefix they understand and
 * give 0 when there is none.
 */
#include "platform/text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::u32string Utf8Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) { out.push_back(c); ++i; continue; }
    if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
    else { out.push_back(c); ++i; continue; }
    // A sequence cut off by the end of the text: the lead byte stands for itself and the bytes
    // after it are looked at afresh.
    if (i + extra >= s.size()) { out.push_back(c); ++i; continue; }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) { ok = false; break; }
      // Each continuation byte adds six bits: C3 A9 starts with 3, and 3 << 6 | 0x29 is U+00E9.
      cp = (cp << 6) | (d & 0x3F);
    }
    // Only the lead byte is consumed, so a valid character right after it is not lost.
    if (!ok) { out.push_back(c); ++i; continue; }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// Picks the shortest form that holds the value; U+20AC, for instance, takes three bytes, E2 82 AC.
// The value itself is not checked.
std::string Utf8FromCodePoint(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | ((c >> 18) & 0x07)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return out;
}

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the sequence a lead byte opens and the range its second byte must lie in (which
// rules out overlong forms, surrogates and characters above U+10FFFF); 0 for a byte that opens
// no sequence.
int SequenceLength(unsigned char lead, unsigned char& low, unsigned char& high) {
  low = 0x80;
  high = 0xBF;
  // C0 and C1 are left out because they could only open overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) {
    // E0 80 would spell a character below U+0800 in three bytes, and ED A0 would begin the
    // surrogates at U+D800.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    return 4;
  }
  return 0;
}

}  // namespace

// The result is valid UTF-8 whatever comes in. E2 82 41 gives one U+FFFD for the two bytes that
// belong together, then "A".
std::string Utf8FromUntrustedBytes(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    unsigned char low = 0, high = 0;
    const int length = SequenceLength(lead, low, high);
    // The bytes that still fit the sequence: a broken one is replaced as a whole, and the byte
    // that broke it starts the next character.
    int taken = 1;
    while (length > 0 && taken < length && i + taken < bytes.size()) {
      const unsigned char b = static_cast<unsigned char>(bytes[i + taken]);
      const bool fits = taken == 1 ? (b >= low && b <= high) : Continuation(b);
      if (!fits) break;
      ++taken;
    }
    // Four-byte characters are replaced as well, even when well formed: all four bytes are taken
    // and one U+FFFD stands for them, so the result has no character above U+FFFF.
    if (length > 0 && taken == length && length < 4) {
      out.append(bytes.substr(i, static_cast<size_t>(length)));
    } else {
      out += Utf8FromCodePoint(kReplacement);
    }
    i += static_cast<size_t>(taken);
  }
  return out;
}

std::string Utf8Encode(std::u32string_view chars) {
  std::string out;
  out.reserve(chars.size());
  for (char32_t c : chars) out += Utf8FromCodePoint(c);
  return out;
}

std::string ToLatin1(std::string_view utf8) {
  std::string out;
  // Keeps the low byte only: U+00E9 becomes E9, but U+20AC becomes AC. A stray byte passes through
  // unchanged, since Utf8Decode gave it its own value.
  for (char32_t c : Utf8Decode(utf8)) out.push_back(static_cast<char>(c & 0xFF));
  return out;
}

std::string FromLatin1(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char b : bytes) out += Utf8FromCodePoint(b);
  return out;
}

int Len(std::string_view text) { return static_cast<int>(Utf8Decode(text).size()); }

std::string Left(std::string_view text, int n) {
  auto cs = Utf8Decode(text);
  if (n <= 0) return {};
  if (n > static_cast<int>(cs.size())) n = static_cast<int>(cs.size());
  return Utf8Encode(std::u32string_view(cs).substr(0, n));
}

std::string Right(std::string_view text, int n) {
  auto cs = Utf8Decode(text);
  if (n <= 0) return {};
  if (n > static_cast<int>(cs.size())) n = static_cast<int>(cs.size());
  return Utf8Encode(std::u32string_view(cs).substr(cs.size() - n));
}

// Positions count from 1, and a negative n means up to the end: Mid("abcd", 3, -1) is "cd".
std::string Mid(std::string_view text, int start, int n) {
  auto cs = Utf8Decode(text);
  int size = static_cast<int>(cs.size());
  int from = start - 1;
  if (n < 0) n = size;
  // The part before the first character uses up length: Mid("abcd", 0, 2) is "a".
  if (from < 0) { n += from; from = 0; }
  if (n <= 0 || from >= size) return {};
  if (from + n > size) n = size - from;
  return Utf8Encode(std::u32string_view(cs).substr(from, n));
}

// Returns a position counted from 1, or 0 when sub does not occur at or after start.
int Instr(std::string_view text, std::string_view sub, int start) {
  auto cs = Utf8Decode(text);
  auto ss = Utf8Decode(sub);
  if (start < 1) start = 1;
  // A start just past the last character is still allowed; an empty sub is found there.
  if (static_cast<size_t>(start - 1) > cs.size()) return 0;
  auto pos = cs.find(ss, start - 1);
  return pos == std::u32string::npos ? 0 : static_cast<int>(pos) + 1;
}

static char32_t LowerChar(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // U+00D7 is the multiplication sign, which sits among the capitals but has no small form.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;   // Greek
  if (c >= 0x410 && c <= 0x42F) return c + 32;                  // Cyrillic
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  // Here the two cases are neighbours. U+0130 is kept out because its small form is the plain i,
  // and U+0178 because its partner, U+00FF, lies in another block.
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x138 && c != 0x149 && c != 0x178) {
    // Which neighbour is the capital changes along the block: the even one up to U+0137 and from
    // U+014A to U+0177 (U+0100, U+0101), the odd one from U+0139 to U+0148 and from U+0179 to
    // U+017E (U+0141, U+0142).
    bool evenUpper = (c < 0x138) || (c > 0x149 && c < 0x179);
    if (evenUpper ? (c % 2 == 0) : (c % 2 == 1)) return c + 1;
  }
  if (c == 0x178) return 0xFF;
  return c;
}

static char32_t UpperChar(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  // The final sigma, U+03C2, stays as it is: no character is assigned 32 places below it.
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
    bool evenUpper = (c < 0x138) || (c > 0x149 && c < 0x179);
    if (evenUpper ? (c % 2 == 1) : (c % 2 == 0)) return c - 1;
  }
  return c;
}

std::string Lower(std::string_view text) {
  auto cs = Utf8Decode(text);
  for (auto& c : cs) c = LowerChar(c);
  return Utf8Encode(cs);
}

// Builds a new string instead of changing characters in place, because the result can have more
// characters than the text.
std::string Upper(std::string_view text) {
  std::u32string out;
  for (char32_t c : Utf8Decode(text)) {
    // The sharp s has no capital in the fonts: German writes it "SS" in capitals (ANSTOSS).
    if (c == 0xDF) out += U"SS";
    else out += UpperChar(c);
  }
  return Utf8Encode(out);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty from would match at pos without moving it on, and the loop would never end.
  if (from.empty()) return std::string(text);
  std::string out;
  size_t pos = 0;
  while (true) {
    size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    // The search goes on after the match, so inserted text is not searched again: "aaa" with "aa"
    // replaced by "a" gives "aa".
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

std::string Trim(std::string_view text) {
  // Strips spaces and control characters. The unsigned casts matter where char is signed: bytes of
  // UTF-8 sequences would be negative there and be trimmed too.
  size_t a = 0, b = text.size();
  while (a < b && static_cast<unsigned char>(text[a]) <= 32) ++a;
  while (b > a && static_cast<unsigned char>(text[b - 1]) <= 32) --b;
  return std::string(text.substr(a, b - a));
}

bool Contains(std::string_view text, std::string_view sub) {
  return text.find(sub) != std::string_view::npos;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Fills each line with as many words as fit. A word longer than width is not split, and runs of
// spaces shrink to one. With width 7, "aa bb cccc" breaks before "cccc", since 5 + 1 + 4 is more
// than 7.
std::string WrapLines(std::string_view text, int width) {
  // Characters counted as UTF-8 lead bytes, so bytes that are not UTF-8 are counted, not changed.
  const auto chars = [](std::string_view s) {
    int n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
  };
  std::string out;
  int line = 0;
  for (size_t from = 0; from <= text.size();) {
    size_t end = text.find_first_of(" \n", from);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(from, end - from);
    const bool lineEnds = end < text.size() && text[end] == '\n';
    from = end + 1;
    if (!word.empty()) {
      const int n = chars(word);
      if (line > 0 && line + 1 + n > width) {
        out += '\n';
        line = 0;
      } else if (line > 0) {
        out += ' ';
        ++line;
      }
      out += word;
      line += n;
    }
    if (lineEnds) {   // a line break of the text's own stays
      out += '\n';
      line = 0;
    }
  }
  return out;
}

std::string FloatToText(double value) {
  // Handled apart because printf may put a sign before a NaN.
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buf[64];
  // Nine significant digits are enough to get the same float back, and # keeps the point and the
  // zeros: 1 gives "1.00000000".
  std::snprintf(buf, sizeof buf, "%#.9g", value);
  return buf;
}

// After blanks and a sign, $ announces hexadecimal and % binary: "-$10" is -16 and "%101" is 5.
// Reading stops at the first character that is no digit, so "12abc" is 12.
int64_t TextToLong(std::string_view t) {
  size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  bool neg = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) { neg = t[i] == '-'; ++i; }
  int base = 10;
  if (i < t.size() && t[i] == '$') { base = 16; ++i; }
  else if (i < t.size() && t[i] == '%') { base = 2; ++i; }
  uint64_t v = 0;
  for (; i < t.size(); ++i) {
    char c = t[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else break;
    // Letters count as digits only in base 16; in "12a" the a has value 10 and ends the number.
    if (d >= base) break;
    v = v * base + d;   // wraps like the platform's integers on absurd input
  }
  int64_t r = static_cast<int64_t>(v);
  return neg ? -r : r;
}

// Keeps the low 32 bits, so "$FFFFFFFF" is -1.
int TextToInt(std::string_view text) { return static_cast<int>(static_cast<uint32_t>(TextToLong(text))); }

// Finds the extent of the number itself and hands strtod only that part, which keeps out forms
// strtod would also accept: "0x10" is 0 here, not 16.
double TextToDouble(std::string_view t) {
  size_t i = 0;
  while (i < t.size() && static_cast<unsigned char>(t[i]) <= 32 && t[i] != 0) ++i;
  size_t start = i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  auto word = [&](std::string_view w) {
    if (t.size() - i < w.size()) return false;
    for (size_t k = 0; k < w.size(); ++k)
      if ((t[i + k] | 0x20) != w[k]) return false;
    return true;
  };
  bool neg = start < t.size() && t[start] == '-';
  if (word("infinity") || word("inf")) return neg ? -HUGE_VAL : HUGE_VAL;
  if (word("nan")) return std::nan("");
  size_t digits = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') { ++i; ++digits; }
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') { ++i; ++digits; }
  }
  // Digits on either side of the point will do, so ".5" and "5." are numbers, but "." alone is 0.
  if (digits == 0) return 0.0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    // The exponent counts only when a digit follows; "2e+" is read as 2.
    if (j < t.size() && t[j] >= '0' && t[j] <= '9') {
      while (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j;
      i = j;
    }
  }
  std::string number(t.substr(start, i - start));
  return std::strtod(number.c_str(), nullptr);
}

float TextToFloat(std::string_view text) { return static_cast<float>(TextToDouble(text)); }
