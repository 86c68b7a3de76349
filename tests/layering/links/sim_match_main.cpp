// A short computer-against-computer match played with the simulation library alone: no shell,
// menus, launcher or tournament screens are linked. The headless runner steps it through the
// frame driver on the headless backend and the fake clock, with the settings it is given.
// Exit code 0 when the match left the tunnel and its clock ran.
#include <cstdio>
#include <filesystem>
#include <string>

#include "match/engine_match.h"
#include "run/headless_match.h"

namespace {

int Fail(const std::string& why) {
  std::fprintf(stderr, "sim_match: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: sim_match DATA_FOLDER SAVE_FOLDER");
  std::filesystem::create_directories(argv[2]);
  THeadlessMatchOptions o;
  o.seed = 7;
  o.appLoc = std::string(argv[1]) + "/";
  o.saveLoc = std::string(argv[2]) + "/";
  o.render = false;
  // Twenty seconds of play: ten minutes of a three-minute match.
  o.stopAfterMs = 20000;
  const THeadlessMatchResult r = RunHeadlessMatch(o);
  if (!r.error.empty()) return Fail(r.error);
  std::printf("sim_match: state %d, minute %d\n", r.finalState, r.matchmin);
  if (r.finalState == kStateTunnel) return Fail("the match never left the tunnel");
  if (r.matchmin < 1) return Fail("the match clock did not run");
  return 0;
}
