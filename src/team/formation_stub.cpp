// Stand-in for the formations until they are built.
#include "team/formation.h"

int TFormation::SetUp() { return 0; }
