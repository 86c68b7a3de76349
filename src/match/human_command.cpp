// The humans' commands: sampled from the bound controls (or a demo) once per match update, and
// the kick presses taken from them as the platform takes a key's presses.
#include "match/human_command.h"

#include "match/match_settings.h"
#include "match/match_state.h"
#include "platform/input.h"

THumanInput::Commands& THumanInput::command = gMatch.input.command;
std::function<void(THumanInput::Commands&)> THumanInput::source;
std::function<void(const THumanInput::Commands&)> THumanInput::recorder;

namespace {


TPressCount (&gPresses)[THumanInput::kHumans][2] = gMatch.input.presses;
bool& gInFrame = gMatch.input.inFrame;

THumanControls SampleKeys(int slot) {
  THumanControls c;
  c.left = KeyDown(MatchSettings().j_Left[slot]) != 0;
  c.right = KeyDown(MatchSettings().j_Right[slot]) != 0;
  c.up = KeyDown(MatchSettings().j_Up[slot]) != 0;
  c.down = KeyDown(MatchSettings().j_Down[slot]) != 0;
  c.kickdown = KeyDown(MatchSettings().j_Button[slot]) != 0;
  c.kickhits = KeyHitsPending(MatchSettings().j_Button[slot]);
  return c;
}

// The first human's joypad is joypad 0, the second's joypad 1.
void SamplePad(THumanCommand& c, int human) {
  const int slot = 2 * human + 1;
  const int port = human;
  c.joypad = MatchSettings().joyCount > human;
  if (!c.joypad) return;
  c.stick = MatchSettings().j_Left[slot] == -1;
  if (c.stick) {
    c.stickx = JoyX(port);
    c.sticky = JoyY(port);
  } else {
    c.pad.left = JoyDown(MatchSettings().j_Left[slot], port) != 0;
    c.pad.right = JoyDown(MatchSettings().j_Right[slot], port) != 0;
    c.pad.up = JoyDown(MatchSettings().j_Up[slot], port) != 0;
    c.pad.down = JoyDown(MatchSettings().j_Down[slot], port) != 0;
  }
  c.pad.kickdown = JoyDown(MatchSettings().j_Button[slot], port) != 0;
  c.pad.kickhits = JoyHitsPending(MatchSettings().j_Button[slot], port);
}

THumanCommand SampleControls(int human) {
  THumanCommand c;
  c.device = MatchSettings().j_Control[human];
  c.keys = SampleKeys(2 * human);
  SamplePad(c, human);
  return c;
}

// While the controls are the source, the platform's count goes with the presses taken, so the
// next sample does not see them again.
void TakeFromPlatform(int human, int device) {
  if (THumanInput::source) return;
  if (device == 0) KeyHit(MatchSettings().j_Button[2 * human]);
  else JoyHit(MatchSettings().j_Button[2 * human + 1], human);
}

}  // namespace

void THumanInput::Sample() {
  if (source) {
    source(command);
  } else {
    for (int h = 0; h < kHumans; ++h) command[h] = SampleControls(h);
  }
  for (int h = 0; h < kHumans; ++h) {
    gPresses[h][0] = {command[h].keys.kickhits, 0, false};
    gPresses[h][1] = {command[h].pad.kickhits, 0, false};
  }
  if (recorder) recorder(command);
}

int THumanInput::TakeKickHits(int human, int device) {
  if (human < 0 || human >= kHumans || device < 0 || device > 1) return 0;
  TPressCount& p = gPresses[human][device];
  if (gInFrame && p.taken) return p.answer;
  const int hits = p.pending;
  p.pending = 0;
  if (gInFrame) {
    p.taken = true;
    p.answer = hits;
  }
  TakeFromPlatform(human, device);
  return hits;
}

void THumanInput::BeginFrame() {
  gInFrame = true;
  for (auto& human : gPresses)
    for (TPressCount& p : human) p.taken = false;
}

void THumanInput::EndFrame() { gInFrame = false; }
