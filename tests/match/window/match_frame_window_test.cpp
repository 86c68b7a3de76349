// A match frame in a real window: the pitch as it is drawn today, with the radar (large) and the
// scoreboard over it, once at a kick-off with the hints up and once at the end of a shoot-out
// with the skip prompt and the record. The frames are kept in the build folder to look at; the
// test checks that the overlays stand out from the grass where they should.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "ball/ball.h"
#include "core/loaders.h"
#include "core/screen_message.h"
#include "keynames/keynames.h"
#include "match/engine_match.h"
#include "match/scoreboard.h"
#include "menus/options_store.h"
#include "platform/audio.h"
#include "platform/bitmapfont.h"
#include "platform/graphics.h"
#include "platform/language.h"
#include "platform/pixmap.h"
#include "players/player.h"
#include "presentation/kit.h"
#include "presentation/pitch.h"
#include "shell/shell.h"
#include "startup/globals.h"
#include "support/new_match.h"
#include "support/temp_dir.h"
#include "team/club.h"
#include "support/match_settings_edit.h"
#include "shell/match_handover.h"

namespace {

const std::string kData = CORVANE_BUNDLE_DIR "/Contents/Resources/Data/";
constexpr int kGrassR = 46, kGrassG = 120, kGrassB = 50;

int Channel(uint32_t px, int shift) { return static_cast<int>((px >> shift) & 0xff); }
bool Grass(uint32_t px) {
  return std::abs(Channel(px, 16) - kGrassR) <= 3 && std::abs(Channel(px, 8) - kGrassG) <= 3 &&
         std::abs(Channel(px, 0) - kGrassB) <= 3;
}
int Brightness(uint32_t px) { return Channel(px, 16) + Channel(px, 8) + Channel(px, 0); }

// Pixels of the box that are not grass.
int Marked(const PixmapPtr& shot, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += !Grass(shot->pixels[static_cast<size_t>(y * shot->width + x)]);
  return n;
}

std::unique_ptr<TClub> Side(int id, const char* name, const char* tla, const char* shirt) {
  auto club = std::make_unique<TClub>();
  club->id = id;
  club->name = name;
  club->tla = tla;
  club->imgFlag = LoadMyImage(std::string("Media/Images/Nations/") + tla + ".png", -1);
  MidHandleImage(club->imgFlag);
  club->kitplayer = std::make_shared<TKit>();
  club->kitplayer->newcol[1] = shirt;
  return club;
}

// Eleven players of a side in a 4-4-2, attacking toward -y (side 1) or +y (side 2).
void LineUp(int teamid, float dir) {
  const float spots[11][2] = {{0, 480}, {-220, 330}, {-80, 350}, {80, 350}, {220, 330},
                              {-230, 150}, {-80, 170}, {80, 170}, {230, 150}, {-60, 40},
                              {70, 60}};
  for (const auto& s : spots) {
    TPlayer* p = TPlayer::CreatePlayer(teamid);
    p->x = s[0] * dir;
    p->y = s[1] * dir;
  }
}

PixmapPtr DrawFrame(const char* file) {
  Cls();
  TEngine_Match::Render(1);
  PixmapPtr shot = GrabPixmap(0, 0, gScreenW, gScreenH);
  Flip(0);
  if (shot) SavePixmapPNG(shot, std::string(CORVANE_BUILD_DIR "/") + file);
  return shot;
}

TEST(MatchFrameWindow, RadarAndScoreboardStandOutOverThePitch) {
  UseSilentAudio(true);
  UseHeadlessGraphics(false);
  gScreenW = 800;
  gScreenH = 600;
  if (!Graphics(gScreenW, gScreenH, 0, 60)) {
    UseHeadlessGraphics(true);
    GTEST_SKIP() << "no display";
  }
  TempDir save;
  gAppLoc = kData;
  gSaveLoc = save.path() + "/";
  SetClsColor(kGrassR, kGrassG, kGrassB);
  ResetLocales();
  LoadLocaleFile(kData + "Languages/Languages.blf");
  SetCurrentLocale("en");
  SetUpKeyStrings();
  fnt_Medium = std::make_shared<TBitmapFont>();
  fnt_Medium->Load(kData + "Media/Fonts/MatchFontM.fmf");
  ASSERT_EQ(fnt_Medium->FontLoaded, 1);
  TScreen_Options::ResetStoreForTests();
  HandOverMatchSettings();
  SetMatchSetting(&TMatchSettings::radar, 2);
  NewTestMatch();
  TEngine_Match::SetUp();
  ASSERT_TRUE(TEngine_Match::imgRadarPlayer) << "RadarPlayer.png";
  EXPECT_EQ(ImageWidth(TEngine_Match::imgRadarPlayer), 8);
  EXPECT_EQ(ImageFrameCount(TEngine_Match::imgRadarPlayer), 2);
  // Plain grass behind the overlays, so what they draw can be told from the pitch's own
  // lines, goals and stands: the pitch draws nothing it has no picture for.
  for (ImagePtr* img : {&TPitch::imgGrass, &TPitch::imgMows, &TPitch::imgMow0, &TPitch::imgPitch1,
                        &TPitch::imgPitch2, &TPitch::imgPitch1b, &TPitch::imgPitch2b,
                        &TPitch::imgPitch3, &TPitch::imgPitch4, &TPitch::imgTessaly,
                        &TPitch::imgGoal1, &TPitch::imgGoal1_Net, &TPitch::imgGoal1_Shadow,
                        &TPitch::imgGoal2, &TPitch::imgGoal2_Shadow, &TPitch::imgFlag}) {
    img->reset();
  }
  for (ImagePtr& img : TPitch::imgStad) img.reset();
  for (ImagePtr& img : TPitch::imgFans) img.reset();

  TEngine_Match::club1 = Side(1, "Brazil", "BRA", "FFDC00");
  TEngine_Match::club2 = Side(2, "England", "ENG", "F0F0F0");
  TEngine_Match::SetUpRadarColours();
  Match().players = TPlayerState{};
  Match().ball = TBallState{};
  LineUp(1, 1);
  LineUp(2, -1);
  TBall::CreateBall(-5, 3, 0);
  TEngine_Match::offsetx = TEngine_Match::oldoffsetx = -400;
  TEngine_Match::offsety = TEngine_Match::oldoffsety = -300;

  // A kick-off in the second half with the hints faded in.
  TEngine_Match::state = kStateCentre;
  TEngine_Match::matchmin = 67;
  TEngine_Match::scoreteam1 = 2;
  TEngine_Match::scoreteam2 = 1;
  scoreboard::hintalpha = 0.975f;
  PixmapPtr shot = DrawFrame("match_frame_kickoff.png");
  ASSERT_TRUE(shot);
  // The radar: a pale pitch area at the left, vertically centred (large: 136 x 210 from x 20).
  const uint32_t radarArea = shot->pixels[static_cast<size_t>(250 * 800 + 60)];
  EXPECT_GT(Brightness(radarArea), kGrassR + kGrassG + kGrassB + 150);
  EXPECT_TRUE(Grass(shot->pixels[static_cast<size_t>(300 * 800 + 170)]));   // right of it
  // Flags, scores and names at the top left, the clock at the top right, the hints below, each
  // on a backing darker than the grass; the top centre, where the top goal stands when the
  // camera is at that end, left clear.
  EXPECT_GT(Marked(shot, 15, 8, 200, 62), 600);
  EXPECT_GT(Marked(shot, 700, 20, 790, 50), 100);
  EXPECT_GT(Marked(shot, 8, 72, 200, 128), 300);
  EXPECT_EQ(Marked(shot, 300, 0, 500, 70), 0);
  for (const auto& [x, y] : {std::pair{9, 7}, std::pair{9, 128}, std::pair{789, 20}}) {
    SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
    EXPECT_LT(Brightness(shot->pixels[static_cast<size_t>(y * 800 + x)]), (kGrassR + kGrassG + kGrassB) / 2);
  }
  EXPECT_EQ(Marked(shot, 500, 80, 780, 200), 0);   // nothing where nothing belongs

  // The end of a shoot-out: the prompt at the centre, the record at the bottom left.
  TEngine_Match::state = kStateMatchOver;
  TEngine_Match::matchmin = 120;
  TEngine_Match::scoreteam2 = 2;
  TEngine_Match::penshootoutnumber = 10;
  for (int i : {1, 2, 3, 5, 6, 7}) TEngine_Match::penshootoutrecord[size_t(i)] = 1;
  TScreenMessage::ClearAll();
  shot = DrawFrame("match_frame_shootout.png");
  ASSERT_TRUE(shot);
  EXPECT_GT(Marked(shot, 250, 280, 550, 320), 300);   // the prompt
  EXPECT_GT(Marked(shot, 55, 525, 200, 585), 100);    // the marks
  // A scored kick is green, a missed one red.
  int green = 0, red = 0;
  for (int y = 525; y < 585; ++y)
    for (int x = 55; x < 200; ++x) {
      const uint32_t px = shot->pixels[static_cast<size_t>(y * 800 + x)];
      green += Channel(px, 8) > 200 && Channel(px, 16) < 80;
      red += Channel(px, 16) > 200 && Channel(px, 8) < 80;
    }
  EXPECT_GT(green, 10);
  EXPECT_GT(red, 10);

  NewTestMatch();
  ResetLocales();
  fnt_Medium.reset();
  EndGraphics();
  UseHeadlessGraphics(true);
}

}  // namespace
