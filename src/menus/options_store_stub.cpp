// Stand-in for the options store until the options screen is built.
#include "menus/options_store.h"

float TScreen_Options::vol_Music = 100.0f;
