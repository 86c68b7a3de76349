// The programs a shell script calls, read from its text without running it: a small reader of
// bash's grammar (words, quotes, pipes and lists, command substitutions, subshells, case
// patterns, functions, redirections, here-documents, and the commands that run another:
// exec, env, timeout, setsid, xvfb-run, ...), enough for the project's own scripts. A command
// given by a variable ("$sim" --seed 1) cannot be known and is left out.
#pragma once
#include <set>
#include <string>
#include <vector>

struct TShellCommand {
  std::string name;   // as written, or the last part of a path (/usr/bin/env -> env)
  int line = 0;       // 1 on the first line
};

struct TShellScript {
  std::vector<TShellCommand> commands;   // in the order they appear
  std::set<std::string> functions;       // the functions the script defines
};

TShellScript ReadShellCommands(const std::string& text);
