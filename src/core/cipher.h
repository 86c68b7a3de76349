// A character-substitution cipher over the codes 0 to 255: a permutation drawn from a seed and
// its inverse. Obfuscation only, not for secrets: anyone with the seed has the tables.
#pragma once
#include <string>
#include <vector>

class TCipher {
 public:
  std::vector<int> enc;   // code c enciphers to enc[c]
  std::vector<int> dec;   // dec[enc[c]] == c

  // Characters of code 256 or more lie outside the tables and pass through unchanged.
  std::string Encrypt(const std::string& text) const;
  std::string Decrypt(const std::string& text) const;

  // Seeds the shared random generator with the seed, draws the tables, then reseeds the
  // generator from the millisecond clock.
  static TCipher Create(int seed);
  // A random permutation of 0..n-1.
  static std::vector<int> KnuthShuffle(int n);
};

// The seed kept in the engine file (key "cipherseed"); the built-in default when the key is
// missing, unreadable or not above 0.
constexpr int kDefaultCipherSeed = 7340033;
int CipherSeed();
