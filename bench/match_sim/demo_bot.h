// A scripted human for recording demos: it holds the first human's keys as a player would, to
// score, to foul, or to take and save penalties. It only presses keys; the match samples them
// into the human's commands like anyone's.
#pragma once
#include <string>

// The kinds of play: "scorer" runs at goal and shoots, "fouler" slides in at whoever has the
// ball, "shootout" plays on and takes and keeps in the penalty shoot-out.
bool IsDemoBotKind(const std::string& kind);
// Starts a new match's script of that kind.
void ResetDemoBot(const std::string& kind);
// Before each update: the keys held and pressed now.
void StepDemoBot();
