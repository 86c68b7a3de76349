// Shared set-up of the side tests: a data folder of their own holding the shipped engine file,
// a pitch of 1200 by 1800 units at 10 units to the yard, the player and formation types set up,
// a fixed clock and seed, and helpers that make sides of eleven standing players.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

struct TBall;
struct TClub;
struct TPlayer;

class TeamTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Side 1 or 2 of the match: nation id, controller, eleven players numbered 0..10 in squad
  // order, standing at (0, 0), and the default formation.
  TClub& MakeSide(int side, int id, int controller = 0);
  // A new active ball at the point, given to the side with that id.
  TBall* MakeBall(float x, float y, int teaminpossession);
  // Copies the shipped tactics files into the test's application data folder.
  void CopyShippedTactics();
  TempDir dir;
  std::string savedApp_, savedSave_;
};

// The player of the side with that selection number (null when none).
TPlayer* BySelection(TClub& club, int selectionno);
