// Worn-grass marks left by slides and celebrations, and the marked spots.
#pragma once
#include <vector>

#include "platform/image.h"

struct TPitchMark {
  int x = 0, y = 0;
  int rot = 0;
  int frm = 0;
  int frametime = 0;   // update that made it (replays show only older marks)

  static ImagePtr& imgPatch;
  static std::vector<TPitchMark>& lmarks;

  static int SetUp();
  static int ResetPitchMarks();
  static int AddPitchMark(int x, int y, int rot, int frm);
  static int Render();
  static int RenderReplay();
};

// The storage behind the globals of TPitchMark above, in their order (what each holds is said
// there). One is part of the match value (match/match_state.h); a new match starts from
// these values.
struct TPitchMarkState {
  ImagePtr imgPatch;
  std::vector<TPitchMark> lmarks;
};
