// A replay file in memory: its header and its frames sorted by kind, with the writer of a new
// file from the replay buffer and the reader of a file from the replays folder.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "match/replay_frame.h"
#include "platform/files.h"

struct TClub;

struct TReplay {
  std::string name;
  int clubid1 = 0, clubid2 = 0;
  std::string clubname1, clubname2;
  int score1 = 0, score2 = 0;
  int pitchtype = 0;
  int mowtype = 0;
  int doingweather = 0;
  int kit1style = 0;
  std::string kit1cols[8];
  std::string keeperkit1cols[8];
  int kit2style = 0;
  std::string kit2cols[8];
  std::string keeperkit2cols[8];
  std::optional<TReplayFrameList> ballframes;
  std::optional<TReplayFrameList> playerframes;
  std::optional<TReplayFrameList> matchstateframes;

  // Writes the replay buffer to a new numbered file and returns its name (ABCvXYZ_01.rep).
  static std::string CreateReplay(TClub* club1, int kit1style, TClub* club2, int kit2style,
                                  int score1, int score2, int pitchtype, int mowtype,
                                  int doingweather);
  // Reads a file of the replays folder; null when it cannot be read.
  static std::unique_ptr<TReplay> LoadReplayFile(const std::string& name);
  int WriteHeader(const StreamPtr& stream);
  int ReadHeader(const StreamPtr& stream);
};

// One frame record of a replay file.
int SaveFrame(const TReplayFrame& frame, const StreamPtr& stream);
// Null at the end of the stream.
std::optional<TReplayFrame> LoadFrame(const StreamPtr& stream);
