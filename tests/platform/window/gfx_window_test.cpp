// The real backend in a window (run under Xvfb with Mesa's software OpenGL): a tinted,
// rotated, scaled, half-transparent image in each blend mode, read back from the back buffer;
// then a new window, where the same image must draw again.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "../gfx_test_png.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "support/temp_dir.h"
#include "window_fixture.h"

namespace {

constexpr int kBgR = 40, kBgG = 80, kBgB = 120;

struct Rgb {
  int r, g, b;
};

Rgb At(const PixmapPtr& p, int x, int y) {
  uint32_t v = p->Pixel(x, y);
  return {int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)};
}

void ExpectNear(Rgb got, Rgb want, const std::string& what) {
  EXPECT_NEAR(got.r, want.r, 3) << what;
  EXPECT_NEAR(got.g, want.g, 3) << what;
  EXPECT_NEAR(got.b, want.b, 3) << what;
}

class GfxWindow : public TWindowTest<400, 120> {
 protected:
  void SetUp() override {
    TWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_FALSE(HeadlessGraphics());
  }

  // 8 x 4 pixels: left half A, right half B, both opaque; drawn mid-handled.
  static ImagePtr TwoTone() {
    PixmapPtr p = CreatePixmap(8, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x) p->Pixel(x, y) = x < 4 ? 0xffc86432u : 0xff3296c8u;
    ImagePtr image = LoadImage(p, 0);
    MidHandleImage(image);
    return image;
  }
};

// Tint (255, 128, 255): A (200,100,50) -> (200,50,50); B (50,150,200) -> (50,75,200).
Rgb Blended(int blend, Rgb src) {
  const double a = 128 / 255.0;
  switch (blend) {
    case MASKBLEND:
    case SOLIDBLEND:
      return src;
    case LIGHTBLEND:
      return {std::min(255, int(kBgR + src.r * a + 0.5)), std::min(255, int(kBgG + src.g * a + 0.5)),
              std::min(255, int(kBgB + src.b * a + 0.5))};
    case SHADEBLEND:
      return {int(kBgR * (1 - a + a * src.r / 255.0) + 0.5),
              int(kBgG * (1 - a + a * src.g / 255.0) + 0.5),
              int(kBgB * (1 - a + a * src.b / 255.0) + 0.5)};
    default:
      return {int(src.r * a + kBgR * (1 - a) + 0.5), int(src.g * a + kBgG * (1 - a) + 0.5),
              int(src.b * a + kBgB * (1 - a) + 0.5)};
  }
}

void DrawAllBlendsAndCheck(const ImagePtr& image, const std::string& pass) {
  SetClsColor(kBgR, kBgG, kBgB);
  Cls();
  SetColor(255, 128, 255);
  SetAlpha(128 / 255.0f);
  SetRotation(90);
  SetScale(4, 4);
  const int blends[] = {MASKBLEND, SOLIDBLEND, ALPHABLEND, LIGHTBLEND, SHADEBLEND};
  for (int i = 0; i < 5; ++i) {
    SetBlend(blends[i]);
    DrawImage(image, 40.0f + i * 80, 60);
  }
  ResetDrawingStateForTests();
  PixmapPtr shot = GrabPixmap(0, 0, GraphicsWidth(), GraphicsHeight());
  ASSERT_EQ(shot->width, GraphicsWidth());
  for (int i = 0; i < 5; ++i) {
    int cx = 40 + i * 80, cy = 60;
    std::string what = pass + " blend " + std::to_string(blends[i]);
    // Turned clockwise: the image's left half (A) is above the centre, B below; 32 x 16
    // scaled becomes 16 wide and 32 tall.
    ExpectNear(At(shot, cx, cy - 8), Blended(blends[i], {200, 50, 50}), what + " top");
    ExpectNear(At(shot, cx + 5, cy - 14), Blended(blends[i], {200, 50, 50}), what + " top corner");
    ExpectNear(At(shot, cx - 5, cy + 10), Blended(blends[i], {50, 75, 200}), what + " bottom");
    ExpectNear(At(shot, cx + 12, cy), {kBgR, kBgG, kBgB}, what + " right of it");
    ExpectNear(At(shot, cx, cy - 20), {kBgR, kBgG, kBgB}, what + " above it");
  }
  Flip(0);
}

TEST_F(GfxWindow, BlendModesTintRotationScaleAndAlphaThenANewWindow) {
  ImagePtr image = TwoTone();
  DrawAllBlendsAndCheck(image, "first window");
  // A new window (a new GL context): the image uploads again from its CPU pixels.
  ASSERT_TRUE(Graphics(420, 130));
  EXPECT_EQ(GraphicsWidth(), 420);
  DrawAllBlendsAndCheck(image, "second window");
}

TEST_F(GfxWindow, RectsLinesViewportTilesAndGrabImage) {
  SetClsColor(0, 0, 0);
  Cls();
  SetViewport(10, 10, 50, 40);
  SetColor(0, 255, 0);
  DrawRect(0, 0, 400, 120);   // clipped to the viewport
  SetViewport(0, 0, 400, 120);
  SetColor(255, 0, 0);
  DrawLine(100, 5, 150, 5);
  ImagePtr image = TwoTone();
  SetImageHandle(image, 0, 0);
  SetColor(255, 255, 255);
  SetViewport(200, 0, 40, 20);
  TileImage(image, 200, 0);
  SetViewport(0, 0, 400, 120);
  PixmapPtr shot = GrabPixmap(0, 0, 400, 120);
  ExpectNear(At(shot, 10, 10), {0, 255, 0}, "viewport corner");
  ExpectNear(At(shot, 59, 49), {0, 255, 0}, "viewport far corner");
  ExpectNear(At(shot, 60, 25), {0, 0, 0}, "right of viewport");
  ExpectNear(At(shot, 30, 50), {0, 0, 0}, "below viewport");
  ExpectNear(At(shot, 125, 5), {255, 0, 0}, "line");
  ExpectNear(At(shot, 125, 7), {0, 0, 0}, "beside the line");
  // Tiles repeat every 8 pixels across and 4 down within the viewport only.
  ExpectNear(At(shot, 201, 1), {200, 100, 50}, "tile A");
  ExpectNear(At(shot, 205, 1), {50, 150, 200}, "tile B");
  ExpectNear(At(shot, 233, 17), {200, 100, 50}, "last tile A");
  ExpectNear(At(shot, 245, 1), {0, 0, 0}, "past the tiled viewport");

  // A grab of the back buffer drawn back elsewhere.
  ImagePtr grab = CreateImage(8, 4, 1, ImageDynamic);
  GrabImage(grab, 200, 0);
  EXPECT_EQ(grab->frames[0]->Pixel(0, 0), 0xffc86432u);
  DrawImage(grab, 300, 100);
  PixmapPtr again = GrabPixmap(300, 100, 8, 4);
  EXPECT_EQ(again->Pixel(6, 3), 0xff3296c8u);
  Flip(1);
  Flip(-1);
  PollSystem();
  EXPECT_FALSE(AppTerminate());
}

// A frame kept on request is read after it was shown, whatever is drawn after it; frames
// shown without the request leave the kept one alone.
TEST_F(GfxWindow, AKeptFrameIsReadAfterItWasShown) {
  ImagePtr frozen = CreateImage(400, 120, 1, ImageDynamic);
  GrabShownImage(frozen, 0, 0);
  EXPECT_EQ(frozen->frames[0]->Pixel(0, 0), 0u);   // nothing kept yet: left as it was
  SetClsColor(0, 0, 0);
  Cls();
  SetColor(255, 0, 0);
  DrawRect(20, 10, 100, 50);
  KeepShownFrame();
  Flip(0);
  // The next frames, shown without keeping: another picture altogether.
  for (int i = 0; i < 2; ++i) {
    SetClsColor(0, 0, 255);
    Cls();
    Flip(0);
  }
  GrabShownImage(frozen, 0, 0);
  PixmapPtr kept = frozen->frames[0];
  ExpectNear(At(kept, 30, 20), {255, 0, 0}, "the rectangle");
  ExpectNear(At(kept, 200, 100), {0, 0, 0}, "the cleared rest");
  // A box reaching past the window reads black there.
  PixmapPtr edge = GrabShownPixmap(390, 0, 20, 4);
  ASSERT_TRUE(edge);
  ExpectNear(At(edge, 15, 1), {0, 0, 0}, "beyond the edge");
}

// A picture loaded for drawing is decoded for its texture and let go after the upload; it draws
// the file's pixels, again in a new window, and reading it later gives them for good.
TEST_F(GfxWindow, PicturesForDrawingLetTheirPixelsGoAfterUpload) {
  TempDir dir;
  const std::vector<uint32_t> pixels(8 * 4, 0xffc86432u);
  ASSERT_TRUE(WriteTestPNG(dir / "p.png", 8, 4, pixels, PNG_FORMAT_RGBA));
  ImagePtr picture = LoadImageForDrawing(dir / "p.png", 0);
  ASSERT_TRUE(picture);
  for (int window = 0; window < 2; ++window) {
    SCOPED_TRACE(window);
    if (window) {
      ASSERT_TRUE(Graphics(420, 130));
    }
    SetClsColor(0, 0, 0);
    Cls();
    SetColor(255, 255, 255);
    DrawImage(picture, 20, 10);
    PixmapPtr shot = GrabPixmap(0, 0, 60, 30);
    ExpectNear(At(shot, 23, 12), {200, 100, 50}, "drawn");
    ExpectNear(At(shot, 30, 12), {0, 0, 0}, "beside it");
    EXPECT_TRUE(picture->pending) << "the pixels are let go after the upload";
    EXPECT_FALSE(picture->frames[0]);
  }
  PixmapPtr locked = LockImage(picture, 0, 1, 0);
  ASSERT_TRUE(locked);
  EXPECT_EQ(std::vector<uint32_t>(locked->pixels.begin(), locked->pixels.end()), pixels);
  Cls();
  DrawImage(picture, 20, 10);
  EXPECT_FALSE(picture->pending) << "once read, the pixels stay";
  EXPECT_TRUE(picture->frames[0]);
}

void PushKey(Uint32 type, SDL_Scancode scancode, int repeat) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = scancode;
  e.key.repeat = Uint8(repeat);
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

TEST_F(GfxWindow, SDLEventsReachThePolledInput) {
  PollSystem();
  ResetInput();
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_A, 0);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_A, 1);   // auto-repeat: no second hit
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_A, 1);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_BACKSLASH, 0);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEBUTTONDOWN;
  wheel.button.button = SDL_BUTTON_RIGHT;
  wheel.button.x = 33;
  wheel.button.y = 44;
  SDL_PushEvent(&wheel);
  PollSystem();
  EXPECT_EQ(KeyHit(65), 1);
  EXPECT_EQ(KeyDown(65), 1);
  EXPECT_EQ(KeyHit(226), 1);
  EXPECT_EQ(MouseHit(2), 1);
  EXPECT_EQ(MouseX(), 33);
  PushKey(SDL_KEYUP, SDL_SCANCODE_A, 0);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&focus);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  PollSystem();
  EXPECT_EQ(KeyDown(65), 0);
  EXPECT_TRUE(AppSuspended());
  EXPECT_TRUE(AppTerminate());
}

TEST_F(GfxWindow, ModesAreListedTheSameEachTime) {
  auto modes = GraphicsModes();
  ASSERT_FALSE(modes.empty());
  EXPECT_GT(modes[0].width, 0);
  auto again = GraphicsModes();
  ASSERT_EQ(again.size(), modes.size());
  EXPECT_EQ(again[0].width, modes[0].width);
}

}  // namespace
