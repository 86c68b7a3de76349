// The one match value of the program.
#include "match/match_state.h"

#include "team/club.h"

TMatch gMatch;

TMatch& Match() { return gMatch; }

void NewMatch() { gMatch = TMatch{}; }
