// Name and file-name helpers.
#include <gtest/gtest.h>

#include "core/names.h"

namespace {
// The vowel that moves is the first plain one after the opening letter, one step along a-e-i-o-u-a
// with its case kept: Orange skips its O and turns the a into e. Accented vowels and y do not
// count, so Jérôme changes only at its final e, and Tyr stays.
TEST(NamesTest, FudgeNameChangesOneVowel) {
  struct Case { const char* in; const char* out; };
  for (const Case& c : {Case{"Banana", "Benana"}, Case{"Orange", "Orenge"}, Case{"KIWI", "KOWI"},
                        Case{"Plum", "Plam"}, Case{"PLUM", "PLAM"}, Case{"Elm", "Elm"},
                        Case{"", ""}, Case{"a", "a"}, Case{"Tyr", "Tyr"}, Case{"Jérôme", "Jérômi"},
                        Case{"Ångström", "Ångström"},
                        Case{"Müller", "Müllir"}, Case{"Aaron", "Aeron"},
                        Case{"Zulu", "Zalu"}}) {
    std::string name = c.in;
    FudgeName(name);
    EXPECT_EQ(name, c.out) << c.in;
  }
}

// Only a text of exactly one plain vowel is replaced; an empty text, "ae" or "é" comes back
// unchanged.
TEST(NamesTest, GetNewCharCyclesVowels) {
  struct Case { const char* in; const char* out; };
  for (const Case& c : {Case{"a", "e"}, Case{"e", "i"}, Case{"i", "o"}, Case{"o", "u"},
                        Case{"u", "a"}, Case{"A", "E"}, Case{"E", "I"}, Case{"I", "O"},
                        Case{"O", "U"}, Case{"U", "A"}, Case{"", ""}, Case{"b", "b"},
                        Case{"ae", "ae"}, Case{"y", "y"}, Case{"é", "é"}}) {
    EXPECT_EQ(GetNewChar(c.in), c.out) << c.in;
  }
}

// Removal must precede the cut at 20 characters: "a b c d e fghijklmnopqrs" is 24 long but keeps
// all 19 letters, where cutting first would leave 15. The row of é shows that characters are
// counted, not UTF-8 bytes.
TEST(NamesTest, CheckFileNameRemovesPunctuationThenCuts) {
  struct Case { std::string in; std::string out; };
  const Case cases[] = {
      {" !\"£$%^&*(){}[]:;@'#|\\,.<>?/€", ""},
      {"abcdefghijklmnopqrstuvwxyzabcd", "abcdefghijklmnopqrst"},
      {"My Team 1 v 2 Cup Final", "MyTeam1v2CupFinal"},
      {"a b c d e fghijklmnopqrs", "abcdefghijklmnopqrs"},
      {"../../etc/passwd", "etcpasswd"},
      {"Équipe-été_+=~`\t", "Équipe-été_+=~`\t"},
      {"ééééééééééééééééééééééé", "éééééééééééééééééééé"},
  };
  for (const Case& c : cases) {
    std::string name = c.in;
    CheckFileName(name);
    EXPECT_EQ(name, c.out) << c.in;
  }
}
}  // namespace
