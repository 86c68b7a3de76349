// Every program the project's scripts call is on a fresh Debian 12 machine once
// `scripts/deps.sh test` has run: part of the base system, or brought by a package that deps.sh
// installs (the table below says which). A script that starts calling something new fails
// here by name, not on the first machine that lacks it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "scripts/shell_commands.h"

namespace {

namespace fs = std::filesystem;

// Programs outside the base system, and the package in deps.sh's lists that brings each.
const std::map<std::string, std::string> kPackageOf = {
    {"xdotool", "xdotool"},     {"xwininfo", "x11-utils"},   {"xvfb-run", "xvfb"},
    {"Xvfb", "xvfb"},           {"xauth", "xauth"},          {"bc", "bc"},
    {"cmake", "cmake"},         {"ctest", "cmake"},          {"pkg-config", "pkg-config"},
    {"make", "build-essential"}, {"gcc", "build-essential"}, {"g++", "build-essential"},
    {"clang", "clang"},         {"clang++", "clang"},
    // binutils, which build-essential brings
    {"nm", "build-essential"},  {"c++filt", "build-essential"},
};

// The shell's own commands and keywords that read like programs.
const std::set<std::string> kBuiltins = {
    ".", ":", "[", "alias", "bg", "break", "builtin", "cd", "command", "continue", "declare",
    "echo", "eval", "exec", "exit", "export", "false", "fg", "getopts", "hash", "jobs", "kill",
    "let", "local", "mapfile", "printf", "pushd", "popd", "pwd", "read", "readarray", "readonly",
    "return", "set", "shift", "shopt", "source", "test", "trap", "true", "type", "typeset",
    "ulimit", "umask", "unalias", "unset", "wait",
};

// Programs of Debian's required packages, on every Debian 12 system (even a minimal one):
// coreutils, util-linux, findutils, diffutils, grep, sed, mawk, gzip, tar, debianutils, bash,
// dash, libc-bin, dpkg and apt.
const std::set<std::string> kBase = {
    "awk", "base64", "basename", "bash", "cat", "chmod", "chown", "cksum", "cmp", "comm", "cp",
    "csplit", "cut", "date", "dd", "df", "diff", "dirname", "du", "env", "expand", "expr",
    "factor", "find", "flock", "fmt", "fold", "getconf", "getopt", "grep", "gzip", "head",
    "hostname", "id", "install", "join", "ln", "logname", "ls", "md5sum", "mkdir", "mkfifo",
    "mktemp", "mountpoint", "mv", "nice", "nl", "nohup", "nproc", "numfmt", "od", "paste",
    "pathchk", "printenv", "readlink", "realpath", "rm", "rmdir", "runuser", "sed", "seq",
    "setsid", "sh", "sha1sum", "sha256sum", "shuf", "sleep", "sort", "split", "stat", "stdbuf",
    "sum", "sync", "tac", "tail", "tar", "tee", "tempfile", "timeout", "touch", "tr", "truncate",
    "tsort", "tty", "uname", "unexpand", "uniq", "unlink", "wc", "which", "whoami", "xargs",
    "yes", "zcat", "apt-get", "apt-cache", "dpkg", "dpkg-query", "ldd",
};

// Called only where deps.sh itself cannot help: sudo, which deps.sh uses when it is not run as
// root, and which it names when missing.
const std::set<std::string> kNotInstallable = {"sudo"};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The packages of one list in deps.sh: the words of "name=( ... )", comments left out.
std::set<std::string> DepsList(const std::string& deps, const std::string& name) {
  std::set<std::string> packages;
  const size_t start = deps.find("\n" + name + "=(");
  if (start == std::string::npos) return packages;
  const size_t end = deps.find(')', start);
  std::istringstream lines(deps.substr(start + name.size() + 3, end - start - name.size() - 3));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    for (std::string word; words >> word;) packages.insert(word);
  }
  return packages;
}

// The functions of the project's shell helpers, by file name (game_display.sh: hold_display, report_game, ...).
using THelpers = std::map<std::string, std::set<std::string>>;

// The functions a script gets from the helpers it sources: a line "source <path>/<name>" or
// ". <path>/<name>", the name being a helper's file name.
std::set<std::string> SourcedFunctions(const std::string& text, const THelpers& helpers) {
  std::set<std::string> functions;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || (first != "source" && first != ".")) continue;
    std::string path;
    std::getline(words, path);
    path.erase(std::remove(path.begin(), path.end(), '"'), path.end());
    path.erase(0, path.find_first_not_of(' '));
    const auto helper = helpers.find(path.substr(path.rfind('/') + 1));
    if (helper != helpers.end()) functions.insert(helper->second.begin(), helper->second.end());
  }
  return functions;
}

// What is wrong with the programs one script calls, one line each; empty when nothing is.
std::vector<std::string> Uncovered(const std::string& script, const std::string& text,
                                   const std::set<std::string>& installed,
                                   const THelpers& helpers = {}) {
  std::vector<std::string> faults;
  const TShellScript read = ReadShellCommands(text);
  const std::set<std::string> sourced = SourcedFunctions(text, helpers);
  for (const TShellCommand& c : read.commands) {
    if (kBuiltins.count(c.name) || kBase.count(c.name) || read.functions.count(c.name) ||
        sourced.count(c.name) || kNotInstallable.count(c.name)) {
      continue;
    }
    const std::string at = script + ":" + std::to_string(c.line) + " calls " + c.name;
    const auto package = kPackageOf.find(c.name);
    if (package == kPackageOf.end()) {
      faults.push_back(at + ", a program this check does not know: add it and its Debian package "
                            "to the table in tests/scripts/script_programs_test.cpp, and the "
                            "package to the test list of scripts/deps.sh");
    } else if (!installed.count(package->second)) {
      faults.push_back(at + ", from the package " + package->second +
                       ", which `scripts/deps.sh test` does not install");
    }
  }
  return faults;
}

bool ShellScript(const fs::path& path) {
  if (path.extension() == ".sh") return true;
  std::ifstream in(path);
  std::string first;
  std::getline(in, first);
  return first.rfind("#!", 0) == 0 && first.find("sh") != std::string::npos;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string all;
  for (const std::string& w : words) all += (all.empty() ? "" : " ") + w;
  return all;
}

}  // namespace

TEST(ShellCommands, ReadsTheProgramsAScriptCalls) {
  struct Case {
    const char* script;
    const char* commands;    // in order, as read
    const char* functions;
  } cases[] = {
      {"grep -q x file | sort -n && wc -l || head; tail &\nuniq", "grep sort wc head tail uniq",
       ""},
      {"out=$(xdotool search --name 'a|b' 2>/dev/null | head -n 1)", "xdotool head", ""},
      {"echo \"usage: $0 play|test; $(date +%s)\" >&2", "echo date", ""},
      {"awk '{print ($14 + $15) / t}' \"/proc/$pid/stat\"", "awk", ""},
      {"x=$(( ($(date +%s%N) - start) / 1000 ))\nfor ((i = 0; i < 3; i++)); do sleep 1; done",
       "date sleep", ""},
      {"while ((SECONDS < deadline)); do\n  kill -0 \"$pid\" 2>/dev/null || break\ndone",
       "kill break", ""},
      {"exec xvfb-run -a -s \"-screen 0 1x1x24\" ctest -j\"$(nproc)\" \"$@\"",
       "exec xvfb-run ctest nproc", ""},
      {"(cd /tmp && HOME=$h timeout -k 5 8 \"$exe\" </dev/null) 2>/dev/null", "cd timeout", ""},
      {"if timeout 10 xwininfo -root | grep -q x; then :; fi", "timeout xwininfo grep :", ""},
      {"env -u DISPLAY A=1 setsid -w bc -l </dev/null", "env setsid bc", ""},
      {"command -v xdotool >/dev/null || fail \"no xdotool\"", "command xdotool fail", ""},
      {"\"$sim\" --seed 1 | grep x\n$sudo apt-get update", "grep", ""},
      {"/usr/bin/md5sum a\n./tools/run.sh b\n\"$here/x.sh\"", "md5sum", ""},
      {"case \"$1\" in\n  play) cmake .. ;;\n  a|b) ctest ;;\n"
       "  *) echo \"usage: x|y\" >&2; exit 2 ;;\nesac\ntac f",
       "cmake ctest echo exit tac", ""},
      {"play=(\n  build-essential cmake # the compiler\n  xvfb\n)\nls \"${play[@]}\"", "ls", ""},
      {"fail() { echo \"FAIL: $*\"; exit 1; }\nfunction run {\n  date\n}\nrun; fail x",
       "echo exit date run fail", "fail run"},
      {"trap '[ -n \"$pid\" ] && kill -9 \"$pid\"; rm -rf \"$w\"' EXIT", "trap [ kill rm", ""},
      {"read -r a b < <(sed -n 's/x/y/p' <<<\"$out\")\ndiff -u a <(cat b) | sed \"s|x|y|\"",
       "read sed diff cat sed", ""},
      {"cat <<EOF\nnot a command | here\nEOF\nbasename x", "cat basename", ""},
      {"[[ -n $x && -z $y ]] && echo ok\n{ sleep 1; stat x; } 2>&1", "echo sleep stat", ""},
      {"a=1 b=\"$(id -u)\"\nlocal v=`uname -r`\nx=\"# not a comment\" # a comment: ls",
       "id local uname", ""},
      {"echo a \\\n  b | \\\n  tee c", "echo tee", ""},
      {"exec {fd}> >(exec xdotool - >out)\nexec {fd}>&-\n{ date; }",
       "exec exec xdotool exec date", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const TShellScript read = ReadShellCommands(c.script);
    std::vector<std::string> names;
    for (const TShellCommand& command : read.commands) names.push_back(command.name);
    EXPECT_EQ(Joined(names), c.commands);
    EXPECT_EQ(Joined({read.functions.begin(), read.functions.end()}), c.functions);
  }
}

TEST(ShellCommands, NamesTheLineOfEachCall) {
  const TShellScript read =
      ReadShellCommands("a=1\n\n# ls\nx=$(\n  date)\necho \"two\nlines\" && wc\n");
  ASSERT_EQ(read.commands.size(), 3u);
  EXPECT_EQ(read.commands[0].line, 5);   // date
  EXPECT_EQ(read.commands[1].line, 6);   // echo
  EXPECT_EQ(read.commands[2].line, 7);   // wc, after the quoted line end
}

TEST(ScriptPrograms, TheCheckNamesWhatIsNotInstalled) {
  const std::set<std::string> installed = {"xvfb", "bc"};
  const THelpers helpers = {{"report.sh", {"report_game"}}};
  struct Case {
    const char* script;
    const char* fault;   // a part of the one fault expected, or "" for none
  } cases[] = {
      {"xvfb-run -a ctest",
       "calls ctest, from the package cmake, which `scripts/deps.sh test` does not install"},
      {"x=$(xdotool search --name a 2>/dev/null)",
       "t.sh:1 calls xdotool, from the package xdotool"},
      {"\n\njq .a file", "t.sh:3 calls jq, a program this check does not know"},
      {"bc -l; sort; [ -x y ]; sudo apt-get install z", ""},
      {"jq() { :; }\njq", ""},
      // A helper's function, known only where the helper is sourced.
      {"source \"$(dirname \"$0\")/../support/report.sh\"\nreport_game 1 out", ""},
      {". lib/report.sh\nreport_game 1 out", ""},
      {"source lib/other.sh\nreport_game 1 out",
       "t.sh:2 calls report_game, a program this check does not know"},
      {"report_game 1 out", "t.sh:1 calls report_game, a program this check does not know"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const std::vector<std::string> faults = Uncovered("t.sh", c.script, installed, helpers);
    if (*c.fault == '\0') {
      EXPECT_TRUE(faults.empty()) << Joined(faults);
    } else {
      ASSERT_EQ(faults.size(), 1u) << Joined(faults);
      EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
  }
}

TEST(ScriptPrograms, DepsInstallsEveryProgramTheScriptsCall) {
  const fs::path root = CORVANE_SOURCE_DIR;
  const std::string deps = ReadAll(root / "scripts/deps.sh");
  std::set<std::string> installed = DepsList(deps, "play");
  const std::set<std::string> test = DepsList(deps, "test");
  ASSERT_FALSE(installed.empty()) << "no play=( ... ) list in scripts/deps.sh";
  ASSERT_FALSE(test.empty()) << "no test=( ... ) list in scripts/deps.sh";
  installed.insert(test.begin(), test.end());

  std::vector<fs::path> paths;
  THelpers helpers;
  for (const char* folder : {"tests", "bench", "scripts", ".ci"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || !ShellScript(entry.path())) continue;
      paths.push_back(entry.path());
      helpers[entry.path().filename().string()] = ReadShellCommands(ReadAll(entry.path())).functions;
    }
  }
  const int scripts = static_cast<int>(paths.size());
  for (const fs::path& path : paths) {
    const std::string name = fs::relative(path, root).string();
    for (const std::string& fault : Uncovered(name, ReadAll(path), installed, helpers)) {
      ADD_FAILURE() << fault;
    }
  }
  EXPECT_GE(scripts, 10) << "the scripts were not found under " << root;
}
