// The virtual stick: the exact numbers of the step, decay and easing, the devices and their
// bindings, and the kick control's swallowed and live states.
#include "match_fixture.h"

#include "match/human_command.h"
#include "support/match_settings_edit.h"

namespace {

class JoyTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();   // the default bindings: the arrow keys and space
    left = MatchSettings().j_Left[0];
    right = MatchSettings().j_Right[0];
    up = MatchSettings().j_Up[0];
    down = MatchSettings().j_Down[0];
    kick = MatchSettings().j_Button[0];
  }
  // One update's read: the controls sampled into the humans' commands, then the stick.
  static void Read(TJoy& stick, int human) {
    THumanInput::Sample();
    stick.Update(human);
  }
  TJoy joy = TJoy::CreateJoy();
  int left = 0, right = 0, up = 0, down = 0, kick = 0;   // the first human's keys
};

TEST_F(JoyTest, OneKeyFromRestAcceleratesTowardNineTenths) {
  ScriptKeyDown(right);
  const float want[] = {0.09f, 0.171f, 0.2439f};
  for (float w : want) {
    Read(joy, 0);
    EXPECT_NEAR(joy.axis_x, w, 1e-6);
  }
  // The direction follows from the third update, when the stick is longer than 0.2.
  EXPECT_EQ(joy.direction, 0);
  for (int i = 0; i < 200; ++i) Read(joy, 0);
  EXPECT_NEAR(joy.axis_x, 0.9f, 1e-5);
  EXPECT_LT(joy.axis_x, 1);
}

TEST_F(JoyTest, DirectionEasesFromItsWholeDegree) {
  struct Case { float axisX, axisY; std::vector<float> want; } cases[] = {
      {0, 1, {72, 86.4f, 89.2f, 89.8f, 89.8f}},     // toward 90
      {0, -1, {288, 273.6f, 270.6f, 270, 270}},      // toward the top of the screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axisY);
    joy = TJoy::CreateJoy();
    for (float w : c.want) {
      joy.axis_x = c.axisX;
      joy.axis_y = c.axisY;   // held steady: the decay leaves it above 0.2
      Read(joy, 0);
      EXPECT_NEAR(joy.direction, w, 1e-4);
    }
  }
  // With the stick at rest the fraction of a degree shrinks toward the whole degree.
  joy = TJoy::CreateJoy();
  joy.direction = 89.8f;
  for (float w : {89.64f, 89.512f}) {
    Read(joy, 0);
    EXPECT_NEAR(joy.direction, w, 1e-4);
  }
}

TEST_F(JoyTest, DiagonalReachesFullForceOnTheFifteenthUpdate) {
  ScriptKeyDown(right);
  ScriptKeyDown(down);
  for (int i = 1; i <= 15; ++i) {
    Read(joy, 0);
    if (i == 14) {
      EXPECT_LT(joy.force, 1);
    }
  }
  EXPECT_EQ(joy.force, 1);
  ScriptKeyUp(right);
  ScriptKeyUp(down);
  // After release the axis falls to 0.2 or below in 15 updates: the direction then stays.
  for (int i = 0; i < 15; ++i) Read(joy, 0);
  EXPECT_LE(joy.axis_x, 0.2f);
}

TEST_F(JoyTest, OppositeKeysCancelAndForceAtExactlyTheThresholdDoesNotSteer) {
  joy.axis_x = 0.5f;
  ScriptKeyDown(left);
  ScriptKeyDown(right);
  ScriptKeyDown(up);
  ScriptKeyDown(down);
  Read(joy, 0);
  EXPECT_FLOAT_EQ(joy.axis_x, 0.45f);
  EXPECT_FLOAT_EQ(joy.axis_y, 0);
  ResetInput();
  joy = TJoy::CreateJoy();
  joy.direction = 10;
  joy.axis_y = 0.2f / 0.9f;   // 0.2 after the decay
  Read(joy, 0);
  EXPECT_FLOAT_EQ(joy.force, 0.2f);
  EXPECT_FLOAT_EQ(joy.direction, 10);
}

TEST_F(JoyTest, KickControlIsSwallowedUntilReleased) {
  // A new stick starts swallowed: a held control gives nothing until it is let go.
  gGameTime = 5000;
  ScriptKeyDown(kick);
  Read(joy, 0);
  EXPECT_EQ(joy.kickenabled, 0);
  EXPECT_EQ(joy.kickbuttonhits, 0);
  EXPECT_EQ(joy.kickbuttondown, 0);
  ScriptKeyUp(kick);
  Read(joy, 0);   // the release only re-enables it; its press is not read
  EXPECT_EQ(joy.kickenabled, 1);
  EXPECT_EQ(joy.kickbuttonhits, 0);
  EXPECT_EQ(KeyHit(kick), 1);   // still there for another reader
  gGameTime = 6000;
  ScriptKeyDown(kick);
  Read(joy, 0);
  EXPECT_EQ(joy.kickbuttonhits, 6000);
  EXPECT_EQ(joy.kickbuttondown, 1);
  gGameTime = 6016;
  Read(joy, 0);   // held: no new press
  EXPECT_EQ(joy.kickbuttonhits, 6000);
  // Swallowed while held (a skip, say): nothing until released.
  joy.kickenabled = 0;
  Read(joy, 0);
  EXPECT_EQ(joy.kickbuttonhits, 0);
  EXPECT_EQ(joy.kickbuttondown, 0);
  ScriptKeyUp(kick);
  Read(joy, 0);
  ScriptKeyPress(kick);   // pressed and released between two updates
  gGameTime = 7000;
  Read(joy, 0);
  EXPECT_EQ(joy.kickbuttonhits, 7000);
  EXPECT_EQ(joy.kickbuttondown, 0);
}

TEST_F(JoyTest, ClearKeepsDirectionAndKickEnabled) {
  joy.axis_x = 0.5f;
  joy.axis_y = -0.5f;
  joy.force = 0.7f;
  joy.direction = 123.5f;
  joy.kickenabled = 1;
  joy.kickbuttondown = 1;
  joy.kickbuttonhits = 99;
  joy.Clear();
  EXPECT_EQ(joy.axis_x + joy.axis_y + joy.force, 0);
  EXPECT_EQ(joy.kickbuttondown + joy.kickbuttonhits, 0);
  EXPECT_EQ(joy.direction, 123.5f);
  EXPECT_EQ(joy.kickenabled, 1);
  EXPECT_EQ(joy.GetActualDirection(), 0);
}

TEST_F(JoyTest, JoypadsByBindingAndAttachment) {
  EditMatchSettings([&](TMatchSettings& s) { s.j_Control[0] = 1; });
  EditMatchSettings([&](TMatchSettings& s) { s.j_Control[1] = 1; });
  ScriptJoyCount(2);
  SetMatchSetting(&TMatchSettings::joyCount, 2);
  // Left bound to the stick's left: the analogue stick replaces both axes.
  ScriptJoyAxes(0, 1, -0.5f);
  Read(joy, 0);
  EXPECT_FLOAT_EQ(joy.axis_x, 0.9f);
  EXPECT_FLOAT_EQ(joy.axis_y, -0.45f);
  // The second human reads joypad 1 with his own bindings, as buttons here.
  TJoy second = TJoy::CreateJoy();
  EditMatchSettings([&](TMatchSettings& s) { s.j_Left[3] = 4; });
  EditMatchSettings([&](TMatchSettings& s) { s.j_Down[3] = 5; });
  ScriptJoyButton(1, 4, true);
  ScriptJoyButton(1, 5, true);
  ScriptJoyButton(0, 5, true);   // the first joypad's button is not his
  Read(second, 1);
  EXPECT_FLOAT_EQ(second.axis_x, -0.09f);
  EXPECT_FLOAT_EQ(second.axis_y, 0.09f);
  // Stick-direction codes read as buttons are never pressed.
  EditMatchSettings([&](TMatchSettings& s) { s.j_Left[3] = 4; });
  EditMatchSettings([&](TMatchSettings& s) { s.j_Right[3] = -2; });
  second = TJoy::CreateJoy();
  Read(second, 1);
  EXPECT_FLOAT_EQ(second.axis_x, -0.09f);
  // With one joypad attached the second human's stick reads nothing.
  SetMatchSetting(&TMatchSettings::joyCount, 1);
  second = TJoy::CreateJoy();
  Read(second, 1);
  EXPECT_FLOAT_EQ(second.axis_x, 0);
  // Without an attached joypad the axes only decay and the kick fields stay.
  SetMatchSetting(&TMatchSettings::joyCount, 0);
  joy.kickbuttonhits = 42;
  Read(joy, 0);
  EXPECT_FLOAT_EQ(joy.axis_x, 0.81f);
  EXPECT_EQ(joy.kickbuttonhits, 42);
}

TEST_F(JoyTest, UnknownDevicesAndCodesReadNothing) {
  struct Case { int device; int leftKey; int human; } cases[] = {
      {7, KEY_LEFT, 0},        // no such device
      {-1, KEY_LEFT, 0},
      {0, 100000, 0},          // a key code beyond the table
      {0, -5, 0},
      {0, KEY_LEFT, 2},        // no such human
      {0, KEY_LEFT, -1},
  };
  ScriptKeyDown(KEY_LEFT);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.device << " " << c.leftKey << " " << c.human);
    EditMatchSettings([&](TMatchSettings& s) { s.j_Control[0] = c.device; });
    EditMatchSettings([&](TMatchSettings& s) { s.j_Left[0] = c.leftKey; });
    joy = TJoy::CreateJoy();
    joy.axis_x = 0.5f;
    Read(joy, c.human);
    EXPECT_FLOAT_EQ(joy.axis_x, 0.45f);
  }
}

}  // namespace
