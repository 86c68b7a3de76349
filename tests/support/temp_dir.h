// Test helpers: a temporary folder removed at the end of the test, small file helpers and a
// recorder of log lines and notices.
#pragma once
#include <string>
#include <vector>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }   // ends without a slash
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// While it lives, no file of this process can grow beyond the given size (the soft file-size
// limit): a write past it fails as on a full disk, instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(unsigned long long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long long before_;
  void (*handlerBefore_)(int);
};

void WriteText(const std::string& path, const std::string& bytes);
std::string ReadText(const std::string& path);   // empty when missing

// Collects log lines (without their CR LF) and notices while it lives; logging is switched
// on through the callback and off again at the end.
class LogRecorder {
 public:
  LogRecorder();
  ~LogRecorder();
  std::vector<std::string> lines;
  std::vector<std::string> notices;
};

// Whether the recorder holds exactly this log line.
bool Logged(const LogRecorder& log, const std::string& line);
