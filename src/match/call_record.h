// The record of the match engine's entry calls and steps (its trace, match/engine_match.h), so
// tests of the shell and of the match can assert what ran and in which order.
#pragma once
#include <functional>
#include <string>
#include <vector>

std::vector<std::string>& EngineCalls();
// Records the call, then runs the test hook (if any) with the same text, so a test can act at
// that point (change the engine mode during an update, say).
void RecordEngineCall(const std::string& call);
void ClearEngineCalls();
void SetEngineCallHook(std::function<void(const std::string&)> hook);
