#include "core/colour.h"

#include <array>
#include <cstdint>

#include "core/maths.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {
constexpr int HexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

// HexDigit of every byte, looked up: -1 for a byte that is no hexadecimal digit.
constexpr std::array<signed char, 256> kHexValue = [] {
  std::array<signed char, 256> table{};
  for (int c = 0; c < 256; ++c) table[size_t(c)] = static_cast<signed char>(HexDigit(char32_t(c)));
  return table;
}();

// A pair of characters read as a hexadecimal number up to its first non-digit.
int ReadPair(char32_t first, char32_t second) {
  int hi = HexDigit(first);
  if (hi < 0) return 0;
  int lo = HexDigit(second);
  if (lo < 0) return hi;
  return hi * 16 + lo;
}

const char* const kRandomColours[9] = {"000000", "FFFFFF", "FF0000", "00FF00", "0000FF",
                                       "FFFF00", "00FFFF", "FCDB00", "800080"};
}  // namespace

void HexColour(const std::string& colour, int& r, int& g, int& b) {
  // Six hexadecimal digits, the form every colour the game makes, are read without more ado:
  // the draw list and the radar read colours thousands of times a frame.
  if (colour.size() == 6) {
    const char* cs = colour.data();
    int d[6];
    int bad = 0;
    for (int i = 0; i < 6; ++i) {
      d[i] = kHexValue[static_cast<unsigned char>(cs[i])];
      bad |= d[i];
    }
    if (bad >= 0) {
      r = d[0] * 16 + d[1];
      g = d[2] * 16 + d[3];
      b = d[4] * 16 + d[5];
      return;
    }
  }
  // Plain ASCII (every colour the game makes) is its own characters: no decoding, no copy.
  // The radar and kits read colours many times a frame.
  bool ascii = colour.size() >= 6;
  for (char c : colour) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) {
    const char* cs = colour.data() + colour.size() - 6;
    r = ReadPair(static_cast<unsigned char>(cs[0]), static_cast<unsigned char>(cs[1]));
    g = ReadPair(static_cast<unsigned char>(cs[2]), static_cast<unsigned char>(cs[3]));
    b = ReadPair(static_cast<unsigned char>(cs[4]), static_cast<unsigned char>(cs[5]));
    return;
  }
  std::u32string cs = Utf8Decode(colour);
  if (cs.size() < 6) return;
  cs = cs.substr(cs.size() - 6);
  r = ReadPair(cs[0], cs[1]);
  g = ReadPair(cs[2], cs[3]);
  b = ReadPair(cs[4], cs[5]);
}

void SetHexColour(const std::string& colour) {
  int r = 0, g = 0, b = 0;
  HexColour(colour, r, g, b);
  SetColor(r, g, b);
}

std::string RGBToHex(int r, int g, int b, const std::string& prefix) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out = prefix;
  for (int v : {r, g, b}) {
    unsigned byte = static_cast<unsigned>(v) & 0xFFu;
    out.push_back(digits[byte >> 4]);
    out.push_back(digits[byte & 15]);
  }
  return Upper(out);
}

std::string BrightenHexColour(const std::string& colour, int amount) {
  int r = 0, g = 0, b = 0;
  HexColour(colour, r, g, b);
  // In 64 bits so a huge amount cannot overflow before the clamp.
  auto shift = [amount](int c) {
    int64_t v = static_cast<int64_t>(c) + amount;
    return static_cast<int>(v < -1 ? -1 : v > 256 ? 256 : v);
  };
  r = shift(r);
  g = shift(g);
  b = shift(b);
  ValidateMinMax(r, 0, 255);
  ValidateMinMax(g, 0, 255);
  ValidateMinMax(b, 0, 255);
  return RGBToHex(r, g, b, "");
}

int ColorInt(int r, int g, int b, int a) {
  uint32_t v = static_cast<uint32_t>(a) * 16777216u + static_cast<uint32_t>(r) * 65536u +
               static_cast<uint32_t>(g) * 256u + static_cast<uint32_t>(b);
  return static_cast<int>(v);
}

std::string GetRandHexColour() { return kRandomColours[Rand(1, 9) - 1]; }
