// One nation of the tournament: name, three-letter code and flag, group and strength, tactic,
// home, away and keeper kits, skin tones and group-table counters. Every nation lives in
// TNation::list, filled from Media/Data/Nations.csv or from the saved tournament, sorted in
// place in rank order at every load and in table order by the group tables. Fixtures, sides
// and players keep a nation's id and reach it with GetNationById.
#pragma once
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/image.h"

struct TNation {
  ImagePtr imgFlag;        // the flag at its file's size, handle at its centre
  ImagePtr imgFlagSmall;   // 42x30 copy, handle at its top-left corner
  int id = 0;              // 1..32
  std::string name;
  std::string tla;         // three-letter code, also the flag image's file name
  int group = 0;           // 1..8
  int stage = 0;           // only carried through the data files
  int rank = 0;            // strength: the lower, the stronger; MIN_RANK..MAX_RANK
  int gamerank = 0;        // position 1..n in rank order, numbered at every load
  int formation = 0;       // tactic number 1..14
  // Kit colours: six upper-case hexadecimal digits, no "#".
  std::string hShirt1, hShirt2, hShorts, hSocks;   // home
  std::string aShirt1, aShirt2, aShorts, aSocks;   // away
  std::string kShirt1, kShirt2, kShorts, kSocks;   // goalkeeper
  int primaryskin = 0;     // skin tone 0..4 a player gets with chance 3 in 5
  int secondaryskin = 0;   // skin tone 0..4 otherwise
  // Group-table counters.
  int pld = 0, won = 0, drn = 0, lst = 0, glsf = 0, glsa = 0, pts = 0;

  // A simulated goal goes to the side with the lower draw in 1..rank + RANK_DRAW_SPREAD. Both
  // readers (the nations file and the saved tournament) keep a rank where that draw is a range
  // of at least one value whose top fits an int, moving one beyond to the nearer end.
  static constexpr int RANK_DRAW_SPREAD = 15;
  static constexpr int MIN_RANK = 1 - RANK_DRAW_SPREAD;
  static constexpr int MAX_RANK = INT_MAX - RANK_DRAW_SPREAD;

  // Sort keys of Compare.
  static constexpr int SORT_RANK = 17;    // rank order, sorted ascending
  static constexpr int SORT_TABLE = 10;   // table order, sorted descending

  static std::vector<std::unique_ptr<TNation>> list;   // every nation, in its current order
  static int sortby;                                   // the key Compare uses; 0 at start
  static ImagePtr imgFlag0;                            // placeholder flag of undecided slots

  // A nation with every field empty, appended to the list.
  static TNation* New();
  // Makes a nation from its 28 values and appends it: a formation of 0 becomes a random
  // built-in tactic, a rank is kept within MIN_RANK..MAX_RANK (with a log line), kit colours
  // lose their "#" and are upper-cased, the flags are loaded.
  static int Create(int id, const std::string& name, const std::string& tla, int group, int stage,
                    int rank, int formation, const std::string& hShirt1, const std::string& hShirt2,
                    const std::string& hShorts, const std::string& hSocks, const std::string& aShirt1,
                    const std::string& aShirt2, const std::string& aShorts, const std::string& aSocks,
                    const std::string& kShirt1, const std::string& kShirt2, const std::string& kShorts,
                    const std::string& kSocks, int primaryskin, int secondaryskin, int pld, int won,
                    int drn, int lst, int glsf, int glsa, int pts);
  // Positive when this nation is greater than other by the key sortby selects, negative when
  // smaller, 0 only for the nation itself.
  int Compare(const TNation& other) const;
  // The same by the given key, leaving sortby alone.
  int CompareBy(int key, const TNation& other) const;
  // Empties the list and reads a nations section from the stream (closing it), or from
  // Media/Data/Nations.csv when the stream is null; then rank order and gamerank. Empty lines
  // make no nation. 0, or -1 when the section held more than MAX_NATIONS records (the first
  // ones are kept, the rest refused with a log line).
  static int LoadData(const StreamPtr& stream = nullptr);
  // Writes the nations section to an open stream, in the list's current order.
  static int SaveData(const StreamPtr& stream);
  static TNation* GetNationById(int id);                  // null when no nation has it
  static TNation* GetNationByTLA(const std::string& code);   // exact case; null when none
  // Two home kits clash when both their first and their second shirt colours are equal (exact
  // texts); shorts and socks play no part. Only then does the away side start a match in its
  // away kit: the kit screen, the headless match and the match viewer all decide by this.
  static bool HomeKitsClash(const TNation& home, const TNation& away);
  // Stable sort of the list by key (sortby is set to it); descending negates the comparison.
  static void SortList(int key, bool descending);

  // Tests: no nations, sortby 0, no placeholder flag.
  static void ResetForTests();
};
