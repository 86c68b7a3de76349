#include "platform/system.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"

// ---- clock ----

namespace {
bool gFakeClock = false;
int gFakeNow = 0;
bool gEndThrows = false;
std::string gAppFileOverride;
NotifyHandler gNotify;
int32_t gRndState = 0x1234;
}  // namespace

int MilliSecs() {
  if (gFakeClock) return gFakeNow;
  using namespace std::chrono;
  auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
}

void UseFakeClock(bool on, int start) {
  gFakeClock = on;
  gFakeNow = start;
}
void SetFakeMilliSecs(int ms) { gFakeNow = ms; }
void AdvanceFakeClock(int ms) {
  gFakeNow = static_cast<int>(static_cast<uint32_t>(gFakeNow) + static_cast<uint32_t>(ms));
}

void Delay(int ms) {
  if (ms <= 0) return;
  if (gFakeClock) {
    AdvanceFakeClock(ms);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// ---- random numbers ----

void SeedRnd(int seed) {
  int32_t s = seed & 0x7fffffff;
  if (s == 0 || s == 0x7fffffff) s = 0x1234;
  gRndState = s;
}

int RndSeed() { return gRndState; }

double RndDouble() {
  // Schrage's method for state * 48271 mod (2^31 - 1) without overflow.
  const int32_t a = 48271, m = 2147483647, q = m / a, r = m % a;
  int32_t hi = gRndState / q, lo = gRndState % q;
  int32_t t = a * lo - r * hi;
  if (t <= 0) t += m;
  gRndState = t;
  return static_cast<double>(t) / m;
}

namespace {
std::function<int(int, int)> gRandScript;
}  // namespace

void ScriptRand(std::function<int(int, int)> script) { gRandScript = std::move(script); }

int Rand(int minValue, int maxValue) {
  if (gRandScript) {
    const int lo = minValue < maxValue ? minValue : maxValue;
    const int hi = minValue < maxValue ? maxValue : minValue;
    const int v = gRandScript(lo, hi);
    return v < lo ? lo : v > hi ? hi : v;
  }
  int64_t range = static_cast<int64_t>(maxValue) - minValue;
  if (range > 0) return static_cast<int>(static_cast<int64_t>(RndDouble() * (1 + range)) + minValue);
  return static_cast<int>(static_cast<int64_t>(RndDouble() * (1 - range)) + maxValue);
}

double Rnd(double minValue, double maxValue) {
  if (maxValue > minValue) return RndDouble() * (maxValue - minValue) + minValue;
  return RndDouble() * (minValue - maxValue) + maxValue;
}

// ---- application ----

std::string AppTitle;

std::string AppFile() {
  if (!gAppFileOverride.empty()) return gAppFileOverride;
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  buf[n] = 0;
  return buf;
}

void SetAppFileOverride(const std::string& path) { gAppFileOverride = path; }

std::string StripDir(const std::string& path) {
  std::string p = NormalisePath(path);
  auto slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

std::string StripExt(const std::string& path) {
  auto dot = path.rfind('.');
  if (dot == std::string::npos) return path;
  if (path.find('/', dot) != std::string::npos) return path;
  return path.substr(0, dot);
}

namespace {

// The value of an XDG_DOCUMENTS_DIR line of the user-dirs file, read as the shell reads the
// assignment: "$HOME" at the start stands for the home folder; inside double quotes a backslash
// takes a following $ ` " or \ as it stands, outside them any byte. The bytes are kept exactly
// as the file has them, so a folder named in any script is the folder the file names. Empty
// when the line holds no usable absolute path.
std::string UserDirValue(std::string_view line, const std::string& home) {
  size_t i = line.find('=') + 1;
  const bool quoted = i < line.size() && line[i] == '"';
  if (quoted) ++i;
  std::string out;
  const std::string_view kHome = "$HOME";
  if (line.substr(i, kHome.size()) == kHome) {
    const size_t after = i + kHome.size();
    const char next = after < line.size() ? line[after] : '/';
    if (next == '/' || (quoted ? next == '"' : next == ' ' || next == '\t')) {
      out = home;
      i = after;
    }
  }
  bool closed = !quoted;
  for (; i < line.size(); ++i) {
    char c = line[i];
    if (quoted && c == '"') {
      closed = true;
      break;
    }
    if (!quoted && (c == ' ' || c == '\t')) break;
    const bool escapes = i + 1 < line.size() && (!quoted || Contains("$`\"\\", line.substr(i + 1, 1)));
    if (c == '\\' && escapes) c = line[++i];
    out += c;
  }
  if (!closed || out.empty() || out[0] != '/' || out.find('\0') != std::string::npos) return {};
  return out;
}

// A folder path with each run of slashes made one and no final slash, as it goes into notices.
std::string CleanFolderPath(const std::string& path) {
  std::string out;
  for (const char c : path)
    if (c != '/' || out.empty() || out.back() != '/') out += c;
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

std::string XdgDocumentsDir(const std::string& home) {
  const char* cfg = std::getenv("XDG_CONFIG_HOME");
  std::string file = (cfg && *cfg) ? std::string(cfg) + "/user-dirs.dirs" : home + "/.config/user-dirs.dirs";
  std::vector<uint8_t> bytes;
  if (!LoadBytes(file, bytes)) return {};
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const std::string_view kKey = "XDG_DOCUMENTS_DIR=";
  // The file is written for the shell, where the last assignment of the variable holds.
  std::string value;
  for (size_t from = 0; from < text.size();) {
    size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(from, end - from);
    from = end + 1;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    if (line.substr(0, kKey.size()) == kKey) value = CleanFolderPath(UserDirValue(line, home));
  }
  // A documents folder set to the home folder itself, or to the root of the file system, means
  // the user has none of his own.
  if (value == home || value == "/") return {};
  return value;
}

}  // namespace

std::string GetUserDocumentsDir() {
  const char* h = std::getenv("HOME");
  if (!h || !*h) return {};
  const std::string home = CleanFolderPath(h);
  std::string docs = XdgDocumentsDir(home);
  if (docs.empty()) docs = home == "/" ? "/Documents" : home + "/Documents";
  // By its exact name: a "documents" beside it is another folder, in which "Documents/Corvane"
  // could never be made.
  if (!FolderExists(docs)) CreateDir(docs, 1);
  return docs;
}

void DebugLog(const std::string& text) {
  if (std::getenv("CORVANE_DEBUGLOG")) std::fprintf(stderr, "[debug] %s\n", text.c_str());
}

// ---- notices and the end ----

void Notify(const std::string& text, int serious) {
  // Standard error first, always: a dialog may fail to appear (no message system on the
  // display) and the program may end right after.
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
  if (gNotify) gNotify(text, serious != 0);
}

NotifyHandler SetNotifyHandler(NotifyHandler handler) {
  NotifyHandler old = std::move(gNotify);
  gNotify = std::move(handler);
  return old;
}

void SetEndProgramThrows(bool on) { gEndThrows = on; }

void EndProgram(int status) {
  std::fflush(stdout);
  std::fflush(stderr);
  if (gEndThrows) throw ProgramEnded(status);
  std::exit(status);
}

void RuntimeError(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  EndProgram(-1);
}

void EnterBundleFolder() {
  std::string exe = AppFile();
  std::string name = StripDir(exe);
  std::string tail("/");
  tail.append(name).append(".app/Contents/MacOS/").append(name);
  if (exe.size() < tail.size() || exe.compare(exe.size() - tail.size(), tail.size(), tail) != 0) return;
  const std::string holder = exe.substr(0, exe.size() - tail.size());
  const char* dir = holder.empty() ? "/" : holder.c_str();   // a bundle at the root
  if (::chdir(dir) != 0) std::fprintf(stderr, "Cannot enter %s\n", dir);
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }
