#include "match/call_record.h"

namespace {
std::function<void(const std::string&)> stubHook;
}

std::vector<std::string>& StubCalls() {
  static std::vector<std::string> calls;
  return calls;
}

void RecordStubCall(const std::string& call) {
  StubCalls().push_back(call);
  if (stubHook) stubHook(call);
}

void ClearStubCalls() { StubCalls().clear(); }
void SetStubHook(std::function<void(const std::string&)> hook) { stubHook = std::move(hook); }
