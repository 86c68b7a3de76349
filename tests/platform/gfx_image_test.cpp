// Images: the mask colour rule, animation frames, handles, locking and created images.
#include <gtest/gtest.h>

#include "gfx_test_png.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "support/temp_dir.h"

namespace {

// The mask colour is global state read by the loaders, so the fixture sets magenta before each
// test and puts black back afterwards. Tests may change it midway without affecting the next one.
class GfxImage : public testing::Test {
 protected:
  void SetUp() override { SetMaskColor(255, 0, 255); }
  void TearDown() override { SetMaskColor(0, 0, 0); }
  TempDir dir;
};

constexpr uint32_t kMagenta = 0xffff00ffu;
constexpr uint32_t kGreen = 0xff00ff00u;

TEST_F(GfxImage, MaskColourOnlyForMaskedImagesFromFilesWithoutAlpha) {
  struct Case {
    png_uint_32 format;
    int flags;
    bool maskedOut;
  };
  // Masking needs both a file without alpha and flags that ask for it. The RGBA rows keep their
  // opaque magenta because the file's own alpha decides, even with ImageMasked given.
  const Case cases[] = {
      {PNG_FORMAT_RGB, DEFAULT_IMAGE_FLAGS, true},
      {PNG_FORMAT_RGB, ImageMasked, true},
      {PNG_FORMAT_RGB, ImageFiltered, false},
      {PNG_FORMAT_RGB, ImageFiltered | ImageMipmapped, false},
      {PNG_FORMAT_RGBA, DEFAULT_IMAGE_FLAGS, false},
      {PNG_FORMAT_RGBA, ImageMasked, false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteTestPNG(dir / "m.png", 2, 1, {kMagenta, kGreen}, c.format));
    ImagePtr image = LoadImage(dir / "m.png", c.flags);
    ASSERT_TRUE(image);
    const TPixmap& f = *image->frames[0];
    // A masked pixel shows as alpha 0 and a kept one as 255. The green neighbour must survive in
    // each case, which rules out clearing more than the mask colour.
    EXPECT_EQ(f.Pixel(0, 0) >> 24, c.maskedOut ? 0u : 255u)
        << "format " << c.format << " flags " << c.flags;
    EXPECT_EQ(f.Pixel(1, 0), kGreen);
  }
}

TEST_F(GfxImage, MaskColourInForceAtLoadingCounts) {
  ASSERT_TRUE(WriteTestPNG(dir / "m.png", 2, 1, {kMagenta, kGreen}, PNG_FORMAT_RGB));
  // This replaces the fixture's magenta before loading, so the outcome is reversed: green goes
  // clear and magenta stays.
  SetMaskColor(0, 255, 0);
  int r, g, b;
  GetMaskColor(r, g, b);
  EXPECT_EQ((std::vector{r, g, b}), (std::vector{0, 255, 0}));
  ImagePtr image = LoadImage(dir / "m.png");
  EXPECT_EQ(image->frames[0]->Pixel(0, 0), kMagenta);
  EXPECT_EQ(image->frames[0]->Pixel(1, 0) >> 24, 0u);
  // A later change of the mask colour leaves loaded images alone.
  SetMaskColor(255, 0, 255);
  EXPECT_EQ(image->frames[0]->Pixel(0, 0), kMagenta);
}

TEST_F(GfxImage, PixmapsFromFilesWithoutAlphaAreMaskedToo) {
  ASSERT_TRUE(WriteTestPNG(dir / "m.png", 2, 1, {kMagenta, kGreen}, PNG_FORMAT_RGB));
  // The pixmap comes back unmasked but remembers that its file had no alpha. LoadImage uses that
  // note to mask its own copy, which is why the pixmap's pixel is still magenta below.
  PixmapPtr p = LoadPixmapPNG(dir / "m.png");
  ImagePtr image = LoadImage(p, -1);
  EXPECT_EQ(image->frames[0]->Pixel(0, 0) >> 24, 0u);
  // The image has its own pixels.
  EXPECT_EQ(p->Pixel(0, 0), kMagenta);
  // A pixmap made in memory carries alpha: nothing is masked.
  PixmapPtr made = CreatePixmap(1, 1);
  made->pixels[0] = kMagenta;
  EXPECT_EQ(LoadImage(made, -1)->frames[0]->Pixel(0, 0), kMagenta);
}

// A sheet of 3 x 2 cells of 2 x 2 pixels, each cell filled with its index as blue value.
PixmapPtr Sheet() {
  PixmapPtr sheet = CreatePixmap(7, 4);   // one spare column that makes no cell
  // Row of cells times 3 plus column of cells: pixel (3, 2) lies in cell 1 * 3 + 1 = 4.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) sheet->Pixel(x, y) = 0xff000000u | uint32_t((y / 2) * 3 + x / 2);
  return sheet;
}

TEST_F(GfxImage, AnimFramesAreCellsLeftToRightThenDown) {
  struct Case {
    int first, count;
    bool ok;
  };
  // The sheet has 6 cells, so first plus count may be at most 6: {5, 1} just fits, while {4, 3}
  // would need a seventh cell. A count of zero or a negative first cell gives no image either.
  const Case cases[] = {{0, 6, true}, {2, 3, true}, {5, 1, true}, {0, 7, false},
                        {4, 3, false}, {0, 0, false}, {-1, 2, false}};
  for (const Case& c : cases) {
    ImagePtr image = LoadAnimImage(Sheet(), 2, 2, c.first, c.count, -1);
    ASSERT_EQ(bool(image), c.ok) << c.first << "," << c.count;
    if (!image) continue;
    EXPECT_EQ(ImageWidth(image), 2);
    EXPECT_EQ(ImageHeight(image), 2);
    ASSERT_EQ(ImageFrameCount(image), c.count);
    for (int f = 0; f < c.count; ++f) {
      // Frame numbers start again at 0 whatever the first cell was: with first 2, frame 1 must
      // hold blue value 3.
      for (uint32_t px : LockImage(image, f, 1, 0)->pixels) {
        EXPECT_EQ(px & 0xffu, uint32_t(c.first + f));
      }
    }
  }
  EXPECT_FALSE(LoadAnimImage(Sheet(), 8, 2, 0, 1, -1));   // cell wider than the sheet
  EXPECT_FALSE(LoadAnimImage(Sheet(), 0, 2, 0, 1, -1));
  EXPECT_FALSE(LoadAnimImage(dir / "missing.png", 2, 2, 0, 1, -1));
}

TEST_F(GfxImage, HandlesLockingAndCreatedImages) {
  ImagePtr image = CreateImage(10, 6, 2, ImageMasked | ImageDynamic);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->flags, 9);
  EXPECT_EQ(ImageFrameCount(image), 2);
  EXPECT_EQ(image->frames[1]->Pixel(9, 5), 0u);
  MidHandleImage(image);
  EXPECT_FLOAT_EQ(image->handleX, 5);
  EXPECT_FLOAT_EQ(image->handleY, 3);
  SetImageHandle(image, 1, 2);
  EXPECT_FLOAT_EQ(image->handleX, 1);
  EXPECT_EQ(LoadImage(CreatePixmap(1, 1), -1)->flags, ImageMasked | ImageFiltered);

  // Read before the lock, as the check asks only that the version has grown once the lock and
  // unlock are both done.
  int before = image->version[1];
  PixmapPtr locked = LockImage(image, 1);
  WritePixel(locked, 0, 0, 7);
  UnlockImage(image, 1);
  // The write went through the locked pixmap, so finding it here shows that locking hands out the
  // frame's pixels for writing, not a detached copy.
  EXPECT_EQ(image->frames[1]->Pixel(0, 0), 7u);
  EXPECT_GT(image->version[1], before);
  // Frames count from 0, so 2 is one past the end of this two-frame image.
  EXPECT_FALSE(LockImage(image, 2));
  EXPECT_FALSE(LockImage(nullptr));

  for (auto [w, h, n] : {std::tuple{0, 1, 1}, {1, 0, 1}, {1, 1, 0}}) {
    EXPECT_FALSE(CreateImage(w, h, n)) << w << h << n;
  }
  EXPECT_EQ(ImageWidth(nullptr), 0);
  EXPECT_EQ(ImageFrameCount(nullptr), 0);
  // There is no result to check: the call passes by returning.
  MidHandleImage(nullptr);
}

// A picture loaded for drawing, headless: drawing it records what drawing the image LoadImage
// makes records, without decoding; the first reader of its pixels decodes them, masked with
// the colour in force at loading.
TEST_F(GfxImage, PicturesForDrawingDecodeWhenFirstReadHeadless) {
  UseHeadlessGraphics(true);
  ASSERT_TRUE(Graphics(64, 48));
  const std::vector<uint32_t> pixels = {kMagenta, kGreen, kGreen, kMagenta, kGreen, kGreen};
  ASSERT_TRUE(WriteTestPNG(dir / "p.png", 3, 2, pixels, PNG_FORMAT_RGB));
  // A created image starts fully clear, so it is painted opaque to give the collision reader a
  // partner with solid pixels.
  ImagePtr solid = CreateImage(3, 2);
  for (uint32_t& px : solid->frames[0]->pixels) px = kGreen;
  struct Reader {
    const char* name;
    void (*read)(const ImagePtr& image, const ImagePtr& other);
  };
  const Reader readers[] = {
      {"LockImage", [](const ImagePtr& i, const ImagePtr&) { LockImage(i, 0, 1, 0); }},
      {"ImageFrameSolid", [](const ImagePtr& i, const ImagePtr&) { ImageFrameSolid(i, 0, 1, 0); }},
      {"ImageFrameBox",
       [](const ImagePtr& i, const ImagePtr&) {
         int x, y, w, h;
         ImageFrameBox(i, 0, x, y, w, h);
       }},
      {"ImagesCollide2",
       [](const ImagePtr& i, const ImagePtr& o) { ImagesCollide2(i, 0, 0, 0, 0, 1, 1, o, 0, 0, 0, 0, 1, 1); }},
      {"GrabImage into frame 0", [](const ImagePtr& i, const ImagePtr&) { GrabImage(i, 0, 0, 0); }},
  };
  // Each reader gets a freshly loaded picture, because the first read ends the pending state for
  // good and would hide whether the next reader decodes by itself.
  for (const Reader& r : readers) {
    SCOPED_TRACE(r.name);
    ImagePtr eager = LoadImage(dir / "p.png");
    ImagePtr lazy = LoadImageForDrawing(dir / "p.png");
    ASSERT_TRUE(eager && lazy);
    // Changed after loading but before any decoding. If the late decode used the colour now in
    // force, green would turn clear and magenta would stay, and the comparison with the eager
    // image would fail.
    SetMaskColor(0, 255, 0);
    // Size and frame count must be known while the pixels are still undecoded.
    EXPECT_TRUE(lazy->pending);
    EXPECT_EQ(lazy->width, 3);
    EXPECT_EQ(lazy->height, 2);
    EXPECT_EQ(ImageFrameCount(lazy), 1);
    // Both images get the same handle, since a handle moves what is drawn and the two digests must
    // match.
    SetImageHandle(eager, 1, 1);
    SetImageHandle(lazy, 1, 1);
    TFrameDigest drawn[2];
    // The eager image is drawn first, then the lazy one. Each pass starts with Cls and reads the
    // digest only after Flip, so it covers one whole frame with nothing left from the other pass.
    for (int k = 0; k < 2; ++k) {
      Cls();
      DrawImage(k ? lazy : eager, 5, 6);
      TileImage(k ? lazy : eager, 1, 2);
      Flip();
      drawn[k] = LastFrameDigest();
    }
    EXPECT_EQ(drawn[0], drawn[1]);
    EXPECT_TRUE(lazy->pending) << "drawing headless needs no pixels";
    r.read(lazy, solid);
    EXPECT_FALSE(lazy->pending);
    ASSERT_TRUE(lazy->frames[0]);
    // GrabImage replaces the pixels with the screen's, so there is nothing to compare with the
    // eager image. Searching backwards from position 0 makes rfind a test for the start of the
    // name.
    if (std::string(r.name).rfind("GrabImage", 0) != 0) {
      EXPECT_EQ(lazy->frames[0]->pixels, eager->frames[0]->pixels);
      EXPECT_EQ(lazy->frames[0]->Pixel(0, 0) >> 24, 0u) << "masked with the loading colour";
    }
    // Back to the fixture's magenta, or the next reader's pair would be loaded with green as the
    // mask.
    SetMaskColor(255, 0, 255);
  }
  // Files whose header is refused give no picture, as LoadImage gives none.
  WriteText(dir / "bad.png", "not a picture");
  EXPECT_FALSE(LoadImageForDrawing(dir / "bad.png"));
  EXPECT_FALSE(LoadImageForDrawing(dir / "missing.png"));
}

TEST_F(GfxImage, GrabImageHeadlessTakesTheClearColour) {
  ASSERT_TRUE(Graphics(64, 48));
  SetClsColor(10, 20, 30);
  Cls();
  ImagePtr image = CreateImage(4, 4);
  GrabImage(image, 2, 2);
  // The clear colour 10, 20, 30 is 0a, 14, 1e in hex, and grabbed pixels come out opaque.
  EXPECT_EQ(image->frames[0]->Pixel(3, 3), 0xff0a141eu);
  GrabImage(image, 0, 0, 5);   // no such frame: nothing happens
  GrabImage(nullptr, 0, 0);
  // The clear colour outlives the test, so it is put back to black.
  SetClsColor(0, 0, 0);
}

}  // namespace
