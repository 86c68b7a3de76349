// The front-end menus the shell runs: the title menu, the pause menu and the help pop-up.
#pragma once
#include "menus/help_screen.h"
#include "menus/pause_screen.h"
#include "menus/title_screen.h"
