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

// Runs the jobs a few at a time (the build machine is shared); each sound has its own seeds,
// so the files are the same whatever the order. The longest jobs are listed first.
bool RunJobs(const std::vector<std::function<bool()>>& jobs) {
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++)
      if (!jobs[i]()) ok = false;
  };
  unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> workers;
  for (unsigned k = 1; k < count; ++k) workers.emplace_back(work);
  work();
  for (std::thread& t : workers) t.join();
  return ok;
}

bool Write(const std::string& path, const std::vector<float>& samples, int channels, float quality) {
  if (WriteOggVorbis(path, samples, channels, synth::kRate, quality)) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data folder> <embed folder>\n", argv[0]);
    return 2;
  }
  const std::string soundDir = std::string(argv[1]) + "/Media/Sounds";
  const std::string matchDir = std::string(argv[1]) + "/Media/Match/Sounds";
  const std::string embedDir = argv[2];
  if (!MakeDirs(soundDir) || !MakeDirs(matchDir) || !MakeDirs(embedDir)) {
    std::fprintf(stderr, "cannot make the output folders\n");
    return 1;
  }
  std::vector<std::function<bool()>> jobs;
  jobs.push_back([&] { return Write(embedDir + "/ThemeMono.ogg", RenderTheme(), 1, 0.3f); });
  for (const MatchFile& f : MatchFiles())
    jobs.push_back([&, f] { return Write(matchDir + "/" + f.name, f.render(), f.channels, f.quality); });
  jobs.push_back([&] {
    bool ok = true;
    for (const NamedSound& s : MakeInterfaceSounds()) ok = Write(soundDir + "/" + s.name, s.samples, 1, 0.5f) && ok;
    return ok;
  });
  return RunJobs(jobs) ? 0 : 1;
}
