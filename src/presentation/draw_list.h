// The draw list of a match frame: the sprites that overlap one another (goals, flags, pitch
// marks, players, balls and their shadows and markers) are added as entries, sorted by level,
// then y, then z, and drawn through the camera transform in one pass. Grass, lines, stadium
// and crowd are drawn before the list; rain, radar and scoreboard after it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/image.h"

struct TDrawOb {
  float x = 0;       // pitch units
  float y = 0;       // pitch units; the main sort key within a level
  float z = 0;       // height (second sort key); a line entry's end x
  float z2 = 0;      // a line entry's end y; 0 for image entries
  ImagePtr img;
  int frame = 0;
  int level = 0;     // 0 pitch marks, 1 shadows and markers, 2 sprites, 3 the offside flag
  float alph = 0;
  int rot = 0;       // whole degrees
  std::string col;   // tint RRGGBB
  float sclx = 0, scly = 0;   // times the camera zoom
  int blend = 0;

  // The current frame's entries in order of addition until sorted; made by the first entry.
  static std::optional<std::vector<TDrawOb>>& list;

  // Negative when this entry is drawn first: level, then y, then z.
  int Compare(const TDrawOb& other) const;

  // Appends an entry (note z2 last, after blend). Returns 0.
  static int AddDrawOb(const ImagePtr& img, float x, float y, float z, int frame, int level,
                       float alph, int rot, const std::string& col, float sclx, float scly,
                       int blend, float z2);
  // Sorts and draws every entry at zoom scl and camera offset (ox, oy), empties the list and
  // resets scale, rotation, alpha and colour (not the blend). Returns 0.
  static int RenderAll(float scl, float ox, float oy);
  // Stable sort by Compare. Returns 0.
  static int Sort();
};

// The storage behind the globals of TDrawOb above, in their order (what each holds is said
// there). One is part of the match value (match/match_state.h); a new match starts from
// these values.
struct TDrawListState {
  std::optional<std::vector<TDrawOb>> list;
};
