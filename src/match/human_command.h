// What each human does with his controls in one match update, sampled once at the start of the
// update: his keyboard bindings, his joypad (its stick or its buttons) and, for each kick
// control, the presses still waiting to be read. The virtual stick, the keeper in the
// shoot-out and the skip key read these commands, never the keyboard or the joypad, so a
// recorded stream of commands plays a human's match again exactly (a demo). Menus, pause,
// replay and debug keys are not play and still read the platform.
#pragma once
#include <functional>

// One device's controls as they stood when sampled.
struct THumanControls {
  bool left = false, right = false, up = false, down = false;   // direction controls held
  bool kickdown = false;   // the kick control held
  int kickhits = 0;        // presses of the kick control not yet read

  bool operator==(const THumanControls&) const = default;
};

struct THumanCommand {
  int device = 0;           // the human's controller: 0 keyboard, 1 joypad, anything else none
  THumanControls keys;      // his keyboard bindings
  bool joypad = false;      // his joypad is attached
  bool stick = false;       // the joypad steers with its analogue stick, not its buttons
  float stickx = 0, sticky = 0;   // the stick, -1..1, when it steers
  THumanControls pad;       // the joypad's kick button, and its direction buttons unless the
                            // stick steers

  bool operator==(const THumanCommand&) const = default;
};

// The two humans' commands of the current update (0 the first human, 1 the second).
struct THumanInput {
  static constexpr int kHumans = 2;
  using Commands = THumanCommand[kHumans];

  static Commands& command;
  // When set, the commands come from here instead of the controls (a demo being played).
  static std::function<void(Commands&)> source;
  // When set, sees the commands of every update as sampled (a demo being recorded).
  static std::function<void(const Commands&)> recorder;

  // Start of every match update: both humans' commands, from the controls or the source.
  static void Sample();
  // The presses of a human's kick control on a device (0 keyboard, 1 joypad), taken: read once
  // they are gone, except that every read inside one frame of the players' pass repeats the
  // first (a player re-read when he gets the ball swallows no press). The platform's count is
  // taken with them while the controls are the source.
  static int TakeKickHits(int human, int device);
  static void BeginFrame();
  static void EndFrame();
};

// The presses of one kick control as the readers take them: what is pending, and inside a
// frame the answer of its first read.
struct TPressCount {
  int pending = 0;
  int answer = 0;
  bool taken = false;   // read in the current frame
};

// The storage behind the globals of THumanInput above, in their order (what each holds is said
// there). One is part of the match value (match/match_state.h); a new match starts from
// these values.
struct THumanInputState {
  THumanCommand command[THumanInput::kHumans];
  TPressCount presses[THumanInput::kHumans][2];   // [human][device]
  bool inFrame = false;                           // between BeginFrame and EndFrame
};
