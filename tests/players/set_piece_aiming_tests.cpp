// Set-piece aiming: the sector each restart allows the human's stick, by the state and where the
// player stands, with the ends kept, the plain clamps and the snapping splits; and the stick
// read that limits it in the same update.
#include <gtest/gtest.h>

#include <string>

#include "match/engine_match.h"
#include "player_fixture.h"
#include "players/player.h"

namespace {

class SetPieceAiming : public PlayerTest {};

struct Row {
  int state;
  float x, y;
  float in, out;
};

std::string Name(const Row& r) {
  return "state " + std::to_string(r.state) + " at (" + std::to_string(r.x) + ", " +
         std::to_string(r.y) + ") d " + std::to_string(r.in);
}

}  // namespace

TEST_F(SetPieceAiming, SectorTable) {
  const int centre = kStateCentre, throwin = kStateThrowIn, corner = kStateCorner,
            goalkick = kStateGoalKick, penalty = kStatePenalty, shootout = kStateShootOut;
  const Row rows[] = {
      // Kick-off: forced along the half-way line, 0 on the centre spot or left of it.
      {centre, -1, 5, 123, 0}, {centre, 0, 0, 200, 0}, {centre, 1, -5, 0, 180},
      // Throw-in from the right: a plain clamp to 100..260, even where 260 is nearer.
      {throwin, 500, 0, 99, 100}, {throwin, 500, 0, 100, 100}, {throwin, 500, 0, 180, 180},
      {throwin, 500, 0, 260, 260}, {throwin, 500, 0, 261, 260}, {throwin, 500, 0, 350, 260},
      {throwin, 500, 0, 10, 100}, {throwin, 500, 0, -0.5f, 100},
      // Throw-in from the left (x = 0 too): 80 and below, 280 and above; 180 splits.
      {throwin, -500, 0, 80, 80}, {throwin, -500, 0, 80.5f, 80}, {throwin, -500, 0, 180, 80},
      {throwin, -500, 0, 180.5f, 280}, {throwin, -500, 0, 279, 280},
      {throwin, -500, 0, 280, 280}, {throwin, -500, 0, 0, 0}, {throwin, -500, 0, 350, 350},
      {throwin, 0, 0, 90, 80}, {throwin, 0, 0, 200, 280},
      // Corner, right and +y: plain clamp to 180..270 (10 becomes 180, not 270).
      {corner, 506, 797, 10, 180}, {corner, 506, 797, 179, 180}, {corner, 506, 797, 180, 180},
      {corner, 506, 797, 270, 270}, {corner, 506, 797, 271, 270}, {corner, 506, 797, 359, 270},
      // Corner, right and -y (y = 0 too): plain clamp to 90..180.
      {corner, 506, -797, 89, 90}, {corner, 506, -797, 90, 90}, {corner, 506, -797, 180, 180},
      {corner, 506, -797, 181, 180}, {corner, 506, -797, 0, 90}, {corner, 506, 0, 300, 180},
      // Corner, left and +y: 270 and above, and 0; 135 splits.
      {corner, -506, 797, 0, 0}, {corner, -506, 797, 134, 0}, {corner, -506, 797, 135, 270},
      {corner, -506, 797, 269, 270}, {corner, -506, 797, 270, 270},
      {corner, -506, 797, 359, 359}, {corner, -506, 797, -0.5f, 0}, {corner, 0, 1, 60, 0},
      // Corner, left and -y (y = 0 too): 90 and below; 215 splits.
      {corner, -506, -797, 90, 90}, {corner, -506, -797, 91, 90}, {corner, -506, -797, 215, 90},
      {corner, -506, -797, 216, 0}, {corner, -506, -797, 359, 0}, {corner, -506, -797, 45, 45},
      {corner, -506, 0, 100, 90},
      // Goal kick from the +y end: 215..305; 90 splits.
      {goalkick, 75, 745, 215, 215}, {goalkick, 75, 745, 305, 305}, {goalkick, 75, 745, 250, 250},
      {goalkick, 75, 745, 306, 305}, {goalkick, 75, 745, 89, 305}, {goalkick, 75, 745, 90, 215},
      {goalkick, 75, 745, 214, 215},
      // Goal kick from the -y end (y = 0 too): 45..135; 270 splits.
      {goalkick, -75, -745, 45, 45}, {goalkick, -75, -745, 135, 135},
      {goalkick, -75, -745, 44, 45}, {goalkick, -75, -745, 271, 45},
      {goalkick, -75, -745, 136, 135}, {goalkick, -75, -745, 270, 135},
      {goalkick, -75, 0, 300, 45},
      // Penalty toward +y (y = 0 too): 45..135; toward -y: 215..305 (not the mirror 225..315).
      {penalty, 0, 680, 90, 90}, {penalty, 0, 680, 30, 45}, {penalty, 0, 680, 300, 45},
      {penalty, 0, 680, 200, 135}, {penalty, 0, 0, 270, 135}, {penalty, 0, 0, 271, 45},
      {penalty, 0, -680, 220, 220}, {penalty, 0, -680, 310, 305}, {penalty, 0, -680, 80, 305},
      {penalty, 0, -680, 90, 215}, {penalty, 0, -680, 305, 305}, {penalty, 0, -680, 215, 215},
      {shootout, 0, 680, 10, 45}, {shootout, 0, -680, 100, 215},
      // States with no sector: untouched.
      {kStateTunnel, 506, 797, 10, 10}, {kStateInPlay, 500, 0, 10, 10},
      {kStateFreeKick, 0, 680, 300, 300}, {kStateGoal, -1, 0, 123, 123},
      {kStateShootOutTaken, 0, 680, 10, 10}, {kStateMatchOver, 1, 0, 0, 0},
  };
  TPlayer* p = AddPlayer(1, 5);
  for (const Row& r : rows) {
    SCOPED_TRACE(Name(r));
    TEngine_Match::state = r.state;
    p->x = r.x;
    p->y = r.y;
    p->joy.direction = r.in;
    EXPECT_EQ(p->CheckJoyAngle(), 0);
    EXPECT_FLOAT_EQ(p->joy.direction, r.out);
  }
}

TEST_F(SetPieceAiming, TheHumansStickIsLimitedRightAfterItsRead) {
  MakeSide(1, 10, 1);
  MakeSide(2, 20, 0);
  TPlayer* human = AddPlayer(10, 5);
  human->controller = 1;
  TPlayer* computer = AddPlayer(20, 5);
  TEngine_Match::state = kStateCentre;
  human->x = 30;
  computer->x = 30;
  human->UpdateJoy();
  EXPECT_FLOAT_EQ(human->joy.direction, 180);
  // The computer's stick is its own: across toward x = 0 at a kick-off, whatever the table.
  computer->y = 100;
  computer->UpdateJoy();
  EXPECT_FLOAT_EQ(computer->joy.direction, 180);
  TEngine_Match::state = kStateCorner;
  computer->x = 506;
  computer->y = 797;
  computer->UpdateFundamentals();
  computer->UpdateJoy();
  EXPECT_EQ(computer->directiontogoal_opp, 179);   // outside the 180..270 of a human here
  EXPECT_FLOAT_EQ(computer->joy.direction, 179);
  // While the engine may skip, the stick is neither read nor limited.
  TEngine_Match::state = kStateCentre;
  TEngine_Match::canskip = 1;
  human->joy.direction = 42;
  human->UpdateJoy();
  EXPECT_FLOAT_EQ(human->joy.direction, 42);
}
