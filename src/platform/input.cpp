// Polled input: key, mouse and joypad state fed by the window system's events (input_sdl.cpp)
// or by test scripts. Codes outside the tables answer 0.
#include "platform/input.h"

#include <array>
#include <cmath>
#include <deque>

#include "platform/graphics_backend.h"
#include "platform/input_state.h"

namespace {

// Holds one shared input state, which the event functions write and the polling functions read. A
// press is counted when a key or button goes from up to down; hit queries take that count, while
// down queries read the present state. Between BeginInputFrame and EndInputFrame a key or joypad
// hit query repeats its first answer, so several readers in one frame see the same presses. The
// script functions enter through the same event functions, so scripted input follows the same
// rules.
struct TJoy {
  std::array<bool, kJoyButtons> down{};
  std::array<int, kJoyButtons> hits{};
  float x = 0, y = 0;
};

struct TInput {
  std::array<bool, KEY_COUNT> keyDown{};
  std::array<int, KEY_COUNT> keyHits{};
  std::deque<int> chars;
  int mouseX = 0, mouseY = 0, mouseZ = 0;
  std::array<bool, kMouseButtons> mouseDown{};
  std::array<int, kMouseButtons> mouseHits{};
  bool mouseHidden = false;
  int joyCount = 0;
  std::array<TJoy, kJoyPorts> joys{};
  bool terminate = false;
  bool suspended = false;
  // The input frame: its number (0 outside a frame) and, per key and joypad button, the frame
  // whose answer is kept and that answer.
  int frame = 0;
  // Keeps counting while frame drops to 0 between frames, so the next frame gets a new number.
  int lastFrame = 0;
  std::array<int, KEY_COUNT> keyFrame{};
  std::array<int, KEY_COUNT> keyAnswer{};
  std::array<std::array<int, kJoyButtons>, kJoyPorts> joyFrame{};
  std::array<std::array<int, kJoyButtons>, kJoyPorts> joyAnswer{};
};

TInput& In() {
  static TInput in;
  return in;
}

bool KeyOk(int key) { return key >= 0 && key < KEY_COUNT; }
// Buttons are numbered from 1, so slot 0 of the mouse tables is never used.
bool MouseOk(int b) { return b >= 1 && b < kMouseButtons; }
// The port must lie within the reported joypad count as well as the table, so state stored for a
// port beyond the count reads as 0.
bool JoyOk(int port, int button) {
  return port >= 0 && port < kJoyPorts && port < In().joyCount && button >= 0 &&
         button < kJoyButtons;
}
bool PortOk(int port) { return port >= 0 && port < kJoyPorts && port < In().joyCount; }

int TakeHits(int& counter) {
  int n = counter;
  counter = 0;
  return n;
}

// What TakeHitsInFrame would answer, taking nothing.
int PendingHitsInFrame(int counter, int frame, int answer) {
  // Slots start with frame 0, so without the test for 0 a query outside a frame would match an
  // untouched slot and return its kept answer instead of the counter.
  const int now = In().frame;
  return now != 0 && frame == now ? answer : counter;
}

// Takes the presses once per input frame and repeats that answer within it.
int TakeHitsInFrame(int& counter, int& frame, int& answer) {
  int now = In().frame;
  if (now == 0) return TakeHits(counter);
  if (frame != now) {
    frame = now;
    // With 3 presses waiting, the first query in frame 5 empties the counter and keeps 3, and
    // later queries in frame 5 return 3 again. A press that arrives in between waits in the
    // counter for frame 6.
    answer = TakeHits(counter);
  }
  return answer;
}

float Axis(float v) {
  // NaN fails both comparisons below and would pass through the clamp, so it reads as centred.
  if (std::isnan(v)) return 0;
  return v < -1 ? -1 : (v > 1 ? 1 : v);
}

}  // namespace

// ---- events ----
void InputKey(int key, bool down, bool repeat) {
  if (!KeyOk(key)) return;
  TInput& in = In();
  // Only a change from up to down counts: down, down, up, down gives two hits. A repeat still
  // marks the key as down.
  if (down && !repeat && !in.keyDown[size_t(key)]) ++in.keyHits[size_t(key)];
  in.keyDown[size_t(key)] = down;
}
void InputChar(int code) {
  // GetChar answers 0 for an empty queue, so 0 can't be queued as a character.
  if (code <= 0) return;
  TInput& in = In();
  // A reader that never asks keeps only the latest few hundred characters.
  if (in.chars.size() >= 256) in.chars.pop_front();
  in.chars.push_back(code);
}
void InputMouseMove(int x, int y) {
  In().mouseX = x;
  In().mouseY = y;
}
void InputMouseWheel(int dz) { In().mouseZ += dz; }
void InputMouseButton(int button, bool down) {
  if (!MouseOk(button)) return;
  TInput& in = In();
  if (down && !in.mouseDown[size_t(button)]) ++in.mouseHits[size_t(button)];
  in.mouseDown[size_t(button)] = down;
}
void InputJoyCount(int count) { In().joyCount = count < 0 ? 0 : (count > kJoyPorts ? kJoyPorts : count); }
void InputJoyButton(int port, int button, bool down) {
  // Checks the table bounds but not the joypad count, so events that come before the count is set
  // are still stored.
  if (port < 0 || port >= kJoyPorts || button < 0 || button >= kJoyButtons) return;
  TJoy& j = In().joys[size_t(port)];
  if (down && !j.down[size_t(button)]) ++j.hits[size_t(button)];
  j.down[size_t(button)] = down;
}
void InputJoyAxes(int port, float x, float y) {
  if (port < 0 || port >= kJoyPorts) return;
  TJoy& j = In().joys[size_t(port)];
  j.x = Axis(x);
  j.y = Axis(y);
}
void InputCloseWindow() { In().terminate = true; }
void InputSuspend(bool suspended) { In().suspended = suspended; }
// A close request stays set until a window opens or the input is reset.
void InputWindowOpened() { In().terminate = false; }

// ---- polling ----
// SDL's event queue is read whenever SDL runs, windowless too: it also carries the request to
// quit that a termination signal turns into.
void PollSystem() {
  if (SDLVideoStarted() || SDLEventsStarted()) PumpSDLEvents();
}

int KeyHit(int key) {
  if (!KeyOk(key)) return 0;
  TInput& in = In();
  return TakeHitsInFrame(in.keyHits[size_t(key)], in.keyFrame[size_t(key)],
                         in.keyAnswer[size_t(key)]);
}
int KeyHitsPending(int key) {
  if (!KeyOk(key)) return 0;
  const TInput& in = In();
  return PendingHitsInFrame(in.keyHits[size_t(key)], in.keyFrame[size_t(key)], in.keyAnswer[size_t(key)]);
}
int KeyDown(int key) { return KeyOk(key) && In().keyDown[size_t(key)] ? 1 : 0; }
int GetChar() {
  TInput& in = In();
  if (in.chars.empty()) return 0;
  int c = in.chars.front();
  in.chars.pop_front();
  return c;
}
void FlushKeys() {
  TInput& in = In();
  in.keyHits.fill(0);
  // A key still held reads as up until its next event; a repeat then marks it down without
  // counting a hit. An answer already kept for the current frame is left alone.
  in.keyDown.fill(false);
  in.chars.clear();
}

int MouseX() { return In().mouseX; }
int MouseY() { return In().mouseY; }
int MouseZ() { return In().mouseZ; }
int MouseHit(int button) {
  // Mouse hits have no answer kept per frame: a second query returns 0 unless another press came
  // in between.
  return MouseOk(button) ? TakeHits(In().mouseHits[size_t(button)]) : 0;
}
int MouseDown(int button) { return MouseOk(button) && In().mouseDown[size_t(button)] ? 1 : 0; }
void FlushMouse() {
  TInput& in = In();
  in.mouseHits.fill(0);
  in.mouseDown.fill(false);
  // The wheel value is a running total, so it restarts from 0 here, while the pointer position is
  // kept.
  in.mouseZ = 0;
}

int JoyCount() { return In().joyCount; }
int JoyHit(int button, int port) {
  if (!JoyOk(port, button)) return 0;
  TInput& in = In();
  return TakeHitsInFrame(in.joys[size_t(port)].hits[size_t(button)],
                         in.joyFrame[size_t(port)][size_t(button)],
                         in.joyAnswer[size_t(port)][size_t(button)]);
}

int JoyHitsPending(int button, int port) {
  if (!JoyOk(port, button)) return 0;
  const TInput& in = In();
  return PendingHitsInFrame(in.joys[size_t(port)].hits[size_t(button)], in.joyFrame[size_t(port)][size_t(button)],
                            in.joyAnswer[size_t(port)][size_t(button)]);
}

void BeginInputFrame() {
  TInput& in = In();
  // Frame numbers are never reused, so an answer kept from an earlier frame never counts.
  in.lastFrame = in.lastFrame == 2147483647 ? 1 : in.lastFrame + 1;
  // Numbering starts here at first use and again after the largest int. Old slots could then match
  // a number used before, so they are cleared.
  if (in.lastFrame == 1) {
    for (auto& f : in.joyFrame) f.fill(0);
    in.keyFrame.fill(0);
  }
  in.frame = in.lastFrame;
}

void EndInputFrame() { In().frame = 0; }
int JoyDown(int button, int port) {
  return JoyOk(port, button) && In().joys[size_t(port)].down[size_t(button)] ? 1 : 0;
}
float JoyX(int port) { return PortOk(port) ? In().joys[size_t(port)].x : 0.0f; }
float JoyY(int port) { return PortOk(port) ? In().joys[size_t(port)].y : 0.0f; }
void FlushJoy() {
  // Covers every port, even beyond the reported count; axis positions stay.
  for (TJoy& j : In().joys) {
    j.hits.fill(0);
    j.down.fill(false);
  }
}

bool AppTerminate() { return In().terminate; }
bool AppSuspended() { return In().suspended; }

bool MouseHiddenNow() { return In().mouseHidden; }
void SetMouseHiddenState(bool hidden) { In().mouseHidden = hidden; }

// ---- scripting ----
void ScriptKeyDown(int key) { InputKey(key, true); }
void ScriptKeyUp(int key) { InputKey(key, false); }
void ScriptKeyPress(int key) {
  // Leaves the key up with one hit counted, so KeyHit sees the press though KeyDown reads 0. A key
  // already down gains no hit.
  InputKey(key, true);
  InputKey(key, false);
}
void ScriptKeyRepeat(int key) { InputKey(key, true, true); }
void ScriptChar(int code) { InputChar(code); }
void ScriptMouseMove(int x, int y) { InputMouseMove(x, y); }
void ScriptMouseWheel(int dz) { InputMouseWheel(dz); }
void ScriptMouseButton(int button, bool down) { InputMouseButton(button, down); }
void ScriptJoyCount(int count) { InputJoyCount(count); }
void ScriptJoyButton(int port, int button, bool down) { InputJoyButton(port, button, down); }
void ScriptJoyAxes(int port, float x, float y) { InputJoyAxes(port, x, y); }
void ScriptCloseWindow() { InputCloseWindow(); }
void ScriptSuspend(bool suspended) { InputSuspend(suspended); }
// Also sets the joypad count to 0, so joypad queries answer 0 until it is given again.
void ResetInput() { In() = TInput{}; }
