// A record of the calls the shell makes into the match engine's entry points (the screens'
// stand-ins kept it too while they stood), so tests of the shell can assert what it dispatched
// and in which order.
#pragma once
#include <functional>
#include <string>
#include <vector>

std::vector<std::string>& StubCalls();
// Records the call, then runs the test hook (if any) with the same text, so a test can make a
// stub act (change the engine mode during an update, say).
void RecordStubCall(const std::string& call);
void ClearStubCalls();
void SetStubHook(std::function<void(const std::string&)> hook);
