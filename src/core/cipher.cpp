/*
 * Enciphers text through a table and deciphers it through the inverse, so both ends need tables
 * drawn from the same seed.
 */
#include "core/cipher.h"

#include "core/settings.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {
std::string Substitute(const std::string& text, const std::vector<int>& table) {
  std::u32string cs = Utf8Decode(text);
  for (char32_t& c : cs) {
    if (c < table.size()) c = static_cast<char32_t>(table[c]);
  }
  return Utf8Encode(cs);
}
}  // namespace

std::string TCipher::Encrypt(const std::string& text) const { return Substitute(text, enc); }
std::string TCipher::Decrypt(const std::string& text) const { return Substitute(text, dec); }

std::vector<int> TCipher::KnuthShuffle(int n) {
  std::vector<int> a(n > 0 ? n : 0);
  for (int i = 0; i < n; ++i) a[i] = i;
  // Swaps only move values, so none is lost or doubled; n below 2 skips the loop.
  for (int i = 0; i <= n - 2; ++i) std::swap(a[i], a[Rand(i, n - 1)]);
  return a;
}

TCipher TCipher::Create(int seed) {
  SeedRnd(seed);
  TCipher cipher;
  cipher.enc = KnuthShuffle(256);
  cipher.dec.assign(256, 0);
  // With enc[65] = 200, dec[200] becomes 65.
  for (int i = 0; i < 256; ++i) cipher.dec[cipher.enc[i]] = i;
  // Without this, later draws would follow the fixed sequence the seed started.
  SeedRnd(MilliSecs());
  return cipher;
}

int CipherSeed() {
  // Seeds up to 2^24 - 1 survive the reader's 32-bit float exactly.
  int seed = static_cast<int>(LoadVariable("Settings/Engine.ini", "cipherseed", 0, 16777215));
  return seed > 0 ? seed : kDefaultCipherSeed;
}
