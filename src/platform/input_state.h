// The input state shared by the headless scripting and the SDL event reader.
#pragma once

constexpr int kMouseButtons = 8;
constexpr int kJoyPorts = 8;
constexpr int kJoyButtons = 32;

// Events as the window system reports them; repeat marks auto-repeated key presses.
void InputKey(int key, bool down, bool repeat = false);
void InputChar(int code);
void InputMouseMove(int x, int y);
void InputMouseWheel(int dz);
void InputMouseButton(int button, bool down);
void InputJoyCount(int count);
void InputJoyButton(int port, int button, bool down);
void InputJoyAxes(int port, float x, float y);
void InputCloseWindow();
void InputSuspend(bool suspended);
// A new window: a close request of the old one no longer counts.
void InputWindowOpened();
