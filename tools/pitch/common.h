// Shared by the pitch and stadium painters: the engine file's geometry, periodic noise for
// seamless textures, and the output folder.
#pragma once
#include <cmath>
#include <string>

#include "canvas.h"
#include "figure.h"

namespace pitchart {

// The geometry the lines, goals and hoardings are drawn at (pitch units).
struct Geometry {
  float pitchscale = 7.5f;
  float sideline = 340, goalline = 525, goalpost = 30, postwidth = 2, crossbar = 20, netline = 15;
  float penboxside = 165, penboxd = 390, penspoty = 435, sixyardside = 75;
  float Yards(float y) const { return y * pitchscale; }
  float Hoarding() const { return std::trunc(goalline + Yards(9)); }
};

// Value noise that repeats every `period` lattice steps, so a tile's edges meet.
float PNoise(float x, float y, int period, int seed);
float PFbm(float x, float y, int period, int octaves, int seed);

bool Save(const draw::Canvas& c, const std::string& dir, const std::string& name, bool alpha);

void PaintPitch(const Geometry& g, const std::string& dir);
void PaintStadium(const std::string& dir);
void PaintFans(const sprites::Palette& palette, const std::string& dir);
// The tactics screen's small pitch, TacticsPitch.png.
void PaintTacticsPitch(const std::string& dir);

}  // namespace pitchart
