// The game clock the shell advances each frame; screen messages and the match time against it.
#pragma once

extern int gGameTime;          // the game clock in milliseconds
