// The user's tournament: the nation he plays and the stage reached, and the saved tournament
// Save/SaveFile.sav in the user data folder (the two numbers, then a fixtures and a nations
// section).
#pragma once
#include <memory>
#include <string>

struct TProfile {
  int mynationid = 0;   // the user's nation
  int stage = 0;        // 1..3 matchdays, 4..7 knock-out rounds, 8 over

  // A new tournament for the nation at stage 1, with the fixtures and nations read afresh.
  static std::unique_ptr<TProfile> Create(int nationid);
  // The saved tournament, or null when there is none or it cannot be read. Fills the
  // fixture and nation lists from it; a save holding more fixtures or nations than a
  // tournament is refused whole (null, a log line, both lists left as they were).
  static std::unique_ptr<TProfile> LoadProfile();
  // Writes the saved tournament (through a temporary file, so an old save survives a failed
  // write), then deletes it when no fixture is left unplayed. 0 on success, -1 on failure.
  int Save() const;

  // The saved tournament's path: gSaveLoc + "Save/SaveFile.sav".
  static std::string SavePath();
};

// The tournament being played; null until one is started or loaded.
extern std::unique_ptr<TProfile> gMyProfile;
