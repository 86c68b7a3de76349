// Pitch geometry from the engine file and the rule predicates on it.
#include "presentation/pitch.h"

#include <cstdlib>

#include "core/settings.h"
#include "match/match_settings.h"
#include "match/match_state.h"
#include "platform/system.h"
#include "presentation/stadium.h"

// Binds the names of TPitch to fields inside gMatch, reads the geometry into them and answers
// where a point lies. No name here has storage of its own, so whatever changes the contents of
// gMatch.pitch also changes what the predicates see. SetUp has to run before the predicates mean
// anything, because they compare against the lines it reads. They rely on the pitch being
// symmetrical about the centre spot, so one stored value serves both signs.
float& TPitch::pitchscale = gMatch.pitch.pitchscale;
int& TPitch::sideline = gMatch.pitch.sideline;
int& TPitch::goalline = gMatch.pitch.goalline;
int& TPitch::goalpost = gMatch.pitch.goalpost;
int& TPitch::postwidth = gMatch.pitch.postwidth;
int& TPitch::crossbar = gMatch.pitch.crossbar;
int& TPitch::netline = gMatch.pitch.netline;
int& TPitch::penboxside = gMatch.pitch.penboxside;
int& TPitch::penboxd = gMatch.pitch.penboxd;
int& TPitch::penspoty = gMatch.pitch.penspoty;
int& TPitch::sixyardside = gMatch.pitch.sixyardside;
int& TPitch::hoardingline = gMatch.pitch.hoardingline;
int& TPitch::pitchtype = gMatch.pitch.pitchtype;
int& TPitch::mowtype = gMatch.pitch.mowtype;

ImagePtr& TPitch::imgGrass = gMatch.pitch.imgGrass;
ImagePtr& TPitch::imgMows = gMatch.pitch.imgMows;
ImagePtr& TPitch::imgMow0 = gMatch.pitch.imgMow0;
ImagePtr& TPitch::imgPitch1 = gMatch.pitch.imgPitch1;
ImagePtr& TPitch::imgPitch2 = gMatch.pitch.imgPitch2;
ImagePtr& TPitch::imgPitch1b = gMatch.pitch.imgPitch1b;
ImagePtr& TPitch::imgPitch2b = gMatch.pitch.imgPitch2b;
ImagePtr& TPitch::imgPitch3 = gMatch.pitch.imgPitch3;
ImagePtr& TPitch::imgPitch4 = gMatch.pitch.imgPitch4;
ImagePtr& TPitch::imgTessaly = gMatch.pitch.imgTessaly;
ImagePtr& TPitch::imgGoal1 = gMatch.pitch.imgGoal1;
ImagePtr& TPitch::imgGoal1_Net = gMatch.pitch.imgGoal1_Net;
ImagePtr& TPitch::imgGoal1_Shadow = gMatch.pitch.imgGoal1_Shadow;
ImagePtr& TPitch::imgGoal2 = gMatch.pitch.imgGoal2;
ImagePtr& TPitch::imgGoal2_Shadow = gMatch.pitch.imgGoal2_Shadow;
ImagePtr& TPitch::imgFlag = gMatch.pitch.imgFlag;
ImagePtr (&TPitch::imgAds)[8] = gMatch.pitch.imgAds;
ImagePtr (&TPitch::imgStad)[9] = gMatch.pitch.imgStad;
int& TPitch::stadblockw = gMatch.pitch.stadblockw;
int& TPitch::stadblockh = gMatch.pitch.stadblockh;
int& TPitch::stadiumlinex = gMatch.pitch.stadiumlinex;
int& TPitch::stadiumliney = gMatch.pitch.stadiumliney;
ImagePtr (&TPitch::imgFans)[10] = gMatch.pitch.imgFans;
int (&TPitch::fanmatrix)[3][100][100] = gMatch.pitch.fanmatrix;

namespace {
constexpr const char* kEngineFile = "Settings/Engine.ini";

int ReadLine(const char* key) {
  // The cast drops any fraction, so 12.7 in the file becomes 12; pitchscale is read without this
  // helper to keep its own.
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
  // Needs goalline and pitchscale already read, since Yards multiplies by pitchscale. With
  // goalline 350 and pitchscale 6.5 the sum is 350 + 58.5, and the cast leaves 408.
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
  // penboxd is measured from the half-way line, not from the goal. With penboxd 250, y = 249 is
  // rejected while 250 and -250 go on to EndRule.
  if (-penboxd < y && y < penboxd) return 0;
  return EndRule(y, end);
}

int TPitch::InsideCrossZone(int x, int y, int end) {
  // A point exactly on the box's side line passes here and in InsidePenaltyBox, so the two areas
  // share that line.
  if (std::abs(x) < penboxside) return 0;
  if (std::abs(y) < penboxd) return 0;
  return EndRule(y, end);
}

int TPitch::ValidateOnPitch(float& x, float& y) {
  // The negated tests also catch NaN, which fails every ordered comparison: it becomes -sideline
  // here and then passes the next test.
  if (!(x >= static_cast<float>(-sideline))) x = static_cast<float>(-sideline);
  if (!(x <= static_cast<float>(sideline))) x = static_cast<float>(sideline);
  if (!(y >= static_cast<float>(-goalline))) y = static_cast<float>(-goalline);
  if (!(y <= static_cast<float>(goalline))) y = static_cast<float>(goalline);
  return 0;
}
