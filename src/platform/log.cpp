/*
 * Keeps one process-wide mode, callback and lazily opened file; a line that passes the mode check
 * goes to the file, standard output and the callback, in that order.
 */
#include "platform/log.h"

#include <cstdio>

#include "platform/system.h"
#include "platform/text.h"

namespace {
int gMode = 0;
LogCallback gCallback;
FILE* gFile = nullptr;
}  // namespace

void AppLogMode(int mode, LogCallback callback) {
  // Written before the mode changes, since AppLog drops ordinary lines once gMode is 0; the old
  // callback still receives this one.
  if (mode == 0) AppLog("Logging stopped");
  gMode = mode;
  gCallback = std::move(callback);
  if (mode != 0) AppLog("Logging started");
}

int AppLogModeNow() { return gMode; }

void AppLog(const std::string& text, int flags) {
  if (gMode == 0) {
    if (flags & kLogAlways) {
      std::fprintf(stderr, "%s\n", text.c_str());
      std::fflush(stderr);
    }
    return;
  }
  if (!gFile) gFile = std::fopen((StripExt(AppFile()) + ".log").c_str(), "wb");
  if (flags & 4) Notify(text, flags & 1);
  std::string line = (flags & 1) ? "Error: " + text : text;
  if (!(flags & 2)) line += "\r\n";
  std::string bytes = ToLatin1(line);
  if (gFile) {
    std::fwrite(bytes.data(), 1, bytes.size(), gFile);
    std::fflush(gFile);
  }
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
  // The callback gets the UTF-8 line, not the Latin-1 bytes written above.
  if (gCallback) gCallback(line);
}

void ResetLogForTests() {
  if (gFile) std::fclose(gFile);
  gFile = nullptr;
  gMode = 0;
  gCallback = nullptr;
}
