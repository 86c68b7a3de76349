// The asset loaders: rooting, the existence test, the log lines and null results.
#include "core/loaders.h"

#include <gtest/gtest.h>

#include "platform/embedded.h"
#include "platform/files.h"
#include "startup/globals.h"
#include "support/temp_dir.h"

namespace {

// Checks what each asset loader returns and the exact log lines it writes for good, damaged and
// absent files. The fixture builds an application folder and a save folder inside a temporary one,
// points gAppLoc and gSaveLoc at them, and fills them with files for each outcome. Paths normally
// pass through three stages: rooting under gAppLoc, an existence test, then decoding. A
// LogRecorder captures the lines, so the stage at which a load stopped can be read from them.
// TearDown restores both globals.
class Loaders : public testing::Test {
 protected:
  void SetUp() override {
    // The globals are copied here, before they are changed, so that TearDown can put them back.
    savedApp_ = gAppLoc;
    savedSave_ = gSaveLoc;
    // Both folders end in a slash because file names are appended to them directly.
    gAppLoc = dir.path() + "/app/";
    gSaveLoc = dir.path() + "/save/";
    CreateDir(gAppLoc);
    CreateDir(gSaveLoc);
    CreateDir(gAppLoc + "Media");
    // Four by two pixels, so that the animation test can cut the picture into two frames of two by
    // two.
    PixmapPtr p = CreatePixmap(4, 2);
    std::fill(p->pixels.begin(), p->pixels.end(), 0xff00ff00u);
    ASSERT_TRUE(SavePixmapPNG(p, gAppLoc + "Media/good.png"));
    ASSERT_TRUE(SavePixmapPNG(p, gSaveLoc + "saved.png"));
    // These three files exist but hold no valid data, so they pass the existence test and fail
    // only when decoded.
    WriteText(gAppLoc + "Media/broken.png", "not an image");
    WriteText(gAppLoc + "Media/empty.ogg", "");
    WriteText(gAppLoc + "Media/broken.ogg", "OggS but not really");
  }
  void TearDown() override {
    gAppLoc = savedApp_;
    gSaveLoc = savedSave_;
  }
  TempDir dir;
  std::string savedApp_, savedSave_;
};

using Lines = std::vector<std::string>;

TEST_F(Loaders, ImageOutcomesAndTheirLogLines) {
  // Expected lines carry the full path, since the loaders log it after rooting.
  const std::string app = gAppLoc;
  struct Case {
    std::string path;
    bool loads;
    Lines lines;
  };
  // A warning means that the path did not pass the existence test, so no "Loading" line precedes
  // it. A folder such as "Media" counts as unseen, just like a missing file. An error without a
  // "Loading" line marks a path that skipped both rooting and the test.
  const Case cases[] = {
      {"Media/good.png", true, {"Loading image: " + app + "Media/good.png", "Image loaded"}},
      // Already rooted, under either folder: left as it is.
      {app + "Media/good.png", true, {"Loading image: " + app + "Media/good.png", "Image loaded"}},
      {gSaveLoc + "saved.png", true, {"Loading image: " + gSaveLoc + "saved.png", "Image loaded"}},
      {"Media/missing.png", false,
       {"WARNING! >>>>>>>>>>>> Cannot see image: " + app + "Media/missing.png"}},
      {"Media", false, {"WARNING! >>>>>>>>>>>> Cannot see image: " + app + "Media"}},
      {"Media/broken.png", false,
       {"Loading image: " + app + "Media/broken.png",
        "ERROR! >>>>>>>>>>>>>> Image could not be loaded: " + app + "Media/broken.png"}},
      // Embedded: no rooting, no existence test, no Loading line.
      {"incbin::Inc/NoSuch.png", false,
       {"ERROR! >>>>>>>>>>>>>> Image could not be loaded: incbin::Inc/NoSuch.png"}},
  };
  for (const Case& c : cases) {
    // A new recorder for each case keeps the lines of one load apart from the next.
    LogRecorder log;
    ImagePtr image = LoadMyImage(c.path, -1);
    EXPECT_EQ(bool(image), c.loads) << c.path;
    EXPECT_EQ(log.lines, c.lines) << c.path;
    // A failed load is only logged; it raises no notice.
    EXPECT_TRUE(log.notices.empty());
  }
}

TEST_F(Loaders, AnyPathHoldingIncbinIsTakenAsItIs) {
  // A real file in a folder named "incbin": loaded without rooting or a Loading line.
  CreateDir(dir / "incbin");
  PixmapPtr p = CreatePixmap(2, 2);
  ASSERT_TRUE(SavePixmapPNG(p, dir / "incbin/x.png"));
  LogRecorder log;
  // The path is absolute and holds "incbin" in the middle, so the match is on the text anywhere in
  // the path and not on a prefix.
  EXPECT_TRUE(LoadMyImage(dir / "incbin/x.png", -1));
  EXPECT_EQ(log.lines, Lines{"Image loaded"});
  // Emptied so that the next check sees only the lines of the second load.
  log.lines.clear();
  // Relative and missing: still not rooted and not tested.
  EXPECT_FALSE(LoadMyPixmapPNG("incbin/none.png"));
  EXPECT_EQ(log.lines, Lines{"ERROR! >>>>>>>>>>>>>> Pixmap could not be loaded: incbin/none.png"});
}

TEST_F(Loaders, EmbeddedFileLoadsWithTheLoadedLineAlone) {
  // The registration below is given pointers into this vector. Both are static, so the bytes stay
  // alive for as long as the registration does, beyond the end of the test.
  static std::vector<uint8_t> bytes;
  PixmapPtr p = CreatePixmap(3, 3);
  ASSERT_TRUE(SavePixmapPNG(p, dir / "e.png"));
  ASSERT_TRUE(LoadBytes(dir / "e.png", bytes));
  // Must come after LoadBytes, because the start and end pointers are taken from the filled
  // vector; growing it later could move the bytes.
  static EmbeddedRegistration reg("LoaderTest.png", bytes.data(), bytes.data() + bytes.size());
  LogRecorder log;
  // The file was registered as "LoaderTest.png" alone, yet it is found with "incbin::Inc/" in
  // front.
  ImagePtr image = LoadMyImage("incbin::Inc/LoaderTest.png", -1);
  ASSERT_TRUE(image);
  EXPECT_EQ(ImageWidth(image), 3);
  EXPECT_EQ(log.lines, Lines{"Image loaded"});
}

TEST_F(Loaders, EachLoaderHasItsOwnWords) {
  const std::string app = gAppLoc;
  {
    // The good, damaged and absent files are loaded in this order, and the expected lines follow
    // it: two lines for a success, two for a failed decode and one for a path not seen.
    LogRecorder log;
    EXPECT_TRUE(LoadMyPixmapPNG("Media/good.png"));
    EXPECT_FALSE(LoadMyPixmapPNG("Media/broken.png"));
    EXPECT_FALSE(LoadMyPixmapPNG("Media/gone.png"));
    EXPECT_EQ(log.lines, (Lines{"Loading pixmap: " + app + "Media/good.png", "Pixmap loaded",
                                "Loading pixmap: " + app + "Media/broken.png",
                                "ERROR! >>>>>>>>>>>>>> Pixmap could not be loaded: " + app +
                                    "Media/broken.png",
                                "WARNING! >>>>>>>>>>>> Cannot see pixmap: " + app +
                                    "Media/gone.png"}));
  }
  {
    LogRecorder log;
    // Cells of two by two, starting at 0 and two in number, use up the whole four by two picture.
    ImagePtr anim = LoadMyAnimImage("Media/good.png", 2, 2, 0, 2, -1);
    ASSERT_TRUE(anim);
    EXPECT_EQ(ImageFrameCount(anim), 2);
    EXPECT_FALSE(LoadMyAnimImage("Media/broken.png", 2, 2, 0, 2, -1));
    EXPECT_FALSE(LoadMyAnimImage("Media/gone.png", 2, 2, 0, 2, -1));
    EXPECT_EQ(log.lines, (Lines{"Loading anim image: " + app + "Media/good.png",
                                "Anim Image loaded",
                                "Loading anim image: " + app + "Media/broken.png",
                                "ERROR! >>>>>>>>>>>>>> Anim Image could not be loaded: " + app +
                                    "Media/broken.png",
                                "WARNING! >>>>>>>>>>>> Cannot see anim image: " + app +
                                    "Media/gone.png"}));
  }
  {
    LogRecorder log;
    // An empty file and one with only a plausible start both exist, so each gets a "Loading" line
    // before its error.
    EXPECT_FALSE(LoadMySound("Media/empty.ogg", 0));
    EXPECT_FALSE(LoadMySound("Media/broken.ogg", 1));
    EXPECT_FALSE(LoadMySound("Media/gone.ogg", 0));
    EXPECT_EQ(log.lines, (Lines{"Loading sound: " + app + "Media/empty.ogg",
                                "ERROR! >>>>>>>>>>>>>> Sound could not be loaded: " + app +
                                    "Media/empty.ogg",
                                "Loading sound: " + app + "Media/broken.ogg",
                                "ERROR! >>>>>>>>>>>>>> Sound could not be loaded: " + app +
                                    "Media/broken.ogg",
                                "WARNING! >>>>>>>>>>>> Cannot see sound: " + app +
                                    "Media/gone.ogg"}));
  }
}

TEST_F(Loaders, ImageFontFromAFreelyLicensedFace) {
  const std::string system = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // The test needs a system font, so a machine without it skips the test instead of failing.
  if (FileType(system) != 1) GTEST_SKIP() << "fonts-dejavu not installed";
  // The copy lies under gAppLoc, so the font is loaded through a relative path and rooting is
  // tested too.
  ASSERT_TRUE(CopyFile(system, gAppLoc + "Media/face.ttf"));
  const std::string face = gAppLoc + "Media/face.ttf";
  LogRecorder log;
  ImageFontPtr font = LoadMyImageFont("Media/face.ttf", 16, 0);
  ASSERT_TRUE(font);
  // Only a lower bound is checked, not an exact height for size 16.
  EXPECT_GT(font->Height(), 10);
  // This file exists but is no font, so the load gets past the existence test and fails
  // afterwards.
  EXPECT_FALSE(LoadMyImageFont("Media/broken.png", 16, 0));
  EXPECT_EQ(log.lines, (Lines{"Loading font: " + face, "Font loaded",
                              "Loading font: " + gAppLoc + "Media/broken.png",
                              "ERROR! >>>>>>>>>>>>>> Font could not be loaded: " + gAppLoc +
                                  "Media/broken.png"}));
}

}  // namespace
