// A replay file in memory: its header and its frames sorted by kind, with the writer of a new
// file from the replay buffer and the reader of a file from the replays folder.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
  // Reads a file of the replays folder: null when it cannot be read, is larger than the
  // longest replay the engine records, cannot be trusted (see ReadReplay), or names an
  // unknown nation.
  static std::unique_ptr<TReplay> LoadReplayFile(const std::string& name);
  // The header and frames of a replay from a stream: null when the header is cut short or
  // out of range, a record holds a non-finite number, a position, height or speed beyond
  // what a match produces or a frame time out of range, or the file holds more records than
  // the longest replay the engine records. A last
  // record cut short is dropped; frames of balls and players the set-up could not build
  // (ids not rising, more than kReplayMaxBalls balls or eleven players a side, a player of
  // neither side) are left out.
  static std::unique_ptr<TReplay> ReadReplay(const StreamPtr& stream, const std::string& name);
  int WriteHeader(const StreamPtr& stream);
  // 0, or -1 when the header is cut short or a pitch, mowing or kit index is out of range.
  int ReadHeader(const StreamPtr& stream);
};

// The folder of replay files in the user data folder, ending in a slash.
std::string ReplayFolder();
// Deletes the temporary files of replay saves that never finished (the game was killed or
// failed meanwhile) more than an hour ago: only temporary files of ours for names the replay
// writer gives, never a replay or other file.
void RemoveUnfinishedReplays();

inline constexpr size_t kReplayLineMax = 256;          // longer text lines are cut
inline constexpr int kReplayMaxBalls = 8;
inline constexpr int kReplayMaxPlayersPerSide = 11;
inline constexpr int kReplayMaxFrameTime = 1 << 28;    // updates; far below the int limit

// The longest replay the engine records: the engine file's replaylength is read at most
// kReplayMaxLengthMs, and updates come at least 7 ms apart (120 a second, 128 at the fast game
// speed). Each update records the engine, every player and every ball once.
inline constexpr int kReplayMaxLengthMs = 100000;
inline constexpr int kReplayMaxUpdates = kReplayMaxLengthMs / 7 + 2;
inline constexpr int kReplayMaxRecords = kReplayMaxUpdates * (1 + 2 * kReplayMaxPlayersPerSide + kReplayMaxBalls);
// A record as the game writes it (no text) is 78 bytes; the header is some hundreds.
inline constexpr size_t kReplayMaxFileBytes = size_t(kReplayMaxRecords) * 78 + 64 * 1024;

// Positions and heights in pitch units and speeds in pitch units an update. A match keeps
// its players and balls within a few thousand units of the centre spot (the engine file's
// pitch keys are read at most 10000) and moves them by tens a update; a frame beyond these
// was never recorded by a match, and drawing it would overflow the screen arithmetic.
inline constexpr float kReplayMaxPosition = 100000.0f;
inline constexpr float kReplayMaxSpeed = 10000.0f;

// The outcome of reading one frame record.
enum { kFrameOk = 0, kFrameEnd = 1, kFrameTruncated = 2, kFrameBad = 3 };
int ReadFrameRecord(TStream& stream, TReplayFrame& frame);

// The file name for the sides' codes and a number: ABCvXYZ_01.rep. Only letters and digits
// of a code are kept ("XXX" when none is left), so the name stays inside the folder.
std::string ReplayFileName(const std::string& tla1, const std::string& tla2, int n);

// Streams over bytes in memory (the writer builds a file in memory before it is stored).
StreamPtr OpenMemoryStream(std::vector<uint8_t> bytes = {});
std::vector<uint8_t> MemoryStreamBytes(const StreamPtr& stream);

// One frame record of a replay file.
int SaveFrame(const TReplayFrame& frame, const StreamPtr& stream);
// Null at the end of the stream.
std::optional<TReplayFrame> LoadFrame(const StreamPtr& stream);
