// Encodes mono float samples as an Ogg Vorbis file.
#pragma once
#include <string>
#include <vector>

bool WriteOggVorbis(const std::string& path, const std::vector<float>& samples, int rate, float quality);
