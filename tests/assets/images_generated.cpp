// The pictures and credits the build generates: sizes, alpha channels and colour keys as the
// catalogue and their readers expect, and a contact sheet of all of them to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "images_support.h"
#include "pixels.h"
#include "platform/embedded.h"
#include "platform/files.h"
#include "platform/pixmap.h"

namespace {

struct Picture {
  std::string path;
  int w, h;
  bool alpha;
};

const std::vector<Picture>& GeneratedPictures() {
  static const std::vector<Picture> all = {
      {"incbin::Inc/SplashFront.png", 400, 300, false},
      {"incbin::Inc/SplashBack.png", 800, 600, true},
      {"incbin::Inc/bg_main.png", 1440, 900, false},
      {"incbin::Inc/bg_congrats.png", 798, 529, true},
      {"incbin::Inc/Title.png", 600, 176, true},
      {"incbin::Inc/VivizIro.png", 25, 64, true},
      {BundleInterface("Help.png"), 600, 400, true},
      {BundleInterface("Star.png"), 256, 256, true},
      {BundleInterface("JoyDirecs.png"), 128, 128, true},
      {BundleInterface("YellowCard.png"), 16, 22, true},
      {BundleInterface("SecondYellowCard.png"), 22, 24, true},
      {BundleInterface("RedCard.png"), 16, 22, true},
      {BundleData() + "Skin/graphics/Buttons/Controls_Key.png", 56, 48, true},
      {BundleData() + "Skin/graphics/Buttons/Controls_Joy.png", 56, 48, true}};
  return all;
}

uint32_t Alpha(const PixmapPtr& p, int x, int y) { return static_cast<uint32_t>(ReadPixel(p, x, y)) >> 24; }

TEST(GeneratedPictures, SizesAlphaAndColourKeys) {
  for (const Picture& pic : GeneratedPictures()) {
    SCOPED_TRACE(pic.path);
    PixmapPtr p = LoadPixmapPNG(pic.path);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width, pic.w);
    EXPECT_EQ(p->height, pic.h);
    EXPECT_EQ(p->hasAlpha, pic.alpha);
    int keyed = 0, clear = 0, solid = 0;
    for (uint32_t px : p->pixels) {
      keyed += (px & 0xffffffu) == 0x008080u;
      clear += (px >> 24) == 0;
      solid += (px >> 24) == 0xff;
    }
    if (!pic.alpha) {
      // Loaded masked: a single pixel of the mask colour would punch a hole in the picture.
      EXPECT_EQ(keyed, 0);
      EXPECT_EQ(solid, pic.w * pic.h);
    } else {
      // Shaped pictures: see-through round the edge, solid in the body.
      EXPECT_GT(clear, 0);
      EXPECT_EQ(Alpha(p, 0, 0), 0u);
      EXPECT_EQ(Alpha(p, pic.w - 1, pic.h - 1), 0u);
      if (pic.path.find("SplashBack") == std::string::npos) {
        EXPECT_GT(solid, 0);
      }
    }
  }
}

TEST(GeneratedPictures, ShapesWhereTheirReadersNeedThem) {
  // The cards are opaque in the middle, where the message's scaled picture is centred.
  for (const char* card : {"YellowCard.png", "RedCard.png", "SecondYellowCard.png"}) {
    PixmapPtr p = LoadPixmapPNG(BundleInterface(card));
    ASSERT_TRUE(p) << card;
    EXPECT_EQ(Alpha(p, p->width / 2, p->height / 2), 0xffu) << card;
  }
  // The fades tint the star by colour, so it is white where it shows.
  PixmapPtr star = LoadPixmapPNG(BundleInterface("Star.png"));
  ASSERT_TRUE(star);
  EXPECT_EQ(static_cast<uint32_t>(ReadPixel(star, 128, 128)) & 0xffffffu, 0xffffffu);
  EXPECT_GT(Alpha(star, 128, 128), 0xf0u);
  // The winner's caption is drawn on the picture's centre: a solid banner must be there.
  PixmapPtr congrats = LoadPixmapPNG("incbin::Inc/bg_congrats.png");
  ASSERT_TRUE(congrats);
  for (int dx : {-150, 0, 150}) EXPECT_EQ(Alpha(congrats, 399 + dx, 264), 0xffu);
  // The help text is black: the backdrop under it is light.
  PixmapPtr help = LoadPixmapPNG(BundleInterface("Help.png"));
  ASSERT_TRUE(help);
  for (int y = 20; y < 380; y += 60)
    for (int x = 20; x < 580; x += 80) {
      uint32_t px = static_cast<uint32_t>(ReadPixel(help, x, y));
      int luma = (((px >> 16) & 0xff) * 3 + ((px >> 8) & 0xff) * 6 + (px & 0xff)) / 10;
      EXPECT_GT(luma, 190) << x << "," << y;
    }
}

TEST(CreditsText, OneShortLinePerEntryEndedByCrLf) {
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(LoadBytes("incbin::Inc/Credits.txt", bytes));
  std::string text(bytes.begin(), bytes.end());
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 29u) << line;
    for (char c : line) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << line;   // one byte per character
  }
  // A closing line with one empty line before it and two after.
  ASSERT_GE(lines.size(), 5u);
  size_t n = lines.size();
  EXPECT_TRUE(lines[n - 1].empty());
  EXPECT_TRUE(lines[n - 2].empty());
  EXPECT_FALSE(lines[n - 3].empty());
  EXPECT_TRUE(lines[n - 4].empty());
  for (const char* name : {"Corvane team", "SDL2", "libpng", "libvorbis", "libogg", "FreeType", "libxml2",
                           "Mesa", "GoogleTest", "DejaVu"}) {
    bool found = false;
    for (const std::string& line : lines) found = found || line.find(name) != std::string::npos;
    EXPECT_TRUE(found) << name;
  }
}

// ---- contact sheet ----

TEST(GeneratedPictures, ContactSheet) {
  const std::string dir = std::string(CORVANE_BUILD_DIR) + "/artifacts";
  CreateDir(dir);
  PixmapPtr sheet = CreatePixmap(1360, 1300);
  for (uint32_t& p : sheet->pixels) p = 0xff202024u;
  struct Slot {
    std::string path;
    int x, y, w, h;          // place and size on the sheet
    bool dark;               // checker shade behind it
  };
  const std::vector<Slot> slots = {
      {"incbin::Inc/bg_main.png", 10, 10, 720, 450, true},
      {"incbin::Inc/SplashFront.png", 750, 10, 400, 300, true},
      {"incbin::Inc/Title.png", 750, 320, 600, 176, false},
      {"incbin::Inc/bg_congrats.png", 10, 510, 798, 529, true},
      {BundleInterface("Help.png"), 750 + 70, 540, 500, 333, true},
      {BundleInterface("Star.png"), 10, 1040, 256, 256, true},
      {BundleInterface("JoyDirecs.png"), 280, 1040, 256, 256, false},
      {BundleInterface("YellowCard.png"), 550, 1040, 64, 88, false},
      {BundleInterface("SecondYellowCard.png"), 630, 1040, 88, 96, false},
      {BundleInterface("RedCard.png"), 730, 1040, 64, 88, false},
      {"incbin::Inc/VivizIro.png", 810, 1040, 50, 128, true},
      {"incbin::Inc/SplashBack.png", 880, 1040, 320, 240, true}};
  for (const Slot& s : slots) {
    PixmapPtr pic = LoadPixmapPNG(s.path);
    ASSERT_TRUE(pic) << s.path;
    if (pic->width != s.w || pic->height != s.h) pic = ResizePixmap(pic, s.w, s.h);
    draw::Checker(*sheet, s.x, s.y, s.w, s.h, s.dark ? 0xff303038u : 0xff9a9aa2u,
                  s.dark ? 0xff3c3c46u : 0xffb4b4bcu);
    draw::PutOver(*sheet, *pic, s.x, s.y);
  }
  const std::string path = dir + "/contact_sheet.png";
  ASSERT_TRUE(SavePixmapPNG(sheet, path));
  PixmapPtr back = LoadPixmapPNG(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 1360);
}

}  // namespace
