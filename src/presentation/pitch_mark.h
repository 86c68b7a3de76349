// Worn-grass marks left by slides and celebrations, and the marked spots.
#pragma once
#include <vector>

#include "platform/image.h"

struct TPitchMark {
  int x = 0, y = 0;
  int rot = 0;
  int frm = 0;
  int frametime = 0;   // update that made it (replays show only older marks)

  static ImagePtr imgPatch;
  static std::vector<TPitchMark> lmarks;

  static int SetUp();
  static int ResetPitchMarks();
  static int AddPitchMark(int x, int y, int rot, int frm);
  static int Render();
  static int RenderReplay();

  static void ResetForTests();
};
