// SDL's events into the polled input state: keys through the virtual-key table, typed
// characters, mouse, joypads (as game controllers when SDL knows their layout, raw joysticks
// otherwise), the window's close request and focus.
#include <SDL2/SDL.h>

#include <vector>

#include "platform/graphics_backend.h"
#include "platform/input.h"
#include "platform/input_state.h"

bool MouseHiddenNow();
void SetMouseHiddenState(bool hidden);

namespace {

// One open device. A game controller has both pointers set, and its joystick belongs to the
// controller, so it is not closed on its own. A raw joystick has a null controller, which is how
// the rest of the code tells the two kinds apart.
struct TPad {
  SDL_JoystickID id = -1;
  SDL_GameController* controller = nullptr;
  SDL_Joystick* joystick = nullptr;
};

// A pad's port is its index here. Removing a pad shifts the later ones down: with pads at 0, 1 and
// 2, unplugging 1 turns the pad at 2 into port 1. Look the port up by id for each event rather
// than keeping it.
std::vector<TPad> gPads;
bool gInputStarted = false;

int PortOf(SDL_JoystickID id) {
  for (size_t i = 0; i < gPads.size(); ++i) {
    if (gPads[i].id == id) return int(i);
  }
  return -1;
}

// deviceIndex is a position in SDL's list of attached devices, not the instance id that button and
// removal events carry; the id is read once the device is open.
void OpenPad(int deviceIndex) {
  if (int(gPads.size()) >= kJoyPorts) return;
  TPad pad;
  if (SDL_IsGameController(deviceIndex)) {
    pad.controller = SDL_GameControllerOpen(deviceIndex);
    if (pad.controller) pad.joystick = SDL_GameControllerGetJoystick(pad.controller);
  } else {
    pad.joystick = SDL_JoystickOpen(deviceIndex);
  }
  if (!pad.joystick) return;
  pad.id = SDL_JoystickInstanceID(pad.joystick);
  // The same pad can arrive more than once: from the start-up loop and from both the controller
  // and the joystick added events. SDL counts the opens of a device, so this close gives back only
  // the extra one and the stored pad stays open.
  if (PortOf(pad.id) >= 0) {
    if (pad.controller) SDL_GameControllerClose(pad.controller);
    else SDL_JoystickClose(pad.joystick);
    return;
  }
  gPads.push_back(pad);
  InputJoyCount(int(gPads.size()));
}

void ClosePad(SDL_JoystickID id) {
  int port = PortOf(id);
  // SDL reports a game controller's removal through both event kinds; the second finds no port and
  // ends here.
  if (port < 0) return;
  TPad& pad = gPads[size_t(port)];
  if (pad.controller) SDL_GameControllerClose(pad.controller);
  else SDL_JoystickClose(pad.joystick);
  gPads.erase(gPads.begin() + port);
  InputJoyCount(int(gPads.size()));
  for (int b = 0; b < kJoyButtons; ++b) InputJoyButton(port, b, false);
  InputJoyAxes(port, 0, 0);
}

// The two sides of Sint16 differ by one, so each has its own divisor: -32768 gives exactly -1 and
// 32767 exactly 1.
float AxisValue(Sint16 v) { return v < 0 ? v / 32768.0f : v / 32767.0f; }

void ReadAxes(int port) {
  const TPad& pad = gPads[size_t(port)];
  float x = 0, y = 0;
  if (pad.controller) {
    x = AxisValue(SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTX));
    y = AxisValue(SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTY));
  } else if (SDL_JoystickNumAxes(pad.joystick) >= 2) {
    x = AxisValue(SDL_JoystickGetAxis(pad.joystick, 0));
    y = AxisValue(SDL_JoystickGetAxis(pad.joystick, 1));
  }
  InputJoyAxes(port, x, y);
}

// Each Unicode code point of a UTF-8 text.
void TypeText(const char* text) {
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  while (*s) {
    int c = *s, extra = 0;
    if (c >= 0xf0) { c &= 0x07; extra = 3; }
    else if (c >= 0xe0) { c &= 0x0f; extra = 2; }
    else if (c >= 0xc0) { c &= 0x1f; extra = 1; }
    ++s;
    // Stops at the first byte that is not a continuation, so a sequence cut short cannot run past
    // the closing zero. "é" is C3 A9: 0xC3 & 0x1f is 3, and (3 << 6) | 0x29 is 233.
    for (int i = 0; i < extra && (*s & 0xc0) == 0x80; ++i, ++s) c = (c << 6) | (*s & 0x3f);
    InputChar(c);
  }
}

void HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      InputCloseWindow();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: InputCloseWindow(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: InputSuspend(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: InputSuspend(false); break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      int vk = VirtualKeyFromScancode(e.key.keysym.scancode);
      InputKey(vk, down, e.key.repeat != 0);
      // Editing keys type control characters, auto-repeat included.
      if (down && (vk == 8 || vk == 9 || vk == 13 || vk == 27)) InputChar(vk);
      if (down && vk == 46) InputChar(127);
      break;
    }
    case SDL_TEXTINPUT:
      TypeText(e.text.text);
      break;
    case SDL_MOUSEMOTION:
      InputMouseMove(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEWHEEL:
      InputMouseWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL: 1 left, 2 middle, 3 right; ours: 1 left, 2 right, 3 middle.
      int b = e.button.button;
      int ours = b == SDL_BUTTON_LEFT ? 1 : b == SDL_BUTTON_RIGHT ? 2 : b == SDL_BUTTON_MIDDLE ? 3 : b;
      InputMouseMove(e.button.x, e.button.y);
      InputMouseButton(ours, e.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_JOYDEVICEADDED:
      // Both added events keep which at the same place in the union, so cdevice serves for either.
      // It is a device index here but an instance id in the removed events below.
      OpenPad(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_JOYDEVICEREMOVED:
      ClosePad(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      int port = PortOf(e.cbutton.which);
      // A game controller raises raw joystick button events as well. Each pad listens to one kind,
      // chosen by its controller pointer, so one press is not reported twice under two numberings.
      if (port >= 0 && gPads[size_t(port)].controller) {
        InputJoyButton(port, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
      }
      break;
    }
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: {
      int port = PortOf(e.jbutton.which);
      if (port >= 0 && !gPads[size_t(port)].controller) {
        InputJoyButton(port, e.jbutton.button, e.type == SDL_JOYBUTTONDOWN);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

void StartSDLInput() {
  if (gInputStarted) return;
  gInputStarted = true;
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
  for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenPad(i);
  SDL_StartTextInput();
}

bool SDLEventsStarted() { return SDL_WasInit(SDL_INIT_EVENTS) != 0; }

void PumpSDLEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  // Axes are polled once the queue is drained, which is why HandleEvent has no axis case; pads
  // removed in this pump have left gPads by then.
  for (size_t port = 0; port < gPads.size(); ++port) ReadAxes(int(port));
}

bool PushSDLKeyEvent(int key, bool down) {
  if (!SDLEventsStarted()) return false;
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
    // The lowest matching scancode wins: 13 gives SDL_SCANCODE_RETURN, not the keypad's Enter. Key
    // 0 is refused because it is the answer for unmapped scancodes.
    if (VirtualKeyFromScancode(code) != key || key == 0) continue;
    // Zeroed, so repeat is 0 and the press reads as a fresh one. No text event goes with it:
    // pushing 'A' types no character, while 13 does, because HandleEvent derives that one from the
    // key.
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(code);
    e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
    if (SDL_Window* w = CurrentSDLWindow()) e.key.windowID = SDL_GetWindowID(w);
    return SDL_PushEvent(&e) == 1;
  }
  return false;
}

bool PushSDLMouseButtonEvent(int button, bool down, int x, int y) {
  if (!SDLEventsStarted()) return false;
  static const Uint8 kButtons[] = {0, SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
  if (button < 1 || button > 3) return false;
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = kButtons[button];
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  if (SDL_Window* w = CurrentSDLWindow()) e.button.windowID = SDL_GetWindowID(w);
  return SDL_PushEvent(&e) == 1;
}

bool PushSDLCloseRequest() {
  if (!SDLEventsStarted()) return false;
  // What the window manager's close button sends: the window's close event, or a quit request
  // when no window is open.
  SDL_Event e{};
  if (SDL_Window* w = CurrentSDLWindow()) {
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    e.window.windowID = SDL_GetWindowID(w);
  } else {
    e.type = SDL_QUIT;
  }
  return SDL_PushEvent(&e) == 1;
}

void MoveMouse(int x, int y) {
  // Reported at once rather than left to the motion event of a later poll; without a window this
  // is the whole effect.
  InputMouseMove(x, y);
  if (SDL_Window* w = CurrentSDLWindow()) SDL_WarpMouseInWindow(w, x, y);
}

void HideMouse() {
  SetMouseHiddenState(true);
  if (SDLVideoStarted()) SDL_ShowCursor(SDL_DISABLE);
}

void ShowMouse() {
  SetMouseHiddenState(false);
  if (SDLVideoStarted()) SDL_ShowCursor(SDL_ENABLE);
}

bool MouseHidden() { return MouseHiddenNow(); }
