// Writes the game's sounds: the interface sounds into <data folder>/Media/Sounds/ and the menu
// theme into <embed folder>/ThemeMono.ogg.
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "ogg_writer.h"
#include "sounds.h"
#include "synth.h"

namespace {
bool MakeDirs(const std::string& path) {
  for (size_t at = 1; at <= path.size(); ++at) {
    if (at != path.size() && path[at] != '/') continue;
    std::string part = path.substr(0, at);
    struct stat st;
    if (stat(part.c_str(), &st) == 0) continue;
    if (mkdir(part.c_str(), 0755) != 0) return false;
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data folder> <embed folder>\n", argv[0]);
    return 2;
  }
  std::string soundDir = std::string(argv[1]) + "/Media/Sounds";
  std::string embedDir = argv[2];
  if (!MakeDirs(soundDir) || !MakeDirs(embedDir)) {
    std::fprintf(stderr, "cannot make the output folders\n");
    return 1;
  }
  for (const NamedSound& s : MakeInterfaceSounds()) {
    if (!WriteOggVorbis(soundDir + "/" + s.name, s.samples, 1, synth::kRate, 0.5f)) {
      std::fprintf(stderr, "cannot write %s\n", s.name.c_str());
      return 1;
    }
  }
  if (!WriteOggVorbis(embedDir + "/ThemeMono.ogg", RenderTheme(), 1, synth::kRate, 0.3f)) {
    std::fprintf(stderr, "cannot write ThemeMono.ogg\n");
    return 1;
  }
  return 0;
}
