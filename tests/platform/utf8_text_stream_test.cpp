// UTF-8 text streams: the "UTF8::" prefix, lines decoded as UTF-8 with every malformed byte
// and every character beyond U+FFFF made U+FFFD, and the count of the bytes lines took.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"
#include "support/temp_dir.h"

namespace {

const std::string kBad = "\xEF\xBF\xBD";   // U+FFFD

std::vector<std::string> Lines(const StreamPtr& s) {
  std::vector<std::string> out;
  while (s && !s->Eof()) out.push_back(s->ReadLine());
  return out;
}

TEST(Utf8TextStream, ThePrefixInAnyCaseReadsUtf8AndWithoutItBytesAreCharacters) {
  TempDir dir;
  WriteText(dir / "t.txt", "K\xC3\xB6ln\r\nStra\xC3\x9F" "e\n");
  for (const std::string prefix : {"UTF8::", "utf8::", "Utf8::"}) {
    SCOPED_TRACE(prefix);
    StreamPtr s = ReadFile(prefix + (dir / "t.txt"));
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->Utf8Text());
    // CR LF and LF end lines alike; a final line feed adds no empty line.
    EXPECT_EQ(Lines(s), (std::vector<std::string>{"K\xC3\xB6ln", "Stra\xC3\x9F" "e"}));
    EXPECT_EQ(s->LineBytesRead(), 15u);
  }
  // One byte per character without the prefix: the two bytes of ö are two characters.
  StreamPtr plain = ReadFile(dir / "t.txt");
  ASSERT_TRUE(plain);
  EXPECT_EQ(Len(plain->ReadLine()), 5);
  EXPECT_FALSE(ReadFile("UTF8::" + (dir / "missing.txt")));
}

TEST(Utf8TextStream, MalformedBytesAndCharactersBeyondTheBasicPlaneBecomeReplacements) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
  };
  const Case cases[] = {
      {"valid up to U+FFFF", "a\xC3\xA9\xE2\x82\xAC\xEF\xBF\xBF", "a\xC3\xA9\xE2\x82\xAC\xEF\xBF\xBF"},
      {"stray continuation", "a\x80" "b", "a" + kBad + "b"},
      {"lead cut short by a letter", "\xE2\x82" "b", kBad + "b"},
      {"lead cut short by the line end", "x\xE2", "x" + kBad},
      {"overlong slash", "\xC0\xAF", kBad + kBad},
      {"overlong three bytes", "\xE0\x80\xAF", kBad + kBad + kBad},
      {"surrogate", "\xED\xA0\x80", kBad + kBad + kBad},
      {"beyond U+FFFF, one for the whole character", "\xF0\x9F\x98\x80!", kBad + "!"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", kBad + kBad + kBad + kBad},
      {"bytes that open nothing", "\xFF\xFE", kBad + kBad},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8FromUntrustedBytes(c.bytes), c.text);
  }
  // The stream applies it line by line; a NUL ends a line too.
  TempDir dir;
  WriteText(dir / "bad.txt", std::string("a\x80\0b\xF0\x9F\x98\x80", 8));
  EXPECT_EQ(Lines(ReadFile("UTF8::" + (dir / "bad.txt"))), (std::vector<std::string>{"a" + kBad, "b" + kBad}));
}

TEST(Utf8TextStream, ALongLineKeepsItsStartAndTheBytesReadCountWhatWasSkipped) {
  TempDir dir;
  std::string eAcute;
  for (int i = 0; i < 3000; ++i) eAcute += "\xC3\xA9";   // 6000 bytes
  WriteText(dir / "long.txt", eAcute + "\r\nshort\n");
  StreamPtr s = ReadFile("UTF8::" + (dir / "long.txt"));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->ReadLine(), eAcute.substr(0, kMaxTextLine));
  EXPECT_EQ(s->LineBytesRead(), 6002u);   // what a reader bounds its reading by
  EXPECT_EQ(s->ReadLine(), "short");
  EXPECT_EQ(s->LineBytesRead(), 6008u);
  EXPECT_TRUE(s->Eof());
}

}  // namespace
