// Pitch geometry from the engine file and the rule predicates on it.
#include "presentation/pitch.h"

#include <cstdlib>

#include "core/settings.h"
#include "match/match_settings.h"
#include "platform/system.h"
#include "presentation/stadium.h"

float TPitch::pitchscale = 0;
int TPitch::sideline = 0;
int TPitch::goalline = 0;
int TPitch::goalpost = 0;
int TPitch::postwidth = 0;
int TPitch::crossbar = 0;
int TPitch::netline = 0;
int TPitch::penboxside = 0;
int TPitch::penboxd = 0;
int TPitch::penspoty = 0;
int TPitch::sixyardside = 0;
int TPitch::hoardingline = 0;
int TPitch::pitchtype = 0;
int TPitch::mowtype = 0;

ImagePtr TPitch::imgGrass, TPitch::imgMows, TPitch::imgMow0;
ImagePtr TPitch::imgPitch1, TPitch::imgPitch2, TPitch::imgPitch1b, TPitch::imgPitch2b;
ImagePtr TPitch::imgPitch3, TPitch::imgPitch4, TPitch::imgTessaly;
ImagePtr TPitch::imgGoal1, TPitch::imgGoal1_Net, TPitch::imgGoal1_Shadow;
ImagePtr TPitch::imgGoal2, TPitch::imgGoal2_Shadow, TPitch::imgFlag;
ImagePtr TPitch::imgAds[8];
ImagePtr TPitch::imgStad[9];
int TPitch::stadblockw = 0, TPitch::stadblockh = 0, TPitch::stadiumlinex = 0,
    TPitch::stadiumliney = 0;
ImagePtr TPitch::imgFans[10];
int TPitch::fanmatrix[3][100][100] = {};

namespace {
constexpr const char* kEngineFile = "Settings/Engine.ini";

int ReadLine(const char* key) {
  return static_cast<int>(LoadVariable(kEngineFile, key, 0, 10000));
}
}  // namespace

int TPitch::SetUp() {
  pitchtype = Rand(0, 2);
  mowtype = Rand(0, 4);
  LoadPitchImages();
  pitchscale = LoadVariable(kEngineFile, "pitchscale", 0, 10000);
  sideline = ReadLine("sideline");
  goalline = ReadLine("goalline");
  goalpost = ReadLine("goalpost");
  postwidth = ReadLine("postwidth");
  crossbar = ReadLine("crossbar");
  netline = ReadLine("netline");
  penboxside = ReadLine("penboxside");
  penboxd = ReadLine("penboxd");
  penspoty = ReadLine("penspoty");
  sixyardside = ReadLine("sixyardside");
  hoardingline = static_cast<int>(static_cast<double>(goalline) + Yards(9));
  if (MatchSettings().lowDetail != 0) return 0;
  SetUpStadium();
  return 0;
}

float TPitch::Yards(float yards) {
  return static_cast<float>(static_cast<double>(yards) * pitchscale);
}

namespace {
int EndRule(int y, int end) {
  switch (end) {
    case -1: return y < 0 ? 1 : 0;
    case 0: return 1;
    case 1: return y > 0 ? 1 : 0;
    default: return 0;
  }
}
}  // namespace

int TPitch::InsidePenaltyBox(int x, int y, int end) {
  if (x < -penboxside || x > penboxside) return 0;
  if (y < -goalline || y > goalline) return 0;
  if (-penboxd < y && y < penboxd) return 0;
  return EndRule(y, end);
}

int TPitch::InsideCrossZone(int x, int y, int end) {
  if (std::abs(x) < penboxside) return 0;
  if (std::abs(y) < penboxd) return 0;
  return EndRule(y, end);
}

int TPitch::ValidateOnPitch(float& x, float& y) {
  if (!(x >= static_cast<float>(-sideline))) x = static_cast<float>(-sideline);
  if (!(x <= static_cast<float>(sideline))) x = static_cast<float>(sideline);
  if (!(y >= static_cast<float>(-goalline))) y = static_cast<float>(-goalline);
  if (!(y <= static_cast<float>(goalline))) y = static_cast<float>(goalline);
  return 0;
}

void TPitch::ResetForTests() {
  pitchscale = 0;
  sideline = goalline = goalpost = postwidth = crossbar = netline = 0;
  penboxside = penboxd = penspoty = sixyardside = hoardingline = 0;
  pitchtype = mowtype = 0;
  for (ImagePtr* img : {&imgGrass, &imgMows, &imgMow0, &imgPitch1, &imgPitch2, &imgPitch1b,
                        &imgPitch2b, &imgPitch3, &imgPitch4, &imgTessaly, &imgGoal1,
                        &imgGoal1_Net, &imgGoal1_Shadow, &imgGoal2, &imgGoal2_Shadow, &imgFlag})
    img->reset();
  for (ImagePtr& img : imgAds) img.reset();
  for (ImagePtr& img : imgStad) img.reset();
  for (ImagePtr& img : imgFans) img.reset();
  stadblockw = stadblockh = stadiumlinex = stadiumliney = 0;
}
