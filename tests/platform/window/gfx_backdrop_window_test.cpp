// Frames held for a backdrop (BeginBackdrop): a frame that repeats the one shown is not drawn
// again, and one whose backdrop repeats starts from a kept picture of it; whichever road a frame
// takes, the window shows what drawing it straight shows, pixel for pixel. The scene is the
// menus' kind and more: a large filtered picture stretched over the window (kept as blocks),
// a rotated half-transparent image, light and shade, a masked frame of a packed sheet, a
// viewport, a tile, a line, and a foreground band that moves by fractions of a pixel. The same
// holds in a window with samples per pixel, where no picture is kept.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "platform/graphics_backend.h"
#include "platform/input.h"
#include "window_fixture.h"

namespace {

constexpr int kW = 640, kH = 400;

// Opaque noise of w x h, the same every time.
PixmapPtr Noise(int w, int h, uint32_t seed) {
  PixmapPtr p = CreatePixmap(w, h);
  for (uint32_t& px : p->pixels) {
    seed = seed * 1664525u + 1013904223u;
    px = 0xff000000u | (seed >> 8);
  }
  return p;
}

struct TScene {
  ImagePtr picture, twin;   // twin: another image of the same pixels
  ImagePtr glass;           // alpha falling from left to right
  ImagePtr sheet;           // a packed sheet of four frames of few colours
  TScene() {
    picture = LoadImage(Noise(320, 240, 7), ImageFiltered);
    twin = LoadImage(Noise(320, 240, 7), ImageFiltered);
    PixmapPtr g = CreatePixmap(40, 30);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) g->Pixel(x, y) = (uint32_t(255 - x * 6) << 24) | 0x30c060u;
    glass = LoadImage(g, ImageFiltered);
    MidHandleImage(glass);
    PixmapPtr s = CreatePixmap(64, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 64; ++x)
        s->Pixel(x, y) = (x % 16 + y) % 5 == 0 ? 0u : (x / 16 % 2 ? 0xffe0a020u : 0xff2040e0u);
    sheet = LoadAnimImage(s, 16, 16, 0, 4, ImageMasked);
  }
};

// What a frame looks like: the foreground's step, and what may change in the backdrop.
struct TLook {
  int step = 0;
  int tint = 255;
  bool twin = false;
  int viewportW = 100;
};

void Backdrop(const TScene& s, const TLook& look) {
  SetViewport(0, 0, kW, kH);
  SetOrigin(0, 0);
  SetClsColor(10, 20, 30);
  Cls();
  SetBlend(ALPHABLEND);
  SetColor(look.tint, 255, 255);
  SetAlpha(1);
  SetRotation(0);
  SetScale(1, 1);
  DrawImageRect(look.twin ? s.twin : s.picture, 0, 0, kW, kH);
  SetAlpha(0.6f);
  SetRotation(17);
  SetScale(1.7f, 1.3f);
  DrawImage(s.glass, 120.5f, 80.25f);
  SetRotation(0);
  SetScale(1, 1);
  SetAlpha(1);
  SetBlend(LIGHTBLEND);
  SetColor(255, 128, 64);
  DrawImage(s.glass, 200, 150);
  SetBlend(SHADEBLEND);
  SetAlpha(0.5f);
  DrawOval(300, 40, 90, 50);
  SetBlend(MASKBLEND);
  SetAlpha(1);
  SetColor(255, 255, 255);
  DrawImage(s.sheet, 60, 200, 2);
  SetBlend(ALPHABLEND);
  SetViewport(350, 150, look.viewportW, 60);
  SetAlpha(0.5f);
  SetColor(0, 255, 0);
  DrawRect(300, 100, 300, 300);
  SetColor(255, 255, 255);
  TileImage(s.sheet, 350, 150, 1);
  SetViewport(0, 0, kW, kH);
  SetAlpha(1);
  SetColor(255, 0, 0);
  DrawLine(10, 300, 400, 330);
}

void Foreground(const TScene& s, const TLook& look) {
  SetBlend(ALPHABLEND);
  SetColor(0, 0, 0);
  SetAlpha(0.25f + 0.1f * float(look.step));
  DrawRect(0, 250.0f + 3.5f * float(look.step), kW, 40);
  SetColor(255, 255, 255);
  SetAlpha(0.8f);
  DrawImage(s.glass, 50.0f + 7.25f * float(look.step), 260);
}

void HeldFrame(const TScene& s, const TLook& look) {
  BeginBackdrop();
  Backdrop(s, look);
  EndBackdrop();
  Foreground(s, look);
}

void StraightFrame(const TScene& s, const TLook& look) {
  Backdrop(s, look);
  Foreground(s, look);
}

// The frame as the window shows it.
PixmapPtr Shown() {
  KeepShownFrame();
  Flip(0);
  return GrabShownPixmap(0, 0, kW, kH);
}

THeldFrameCounts Since(const THeldFrameCounts& before) {
  const THeldFrameCounts now = HeldFrameCounts();
  return {now.repeated - before.repeated, now.copied - before.copied,
          now.pictured - before.pictured, now.drawn - before.drawn};
}

void ExpectCounts(const THeldFrameCounts& got, const THeldFrameCounts& want) {
  EXPECT_EQ(got.repeated, want.repeated) << "repeated";
  EXPECT_EQ(got.copied, want.copied) << "copied";
  EXPECT_EQ(got.pictured, want.pictured) << "pictured";
  EXPECT_EQ(got.drawn, want.drawn) << "drawn";
}

class GfxBackdrop : public TWindowTest<kW, kH> {
 protected:
  void SetUp() override {
    TWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The new window's own events (shown, exposed, focus) are read before the frames.
    PollSystem();
  }
  TScene scene;
};

// Three held frames, the foreground moving: the first drawn, the second with its backdrop
// drawn into a kept picture, the third from that picture; each the same pixels as the frame
// drawn straight.
TEST_F(GfxBackdrop, EveryRoadShowsWhatDrawingStraightShows) {
  const char* roads[] = {"drawn", "pictured", "copied"};
  const THeldFrameCounts before = HeldFrameCounts();
  std::vector<PixmapPtr> held;
  for (int step = 0; step < 3; ++step) {
    HeldFrame(scene, {.step = step});
    held.push_back(Shown());
  }
  ExpectCounts(Since(before), {.copied = 1, .pictured = 1, .drawn = 1});
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(roads[step]);
    StraightFrame(scene, {.step = step});
    const PixmapPtr straight = Shown();
    ASSERT_TRUE(held[size_t(step)] && straight);
    EXPECT_TRUE(held[size_t(step)]->pixels == straight->pixels);
  }
}

// What becomes of a held frame after one like it was shown.
TEST_F(GfxBackdrop, AFrameRepeatsOnlyWhenNothingOfItChanged) {
  struct TCase {
    const char* name;
    TLook look;                                   // the second frame's
    std::function<void(TScene&)> between = {};    // done between the two frames
    bool grabMidFrame = false;                    // the back buffer read before its Flip
    bool drawFirst = false;                       // a draw before BeginBackdrop
    THeldFrameCounts want;                        // what became of the second frame
  };
  auto expose = [](TScene&) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    e.window.windowID = SDL_GetWindowID(CurrentSDLWindow());
    SDL_PushEvent(&e);
  };
  const TCase cases[] = {
      {"the same frame", {}, {}, false, false, {.repeated = 1}},
      {"the foreground moved", {.step = 1}, {}, false, false, {.pictured = 1}},
      {"the backdrop's colour changed", {.tint = 200}, {}, false, false, {.drawn = 1}},
      {"a picture's pixels changed", {}, [](TScene& s) { TouchImageFrame(s.picture); }, false,
       false, {.drawn = 1}},
      {"another picture of the same pixels", {.twin = true}, {}, false, false, {.drawn = 1}},
      {"a viewport changed", {.viewportW = 99}, {}, false, false, {.drawn = 1}},
      {"the window was exposed", {}, expose, false, false, {.drawn = 1}},
      {"the frame is to be kept", {}, [](TScene&) { KeepShownFrame(); }, false, false,
       {.drawn = 1}},
      {"the back buffer read mid-frame", {}, {}, true, false, {}},
      {"a draw before the backdrop began", {}, {}, false, true, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A frame drawn straight first: no held frame is on screen.
    StraightFrame(scene, {});
    Flip(0);
    HeldFrame(scene, {});
    Flip(0);
    if (c.between) c.between(scene);
    const THeldFrameCounts before = HeldFrameCounts();
    if (c.drawFirst) DrawRect(0, 0, 1, 1);
    HeldFrame(scene, c.look);
    if (c.grabMidFrame) {
      EXPECT_TRUE(GrabPixmap(0, 0, 4, 4));
    }
    Flip(0);
    ExpectCounts(Since(before), c.want);
  }
}

// An image drawn in a held frame and then changed before the frame's flip: the window shows it
// as drawn straight, the old pixels where it was drawn before the change, the new ones after.
TEST_F(GfxBackdrop, AnImageChangedMidFrameShowsTheOldPixelsWhereDrawnBefore) {
  struct TCase {
    const char* name;
    std::function<void(const ImagePtr&)> change;
  };
  const TCase cases[] = {
      {"locked for writing",
       [](const ImagePtr& image) {
         PixmapPtr p = LockImage(image);
         for (uint32_t& px : p->pixels) px ^= 0x00ffffffu;
         UnlockImage(image);
       }},
      {"locked for reading, written all the same",
       [](const ImagePtr& image) {
         PixmapPtr p = LockImage(image, 0, 1, 0);
         for (uint32_t& px : p->pixels) px ^= 0x00ff00ffu;
         UnlockImage(image);
       }},
      {"grabbed from the frame shown",
       [](const ImagePtr& image) { GrabShownImage(image, 100, 100, 0); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PixmapPtr> shots;
    for (const bool hold : {true, false}) {
      TScene fresh;
      // A frame kept first, so the grab reads the same pixels both times.
      StraightFrame(fresh, {});
      Shown();
      if (hold) BeginBackdrop();
      Backdrop(fresh, {});
      if (hold) EndBackdrop();
      c.change(fresh.glass);
      SetBlend(ALPHABLEND);
      SetColor(255, 255, 255);
      SetAlpha(1);
      DrawImage(fresh.glass, 400, 300);
      shots.push_back(Shown());
    }
    ASSERT_TRUE(shots[0] && shots[1]);
    EXPECT_TRUE(shots[0]->pixels == shots[1]->pixels);
  }
}

// A window with samples per pixel (as a driver setting that forces smoothing gives) smooths
// the edges drawn into it, which a single-sampled picture of the backdrop would not, and a blit
// into it may be refused: its held frames are drawn whole, and show what drawing straight shows.
class GfxBackdropMultisampled : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs Xvfb)";
    SetWindowSamplesForTests(4);
    UseHeadlessGraphics(false);
    if (!Graphics(kW, kH)) GTEST_SKIP() << "the display offers no window of 4 samples per pixel";
    int sampleBuffers = 0;
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLEBUFFERS, &sampleBuffers);
    if (sampleBuffers == 0) GTEST_SKIP() << "the OpenGL driver gave a window without samples";
    ResetDrawingStateForTests();
    PollSystem();
  }
  void TearDown() override {
    EndGraphics();
    UseHeadlessGraphics(true);
    SetWindowSamplesForTests(0);
  }
  TScene scene;
};

TEST_F(GfxBackdropMultisampled, HeldFramesAreDrawnWholeAndShowWhatDrawingStraightShows) {
  const THeldFrameCounts before = HeldFrameCounts();
  std::vector<PixmapPtr> held;
  for (int step = 0; step < 3; ++step) {
    HeldFrame(scene, {.step = step});
    held.push_back(Shown());
  }
  // And a frame that repeats the one shown is still not drawn again.
  HeldFrame(scene, {.step = 2});
  Flip(0);
  ExpectCounts(Since(before), {.repeated = 1, .drawn = 3});
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    StraightFrame(scene, {.step = step});
    const PixmapPtr straight = Shown();
    ASSERT_TRUE(held[size_t(step)] && straight);
    EXPECT_TRUE(held[size_t(step)]->pixels == straight->pixels);
  }
}

}  // namespace
