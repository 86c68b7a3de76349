// The match sounds, one function per file; each returns finished samples at 44.1 kHz,
// interleaved when stereo. Grouped by source file.
#pragma once
#include <vector>

// whistle.cpp: the referee (mono)
std::vector<float> Whistle();
std::vector<float> WhistleFinal();

// crowd.cpp: the stands (stereo)
std::vector<float> CrowdAmbience();
std::vector<float> CrowdHorns();
std::vector<float> CrowdGoal();
std::vector<float> CrowdOh();
std::vector<float> CrowdBoo();

// chants.cpp: chant 1 to 8 (stereo)
std::vector<float> CrowdChant(int number);

// ball_sounds.cpp (mono)
std::vector<float> Bounce();
std::vector<float> Kick();
std::vector<float> Post();

// player_sounds.cpp (mono)
std::vector<float> Slide();
std::vector<float> Oof();

// rain.cpp (stereo)
std::vector<float> Rain();
