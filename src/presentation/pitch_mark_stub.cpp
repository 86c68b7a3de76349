// Stand-in for the pitch marks until they are built: no marks.
#include "presentation/pitch_mark.h"

ImagePtr TPitchMark::imgPatch;
std::vector<TPitchMark> TPitchMark::lmarks;

int TPitchMark::SetUp() { lmarks.clear(); return 0; }
int TPitchMark::ResetPitchMarks() { lmarks.clear(); return 0; }
int TPitchMark::AddPitchMark(int, int, int, int) { return 0; }
int TPitchMark::Render() { return 0; }
int TPitchMark::RenderReplay() { return 0; }
void TPitchMark::ResetForTests() {
  imgPatch.reset();
  lmarks.clear();
}
