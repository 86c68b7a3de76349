// Files carried inside the executable, opened as "incbin::Inc/<name>" (see cmake/Embed.cmake).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct EmbeddedFile {
  const char* name;   // the file name after "Inc/"
  const uint8_t* data;
  size_t size;
};

// True for any path holding "incbin::".
bool IsEmbeddedPath(const std::string& path);
// The embedded file a path names ("incbin::Inc/Title.png" or "incbin::Title.png"), or null.
const EmbeddedFile* FindEmbedded(const std::string& path);
size_t EmbeddedCount();

// Made by the generated registration file; one per embedded file.
struct EmbeddedRegistration {
  EmbeddedRegistration(const char* name, const unsigned char* begin, const unsigned char* end);
};
