// The text form of the tournament data files: sections of comma-separated records between a
// header line and an end line "//", no quoting. Shared by the nations and fixtures readers and
// writers and by the saved tournament.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"

// A section's end line.
inline constexpr const char* SECTION_END = "//";

// One line of "one byte per character" text: LF ends it, CR is dropped. A line longer than
// MAX_DATA_LINE bytes keeps its first MAX_DATA_LINE bytes; the rest is skipped, so a damaged
// file cannot make the reader hold a huge line.
inline constexpr size_t MAX_DATA_LINE = kMaxTextLine;
std::string ReadDataLine(TStream& stream);

// A tournament holds 32 nations and 63 fixtures: no file of the game's format holds more, and
// a table is never allowed to grow past them.
inline constexpr size_t MAX_NATIONS = 32;
inline constexpr size_t MAX_FIXTURES = 63;

// What the tournament's counters can reach, so a saved one is checked against them: eight
// groups of four, each nation playing three group matches; a side's goals in one match (and in
// one shoot-out) fit the match's 99 goal-minute slots.
inline constexpr int MAX_GROUPS = 8;
inline constexpr int GROUP_MATCHES = 3;
inline constexpr int MAX_MATCH_GOALS = 99;
inline constexpr int MAX_GROUP_POINTS = 3 * GROUP_MATCHES;
inline constexpr int MAX_GROUP_GOALS = GROUP_MATCHES * MAX_MATCH_GOALS;

// Reads a section's records after its header line, up to its "//" line or the end of the
// stream, handing each to make. Empty lines are skipped (they hold no record); records past
// the limit are read over, so the stream still ends up after the section, but not handed on.
// Returns how many were refused so.
size_t ReadSection(TStream& stream, size_t limit, const std::function<void(const std::string&)>& make);

// Takes a record's values in order. Each value is looked for up to the first comma of the
// unread rest; when the rest holds no comma the rest stays as it is, so the values after the
// last comma all read from the same text.
class TRecordCutter {
 public:
  explicit TRecordCutter(std::string line) : rest_(std::move(line)) {}
  // The text before the comma, untrimmed; empty when there is no comma.
  std::string Text();
  // The integer before the comma; 0 when there is no comma.
  int Number();
  // The integer at the start of the whole rest (it stops at the comma by itself).
  int LeadingNumber();

 private:
  // The part before the first comma, and the rest moved past it; false when there is none.
  bool Cut(std::string& part);
  std::string rest_;
};

// A writable stream that keeps its bytes in memory, so a file is written whole or not at all.
class TByteStream : public TStream {
 public:
  bool Eof() override { return true; }
  size_t Read(void*, size_t) override { return 0; }
  size_t Write(const void* src, size_t n) override;
  void Close() override {}
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};
