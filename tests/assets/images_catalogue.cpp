// The image half of SetUpAssets: which globals it fills, their handles, what a missing or
// alpha-less file does, and the nine panel tiles.
#include <png.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "assets/sound_catalogue.h"
#include "images_support.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "startup/globals.h"

namespace {

// A PNG written pixel for pixel from ARGB words, with or without its alpha channel.
void WritePng(const std::string& path, int w, int h, const std::vector<uint32_t>& argb, bool alpha) {
  // The empty braces zero the whole struct, which libpng's simplified API requires before the
  // version and the other fields are set.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  // The format fixes how many bytes libpng reads per pixel, four or three, so it must agree with
  // the loop below, which appends the alpha byte under the same condition.
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  std::vector<uint8_t> bytes;
  // Splits each word into R, G, B and then A: 0xff0a141e becomes 0a 14 1e, followed by ff when
  // alpha is kept.
  for (uint32_t p : argb) {
    bytes.push_back((p >> 16) & 0xff);
    bytes.push_back((p >> 8) & 0xff);
    bytes.push_back(p & 0xff);
    if (alpha) bytes.push_back(p >> 24);
  }
  // A row stride of 0 tells libpng the rows are packed without padding. A failure here returns
  // from this helper only, and the calling test runs on.
  ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr));
}

// Returned unsigned so that shifting right by 24 leaves the bare alpha. An opaque pixel held in a
// signed int is negative, and the shift would drag its sign along.
uint32_t PixelOf(const ImagePtr& image, int x, int y) {
  return static_cast<uint32_t>(ReadPixel(LockImage(image, 0, 1, 0), x, y));
}

// Holds the address of the global, not the picture, so a table built once still sees what each
// later load or reset puts there.
struct Global {
  const char* name;
  ImagePtr* image;
};

// Every image global of the catalogue, in loading order.
const std::vector<Global>& AllGlobals() {
  static const std::vector<Global> all = {
      {"imgSplashFront", &imgSplashFront}, {"imgSplashBack", &imgSplashBack},
      {"imgBg_Main", &imgBg_Main},         {"imgBg_Congrats", &imgBg_Congrats},
      {"imgHelp", &imgHelp},               {"imgTitle", &imgTitle},
      {"imgCash", &imgCash},               {"imgStar", &imgStar},
      {"imgStarBG", &imgStarBG},           {"imgStarL", &imgStarL},
      {"imgStarR", &imgStarR},             {"imgStarLarge", &imgStarLarge},
      {"imgSmiley_1", &imgSmiley_1},       {"imgSmiley_2", &imgSmiley_2},
      {"imgSmiley_3", &imgSmiley_3},       {"imgJoyDirecs", &imgJoyDirecs},
      {"imgTournamentLogo", &imgTournamentLogo}, {"imgYellowCard", &imgYellowCard},
      {"imgSecondYellowCard", &imgSecondYellowCard}, {"imgRedCard", &imgRedCard}};
  return all;
}

// Handles are floats because an odd size has its middle on a half pixel: a height of 529 gives
// 264.5. Apart from imgBg_Main, which hangs by its top-left corner, each entry expects half its
// width and height.
struct Embedded {
  const char* name;
  ImagePtr* image;
  int w, h;
  float hx, hy;
};

// The pictures carried inside the program: always there, at these sizes and handles.
const std::vector<Embedded>& EmbeddedGlobals() {
  static const std::vector<Embedded> all = {
      {"imgSplashFront", &imgSplashFront, 400, 300, 200, 150},
      {"imgSplashBack", &imgSplashBack, 800, 600, 400, 300},
      {"imgBg_Main", &imgBg_Main, 1440, 900, 0, 0},
      {"imgBg_Congrats", &imgBg_Congrats, 798, 529, 399, 264.5f},
      {"imgTitle", &imgTitle, 600, 176, 300, 88},
      {"imgTournamentLogo", &imgTournamentLogo, 25, 64, 12.5f, 32}};
  return all;
}

// The assertion on a missing image ends this helper at that entry, while the calling test goes on
// with its own checks.
void ExpectEmbeddedLoaded() {
  for (const Embedded& e : EmbeddedGlobals()) {
    SCOPED_TRACE(e.name);
    ImagePtr image = *e.image;
    ASSERT_TRUE(image);
    EXPECT_EQ(ImageWidth(image), e.w);
    EXPECT_EQ(ImageHeight(image), e.h);
    EXPECT_EQ(ImageFrameCount(image), 1);
    EXPECT_EQ(image->handleX, e.hx);
    EXPECT_EQ(image->handleY, e.hy);
  }
}

// Gives each test empty image globals and a known mask colour, and puts the two path globals back
// afterwards. Tests set gAppLoc themselves and then call SetUpAssets.
class ImageCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessGraphics(true);
    UseSilentAudio(true);   // the sound half of the catalogue runs too; keep it off the device
    savedAppLoc_ = gAppLoc;
    savedSaveLoc_ = gSaveLoc;
    gSaveLoc = "/nonexistent/corvane-save/";   // set by start-up before the catalogue runs
    // Starts from empty globals, so a picture found later was loaded by the test itself.
    ResetAssetImages();
    // Deliberately not the colour the catalogue uses. Reading back 0,128,128 after SetUpAssets
    // proves that the call set it, and magenta pixels staying opaque proves that this earlier mask
    // was not applied.
    SetMaskColor(255, 0, 255);
  }
  void TearDown() override {
    ResetAssetImages();
    ResetSoundCatalogue();
    ResetAudioForTests();
    UseSilentAudio(false);
    // Tests point gAppLoc at temporary folders, so the old value must return before the next test.
    gAppLoc = savedAppLoc_;
    gSaveLoc = savedSaveLoc_;
  }
  std::string savedAppLoc_, savedSaveLoc_;
};

TEST_F(ImageCatalogue, FillsEveryGlobalThatIsDrawnWithItsHandle) {
  gAppLoc = BundleData();
  SetUpAssets();
  ExpectEmbeddedLoaded();
  // Data-folder pictures drawn from their top-left corner.
  for (ImagePtr* image : {&imgHelp, &imgStar, &imgJoyDirecs}) {
    ASSERT_TRUE(*image);
    EXPECT_EQ((*image)->handleX, 0);
    EXPECT_EQ((*image)->handleY, 0);
  }
  // The controls help lays its labels round a 128-pixel diagram.
  EXPECT_EQ(ImageWidth(imgJoyDirecs), 128);
  EXPECT_EQ(ImageHeight(imgJoyDirecs), 128);
  // The cards hang by their middle on the message's text line.
  for (ImagePtr* card : {&imgYellowCard, &imgSecondYellowCard, &imgRedCard}) {
    ASSERT_TRUE(*card);
    // The float factor keeps a half pixel for odd sizes; a 16 x 22 card gets the handle 8, 11.
    EXPECT_EQ((*card)->handleX, ImageWidth(*card) * 0.5f);
    EXPECT_EQ((*card)->handleY, ImageHeight(*card) * 0.5f);
  }
  int r, g, b;
  GetMaskColor(r, g, b);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(g, 128);
  EXPECT_EQ(b, 128);
  // Only the number of slots is checked here; the PanelTiles tests look at their contents.
  ASSERT_EQ(imgPanel.size(), 9u);
}

TEST_F(ImageCatalogue, DataFolderWithoutInterfacePicturesStillStarts) {
  DataFolder data({});
  gAppLoc = data.appLoc();
  ASSERT_NO_THROW(SetUpAssets());
  ExpectEmbeddedLoaded();
  for (const Global& g : AllGlobals()) {
    bool embedded = false;
    // Entries are matched by the address of the global, so the two tables need not share an order
    // or spelling.
    for (const Embedded& e : EmbeddedGlobals()) embedded = embedded || e.image == g.image;
    if (!embedded) {
      EXPECT_FALSE(*g.image) << g.name;
    }
  }
  // No skin either: the nine slots exist and stay empty.
  ASSERT_EQ(imgPanel.size(), 9u);
  for (const ImagePtr& tile : imgPanel) EXPECT_FALSE(tile);
}

// Each pass leaves out one file and expects its global empty, while the other five pictures and
// the embedded ones still load.
TEST_F(ImageCatalogue, MissingFileEmptiesOnlyItsOwnGlobal) {
  struct Case {
    const char* file;
    ImagePtr* image;
  };
  for (const Case& c : {Case{"Help.png", &imgHelp}, Case{"RedCard.png", &imgRedCard},
                        Case{"YellowCard.png", &imgYellowCard}, Case{"JoyDirecs.png", &imgJoyDirecs}}) {
    SCOPED_TRACE(c.file);
    std::vector<std::string> files;
    for (const std::string& f : ShippedInterfaceFiles())
      if (f != c.file) files.push_back(f);
    DataFolder data(files);
    gAppLoc = data.appLoc();
    // Drops the pictures of the previous pass; one left over could hide that the file is now
    // missing.
    ResetAssetImages();
    SetUpAssets();
    EXPECT_FALSE(*c.image);
    ExpectEmbeddedLoaded();
    for (ImagePtr* other : {&imgHelp, &imgStar, &imgJoyDirecs, &imgYellowCard, &imgSecondYellowCard, &imgRedCard}) {
      if (other == c.image) continue;
      ASSERT_TRUE(*other);
    }
    // Cards that did load are still centred.
    for (ImagePtr* card : {&imgYellowCard, &imgSecondYellowCard, &imgRedCard}) {
      // The card left out in this pass is null and has no handle to read.
      if (!*card) continue;
      EXPECT_EQ((*card)->handleX, ImageWidth(*card) * 0.5f);
      EXPECT_EQ((*card)->handleY, ImageHeight(*card) * 0.5f);
    }
  }
}

TEST_F(ImageCatalogue, MaskColourClearsOnlyFilesWithoutAlpha) {
  DataFolder data({});
  gAppLoc = data.appLoc();
  // In order: the exact mask colour, the mask the fixture set beforehand, a blue one step below
  // the mask's, and an ordinary colour.
  const std::vector<uint32_t> pixels = {0xff008080u, 0xffff00ffu, 0xff00807fu, 0xff0a141eu};
  WritePng(data.interface("Help.png"), 4, 1, pixels, false);   // no alpha: masked
  WritePng(data.interface("Star.png"), 4, 1, pixels, true);    // own alpha: kept
  SetUpAssets();
  ASSERT_TRUE(imgHelp);
  ASSERT_TRUE(imgStar);
  EXPECT_EQ(PixelOf(imgHelp, 0, 0) >> 24, 0u);      // exactly 0,128,128
  EXPECT_EQ(PixelOf(imgHelp, 1, 0), 0xffff00ffu);   // magenta stays opaque
  EXPECT_EQ(PixelOf(imgHelp, 2, 0), 0xff00807fu);   // one step off stays
  EXPECT_EQ(PixelOf(imgHelp, 3, 0), 0xff0a141eu);
  // Pixel 0 has the mask colour here too, yet stays opaque because the file brings its own alpha.
  for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelOf(imgStar, x, 0), pixels[x]);
}

// Adds an empty Skin/Graphics folder in which each test writes its own panel.png, or none, before
// calling SetUpAssets.
class PanelTiles : public ImageCatalogue {
 protected:
  void SetUp() override {
    // Must come first: the base saves gAppLoc for TearDown, and would otherwise save the temporary
    // path set below.
    ImageCatalogue::SetUp();
    CreateDir(data_.appLoc() + "Skin");
    CreateDir(data_.appLoc() + "Skin/Graphics");
    gAppLoc = data_.appLoc();
  }
  std::string PanelPath() const { return data_.appLoc() + "Skin/Graphics/panel.png"; }
  // As a member, the folder is removed only after TearDown has restored the paths. The empty list
  // means no interface pictures.
  DataFolder data_{{}};
};

TEST_F(PanelTiles, CutIntoNineTilesInRowMajorOrder) {
  // 32 x 32: only the top-left 30 x 30 is used. Every pixel is distinct; one is the mask
  // colour, which the alpha-less file loses.
  const int n = 32;
  std::vector<uint32_t> px(n * n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) px[y * n + x] = 0xff000000u | (x * 7u) << 16 | (y * 7u) << 8 | 0x33u;
  // The one planted mask pixel, at x 15, y 14, falls in the middle tile, number 4, at 5,4 within
  // it. No other pixel can match the mask, since their blue is 0x33.
  px[14 * n + 15] = 0xff008080u;
  WritePng(PanelPath(), n, n, px, false);
  SetUpAssets();
  ASSERT_EQ(imgPanel.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    ASSERT_TRUE(imgPanel[i]) << i;
    EXPECT_EQ(ImageWidth(imgPanel[i]), 10);
    EXPECT_EQ(ImageHeight(imgPanel[i]), 10);
    EXPECT_EQ(ImageFrameCount(imgPanel[i]), 1);
    EXPECT_EQ(imgPanel[i]->handleX, 0);
    EXPECT_EQ(imgPanel[i]->handleY, 0);
  }
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      // Masking clears the alpha but keeps the colour, so 0xff008080 is expected back as
      // 0x00008080.
      uint32_t want = (x == 15 && y == 14) ? (px[y * n + x] & 0x00ffffffu) : px[y * n + x];
      // Row of tiles times three plus column: x 25, y 7 lies in tile 2 at pixel 5,7.
      ASSERT_EQ(PixelOf(imgPanel[(y / 10) * 3 + x / 10], x % 10, y % 10), want) << x << "," << y;
    }
}

TEST_F(PanelTiles, MissingSmallOrBrokenPanelFileNeverBreaksStartUp) {
  struct Case {
    const char* what;
    int size;          // 0: no file, -1: not a PNG
    bool tilesMade;
  };
  for (const Case& c : {Case{"missing", 0, false}, Case{"broken", -1, false}, Case{"12 x 12", 12, true}}) {
    SCOPED_TRACE(c.what);
    // The folder is shared by all passes, so the file of the pass before has to go first.
    DeleteFile(PanelPath());
    // Begins with the genuine PNG signature, so a check of the first bytes alone would accept it;
    // only decoding fails.
    if (c.size < 0) WriteText(PanelPath(), "\x89PNG\r\n\x1a\n truncated");
    if (c.size > 0) WritePng(PanelPath(), c.size, c.size, std::vector<uint32_t>(c.size * c.size, 0xff112233u), true);
    ResetAssetImages();
    ASSERT_NO_THROW(SetUpAssets());
    ASSERT_EQ(imgPanel.size(), 9u);
    for (const ImagePtr& tile : imgPanel) EXPECT_EQ(static_cast<bool>(tile), c.tilesMade);
    // Tiles are still 10 x 10 for a 12 x 12 file. Tile 0 lies wholly inside it, while tile 8
    // starts at 20,20 and gets nothing.
    if (c.tilesMade) {
      EXPECT_EQ(PixelOf(imgPanel[0], 5, 5), 0xff112233u);
      EXPECT_EQ(PixelOf(imgPanel[0], 9, 9) >> 24, 0xffu);
      EXPECT_EQ(PixelOf(imgPanel[8], 5, 5), 0u);   // beyond the file: transparent
    }
  }
}

TEST_F(PanelTiles, DrawPanelStretchesEdgesAndCentreBetweenTheCorners) {
  WritePng(PanelPath(), 30, 30, std::vector<uint32_t>(900, 0xff808080u), true);
  SetUpAssets();
  ASSERT_TRUE(Graphics(800, 600));
  // Forgets earlier drawing, so the records below come from DrawPanel alone.
  ClearRecordedDrawCalls();
  DrawPanel(100, 50, 200, 80, "FF8000", 0.5f);
  struct Want {
    int tile;
    const char* op;
    float x, y, w, h;
  };
  // Worked from the 200 x 80 panel at 100,50 with 10-pixel tiles: the right column is at 100 + 200
  // - 10 = 290, the bottom row at 50 + 80 - 10 = 120, and the stretch between corners is 180 by
  // 60. Order counts, as calls are compared by position: corners, top and bottom, sides, centre.
  const std::vector<Want> want = {
      {0, "image", 100, 50, 10, 10},       {2, "image", 290, 50, 10, 10},
      {6, "image", 100, 120, 10, 10},      {8, "image", 290, 120, 10, 10},
      {1, "imagerect", 110, 50, 180, 10},  {7, "imagerect", 110, 120, 180, 10},
      {3, "imagerect", 100, 60, 10, 60},   {5, "imagerect", 290, 60, 10, 60},
      {4, "imagerect", 110, 60, 180, 60}};
  // Keeps only the two picture operations, so any other recorded call cannot shift the positions.
  std::vector<TDrawCall> calls;
  for (const TDrawCall& c : RecordedDrawCalls())
    if (c.op == "image" || c.op == "imagerect") calls.push_back(c);
  ASSERT_EQ(calls.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[i].image, imgPanel[want[i].tile].get());
    EXPECT_EQ(calls[i].op, want[i].op);
    EXPECT_EQ(calls[i].x, want[i].x);
    EXPECT_EQ(calls[i].y, want[i].y);
    EXPECT_EQ(calls[i].w, want[i].w);
    EXPECT_EQ(calls[i].h, want[i].h);
    // The hex colour FF8000 split into its parts: 255, 128, 0.
    EXPECT_EQ(calls[i].r, 255);
    EXPECT_EQ(calls[i].g, 128);
    EXPECT_EQ(calls[i].b, 0);
    EXPECT_FLOAT_EQ(calls[i].alpha, 0.5f);
    EXPECT_EQ(calls[i].blend, ALPHABLEND);
  }
  // The drawing defaults come back afterwards.
  int r, g, b;
  GetColor(r, g, b);
  // 765 is 3 x 255, which parts of at most 255 reach only when all three are full: white.
  EXPECT_EQ(r + g + b, 765);
  EXPECT_FLOAT_EQ(GetAlpha(), 1.f);
  EndGraphics();
}

}  // namespace
