/*
 * Builds the paths to the bundle's pictures and lays out a temporary data folder with the same
 * Media/Images/Interface tree, so that code given appLoc() finds the copied files where it would
 * in the bundle.
 */
#include "images_support.h"

#include "platform/files.h"

std::string BundleData() { return std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/"; }

std::string BundleInterface(const std::string& name) {
  return BundleData() + "Media/Images/Interface/" + name;
}

DataFolder::DataFolder(const std::vector<std::string>& interfaceFiles) {
  // Parents come before children, one level per call, and the copies below need the last.
  CreateDir(dir_ / "Media");
  CreateDir(dir_ / "Media/Images");
  CreateDir(dir_ / "Media/Images/Interface");
  for (const std::string& name : interfaceFiles) CopyFile(BundleInterface(name), interface(name));
}

std::string DataFolder::interface(const std::string& name) const {
  return dir_.path() + "/Media/Images/Interface/" + name;
}

const std::vector<std::string>& ShippedInterfaceFiles() {
  static const std::vector<std::string> files = {"Help.png",       "Star.png",
                                                 "JoyDirecs.png",  "YellowCard.png",
                                                 "SecondYellowCard.png", "RedCard.png"};
  return files;
}
