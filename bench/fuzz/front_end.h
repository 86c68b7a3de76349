// The game's front end on the headless backend for the fuzz targets that go through screens:
// the built bundle's data, language file, skin, fonts and layouts at 800x600, every screen set
// up as the shell sets them up, and a scratch user data folder (removed at exit).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Once per process; later calls do nothing. Returns the scratch folder, ending with "/".
const std::string& SetUpFrontEnd();

// The bundle's application data folder, ending with "/".
std::string BundleData();

// Writes the bytes to the path, replacing what was there; false when it cannot.
bool WriteBytes(const std::string& path, const uint8_t* data, size_t size);
