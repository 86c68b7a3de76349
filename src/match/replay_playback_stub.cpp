// Stand-in for the action replay playback until it is built: the replay key does nothing,
// and the main loop's replay step and drawing only mark their calls.
#include <cstdio>
#include <string>

#include "match/engine_match.h"

int TEngine_Match::SetUpReplay(TReplay*) { return 0; }
int TEngine_Match::StartReplay() { return 0; }
int TEngine_Match::EndReplay() { return 0; }
int TEngine_Match::UpdateReplay() {
  MatchTraceEntry("TEngine_Match.UpdateReplay");
  return 0;
}
int TEngine_Match::CheckReplayInput() { return 0; }
int TEngine_Match::RenderReplay(float tween) {
  char text[64];
  std::snprintf(text, sizeof text, "TEngine_Match.RenderReplay(%.4f)", static_cast<double>(tween));
  MatchTraceEntry(text);
  return 0;
}
int TEngine_Match::RenderReplayGUI() { return 0; }
int TEngine_Match::SaveReplay() { return 0; }
