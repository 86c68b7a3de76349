// The key=value settings reader of the engine, settings and options files. Every call reads
// the file through one buffer and scans it from the top for the first line that begins with the key
// (both lower-cased); nothing is cached. Only the first 4096 bytes of a line count.
#pragma once
#include <string>

// The path rule shared with the asset loaders: a path holding neither gAppLoc nor gSaveLoc is
// taken under gAppLoc.
std::string RootPath(const std::string& path);

// The value as a 32-bit float clamped into min..max; 0 clamped when the key is missing; 0 not
// clamped when the file cannot be opened.
float LoadVariable(const std::string& path, const std::string& key, float min, float max);
// The value text in lower case; empty when the key or the file is missing.
std::string LoadVariableString(const std::string& path, const std::string& key);
// The value text with its letters' case kept, for values that name folders. Same lookup and
// log lines as LoadVariableString.
std::string LoadVariableStringKeepCase(const std::string& path, const std::string& key);
