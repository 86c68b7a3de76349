// The pitch, stadium, crowd, marks and rain on the recording backend: where the logos, goals
// and flags go, which line tiles each half gets, what low detail leaves out, the crowd's draw
// count, culling, tunnel, jumping and side-2 sheets, the marks' cap and replay cut, the rain.
#include <gtest/gtest.h>

#include <cstring>

#include "launcher/launcher.h"
#include "match/match_state.h"
#include "platform/files.h"
#include "platform/system.h"
#include "presentation/kit.h"
#include "nations/nation.h"
#include "support/temp_dir.h"
#include "match/engine_match.h"
#include "menus/menu_screens.h"
#include "menus/options_store.h"
#include "platform/graphics.h"
#include "presentation/draw_list.h"
#include "presentation/pitch.h"
#include "presentation/pitch_mark.h"
#include "presentation/weather.h"
#include "shell/shell.h"
#include "startup/globals.h"
#include "support/match_settings_edit.h"

namespace {

// Checks what the pitch, crowd, mark and rain code draws by calling it directly and reading back
// the recorded draw calls or the shared draw list. SetUp swaps the pitch's images for blank ones
// whose widths act as tags, so a test picks out one kind of picture by a range of widths. The
// clock, engine mode, match state and geometry are globals that SetUp fixes and a test then
// changes for its case. Counts are for one pass, so tests that draw repeatedly clear the recording
// or reset the draw list in between. The rain test stands outside the fixture and resets its own
// state.
class PitchRenderTest : public testing::Test {
 protected:
  void SetUp() override {
    NewMatch();
    ClearRecordedDrawCalls();
    SetMatchSetting(&TMatchSettings::lowDetail, 0);
    // Mode 2 animates flags and crowd from gGameTime. Tests switch to 3 to animate from the replay
    // frame, or to 1 to animate from the pause time.
    gEngineMode = 2;
    gGameTime = 0;
    gScreenW = 100000;   // nothing culled unless a test says so
    gScreenH = 100000;
    TEngine_Match::state = kStateInPlay;
    TEngine_Match::matchmin = 10;
    TEngine_Match::replayframetime = 0;
    TPitch::sideline = 340;
    TPitch::goalline = 525;
    TPitch::pitchscale = 10;
    TPitch::netline = 30;
    TPitch::stadblockw = 285;
    TPitch::stadblockh = 352;
    TPitch::stadiumlinex = 570;
    TPitch::stadiumliney = 528;
    // Each image tagged by its width so the recording tells them apart.
    int tag = 1;
    // The order is part of the tests: the logo gets width 1, the line tiles 2 to 7, the goals, net
    // and shadows 8 to 12. An image inserted in the middle would shift the ranges the tests ask
    // for.
    for (ImagePtr* img : {&TPitch::imgTessaly, &TPitch::imgPitch1, &TPitch::imgPitch1b,
                          &TPitch::imgPitch2, &TPitch::imgPitch2b, &TPitch::imgPitch3,
                          &TPitch::imgPitch4, &TPitch::imgGoal1, &TPitch::imgGoal1_Net,
                          &TPitch::imgGoal1_Shadow, &TPitch::imgGoal2, &TPitch::imgGoal2_Shadow})
      *img = CreateImage(tag++, 2);
    // Flag, crowd and stand tags start at 50, 100 and 200, clear of the run above. The crowd
    // sheets need their 30 frames because a jumping section can reach frame 24 + 2.
    TPitch::imgFlag = CreateImage(50, 2, 2);
    for (int i = 0; i < 10; ++i) TPitch::imgFans[i] = CreateImage(100 + i, 2, 30);
    for (int i = 0; i < 9; ++i) TPitch::imgStad[i] = CreateImage(200 + i, 2);
  }
  void TearDown() override {
    NewMatch();
    TEngine_Match::state = 0;
    gEngineMode = 0;
    SetMatchSetting(&TMatchSettings::lowDetail, 0);
    ResetStartupGlobals();
  }
  // Both ends of the range are included. The result holds copies in drawing order, so tests can
  // index it and still use it after the recording is cleared.
  static std::vector<TDrawCall> Images(int tagFrom, int tagTo) {
    std::vector<TDrawCall> out;
    for (const TDrawCall& c : RecordedDrawCalls())
      if (c.op == DrawOp::Image && c.image && c.image->width >= tagFrom &&
          c.image->width <= tagTo)
        out.push_back(c);
    return out;
  }
  static int FanDraws() { return static_cast<int>(Images(100, 109).size()); }
};

TEST_F(PitchRenderTest, LogosSitFourYardsBehindEachGoalLineHalfwayToTheTouchLines) {
  TPitch::Render(1, 0, 0);
  auto logos = Images(1, 1);
  ASSERT_EQ(logos.size(), 4u);
  // Half of sideline 340 is 170, and four yards at pitchscale 10 put the logos 40 beyond goalline
  // 525, at 565.
  const float want[4][2] = {{170, 565}, {-170, 565}, {170, -565}, {-170, -565}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(logos[i].x, want[i][0]);
    EXPECT_FLOAT_EQ(logos[i].y, want[i][1]);
    EXPECT_EQ(logos[i].blend, LIGHTBLEND);
  }
}

TEST_F(PitchRenderTest, GoalsNetsAndShadowsGoIntoTheDrawListAtTheirLines) {
  SetMatchSetting(&TMatchSettings::lowDetail, 1);
  TPitch::Render(1, 0, 0);
  // The list is an optional, so this has to stop the test before the next line dereferences it.
  ASSERT_TRUE(TDrawOb::list.has_value());
  const auto& l = *TDrawOb::list;
  ASSERT_EQ(l.size(), 5u);   // low detail: no flags
  EXPECT_FLOAT_EQ(l[2].y, -557);   // the top net
  EXPECT_FLOAT_EQ(l[3].y, 559);    // the bottom goal's shadow
  EXPECT_FLOAT_EQ(l[4].y, 559);    // and the goal
  EXPECT_TRUE(Images(200, 209).empty());
  EXPECT_EQ(FanDraws(), 0);
}

TEST_F(PitchRenderTest, EachHalfTakesItsOwnLineTilesAtEveryZoom) {
  for (float scl : {1.f, 2.f}) {
    SCOPED_TRACE(scl);
    ClearRecordedDrawCalls();
    TPitch::Render(scl, 0, 0);
    for (const TDrawCall& c : Images(2, 7)) {
      const int w = c.image->width;
      // The sign of the vertical scale tells the halves apart. Widths 6 and 7 have no half of
      // their own to check and count only towards the 16.
      const bool plusHalf = c.sy > 0;
      if (w == 2 || w == 4) {   // Pitch1, Pitch2
        EXPECT_TRUE(plusHalf);
      }
      if (w == 3 || w == 5) {   // Pitch1b, Pitch2b
        EXPECT_FALSE(plusHalf);
      }
    }
    EXPECT_EQ(Images(2, 7).size(), 16u);
    // Empties the draw list so that the next zoom does not start with this one's goals and flags.
    Match().draw = TDrawListState{};
  }
}

TEST_F(PitchRenderTest, CornerFlagsWaveByTheClockOrTheReplayFrame) {
  // The expected frames fit a cycle of 1000 on the clock or 40 replay frames, with frame 1 shown
  // past the middle: 1500 is exactly 500 into its cycle and gives 0, 1501 gives 1. In replay, 20
  // gives 0 and 21 gives 1.
  struct Case { int mode, time, replayframe, frame; } cases[] = {
      {2, 0, 0, 0}, {2, 1500, 0, 0}, {2, 999, 0, 1}, {2, 1501, 0, 1},
      {3, 0, 20, 0}, {3, 0, 40, 0}, {3, 0, 21, 1}, {3, 0, 39, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " time " << c.time << " frame "
                                    << c.replayframe);
    Match().draw = TDrawListState{};
    gEngineMode = c.mode;
    gGameTime = c.time;
    TEngine_Match::replaycurrentframe = c.replayframe;
    TPitch::Render(1, 0, 0);
    const auto& l = *TDrawOb::list;
    // Five goal entries come first, as in the low detail test, then the four flags at indexes 5 to
    // 8.
    ASSERT_EQ(l.size(), 9u);
    for (size_t i = 5; i < 9; ++i) EXPECT_EQ(l[i].frame, c.frame);
  }
}

TEST_F(PitchRenderTest, AFullCrowdIsElevenThousandSixHundredAndThirtySevenSprites) {
  TPitch::DrawStadium(1, -5000, -5000);   // the whole ground well inside the window
  EXPECT_EQ(FanDraws(), 11637);
  EXPECT_EQ(Images(200, 208).size(), 23u);   // nine images, some drawn several times
}

TEST_F(PitchRenderTest, TheTunnelLeavesItsMouthEmpty) {
  TPitch::DrawFans(3, 1, 500, 500, 0);
  EXPECT_EQ(FanDraws(), 792);
  ClearRecordedDrawCalls();
  // The last argument opens the tunnel, which takes 99 seats out of section 3.
  TPitch::DrawFans(3, 1, 500, 500, 1);
  EXPECT_EQ(FanDraws(), 792 - 99);
}

TEST_F(PitchRenderTest, SeatsAreCulledAtTheWindowEdges) {
  gScreenW = 800;
  gScreenH = 600;
  // Section 1 at zoom 1: seat (c, r) at x + 15 + 10c, y - 352 + 58 + 10.5r.
  struct Case { float x, y; bool firstSeatDrawn; } cases[] = {
      {-143, 358, true},    // first seat exactly at x = -128, y = 64
      {-144, 358, false},   // x = -129
      {0, 358 - 128, true}, // y = -64
      {0, 358 - 129, false},// y = -65
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    ClearRecordedDrawCalls();
    // Every seat gets the same entry. Zero does not mean an empty seat, as the draws expected
    // below show.
    std::memset(TPitch::fanmatrix, 0, sizeof TPitch::fanmatrix);
    TPitch::DrawFans(1, 1, c.x, c.y, 0);
    // The first seat lies at x + 15 and y - 352 + 58, which is y - 294. With x = -143 it lands on
    // -128, the last position still drawn on the left; with y = 230 it lands on -64, the last at
    // the top.
    bool found = false;
    for (const TDrawCall& d : Images(100, 109))
      found |= d.x == c.x + 15 && d.y == c.y - 294;
    EXPECT_EQ(found, c.firstSeatDrawn);
  }
  // A seat beyond the right edge ends its row: only seats up to x = 928 are drawn.
  ClearRecordedDrawCalls();
  // The block starts at 904, so the first seat of a row is at 919 and the second at 929, one past
  // the limit of 800 + 128. The 26 rows run from y = 6 to 268.5, so none is lost at the top or
  // bottom.
  TPitch::DrawFans(1, 1, 800 + 129 - 15 - 10, 300, 0);
  for (const TDrawCall& d : Images(100, 109)) EXPECT_LE(d.x, 928);
  EXPECT_EQ(FanDraws(), 26);   // one seat a row
}

TEST_F(PitchRenderTest, SupportersJumpWhenTheirSideScoresAndAtTheOpeningKickOff) {
  auto jumpingSections = [&]() {
    std::vector<int> out;
    for (int s = 1; s <= 10; ++s) {
      ClearRecordedDrawCalls();
      TPitch::DrawFans(s, 1, 2000, 2000, 0);
      // The standing frame of each section, with index 0 unused. Frame 9 also counts as not
      // jumping; that hides no jump, since a jump shows the base plus 1 or 2 and none of these
      // bases gives 9 that way.
      const int b[11] = {0, 6, 24, 15, 15, 3, 3, 15, 15, 18, 18};
      bool jumps = false;
      for (const TDrawCall& d : Images(100, 109)) jumps |= d.frame != b[s] && d.frame != 9;
      if (jumps) out.push_back(s);
    }
    return out;
  };
  TEngine_Match::state = kStateGoal;
  TEngine_Match::lastteamtoscore = 1;
  EXPECT_EQ(jumpingSections(), (std::vector<int>{1, 3, 5, 7, 9}));
  TEngine_Match::lastteamtoscore = 2;
  EXPECT_EQ(jumpingSections(), (std::vector<int>{2, 4, 6, 8, 10}));
  // At the centre state only the minute decides: in minute 0 both sides jump, whoever scored last.
  TEngine_Match::state = kStateCentre;
  TEngine_Match::matchmin = 0;
  EXPECT_EQ(jumpingSections().size(), 10u);
  TEngine_Match::matchmin = 1;
  EXPECT_TRUE(jumpingSections().empty());
  TEngine_Match::state = kStateShootOut;
  EXPECT_TRUE(jumpingSections().empty());
}

TEST_F(PitchRenderTest, JumpingFramesFollowTheClockThePauseAndTheReplay) {
  TEngine_Match::state = kStateGoal;
  TEngine_Match::lastteamtoscore = 1;
  auto firstFrames = [&]() {
    ClearRecordedDrawCalls();
    TPitch::DrawFans(1, 1, 2000, 2000, 0);
    auto d = Images(100, 109);
    return std::pair{d[0].frame, d[1].frame};
  };
  gGameTime = 0;   // t 0: seat n 1 takes 6 + 1 + 1, seat n 2 takes 6 + 1 + 0
  EXPECT_EQ(firstFrames(), (std::pair{8, 7}));
  // One step of 200 swaps the two frames, as neighbouring seats jump out of step with each other.
  gGameTime = 200;
  EXPECT_EQ(firstFrames(), (std::pair{7, 8}));
  gEngineMode = 1;   // the pause menu holds the moment of the pause
  TScreen_Pause::pausetime = 0;
  gGameTime = 999999 * 200 + 200;
  EXPECT_EQ(firstFrames(), (std::pair{8, 7}));
  gEngineMode = 3;
  // Eight replay frames make one step, so 8 and 15 both fall in step 1 and match the clock at 200.
  TEngine_Match::replaycurrentframe = 8;
  EXPECT_EQ(firstFrames(), (std::pair{7, 8}));
  TEngine_Match::replaycurrentframe = 15;
  EXPECT_EQ(firstFrames(), (std::pair{7, 8}));
}

TEST_F(PitchRenderTest, SideTwoDrawsTheNationSeatsWithItsOwnSheets) {
  std::memset(TPitch::fanmatrix, 0, sizeof TPitch::fanmatrix);
  // Sections 1 and 2 share this block of the matrix. Entries 6 and 7 move up by two sheets for
  // side 2, to 108 and 109, while entry 4 stays on sheet 104 for both.
  TPitch::fanmatrix[0][0][0] = 6;
  TPitch::fanmatrix[0][1][0] = 7;
  TPitch::fanmatrix[0][2][0] = 4;
  for (auto [section, first] : {std::pair{1, 106}, {2, 108}}) {
    ClearRecordedDrawCalls();
    TPitch::DrawFans(section, 1, 2000, 2000, 0);
    auto d = Images(100, 109);
    EXPECT_EQ(d[0].image->width, first);
    EXPECT_EQ(d[1].image->width, first + 1);
    EXPECT_EQ(d[2].image->width, 104);
  }
}

TEST_F(PitchRenderTest, PitchMarksKeepTheNewestTwoHundredAndReplaysShowOnlyOlderOnes) {
  TPitch::penspoty = 435;
  TPitchMark::ResetPitchMarks();
  ASSERT_EQ(TPitchMark::lmarks.size(), 3u);
  // The three spots from the reset and these 197 make exactly 200, so nothing is dropped until the
  // next mark.
  for (int i = 1; i <= 197; ++i) TPitchMark::AddPitchMark(i, 0, 0, 1);
  EXPECT_EQ(TPitchMark::lmarks.front().y, 0);   // 200 marks: the centre spot still there
  TPitchMark::AddPitchMark(198, 0, 0, 1);
  EXPECT_EQ(TPitchMark::lmarks.size(), 200u);
  EXPECT_EQ(TPitchMark::lmarks.front().y, 435);   // the centre spot went first
  TPitchMark::lmarks.clear();
  // The frame time doubles as the mark's y, so the y of the drawn mark tells which one it was. The
  // cut is strict: the mark made at 6 is not shown at frame 6.
  for (int t : {5, 6, 7}) {
    TEngine_Match::replayframetime = t;
    TPitchMark::AddPitchMark(0, t, 0, 1);
  }
  TEngine_Match::replaycurrentframe = 6;
  TPitchMark::RenderReplay();
  ASSERT_EQ(TDrawOb::list->size(), 1u);   // only the mark made before frame 6
  EXPECT_FLOAT_EQ((*TDrawOb::list)[0].y, 5);
  SetMatchSetting(&TMatchSettings::lowDetail, 1);
  TPitchMark::ResetPitchMarks();
  EXPECT_TRUE(TPitchMark::lmarks.empty());
}

// The nations' second crowd sheet: the shorts colour when it differs from the first shirt
// colour, else the home shirt's when its two colours differ, else the away shirt's.
TEST_F(PitchRenderTest, TheSecondNationSheetTakesItsColoursByTheKitRule) {
  TempDir dir;
  gAppLoc = dir.path() + "/";
  gSaveLoc = dir.path() + "/save/";
  CreateDir(gAppLoc + "Settings");
  WriteText(gAppLoc + "Settings/Engine.ini",
            "basemask=08846B\r\nbaseshirt1=E8303A\r\nbaseshirt4=F2F2EA\r\n");
  // Reference colours are read once, at the first kit, so they must be dropped for the file just
  // written to count.
  TKit::ResetReferenceColours();
  // A template of 30 frames with one pixel of each shirt colour in frame 0.
  PixmapPtr templ = CreatePixmap(30 * 64, 128);
  templ->hasAlpha = false;
  for (uint32_t& px : templ->pixels) px = 0xff08846Bu;
  templ->Pixel(10, 10) = 0xffE8303Au;
  templ->Pixel(11, 10) = 0xffF2F2EAu;
  for (const char* d : {"Media", "Media/Match", "Media/Match/Pitch"}) CreateDir(gAppLoc + d);
  ASSERT_TRUE(SavePixmapPNG(templ, gAppLoc + "Media/Match/Pitch/Fans.png"));
  // The second colour follows the same choice: the home shirt's 00AA00 in the first two rows, and
  // the away shirt's 654321 in the third, where shorts and both home colours are all AA0000.
  struct Case { const char *s1, *s2, *shorts, *a1, *a2; uint32_t want1, want2; } cases[] = {
      {"AA0000", "00AA00", "0000AA", "123456", "654321", 0x0000AA, 0x00AA00},
      {"AA0000", "00AA00", "AA0000", "123456", "654321", 0xAA0000, 0x00AA00},
      {"AA0000", "AA0000", "AA0000", "123456", "654321", 0x123456, 0x654321}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shorts);
    TNation n;
    n.hShirt1 = c.s1;
    n.hShirt2 = c.s2;
    n.hShorts = c.shorts;
    n.aShirt1 = c.a1;
    n.aShirt2 = c.a2;
    n.primaryskin = 0;
    n.secondaryskin = 3;
    TPitch::SetUpFans(&n, &n);
    // Sheets 7 and 9 are the second nation sheets of side 1 and side 2. The same nation plays both
    // sides, so both must show the same colours.
    for (int sheet : {7, 9}) {
      PixmapPtr frame = LockImage(TPitch::imgFans[sheet], 0);
      ASSERT_TRUE(frame);
      EXPECT_EQ(frame->Pixel(10, 10) & 0xffffffu, c.want1);
      EXPECT_EQ(frame->Pixel(11, 10) & 0xffffffu, c.want2);
    }
  }
  // The colours are static and would otherwise carry over into later tests.
  TKit::ResetReferenceColours();
}

TEST(WeatherTest, TheRainWindow) {
  Match().weather = TWeatherState{};
  SetMatchSetting(&TMatchSettings::vol_SoundFX, 100);
  // Rain falls after the start minute up to and including the finish: with 10 to 40, minute 10 is
  // dry, 11 and 40 are wet, 41 is dry. Setting the times restarts the fade, so minute 40 shows one
  // step of 0.001 and not two. A start of 0 or less begins at 0.35, yet a start of 0 is still dry
  // at minute 0.
  struct Case { int start, finish; int minute; int raining; float alpha; } cases[] = {
      {10, 40, 10, 0, 0}, {10, 40, 11, 1, 0.001f}, {10, 40, 40, 1, 0.001f},
      {10, 40, 41, 0, 0},  {40, 40, 41, 0, 0}, {50, 40, 45, 0, 0},
      {-5, 40, 0, 1, 0.35f}, {0, 40, 0, 0, 0.35f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << ".." << c.finish << " at " << c.minute);
    TWeather::SetWeatherTimes(c.start, c.finish);
    TWeather::Update(c.minute);
    EXPECT_EQ(TWeather::doingweather, c.raining);
    EXPECT_NEAR(TWeather::alphaRain, c.alpha, 1e-6);
  }
  TWeather::SetWeatherTimes(-5, 40);
  TWeather::Update(1);
  EXPECT_FLOAT_EQ(TWeather::volRain, 1);   // full sound from the first update
  Match().weather = TWeatherState{};
}

}  // namespace
