// The log writer: off at start; when on, each line goes to "<executable without extension>.log"
// (emptied when the first line of a run is written) and to standard output.
#pragma once
#include <functional>
#include <string>

using LogCallback = std::function<void(const std::string&)>;

// 0 switches logging off (writing "Logging stopped" first when it was on); any other mode
// switches it on and writes "Logging started".
void AppLogMode(int mode, LogCallback callback = nullptr);
int AppLogModeNow();
// Flags: 1 "Error: " in front, 2 no line end, 4 also a blocking notice, kLogAlways.
void AppLog(const std::string& text, int flags = 0);
// A flag of AppLog: with logging off the line still goes to standard error, for the reason of
// a failure the player is told about.
inline constexpr int kLogAlways = 8;
// Tests: forget the open log file so the next line creates it again.
void ResetLogForTests();
