/*
 * Words the final error when a needed file cannot be made, and ends the program. UnmadeFileReason
 * examines the path from the outermost folder to the file itself and reports the first obstacle;
 * EndWithFileNotice joins that reason to the caller's head and the place to find help.
 */
#include "core/user_file_notice.h"

#include "core/folders.h"
#include "platform/files.h"
#include "platform/system.h"

#ifndef CORVANE_SUPPORT_ADDRESS
#define CORVANE_SUPPORT_ADDRESS ""
#endif

std::string SupportAddress() {
  const std::string address = CORVANE_SUPPORT_ADDRESS;
  if (!address.empty()) return address;
  return "the file README.md in \"" + gAppName + "/Contents/Resources/\"";
}

namespace {

// The first folder along the path (each part up to a slash) that is not there; "" when all are.
std::string FirstMissingFolder(const std::string& path) {
  // The search starts at 1 to pass over a leading slash: "/a/b/" tests "/a/" and then "/a/b/".
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    if (!FolderExists(path.substr(0, slash + 1))) return path.substr(0, slash + 1);
  }
  return "";
}

}  // namespace

std::string UnmadeFileReason(const std::string& file) {
  const std::string path = NormalisePath(file);
  // The cut keeps the last slash so that the innermost folder is tested too. Without a slash, npos
  // + 1 wraps to 0 and no folder is tested.
  const std::string missing = FirstMissingFolder(path.substr(0, path.rfind('/') + 1));
  if (!missing.empty()) return "The folder \"" + missing + "\" could not be made.";
  const std::string end = LinkEnd(path);
  if (end.empty()) return "The file \"" + path + "\" is a link that goes round in a loop.";
  // LinkEnd giving back the path itself means there is no link to report.
  if (end != path) return "The file \"" + path + "\" is a link to \"" + end + "\", which could not be written.";
  return "The file \"" + path + "\" could not be written.";
}

void EndWithFileNotice(const std::string& head, const std::string& reason) {
  Notify(head + " " + reason + " Please go to " + SupportAddress() + " for assistance.", 1);
  EndProgram(1);
}
