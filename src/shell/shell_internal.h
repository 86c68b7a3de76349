// Helpers shared by the shell's own files.
#pragma once

// A menu frame up to, not including, its flip: the picture a screenshot of the menus takes.
void DrawMenuFrame();
void ResetNavigationState();
void ResetMusicState();
void ResetCreditsState();
// Polls the system and ends the program when the window was asked to close; acts on nothing
// else. The blocking loops that poll no input of their own call it once a pass.
void EndOnCloseRequest();
