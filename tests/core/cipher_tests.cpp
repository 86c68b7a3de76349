// The substitution cipher and its seed setting.
#include <gtest/gtest.h>

#include <set>

#include "core/cipher.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"
#include "startup/globals.h"
#include "support/temp_dir.h"

namespace {
// Checks that cipher tables built from a seed are repeatable permutations, that encrypting and
// decrypting undo each other, and that the seed read from the settings falls back to the built-in
// one. The fixture copies gAppLoc and gSaveLoc while it is being constructed, before SetUp
// redirects gSaveLoc, so the copies hold the original values. Tests may then point gAppLoc at a
// folder of their own or switch on the fake clock; TearDown undoes all three.
class CipherTest : public ::testing::Test {
 protected:
  void TearDown() override {
    UseFakeClock(false);
    gAppLoc = savedAppLoc;
    gSaveLoc = savedSaveLoc;
  }
  void SetUp() override { gSaveLoc = "/no-such-user-folder/"; }
  std::string savedAppLoc = gAppLoc;
  std::string savedSaveLoc = gSaveLoc;
};

TEST_F(CipherTest, TablesArePermutationsAndInverses) {
  TCipher a = TCipher::Create(4242);
  TCipher b = TCipher::Create(4242);
  EXPECT_EQ(a.enc, b.enc);
  EXPECT_EQ(a.dec, b.dec);
  ASSERT_EQ(a.enc.size(), 256u);
  ASSERT_EQ(a.dec.size(), 256u);
  EXPECT_EQ(std::set<int>(a.enc.begin(), a.enc.end()).size(), 256u);
  for (int c = 0; c < 256; ++c) {
    EXPECT_GE(a.enc[c], 0);
    EXPECT_LT(a.enc[c], 256);
    // Following enc and then dec back to c for all 256 codes proves that the two tables are
    // inverses.
    EXPECT_EQ(a.dec[a.enc[c]], c);
  }
  EXPECT_NE(TCipher::Create(4243).enc, a.enc);
  TCipher empty;
  EXPECT_TRUE(empty.enc.empty() && empty.dec.empty());
}

TEST_F(CipherTest, RoundTripKeepsLength) {
  TCipher c = TCipher::Create(CipherSeed());
  std::u32string all;
  for (char32_t code = 0; code < 256; ++code) all.push_back(code);
  const std::string texts[] = {"", "Corvane 3-1, full time!", Utf8Encode(all), "naïve ÿ"};
  for (const std::string& text : texts) {
    std::string enc = c.Encrypt(text);
    EXPECT_EQ(Len(enc), Len(text));
    EXPECT_EQ(c.Decrypt(enc), text);
    // Decrypting first also works on plain text, because either table is a permutation that the
    // other reverses.
    EXPECT_EQ(c.Encrypt(c.Decrypt(text)), text);
  }
  EXPECT_NE(c.Encrypt("abcdef"), "abcdef");
  // Codes beyond the tables pass through unchanged.
  std::string wide = c.Encrypt("a\u20ACb");
  // Mid counts characters from 1, so position 2 is the euro sign, whose code 0x20AC lies beyond
  // the 256 table entries.
  EXPECT_EQ(Mid(wide, 2, 1), "\u20AC");
  EXPECT_EQ(c.Decrypt(wide), "a\u20ACb");
}

TEST_F(CipherTest, KnuthShuffleSmallSizesDrawNothing) {
  SeedRnd(777);
  EXPECT_EQ(TCipher::KnuthShuffle(1), std::vector<int>{0});
  EXPECT_TRUE(TCipher::KnuthShuffle(0).empty());
  // An unchanged seed shows that sizes 1 and 0 made no draw.
  EXPECT_EQ(RndSeed(), 777);
  std::vector<int> five = TCipher::KnuthShuffle(5);
  EXPECT_EQ(std::set<int>(five.begin(), five.end()), (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(CipherTest, GeneratorFollowsTheClockAfterCreate) {
  UseFakeClock(true, 31337);
  TCipher::Create(1);
  int afterCreate = Rand(1, 1000000);
  // Reseeding with the fake clock's value gives the same draw, so Create left the generator seeded
  // from the clock and not from its own argument, 1.
  SeedRnd(31337);
  EXPECT_EQ(afterCreate, Rand(1, 1000000));
}

TEST_F(CipherTest, SeedComesFromTheEngineFile) {
  TempDir dir;
  gAppLoc = dir.path() + "/";
  // No engine file: the built-in seed.
  EXPECT_EQ(CipherSeed(), kDefaultCipherSeed);
  ASSERT_TRUE(CreateDir(dir / "Settings"));
  struct Case { const char* file; int seed; };
  // Zero, negative and non-numeric values give the built-in seed, while a value too large is held
  // at 16777215, which is 2^24 - 1.
  for (const Case& c : {Case{"cipherseed=12345\r\n", 12345}, Case{"flip=1\n", kDefaultCipherSeed},
                        Case{"cipherseed=0\n", kDefaultCipherSeed},
                        Case{"cipherseed=-9\n", kDefaultCipherSeed},
                        Case{"cipherseed=99999999999\n", 16777215},
                        Case{"cipherseed=abc\n", kDefaultCipherSeed}}) {
    WriteText(dir / "Settings/Engine.ini", c.file);
    EXPECT_EQ(CipherSeed(), c.seed) << c.file;
  }
}

TEST_F(CipherTest, ShippedEngineFileHoldsTheSeed) {
  gAppLoc = std::string(CORVANE_SOURCE_DIR) + "/data/";
  EXPECT_EQ(CipherSeed(), 7340033);
}
}  // namespace
