// The notices that end the game when a file of the user folder it cannot do without (the
// settings file, the options file) cannot be made: they say what stands in the way and where
// help is found.
#pragma once
#include <string>

// Where help is found: the packager's address when the build names one, else the README the
// build copies into the bundle.
std::string SupportAddress();
// Why the file could not be made: the first folder on its way that is not there (under exactly
// its name), else where the file leads when it is a link, else the file itself.
std::string UnmadeFileReason(const std::string& file);
// The blocking error notice: the head ("Error SETTINGS1: Unable to create a settings file."),
// the reason and where help is; then the end of the program with status 1.
[[noreturn]] void EndWithFileNotice(const std::string& head, const std::string& reason);
