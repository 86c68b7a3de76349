// The pitch, stadium and crowd drawn for real at 1280 x 720: at two zooms, at the four corners
// of the pitch and at the tunnel. The lines are read back at the engine file's positions, and
// every view is kept as a screenshot beside the bundle for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/drawing.h"
#include "launcher/launcher.h"
#include "match/engine_match.h"
#include "match/match_state.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "presentation/draw_list.h"
#include "presentation/pitch.h"
#include "shell/shell.h"
#include "startup/globals.h"
#include "nations/nation.h"
#include "support/match_settings_edit.h"

namespace {

const std::string kShots = CORVANE_BUNDLE_DIR "/../screenshots/";

// Draws one match frame's pitch layers with the camera centred on the pitch point (cx, cy).
PixmapPtr Shoot(float scl, float cx, float cy, const std::string& name) {
  const float ox = cx * scl - 640, oy = cy * scl - 360;
  SetClsColor(0, 0, 0);
  Cls();
  ResetDrawing("FFFFFF", 1, 1, 0, 3);
  TPitch::Render(scl, ox, oy);
  TDrawOb::RenderAll(scl, ox, oy);
  ResetDrawing("FFFFFF", 1, 1, 0, 3);
  PixmapPtr shot = GrabPixmap(0, 0, 1280, 720);
  if (shot) SavePixmapPNG(shot, kShots + "pitch_" + name + ".png");
  return shot;
}

int Brightness(const PixmapPtr& shot, float scl, float cx, float cy, float x, float y) {
  const int px = static_cast<int>(x * scl - (cx * scl - 640));
  const int py = static_cast<int>(y * scl - (cy * scl - 360));
  const uint32_t c = shot->Pixel(px, py);
  return static_cast<int>(((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255)) / 3;
}

TNation Nation(const char* s1, const char* s2, const char* shorts, int skin1, int skin2) {
  TNation n;
  n.hShirt1 = s1;
  n.hShirt2 = s2;
  n.hShorts = shorts;
  n.aShirt1 = "FFFFFF";
  n.aShirt2 = "000000";
  n.primaryskin = skin1;
  n.secondaryskin = skin2;
  return n;
}

TEST(PitchWindow, PitchStadiumAndCrowdAtTwoZoomsAndTheCorners) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs Xvfb)";
  UseHeadlessGraphics(false);
  ASSERT_TRUE(Graphics(1280, 720)) << "no window";
  ResetDrawingStateForTests();
  CreateDir(kShots);
  gScreenW = 1280;
  gScreenH = 720;
  gAppLoc = CORVANE_BUNDLE_DIR "/Contents/Resources/Data/";
  gSaveLoc = kShots + "save/";
  SetMatchSetting(&TMatchSettings::lowDetail, 0);
  gEngineMode = 2;
  gGameTime = 0;
  TEngine_Match::state = kStateInPlay;
  SetMaskColor(8, 132, 107);
  TPitch::SetUp();
  TPitch::pitchtype = 0;
  TPitch::mowtype = 1;
  TNation home = Nation("E02020", "FFFFFF", "FFFFFF", 0, 1);
  TNation away = Nation("1030C0", "F0D020", "1030C0", 3, 2);
  TPitch::SetUpFans(&home, &away);
  ASSERT_EQ(TPitch::stadblockw, 285);
  ASSERT_EQ(TPitch::stadblockh, 352);

  const float sl = static_cast<float>(TPitch::sideline), gl = static_cast<float>(TPitch::goalline);
  // Zoom 1: the whole width of the ground and one end.
  Shoot(1, 0, -90, "zoom1_centre");
  Shoot(1, -sl, -90, "zoom1_tunnel");
  Shoot(1, 0, -gl - 100, "zoom1_top");
  Shoot(1, 0, gl + 60, "zoom1_bottom");
  // Zoom 1 with the camera at its margins: the ground's far corners.
  Shoot(1, -970 + 640, -967 + 360, "zoom1_ground_topleft");
  Shoot(1, 970 - 640, 795 - 360, "zoom1_ground_bottomright");
  // Zoom 2 on the stands: the top-left corner, the tunnel and the bottom-right corner.
  const float lx = static_cast<float>(TPitch::stadiumlinex);
  const float top = -(TPitch::stadiumliney + 90.f), bottom = TPitch::stadiumliney - 90.f;
  Shoot(2, -lx, top, "zoom2_stand_topleft");
  Shoot(2, -lx - 100, -90, "zoom2_stand_tunnel");
  Shoot(2, lx, bottom + 200, "zoom2_stand_bottomright");
  Shoot(3, -lx + 100, bottom + 180, "zoom3_stand_bottomleft");
  // Zoom 2 at the four corners, and the lines read back there.
  struct Corner { const char* name; float sx, sy; } corners[] = {
      {"zoom2_topleft", -1, -1}, {"zoom2_topright", 1, -1},
      {"zoom2_bottomleft", -1, 1}, {"zoom2_bottomright", 1, 1}};
  for (const Corner& c : corners) {
    SCOPED_TRACE(c.name);
    const float cx = c.sx * (sl - 100), cy = c.sy * (gl - 120);
    PixmapPtr shot = Shoot(2, cx, cy, c.name);
    ASSERT_TRUE(shot);
    auto at = [&](float x, float y) { return Brightness(shot, 2, cx, cy, x, y); };
    // On a line: chalk white; four units off it: grass.
    const float tx = c.sx * sl, ty = c.sy * gl;
    EXPECT_GT(at(tx, c.sy * (gl - 60)), 200) << "touch line";
    EXPECT_LT(at(tx - c.sx * 4, c.sy * (gl - 60)), 140) << "inside the touch line";
    EXPECT_GT(at(c.sx * (sl - 100), ty), 200) << "goal line";
    EXPECT_LT(at(c.sx * (sl - 100), ty - c.sy * 4), 140) << "inside the goal line";
    const float bx = c.sx * static_cast<float>(TPitch::penboxside);
    EXPECT_GT(at(bx, c.sy * (gl - 60)), 200) << "penalty box side";
    EXPECT_LT(at(bx + c.sx * 4, c.sy * (gl - 60)), 140) << "beside the box side";
    EXPECT_GT(at(c.sx * (TPitch::penboxside - 40), c.sy * TPitch::penboxd), 200) << "box front";
    EXPECT_GT(at(c.sx * TPitch::sixyardside, c.sy * (gl - 20)), 200) << "six-yard box side";
  }
  // Zoom 2 at the centre: the half-way line and the centre spot.
  PixmapPtr centre = Shoot(2, 0, 0, "zoom2_centre");
  ASSERT_TRUE(centre);
  EXPECT_GT(Brightness(centre, 2, 0, 0, 120, 0), 200);
  EXPECT_LT(Brightness(centre, 2, 0, 0, 120, 4), 140);
  EXPECT_GT(Brightness(centre, 2, 0, 0, 0, 0), 200);
  EXPECT_GT(Brightness(centre, 2, 0, 0, 0, TPitch::Yards(10)), 200);   // centre circle

  Match().pitch = TPitchState{};
  EndGraphics();
  UseHeadlessGraphics(true);
}

}  // namespace
