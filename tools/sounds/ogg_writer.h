// Encodes float samples (interleaved when there are two channels) as an Ogg Vorbis file.
#pragma once
#include <string>
#include <vector>

bool WriteOggVorbis(const std::string& path, const std::vector<float>& samples, int channels, int rate,
                    float quality);
