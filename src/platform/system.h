// Process-level services: clock, random numbers, the executable's path, the application title,
// the documents folder, notices and ending the program. Tests replace the clock, the notice and
// the end of the program through the hooks below.
#pragma once
#include <functional>
#include <stdexcept>
#include <string>

// ---- clock ----
// Milliseconds from a monotonic clock, as a 32-bit int that may wrap; take differences.
int MilliSecs();
// Test clock: while on, MilliSecs answers the fake value, which only tests move.
// later - earlier, correct across the clock's wrap-around (no signed overflow).
inline int ClockDiff(int later, int earlier) {
  return static_cast<int>(static_cast<unsigned>(later) - static_cast<unsigned>(earlier));
}
void UseFakeClock(bool on, int start = 0);
void SetFakeMilliSecs(int ms);
void AdvanceFakeClock(int ms);
// Called whenever code waits for time to pass (Delay); with the fake clock it advances it.
void Delay(int ms);

// ---- random numbers: Park-Miller, multiplier 48271 ----
void SeedRnd(int seed);
int RndSeed();
double RndDouble();                    // 0 <= r < 1
int Rand(int minValue, int maxValue = 1);  // both bounds included, either order
double Rnd(double minValue = 1, double maxValue = 0);
// Tests: while a script is set, Rand asks it for each draw (bounds in ascending order; an
// answer outside them is held to them) and leaves the generator untouched. Null ends it.
void ScriptRand(std::function<int(int lo, int hi)> script);

// ---- application ----
extern std::string AppTitle;
// Full path of the running executable.
std::string AppFile();
void SetAppFileOverride(const std::string& path);   // tests: pretend to be another executable
std::string StripDir(const std::string& path);      // the text after the last slash
std::string StripExt(const std::string& path);      // without its extension
// The user's documents folder without a final slash or doubled slashes: the last
// XDG_DOCUMENTS_DIR of the XDG user-dirs file (its bytes as they stand) unless that is the home
// folder or the root, else $HOME/Documents; made when no folder has exactly that name, and named
// even when it could not be made; empty when there is no home folder.
std::string GetUserDocumentsDir();

// Debugger output only.
void DebugLog(const std::string& text);

// ---- notices and the end of the program ----
// Blocking notice; serious = 1 shows it as an error. Always written to standard error, then
// handed to the handler: the window layer installs a dialog; tests install a recorder.
void Notify(const std::string& text, int serious = 0);
using NotifyHandler = std::function<void(const std::string&, bool)>;
NotifyHandler SetNotifyHandler(NotifyHandler handler);

// Thrown instead of exiting while tests have asked for it.
struct ProgramEnded : std::runtime_error {
  int status;
  explicit ProgramEnded(int s) : std::runtime_error("program ended"), status(s) {}
};
// Ends the process at once with the status (tests: throws ProgramEnded).
[[noreturn]] void EndProgram(int status = 0);
// A fatal error: the text on standard error, then the end with status -1.
[[noreturn]] void RuntimeError(const std::string& text);
void SetEndProgramThrows(bool on);

// Lets a write past the file-size limit (ulimit -f) fail as a write to a full disk does instead
// of ending the process, ours and the libraries' alike. Called first thing in main.
void IgnoreFileSizeSignal();

// Makes the folder holding "<name>.app" current when the executable lies in
// "<name>.app/Contents/MacOS/", so the game finds its data wherever it is started from.
void EnterBundleFolder();
