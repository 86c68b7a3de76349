// Files and streams: line reading drops CR, writing ends lines with CR LF, backslashes are
// read as slashes, embedded files open by name.
#include <gtest/gtest.h>

#include <vector>

#include "platform/embedded.h"
#include "platform/files.h"
#include "support/temp_dir.h"

TEST(Files, TypesAndFolders) {
  TempDir dir;
  EXPECT_EQ(FileType(dir.path()), 2);
  EXPECT_EQ(FileType(dir / "missing"), 0);
  EXPECT_TRUE(CreateDir(dir / "a/", 0));
  EXPECT_TRUE(CreateDir(dir / "a", 0));           // already there
  EXPECT_FALSE(CreateDir(dir / "x/y/z", 0));      // parent missing, one level only
  EXPECT_TRUE(CreateDir(dir / "x/y/z", 1));
  WriteText(dir / "a/f.txt", "hi");
  EXPECT_EQ(FileType(dir / "a\\f.txt"), 1);
  EXPECT_EQ(ReadDir(dir / "a"), std::vector<std::string>{"f.txt"});
  EXPECT_TRUE(CopyFile(dir / "a/f.txt", dir / "a/g.txt"));
  EXPECT_EQ(ReadText(dir / "a/g.txt"), "hi");
  EXPECT_FALSE(CopyFile(dir / "a/none.txt", dir / "a/h.txt"));
  EXPECT_EQ(FileType(dir / "a/h.txt"), 0);
  EXPECT_TRUE(DeleteFile(dir / "a/g.txt"));
  EXPECT_FALSE(DeleteFile(dir / "a"));            // a folder is not a file
  EXPECT_TRUE(ReadDir(dir / "nope").empty());
}

TEST(Files, LinesDropCarriageReturnsAndEndWithCrLf) {
  TempDir dir;
  WriteText(dir / "in.txt", std::string("one\r\ntwo\nthr\ree\r\nlast") + std::string("\0after", 6));
  auto s = ReadFile(dir / "in.txt");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->ReadLine(), "one");
  EXPECT_EQ(s->ReadLine(), "two");
  EXPECT_EQ(s->ReadLine(), "three");
  EXPECT_EQ(s->ReadLine(), "last");      // NUL ends a line too
  EXPECT_EQ(s->ReadLine(), "after");     // last line needs no line end
  EXPECT_TRUE(s->Eof());
  CloseStream(s);

  auto w = WriteFile(dir / "out.txt");
  ASSERT_TRUE(w);
  w->WriteLine("Grüße");
  w->WriteInt(-2);
  w->WriteFloat(0.5f);
  CloseStream(w);
  std::string bytes = ReadText(dir / "out.txt");
  EXPECT_EQ(bytes.substr(0, 7), std::string("Gr\xFC\xDF" "e\r\n"));
  auto r = ReadFile(dir / "out.txt");
  EXPECT_EQ(r->ReadLine(), "Grüße");
  EXPECT_EQ(r->ReadInt(), -2);
  EXPECT_EQ(r->ReadFloat(), 0.5f);
}

// A damaged text file cannot make a line fill memory: the first kMaxTextLine bytes are kept,
// the rest of the line skipped, and the next line read as usual.
TEST(Files, LongLinesAreCutAndTheirRestSkipped) {
  TempDir dir;
  const struct {
    const char* what;
    std::string line;
    size_t kept;
  } cases[] = {
      {"at the cap", std::string(kMaxTextLine, 'a'), kMaxTextLine},
      {"one over", std::string(kMaxTextLine + 1, 'a'), kMaxTextLine},
      {"64 MB", std::string(64 << 20, '1'), kMaxTextLine},
      {"carriage returns do not count", std::string(kMaxTextLine, '\r') + "ab", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteText(dir / "long.txt", c.line + "\r\nnext\r\n");
    auto s = ReadFile(dir / "long.txt");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->ReadLine().size(), c.kept);
    EXPECT_EQ(s->ReadLine(), "next");
  }
}

// The data folder may be reached under either case of a folder's name ("Skin/Graphics" and
// "Skin/graphics"): reading finds the one folder; an exact name always wins.
TEST(Files, ReadingIgnoresTheCaseOfNamesThatAreNotThere) {
  TempDir dir;
  ASSERT_TRUE(CreateDir(dir / "Skin/graphics/cursors", 1));
  WriteText(dir / "Skin/graphics/panel.png", "lower");
  WriteText(dir / "Skin/graphics/cursors/normal.png", "n");
  WriteText(dir / "Skin/graphics/Exact.txt", "E");
  WriteText(dir / "Skin/graphics/exact.txt", "e");
  struct Case {
    const char* path;
    const char* content;   // nullptr: nothing there
  } cases[] = {
      {"Skin/Graphics/panel.png", "lower"},
      {"SKIN/GRAPHICS/PANEL.PNG", "lower"},
      {"skin/graphics/Cursors/Normal.png", "n"},
      {"Skin\\Graphics\\panel.png", "lower"},
      {"Skin/graphics/Exact.txt", "E"},   // exact names first
      {"Skin/graphics/exact.txt", "e"},
      {"Skin/Graphics/missing.png", nullptr},
      {"Skin/Graphic/panel.png", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string path = dir / c.path;
    std::vector<uint8_t> bytes;
    EXPECT_EQ(LoadBytes(path, bytes), c.content != nullptr);
    EXPECT_EQ(FileType(path), c.content ? 1 : 0);
    StreamPtr s = ReadFile(path);
    ASSERT_EQ(s != nullptr, c.content != nullptr);
    if (c.content) {
      EXPECT_EQ(s->ReadLine(), c.content);
    }
  }
  EXPECT_EQ(FileType(dir / "skin/GRAPHICS"), 2);
  EXPECT_EQ(FindPathIgnoringCase(dir / "Skin/Graphics/panel.png"), dir / "Skin/graphics/panel.png");
}

TEST(Files, WritingOverAFolderFails) {
  TempDir dir;
  CreateDir(dir / "Settings.ini");
  EXPECT_EQ(WriteFile(dir / "Settings.ini"), nullptr);
  EXPECT_EQ(ReadFile(dir / "Settings.ini"), nullptr);
  EXPECT_EQ(ReadFile(dir / "none"), nullptr);
}

// A safe replacement leaves either the new bytes or the old file, never a temporary file.
TEST(Files, ReplacingAFileSafelyKeepsTheOldOneOnFailure) {
  TempDir dir;
  const std::string path = dir / "save.ini";
  WriteText(path, "old");
  EXPECT_TRUE(ReplaceFileSafely(path, {'n', 'e', 'w'}));
  EXPECT_EQ(ReadText(path), "new");
  EXPECT_EQ(FileType(path + ".tmp"), 0);
  CreateDir(path + ".tmp", 0);   // the temporary file cannot be made
  EXPECT_FALSE(ReplaceFileSafely(path, {'x'}));
  EXPECT_EQ(ReadText(path), "new");
  EXPECT_FALSE(ReplaceFileSafely(dir / "missing/f.ini", {'x'}));
  EXPECT_EQ(FileType(dir / "missing/f.ini"), 0);
}

TEST(Embedded, FilesOpenByName) {
  ASSERT_GE(EmbeddedCount(), 1u);
  EXPECT_TRUE(IsEmbeddedPath("incbin::Inc/embed_fixture.txt"));
  EXPECT_EQ(FileType("incbin::Inc/embed_fixture.txt"), 1);
  EXPECT_EQ(FileType("incbin::Inc/missing.txt"), 0);
  auto s = ReadFile("incbin::Inc/embed_fixture.txt");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->ReadLine(), "carried inside the executable");
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(LoadBytes("incbin::embed_fixture.txt", bytes));
  EXPECT_FALSE(WriteFile("incbin::Inc/embed_fixture.txt"));
}
