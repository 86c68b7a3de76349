// The music check's ramp and tracks, the fades' passes, and the loading screen's frame.
#include <cmath>
#include <functional>

#include "shell_fixture.h"

namespace {

class MusicTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    snd_Music = {LoadSound(SoundPath("Click"))};
    ASSERT_TRUE(snd_Music[0]);
  }
  void Calls(int n) {
    for (int i = 0; i < n; ++i) CheckMusicTrack();
  }
};

TEST_F(MusicTest, TheLevelFollowsTheOptionAndFadesOutDuringPlay) {
  TScreen_Options::vol_Music = 100;
  CheckMusicTrack();   // the first call takes the option's level at once and starts the track
  EXPECT_FLOAT_EQ(ChannelVolume(chn_Music), 1.0f);
  EXPECT_TRUE(ChannelPlaying(chn_Music));

  gEngineMode = 2;
  Calls(50);
  EXPECT_NEAR(ChannelVolume(chn_Music), 0.5f, 1e-4);
  Calls(60);
  EXPECT_EQ(ChannelVolume(chn_Music), 0.0f);   // down to 0 and no further

  for (int mode : {1, 3, 0}) {   // pause menu, replay and menus climb back
    SCOPED_TRACE(mode);
    gEngineMode = mode;
    const float before = ChannelVolume(chn_Music);
    Calls(10);
    EXPECT_NEAR(ChannelVolume(chn_Music), before + 0.1f, 1e-4);
  }
  Calls(200);
  EXPECT_FLOAT_EQ(ChannelVolume(chn_Music), 1.0f);   // never above the option
  TScreen_Options::vol_Music = 40;
  CheckMusicTrack();
  EXPECT_FLOAT_EQ(ChannelVolume(chn_Music), 0.4f);   // a lowered option applies at once
}

TEST_F(MusicTest, TracksStartOnlyAboveAnOptionOfOne) {
  TScreen_Options::vol_Music = 0;
  CheckMusicTrack();
  EXPECT_FALSE(ChannelPlaying(chn_Music));
  EXPECT_EQ(ChannelVolume(chn_Music), 0.0f);
  TScreen_Options::vol_Music = 1;
  Calls(3);
  EXPECT_FALSE(ChannelPlaying(chn_Music));
  EXPECT_NEAR(ChannelVolume(chn_Music), 0.01f, 1e-6);
  TScreen_Options::vol_Music = 50;
  CheckMusicTrack();
  EXPECT_TRUE(ChannelPlaying(chn_Music));
  EXPECT_NEAR(ChannelVolume(chn_Music), 0.02f, 1e-6);
  // A finished track is followed by the next (here the same one again) at the next check.
  AdvanceSilentAudio(SoundMs(snd_Music[0]) + 5);
  EXPECT_FALSE(ChannelPlaying(chn_Music));
  CheckMusicTrack();
  EXPECT_TRUE(ChannelPlaying(chn_Music));
}

TEST_F(MusicTest, TheDebugKeyRestartsTheMusicOnANewChannel) {
  TScreen_Options::vol_Music = 100;
  CheckMusicTrack();
  ChannelPtr old = chn_Music;
  ScriptKeyPress(77);
  CheckMusicTrack();   // not in debug mode: the key is not even read
  EXPECT_EQ(chn_Music, old);
  EXPECT_EQ(KeyHit(77), 1);
  gDebugMode = 1;
  ScriptKeyPress(77);
  CheckMusicTrack();
  EXPECT_NE(chn_Music, old);
  EXPECT_FALSE(ChannelPlaying(old));
  EXPECT_TRUE(ChannelPlaying(chn_Music));
  EXPECT_FLOAT_EQ(ChannelVolume(chn_Music), 1.0f);
}

TEST_F(MusicTest, NoTracksNoCredits) {
  snd_Music.clear();
  EXPECT_NO_THROW(Calls(3));
  credits.clear();
  gGameTime = 999999;
  EXPECT_NO_THROW(DoCredits());
}

class FadeTest : public ShellTest {};

TEST_F(FadeTest, PassCountsAndTints) {
  imgStar = CreateImage(16, 16);
  ImagePtr picture = CreateImage(100, 50);
  struct Case {
    int direction;
    int passes;
    int firstTint, lastTint;
  };
  const Case cases[] = {{1, 167, 0, 253}, {0, 51, 255, 0}, {2, 0, 0, 0}, {-1, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    ClearRecordedDrawCalls();
    DoFade(c.direction, picture, 0, 0, "");
    EXPECT_EQ(CountDraws("flip"), c.passes);
    EXPECT_EQ(CountDraws("imagerect"), c.passes * 6);   // six stars a pass
    std::vector<TDrawCall> pictures;
    for (const TDrawCall& d : RecordedDrawCalls()) {
      if (d.op == "flip") {
        EXPECT_EQ(d.frame, -1);
      }
      if (d.image == picture.get()) pictures.push_back(d);
    }
    ASSERT_EQ(static_cast<int>(pictures.size()), c.passes);
    if (c.passes == 0) continue;
    EXPECT_EQ(pictures.front().r, c.firstTint);
    EXPECT_EQ(pictures.back().r, c.lastTint);
    EXPECT_EQ(pictures.front().x, 400);
    EXPECT_EQ(pictures.front().y, 300);
  }
  // The stars: the largest first, centred, blue falling with the size.
  ClearRecordedDrawCalls();
  DoFade(0, picture, 0, 0, "");
  const auto& d = RecordedDrawCalls();
  ASSERT_GE(d.size(), 8u);
  EXPECT_EQ(d[1].x, 400 - 8 * 255);
  EXPECT_EQ(d[1].w, 16 * 255);
  EXPECT_EQ(d[6].w, 16 * 55);
  EXPECT_EQ(d[6].b, 55);
}

TEST_F(FadeTest, HoldAndMusic) {
  chn_Music = AllocChannel();
  TScreen_Options::vol_Music = 100;
  const int start = MilliSecs();
  DoFade(1, nullptr, 2500, 1, "");   // a fade in ignores the hold
  EXPECT_LT(ClockDiff(MilliSecs(), start), 2500);
  EXPECT_NEAR(ChannelVolume(chn_Music), 1.0f - 167 * 0.005f, 1e-3);

  ClearRecordedDrawCalls();
  const int outStart = MilliSecs();
  DoFade(0, nullptr, 2500, 1, "");
  EXPECT_GT(ClockDiff(MilliSecs(), outStart), 2500);
  EXPECT_EQ(CountDraws("flip"), 51);
  EXPECT_EQ(ChannelVolume(chn_Music), 0.0f);

  // Without the music fade the channel is left alone; a hold of 0 or less does not wait.
  SetChannelVolume(chn_Music, 0.7f);
  for (int hold : {0, -100}) {
    const int t = MilliSecs();
    DoFade(0, nullptr, hold, 0, "");
    EXPECT_EQ(MilliSecs(), t);
  }
  EXPECT_FLOAT_EQ(ChannelVolume(chn_Music), 0.7f);
}

// The blocking passes poll no input of their own: a close request ends the program with status
// 0 at the first pass that sees it; a key or click waiting there is left for the frames after.
TEST_F(FadeTest, ACloseRequestEndsTheProgramAndNothingElseActs) {
  imgStar = CreateImage(16, 16);
  ImagePtr picture = CreateImage(100, 50);
  imgBg_Main = CreateImage(64, 48);
  struct Case {
    const char* name;
    std::function<void()> pass;
    int flipsBeforeTheEnd;
  };
  const Case cases[] = {
      {"fade in", [&] { DoFade(1, picture, 0, 0, ""); }, 1},
      {"fade out with a hold", [&] { DoFade(0, picture, 2500, 0, ""); }, 1},
      {"winner's fade with its text", [&] { DoFade(1, picture, 2500, 0, "WINNER"); }, 1},
      {"loading frame", [] { DrawLoadingScreen(1, 50); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetInput();
    ClearRecordedDrawCalls();
    ScriptKeyPress(KEY_ESCAPE);
    ScriptMouseButton(1, true);
    ScriptMouseButton(1, false);
    ScriptCloseWindow();
    int status = -1;
    try {
      c.pass();
    } catch (const ProgramEnded& e) {
      status = e.status;
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(CountDraws("flip"), c.flipsBeforeTheEnd);
  }
  // Without a close request every pass runs, and the key still waits for the next frame.
  ResetInput();
  ClearRecordedDrawCalls();
  ScriptKeyPress(KEY_ESCAPE);
  DoFade(0, picture, 0, 0, "");
  EXPECT_EQ(CountDraws("flip"), 51);
  EXPECT_EQ(KeyHit(KEY_ESCAPE), 1);
}

class LoadingTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    imgBg_Main = CreateImage(64, 48);
    imgJoyDirecs = CreateImage(128, 128);
  }
  const TDrawCall* Bar() {
    for (const TDrawCall& d : RecordedDrawCalls())
      if (d.op == "rect" && d.r == 255 && d.g == 0 && d.b == 0) return &d;
    return nullptr;
  }
};

TEST_F(LoadingTest, TheBarGrowsInWholePixelsPerPercentAndFillsAbove80) {
  struct Case {
    int width;
    int percent;
    float barWidth;   // 0: no bar
  };
  const Case cases[] = {{800, 0, 0},    {800, -5, 0},    {800, 1, 8},      {800, 80, 640},
                        {800, 81, 800}, {800, 150, 800}, {1024, 9, 90},    {1024, 99, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " " << c.percent);
    gScreenW = c.width;
    gScreenH = 600;
    ClearRecordedDrawCalls();
    DrawLoadingScreen(2, c.percent);
    const TDrawCall* bar = Bar();
    if (c.barWidth == 0) {
      EXPECT_EQ(bar, nullptr);
    } else {
      ASSERT_NE(bar, nullptr);
      EXPECT_EQ(bar->x, 0);
      EXPECT_EQ(bar->y, 580);
      EXPECT_EQ(bar->w, c.barWidth);
      EXPECT_EQ(bar->h, 20);
      EXPECT_EQ(bar->alpha, 1.0f);
    }
  }
}

TEST_F(LoadingTest, AFrameIsCompleteInItselfAndFlushesTheInput) {
  gFlip = 1;
  ScriptKeyPress(KEY_A);
  ScriptMouseButton(1, true);
  ScriptMouseButton(1, false);
  DrawLoadingScreen(1, 0);
  EXPECT_EQ(KeyHit(KEY_A), 0);
  EXPECT_EQ(MouseHit(1), 0);
  const auto& d = RecordedDrawCalls();
  ASSERT_GE(d.size(), 4u);
  EXPECT_EQ(d.front().op, "cls");
  EXPECT_EQ(d[1].image, imgBg_Main.get());
  EXPECT_EQ(d[1].w, 800);
  EXPECT_EQ(d.back().op, "flip");
  EXPECT_EQ(d.back().frame, 1);
  // The band behind the controls and the joypad picture.
  auto band = std::find_if(d.begin(), d.end(), [](const TDrawCall& c) { return c.op == "rect"; });
  ASSERT_NE(band, d.end());
  EXPECT_EQ(band->y, 60);
  EXPECT_EQ(band->w, 800);
  EXPECT_EQ(band->h, 380);
  EXPECT_NEAR(band->alpha, 0.3f, 1e-6);
  EXPECT_EQ(band->r, 0);
  auto joy = std::find_if(d.begin(), d.end(), [&](const TDrawCall& c) { return c.image == imgJoyDirecs.get(); });
  ASSERT_NE(joy, d.end());
  EXPECT_EQ(joy->x, 336);
  EXPECT_EQ(joy->y, 186);
  EXPECT_EQ(joy->alpha, 1.0f);
  // The drawing state is left at its defaults.
  int r, g, b;
  GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 3 * 255);
  EXPECT_EQ(GetAlpha(), 1.0f);
}

TEST_F(LoadingTest, KindsChooseTitleAndHelp) {
  fnt_Medium = std::make_shared<TBitmapFont>();
  fnt_Large = std::make_shared<TBitmapFont>();
  const std::string fonts = std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/Media/Fonts/";
  fnt_Medium->Load(fonts + "MatchFontM.fmf");
  fnt_Large->Load(fonts + "MatchFontL.fmf");
  ASSERT_TRUE(fnt_Large->FontLoaded);
  auto draws = [&](int kind) {
    ClearRecordedDrawCalls();
    DrawLoadingScreen(kind, 0);
    return static_cast<int>(RecordedDrawCalls().size());
  };
  const int plain = draws(2);
  EXPECT_EQ(plain, 3);   // cls, background, flip
  EXPECT_EQ(draws(-1), plain);
  const int title = draws(0);
  EXPECT_GT(title, plain);
  EXPECT_GT(draws(1), title);
  // A missing joypad picture or a device the options file let through still gives a frame.
  imgJoyDirecs = nullptr;
  TScreen_Options::j_Control[0] = 7;
  EXPECT_GT(draws(1), title);
  fnt_Medium = nullptr;
  fnt_Large = nullptr;
}

}  // namespace
