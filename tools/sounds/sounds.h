// The sound generator's parts: the interface sounds and the theme music.
#pragma once
#include <string>
#include <vector>

struct NamedSound {
  std::string name;
  std::vector<float> samples;   // mono, 44.1 kHz
};

std::vector<NamedSound> MakeInterfaceSounds();
// The looping menu theme, mono at 44.1 kHz.
std::vector<float> RenderTheme();
