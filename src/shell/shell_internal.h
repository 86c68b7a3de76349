// Helpers shared by the shell's own files.
#pragma once

// A menu frame up to, not including, its flip: the picture a screenshot of the menus takes.
void DrawMenuFrame();
void ResetNavigationState();
void ResetMusicState();
void ResetCreditsState();
