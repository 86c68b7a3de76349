// The pitch: its size and shape in pitch units, read from the engine file, and the geometric
// questions the rules, the ball, the players and the sides ask about it. Also the pitch's
// images and its drawing, and the stadium and crowd around it (stadium.h has their helpers).
// A type without instances: everything is a type global (a name for a field of TPitchState
// below, part of the match value) or a type function.
//
// Pitch units: origin at the centre spot, x across the pitch (touch lines at -/+ sideline),
// y along it (goal lines at -/+ goalline, half-way line at 0), z the height above the grass.
// An end is named by the sign of its goal line: -1 the top goal, +1 the bottom goal.
#pragma once
#include "platform/image.h"

struct TNation;

struct TPitch {
  // ---- geometry (read by SetUp from Settings/Engine.ini, each within 0..10000) ----
  static float& pitchscale;  // pitch units per yard; the only value that keeps its fraction
  static int& sideline;      // x of the touch lines
  static int& goalline;      // y of the goal lines
  static int& goalpost;      // x of each post's centre
  static int& postwidth;     // half a post's thickness
  static int& crossbar;      // height of the crossbar
  static int& netline;       // depth of the goal behind its line
  static int& penboxside;    // x of the penalty boxes' side lines
  static int& penboxd;       // y of the penalty boxes' front lines
  static int& penspoty;      // y of the penalty spots
  static int& sixyardside;   // x of the six-yard boxes' side lines
  static int& hoardingline;  // y of the boards behind the goals: goalline + 9 yards

  // ---- look, chosen at random by SetUp ----
  static int& pitchtype;  // grass image 0..2
  static int& mowtype;    // mowing pattern 0..4 (0 the single centred pattern)

  // ---- pitch images (loaded by SetUp, drawn by Render) ----
  static ImagePtr &imgGrass, &imgMows, &imgMow0;
  static ImagePtr &imgPitch1, &imgPitch2, &imgPitch1b, &imgPitch2b, &imgPitch3, &imgPitch4;
  static ImagePtr& imgTessaly;
  static ImagePtr &imgGoal1, &imgGoal1_Net, &imgGoal1_Shadow, &imgGoal2, &imgGoal2_Shadow;
  static ImagePtr& imgFlag;
  static ImagePtr (&imgAds)[8];

  // ---- stadium and crowd ----
  static ImagePtr (&imgStad)[9];
  static int &stadblockw, &stadblockh, &stadiumlinex, &stadiumliney;
  static ImagePtr (&imgFans)[10];
  static int (&fanmatrix)[3][100][100];

  // Once at start (and on the debug reload): look, images, geometry, stadium. Returns 0.
  static int SetUp();
  // The crowd in the two nations' colours; nothing in low detail. Returns 0.
  static int SetUpFans(TNation* nation1, TNation* nation2);
  // Grass, mowing, logos and lines at once; goals, nets, shadows and flags into the draw list;
  // then the stadium and crowd (not in low detail). Returns 0.
  static int Render(float scl, float ox, float oy);
  // 1 inside a penalty box (its lines included); end -1, 0 (either) or +1; whole units.
  static int InsidePenaltyBox(int x, int y, int end);
  // 1 wide of the penalty box and at least as deep as its front line; no outer bound.
  static int InsideCrossZone(int x, int y, int end);
  static float Yards(float yards);
  // Moves a position onto the pitch (lines included) in place. Returns 0.
  static int ValidateOnPitch(float& x, float& y);
  static int DrawStadium(float scl, float ox, float oy);
  static int DrawFans(int section, float scl, float x, float y, int tunnel);

  // The pitch images of SetUp's second step (pitch drawing). Returns 0.
  static int LoadPitchImages();
};

// The storage behind the globals of TPitch above, in their order (what each holds is said
// there). One is part of the match value (match/match_state.h); a new match starts from
// these values.
struct TPitchState {
  float pitchscale = 0;
  int sideline = 0;
  int goalline = 0;
  int goalpost = 0;
  int postwidth = 0;
  int crossbar = 0;
  int netline = 0;
  int penboxside = 0;
  int penboxd = 0;
  int penspoty = 0;
  int sixyardside = 0;
  int hoardingline = 0;
  int pitchtype = 0;
  int mowtype = 0;
  ImagePtr imgGrass, imgMows, imgMow0;
  ImagePtr imgPitch1, imgPitch2, imgPitch1b, imgPitch2b, imgPitch3, imgPitch4;
  ImagePtr imgTessaly;
  ImagePtr imgGoal1, imgGoal1_Net, imgGoal1_Shadow, imgGoal2, imgGoal2_Shadow;
  ImagePtr imgFlag;
  ImagePtr imgAds[8];
  ImagePtr imgStad[9];
  int stadblockw = 0, stadblockh = 0, stadiumlinex = 0, stadiumliney = 0;
  ImagePtr imgFans[10];
  int fanmatrix[3][100][100]{};
};
