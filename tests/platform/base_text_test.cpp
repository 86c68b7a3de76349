// Text and number helpers: characters are counted, not bytes; floats print as "%#.9g".
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/text.h"

TEST(Text, CountsCharactersNotBytes) {
  const std::string s = "Müller";   // ü is two bytes
  EXPECT_EQ(Len(s), 6);
  EXPECT_EQ(Left(s, 2), "Mü");
  EXPECT_EQ(Right(s, 3), "ler");
  // Positions count from 1, so a start of 2 skips the M; counting bytes here would cut ü in half.
  EXPECT_EQ(Mid(s, 2, 1), "ü");
  EXPECT_EQ(Mid(s, 5), "er");
  EXPECT_EQ(Instr(s, "l"), 3);
  EXPECT_EQ(Upper(s), "MÜLLER");
  // Each ß becomes two letters, so the result can hold more characters than the input.
  EXPECT_EQ(Upper("Anstoß! Elfmeterschießen"), "ANSTOSS! ELFMETERSCHIESSEN");   // no capital sharp s
  EXPECT_EQ(Lower("ÀÉÎ"), "àéî");
}

TEST(Text, EdgesOfCutting) {
  EXPECT_EQ(Left("abc", 0), "");
  EXPECT_EQ(Left("abc", 10), "abc");
  EXPECT_EQ(Right("abc", -1), "");
  // The length is counted from the given start, even before the text: positions 0 and 1 are asked
  // for, and only 1 exists.
  EXPECT_EQ(Mid("abc", 0, 2), "a");
  EXPECT_EQ(Mid("abc", 4, 1), "");
  EXPECT_EQ(Instr("abc", "z"), 0);
  // The search begins at position 3, past the first b, but the result still counts from the start
  // of the text.
  EXPECT_EQ(Instr("abcabc", "b", 3), 5);
}

// Notices are broken into lines for dialogs that do not break them themselves.
TEST(Text, WrappingAtSpaces) {
  const struct {
    const char* text;
    // The most characters a line may hold: at 9, "one two" (7) cannot take " three" (13), so the
    // line breaks there. A longer word stays whole on its own line.
    int width;
    const char* wrapped;
  } cases[] = {
      {"", 10, ""},
      {"short", 10, "short"},
      {"one two three four", 9, "one two\nthree\nfour"},
      {"exactly ten", 11, "exactly ten"},
      {"a \"/a/very/long/path/Options.ini\" b", 10, "a\n\"/a/very/long/path/Options.ini\"\nb"},
      {"Über Straße müde", 11, "Über Straße\nmüde"},   // characters, not bytes
      {"bad \xE4\xFF bytes", 5, "bad\n\xE4\xFF\nbytes"},
      {"  doubled  blanks  ", 20, "doubled blanks"},
      {"its own\nbreaks stay", 30, "its own\nbreaks stay"},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapLines(c.text, c.width), c.wrapped) << c.text;
}

TEST(Text, TrimDropsControlAndBlanks) {
  EXPECT_EQ(Trim(" \t\r\n value \x01"), "value");
  EXPECT_EQ(Trim("   "), "");
}

TEST(Text, Latin1RoundTrip) {
  std::string utf8 = "Gr\xC3\xBC\xC3\x9F";   // Grüß
  std::string bytes = ToLatin1(utf8);
  EXPECT_EQ(bytes, std::string("Gr\xFC\xDF"));
  // The way back is exact only because both ü and ß lie below 256.
  EXPECT_EQ(FromLatin1(bytes), utf8);
  // Characters above 255 keep only their low eight bits.
  EXPECT_EQ(ToLatin1("\xE2\x82\xAC"), std::string("\xAC"));   // U+20AC
}

TEST(Numbers, FloatsAsText) {
  // Nine significant digits with trailing zeros kept; exponents below -4 or from 9 up switch to
  // the e form. A NaN loses its sign, which printf itself may print.
  struct Case { double value; const char* text; } cases[] = {
      {0.25, "0.250000000"},
      {800.0, "800.000000"},
      {static_cast<float>(0.1), "0.100000001"},
      {0.0, "0.00000000"},
      {-1.5, "-1.50000000"},
      {1e10, "1.00000000e+10"},
      {0.00001, "1.00000000e-05"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {-std::nan(""), "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToText(c.value), c.text) << c.value;
}

TEST(Numbers, TextToInteger) {
  // A $ marks hexadecimal and % binary, with the sign in front: -$10 is -16. Reading stops at the
  // first character that does not fit.
  struct Case { const char* text; int value; } cases[] = {
      {"42", 42}, {"  -7", -7}, {"+3", 3}, {"$10", 16}, {"$ff", 255}, {"%101", 5},
      {"12abc", 12}, {"abc", 0}, {"", 0}, {" 1", 1}, {"1 ", 1}, {"-$10", -16},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToInt(c.text), c.value) << c.text;
}

TEST(Numbers, TextToFloatTakesTheLongestLeadingNumber) {
  EXPECT_FLOAT_EQ(TextToFloat("0.3"), 0.3f);
  EXPECT_FLOAT_EQ(TextToFloat("  12.5xyz"), 12.5f);
  EXPECT_FLOAT_EQ(TextToFloat("-2e3"), -2000.0f);
  // An exponent without digits is dropped and the number before it kept.
  EXPECT_FLOAT_EQ(TextToFloat("1e"), 1.0f);
  EXPECT_FLOAT_EQ(TextToFloat(".5"), 0.5f);
  EXPECT_EQ(TextToFloat("$10"), 0.0f);     // no hexadecimal form here
  // Reading stops at the x, unlike strtof, which would give 16.
  EXPECT_EQ(TextToFloat("0x10"), 0.0f);
  EXPECT_EQ(TextToFloat("= 0.3"), 0.0f);
  EXPECT_EQ(TextToFloat(""), 0.0f);
  EXPECT_TRUE(std::isinf(TextToFloat("inf")));
  EXPECT_TRUE(std::isnan(TextToFloat("nan")));
  // Compared exactly, since EXPECT_FLOAT_EQ would accept a neighbouring float.
  EXPECT_EQ(static_cast<double>(TextToFloat("0.1")), static_cast<double>(0.1f));
}
