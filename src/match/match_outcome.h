// What the match leaves, after a step or its set-up, for whoever runs it: the engine mode it goes
// on in, the zooms the player set, the options to be written, and its end with the fixture it
// was played for. The frame driver takes it after every step and carries out the engine mode;
// the shell keeps the zooms, writes the options and shows what follows the match. So the match
// writes none of the frame driver's values and calls nothing of the front end.
#pragma once

struct TFixture;

struct TMatchOutcome {
  int engineMode = -1;          // 2 play on, 3 the action replay, 0 over; -1 as it is
  bool zoomsChanged = false;    // the zooms in MatchSettings() are new: keep them with the options
  bool saveOptions = false;     // the options to their file (a match's end)
  bool ended = false;           // the match ended ...
  TFixture* fixture = nullptr;  // ... for this fixture, its result written (null: a replay file)

  // Another step's outcome after this one: its requests and its end win.
  void Add(const TMatchOutcome& later) {
    if (later.engineMode >= 0) engineMode = later.engineMode;
    zoomsChanged = zoomsChanged || later.zoomsChanged;
    saveOptions = saveOptions || later.saveOptions;
    if (later.ended) {
      ended = true;
      fixture = later.fixture;
    }
  }
};
