/*
 * Test helpers whose constructors change the file system or process-wide state and whose
 * destructors undo it, so each holds for one scope. The size limit puts back the values it saved,
 * while the log recorder clears its hooks instead of restoring earlier ones.
 */
#include "support/temp_dir.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/system.h"

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string tmpl = std::string(base && *base ? base : "/tmp") + "/corvane-test-XXXXXX";
  // mkdtemp overwrites the six X's in place, so tmpl holds the real folder name afterwards.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() { DeleteDir(path_, 1); }

FileSizeLimit::FileSizeLimit(unsigned long long bytes) {
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  before_ = limit.rlim_cur;
  // Ignored before the limit drops: SIGXFSZ would by default end the process, whereas now the
  // write fails with EFBIG.
  handlerBefore_ = std::signal(SIGXFSZ, SIG_IGN);
  // The hard limit stays, so the destructor may raise the soft one again without privileges.
  limit.rlim_cur = bytes;
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("setrlimit failed");
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = before_;
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, handlerBefore_);
}

void WriteText(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary);
  f << bytes;
}

std::string ReadText(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

LogRecorder::LogRecorder() {
  // Keep the log file out of the build folder while recording.
  SetAppFileOverride("/tmp/corvane-test-log/recorder");
  CreateDir("/tmp/corvane-test-log", 0);
  ResetLogForTests();
  AppLogMode(1, [this](const std::string& line) {
    std::string l = line;
    while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
    // Dropped so that tests can compare the whole list with their own lines.
    if (l != "Logging started") lines.push_back(l);
  });
  SetNotifyHandler([this](const std::string& text, bool) { notices.push_back(text); });
}

LogRecorder::~LogRecorder() {
  ResetLogForTests();
  // The handler captures this, so it must not outlive the recorder.
  SetNotifyHandler(nullptr);
  SetAppFileOverride("");
}

bool Logged(const LogRecorder& log, const std::string& line) {
  return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
}
