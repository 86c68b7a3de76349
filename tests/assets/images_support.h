// Shared by the image catalogue tests: where the generated pictures are, and a folder laid out
// as an application data folder holding only the interface pictures a test asks for.
#pragma once
#include <string>
#include <vector>

#include "support/temp_dir.h"

// The bundle's data folder, as the build fills it.
std::string BundleData();
std::string BundleInterface(const std::string& name);

class DataFolder {
 public:
  // Copies the named pictures from the bundle into Media/Images/Interface of a fresh folder.
  explicit DataFolder(const std::vector<std::string>& interfaceFiles);
  std::string appLoc() const { return dir_.path() + "/"; }
  std::string interface(const std::string& name) const;

 private:
  TempDir dir_;
};

// The interface pictures the build makes.
const std::vector<std::string>& ShippedInterfaceFiles();
