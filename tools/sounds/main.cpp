// Writes the game's sounds: the interface sounds into <data folder>/Media/Sounds/, the match
// sounds into <data folder>/Media/Match/Sounds/ and the menu theme into
// <embed folder>/ThemeMono.ogg.
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "match_sounds.h"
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

struct MatchFile {
  std::string name;
  int channels;
  float quality;   // noise costs bits: the crowd and the rain are encoded a little lower
  std::function<std::vector<float>()> render;
};

std::vector<MatchFile> MatchFiles() {
  std::vector<MatchFile> files = {
      {"Whistle.ogg", 1, 0.5f, Whistle},
      {"WhistleFinal.ogg", 1, 0.5f, WhistleFinal},
      {"CrowdAmbience.ogg", 2, 0.3f, CrowdAmbience},
      {"CrowdHorns.ogg", 2, 0.3f, CrowdHorns},
  };
  for (int i = 1; i <= 8; ++i)
    files.push_back({"CrowdChant" + std::to_string(i) + ".ogg", 2, 0.3f, [i] { return CrowdChant(i); }});
  std::vector<MatchFile> more = {
      {"CrowdGoal.ogg", 2, 0.3f, CrowdGoal},
      {"CrowdOh.ogg", 2, 0.3f, CrowdOh},
      {"CrowdBoo.ogg", 2, 0.3f, CrowdBoo},
      {"Bounce.ogg", 1, 0.5f, Bounce},
      {"Kick.ogg", 1, 0.5f, Kick},
      {"Post.ogg", 1, 0.5f, Post},
      {"Slide.ogg", 1, 0.4f, Slide},
      {"Oof.ogg", 1, 0.4f, Oof},
      {"Rain.ogg", 2, 0.2f, Rain},
  };
  files.insert(files.end(), more.begin(), more.end());
  return files;
}

// Renders and encodes the match sounds a few at a time; each has its own seeds, so the
// files are the same whatever the order.
bool WriteMatchSounds(const std::string& dir) {
  const std::vector<MatchFile> files = MatchFiles();
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  auto work = [&] {
    for (size_t i = next++; i < files.size(); i = next++) {
      const MatchFile& f = files[i];
      if (!WriteOggVorbis(dir + "/" + f.name, f.render(), f.channels, synth::kRate, f.quality)) {
        std::fprintf(stderr, "cannot write %s\n", f.name.c_str());
        ok = false;
      }
    }
  };
  unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> workers;
  for (unsigned k = 1; k < count; ++k) workers.emplace_back(work);
  work();
  for (std::thread& t : workers) t.join();
  return ok;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data folder> <embed folder>\n", argv[0]);
    return 2;
  }
  std::string soundDir = std::string(argv[1]) + "/Media/Sounds";
  std::string matchDir = std::string(argv[1]) + "/Media/Match/Sounds";
  std::string embedDir = argv[2];
  if (!MakeDirs(soundDir) || !MakeDirs(matchDir) || !MakeDirs(embedDir)) {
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
  if (!WriteMatchSounds(matchDir)) return 1;
  return 0;
}
