// Numbers, times, ordinals and money as text; splitting and inserting.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "core/formatting.h"

namespace {
// Checks the helpers that turn numbers, times, ordinals and money into text, and those that split
// text or insert into it. Most tests walk a table of inputs and exact outputs. The tables lean on
// the edges: zero, negative numbers, the limits of int, empty texts, multi-byte characters and
// malformed UTF-8. None of the tests depends on shared state.
TEST(FormattingTest, FloatAsStringCutsWithoutRounding) {
  struct Case { float value; int decimals; const char* out; };
  // The number is first written with nine significant digits, and that text is then cut after the
  // point. 2.1f is stored just below 2.1, so it gives "2.09". 1e10f and 1e-5f are written with an
  // exponent, which the cut removes. Asking for more decimals than there are returns the whole
  // text. "inf" has no point, so the count alone says how many characters stay.
  const Case cases[] = {
      {0.75f, 2, "0.75"},     {1.25f, 2, "1.25"},      {3.0f, 2, "3.00"},
      {1.5f, 0, "1"},         {2.1f, 2, "2.09"},       {0.1f, 3, "0.100"},
      {-2.5f, 1, "-2.5"},     {123456789.0f, 2, "123456792."},
      {1e10f, 2, "1.00"},     {1e-5f, 3, "9.999"},     {0.75f, 20, "0.750000000"},
      {std::numeric_limits<float>::infinity(), 2, "in"},
      {std::numeric_limits<float>::infinity(), 0, ""},
      {std::numeric_limits<float>::quiet_NaN(), 5, "nan"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetFloatAsString(c.value, c.decimals), c.out) << c.value << " / " << c.decimals;
  }
}

TEST(FormattingTest, SplitString) {
  using V = std::vector<std::string>;
  struct Case { const char* text; const char* sep; V out; };
  // Every one-character separator starts a new piece, even at either end, so n separators give n +
  // 1 pieces and an empty text gives one empty piece. With "ab", "xabyabz" is cut after the a,
  // which leaves "byabz" to search next. Some literals are split in two because a following b or c
  // would be read as part of the hex escape.
  const Case cases[] = {
      {"", " ", V{""}},
      {"one two ", " ", V{"one", "two", ""}},
      {" lead", " ", V{"", "lead"}},
      {"a,,b", ",", V{"a", "", "b"}},
      {"whole", ",", V{"whole"}},
      {"1,2,3", ",", V{"1", "2", "3"}},
      {"é·ü·", "·", V{"é", "ü", ""}},
      {"  ", " ", V{"", "", ""}},
      {"a  b", " ", V{"a", "", "b"}},
      {"abc", "", V{"abc"}},   // no separator: the whole text
      {"", "", V{""}},
      // A longer separator is found whole but cut past by one character only.
      {"xabyabz", "ab", V{"x", "by", "bz"}},
      {"abab", "ab", V{"", "b", "b"}},
      // Malformed bytes count as Latin-1 characters: a text without the separator comes back
      // as it was, every piece of a split one as UTF-8.
      {"a\xff", " ", V{"a\xff"}},
      {"\xff b\xfe", " ", V{"\xc3\xbf", "b\xc3\xbe"}},
      {"a\xc3\xbf" "b\xff" "c", "\xff", V{"a", "b", "c"}},
      {"\xe2\x82 x", " ", V{"\xc3\xa2\xc2\x82", "x"}},   // a sequence cut short
  };
  for (const Case& c : cases) EXPECT_EQ(SplitString(c.text, c.sep), c.out) << c.text << " / " << c.sep;
}

// A line of thousands of spaces splits into as many empty words, each piece in one pass.
TEST(FormattingTest, SplitStringOfALongLine) {
  std::string line(5000, ' ');
  line += "end";
  const std::vector<std::string> words = SplitString(line, " ");
  ASSERT_EQ(words.size(), 5001u);
  EXPECT_EQ(words.front(), "");
  EXPECT_EQ(words.back(), "end");
  // "é" takes two bytes, so character and byte positions drift apart along the line and a mix-up
  // of the two would show.
  std::string joined = "é";
  for (int i = 0; i < 3000; ++i) joined += ",é";
  const std::vector<std::string> pieces = SplitString(joined, ",");
  ASSERT_EQ(pieces.size(), 3001u);
  EXPECT_EQ(pieces[1500], "é");
}

TEST(FormattingTest, StringTime) {
  struct Case { int ms; int shortForm; const char* out; };
  // 75040 ms is 1 minute, 15 seconds and 40 ms. The short form drops the minutes and shows
  // hundredths: 40 / 10 = 4, written "04". Minutes do not roll over into hours, so 3600000 gives
  // "60:00:000". Zero and negative times give dashes.
  for (const Case& c : {Case{75040, 0, "01:15:040"}, Case{75040, 1, "15:04"},
                        Case{1, 0, "00:00:001"}, Case{1, 1, "00:00"},
                        Case{3600000, 0, "60:00:000"}, Case{599999, 0, "09:59:999"},
                        Case{6000999, 0, "100:00:999"}, Case{0, 0, "--:--:--"},
                        Case{-5, 1, "--:--:--"}, Case{INT_MIN, 0, "--:--:--"}}) {
    EXPECT_EQ(GetStringTime(c.ms, c.shortForm), c.out) << c.ms;
  }
}

TEST(FormattingTest, EnglishOrdinals) {
  struct Case { int n; const char* out; };
  // The last two digits are tested before the last one, so 111 takes "th" although it ends in 1. A
  // minus sign does not change the ending. INT_MIN has no positive counterpart in int, so it
  // cannot simply be negated.
  for (const Case& c : {Case{0, "0th"}, Case{1, "1st"}, Case{2, "2nd"}, Case{3, "3rd"},
                        Case{4, "4th"}, Case{11, "11th"}, Case{12, "12th"}, Case{13, "13th"},
                        Case{21, "21st"}, Case{22, "22nd"}, Case{23, "23rd"}, Case{101, "101st"},
                        Case{111, "111th"}, Case{112, "112th"}, Case{113, "113th"},
                        Case{1002, "1002nd"}, Case{-1, "-1st"}, Case{-12, "-12th"},
                        Case{INT_MIN, "-2147483648th"}}) {
    EXPECT_EQ(GetStringPosition(c.n), c.out);
  }
}

TEST(FormattingTest, CashAndCommas) {
  struct Case { int amount; const char* out; };
  // The minus sign goes before the dollar sign, and both limits of int must keep all their digits.
  for (const Case& c : {Case{0, "$0"}, Case{-5, "-$5"}, Case{999, "$999"}, Case{1000, "$1,000"},
                        Case{1234567, "$1,234,567"}, Case{-1234567, "-$1,234,567"},
                        Case{INT_MAX, "$2,147,483,647"}, Case{INT_MIN, "-$2,147,483,648"}}) {
    EXPECT_EQ(GetStringCash(c.amount), c.out);
  }
  struct Text { const char* in; const char* out; };
  // At most four commas go in, counted from the right: fifteen digits are fully grouped, while
  // sixteen keep four digits in front.
  for (const Text& t : {Text{"", ""}, Text{"123", "123"}, Text{"1234", "1,234"},
                        Text{"1234567", "1,234,567"}, Text{"1234567890", "1,234,567,890"},
                        Text{"123456789012345", "123,456,789,012,345"},
                        Text{"1234567890123456", "1234,567,890,123,456"},
                        Text{"-123", "-,123"}}) {
    EXPECT_EQ(GetStringNumberWithCommas(t.in), t.out) << t.in;
  }
}

TEST(FormattingTest, StrInsertCountsCharacters) {
  struct Case { const char* target; const char* insertion; int count; const char* out; };
  // The count is the number of characters that stay in front of the insertion. In "héllo", 2 means
  // after the é, which is the third byte.
  for (const Case& c : {Case{"abc", "X", 0, "Xabc"}, Case{"abc", "X", 3, "abcX"},
                        Case{"abc", "-", 1, "a-bc"}, Case{"héllo", "·", 2, "hé·llo"},
                        Case{"", "x", 0, "x"}}) {
    std::string t = c.target;
    StrInsert(t, c.insertion, c.count);
    EXPECT_EQ(t, c.out);
  }
}
}  // namespace
