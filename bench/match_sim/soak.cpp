// The soak: 100 headless matches in one process with varied seeds, nations, difficulties,
// lengths, rain and drawing, built with the sanitizers by the test command. It fails when a
// match fails to run or to end, or when memory after the last match is more than 10% above
// what it was after the first: the blocks the game holds under AddressSanitizer, resident
// memory without it. Under the sanitizer resident memory also carries the sanitizer's own
// shadow of every heap page ever used and its records of where blocks were made, which creep
// up for as long as the heap's blocks move around; it is printed, with its growth, but not
// judged there.
//
//   match_soak [--matches N] [--data DIR]
#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "run/headless_match.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer runtime's count of live heap bytes, and its counterpart of malloc_trim (its
// public interface; Debian ships the runtime without the header).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" void __sanitizer_purge_allocator();
#endif

namespace {

const char* const kNations[] = {"BRA", "CRO", "USA", "CMR", "ESP", "URU", "SEN", "AUS",
                                "GER", "COL", "KOR", "NGA", "ARG", "SUI", "ECU", "SCO",
                                "FRA", "MEX", "DEN", "GRE", "NED", "CHI", "SWE", "IRN",
                                "POR", "ITA", "POL", "UKR", "BEL", "ENG", "JPN", "CIV"};
constexpr int kNationCount = 32;

// Resident memory now, in MB (the second field of /proc/self/statm, in pages). Free heap
// pages go back to the system first: the C library's allocator raises its threshold for
// mapping large blocks once one is freed, so from the second match on it keeps the freed
// sprite sheets for reuse (some 50 MB), which would hide or fake growth of what is held.
// Under AddressSanitizer freed blocks wait in its quarantine (up to 256 MB) before they can be
// reused: it is emptied and its pages handed back likewise.
double ResidentMb() {
#ifdef __SANITIZE_ADDRESS__
  __sanitizer_purge_allocator();
#endif
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

// Under AddressSanitizer the blocks the game holds, in MB, beside the resident figure, which
// also carries the sanitizer's own records (its store of allocation stacks only grows); -1
// without it.
double HeldMb() {
#ifdef __SANITIZE_ADDRESS__
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
#else
  return -1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  int matches = 100;
  std::string data = CORVANE_MATCH_SIM_DATA;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--matches") matches = std::atoi(argv[i + 1]);
    else if (arg == "--data") data = argv[i + 1];
  }
  if (matches < 1) matches = 1;
  if (!data.empty() && data.back() != '/') data += '/';
  std::error_code ec;
  const std::filesystem::path save =
      std::filesystem::temp_directory_path(ec) /
      ("corvane_match_soak_" + std::to_string(static_cast<long>(getpid())));
  std::filesystem::create_directories(save, ec);

  static const int kMinutes[] = {3, 5, 7};
  double first = 0, last = 0, heldFirst = 0, heldLast = 0;
  int failures = 0;
  for (int i = 0; i < matches; ++i) {
    THeadlessMatchOptions o;
    o.seed = 1000 + i * 7919;
    o.home = kNations[i % kNationCount];
    o.away = kNations[(i * 5 + 3) % kNationCount];
    if (o.away == o.home) o.away = kNations[(i + 1) % kNationCount];
    o.settings.difficulty = i % 3 + 1;
    o.settings.matchlength = kMinutes[(i / 3) % 3];
    o.rain = i % 4 == 0 ? 1 : i % 4 == 2 ? 0 : -1;
    o.render = i % 2 == 1;
    o.appLoc = data;
    o.saveLoc = save.string() + "/";
    const THeadlessMatchResult r = RunHeadlessMatch(o);
    std::string line = "match " + std::to_string(i + 1) + ": " + o.home + "-" + o.away +
                       " seed " + std::to_string(o.seed) + " d" + std::to_string(o.settings.difficulty) +
                       " " + std::to_string(o.settings.matchlength) + "min: ";
    if (!r.error.empty() || !r.ended) {
      ++failures;
      line += r.error.empty() ? "did not end" : r.error;
    } else {
      line += std::to_string(r.score1) + "-" + std::to_string(r.score2);
    }
    const double rss = ResidentMb();
    const double held = HeldMb();
    if (i == 0) {
      first = rss;
      heldFirst = held;
    }
    last = rss;
    heldLast = held;
    std::printf("%s, resident %.1f MB", line.c_str(), rss);
    if (held >= 0) std::printf(", held %.1f MB", held);
    std::printf("\n");
    std::fflush(stdout);
  }
  std::filesystem::remove_all(save, ec);
  std::printf("resident_after_first_mb: %.1f\n", first);
  std::printf("resident_after_last_mb: %.1f\n", last);
  if (heldFirst >= 0) {
    std::printf("held_after_first_mb: %.1f\n", heldFirst);
    std::printf("held_after_last_mb: %.1f\n", heldLast);
  }
  std::printf("resident_growth_percent: %.1f\n", first > 0 ? (last / first - 1) * 100 : 0.0);
  std::printf("failed_matches: %d\n", failures);
  bool grew = false;
  if (heldFirst >= 0) {
    grew = heldLast > heldFirst * 1.10;
    if (grew) std::printf("the game's heap grew by more than 10%%\n");
  } else {
    grew = last > first * 1.10;
    if (grew) std::printf("resident memory grew by more than 10%%\n");
  }
  return failures == 0 && !grew ? 0 : 1;
}
