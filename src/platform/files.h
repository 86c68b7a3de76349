// Files and streams. Paths may be written with backslashes, which are read as slashes.
// Paths starting "incbin::" name files carried inside the executable (read only). A path read
// through the prefix "UTF8::" (any case) opens the rest of the path as usual, and the stream's
// lines are read as UTF-8 text instead of one byte per character.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

std::string NormalisePath(const std::string& path);

// 0 nothing there, 1 a file, 2 a folder. Embedded files answer 1.
int FileType(const std::string& path);
// The path as it stands when it exists; else, part by part, the entries that differ from it only
// in the case of their ASCII letters ("Skin/Graphics" finds "Skin/graphics"), so the game reads
// its data the same on file systems that tell case apart and those that do not. Reading
// (FileType, LoadBytes, ReadFile) goes through it; writing never does.
std::string FindPathIgnoringCase(const std::string& path);
// Size in bytes of a file (embedded ones included); -1 when there is none.
long long FileSize(const std::string& path);
// One folder level; a final slash is ignored; the parent must exist. True on success
// (also when the folder is already there under exactly that name).
bool CreateDir(const std::string& path, int recurse = 0);
// Whether a folder (or a link to one) is there under exactly this name, the case of its letters
// included: what decides whether a folder the game writes into needs making.
bool FolderExists(const std::string& path);
// Through ReplaceFileSafely: a copy that fails leaves the destination as it was.
bool CopyFile(const std::string& source, const std::string& destination);
// Deletes the file at path; when path is a link, the file at the end of its links, and the
// links stay (a player's link to a file kept elsewhere is his, and a later write makes the file
// again through it). False when there is no plain file there.
bool DeleteFile(const std::string& path);
// Where path leads: path itself when it is no link (whether or not anything is there), else the
// path its chain of links ends at, a relative link read from the link's folder; "" when the chain
// goes round in a loop (or is longer than the system would follow).
std::string LinkEnd(const std::string& path);
// A name of one folder entry: not empty, not "." or "..", no slash or backslash (which the other
// calls read as a slash), so it cannot reach outside the folder it is joined to.
bool IsPlainFileName(const std::string& name);
// Deletes exactly the entry `name` of `folder` (a link as the link, never what it points to);
// false for a name that is not plain, a folder or nothing there.
bool DeleteFileIn(const std::string& folder, const std::string& name);
// With recurse, the folder's contents too. A link is deleted as a link: what it points to is
// never entered, and a path that is itself a link is no folder (false, nothing deleted).
bool DeleteDir(const std::string& path, int recurse = 0);
// Names in a folder (no "." or ".."), sorted; empty when it cannot be read.
std::vector<std::string> ReadDir(const std::string& path);
bool ReadDirOk(const std::string& path);
// Whole file as bytes; false when it cannot be read. Embedded files included.
bool LoadBytes(const std::string& path, std::vector<uint8_t>& out);
bool SaveBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// Writes the bytes into a new file beside path and flushes them to the disk. Its name is fresh
// (".<name of path>.<letter digit letter digit letter digit>.tmp") and it is created exclusively,
// so an existing file or link of that name is never opened or followed. Its permissions are the
// mode's when one is given (0600, say), else the usual ones for a new file. The temporary file's
// path, or "" with nothing left behind when any step fails.
std::string WriteTemporaryFile(const std::string& path, const std::vector<uint8_t>& bytes, int mode = -1);
// The name of the file a temporary file of ours was written for, from the temporary file's
// name (".Options.ini.a1B2c3.tmp" gives "Options.ini"); empty for any other name, a player's
// ".Options.ini.backup.tmp" among them.
std::string TemporaryFileTarget(const std::string& name);
// A temporary file this old was left by a write that was killed or failed before its rename;
// a younger one may be another running copy's write in progress.
inline constexpr long kStaleTemporaryFileSeconds = 3600;
// Deletes from the folder the temporary files of ours (see TemporaryFileTarget) whose file's
// name isOwnName accepts, when older than kStaleTemporaryFileSeconds by their time of change.
// Files and links only, a link deleted as the link; nothing else is touched.
void RemoveStaleTemporaryFiles(const std::string& folder, const std::function<bool(const std::string&)>& isOwnName);
// Writes the bytes to a temporary file and moves that over path only once the whole file is on
// the disk, so a crash or a full disk never leaves a half-written file in place. False (and a
// log line) on failure: the old file stays and no temporary file is left. The new file keeps the
// old one's permissions; a file its owner may not write is not replaced (the write fails). When
// path is a link, the file at the end of its links is the one replaced (its temporary file
// beside it) and the links stay; where the links lead to nothing the file is made there when its
// folder is, and a chain that leads to no folder, to a folder or round in a loop fails the
// write. After a replacement, the stale temporary files of the same file beside it are deleted.
bool ReplaceFileSafely(const std::string& path, const std::vector<uint8_t>& bytes);
// Like ReplaceFileSafely, but the finished file takes the name only while nothing holds it (no
// existing file or link is ever replaced): a process killed at any moment leaves either the
// whole file or no file of that name.
enum class CreateResult { Created, NameTaken, Failed };
CreateResult CreateFileSafely(const std::string& path, const std::vector<uint8_t>& bytes);

// No text file the game reads needs a longer line.
inline constexpr size_t kMaxTextLine = 4096;

// A byte stream over a file or an embedded file.
class TStream {
 public:
  virtual ~TStream() = default;
  virtual bool Eof() = 0;
  virtual size_t Read(void* dest, size_t n) = 0;
  virtual size_t Write(const void* src, size_t n) = 0;
  virtual void Close() = 0;

  // A line of text: LF ends it, CR is dropped, NUL also ends it. The bytes come back as
  // characters, one byte each (Latin-1 into UTF-8), or decoded as UTF-8 in a UTF-8 text stream
  // (malformed bytes and characters above U+FFFF becoming U+FFFD). Only the first kMaxTextLine
  // bytes are kept and the rest of the line is skipped, so a damaged file cannot fill memory.
  std::string ReadLine();
  // Bytes taken by ReadLine so far, line ends and skipped bytes included.
  uint64_t LineBytesRead() const { return lineBytesRead_; }
  void SetUtf8Text(bool on) { utf8Text_ = on; }
  bool Utf8Text() const { return utf8Text_; }
  // The text one byte per character, then CR LF.
  void WriteLine(const std::string& text);
  // The text one byte per character, no line end.
  void WriteString(const std::string& text);
  // -1 at the end. Inline, so a reader built without this file (the fuzzer) links.
  virtual int ReadByte() {
    unsigned char c;
    return Read(&c, 1) == 1 ? c : -1;
  }
  int32_t ReadInt();     // 4 bytes, little-endian
  void WriteInt(int32_t v);
  float ReadFloat();
  void WriteFloat(float v);

 private:
  bool utf8Text_ = false;
  uint64_t lineBytesRead_ = 0;
};

using StreamPtr = std::shared_ptr<TStream>;

StreamPtr ReadFile(const std::string& path);    // null when it cannot be opened
StreamPtr WriteFile(const std::string& path);   // creates or truncates; null on failure
void CloseStream(const StreamPtr& stream);
