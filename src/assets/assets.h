// The start-up asset catalogue: images, channels and sounds loaded once at start.
#pragma once
#include "platform/image.h"

extern ImagePtr imgSplashFront;

void SetUpAssets();
