// Polled input: the scancode table, hit counting, flushing and out-of-range codes.
#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/input.h"

namespace {

// Feeds presses, moves and axis values in through the Script functions, then reads them through
// the same polling calls a program would use. Hits are counts that a read uses up, while down is
// the present state and survives reading; flushing clears both. Between BeginInputFrame and
// EndInputFrame a hit query keeps giving one answer, and later presses wait for the next frame.
// The input state is shared by the whole process, so the frame tests reset it at both ends.
TEST(InputKeys, ScancodeTableGivesWindowsCodes) {
  // Pairs of SDL scancode and expected key code. Both Enter keys share 13, while left and right
  // modifiers keep separate codes. A key without a code gives 0, as do values below or past the
  // scancode range.
  const std::pair<int, int> cases[] = {
      {SDL_SCANCODE_A, 65}, {SDL_SCANCODE_Z, 90}, {SDL_SCANCODE_1, 49}, {SDL_SCANCODE_9, 57},
      {SDL_SCANCODE_0, 48}, {SDL_SCANCODE_KP_0, 96}, {SDL_SCANCODE_KP_9, 105},
      {SDL_SCANCODE_KP_MULTIPLY, 106}, {SDL_SCANCODE_KP_PLUS, 107}, {SDL_SCANCODE_KP_MINUS, 109},
      {SDL_SCANCODE_KP_PERIOD, 110}, {SDL_SCANCODE_KP_DIVIDE, 111}, {SDL_SCANCODE_KP_ENTER, 13},
      {SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_ESCAPE, 27}, {SDL_SCANCODE_SPACE, 32},
      {SDL_SCANCODE_F1, 112}, {SDL_SCANCODE_F12, 123}, {SDL_SCANCODE_F13, 0},
      {SDL_SCANCODE_LEFT, 37}, {SDL_SCANCODE_DOWN, 40}, {SDL_SCANCODE_LSHIFT, 160},
      {SDL_SCANCODE_RSHIFT, 161}, {SDL_SCANCODE_LCTRL, 162}, {SDL_SCANCODE_RCTRL, 163},
      {SDL_SCANCODE_LALT, 164}, {SDL_SCANCODE_RALT, 165}, {SDL_SCANCODE_LGUI, 91},
      {SDL_SCANCODE_RGUI, 92}, {SDL_SCANCODE_NUMLOCKCLEAR, 144}, {SDL_SCANCODE_SCROLLLOCK, 145},
      {SDL_SCANCODE_SEMICOLON, 186}, {SDL_SCANCODE_EQUALS, 187}, {SDL_SCANCODE_COMMA, 188},
      {SDL_SCANCODE_MINUS, 189}, {SDL_SCANCODE_PERIOD, 190}, {SDL_SCANCODE_SLASH, 191},
      {SDL_SCANCODE_GRAVE, 192}, {SDL_SCANCODE_LEFTBRACKET, 219},
      {SDL_SCANCODE_RIGHTBRACKET, 221}, {SDL_SCANCODE_APOSTROPHE, 222},
      {SDL_SCANCODE_BACKSLASH, 226}, {SDL_SCANCODE_NONUSBACKSLASH, 226}, {SDL_SCANCODE_NONUSHASH, 226},
      {SDL_SCANCODE_UNKNOWN, 0}, {-1, 0}, {SDL_NUM_SCANCODES, 0}, {100000, 0},
  };
  for (auto [scancode, vk] : cases) EXPECT_EQ(VirtualKeyFromScancode(scancode), vk) << scancode;
  // Nothing reports the generic modifier codes or 220.
  for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
    int vk = VirtualKeyFromScancode(sc);
    EXPECT_TRUE(vk != 16 && vk != 17 && vk != 18 && vk != 220) << sc;
  }
}

TEST(InputKeys, HitsCountPressesNotRepeats) {
  ScriptKeyPress(KEY_SPACE);
  ScriptKeyPress(KEY_SPACE);
  EXPECT_EQ(KeyHit(KEY_SPACE), 2);
  EXPECT_EQ(KeyHit(KEY_SPACE), 0);   // the query used them up
  ScriptKeyDown(KEY_A);
  ScriptKeyRepeat(KEY_A);
  ScriptKeyRepeat(KEY_A);
  ScriptKeyDown(KEY_A);              // still held: no new press
  // KeyDown reports a state, so reading it does not use it up as KeyHit does.
  EXPECT_EQ(KeyDown(KEY_A), 1);
  // One hit from four events: the first down counts, the two repeats and the second down do not.
  EXPECT_EQ(KeyHit(KEY_A), 1);
  ScriptKeyUp(KEY_A);
  EXPECT_EQ(KeyDown(KEY_A), 0);
  ScriptKeyPress(KEY_ESCAPE);
  ScriptKeyDown(KEY_LEFT);
  ScriptChar('x');
  // The three lines above leave a pending hit, a held key and a typed character, and one flush
  // must drop all of them.
  FlushKeys();
  EXPECT_EQ(KeyHit(KEY_ESCAPE), 0);
  EXPECT_EQ(KeyDown(KEY_LEFT), 0);
  EXPECT_EQ(GetChar(), 0);
}

TEST(InputKeys, TypedCharactersInOrder) {
  // Characters are whole code points, not bytes: 0x20ac is the euro sign and would not fit in one
  // byte. The cast gives the braced list a single element type.
  for (int c : {int('a'), 0xe9, 0x20ac}) ScriptChar(c);
  EXPECT_EQ(GetChar(), 'a');
  EXPECT_EQ(GetChar(), 0xe9);
  EXPECT_EQ(GetChar(), 0x20ac);
  EXPECT_EQ(GetChar(), 0);
}

TEST(InputRanges, OutOfRangeCodesButtonsAndPortsAnswerZero) {
  ScriptJoyCount(1);
  // Port 0 gets real values first, so the checks at the end can show that the rejected calls below
  // did not disturb them.
  ScriptJoyButton(0, 0, true);
  ScriptJoyAxes(0, 0.5f, -0.25f);
  // Writing and reading are both tried with each bad code; KEY_COUNT itself is already outside.
  for (int key : {-1, KEY_COUNT, 300, 1 << 30}) {
    ScriptKeyPress(key);
    EXPECT_EQ(KeyHit(key), 0);
    EXPECT_EQ(KeyDown(key), 0);
  }
  // Mouse buttons count from 1, so 0 is out of range, unlike joypad buttons, where 0 is valid.
  for (int b : {-1, 0, 99}) {
    ScriptMouseButton(b, true);
    EXPECT_EQ(MouseHit(b), 0);
    EXPECT_EQ(MouseDown(b), 0);
  }
  // The argument order differs: ScriptJoyButton takes the port first, JoyHit and JoyDown the
  // button first. With one joypad connected, port 1 is already outside.
  for (auto [button, port] : {std::pair{-1, 0}, {32, 0}, {0, 1}, {0, -1}, {0, 8}, {0, 1000}}) {
    ScriptJoyButton(port, button, true);
    EXPECT_EQ(JoyHit(button, port), 0) << button << "," << port;
    EXPECT_EQ(JoyDown(button, port), 0) << button << "," << port;
  }
  for (int port : {-1, 1, 8}) {
    EXPECT_EQ(JoyX(port), 0.0f);
    EXPECT_EQ(JoyY(port), 0.0f);
  }
  EXPECT_EQ(JoyDown(0, 0), 1);
  EXPECT_FLOAT_EQ(JoyX(0), 0.5f);
  EXPECT_FLOAT_EQ(JoyY(0), -0.25f);
}

TEST(InputMouseAndJoy, HitsDownFlushAndAxes) {
  ScriptMouseMove(120, 45);
  ScriptMouseButton(1, true);
  ScriptMouseButton(1, false);
  ScriptMouseButton(2, true);
  EXPECT_EQ(MouseX(), 120);
  EXPECT_EQ(MouseY(), 45);
  // A press and release between two reads still counts as a hit, although the button is no longer
  // down.
  EXPECT_EQ(MouseHit(1), 1);
  EXPECT_EQ(MouseDown(1), 0);
  EXPECT_EQ(MouseDown(2), 1);
  ScriptMouseWheel(3);
  EXPECT_EQ(MouseZ(), 3);
  FlushMouse();
  EXPECT_EQ(MouseHit(2), 0);
  // Button 2 was never released; the flush alone ends its held state.
  EXPECT_EQ(MouseDown(2), 0);
  MoveMouse(7, 8);
  EXPECT_EQ(MouseX(), 7);
  HideMouse();
  EXPECT_TRUE(MouseHidden());
  ShowMouse();
  EXPECT_FALSE(MouseHidden());

  EXPECT_EQ(JoyCount(), 0);
  ScriptJoyCount(2);
  EXPECT_EQ(JoyCount(), 2);
  ScriptJoyButton(1, 3, true);
  ScriptJoyButton(1, 3, true);   // held: one press
  ScriptJoyButton(1, 3, false);
  ScriptJoyButton(1, 3, true);
  // Two hits: the first press and the one after the release. The repeated true in between adds
  // nothing.
  EXPECT_EQ(JoyHit(3, 1), 2);
  EXPECT_EQ(JoyDown(3, 1), 1);
  ScriptJoyAxes(1, 4.0f, -9.0f);   // held within -1..1
  EXPECT_FLOAT_EQ(JoyX(1), 1.0f);
  EXPECT_FLOAT_EQ(JoyY(1), -1.0f);
  ScriptJoyButton(1, 4, true);
  FlushJoy();
  EXPECT_EQ(JoyHit(4, 1), 0);
  EXPECT_EQ(JoyDown(3, 1), 0);
}

TEST(InputWindow, CloseRequestLastsUntilANewWindowAndSuspendFollowsFocus) {
  EXPECT_FALSE(AppTerminate());
  ScriptCloseWindow();
  EXPECT_TRUE(AppTerminate());
  // Asking does not use up the close request, unlike a key hit.
  EXPECT_TRUE(AppTerminate());
  ScriptSuspend(true);
  EXPECT_TRUE(AppSuspended());
  ScriptSuspend(false);
  EXPECT_FALSE(AppSuspended());
  PollSystem();   // headless: nothing to read, nothing lost
  EXPECT_TRUE(AppTerminate());
}

}  // namespace

namespace {

TEST(InputWindow, ANewWindowForgetsTheCloseRequest) {
  ScriptCloseWindow();
  // The window must be opened after the request, since opening it is what clears the request.
  ASSERT_TRUE(Graphics(320, 200));
  EXPECT_FALSE(AppTerminate());
}

}  // namespace

// Within an input frame a key or button answers the same however often it is read; a press
// arriving during the frame counts in the next one, and outside frames every read takes.
TEST(InputFrames, HitsRepeatWithinAFrame) {
  ResetInput();
  ScriptJoyCount(1);
  ScriptKeyPress(KEY_SPACE);
  // Pressed and released before the frame begins, yet the frame must still report the hit.
  ScriptJoyButton(0, 2, true);
  ScriptJoyButton(0, 2, false);
  BeginInputFrame();
  EXPECT_EQ(KeyHit(KEY_SPACE), 1);
  EXPECT_EQ(KeyHit(KEY_SPACE), 1);
  EXPECT_EQ(JoyHit(2, 0), 1);
  EXPECT_EQ(JoyHit(2, 0), 1);
  ScriptKeyPress(KEY_SPACE);   // arrives mid-frame
  // Still 1 and not 2: the new press is held back and answers the next frame's query.
  EXPECT_EQ(KeyHit(KEY_SPACE), 1);
  EndInputFrame();
  BeginInputFrame();
  EXPECT_EQ(KeyHit(KEY_SPACE), 1);
  // The joypad hit was answered in the previous frame and does not carry over.
  EXPECT_EQ(JoyHit(2, 0), 0);
  EndInputFrame();
  BeginInputFrame();
  EXPECT_EQ(KeyHit(KEY_SPACE), 0);
  EndInputFrame();
  // A key first read in a frame without presses still sees a later frame's press.
  ScriptKeyPress(KEY_ENTER);
  // Outside a frame the first read takes the press, so the second finds 0.
  EXPECT_EQ(KeyHit(KEY_ENTER), 1);
  EXPECT_EQ(KeyHit(KEY_ENTER), 0);
  ResetInput();
}

// A look at the pending presses takes none of them, in or out of an input frame.
TEST(InputFrames, PendingHitsAreLookedAtWithoutBeingTaken) {
  ResetInput();
  ScriptJoyCount(1);
  ScriptKeyPress(KEY_ESCAPE);
  ScriptKeyPress(KEY_ESCAPE);
  ScriptJoyButton(0, 4, true);
  ScriptJoyButton(0, 4, false);
  EXPECT_EQ(KeyHitsPending(KEY_ESCAPE), 2);
  EXPECT_EQ(JoyHitsPending(4, 0), 1);
  // The same look again, to show that the first one took nothing.
  EXPECT_EQ(KeyHitsPending(KEY_ESCAPE), 2);
  EXPECT_EQ(KeyHit(KEY_ESCAPE), 2);
  EXPECT_EQ(KeyHitsPending(KEY_ESCAPE), 0);
  BeginInputFrame();
  EXPECT_EQ(JoyHitsPending(4, 0), 1);
  EXPECT_EQ(JoyHit(4, 0), 1);
  EXPECT_EQ(JoyHitsPending(4, 0), 1);   // the frame's answer, as JoyHit repeats it
  EndInputFrame();
  // JoyHit took the press inside the frame, so nothing is left once the frame's answer lapses.
  EXPECT_EQ(JoyHitsPending(4, 0), 0);
  for (int outside : {-1, KEY_COUNT}) EXPECT_EQ(KeyHitsPending(outside), 0);
  EXPECT_EQ(JoyHitsPending(4, 1), 0);   // no second joypad
  ResetInput();
}
