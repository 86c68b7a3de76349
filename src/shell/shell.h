// The main loop and menu shell: engine modes, the game clock and the shell's services.
#pragma once
#include <string>

#include "platform/image.h"

extern int gEngineMode;        // 0 menus, 1 pause menu, 2 match, 3 replay
extern int gStartTime;         // clock reading the game clock counts from
extern int gGameTime;          // the game clock in milliseconds
extern int gUpdatesPerSecond;
extern int gUpdateTime;        // milliseconds per update

void SetUpScreens();
[[noreturn]] void MainLoop();
void SetGuiColour(const std::string& panel, const std::string& button, const std::string& text,
                  float alpha, const std::string& pointer);
void CheckMusicTrack();
int DoFade(int direction, const ImagePtr& image, int waitMs, int fadeMusic, const std::string& text);

void ResetShellGlobals();
