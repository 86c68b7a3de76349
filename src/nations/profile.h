// The user's tournament: the nation he plays and the stage reached, the saved tournament
// Save/SaveFile.sav in the user data folder (the two numbers, then a fixtures and a nations
// section), and the driver that moves the tournament on: one step per press of the groups and
// knock-out screens' ">>", and the progression check each showing of those screens runs.
#pragma once
#include <memory>
#include <string>

struct TFixture;

struct TProfile {
  int mynationid = 0;   // the user's nation
  int stage = 0;        // 1..3 matchdays, 4..7 knock-out rounds, 8 over

  // A new tournament for the nation at stage 1, with the fixtures and nations read afresh.
  static std::unique_ptr<TProfile> Create(int nationid);
  // The saved tournament, or null when there is none, it cannot be read, or it holds more
  // fixtures or nations than a tournament or a tournament that could not be played on: a value
  // beyond what a tournament reaches, or fixtures, tables and knock-out tree other than the
  // tournament's rules leave them at its stage (nations/tournament_check.h); a nation's own
  // values are read as the nations file's are. Fills the fixture and nation lists from it; a
  // refused save leaves both lists as they were, and a save that is there but gives no
  // tournament is logged with its reason even while logging is off.
  static std::unique_ptr<TProfile> LoadProfile();
  // Writes the saved tournament (through a temporary file, so an old save survives a failed
  // write), then deletes it when no fixture is left unplayed. 0 on success, -1 on failure.
  int Save() const;

  // One press of ">>": the next unplayed fixture of the stage is brought into view when its
  // page or screen is not shown; else it is played (on the third matchday with the rest of
  // its group, the user's fixture last).
  int PlayNextFixture();
  // The user's own fixture goes to the kit screen; any other is simulated and the screen
  // refreshed.
  int PlayMatch(TFixture* fixture);
  // Fills finished groups into the round of 16; when the stage is played out, moves to the
  // next one, shows its screen and its banner.
  int CheckFixtureProgression();
  // The banner of the stage just begun; at the end, the celebration when the user won.
  int DoStageMessage();

  // The saved tournament's path: gSaveLoc + "Save/SaveFile.sav".
  static std::string SavePath();
};

// The tournament being played; null until one is started or loaded.
extern std::unique_ptr<TProfile> gMyProfile;
