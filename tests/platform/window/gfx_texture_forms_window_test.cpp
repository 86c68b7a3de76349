// The real backend keeps some images in other forms than one RGBA texture: a large picture as
// the blocks that hold something (empty blocks not stored or drawn, opaque ones drawn without
// blending), and a paletted packed sheet as shared index bytes with a palette per image. Each
// must draw what the plain texture draws: a picture flagged dynamic, or a sheet whose atlas
// holds ARGB words, still gets that. (Unfiltered images are compared at whole scales only: at
// others a pixel centre can fall exactly between two texels, and either form may take either.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "platform/graphics.h"
#include "window_fixture.h"

namespace {

constexpr int kW = 640, kH = 400;

// The largest difference of any channel between two grabs, and how many pixels differ by more
// than `tolerance`.
struct TDiff {
  int worst = 0;
  int over = 0;
};
TDiff Compare(const PixmapPtr& a, const PixmapPtr& b, int tolerance) {
  TDiff d;
  for (size_t i = 0; i < a->pixels.size(); ++i) {
    int worst = 0;
    for (int shift : {0, 8, 16}) {
      int ca = int((a->pixels[i] >> shift) & 255), cb = int((b->pixels[i] >> shift) & 255);
      worst = std::max(worst, std::abs(ca - cb));
    }
    d.worst = std::max(d.worst, worst);
    d.over += worst > tolerance;
  }
  return d;
}

int Drawn(const PixmapPtr& p, uint32_t background) {
  int n = 0;
  for (uint32_t px : p->pixels) n += (px & 0xffffffu) != (background & 0xffffffu);
  return n;
}

class GfxTextureForms : public TWindowTest<kW, kH> {
 protected:
  // The scene drawn with `image`, grabbed.
  static PixmapPtr Shoot(const std::function<void()>& scene) {
    ResetDrawingStateForTests();
    SetClsColor(40, 80, 120);
    Cls();
    scene();
    ResetDrawingStateForTests();
    PixmapPtr shot = GrabPixmap(0, 0, kW, kH);
    Flip(0);
    return shot;
  }
};

// 300 x 260, mostly transparent: an opaque block over several 64-pixel blocks, a thin diagonal,
// a half-transparent patch, lone pixels either side of a block border and at the edge of an
// empty block, an opaque edge column.
PixmapPtr Picture() {
  PixmapPtr p = CreatePixmap(300, 260);
  p->hasAlpha = true;
  for (int y = 0; y < 260; ++y)
    for (int x = 0; x < 300; ++x) {
      uint32_t c = 0x00000000u;
      if (x >= 20 && x < 170 && y >= 30 && y < 150) c = 0xff000000u | uint32_t(x * 0x010203 + y * 0x030100);
      else if (std::abs(x - y) <= 1) c = 0xfff0f0f0u;
      else if (x >= 200 && x < 240 && y >= 180 && y < 230) c = 0x80ff4000u;
      else if ((x == 127 || x == 128) && y == 200) c = 0xff20ff20u;
      else if (x == 191 && y >= 100 && y < 104) c = 0xffff2020u;   // against an empty block
      else if (x == 299) c = 0xffffff00u;
      p->Pixel(x, y) = c;
    }
  return p;
}

TEST_F(GfxTextureForms, LargePicturesDrawAsTheirWholeTexture) {
  struct TWay {
    const char* name;
    int flags, blend;
    float alpha, sx, sy, rot;
    int edgePixels;   // a turned quad cut into blocks may cover a pixel on its edge or not
  };
  const TWay ways[] = {{"plain", 0, ALPHABLEND, 1, 1, 1, 0, 0},
                      {"light", 0, LIGHTBLEND, 0.6f, 1, 1, 0, 0},
                      {"shade", 0, SHADEBLEND, 0.7f, 1, 1, 0, 0},
                      {"mask", 0, MASKBLEND, 1, 1, 1, 0, 0},
                      {"filtered", FILTEREDIMAGE, ALPHABLEND, 1, 1, 1, 0, 0},
                      {"half", FILTEREDIMAGE, ALPHABLEND, 0.5f, 0.5f, 0.5f, 0, 0},
                      {"mirrored", FILTEREDIMAGE, ALPHABLEND, 1, -1.3f, 1.3f, 0, 0},
                      {"turned", FILTEREDIMAGE, ALPHABLEND, 1, 0.9f, 0.9f, 30, 8},
                      {"light scaled", FILTEREDIMAGE, LIGHTBLEND, 0.6f, 1.4f, 1.2f, 0, 0},
                      {"shade scaled", FILTEREDIMAGE, SHADEBLEND, 0.7f, 1.1f, 0.8f, 0, 0},
                      {"solid", FILTEREDIMAGE, SOLIDBLEND, 1, 0.7f, 0.7f, 0, 0}};
  for (const TWay& w : ways) {
    SCOPED_TRACE(w.name);
    ImagePtr blocks = LoadImage(Picture(), w.flags);
    ImagePtr whole = LoadImage(Picture(), w.flags | DYNAMICIMAGE);
    ASSERT_TRUE(blocks && whole);
    const bool scaled = w.flags & FILTEREDIMAGE;
    auto scene = [&](const ImagePtr& image) {
      return Shoot([&] {
        SetBlend(w.blend);
        SetAlpha(w.alpha);
        SetColor(255, 220, 200);
        SetScale(w.sx, w.sy);
        SetRotation(w.rot);
        DrawImage(image, w.sx < 0 ? 500.f : 150.f, 60.f);
        // Part of it, stretched where that can be compared; and the rest cut off at the
        // window's edge.
        SetRotation(0);
        SetScale(1, 1);
        DrawSubImageRect(image, 420, 250, scaled ? 180 : 150, scaled ? 120 : 100, 100, 20, 150, 100);
        DrawImage(image, 520, 300);
      });
    };
    PixmapPtr a = scene(whole), b = scene(blocks);
    TDiff d = Compare(a, b, 3);
    EXPECT_LE(d.over, w.edgePixels);
    if (w.edgePixels == 0) {
      EXPECT_LE(d.worst, scaled ? 3 : 0);
    }
    EXPECT_GT(Drawn(a, 0xff285078u), 10000);
  }
}

TEST_F(GfxTextureForms, LargePicturesDrawTheirNewPixelsAfterAChange) {
  ImagePtr blocks = LoadImage(Picture(), 0);
  ImagePtr whole = LoadImage(Picture(), DYNAMICIMAGE);
  auto scene = [](const ImagePtr& image) { return Shoot([&] { DrawImage(image, 10, 10); }); };
  EXPECT_EQ(Compare(scene(whole), scene(blocks), 0).over, 0);
  // A block that was empty gets a pixel, one that was full is cleared.
  for (const ImagePtr& image : {blocks, whole}) {
    PixmapPtr p = LockImage(image);
    p->Pixel(280, 10) = 0xffff0000u;
    for (int y = 30; y < 150; ++y)
      for (int x = 20; x < 100; ++x) p->Pixel(x, y) = 0;
    UnlockImage(image);
  }
  PixmapPtr a = scene(whole), b = scene(blocks);
  EXPECT_EQ(Compare(a, b, 0).over, 0);
  EXPECT_EQ(b->Pixel(290, 20) & 0xffffffu, 0xff0000u);
  EXPECT_EQ(b->Pixel(60, 80) & 0xffffffu, 0x285078u);
}

// Three 24 x 20 cells of a few colours: a ring, a bar, a checker; the mask colour around them.
PixmapPtr Sheet() {
  PixmapPtr p = CreatePixmap(72, 20);
  p->hasAlpha = false;
  const uint32_t colours[4] = {0xffd02020u, 0xff20d020u, 0xff2020d0u, 0xfff0e040u};
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 72; ++x) {
      int c = x / 24, cx = x % 24;
      double r = std::hypot(cx - 11.5, y - 9.5);
      bool on = c == 0 ? (r > 5 && r < 9) : c == 1 ? (y >= 6 && y < 12 && cx > 2) : ((cx / 3 + y / 3) % 2 == 0);
      p->Pixel(x, y) = on ? colours[(cx + y + c) % 4] : 0xff08846Bu;
    }
  return p;
}

// The same image on an atlas of ARGB words, which goes up as an RGBA texture.
ImagePtr WithArgbAtlas(const ImagePtr& image) {
  auto copy = std::make_shared<TImage>(*image);
  copy->backendData.reset();
  auto atlas = std::make_shared<TAtlas>(*image->atlas);
  atlas->pixels = atlas->Argb();
  atlas->index.reset();
  atlas->palette.clear();
  copy->atlas = atlas;
  return copy;
}

TEST_F(GfxTextureForms, PalettedSheetsDrawTheirOwnColoursFromSharedIndices) {
  SetMaskColor(8, 132, 107);
  for (int flags : {int(MASKEDIMAGE), int(MASKEDIMAGE | FILTEREDIMAGE)}) {
    SCOPED_TRACE(flags);
    const bool filtered = flags & FILTEREDIMAGE;
    ImagePtr packed = LoadAnimImage(Sheet(), 24, 20, 0, 3, flags);
    ASSERT_TRUE(packed && packed->packed && packed->atlas && packed->atlas->Paletted());
    // A copy on the same index bytes with its colours swapped round, as a recoloured kit is.
    auto recoloured = std::make_shared<TImage>(*packed);
    recoloured->backendData.reset();
    auto atlas = std::make_shared<TAtlas>(*packed->atlas);
    for (uint32_t& c : atlas->palette)
      if (c >> 24) c = 0xff000000u | ((c & 0xffffu) << 8) | ((c >> 16) & 0xffu);
    recoloured->atlas = atlas;
    ASSERT_EQ(recoloured->atlas->index, packed->atlas->index);
    auto scene = [&](const ImagePtr& a, const ImagePtr& b) {
      return Shoot([&] {
        for (int f = 0; f < 3; ++f) {
          for (int k = 0; k < 2; ++k) {
            const ImagePtr& image = k ? b : a;
            SetScale(1, 1);
            SetRotation(0);
            DrawImage(image, 20.f + f * 40 + k * 300, 20, f);
            SetScale(-2, 2);
            DrawImage(image, 90.f + f * 70 + k * 300, 80, f);
            if (!filtered) continue;
            SetScale(1.6f, 1.3f);
            SetRotation(25);
            SetAlpha(0.6f);
            DrawImage(image, 30.f + f * 70 + k * 300, 200, f);
            SetAlpha(1);
          }
        }
      });
    };
    PixmapPtr want = scene(WithArgbAtlas(packed), WithArgbAtlas(recoloured));
    PixmapPtr got = scene(packed, recoloured);
    TDiff d = Compare(want, got, 3);
    EXPECT_LE(d.worst, filtered ? 3 : 0);
    EXPECT_EQ(d.over, 0);
    EXPECT_GT(Drawn(want, 0xff285078u), 3000);
    // The two palettes show: the recoloured copy is no repeat of the first.
    int same = 0, inked = 0;
    for (int y = 60; y < 110; ++y)
      for (int x = 50; x < 280; ++x) {
        uint32_t a = got->Pixel(x, y) & 0xffffffu, b = got->Pixel(x + 300, y) & 0xffffffu;
        if (a == 0x285078u) continue;
        ++inked;
        same += a == b;
      }
    EXPECT_GT(inked, 500);
    EXPECT_LT(same, inked / 10);
  }
}

}  // namespace

namespace {

// An opaque frame of a packed sheet is drawn without blending; a frame with one hole must not
// be, nor must a half-transparent draw of the opaque one.
TEST_F(GfxTextureForms, OpaqueFramesOfPackedSheetsDrawAsBlended) {
  SetMaskColor(8, 132, 107);
  PixmapPtr sheet = CreatePixmap(32, 16);
  sheet->hasAlpha = false;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) sheet->Pixel(x, y) = 0xff000000u | uint32_t(x * 0x070301 + y * 0x000b05);
  sheet->Pixel(16 + 7, 8) = 0xff08846Bu;   // the hole
  for (int flags : {int(MASKEDIMAGE), int(MASKEDIMAGE | FILTEREDIMAGE)}) {
    SCOPED_TRACE(flags);
    ImagePtr packed = LoadAnimImage(sheet, 16, 16, 0, 2, flags);
    ImagePtr whole = LoadAnimImage(sheet, 16, 16, 0, 2, flags);
    ASSERT_TRUE(packed && packed->packed);
    UnpackImage(whole);
    auto scene = [](const ImagePtr& image) {
      return Shoot([&] {
        for (int f = 0; f < 2; ++f) {
          SetAlpha(1);
          SetScale(3, 3);
          DrawImage(image, 20.f + f * 60, 20, f);
          SetAlpha(0.5f);
          DrawImage(image, 20.f + f * 60, 100, f);
        }
      });
    };
    PixmapPtr want = scene(whole), got = scene(packed);
    EXPECT_EQ(Compare(want, got, 0).over, 0);
    EXPECT_EQ(got->Pixel(80 + 22, 20 + 25) & 0xffffffu, 0x285078u) << "the hole shows through";
  }
}

}  // namespace
