// Shared set-up of the player tests: a data folder of their own with an engine file, the type
// set up from it, a fixed clock and seed, and the match globals the players read back at their
// start values. Players are made straight on the list; sides are small local records.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/draw_list.h"
#include "support/temp_dir.h"

struct TPlayer;
struct TBall;
struct TClub;
// One entry of the frame's draw list.
using DrawEntry = TDrawOb;

// The engine-file text the fixture writes: every player key at a plain value.
std::string PlayerEngineFile();
// The engine file the game ships.
std::string ShippedEngineFile();

class PlayerTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes the engine file (and keeps the other data files of the folder).
  void WriteEngineFile(const std::string& text);
  // A player on the list with a stick, the given selection number and side.
  TPlayer* AddPlayer(int teamid, int selectionno = 1);
  // A new ball at (x, y) on the grass that becomes the active ball.
  TBall* MakeActiveBall(float x, float y);
  // Side 1 or 2 of the match with the given nation id and controller.
  TClub& MakeSide(int side, int id, int controller = 0);
  // The frame's draw list.
  void ClearDrawList();
  std::vector<DrawEntry> DrawListEntries();
  TempDir dir;
  std::string savedApp_, savedSave_;
};
