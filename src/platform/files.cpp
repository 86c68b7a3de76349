#include "platform/files.h"

#include <sys/random.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>

#include "platform/embedded.h"
#include "platform/log.h"
#include "platform/system.h"
#include "platform/text.h"

std::string NormalisePath(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}

static std::string NoFinalSlash(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

namespace {

bool SameIgnoringCase(const std::string& a, const char* b) {
  if (a.size() != std::strlen(b)) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

std::string FindPathIgnoringCase(const std::string& path) {
  std::string p = NoFinalSlash(NormalisePath(path));
  struct stat st;
  if (p.empty() || stat(p.c_str(), &st) == 0) return p;
  // Rebuild the path one part at a time, each part taken as it stands or else as the first
  // entry of its folder (in name order) that differs from it only in the case of its letters.
  std::string out = p[0] == '/' ? "/" : "";
  size_t from = p[0] == '/' ? 1 : 0;
  while (from <= p.size()) {
    size_t slash = p.find('/', from);
    if (slash == std::string::npos) slash = p.size();
    const std::string part = p.substr(from, slash - from);
    from = slash + 1;
    if (part.empty()) continue;
    const std::string folder = out.empty() ? "." : out;
    std::string exact = out + part;
    if (stat(exact.c_str(), &st) != 0) {
      std::string found;
      for (const std::string& name : ReadDir(folder)) {
        if (SameIgnoringCase(part, name.c_str())) {
          found = name;
          break;
        }
      }
      if (found.empty()) return p;   // missing whatever the case
      exact = out + found;
    }
    out = exact;
    if (from <= p.size()) out += "/";
  }
  return NoFinalSlash(out);
}

int FileType(const std::string& path) {
  if (IsEmbeddedPath(path)) return FindEmbedded(path) ? 1 : 0;
  std::string p = FindPathIgnoringCase(path);
  if (p.empty()) return 0;
  struct stat st;
  if (stat(p.c_str(), &st) != 0) return 0;
  if (S_ISDIR(st.st_mode)) return 2;
  if (S_ISREG(st.st_mode)) return 1;
  return 0;
}

long long FileSize(const std::string& path) {
  if (IsEmbeddedPath(path)) {
    const EmbeddedFile* f = FindEmbedded(path);
    return f ? static_cast<long long>(f->size) : -1;
  }
  const std::string p = FindPathIgnoringCase(path);
  struct stat st;
  if (p.empty() || stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<long long>(st.st_size);
}

bool CreateDir(const std::string& path, int recurse) {
  std::string p = NoFinalSlash(NormalisePath(path));
  if (p.empty()) return false;
  if (recurse) {
    for (size_t i = 1; i < p.size(); ++i)
      if (p[i] == '/') ::mkdir(p.substr(0, i).c_str(), 0777);
  }
  if (::mkdir(p.c_str(), 0777) == 0) return true;
  return FolderExists(p);
}

bool FolderExists(const std::string& path) {
  const std::string p = NoFinalSlash(NormalisePath(path));
  struct stat st;
  return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CopyFile(const std::string& source, const std::string& destination) {
  std::vector<uint8_t> bytes;
  if (!LoadBytes(source, bytes)) return false;
  return ReplaceFileSafely(destination, bytes);
}

bool DeleteFile(const std::string& path) {
  const std::string file = LinkEnd(NormalisePath(path));
  struct stat st;
  if (file.empty() || ::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return ::unlink(file.c_str()) == 0;
}

bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool DeleteFileIn(const std::string& folder, const std::string& name) {
  if (!IsPlainFileName(name)) return false;
  const std::string p = NoFinalSlash(NormalisePath(folder)) + "/" + name;
  struct stat st;
  if (::lstat(p.c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) return false;
  return ::unlink(p.c_str()) == 0;
}

namespace {

// Empties the open folder and closes it. Each entry is looked at and removed through the
// folder's own handle, links never followed, so a link (or a folder swapped for one meanwhile)
// can never lead the deletion out of the tree.
void DeleteFolderContents(int folder) {
  DIR* d = ::fdopendir(folder);
  if (!d) {
    ::close(folder);
    return;
  }
  std::vector<std::string> names;
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
  }
  const int fd = ::dirfd(d);
  for (const std::string& name : names) {
    struct stat st;
    if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      const int sub = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub >= 0) DeleteFolderContents(sub);
      ::unlinkat(fd, name.c_str(), AT_REMOVEDIR);
    } else {
      ::unlinkat(fd, name.c_str(), 0);
    }
  }
  ::closedir(d);
}

}  // namespace

bool DeleteDir(const std::string& path, int recurse) {
  std::string p = NoFinalSlash(NormalisePath(path));
  struct stat st;
  if (p.empty() || ::lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  if (recurse) {
    const int folder = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder >= 0) DeleteFolderContents(folder);
  }
  return ::rmdir(p.c_str()) == 0;
}

bool ReadDirOk(const std::string& path) {
  DIR* d = ::opendir(NoFinalSlash(NormalisePath(path)).c_str());
  if (!d) return false;
  ::closedir(d);
  return true;
}

std::vector<std::string> ReadDir(const std::string& path) {
  std::vector<std::string> names;
  DIR* d = ::opendir(NoFinalSlash(NormalisePath(path)).c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    names.emplace_back(e->d_name);
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

bool LoadBytes(const std::string& path, std::vector<uint8_t>& out) {
  out.clear();
  if (IsEmbeddedPath(path)) {
    const EmbeddedFile* f = FindEmbedded(path);
    if (!f) return false;
    out.assign(f->data, f->data + f->size);
    return true;
  }
  std::string p = FindPathIgnoringCase(path);
  if (FileType(p) != 1) return false;
  FILE* fp = std::fopen(p.c_str(), "rb");
  if (!fp) return false;
  // One read into a buffer of the file's size; a file that grows meanwhile is read on.
  long size = -1;
  if (std::fseek(fp, 0, SEEK_END) == 0) size = std::ftell(fp);
  std::rewind(fp);
  if (size > 0) {
    out.resize(size_t(size));
    out.resize(std::fread(out.data(), 1, out.size(), fp));
  }
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) out.insert(out.end(), buf, buf + n);
  bool ok = !std::ferror(fp);
  std::fclose(fp);
  return ok;
}

bool SaveBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::string p = NormalisePath(path);
  if (FileType(p) == 2) return false;
  FILE* fp = std::fopen(p.c_str(), "wb");
  if (!fp) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size();
  ok = (std::fclose(fp) == 0) && ok;
  return ok;
}

// ---- streams ----

std::string TStream::ReadLine() {
  std::string bytes;
  int b;
  while ((b = ReadByte()) >= 0) {
    ++lineBytesRead_;
    if (b == '\n' || b == 0) break;
    if (b == '\r' || bytes.size() >= kMaxTextLine) continue;
    bytes.push_back(static_cast<char>(b));
  }
  return utf8Text_ ? Utf8FromUntrustedBytes(bytes) : FromLatin1(bytes);
}

void TStream::WriteString(const std::string& text) {
  std::string bytes = ToLatin1(text);
  Write(bytes.data(), bytes.size());
}

void TStream::WriteLine(const std::string& text) {
  WriteString(text);
  Write("\r\n", 2);
}

int32_t TStream::ReadInt() {
  unsigned char b[4] = {0, 0, 0, 0};
  Read(b, 4);
  return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                              (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24));
}

void TStream::WriteInt(int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                        static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
  Write(b, 4);
}

float TStream::ReadFloat() {
  int32_t i = ReadInt();
  float f;
  std::memcpy(&f, &i, 4);
  return f;
}

void TStream::WriteFloat(float v) {
  int32_t i;
  std::memcpy(&i, &v, 4);
  WriteInt(i);
}

namespace {

class FileStream : public TStream {
 public:
  explicit FileStream(FILE* fp) : fp_(fp) {}
  ~FileStream() override { Close(); }
  bool Eof() override {
    if (!fp_) return true;
    int c = std::fgetc(fp_);
    if (c == EOF) return true;
    std::ungetc(c, fp_);
    return false;
  }
  size_t Read(void* dest, size_t n) override { return fp_ ? std::fread(dest, 1, n, fp_) : 0; }
  // Lines are read a byte at a time: without the stream's lock a long line costs little.
  int ReadByte() override {
    if (!fp_) return -1;
    const int c = getc_unlocked(fp_);
    return c == EOF ? -1 : c;
  }
  size_t Write(const void* src, size_t n) override { return fp_ ? std::fwrite(src, 1, n, fp_) : 0; }
  void Close() override {
    if (fp_) std::fclose(fp_);
    fp_ = nullptr;
  }

 private:
  FILE* fp_;
};

class MemoryStream : public TStream {
 public:
  MemoryStream(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Eof() override { return pos_ >= size_; }
  size_t Read(void* dest, size_t n) override {
    size_t k = std::min(n, size_ - pos_);
    std::memcpy(dest, data_ + pos_, k);
    pos_ += k;
    return k;
  }
  size_t Write(const void*, size_t) override { return 0; }
  void Close() override { pos_ = size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

}  // namespace

StreamPtr ReadFile(const std::string& path) {
  static const std::string kUtf8Prefix = "utf8::";
  if (path.size() >= kUtf8Prefix.size() && Lower(path.substr(0, kUtf8Prefix.size())) == kUtf8Prefix) {
    StreamPtr stream = ReadFile(path.substr(kUtf8Prefix.size()));
    if (stream) stream->SetUtf8Text(true);
    return stream;
  }
  if (IsEmbeddedPath(path)) {
    const EmbeddedFile* f = FindEmbedded(path);
    if (!f) return nullptr;
    return std::make_shared<MemoryStream>(f->data, f->size);
  }
  std::string p = FindPathIgnoringCase(path);
  if (FileType(p) != 1) return nullptr;
  FILE* fp = std::fopen(p.c_str(), "rb");
  if (!fp) return nullptr;
  return std::make_shared<FileStream>(fp);
}

StreamPtr WriteFile(const std::string& path) {
  if (IsEmbeddedPath(path)) return nullptr;
  std::string p = NormalisePath(path);
  if (FileType(p) == 2) return nullptr;
  FILE* fp = std::fopen(p.c_str(), "wb");
  if (!fp) return nullptr;
  return std::make_shared<FileStream>(fp);
}

void CloseStream(const StreamPtr& stream) {
  if (stream) stream->Close();
}

namespace {

std::string FolderPart(const std::string& p) {
  const size_t slash = p.rfind('/');
  return slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
}

constexpr size_t kTempSuffixLength = 6;

// Six characters for a temporary name, a letter and a digit in turn ("a1B2c3"): a form the
// game's clean-up can tell from the names players give their own copies (".x.rep.backup.tmp").
// Random from the system, so two runs of the game (or a name planted in advance) are unlikely to
// meet; the game's own generator is not drawn on, so saving never changes play.
std::string TempSuffix() {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  static const char kDigits[] = "0123456789";
  static unsigned counter = 0;
  unsigned char raw[kTempSuffixLength];
  if (::getrandom(raw, sizeof raw, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof raw)) {
    unsigned x = (static_cast<unsigned>(::getpid()) << 8) ^ ++counter * 2654435761u;
    for (unsigned char& b : raw) {
      b = static_cast<unsigned char>(x);
      x = x * 1103515245u + 12345u;
    }
  }
  std::string suffix;
  for (size_t i = 0; i < kTempSuffixLength; ++i)
    suffix += i % 2 == 0 ? kLetters[raw[i] % (sizeof kLetters - 1)] : kDigits[raw[i] % (sizeof kDigits - 1)];
  return suffix;
}

bool IsTempSuffix(std::string_view suffix) {
  if (suffix.size() != kTempSuffixLength) return false;
  for (size_t i = 0; i < suffix.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(suffix[i]);
    if (i % 2 == 0 ? std::isalpha(c) == 0 : std::isdigit(c) == 0) return false;
  }
  return true;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// Takes the name for the finished temporary file unless something holds it already.
CreateResult ClaimName(const std::string& temp, const std::string& path) {
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
    return CreateResult::Created;
  if (errno == EEXIST) return CreateResult::NameTaken;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return CreateResult::Failed;
  // A file system without that kind of rename: a hard link claims the name as exclusively.
  if (::link(temp.c_str(), path.c_str()) == 0) {
    ::unlink(temp.c_str());
    return CreateResult::Created;
  }
  if (errno == EEXIST) return CreateResult::NameTaken;
  if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS) return CreateResult::Failed;
  // Nor links (some network and FAT file systems): look, then rename.
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0) return CreateResult::NameTaken;
  return ::rename(temp.c_str(), path.c_str()) == 0 ? CreateResult::Created : CreateResult::Failed;
}

}  // namespace

std::string WriteTemporaryFile(const std::string& path, const std::vector<uint8_t>& bytes, int mode) {
  if (IsEmbeddedPath(path)) return "";
  const std::string p = NormalisePath(path);
  const std::string name = StripDir(p);
  if (name.empty()) return "";
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temp = FolderPart(p) + "." + name + "." + TempSuffix() + ".tmp";
    // Made no more open than the mode asked for (the umask can only take permissions away), then
    // given that mode exactly.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          mode < 0 ? 0666 : mode & 0777);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return "";
    }
    bool ok = (mode < 0 || ::fchmod(fd, static_cast<mode_t>(mode & 0777)) == 0) && WriteAll(fd, bytes) &&
              ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) return temp;
    ::unlink(temp.c_str());
    return "";
  }
  return "";
}

std::string TemporaryFileTarget(const std::string& name) {
  const std::string kEnd = ".tmp";
  const size_t tail = 1 + kTempSuffixLength + kEnd.size();   // ".a1B2c3.tmp"
  if (name.size() <= 1 + tail || name[0] != '.' || name.compare(name.size() - kEnd.size(), kEnd.size(), kEnd) != 0 ||
      name[name.size() - tail] != '.' || !IsTempSuffix(std::string_view(name).substr(name.size() - tail + 1, kTempSuffixLength)))
    return "";
  const std::string target = name.substr(1, name.size() - 1 - tail);
  return IsPlainFileName(target) ? target : "";
}

void RemoveStaleTemporaryFiles(const std::string& folder, const std::function<bool(const std::string&)>& isOwnName) {
  const int fd = ::open(NoFinalSlash(NormalisePath(folder)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  const time_t now = ::time(nullptr);
  for (const std::string& name : ReadDir(folder)) {
    const std::string target = TemporaryFileTarget(name);
    if (target.empty() || !isOwnName(target)) continue;
    struct stat st;
    if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if ((S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) && now - st.st_mtime > kStaleTemporaryFileSeconds)
      ::unlinkat(fd, name.c_str(), 0);
  }
  ::close(fd);
}

namespace {

// As many links as the system itself follows in one path before it gives up.
constexpr int kMaxLinks = 40;

std::string LinkText(const std::string& link) {
  std::string text(4096, '\0');
  const ssize_t n = ::readlink(link.c_str(), text.data(), text.size());
  if (n <= 0 || size_t(n) >= text.size()) return "";
  text.resize(size_t(n));
  return text;
}

}  // namespace

std::string LinkEnd(const std::string& path) {
  std::string p = path;
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    const std::string target = LinkText(p);
    if (target.empty()) return "";
    p = target[0] == '/' ? target : FolderPart(p) + target;
  }
  return "";
}

namespace {

// The file a replacement of path writes: path itself, or, when path is a link (a player keeping
// the file in a folder of his own), the file at the end of its chain of links, so the links stay
// and that file is replaced; where the chain ends at nothing, the file it names is made, as long
// as its folder is there (a sync folder that is not mounted is not). "" when the chain ends at no
// plain file and no place for one, or goes round in a loop.
std::string ReplacementTarget(const std::string& path) {
  const std::string end = LinkEnd(path);
  if (end.empty() || end == path) return end;
  struct stat st;
  if (::lstat(end.c_str(), &st) == 0) return S_ISREG(st.st_mode) ? end : "";
  if (errno != ENOENT) return "";
  const std::string folder = FolderPart(end);
  return FolderExists(folder.empty() ? "." : folder) ? end : "";
}

}  // namespace

bool ReplaceFileSafely(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string target = ReplacementTarget(NormalisePath(path));
  // The file keeps its permissions (a save kept private stays private), and one its owner may
  // not write (made read-only by the player) is not replaced.
  int mode = -1;
  struct stat st;
  if (!target.empty() && ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    if ((st.st_mode & S_IWUSR) == 0) {
      AppLog("Could not write file (it is read-only): " + path);
      return false;
    }
    mode = static_cast<int>(st.st_mode & 0777);
  }
  const std::string temp = target.empty() ? "" : WriteTemporaryFile(target, bytes, mode);
  if (temp.empty()) {
    AppLog("Could not write file: " + path);
    return false;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    AppLog("Could not replace file: " + path);
    return false;
  }
  // What an earlier write of this file left behind when it was killed before its rename.
  const std::string name = StripDir(target);
  RemoveStaleTemporaryFiles(FolderPart(target), [&](const std::string& own) { return own == name; });
  return true;
}

CreateResult CreateFileSafely(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string temp = WriteTemporaryFile(path, bytes);
  if (temp.empty()) {
    AppLog("Could not write file: " + path);
    return CreateResult::Failed;
  }
  const CreateResult result = ClaimName(temp, NormalisePath(path));
  if (result != CreateResult::Created) ::unlink(temp.c_str());
  if (result == CreateResult::Failed) AppLog("Could not create file: " + path);
  return result;
}
