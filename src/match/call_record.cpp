/*
 * Appends each reported text to one list shared by the whole program, then hands it to an optional
 * hook that clearing the list leaves in place.
 */
#include "match/call_record.h"

namespace {
std::function<void(const std::string&)> callHook;
}

std::vector<std::string>& EngineCalls() {
  static std::vector<std::string> calls;
  return calls;
}

void RecordEngineCall(const std::string& call) {
  EngineCalls().push_back(call);
  if (callHook) callHook(call);
}

void ClearEngineCalls() { EngineCalls().clear(); }
void SetEngineCallHook(std::function<void(const std::string&)> hook) { callHook = std::move(hook); }
