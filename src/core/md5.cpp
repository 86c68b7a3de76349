/*
 * Turns a text into its digest in one pass through md5(). The UTF-8 text is decoded to 16-bit
 * codes, which are packed four to a word, lowest byte first, and padded to whole 64-byte blocks.
 * Each block then drives 64 steps over the four running words a, b, c and d, and the result of one
 * block is the starting state of the next. WordToHex prints the final words in the order a to d.
 */
#include "core/md5.h"

#include <vector>

#include "platform/text.h"

// Bit by bit, x chooses: a 1 bit takes y, a 0 bit takes z.
uint32_t MD5_F(uint32_t x, uint32_t y, uint32_t z) { return (x & y) | (~x & z); }
// Here z is the chooser: a 1 bit takes x, a 0 bit takes y.
uint32_t MD5_G(uint32_t x, uint32_t y, uint32_t z) { return (x & z) | (y & ~z); }
uint32_t MD5_H(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }
uint32_t MD5_I(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }

// A count of 0 or 32 would shift a 32-bit value by its full width, which C++ leaves undefined;
// kShift holds 4 to 23.
uint32_t RotateLeft(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

uint32_t MD5_FF(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t) {
  // The sums rely on unsigned wrap-around modulo 2^32, and b is added only after the rotation.
  return b + RotateLeft(a + MD5_F(b, c, d) + x + t, s);
}
uint32_t MD5_GG(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t) {
  return b + RotateLeft(a + MD5_G(b, c, d) + x + t, s);
}
uint32_t MD5_HH(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t) {
  return b + RotateLeft(a + MD5_H(b, c, d) + x + t, s);
}
uint32_t MD5_II(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t) {
  return b + RotateLeft(a + MD5_I(b, c, d) + x + t, s);
}

std::string WordToHex(uint32_t word) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (int k = 0; k < 4; ++k) {
    // Taking the low byte first turns 0x67452301 into "01234567".
    unsigned byte = (word >> (8 * k)) & 0xFFu;
    out.push_back(digits[byte >> 4]);
    out.push_back(digits[byte & 15]);
  }
  return out;
}

namespace {
// Texts count 16-bit character codes: characters beyond U+FFFF are two codes (a surrogate pair).
std::vector<uint32_t> CharacterCodes(const std::string& text) {
  std::vector<uint32_t> codes;
  for (char32_t c : Utf8Decode(text)) {
    if (c > 0xFFFF) {
      // U+1F600 leaves 0xF600, whose upper bits give 0xD83D and lower ten bits 0xDE00.
      c -= 0x10000;
      codes.push_back(0xD800 + (c >> 10));
      codes.push_back(0xDC00 + (c & 0x3FF));
    } else {
      codes.push_back(c);
    }
  }
  return codes;
}

// Per-step rotations and constants of RFC 1321, round by round.
const int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
const uint32_t kT[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
}  // namespace

std::string md5(const std::string& text) {
  std::vector<uint32_t> codes = CharacterCodes(text);
  const size_t n = codes.size();
  // Room is needed for the text, one marker byte and eight length bytes: 55 codes fill one block
  // exactly, 56 need a second.
  const size_t blocks = (n + 8) / 64 + 1;
  std::vector<uint32_t> words(blocks * 16, 0);
  for (size_t i = 0; i < n; ++i) {
    // Shifting in 64 bits and keeping the low 32 drops what passes bit 31.
    words[i / 4] |= static_cast<uint32_t>(static_cast<uint64_t>(codes[i]) << (8 * (i % 4)));
  }
  // The marker goes straight after the last code, so "abc" makes the first word 0x80636261. An
  // empty text has it in word 0.
  words[n / 4] |= 0x80u << (8 * (n % 4));
  // The length is counted in bits and goes in the last block's word 14; word 15, the upper half of
  // the length, stays 0.
  words[blocks * 16 - 2] = static_cast<uint32_t>(n * 8);

  uint32_t a = 0x67452301, b = 0xefcdab89, c = 0x98badcfe, d = 0x10325476;
  for (size_t k = 0; k < blocks; ++k) {
    const uint32_t* x = &words[k * 16];
    // The state before the block is kept, because it is added back after the 64 steps to chain the
    // blocks.
    uint32_t aa = a, bb = b, cc = c, dd = d;
    for (int step = 0; step < 64; ++step) {
      int round = step / 16;
      int s = kShift[round][step % 4];
      uint32_t word;
      uint32_t next;
      switch (round) {
        case 0:
          word = x[step % 16];
          next = MD5_FF(a, b, c, d, word, s, kT[step]);
          break;
        case 1:
          // Steps 16, 17, 18 read words 1, 6, 11. The factors 5, 3 and 7 share no divisor with 16,
          // so each round reads every word of the block once.
          word = x[(5 * step + 1) % 16];
          next = MD5_GG(a, b, c, d, word, s, kT[step]);
          break;
        case 2:
          word = x[(3 * step + 5) % 16];
          next = MD5_HH(a, b, c, d, word, s, kT[step]);
          break;
        default:
          word = x[(7 * step) % 16];
          next = MD5_II(a, b, c, d, word, s, kT[step]);
          break;
      }
      // The four words turn one place each step: (a, b, c, d) -> (d, new, b, c).
      a = d;
      // The order matters: each word is copied on before the next line overwrites it, and next was
      // computed from all four old values.
      d = c;
      c = b;
      b = next;
    }
    a += aa;
    b += bb;
    c += cc;
    d += dd;
  }
  return WordToHex(a) + WordToHex(b) + WordToHex(c) + WordToHex(d);
}
