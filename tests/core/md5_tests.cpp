// The MD5 digest: the RFC 1321 suite, block boundaries and the character-lane rule.
#include <gtest/gtest.h>

#include "core/md5.h"

namespace {
TEST(Md5Test, Rfc1321Suite) {
  struct Case { const char* text; const char* digest; };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const Case& c : cases) EXPECT_EQ(md5(c.text), c.digest) << c.text;
}

TEST(Md5Test, BlockBoundaries) {
  // Lengths around the one-, two- and three-block limits; the text is "abc...zabc...".
  struct Case { int length; const char* digest; };
  for (const Case& c : {Case{55, "0d7ae056b2f015cd7dc67494efd658f1"},
                        Case{56, "31fcfb5165169eb55898e7e4cf34d19a"},
                        Case{63, "1b30c0670c15e7da3c2ba7bce77ebe99"},
                        Case{64, "a2eaf6295c32adc403865fd96a2f182b"},
                        Case{119, "b05187e08da41fa3ef16bd56afaafd99"},
                        Case{120, "62af9b597a9f55e16ab2b897387fc052"}}) {
    std::string text;
    for (int i = 0; i < c.length; ++i) text.push_back(static_cast<char>('a' + i % 26));
    EXPECT_EQ(md5(text), c.digest) << c.length;
  }
}

TEST(Md5Test, CharactersAreOneByteEach) {
  // Codes below 256 digest as their ISO 8859-1 bytes, not as UTF-8.
  EXPECT_EQ(md5("café ÿ"), "746aa6b52053fd9cb249bc498bbe72fa");
  // U+0100 followed by 'a': the high byte 01 is ORed into the 'a' lane (0x61 already has it),
  // so the message is the bytes 00 61.
  EXPECT_EQ(md5("\u0100a"), md5(std::string("\0a", 2)));
  // In the last lane of a word the high byte is lost: the bytes a b c 00.
  EXPECT_EQ(md5("abc\u0100"), md5(std::string("abc\0", 4)));
  // As the last character its high byte joins the padding byte (81 in place of 80).
  EXPECT_EQ(md5("\u0100"), "63c9810f92abe9ffb77eb7f9b8eb353a");
}

TEST(Md5Test, Helpers) {
  EXPECT_EQ(WordToHex(0x01234567u), "67452301");
  EXPECT_EQ(WordToHex(0xABCDEF00u), "00efcdab");
  EXPECT_EQ(RotateLeft(0x80000001u, 1), 0x00000003u);
  EXPECT_EQ(RotateLeft(0x12345678u, 31), 0x091A2B3Cu);
  EXPECT_EQ(MD5_F(0xF0F0F0F0u, 0xFF00FF00u, 0x0F0F0F0Fu), 0xFF0FFF0Fu);
  EXPECT_EQ(MD5_H(0xF0F0F0F0u, 0xFF00FF00u, 0x0F0F0F0Fu), 0x00FF00FFu);
}
}  // namespace
