// Starting the game again in place of the running process (after a change of language, which
// applies from the next start).
#pragma once
#include <functional>
#include <string>
#include <vector>

// Executes the running executable again, from its absolute path and with the arguments this
// process was started with, without a shell. Returns false only when that could not be done;
// on success it does not return.
bool RelaunchSelf();

// Tests: receives the path and the arguments instead of executing them; its result is
// RelaunchSelf's. A null hook restores the real relaunch. Returns the previous hook.
using RelaunchHook = std::function<bool(const std::string& path, const std::vector<std::string>& args)>;
RelaunchHook SetRelaunchHook(RelaunchHook hook);
