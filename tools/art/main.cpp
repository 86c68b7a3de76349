// Paints the interface pictures and writes the credits text. Deterministic: the same files on
// every run. Usage: corvane_artgen <embedded folder> <interface folder> <skin buttons folder>
// <credits source>
#include <cstdio>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "pictures.h"

namespace {

// Runs a fixed list of painters and saves their canvases as PNG files, then rewrites the credits
// text. Each entry pairs a painter with the size it must produce, and a canvas of another size is
// reported and not saved. A reported failure does not stop the rest; it is counted, and the count
// decides the exit status.
struct Job {
  std::string path;
  int w, h;
  bool alpha;
  std::function<art::Canvas()> paint;
};

// One byte per character with CR LF line ends, the last line ended too.
bool WriteCredits(const std::string& source, const std::string& dest) {
  std::ifstream in(source, std::ios::binary);
  // Leaving before the destination is opened keeps an earlier credits file intact when the source
  // cannot be read.
  if (!in) return false;
  std::ofstream out(dest, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    // Without this a source that already ends its lines in CR LF would come out with CR CR LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out << line << "\r\n";
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr,
                 "usage: %s <embedded folder> <interface folder> <skin buttons folder> <credits source>\n",
                 argv[0]);
    return 2;
  }
  const std::string inc = std::string(argv[1]) + "/", ui = std::string(argv[2]) + "/";
  const std::string buttons = std::string(argv[3]) + "/";
  using namespace art;
  std::vector<Job> jobs = {
      {inc + "bg_main.png", 1440, 900, false, MenuBackground},
      {inc + "SplashFront.png", 400, 300, false, SplashFront},
      {inc + "SplashBack.png", 800, 600, true, SplashBack},
      {inc + "bg_congrats.png", 798, 529, true, Congratulations},
      {inc + "Title.png", 600, 176, true, [] { return Title(600, 176); }},
      {inc + "VivizIro.png", 25, 64, true, TournamentLogo},
      {ui + "Help.png", 600, 400, true, HelpBackdrop},
      {ui + "Star.png", 256, 256, true, StarBurst},
      {ui + "JoyDirecs.png", 128, 128, true, JoypadDirections},
      {ui + "YellowCard.png", 16, 22, true, [] { return Card(false); }},
      {ui + "SecondYellowCard.png", 22, 24, true, SecondYellow},
      {ui + "RedCard.png", 16, 22, true, [] { return Card(true); }},
      {buttons + "Controls_Key.png", 56, 48, true, KeyboardPicture},
      {buttons + "Controls_Joy.png", 56, 48, true, JoypadPicture},
  };
  // The big background on its own thread, the rest alongside it.
  auto first = std::async(std::launch::async, [&jobs] { return jobs[0].paint(); });
  std::vector<Canvas> done(jobs.size());
  // Starts at 1 because entry 0 is being painted on the other thread. The two run at the same
  // time, so painters must not write to shared state.
  for (size_t i = 1; i < jobs.size(); ++i) done[i] = jobs[i].paint();
  // Waits for the background to finish, and rethrows here if its painter threw.
  done[0] = first.get();
  int failures = 0;
  for (size_t i = 0; i < jobs.size(); ++i) {
    const Job& j = jobs[i];
    if (done[i].w != j.w || done[i].h != j.h) {
      std::fprintf(stderr, "%s: painted %dx%d, wanted %dx%d\n", j.path.c_str(), done[i].w, done[i].h, j.w, j.h);
      ++failures;
      continue;
    }
    if (!WritePng(done[i], j.path, j.alpha)) {
      std::fprintf(stderr, "cannot write %s\n", j.path.c_str());
      ++failures;
    }
  }
  if (!WriteCredits(argv[4], inc + "Credits.txt")) {
    std::fprintf(stderr, "cannot write the credits from %s\n", argv[4]);
    ++failures;
  }
  // Status 1 means at least one output failed, however many did; 2 is kept for a wrong argument
  // count.
  return failures ? 1 : 0;
}
