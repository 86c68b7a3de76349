// The folders of src/ are floors: a file includes only headers of its own floor or lower ones.
// The two drivers of the program call up by design (start-up opens the launcher and hands over to
// the shell; the shell runs the screens above the simulation and reads the options), and they
// may do so only through the entry headers listed below. Everything else that a lower floor needs moves
// down. Game code never includes SDL or GL headers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Bottom to top; the simulation's folders (with the frame driver and the runners in run/) share
// one floor and include one another.
const std::map<std::string, int> kFloor = {
    {"platform", 0},     {"core", 1},      {"nations", 2},  {"assets", 3},
    {"presentation", 4}, {"match", 4},     {"ball", 4},     {"players", 4},
    {"team", 4},         {"run", 4},       {"startup", 5},  {"shell", 6},
    {"tournament", 7},   {"keynames", 8},  {"launcher", 9}, {"menus", 10},
};

// Upward includes that are allowed: from a driver to one entry header of a higher floor.
const std::set<std::pair<std::string, std::string>> kEntries = {
    {"startup", "shell/shell.h"},         {"startup", "launcher/launcher.h"},
    {"startup", "keynames/keynames.h"},   {"startup", "menus/options_store.h"},
    {"shell", "launcher/launcher.h"},     {"shell", "menus/menu_screens.h"},
    {"shell", "menus/options_store.h"},   {"shell", "tournament/tournament_screens.h"},
};

std::string FolderOf(const std::string& path) { return path.substr(0, path.find('/')); }

// Where a quoted include lands, relative to src/: beside the including file when it names no
// folder, starts with "." or ".." or lies there (the compiler looks beside the file first),
// else under src/, with every "." and ".." resolved. Starts with ".." when it leaves src/.
std::string Resolve(const std::string& file, const std::string& header, bool besideFile) {
  const bool relative = header.find('/') == std::string::npos || header.rfind("./", 0) == 0 ||
                        header.rfind("../", 0) == 0 || besideFile;
  const fs::path from = relative ? fs::path(file).parent_path() / header : fs::path(header);
  return from.lexically_normal().generic_string();
}

// Why the include of `header` (as written between the quotes) from `file` (relative to src/)
// breaks the order; empty when it keeps it. main.cpp stands above every floor. besideFile: a
// file of that name lies in the including file's folder.
std::string Violation(const std::string& file, const std::string& header, bool besideFile = false) {
  if (file.find('/') == std::string::npos) return "";
  const std::string from = FolderOf(file);
  const auto fromFloor = kFloor.find(from);
  if (fromFloor == kFloor.end()) return "folder src/" + from + "/ has no floor";
  const std::string target = Resolve(file, header, besideFile);
  if (target.rfind("..", 0) == 0) return header + " lies outside src/";
  const auto toFloor = kFloor.find(FolderOf(target));
  if (toFloor == kFloor.end()) return "";   // not a game folder (generated files, tests)
  if (toFloor->second <= fromFloor->second) return "";
  if (kEntries.count({from, target}) != 0) return "";
  return from + " (floor " + std::to_string(fromFloor->second) + ") includes " + target +
         " (floor " + std::to_string(toFloor->second) + ")";
}

// SDL and GL belong to the platform layer.
bool MachineHeader(const std::string& header) {
  static const std::regex machine(R"(^(SDL2?/|SDL[_.]|GL/|GLES|KHR/|EGL/|epoxy/))");
  return std::regex_search(header, machine);
}

struct Include {
  std::string header;
  bool angled;
  int line;
};

std::vector<Include> IncludesOf(const fs::path& path) {
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> found;
  std::ifstream in(path);
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    std::smatch m;
    if (text.find("include") == std::string::npos) continue;   // the regex is slow
    if (std::regex_search(text, m, include)) found.push_back({m[2], m[1] == "<", line});
  }
  return found;
}

TEST(IncludeOrder, CheckerJudgesEachKindOfInclude) {
  struct Case {
    const char* file;
    const char* header;
    bool ok;
  };
  const Case cases[] = {
      {"core/settings.cpp", "platform/files.h", true},         // downward
      {"core/settings.cpp", "core/folders.h", true},           // own floor
      {"core/settings.cpp", "startup/globals.h", false},       // upward
      {"core/screen_message.cpp", "shell/shell.h", false},
      {"platform/gui/gui.h", "core/maths.h", false},
      {"match/engine.cpp", "ball/ball.h", true},               // the simulation's floor
      {"ball/ball.cpp", "presentation/pitch.h", true},
      {"presentation/kit.cpp", "nations/nation.h", true},      // nations lie below it
      {"nations/nation.cpp", "match/engine_match.h", false},
      {"match/engine_match.cpp", "shell/shell.h", false},      // it never reaches a driver
      {"match/radar.cpp", "menus/options_store.h", false},     // nor the options or launcher
      {"presentation/pitch.cpp", "launcher/launcher.h", false},
      {"team/club.cpp", "tournament/tactics_screen.h", false},
      {"run/headless_match.cpp", "match/engine_match.h", true},   // the runners' floor
      {"run/headless_match.cpp", "menus/options_store.h", false},  // knows no option store
      {"run/engine_steps.cpp", "shell/shell.h", false},
      {"shell/main_loop.cpp", "match/joy.h", true},            // a driver drives it from above
      {"shell/main_loop.cpp", "menus/menu_screens.h", true},   // a driver's entry header
      {"shell/main_loop.cpp", "menus/title_screen.h", false},  // but no other header there
      {"core/drawing.cpp", "menus/options_store.h", false},    // entries are per folder
      {"menus/options_store.cpp", "keynames/keynames.h", true},
      {"menus/options_store.cpp", "launcher/launcher.h", true},
      {"keynames/keynames.cpp", "launcher/launcher.h", false},
      {"platform/gui/gui_core.cpp", "gui_internal.h", true},   // same folder, no path
      {"main.cpp", "launcher/launcher.h", true},
      {"newfolder/x.cpp", "platform/log.h", false},            // a folder without a floor
      {"core/drawing.cpp", "../menus/x.h", false},             // ".." resolved first
      {"core/drawing.cpp", "./../menus/x.h", false},
      {"core/drawing.cpp", "core/../menus/x.h", false},
      {"shell/main_loop.cpp", "../menus/menu_screens.h", true},   // an entry header, reached by ".."
      {"match/radar.cpp", "../core/maths.h", true},
      {"platform/gui/gui_core.cpp", "../graphics.h", true},
      {"platform/gui/gui_core.cpp", "../../menus/x.h", false},
      {"core/drawing.cpp", "../../outside.h", false},          // out of src/ altogether
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " -> " + c.header);
    EXPECT_EQ(Violation(c.file, c.header).empty(), c.ok) << Violation(c.file, c.header);
  }
  EXPECT_TRUE(MachineHeader("SDL2/SDL.h"));
  EXPECT_TRUE(MachineHeader("SDL.h"));
  EXPECT_TRUE(MachineHeader("GL/gl.h"));
  EXPECT_FALSE(MachineHeader("string"));
  EXPECT_FALSE(MachineHeader("gtest/gtest.h"));
}

TEST(IncludeOrder, EveryIncludeOfTheSourcesKeepsTheFloors) {
  const fs::path src = fs::path(CORVANE_SOURCE_DIR) / "src";
  ASSERT_TRUE(fs::is_directory(src));
  int files = 0;
  std::vector<std::string> faults;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    ++files;
    const std::string file = fs::relative(entry.path(), src).generic_string();
    for (const Include& inc : IncludesOf(entry.path())) {
      const std::string where = file + ":" + std::to_string(inc.line) + ": ";
      if (inc.angled) {
        if (FolderOf(file) != "platform" && MachineHeader(inc.header)) {
          faults.push_back(where + "game code includes <" + inc.header + ">");
        }
        continue;
      }
      const bool beside = fs::exists(entry.path().parent_path() / inc.header);
      const std::string why = Violation(file, inc.header, beside);
      if (!why.empty()) faults.push_back(where + why);
    }
  }
  EXPECT_GT(files, 50);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
