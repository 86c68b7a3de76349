// The stadium and crowd around the pitch. Their globals and the drawing functions are type
// members of TPitch (pitch.h); this header holds the step of TPitch.SetUp that makes them.
#pragma once

// Loads the nine stadium images, sets the block sizes and paints the six neutral crowd sheets;
// nothing in low detail. The last step of TPitch.SetUp. Returns 0.
int SetUpStadium();
