// Stand-in for the start-up asset catalogue until it is built.
#include "assets/assets.h"

ImagePtr imgSplashFront;

void SetUpAssets() {}
