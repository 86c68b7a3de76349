// Helpers shared by the shell's own files.
#pragma once

void KeepPauseFrame(float tween);
void ResetNavigationState();
void ResetMusicState();
void ResetCreditsState();
