/*
 * Keeps a table of built-in files, filled by registration objects and searched by name.
 */
#include "platform/embedded.h"

#include <vector>

#include "platform/files.h"

namespace {
std::vector<EmbeddedFile>& Table() {
  // Made on first use, so static registrations in other source files find it ready.
  static std::vector<EmbeddedFile> table;
  return table;
}
}  // namespace

EmbeddedRegistration::EmbeddedRegistration(const char* name, const unsigned char* begin,
                                           const unsigned char* end) {
  Table().push_back({name, begin, static_cast<size_t>(end - begin)});
}

bool IsEmbeddedPath(const std::string& path) { return path.find("incbin::") != std::string::npos; }

// The result points into the table, so a later registration can invalidate it.
const EmbeddedFile* FindEmbedded(const std::string& path) {
  std::string p = NormalisePath(path);
  auto at = p.find("incbin::");
  if (at == std::string::npos) return nullptr;
  std::string name = p.substr(at + 8);
  if (name.rfind("Inc/", 0) == 0) name = name.substr(4);
  // Case counts, and the first of duplicate names wins.
  for (const auto& f : Table())
    if (name == f.name) return &f;
  return nullptr;
}

size_t EmbeddedCount() { return Table().size(); }
