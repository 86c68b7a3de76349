// Every kind of file the game writes, under a file-size limit the write goes past, in a child
// process set up as the game's main sets itself up: the write fails as a write does (the writer
// reports it), the process lives on, the old file stays and no temporary file is left.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "launcher/launcher.h"
#include "match/replay_file.h"
#include "menus/options_store.h"
#include "nations/profile.h"
#include "platform/files.h"
#include "platform/system.h"
#include "startup/globals.h"
#include "support/temp_dir.h"
#include "team/formation.h"

namespace {

// The writer's verdict as the child's exit status: 0 it reported failure, 1 it reported
// success, 2 it reports nothing.
int RunUnderLimit(const std::function<int()>& write) {
  const pid_t child = fork();
  if (child == 0) {
    rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
    std::signal(SIGXFSZ, SIG_DFL);   // as a shell leaves it
    IgnoreFileSizeSignal();
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(write());
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  if (WIFSIGNALED(status)) return 100 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

}  // namespace

TEST(WritesPastTheFileSizeLimit, EveryWriterFailsAsAWriteDoesAndKeepsTheOldFile) {
  TempDir dir;
  ResetStartupGlobals();
  gSaveLoc = dir.path() + "/";
  for (const char* sub : {"Settings", "Save", "Replays", "Tactics"}) CreateDir(dir / sub);
  const struct {
    const char* what;
    const char* file;   // kept as it was; "" for a new file (nothing may appear)
    std::function<int()> write;
    int verdict;
  } cases[] = {
      {"settings", "Settings/Settings.ini", [] { WriteNewIni(); return 2; }, 2},
      {"options", "Settings/Options.ini", [] { TScreen_Options::WriteNewOptionsIni(); return 2; }, 2},
      {"saved tournament", "Save/SaveFile.sav",
       [] {
         TProfile profile;
         profile.mynationid = 1;
         profile.stage = 1;
         return profile.Save() == 0 ? 1 : 0;
       },
       0},
      {"tactics", "Tactics/Custom 1.tac",
       [] {
         TFormation formation;
         formation.name = "Custom 1";
         return formation.SaveTactics() == 0 ? 1 : 0;
       },
       0},
      {"custom tactic copied at start", "",
       [&] { return CopyFile(dir / "Tactics/Custom 1.tac", dir / "Tactics/Custom 2.tac") ? 1 : 0; }, 0},
      {"replay", "", [] { return TReplay::CreateReplay(nullptr, 0, nullptr, 0, 1, 0, 0, 0, 0).empty() ? 0 : 1; }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string old = std::string("old ") + c.what;
    if (*c.file) WriteText(dir / c.file, old);
    std::vector<std::string> before;
    for (const char* sub : {"Settings", "Save", "Replays", "Tactics"})
      for (const std::string& name : ReadDir(dir / sub)) before.push_back(std::string(sub) + "/" + name);
    EXPECT_EQ(RunUnderLimit(c.write), c.verdict);
    if (*c.file) {
      EXPECT_EQ(ReadText(dir / c.file), old);
    }
    std::vector<std::string> after;
    for (const char* sub : {"Settings", "Save", "Replays", "Tactics"})
      for (const std::string& name : ReadDir(dir / sub)) after.push_back(std::string(sub) + "/" + name);
    EXPECT_EQ(after, before);
  }
  ResetStartupGlobals();
}
