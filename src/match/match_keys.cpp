// The keys that act on the match as a whole: zoom, replay, skip, and the debug keys.
#include "core/maths.h"
#include "core/screen_message.h"
#include "match/match_settings.h"
#include "match/engine_match.h"
#include "match/human_command.h"
#include "platform/input.h"
#include "platform/language.h"
#include "platform/system.h"
#include "presentation/pitch.h"

namespace {

void Zoom(float step) {
  TEngine_Match::scl = static_cast<float>(static_cast<double>(TEngine_Match::scl) + step);
  ValidateMinMaxFloat(TEngine_Match::scl, 0.75f, 3.0f);
  TEngine_Match::UpdateOffset(1.0f);
  KeepMatchScale(TEngine_Match::scl);
}

// The first human's control: its key, or its joypad button when the key gave nothing.
int Pressed(const int* binding) {
  int pressed = KeyHit(binding[0]);
  if (pressed == 0 && MatchSettings().joyCount != 0) pressed = JoyHit(binding[1], 0);
  return pressed;
}

// The first human's kick control, from his command: it is play, so a demo carries it.
int KickPressed() {
  int pressed = THumanInput::TakeKickHits(0, 0);
  if (pressed == 0 && THumanInput::command[0].joypad) pressed = THumanInput::TakeKickHits(0, 1);
  return pressed;
}

int SkipAllowed() {
  const bool quiet = TScreenMessage::Count() == 0;
  switch (TEngine_Match::state) {
    case kStateTunnel:
    case kStateMatchOver: return quiet ? 1 : 0;
    case kStateCentre: return quiet && TEngine_Match::setpieceready == 0 ? 1 : 0;
    case kStateCorner: return TEngine_Match::setpieceready == 0 ? 1 : 0;
    default: return 0;
  }
}

void DebugKeys() {
  if (KeyHit(9)) EndProgram();
  if (KeyHit(84)) TEngine_Match::matchmin += 5;
  if (KeyHit(82)) TEngine_Match::SetUp();
  if (KeyHit(57) && ++TPitch::pitchtype > 2) TPitch::pitchtype = 0;
  if (KeyHit(48) && ++TPitch::mowtype > 4) TPitch::mowtype = 0;
}

}  // namespace

// The same language keys as the key-name table's, which the match cannot reach.
std::string ZoomKeysText() {
  return GetLocaleText("key_Minus", "") + " " + GetLocaleText("key_Equals", "");
}

int TEngine_Match::CheckInput() {
  if (KeyHit(kKeyZoomOut)) Zoom(-0.25f);
  if (KeyHit(kKeyZoomIn)) Zoom(0.25f);
  if (Pressed(MatchSettings().j_Replay) != 0) StartReplay();
  // A replay that started here takes this step's keys already.
  if (outcome.engineMode == 3) {
    CheckReplayInput();
    return 0;
  }
  canskip = SkipAllowed();
  if (canskip == 1 && KickPressed() != 0) {
    SkipTime();
    return 0;
  }
  if (MatchSettings().debugMode != 0) DebugKeys();
  return 0;
}
