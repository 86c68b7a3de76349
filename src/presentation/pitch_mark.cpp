// Worn-grass marks: the three spots from the kick-off and a patch wherever a player slid; the
// 200 newest are kept and drawn translucent at the bottom of the draw list.
#include "presentation/pitch_mark.h"

#include "core/loaders.h"
#include "match/match_settings.h"
#include "match/engine_match.h"
#include "match/match_state.h"
#include "presentation/draw_list.h"
#include "presentation/pitch.h"

// Keeps a bounded list of ground marks in gMatch and turns them into draw-list entries when
// rendered. SetUp loads the image and empties the list, AddPitchMark stamps each mark with the
// current replay frame time, and RenderReplay compares that stamp with the frame on show to hide
// marks the replay has not passed yet.
ImagePtr& TPitchMark::imgPatch = gMatch.marks.imgPatch;
std::vector<TPitchMark>& TPitchMark::lmarks = gMatch.marks.lmarks;

namespace {
constexpr size_t kMaxMarks = 200;

void AddToDrawList(const TPitchMark& m) {
  TDrawOb::AddDrawOb(TPitchMark::imgPatch, static_cast<float>(m.x), static_cast<float>(m.y), 1.0f,
                     m.frm, 0, 0.35f, m.rot, "FFFFFF", 0.5f, 0.5f, 3, 0);
}
}  // namespace

int TPitchMark::SetUp() {
  imgPatch = LoadMyAnimImage("Media/Match/Pitch/Patch.png", 64, 64, 0, 2, -1);
  if (imgPatch) MidHandleImage(imgPatch);
  lmarks.clear();
  return 0;
}

int TPitchMark::ResetPitchMarks() {
  lmarks.clear();
  AddPitchMark(0, 0, 0, 0);
  // Reads penspoty, so TPitch::SetUp must have filled the geometry first; with 0 both spots would
  // land on the centre.
  AddPitchMark(0, TPitch::penspoty, 0, 0);
  AddPitchMark(0, -TPitch::penspoty, 0, 0);
  return 0;
}

int TPitchMark::AddPitchMark(int x, int y, int rot, int frm) {
  if (MatchSettings().lowDetail != 0) return 0;
  TPitchMark m;
  m.x = x;
  m.y = y;
  m.rot = rot;
  m.frm = frm;
  m.frametime = TEngine_Match::replayframetime;
  lmarks.push_back(m);
  // Each call adds one mark, so dropping one from the front is enough to get from 201 back to 200.
  if (lmarks.size() > kMaxMarks) lmarks.erase(lmarks.begin());
  return 0;
}

int TPitchMark::Render() {
  for (const TPitchMark& m : lmarks) AddToDrawList(m);
  return 0;
}

int TPitchMark::RenderReplay() {
  for (const TPitchMark& m : lmarks)
    if (m.frametime < TEngine_Match::replaycurrentframe) AddToDrawList(m);
  return 0;
}
