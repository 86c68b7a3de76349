/*
 * Takes comma-separated tournament text apart and gathers output: ReadSection feeds a stream's
 * lines to a callback, TRecordCutter splits one line into values, and TByteStream collects written
 * bytes in memory.
 */
#include "nations/data_file.h"

#include <cstring>

#include "platform/text.h"

std::string ReadDataLine(TStream& stream) { return stream.ReadLine(); }

size_t ReadSection(TStream& stream, size_t limit, const std::function<void(const std::string&)>& make) {
  ReadDataLine(stream);   // the header
  size_t made = 0, refused = 0;
  while (!stream.Eof()) {
    const std::string line = ReadDataLine(stream);
    if (line == SECTION_END) break;
    if (line.empty()) continue;
    // Tested after blank lines are skipped, so only records count: limit 2 with three records
    // gives two make calls and a return of 1.
    if (made == limit) {
      ++refused;
      continue;
    }
    make(line);
    ++made;
  }
  return refused;
}

bool TRecordCutter::Cut(std::string& part) {
  const size_t comma = rest_.find(',');
  if (comma == std::string::npos) return false;
  part = rest_.substr(0, comma);
  rest_.erase(0, comma + 1);
  return true;
}

std::string TRecordCutter::Text() {
  std::string part;
  return Cut(part) ? part : std::string();
}

int TRecordCutter::Number() {
  std::string part;
  return Cut(part) ? TextToInt(part) : 0;
}

int TRecordCutter::LeadingNumber() {
  // Read before cutting, so a last value without a comma still counts: a rest of "12" gives 12
  // here, but 0 from Number().
  const int value = TextToInt(rest_);
  std::string part;
  Cut(part);
  return value;
}

size_t TByteStream::Write(const void* src, size_t n) {
  const auto* p = static_cast<const uint8_t*>(src);
  bytes_.insert(bytes_.end(), p, p + n);
  return n;
}
