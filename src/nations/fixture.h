// One match of the tournament, or the one match of a quick game. Every fixture lives in
// TFixture::list in the order of the fixtures file: every rule that takes "the next" fixture
// takes it in that order. Knock-out fixtures name their sides with negative placeholders until
// the sides are known (-g: group g's winner at home, its runner-up away, in the round of 16;
// -i: the winner of fixture i in the later rounds).
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"

struct TFixture {
  int id = 0;          // number in the fixtures file; 0 for a quick match
  int group = 0;       // 1..8 for a group fixture, 0 for a knock-out one
  int stage = 0;       // 1..3 matchdays, 4 round of 16, 5 quarter-, 6 semi-finals, 7 final
  int hometeam = 0;    // nation id of side 1, or a knock-out placeholder
  int awayteam = 0;    // nation id of side 2, or a knock-out placeholder
  int result = 0;      // 0 unplayed, 1 played
  int score1 = 0;      // home goals in normal and extra time
  int score2 = 0;      // away goals
  int penscore1 = 0;   // home shoot-out goals
  int penscore2 = 0;   // away shoot-out goals
  int matchtype = 0;   // MATCH_QUICK, MATCH_GROUP or MATCH_KNOCKOUT
  // Minutes of a simulated fixture's goals, in the order scored; 0 marks an empty slot.
  static constexpr int GOALSLOTS = 99;
  std::array<int, GOALSLOTS> goaltimes1{};
  std::array<int, GOALSLOTS> goaltimes2{};
  // The group's other fixture of the third matchday, simulated just before the user's own;
  // the match shows its goals as a ticker. Not owned; null when none.
  TFixture* simultaneousfix = nullptr;

  static constexpr int MATCH_QUICK = 0;
  static constexpr int MATCH_GROUP = 1;
  static constexpr int MATCH_KNOCKOUT = 2;

  static std::vector<std::unique_ptr<TFixture>> list;   // every fixture, in order of making

  // A fixture with every field 0, appended to the list.
  static TFixture* New();
  // Makes a fixture from its eleven values and appends it.
  static int Create(int id, int group, int stage, int hometeam, int awayteam, int result,
                    int score1, int score2, int penscore1, int penscore2, int matchtype);
  // Empties the list and reads a fixtures section from the stream (left open after the
  // section's "//"), or from Media/Data/Fixtures.csv when the stream is null. Empty lines make
  // no fixture. 0, or -1 when the section held more than MAX_FIXTURES records (the first ones
  // are kept, the rest refused with a log line).
  static int LoadData(const StreamPtr& stream = nullptr);
  // Writes the fixtures section to an open stream; nothing for a null stream.
  static int SaveData(const StreamPtr& stream);

  // Writes a played match's scores and marks the fixture played. A fixture holds at most
  // MAX_MATCH_GOALS a side, as a saved tournament does; a match past that (never seen, but the
  // engine sets no limit) is kept within it with the same winner, so its save still loads.
  void RecordResult(int home, int away, int homepens, int awaypens);

  // "Home v Away", or "Home 2 - 1 Away" once played, " p" after the shoot-out winner's name.
  std::string GetStringFixture() const;
  // Simulates the fixture between two computer sides and finalises it.
  int PlayMatch();
  // Applies a new result: the group table of a group fixture, the next knock-out slot of a
  // knock-out fixture, nothing for a quick match. The match calls it after writing the scores.
  int FinalizeResult();
  int UpdateNationPoints();    // adds the result to both nations' table counters
  int ReverseNationPoints();   // takes it back and makes the fixture unplayed again
  // Fills the round-of-16 slots of a finished group's winner and runner-up.
  static int PopulateRoundOf16(int group);
  static int PopulateRoundOf16Fixture(int group, int position, int nationid);
  // Puts this finished knock-out fixture's winner into its fixture of the next stage.
  int PopulateNextKnockOutFixture();
  // The side a knock-out result sends on: the away side when it scored more, or as many and
  // more in the shoot-out; else the home side.
  int Winner() const;
  // Whether no fixture of the group's third matchday is left unplayed.
  static bool GroupFinished(int group);

  // Tests: no fixtures.
  static void ResetForTests();
};
