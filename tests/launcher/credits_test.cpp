// Reading the credits text into its list.
#include <gtest/gtest.h>

#include "launcher/launcher.h"
#include "platform/system.h"
#include "support/temp_dir.h"

// Checks that credits text becomes one list entry per line, with CRLF or LF ends and empty lines
// kept, that the embedded text loads the same way, and that a missing file ends the program with a
// message.
TEST(Credits, OneEntryPerLine) {
  struct Case {
    const char* text;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},                    // last line without an end
      {"a\nb\n", {"a", "b"}},                    // LF alone
      {"a\r\n\r\nb\r\n\r\n\r\n", {"a", "", "b", "", ""}},   // empty lines are entries
      {"", {}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WriteText(dir / "Credits.txt", c.text);
    // The list is global and shared by these tests, so it is emptied before each load and again at
    // the end.
    credits.clear();
    LoadCreditsFile(dir / "Credits.txt");
    EXPECT_EQ(credits, c.entries);
  }
  credits.clear();
}

TEST(Credits, EmbeddedTextIsRead) {
  credits.clear();
  LoadCredits();   // the test's own embedded text
  EXPECT_EQ(credits, (std::vector<std::string>{"Test credits", "", "Line three"}));
  credits.clear();
}

TEST(Credits, MissingTextEndsTheProgram) {
  TempDir dir;
  testing::internal::CaptureStderr();
  try {
    LoadCreditsFile(dir / "none.txt");
    // Reached only if the load returns instead of throwing ProgramEnded.
    ADD_FAILURE() << "the program went on";
  } catch (const ProgramEnded& e) {
    EXPECT_EQ(e.status, -1);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Could not open file: Credits.txt\n");
}
