// Stand-in for the simulation of results and the knock-out progression until they are built:
// trivial bodies, so the match can hand in its result already.
#include "tournament/fixture.h"

std::string TFixture::GetStringFixture() const { return ""; }
int TFixture::PlayMatch() { return 0; }
int TFixture::FinalizeResult() { return 0; }
int TFixture::UpdateNationPoints() { return 0; }
int TFixture::ReverseNationPoints() { return 0; }
int TFixture::PopulateRoundOf16(int) { return 0; }
int TFixture::PopulateRoundOf16Fixture(int, int, int) { return 0; }
int TFixture::PopulateNextKnockOutFixture() { return 0; }
