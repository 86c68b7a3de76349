// Files and streams. Paths may be written with backslashes, which are read as slashes.
// Paths starting "incbin::" name files carried inside the executable (read only). A path read
// through the prefix "UTF8::" (any case) opens the rest of the path as usual, and the stream's
// lines are read as UTF-8 text instead of one byte per character.
#pragma once
#include <cstdint>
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
// (also when the folder is already there).
bool CreateDir(const std::string& path, int recurse = 0);
bool CopyFile(const std::string& source, const std::string& destination);
bool DeleteFile(const std::string& path);
// Moves a file over another in one step (the old one is replaced); false on failure.
bool RenameFile(const std::string& from, const std::string& to);
bool DeleteDir(const std::string& path, int recurse = 0);
// Names in a folder (no "." or ".."), sorted; empty when it cannot be read.
std::vector<std::string> ReadDir(const std::string& path);
bool ReadDirOk(const std::string& path);
// Whole file as bytes; false when it cannot be read. Embedded files included.
bool LoadBytes(const std::string& path, std::vector<uint8_t>& out);
bool SaveBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// Writes the bytes to path + ".tmp" and moves that over path, so a crash or a full disk never
// leaves a half-written file in place. False (and a log line) on failure; the old file stays.
bool ReplaceFileSafely(const std::string& path, const std::vector<uint8_t>& bytes);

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
