// Stand-in for the match engine until it is built: its steps and drawings record their calls
// (shell/stub_calls.h), with the tween fraction they were given.
#include <cstdio>
#include <string>

#include "match/engine_match.h"
#include "shell/stub_calls.h"

int TEngine_Match::slowmo = 0;

namespace {
std::string WithTween(const char* name, float tween) {
  char text[64];
  std::snprintf(text, sizeof text, "%s(%.4f)", name, static_cast<double>(tween));
  return text;
}
}  // namespace

int TEngine_Match::SetUp() { RecordStubCall("TEngine_Match.SetUp"); return 0; }
int TEngine_Match::Update() { RecordStubCall("TEngine_Match.Update"); return 0; }
int TEngine_Match::UpdateReplay() { RecordStubCall("TEngine_Match.UpdateReplay"); return 0; }
int TEngine_Match::Render(float tween) { RecordStubCall(WithTween("TEngine_Match.Render", tween)); return 0; }
int TEngine_Match::RenderReplay(float tween) { RecordStubCall(WithTween("TEngine_Match.RenderReplay", tween)); return 0; }
void TEngine_Match::ResetForTests() { slowmo = 0; }
