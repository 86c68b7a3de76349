// The loading frames that the set-up of a match or a replay shows while it works. Drawing them
// is the front end's business: it hands its drawing over here before it sets up a match, and
// until it does the set-up draws nothing.
#pragma once
#include <functional>

// kind 1 before a match (its controls shown), 0 before a replay; percent 0..100.
using TLoadingFrame = std::function<int(int kind, int percent)>;

void SetLoadingFrame(TLoadingFrame frame);
// Draws one loading frame through the handed-over drawing, if any.
int ShowLoadingFrame(int kind, int percent);
