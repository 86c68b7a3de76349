// Colour texts, channel values and packed pixels.
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "core/colour.h"
#include "platform/graphics.h"
#include "platform/system.h"

namespace {
// Checks the conversions between six-digit colour texts, separate channels and packed integers,
// along with brightening and random choice. Most cases are tables of input and expected output,
// with the text streamed into the failure message. The drawing colour and the random seed are
// shared state, so the tests that use them set them first.
TEST(ColourTest, HexColourReadsPairs) {
  struct Case { const char* text; int r, g, b; };
  // Only the last six characters count, so a leading "#", "$" or "é" is dropped. Each pair is read
  // up to its first non-hex digit: "FG" gives 15, and "G0" gives 0.
  for (const Case& c : {Case{"ff8000", 255, 128, 0}, Case{"FF8000", 255, 128, 0},
                        Case{"G08000", 0, 128, 0}, Case{"FG0000", 15, 0, 0},
                        Case{"00zz0a", 0, 0, 10}, Case{"#FF8000", 255, 128, 0},
                        Case{"$0a0B0c", 10, 11, 12}, Case{"é0a0B0c", 10, 11, 12},
                        Case{"0a0B0é", 10, 11, 0}}) {
    int r = -1, g = -1, b = -1;
    HexColour(c.text, r, g, b);
    EXPECT_EQ(r, c.r) << c.text;
    EXPECT_EQ(g, c.g) << c.text;
    EXPECT_EQ(b, c.b) << c.text;
  }
  // Under six characters the outputs keep their old values. "ééééé" is ten bytes but five
  // characters, so length is counted in characters.
  for (const char* shortText : {"", "FFFFF", "ééééé"}) {
    int r = 7, g = 8, b = 9;
    HexColour(shortText, r, g, b);
    EXPECT_EQ(r, 7) << shortText;
    EXPECT_EQ(g, 8);
    EXPECT_EQ(b, 9);
  }
}

TEST(ColourTest, SetHexColourSetsTheDrawingColour) {
  struct Case { const char* text; int r, g, b; };
  for (const Case& c : {Case{"ff8000", 255, 128, 0}, Case{"", 0, 0, 0}, Case{"12345", 0, 0, 0},
                        Case{"0A0b0C", 10, 11, 12}}) {
    // A start colour other than black shows that a text too short really sets 0, 0, 0 and does not
    // leave the old colour in place.
    SetColor(1, 2, 3);
    SetHexColour(c.text);
    int r, g, b;
    GetColor(r, g, b);
    EXPECT_EQ(r, c.r) << c.text;
    EXPECT_EQ(g, c.g) << c.text;
    EXPECT_EQ(b, c.b) << c.text;
  }
}

TEST(ColourTest, RGBToHexAndBrighten) {
  EXPECT_EQ(RGBToHex(255, 0, 16, ""), "FF0010");
  // Each channel keeps its low byte: 256 becomes 00, -1 becomes FF, and 300 - 256 = 44 becomes 2C.
  EXPECT_EQ(RGBToHex(256, -1, 300, ""), "00FF2C");
  // The prefix is put in upper case along with the digits.
  EXPECT_EQ(RGBToHex(171, 205, 239, "0x"), "0XABCDEF");
  EXPECT_EQ(RGBToHex(1, 2, 3, "#"), "#010203");

  struct Case { const char* text; int amount; const char* out; };
  // The amount is added to each channel and held within 0 to 255: 0x80 + 20 = 148 = 0x94, and 0x10
  // - 20 stops at 0. An empty text starts from black. The INT_MAX and INT_MIN cases require the
  // sum not to wrap.
  for (const Case& c : {Case{"FF8000", 20, "FF9414"}, Case{"102030", -20, "000C1C"},
                        Case{"", 20, "141414"}, Case{"abcdef", 0, "ABCDEF"},
                        Case{"808080", INT_MAX, "FFFFFF"}, Case{"808080", INT_MIN, "000000"}}) {
    EXPECT_EQ(BrightenHexColour(c.text, c.amount), c.out) << c.text << " " << c.amount;
  }
  int r = 0, g = 0, b = 0;
  HexColour(RGBToHex(18, 52, 86, "$"), r, g, b);
  EXPECT_EQ(r * 65536 + g * 256 + b, 0x123456);
}

TEST(ColourTest, ColorIntPacksAlphaInTheTopByte) {
  struct Case { int r, g, b, a, out; };
  // The bytes run alpha, red, green, blue from the top, so an alpha of 128 or more makes the int
  // negative. With alpha 0, 1, 2, 3 gives 65536 + 512 + 3 = 66051.
  for (const Case& c : {Case{255, 0, 255, 255, -65281}, Case{128, 0, 128, 255, -8388480},
                        Case{0, 0, 0, 128, INT_MIN}, Case{1, 2, 3, 0, 66051},
                        Case{255, 255, 255, 255, -1}}) {
    EXPECT_EQ(ColorInt(c.r, c.g, c.b, c.a), c.out);
  }
}

TEST(ColourTest, RandomColourComesFromTheTable) {
  SeedRnd(12345);
  std::map<std::string, int> seen;
  for (int i = 0; i < 9000; ++i) ++seen[GetRandHexColour()];
  const std::map<std::string, int> table = {{"000000", 0}, {"FFFFFF", 0}, {"FF0000", 0},
                                            {"00FF00", 0}, {"0000FF", 0}, {"FFFF00", 0},
                                            {"00FFFF", 0}, {"FCDB00", 0}, {"800080", 0}};
  ASSERT_EQ(seen.size(), 9u);
  // 9000 draws over nine colours average 1000 each, and the band allows 200 either way. The fixed
  // seed makes the counts repeatable.
  for (const auto& [text, count] : seen) {
    EXPECT_TRUE(table.count(text)) << text;
    EXPECT_GT(count, 800) << text;
    EXPECT_LT(count, 1200) << text;
  }
  // One Rand(1, 9) per colour, in table order.
  SeedRnd(99);
  int index = Rand(1, 9);
  SeedRnd(99);
  static const char* order[] = {"000000", "FFFFFF", "FF0000", "00FF00", "0000FF",
                                "FFFF00", "00FFFF", "FCDB00", "800080"};
  EXPECT_EQ(GetRandHexColour(), order[index - 1]);
}
}  // namespace
