// The program's entry steps: folders, engine settings, then (after the asset catalogue, the
// launcher and the key names) the hand-over to the main loop.
#pragma once

// Step 1: log off, random seed, title, data folders, settings file, custom tactics.
void SetUpFolders();
// Step 2: display values of the engine file and the three empty bitmap fonts.
void SetUpEngineSettings();
// Step 6 up to the main loop: game clock origin and simulation rate.
void SetUpGameClock();
// The whole start-up; does not return while the game runs.
int CorvaneMain(int argc, char** argv);
