/*
 * Gives the shared path texts their storage; they start out empty.
 */
#include "core/folders.h"

std::string gAppName;
std::string gAppLoc;
std::string gSaveLoc;
