// Demo files: the set-up lines, then each human's commands as runs of equal updates.
//
//   corvane-demo 1
//   seed 12 / home ENG / away GER / controllers 1 0 / minutes 3 / difficulty 2 / rain -1 /
//   matchtype 0 / stop_after_ms 0 / updates 9000          (one "key value" a line)
//   commands 0 <runs>
//   <count> <device> <keys> <keyhits> <joypad> <stick> <stickx> <sticky> <pad> <padhits>
//   ...
//   commands 1 <runs>
//   ...
//   end
//
// keys and pad are bit sets of the controls held: 1 left, 2 right, 4 up, 8 down, 16 kick.
#include "match/demo_file.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/files.h"

namespace {

constexpr int kLeft = 1, kRight = 2, kUp = 4, kDown = 8, kKick = 16;

// Packs held controls into one number: left, down and kick give 1 + 8 + 16 = 25. Kick presses are
// a count, so they are written separately.
int Bits(const THumanControls& c) {
  return (c.left ? kLeft : 0) | (c.right ? kRight : 0) | (c.up ? kUp : 0) |
         (c.down ? kDown : 0) | (c.kickdown ? kKick : 0);
}

THumanControls FromBits(int bits, int hits) {
  THumanControls c;
  c.left = (bits & kLeft) != 0;
  c.right = (bits & kRight) != 0;
  c.up = (bits & kUp) != 0;
  c.down = (bits & kDown) != 0;
  c.kickdown = (bits & kKick) != 0;
  c.kickhits = hits;
  return c;
}

// Nine significant digits are enough to get the identical float back when the text is read.
std::string Float(float f) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(f));
  return text;
}

// The order of the ten fields is the format: TReader::Run picks them by position, so both must
// change together.
std::string RunLine(int count, const THumanCommand& c) {
  std::ostringstream line;
  line << count << ' ' << c.device << ' ' << Bits(c.keys) << ' ' << c.keys.kickhits << ' '
       << (c.joypad ? 1 : 0) << ' ' << (c.stick ? 1 : 0) << ' ' << Float(c.stickx) << ' '
       << Float(c.sticky) << ' ' << Bits(c.pad) << ' ' << c.pad.kickhits;
  return line.str();
}

// Run-length coding: commands A A A B become a run of 3 and a run of 1. The runs are collected
// first because their number stands in the heading line before them. No commands give a heading
// with 0 runs.
void WriteCommands(std::string& out, int human, const std::vector<THumanCommand>& commands) {
  std::vector<std::string> runs;
  for (size_t i = 0; i < commands.size();) {
    size_t j = i + 1;
    while (j < commands.size() && commands[j] == commands[i]) ++j;
    runs.push_back(RunLine(static_cast<int>(j - i), commands[i]));
    i = j;
  }
  out += "commands " + std::to_string(human) + " " + std::to_string(runs.size()) + "\n";
  for (const std::string& run : runs) out += run + "\n";
}

// ---- reading ----

// The file's lines, one at a time, with the number of the line for messages.
class TLines {
 public:
  explicit TLines(const std::string& text) : in_(text) {}
  bool Next(std::vector<std::string>& words) {
    std::string line;
    if (!std::getline(in_, line)) return false;
    // Blank lines count too, so the number in a message matches the one an editor shows.
    ++number_;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    words.clear();
    std::istringstream split(line);
    for (std::string w; split >> w;) words.push_back(w);
    return true;
  }
  int Number() const { return number_; }

 private:
  std::istringstream in_;
  int number_ = 0;
};

// Accepts a whole word as a decimal number within lo..hi and leaves value alone otherwise.
bool ToInt(const std::string& text, long lo, long hi, int& value) {
  if (text.empty() || text.size() > 12) return false;
  char* end = nullptr;
  // strtol does not reset errno on success, so an old error would otherwise reject a good number.
  // The test is needed because overflow returns the largest long, which can lie within the range
  // where long has 32 bits.
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != 0 || v < lo || v > hi) return false;
  value = static_cast<int>(v);
  return true;
}

bool ToStick(const std::string& text, float& value) {
  if (text.empty() || text.size() > 24) return false;
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  // strtof also reads "nan" and "inf", and a NaN would slip through both comparisons, as each is
  // false for it.
  if (*end != 0 || !std::isfinite(v) || v < -1 || v > 1) return false;
  value = v;
  return true;
}

bool IsCode(const std::string& text) {
  if (text.size() != 3) return false;
  for (char ch : text)
    if (ch < 'A' || ch > 'Z') return false;
  return true;
}

// Reads the file strictly forward, one line per call. The words in w are overwritten by each line,
// and messages go straight into the caller's error string.
struct TReader {
  TLines lines;
  std::string& error;
  std::vector<std::string> w;

  // Returns false so that a caller can report and give up in one statement. The number is that of
  // the last line read.
  bool Fail(const std::string& what) {
    error = "line " + std::to_string(lines.Number()) + ": " + what;
    return false;
  }
  // The next line: `key` and `count` whole numbers each within lo..hi.
  bool Ints(const char* key, int count, long lo, long hi, int* values) {
    // On failure some of the values may already be set; ReadDemo passes it only locals, so its
    // caller sees none of them.
    if (!lines.Next(w)) return Fail(std::string("the file ends before \"") + key + "\"");
    if (w.size() != static_cast<size_t>(count) + 1 || w[0] != key)
      return Fail(std::string("expected \"") + key + "\" and " + std::to_string(count) +
                  " number(s)");
    for (int i = 0; i < count; ++i)
      if (!ToInt(w[size_t(i) + 1], lo, hi, values[i]))
        return Fail(std::string("\"") + key + "\" out of range " + std::to_string(lo) + ".." +
                    std::to_string(hi));
    return true;
  }
  bool Code(const char* key, std::string& value) {
    if (!lines.Next(w)) return Fail(std::string("the file ends before \"") + key + "\"");
    if (w.size() != 2 || w[0] != key || !IsCode(w[1]))
      return Fail(std::string("expected \"") + key + "\" and a nation code of three capitals");
    value = w[1];
    return true;
  }
  bool Run(int& count, THumanCommand& c, int updatesLeft) {
    if (!lines.Next(w)) return Fail("the file ends inside the commands");
    if (w.size() != 10) return Fail("a run has ten numbers");
    int v[8] = {};
    // The count must be at least 1 and no more than the updates still open. With 10 updates and a
    // first run of 6, a second run of 5 is refused, so the commands cannot grow past the announced
    // number.
    const bool ok = ToInt(w[0], 1, updatesLeft, count) &&
                    ToInt(w[1], -2147483647L, 2147483647L, c.device) &&
                    ToInt(w[2], 0, 31, v[0]) && ToInt(w[3], 0, TDemo::kMaxPresses, v[1]) &&
                    ToInt(w[4], 0, 1, v[2]) && ToInt(w[5], 0, 1, v[3]) &&
                    ToStick(w[6], c.stickx) && ToStick(w[7], c.sticky) &&
                    ToInt(w[8], 0, 31, v[4]) && ToInt(w[9], 0, TDemo::kMaxPresses, v[5]);
    if (!ok) return Fail("a number of a run is out of range or the runs pass the updates");
    c.keys = FromBits(v[0], v[1]);
    c.joypad = v[2] != 0;
    c.stick = v[3] != 0;
    c.pad = FromBits(v[4], v[5]);
    return true;
  }
  bool Commands(int human, int updates, std::vector<THumanCommand>& out) {
    int head[2] = {};
    // head holds the human's number and then the number of runs.
    if (!Ints("commands", 2, 0, TDemo::kMaxUpdates, head)) return false;
    if (head[0] != human) return Fail("the commands of human " + std::to_string(human) + " expected");
    out.clear();
    out.reserve(size_t(updates));
    for (int r = 0; r < head[1]; ++r) {
      int count = 0;
      THumanCommand c;
      if (!Run(count, c, updates - static_cast<int>(out.size()))) return false;
      out.insert(out.end(), size_t(count), c);
    }
    // Catches the opposite case, runs that add up to too little: 6 and 3 for 10 updates.
    if (static_cast<int>(out.size()) != updates)
      return Fail("the runs of human " + std::to_string(human) + " do not cover the updates");
    return true;
  }
};

}  // namespace

// ReadDemo expects these lines in exactly this order and does not search for keys, so a new line
// needs its counterpart there. Each human's commands must also number d.Updates(), or the result
// will not read back.
std::string WriteDemo(const TDemo& d) {
  std::string out = std::string(TDemo::kMagic) + " " + std::to_string(TDemo::kVersion) + "\n";
  auto line = [&out](const std::string& key, const std::string& value) {
    out += key + " " + value + "\n";
  };
  line("seed", std::to_string(d.seed));
  line("home", d.home);
  line("away", d.away);
  line("controllers", std::to_string(d.controller1) + " " + std::to_string(d.controller2));
  line("minutes", std::to_string(d.minutes));
  line("difficulty", std::to_string(d.difficulty));
  line("rain", std::to_string(d.rain));
  line("matchtype", std::to_string(d.matchtype));
  line("stop_after_ms", std::to_string(d.stopAfterMs));
  line("updates", std::to_string(d.Updates()));
  for (int h = 0; h < THumanInput::kHumans; ++h) WriteCommands(out, h, d.commands[h]);
  out += "end\n";
  return out;
}

bool ReadDemo(const std::string& text, TDemo& demo, std::string& error) {
  if (text.size() > size_t(TDemo::kMaxFileBytes)) {
    error = "the file is larger than a demo can be";
    return false;
  }
  // Everything is parsed into this local and moved out at the very end, so a failed read leaves
  // the caller's demo unchanged.
  TDemo d;
  TReader r{TLines(text), error, {}};
  int version = 0;
  if (!r.lines.Next(r.w) || r.w.size() != 2 || r.w[0] != TDemo::kMagic)
    return r.Fail("not a demo file");
  if (!ToInt(r.w[1], 0, 1000000, version) || version != TDemo::kVersion)
    return r.Fail("a demo of another version");
  int controllers[2] = {};
  int updates = 0;
  // The chain stops at the first bad line, so error describes that line and later ones are not
  // read.
  const bool head =
      r.Ints("seed", 1, -2147483647L, 2147483647L, &d.seed) && r.Code("home", d.home) &&
      r.Code("away", d.away) && r.Ints("controllers", 2, 0, 1, controllers) &&
      r.Ints("minutes", 1, 3, 7, &d.minutes) && r.Ints("difficulty", 1, 1, 3, &d.difficulty) &&
      r.Ints("rain", 1, -1, 1, &d.rain) && r.Ints("matchtype", 1, 0, 2, &d.matchtype) &&
      r.Ints("stop_after_ms", 1, 0, 3600000, &d.stopAfterMs) &&
      r.Ints("updates", 1, 0, TDemo::kMaxUpdates, &updates);
  if (!head) return false;
  // The range check above also lets 4 and 6 through.
  if (d.minutes != 3 && d.minutes != 5 && d.minutes != 7)
    return r.Fail("a match lasts 3, 5 or 7 minutes");
  d.controller1 = controllers[0];
  d.controller2 = controllers[1];
  for (int h = 0; h < THumanInput::kHumans; ++h)
    if (!r.Commands(h, updates, d.commands[h])) return false;
  if (!r.lines.Next(r.w) || r.w.size() != 1 || r.w[0] != "end")
    return r.Fail("expected \"end\"");
  demo = std::move(d);
  return true;
}

bool SaveDemoFile(const std::string& path, const TDemo& demo, std::string& error) {
  const std::string text = WriteDemo(demo);
  if (!SaveBytes(path, std::vector<uint8_t>(text.begin(), text.end()))) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

bool LoadDemoFile(const std::string& path, TDemo& demo, std::string& error) {
  const long long size = FileSize(path);
  // Checked before loading, so an oversized file is not read into memory. ReadDemo repeats the
  // limit for text that comes from elsewhere.
  if (size > TDemo::kMaxFileBytes) {
    error = path + ": larger than a demo can be";
    return false;
  }
  std::vector<uint8_t> bytes;
  // A negative size is treated as a file that cannot be read.
  if (size < 0 || !LoadBytes(path, bytes)) {
    error = "cannot read " + path;
    return false;
  }
  if (!ReadDemo(std::string(bytes.begin(), bytes.end()), demo, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}
