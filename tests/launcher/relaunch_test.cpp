// Starting the executable again: only its absolute path is executed, with this process's own
// arguments, and a failure comes back to the caller.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/relaunch.h"
#include "platform/system.h"

namespace {

// Runs RelaunchSelf in a child process pretending to be `exe` (never this test program, which
// would start itself again); the child's exit status, or 99 when RelaunchSelf came back.
int RelaunchInChild(const std::string& exe) {
  if (exe.empty()) return -2;
  const pid_t pid = fork();
  if (pid == 0) {
    SetAppFileOverride(exe);
    RelaunchSelf();
    _exit(99);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(Relaunch, ExecutesTheAbsolutePathOnly) {
  EXPECT_EQ(RelaunchInChild("/bin/true"), 0);    // replaced by the program: its status
  EXPECT_EQ(RelaunchInChild("/bin/false"), 1);
  EXPECT_EQ(RelaunchInChild("true"), 99);        // never looked up in PATH
  EXPECT_EQ(RelaunchInChild("/no/such/program"), 99);
}

TEST(Relaunch, HookReceivesThePathAndThisProcesssArguments) {
  std::string path;
  std::vector<std::string> args;
  SetRelaunchHook([&](const std::string& p, const std::vector<std::string>& a) {
    path = p;
    args = a;
    return false;
  });
  SetAppFileOverride("/opt/corvane/Corvane.app/Contents/MacOS/Corvane");
  EXPECT_FALSE(RelaunchSelf());
  SetAppFileOverride("");
  SetRelaunchHook(nullptr);
  EXPECT_EQ(path, "/opt/corvane/Corvane.app/Contents/MacOS/Corvane");
  ASSERT_FALSE(args.empty());
  EXPECT_NE(args[0].find("launcher_tests"), std::string::npos);   // argv[0] as started
}
