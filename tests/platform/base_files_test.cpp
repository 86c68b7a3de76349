// Files and streams: line reading drops CR, writing ends lines with CR LF, backslashes are
// read as slashes, safe writing through temporary files, deleting without following links,
// embedded files open by name.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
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

  // A folder to write into is there only under its exact name: a folder of another case is
  // another folder, in which nothing of this one's could be made.
  EXPECT_TRUE(FolderExists(dir / "Skin/graphics/"));
  EXPECT_FALSE(FolderExists(dir / "skin/GRAPHICS"));
  EXPECT_FALSE(CreateDir(dir / "SKIN/new"));
  EXPECT_FALSE(FolderExists(dir / "Skin/Graphics"));
  EXPECT_TRUE(CreateDir(dir / "Skin/Graphics"));
  EXPECT_EQ(ReadDir(dir / "Skin"), (std::vector<std::string>{"Graphics", "graphics"}));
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
  EXPECT_EQ(ReadDir(dir.path()), std::vector<std::string>{"save.ini"});
  {
    FileSizeLimit full(2);   // the temporary file cannot be written whole
    EXPECT_FALSE(ReplaceFileSafely(path, {'l', 'o', 'n', 'g'}));
  }
  EXPECT_EQ(ReadText(path), "new");
  EXPECT_EQ(ReadDir(dir.path()), std::vector<std::string>{"save.ini"});
  CreateDir(dir / "folder.ini");   // a folder where the file should go
  EXPECT_FALSE(ReplaceFileSafely(dir / "folder.ini", {'x'}));
  EXPECT_EQ(FileType(dir / "folder.ini"), 2);
  EXPECT_EQ(ReadDir(dir.path()), (std::vector<std::string>{"folder.ini", "save.ini"}));
  EXPECT_FALSE(ReplaceFileSafely(dir / "missing/f.ini", {'x'}));
  EXPECT_EQ(FileType(dir / "missing/f.ini"), 0);
}

// Links planted where a writer might put its temporary file, or at a new file's name, are never
// followed: what they point to stays as it was, and the file gets exactly the new bytes.
TEST(Files, SafeWritersNeverFollowALink) {
  TempDir dir, elsewhere;
  const std::string target = elsewhere / "precious.txt";
  struct Case {
    const char* what;
    const char* link;     // planted in the folder, pointing at the target
    bool create;          // CreateFileSafely, else ReplaceFileSafely
    CreateResult result;  // of CreateFileSafely
    size_t entries;       // in the folder afterwards, the link included
  };
  const Case cases[] = {
      {"replace: the old fixed temporary name", "Options.ini.tmp", false, CreateResult::Created, 2},
      {"create: the old fixed temporary name", ".XXXvYYY_01.rep.tmp", true, CreateResult::Created, 2},
      {"create: a link holds the name itself", "XXXvYYY_01.rep", true, CreateResult::NameTaken, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeleteDir(dir.path(), 1);
    CreateDir(dir.path());
    WriteText(target, "keep me");
    ASSERT_EQ(symlink(target.c_str(), (dir / c.link).c_str()), 0);
    const std::string path = dir / (c.create ? "XXXvYYY_01.rep" : "Options.ini");
    if (c.create) {
      EXPECT_EQ(CreateFileSafely(path, {'n', 'e', 'w'}), c.result);
    } else {
      WriteText(path, "old");
      EXPECT_TRUE(ReplaceFileSafely(path, {'n', 'e', 'w'}));
    }
    EXPECT_EQ(ReadText(target), "keep me");
    if (c.result == CreateResult::Created) {
      EXPECT_EQ(ReadText(path), "new");
    }
    struct stat st;
    EXPECT_EQ(lstat((dir / c.link).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadDir(dir.path()).size(), c.entries);
  }
  // Not even a dangling link at the name is followed to make the file it points at.
  DeleteFile(target);
  EXPECT_EQ(CreateFileSafely(dir / "XXXvYYY_01.rep", {'x'}), CreateResult::NameTaken);
  EXPECT_EQ(FileType(target), 0);
}

// A player who keeps a file elsewhere and links it in: the replacement goes to the file at the
// end of the links, written beside it, and every link stay. Where the links lead to nothing in a
// folder that is there, that file is made; where they lead to no folder, to a folder or round in
// a loop, the write fails as a write does and nothing changes.
TEST(Files, ReplacingAFileThroughItsLinks) {
  TempDir dir;
  const std::string settings = dir / "Settings", sync = dir / "sync", options = settings + "/Options.ini";
  struct Link {
    const char* at;     // under the test folder
    const char* text;   // what the link holds; "@" stands for the test folder
  };
  const struct {
    const char* what;
    std::vector<Link> links;   // Settings/Options.ini first
    const char* file;          // the file replaced or made, "" when the write fails
  } cases[] = {
      {"a plain file", {}, "Settings/Options.ini"},
      {"a link", {{"Settings/Options.ini", "@/sync/Options.ini"}}, "sync/Options.ini"},
      {"a relative link", {{"Settings/Options.ini", "../sync/Options.ini"}}, "sync/Options.ini"},
      {"a chain", {{"Settings/Options.ini", "Mine.ini"}, {"Settings/Mine.ini", "@/sync/link.ini"},
                   {"sync/link.ini", "Options.ini"}}, "sync/Options.ini"},
      {"a dangling link", {{"Settings/Options.ini", "../sync/gone.ini"}}, "sync/gone.ini"},
      {"a dangling chain", {{"Settings/Options.ini", "@/sync/link.ini"}, {"sync/link.ini", "gone.ini"}},
       "sync/gone.ini"},
      {"a link into a folder not there", {{"Settings/Options.ini", "../unmounted/Options.ini"}}, ""},
      {"a link through a file", {{"Settings/Options.ini", "../sync/Options.ini/x"}}, ""},
      {"a link to a folder", {{"Settings/Options.ini", "../sync"}}, ""},
      {"a loop", {{"Settings/Options.ini", "Mine.ini"}, {"Settings/Mine.ini", "Options.ini"}}, ""},
      {"a link to itself", {{"Settings/Options.ini", "Options.ini"}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DeleteDir(settings, 1);
    DeleteDir(sync, 1);
    CreateDir(settings);
    CreateDir(sync);
    WriteText(dir / "sync/Options.ini", "old");
    if (c.links.empty()) WriteText(options, "old");
    for (const Link& link : c.links) {
      std::string text = link.text;
      if (text[0] == '@') text = dir.path() + text.substr(1);
      ASSERT_EQ(symlink(text.c_str(), (dir / link.at).c_str()), 0);
    }
    std::vector<std::string> after[] = {ReadDir(settings), ReadDir(sync)};
    const std::string made = std::string(c.file) == "sync/gone.ini" ? "gone.ini" : "";
    if (!made.empty()) after[1].insert(std::upper_bound(after[1].begin(), after[1].end(), made), made);
    EXPECT_EQ(ReplaceFileSafely(options, {'n', 'e', 'w'}), *c.file != 0);
    if (*c.file) {
      EXPECT_EQ(ReadText(dir / c.file), "new");
      EXPECT_EQ(ReadText(options), "new");
    }
    EXPECT_EQ(ReadText(dir / "sync/Options.ini"), std::string(c.file) == "sync/Options.ini" ? "new" : "old");
    EXPECT_EQ(ReadDir(settings), after[0]);
    EXPECT_EQ(ReadDir(sync), after[1]);
    EXPECT_EQ(FileType(dir / "unmounted"), 0);
    for (const Link& link : c.links) {
      struct stat st;
      EXPECT_EQ(lstat((dir / link.at).c_str(), &st), 0) << link.at;
      EXPECT_TRUE(S_ISLNK(st.st_mode)) << link.at;
    }
  }
}

// A replaced file keeps its permissions, through links too; one its owner may not write stays as
// it is and the write fails; a new file gets the usual permissions of a new file.
TEST(Files, ReplacingAFileKeepsItsPermissions) {
  TempDir dir;
  const mode_t mask = umask(022);
  const auto modeOf = [](const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
  };
  const struct {
    mode_t mode;
    bool linked;   // replaced through a link in another folder
    bool replaced;
  } cases[] = {
      {0600, false, true}, {0640, false, true}, {0664, false, true}, {0644, false, true},
      {0755, false, true}, {0600, true, true},  {0444, false, false}, {0400, false, false},
      {0044, false, false}, {0444, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + (c.linked ? " linked" : ""));
    DeleteDir(dir / "Save", 1);
    DeleteDir(dir / "sync", 1);
    CreateDir(dir / "Save");
    CreateDir(dir / "sync");
    const std::string path = dir / "Save/SaveFile.sav", file = c.linked ? dir / "sync/SaveFile.sav" : path;
    WriteText(file, "old");
    ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
    if (c.linked) {
      ASSERT_EQ(symlink(file.c_str(), path.c_str()), 0);
    }
    EXPECT_EQ(ReplaceFileSafely(path, {'n', 'e', 'w'}), c.replaced);
    EXPECT_EQ(ReadText(file), c.replaced ? "new" : "old");
    EXPECT_EQ(modeOf(file), c.mode);
    EXPECT_EQ(ReadDir(dir / "Save").size(), 1u);
    EXPECT_EQ(ReadDir(dir / "sync").size(), c.linked ? 1u : 0u);
  }
  EXPECT_TRUE(ReplaceFileSafely(dir / "Save/New.sav", {'n'}));
  EXPECT_EQ(modeOf(dir / "Save/New.sav"), 0644u);
  umask(mask);
}

// Deleting a file kept as a link deletes the file it leads to and keeps the link, through which
// the next write makes the file again.
TEST(Files, DeletingAFileKeepsItsLinks) {
  TempDir dir;
  CreateDir(dir / "Save");
  CreateDir(dir / "sync");
  const std::string path = dir / "Save/SaveFile.sav", file = dir / "sync/SaveFile.sav";
  WriteText(file, "finished");
  ASSERT_EQ(symlink("../sync/SaveFile.sav", path.c_str()), 0);
  EXPECT_TRUE(DeleteFile(path));
  EXPECT_EQ(FileType(file), 0);
  struct stat st;
  ASSERT_EQ(lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_FALSE(DeleteFile(path));   // nothing left to delete
  EXPECT_TRUE(ReplaceFileSafely(path, {'n', 'e', 'w'}));
  EXPECT_EQ(ReadText(file), "new");

  WriteText(dir / "Save/plain.sav", "x");
  EXPECT_TRUE(DeleteFile(dir / "Save/plain.sav"));
  EXPECT_FALSE(DeleteFile(dir / "Save/plain.sav"));
  EXPECT_FALSE(DeleteFile(dir / "sync"));   // a folder is no file
  EXPECT_EQ(FileType(dir / "sync"), 2);
  EXPECT_EQ(ReadDir(dir / "Save"), std::vector<std::string>{"SaveFile.sav"});
}

// Creating never replaces: the name goes to the first writer, and a write that fails leaves
// nothing, neither the file nor a temporary one.
TEST(Files, CreatingAFileSafelyTakesOnlyAFreeName) {
  TempDir dir;
  const std::string path = dir / "A.rep";
  EXPECT_EQ(CreateFileSafely(path, {'1'}), CreateResult::Created);
  EXPECT_EQ(CreateFileSafely(path, {'2'}), CreateResult::NameTaken);
  EXPECT_EQ(ReadText(path), "1");
  {
    FileSizeLimit full(1);
    EXPECT_EQ(CreateFileSafely(dir / "B.rep", {'t', 'o', 'o', ' ', 'l', 'o', 'n', 'g'}), CreateResult::Failed);
  }
  EXPECT_EQ(CreateFileSafely(dir / "missing/C.rep", {'x'}), CreateResult::Failed);
  EXPECT_EQ(ReadDir(dir.path()), std::vector<std::string>{"A.rep"});
}

TEST(Files, TemporaryNamesAreFreshHiddenAndKnownAgain) {
  TempDir dir;
  const std::string first = WriteTemporaryFile(dir / "Options.ini", {'a'});
  const std::string second = WriteTemporaryFile(dir / "Options.ini", {'b'});
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  EXPECT_EQ(first.rfind(dir / ".Options.ini.", 0), 0u);
  EXPECT_EQ(ReadText(second), "b");
  EXPECT_EQ(TemporaryFileTarget(first.substr(dir.path().size() + 1)), "Options.ini");

  const struct {
    const char* name;
    const char* target;
  } cases[] = {
      {".ABCvXYZ_01.rep.a1B2c3.tmp", "ABCvXYZ_01.rep"},
      {".Custom 1.tac.x1Y2z3.tmp", "Custom 1.tac"},
      {".a.Z9z0A5.tmp", "a"},
      {".ABCvXYZ_01.rep.tmp", ""},                 // no suffix: a player's name
      {".BRAvGER_01.rep.backup.tmp", ""},          // six letters: a player's copy
      {".POLvSEN_01.rep.mycopy.tmp", ""},
      {".ABCvXYZ_01.rep.Ab12Cd.tmp", ""},          // not a letter and a digit in turn
      {".ABCvXYZ_01.rep.1a2b3c.tmp", ""},
      {".ABCvXYZ_01.rep.a1B2c3d4.tmp", ""},
      {".ABCvXYZ_01.rep.a1B2c.tmp", ""},
      {".ABCvXYZ_01.rep.a1B2c3.TMP", ""},
      {"ABCvXYZ_01.rep.a1B2c3.tmp", ""},           // not hidden
      {"..a1B2c3.tmp", ""},
      {"...a1B2c3.tmp", ""},                       // would be "."
      {"....a1B2c3.tmp", ""},                      // would be ".."
      {".a\\b.rep.a1B2c3.tmp", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TemporaryFileTarget(c.name), c.target);
  }
}

// What a write killed before its rename left behind goes once it is over an hour old; nothing
// else does: not a player's file of a like name, not another running copy's write in progress,
// not what a link points at.
TEST(Files, StaleTemporaryFilesOfOurOwnNamesAreRemoved) {
  TempDir dir, elsewhere;
  WriteText(elsewhere / "precious.txt", "keep me");
  const long kHour = kStaleTemporaryFileSeconds;
  const struct {
    const char* name;
    long age;   // seconds
    bool link;  // a link to the precious file, else a file
    bool goes;
  } cases[] = {
      {".Options.ini.a1B2c3.tmp", 2 * kHour, false, true},
      {".Options.ini.Z9y8X7.tmp", kHour + 60, true, true},     // the link, not what it points at
      {".Settings.ini.q0W1e2.tmp", 30 * 24 * kHour, false, true},
      {".Options.ini.b2C3d4.tmp", kHour - 60, false, false},   // a write still in progress
      {".Options.ini.c3D4e5.tmp", -kHour, false, false},       // from the future
      {".Notes.txt.a1B2c3.tmp", 2 * kHour, false, false},      // not a name of the folder's own
      {".Options.ini.backup.tmp", 2 * kHour, false, false},    // the player's
      {".Options.ini.tmp", 2 * kHour, false, false},
      {"Options.ini.a1B2c3.tmp", 2 * kHour, false, false},
      {"Options.ini", 2 * kHour, false, false},
  };
  for (const auto& c : cases) {
    const std::string path = dir / c.name;
    if (c.link) {
      ASSERT_EQ(symlink((elsewhere / "precious.txt").c_str(), path.c_str()), 0);
    } else {
      WriteText(path, "x");
    }
    const timespec when = {time(nullptr) - c.age, 0};
    const timespec times[2] = {when, when};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << c.name;
  }
  CreateDir(dir / ".Options.ini.f5G6h7.tmp");   // a folder is never ours
  RemoveStaleTemporaryFiles(dir.path(), [](const std::string& name) { return name == "Options.ini" || name == "Settings.ini"; });
  const std::vector<std::string> left = ReadDir(dir.path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(std::find(left.begin(), left.end(), c.name) == left.end(), c.goes);
  }
  EXPECT_EQ(FileType(dir / ".Options.ini.f5G6h7.tmp"), 2);
  EXPECT_EQ(ReadText(elsewhere / "precious.txt"), "keep me");
  RemoveStaleTemporaryFiles(dir / "missing", [](const std::string&) { return true; });   // nothing to do

  // Replacing a file clears the stale temporary files of that file alone.
  WriteText(dir / ".Options.ini.a1B2c3.tmp", "x");
  WriteText(dir / ".Settings.ini.a1B2c3.tmp", "x");
  for (const char* name : {".Options.ini.a1B2c3.tmp", ".Settings.ini.a1B2c3.tmp"}) {
    const timespec when = {time(nullptr) - 2 * kHour, 0};
    const timespec times[2] = {when, when};
    ASSERT_EQ(utimensat(AT_FDCWD, (dir / name).c_str(), times, 0), 0);
  }
  EXPECT_TRUE(ReplaceFileSafely(dir / "Options.ini", {'n', 'e', 'w'}));
  EXPECT_EQ(FileType(dir / ".Options.ini.a1B2c3.tmp"), 0);
  EXPECT_EQ(FileType(dir / ".Options.ini.b2C3d4.tmp"), 1);
  EXPECT_EQ(FileType(dir / ".Settings.ini.a1B2c3.tmp"), 1);
}

// A name with a backslash is a path to DeleteFile ("..\x" is "../x"); deleting in a folder
// takes the name as it stands or refuses it, and deletes a link as the link.
TEST(Files, DeletingInAFolderDeletesExactlyThatEntry) {
  TempDir dir;
  CreateDir(dir / "Replays");
  CreateDir(dir / "Replays/sub.rep");
  WriteText(dir / "outside.rep", "outside");
  WriteText(dir / "Replays/..\\outside.rep", "inside");
  WriteText(dir / "Replays/A.rep", "a");
  ASSERT_EQ(symlink((dir / "outside.rep").c_str(), (dir / "Replays/link.rep").c_str()), 0);
  const struct {
    const char* name;
    bool plain;
    bool deleted;
  } cases[] = {
      {"..\\outside.rep", false, false}, {"../outside.rep", false, false}, {"..", false, false},
      {".", false, false},               {"", false, false},               {"sub.rep", true, false},
      {"none.rep", true, false},         {"link.rep", true, true},         {"A.rep", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsPlainFileName(c.name), c.plain);
    EXPECT_EQ(DeleteFileIn(dir / "Replays/", c.name), c.deleted);
    EXPECT_EQ(ReadText(dir / "outside.rep"), "outside");
  }
  EXPECT_EQ(ReadDir(dir / "Replays"), (std::vector<std::string>{"..\\outside.rep", "sub.rep"}));
}

// The tests' temporary folders are deleted through links without entering them: a link to a
// folder elsewhere goes, the folder and its files stay.
TEST(Files, DeletingAFolderDeletesLinksAsLinks) {
  TempDir elsewhere;
  WriteText(elsewhere / "kept.txt", "kept");
  CreateDir(elsewhere / "sub");
  WriteText(elsewhere / "sub/kept.txt", "kept");
  std::string deleted;
  {
    TempDir dir;
    deleted = dir.path();
    CreateDir(dir / "a/b", 1);
    WriteText(dir / "a/b/f.txt", "f");
    ASSERT_EQ(symlink(elsewhere.path().c_str(), (dir / "a/folder").c_str()), 0);
    ASSERT_EQ(symlink((elsewhere / "kept.txt").c_str(), (dir / "a/b/file").c_str()), 0);
    ASSERT_EQ(symlink((dir / "gone").c_str(), (dir / "dangling").c_str()), 0);
    // A path that is itself a link is no folder: nothing is deleted through it.
    EXPECT_FALSE(DeleteDir(dir / "a/folder", 1));
    EXPECT_FALSE(DeleteDir(dir / "a/folder/", 1));
    EXPECT_EQ(ReadText(elsewhere / "sub/kept.txt"), "kept");
  }
  EXPECT_EQ(FileType(deleted), 0);
  EXPECT_EQ(ReadText(elsewhere / "kept.txt"), "kept");
  EXPECT_EQ(ReadText(elsewhere / "sub/kept.txt"), "kept");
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
