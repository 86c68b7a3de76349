// Whether a saved tournament can be played on: every value within what a tournament reaches,
// and the fixtures, tables and knock-out tree as the tournament's own rules leave them at the
// saved stage, so that every press of ">>" moves it on, every match is between two nations and
// every stage follows from the one before. The saved tournament's reader refuses a save that
// fails it.
#pragma once
#include <string>

struct TProfile;

// The first fault of the tournament in the fixture and nation lists, played on from the
// profile's stage with the profile's nation, in words for the log; empty when there is none.
// BoundsFault's first, then the rules of the tournament, which rely on the bounds.
std::string TournamentFault(const TProfile& profile);

// The first id, counter or index beyond what a tournament reaches: the profile's stage and
// nation, nations 1..32 and fixtures 1..63 once each, groups, stages, match types, results,
// scores and table counters, a side a nation or a placeholder of its stage's range.
std::string BoundsFault(const TProfile& profile);
