// Polled input: keyboard in Windows virtual-key codes, mouse, joypads. Hits count presses
// since the last query or flush (not auto-repeat). Out-of-range codes, buttons and ports
// answer 0.
#pragma once
#include <string>

// A few key codes by name (Windows virtual-key numbering).
enum KeyCode {
  KEY_BACKSPACE = 8, KEY_TAB = 9, KEY_ENTER = 13, KEY_RETURN = 13, KEY_LSHIFT = 160, KEY_RSHIFT = 161,
  KEY_LCONTROL = 162, KEY_RCONTROL = 163, KEY_LALT = 164, KEY_RALT = 165, KEY_PAUSE = 19,
  KEY_ESCAPE = 27, KEY_SPACE = 32, KEY_PAGEUP = 33, KEY_PAGEDOWN = 34, KEY_END = 35, KEY_HOME = 36,
  KEY_LEFT = 37, KEY_UP = 38, KEY_RIGHT = 39, KEY_DOWN = 40, KEY_INSERT = 45, KEY_DELETE = 46,
  KEY_0 = 48, KEY_A = 65, KEY_Z = 90, KEY_NUM0 = 96, KEY_F1 = 112, KEY_F12 = 123,
};
constexpr int KEY_COUNT = 256;

// Reads pending window-system events (keys, mouse, joypads, close, focus).
void PollSystem();
// The Windows virtual-key code of an SDL scancode; 0 for keys the game does not know.
int VirtualKeyFromScancode(int scancode);

int KeyHit(int key);
// The presses KeyHit would answer now, left in place for it.
int KeyHitsPending(int key);
int KeyDown(int key);
int GetChar();          // next typed character code, 0 when none
void FlushKeys();

int MouseX();
int MouseY();
int MouseZ();
int MouseHit(int button);    // 1 left, 2 right, 3 middle
int MouseDown(int button);
void MoveMouse(int x, int y);
void HideMouse();
void ShowMouse();
bool MouseHidden();
void FlushMouse();

int JoyCount();
int JoyHit(int button, int port = 0);
// The presses JoyHit would answer now, left in place for it.
int JoyHitsPending(int button, int port = 0);
int JoyDown(int button, int port = 0);
float JoyX(int port = 0);     // -1..1
float JoyY(int port = 0);
void FlushJoy();

// An input frame: between BeginInputFrame and EndInputFrame, KeyHit and JoyHit answer the same
// for a key or button however often they are asked (the first ask takes the presses, later ones
// repeat its answer), so a second read of the controls in one update swallows no press. Outside
// a frame every ask takes the presses, as before.
void BeginInputFrame();
void EndInputFrame();

// ---- real-window tests ----
// Puts a key press or release (a Windows key code), a mouse button's or a request to close the
// window into SDL's own event queue, so the next PollSystem reads it as it reads a player's.
// False when SDL's events are not running or no scancode gives the key.
bool PushSDLKeyEvent(int key, bool down);
// A press or release of a mouse button (1 left, 2 right, 3 middle) at a window position.
bool PushSDLMouseButtonEvent(int button, bool down, int x, int y);
bool PushSDLCloseRequest();

// ---- headless scripting (tests) ----
void ScriptKeyDown(int key);
void ScriptKeyUp(int key);
void ScriptKeyPress(int key);     // down and up: one hit
void ScriptKeyRepeat(int key);    // an auto-repeated press: no hit
void ScriptChar(int code);
void ScriptMouseMove(int x, int y);
void ScriptMouseWheel(int dz);
void ScriptMouseButton(int button, bool down);
void ScriptJoyCount(int count);
void ScriptJoyButton(int port, int button, bool down);
void ScriptJoyAxes(int port, float x, float y);
void ScriptCloseWindow();
void ScriptSuspend(bool suspended);
void ResetInput();
