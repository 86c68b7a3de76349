// Pixmaps: PNG decoding of every channel layout, saving, pixel access and resampling.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "gfx_test_png.h"
#include "platform/files.h"
#include "platform/pixmap.h"
#include "support/temp_dir.h"

namespace {

// As ARGB: opaque, half transparent, fully clear and opaque white, so each layout shows what it
// does with alpha.
const std::vector<uint32_t> kFour = {0xff102030u, 0x80405060u, 0x00000000u, 0xffffffffu};

TEST(GfxPixmap, DecodesEachChannelLayoutAndNotesAlpha) {
  TempDir dir;
  struct Case {
    png_uint_32 format;
    bool alpha;
    std::vector<uint32_t> expected;
  };
  // Layouts without alpha must come back opaque, the clear pixel as opaque black. The expected
  // greys 10 and 40 equal the red bytes of the first two colours.
  const Case cases[] = {
      {PNG_FORMAT_RGBA, true, kFour},
      {PNG_FORMAT_RGB, false, {0xff102030u, 0xff405060u, 0xff000000u, 0xffffffffu}},
      {PNG_FORMAT_GRAY, false, {0xff101010u, 0xff404040u, 0xff000000u, 0xffffffffu}},
      {PNG_FORMAT_GA, true, {0xff101010u, 0x80404040u, 0x00000000u, 0xffffffffu}},
  };
  for (const Case& c : cases) {
    std::string path = dir / "p.png";
    ASSERT_TRUE(WriteTestPNG(path, 2, 2, kFour, c.format));
    PixmapPtr p = LoadPixmapPNG(path);
    ASSERT_TRUE(p) << c.format;
    EXPECT_EQ(p->width, 2);
    EXPECT_EQ(p->height, 2);
    EXPECT_EQ(p->hasAlpha, c.alpha) << c.format;
    // Fully transparent pixels keep no meaningful colour; compare their alpha only.
    for (int i = 0; i < 4; ++i) {
      if ((c.expected[size_t(i)] >> 24) == 0) {
        EXPECT_EQ(p->pixels[size_t(i)] >> 24, 0u);
      } else {
        EXPECT_EQ(p->pixels[size_t(i)], c.expected[size_t(i)]) << c.format << " pixel " << i;
      }
    }
  }
}

TEST(GfxPixmap, SaveAndLoadRoundTrip) {
  TempDir dir;
  PixmapPtr p = CreatePixmap(3, 2);
  // The shift binds before the or, so this sets green to 0, 40, up to 200. Six different opaque
  // pixels make a swapped row or column visible.
  for (int i = 0; i < 6; ++i) p->pixels[size_t(i)] = 0xff000000u | uint32_t(i * 40) << 8;
  ASSERT_TRUE(SavePixmapPNG(p, dir / "out.png"));
  PixmapPtr back = LoadPixmapPNG(dir / "out.png");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels, p->pixels);
  EXPECT_FALSE(SavePixmapPNG(nullptr, dir / "null.png"));
  EXPECT_FALSE(SavePixmapPNG(CreatePixmap(0, 0), dir / "empty.png"));
}

TEST(GfxPixmap, OpaquePixmapsSaveWithoutAlphaPalettedWhenFewColours) {
  TempDir dir;
  struct Case {
    const char* what;
    int colours;
  };
  for (const Case& c : {Case{"paletted", 3}, Case{"full palette", 256}, Case{"too many", 300}}) {
    PixmapPtr p = CreatePixmap(20, 15);
    // Pixmaps made in memory carry alpha, so it is switched off here to let the encoder choose a
    // layout without it.
    p->hasAlpha = false;
    for (size_t i = 0; i < p->pixels.size(); ++i) {
      // The 300 pixels cycle through exactly the wanted number of colours. From index 254 on the
      // product passes 24 bits, but the excess falls into the alpha byte, which is already ff, and
      // the odd factor keeps the low 24 bits distinct.
      p->pixels[i] = 0xff000000u | uint32_t(i % size_t(c.colours)) * 0x010305u;
    }
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(EncodePixmapPNG(p, bytes)) << c.what;
    PixmapPtr back = DecodePNG(bytes.data(), bytes.size());
    ASSERT_TRUE(back) << c.what;
    EXPECT_FALSE(back->hasAlpha) << c.what;
    EXPECT_EQ(back->pixels, p->pixels) << c.what;
    // Colour type 3 (paletted) in the header up to 256 colours, 2 (RGB) beyond.
    EXPECT_EQ(bytes[25], c.colours <= 256 ? 3 : 2) << c.what;
  }
}

TEST(GfxPixmap, MissingOrBrokenFilesGiveNull) {
  TempDir dir;
  WriteText(dir / "empty.png", "");
  WriteText(dir / "text.png", "not a png at all");
  ASSERT_TRUE(WriteTestPNG(dir / "good.png", 2, 2, kFour, PNG_FORMAT_RGBA));
  std::string good = ReadText(dir / "good.png");
  // The first half keeps a valid signature, so this file fails later than the text file does, when
  // its data ends early.
  WriteText(dir / "cut.png", good.substr(0, good.size() / 2));
  for (const char* name : {"missing.png", "empty.png", "text.png", "cut.png"}) {
    EXPECT_FALSE(LoadPixmapPNG(dir / name)) << name;
  }
  EXPECT_FALSE(LoadPixmapPNG(dir.path()));   // a folder
  EXPECT_FALSE(DecodePNG(nullptr, 0));
}

// Sizes come from the file: above 4096 a side or 16 million pixels the file is refused before
// anything is allocated for it, so a tiny hostile file costs neither memory nor time.
TEST(GfxPixmap, OversizedImagesAreRefusedBeforeAnyAllocation) {
  const std::vector<uint8_t> huge = BlankPNG(16384, 16384);
  // Must stop the test on failure, since the next lines copy the first 63 bytes. The upper bound
  // shows how small a file can claim 268 million pixels.
  ASSERT_GT(huge.size(), 1000u);
  EXPECT_LT(huge.size(), 64u * 1024u);
  const std::vector<uint8_t> header(huge.begin(), huge.begin() + 63);   // claims the same size
  struct Case {
    png_uint_32 w, h;
    // Both limits are inclusive: a side of 4096 loads and 4097 does not, and 4000 x 4000 is
    // exactly 16 million. 4096 x 4096 passes the side limit, so only the pixel count refuses it.
    bool loads;
  } cases[] = {
      {4096, 2, true},   {2, 4096, true},   {4097, 1, false},
      {1, 4097, false},  {4096, 4096, false},   // 16.7 million pixels
      {4000, 4000, true},
  };
  const std::clock_t start = std::clock();   // CPU time: a busy machine does not fail it
  EXPECT_FALSE(DecodePNG(huge.data(), huge.size()));
  EXPECT_FALSE(DecodePNG(header.data(), header.size()));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    const std::vector<uint8_t> bytes = BlankPNG(c.w, c.h);
    PixmapPtr p = DecodePNG(bytes.data(), bytes.size());
    ASSERT_EQ(p != nullptr, c.loads);
    if (p) {
      EXPECT_EQ(p->pixels.size(), size_t(c.w) * c.h);
    }
  }
  const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
  EXPECT_LT(seconds, 15.0);   // the huge file alone once took 6.5 s and 2 GiB
}

TEST(GfxPixmap, PixelAccessOutsideAnswersZeroAndWritesNothing) {
  PixmapPtr p = CreatePixmap(2, 2);
  // Pixels travel as int here, and a colour with alpha ff is negative in it, hence the casts both
  // ways.
  WritePixel(p, 1, 1, int(0xff112233u));
  EXPECT_EQ(uint32_t(ReadPixel(p, 1, 1)), 0xff112233u);
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
    // Writing -1 sets all bits, so a stray write would leave a nonzero pixel. The count below then
    // finds 3 zeros only if (1, 1) alone was changed.
    WritePixel(p, x, y, -1);
    EXPECT_EQ(ReadPixel(p, x, y), 0);
  }
  EXPECT_EQ(std::count(p->pixels.begin(), p->pixels.end(), 0u), 3);
  EXPECT_EQ(ReadPixel(nullptr, 0, 0), 0);
}

TEST(GfxPixmap, CopyIsIndependent) {
  PixmapPtr p = CreatePixmap(1, 1);
  PixmapPtr c = CopyPixmap(p);
  WritePixel(c, 0, 0, 5);
  EXPECT_EQ(ReadPixel(p, 0, 0), 0);
  EXPECT_FALSE(CopyPixmap(nullptr));
}

TEST(GfxPixmap, ResizeAveragesAndKeepsTransparentColoursOut) {
  // A uniform picture stays uniform at any size.
  PixmapPtr flat = CreatePixmap(5, 3);
  std::fill(flat->pixels.begin(), flat->pixels.end(), 0xff336699u);
  // Enlarging, shrinking and changing the proportions are all covered. The match is exact, so the
  // weights may not lose even one step to rounding.
  for (auto [w, h] : {std::pair{10, 6}, {2, 1}, {1, 1}, {7, 13}}) {
    PixmapPtr r = ResizePixmap(flat, w, h);
    ASSERT_EQ(r->width, w);
    ASSERT_EQ(r->height, h);
    for (uint32_t px : r->pixels) EXPECT_EQ(px, 0xff336699u);
  }
  // Halving averages; a transparent neighbour lowers alpha but lends no colour.
  PixmapPtr two = CreatePixmap(2, 1);
  // Alpha averages to (255 + 0) / 2 = 127.5, hence 128 give or take 1. Colours count by their
  // alpha, so the clear green weighs nothing and red stays ff, where a plain average would give
  // about half red and half green.
  two->pixels = {0xffff0000u, 0x0000ff00u};
  PixmapPtr half = ResizePixmap(two, 1, 1);
  uint32_t px = half->pixels[0];
  EXPECT_NEAR(int(px >> 24), 128, 1);
  EXPECT_EQ(px & 0xffffffu, 0xff0000u);
  // A zero size gives a pixmap without pixels, not null; only a null source gives null.
  EXPECT_EQ(ResizePixmap(two, 0, 5)->pixels.size(), 0u);
  EXPECT_FALSE(ResizePixmap(nullptr, 2, 2));
}

}  // namespace
