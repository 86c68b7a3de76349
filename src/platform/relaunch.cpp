#include "platform/relaunch.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/system.h"

namespace {

RelaunchHook gHook;

// The arguments this process was started with, argv[0] included.
std::vector<std::string> OwnArguments() {
  std::ifstream f("/proc/self/cmdline", std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find('\0', start);
    if (end == std::string::npos) end = all.size();
    args.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return args;
}

}  // namespace

RelaunchHook SetRelaunchHook(RelaunchHook hook) {
  RelaunchHook old = std::move(gHook);
  gHook = std::move(hook);
  return old;
}

bool RelaunchSelf() {
  // Only the executable's own absolute path: never a name looked up in PATH or a shell.
  const std::string path = AppFile();
  if (path.empty() || path[0] != '/') return false;
  std::vector<std::string> args = OwnArguments();
  if (args.empty()) args.push_back(path);
  if (gHook) return gHook(path, args);

  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::fflush(stdout);
  std::fflush(stderr);
  ::execv(path.c_str(), argv.data());
  return false;   // execv only returns on failure
}
