// The three bitmap fonts drawn in a real window over grass: each line must put its pixels
// where it stands and nowhere else. The screenshot is kept in the build folder to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/bitmapfont.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"

namespace {

struct Line {
  TBitmapFont* font;
  const char* text;
  int x, y;
  int r, g, b;   // tint
};

// The help font is drawn in black on the help paper, the others in light colours with a dark
// border over the pitch.
bool Inked(const Line& l) { return l.r + l.g + l.b == 0; }

int Channel(uint32_t px, int shift) { return static_cast<int>((px >> shift) & 0xff); }

TEST(LangFontsWindow, EachFontDrawsWhereItsTextStands) {
  UseHeadlessGraphics(false);
  if (!Graphics(800, 600, 0, 60)) {
    UseHeadlessGraphics(true);
    GTEST_SKIP() << "no display";
  }
  const std::string dir = CORVANE_BUNDLE_DIR "/Contents/Resources/Data/Media/Fonts/";
  TBitmapFont help, medium, large;
  help.Load(dir + "HelpFont.fmf");
  medium.Load(dir + "MatchFontM.fmf");
  large.Load(dir + "MatchFontL.fmf");
  ASSERT_EQ(help.FontLoaded + medium.FontLoaded + large.FontLoaded, 3);

  const Line lines[] = {
      {&help, "Help pages: pass with Space, shoot with Ctrl. Fa\xC3\xA7" "ade \xC3\xA9t\xC3\xA9 \xC3\x9F", 30, 30, 0, 0, 0},
      {&help, "The referee blows for full time after 90 minutes.", 30, 58, 0, 0, 0},
      {&medium, "Corvane  2 - 1  Kick-off 45:00", 30, 110, 255, 255, 255},
      {&medium, "Yellow card! \xC3\x84rger \xC3\xB1 \xC3\xB8 \xC2\xBF?", 30, 150, 255, 220, 0},
      {&large, "GOAL!", 30, 220, 255, 255, 255},
      {&large, "HALF TIME  Penalty", 30, 310, 255, 220, 0},
  };

  const int grassR = 46, grassG = 120, grassB = 50;
  SetClsColor(grassR, grassG, grassB);
  Cls();
  SetBlend(ALPHABLEND);
  for (const Line& l : lines) {
    SetColor(l.r, l.g, l.b);
    l.font->DrawText(l.text, static_cast<float>(l.x), static_cast<float>(l.y), 1);
  }
  SetColor(255, 255, 255);
  PixmapPtr shot = GrabPixmap(0, 0, 800, 600);
  Flip(0);
  ASSERT_TRUE(shot);
  EXPECT_TRUE(SavePixmapPNG(shot, CORVANE_BUILD_DIR "/lang_fonts_window.png"));

  auto isGrass = [&](uint32_t px) {
    return std::abs(Channel(px, 16) - grassR) <= 2 && std::abs(Channel(px, 8) - grassG) <= 2 &&
           std::abs(Channel(px, 0) - grassB) <= 2;
  };
  // Each line's box: from its pen to its measured width and the font's height, widened by the
  // reach of the border and the shadow.
  std::vector<std::array<int, 4>> boxes;
  for (const Line& l : lines) {
    const int w = l.font->GetTxtWidth(l.text), h = l.font->GetFontHeight();
    const int reach = 8;
    boxes.push_back({l.x - reach, l.y - reach, l.x + w + reach, l.y + h + reach});
    int bright = 0, dark = 0, changed = 0;
    for (int y = std::max(0, l.y); y < std::min(600, l.y + h); ++y)
      for (int x = std::max(0, l.x); x < std::min(800, l.x + w); ++x) {
        const uint32_t px = shot->Pixel(x, y);
        if (!isGrass(px)) ++changed;
        if (Channel(px, 16) > 200 && Channel(px, 8) > 180) ++bright;
        if (Channel(px, 16) < 30 && Channel(px, 8) < 75 && Channel(px, 0) < 35) ++dark;
      }
    const int area = std::max(1, w * h);
    EXPECT_GT(w, 0) << l.text;
    // Legible text: a good share of face pixels and a dark border around them; black text
    // has its face for its dark share.
    if (!Inked(l)) {
      EXPECT_GT(bright * 100 / area, 4) << l.text;
    }
    EXPECT_GT(dark * 100 / area, 4) << l.text;
    EXPECT_GT(changed * 100 / area, 25) << l.text;
    // The text's right end reaches near the measured width.
    int rightmost = 0;
    for (int y = std::max(0, l.y); y < std::min(600, l.y + h); ++y)
      for (int x = l.x; x < std::min(800, l.x + w + 8); ++x)
        if (!isGrass(shot->Pixel(x, y))) rightmost = std::max(rightmost, x);
    EXPECT_NEAR(rightmost, l.x + w, 6) << l.text;
  }
  int stray = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      bool inside = false;
      for (const auto& b : boxes) inside = inside || (x >= b[0] && y >= b[1] && x < b[2] && y < b[3]);
      if (!inside && !isGrass(shot->Pixel(x, y))) ++stray;
    }
  EXPECT_EQ(stray, 0);
  EndGraphics();
  UseHeadlessGraphics(true);
}

}  // namespace
