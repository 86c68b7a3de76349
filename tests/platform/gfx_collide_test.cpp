// Pixel-exact collision of two sprites under position, handle, rotation and scale.
#include <gtest/gtest.h>

#include "platform/image.h"

namespace {

// w x h, opaque where solid(x, y).
template <typename F>
ImagePtr Sprite(int w, int h, F solid) {
  // Clear pixels stay white and only lose their alpha, so a collision test that looked at colour
  // instead of alpha would take them for solid. ImageFiltered without ImageMasked keeps the mask
  // colour out of these sprites.
  PixmapPtr p = CreatePixmap(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p->Pixel(x, y) = solid(x, y) ? 0xffffffffu : 0x00ffffffu;
  return LoadImage(p, ImageFiltered);
}

// The table fills this by position, so the order of the fields matters: {0, 0, 0, 1, 1, 1} is
// unrotated, unscaled, frame 1. Values left out mean no rotation, scale 1 and frame 0.
struct Placed {
  float x, y;
  float rot = 0, sx = 1, sy = 1;
  int frame = 0;
};

bool Collide(const ImagePtr& a, Placed pa, const ImagePtr& b, Placed pb) {
  return ImagesCollide2(a, pa.x, pa.y, pa.frame, pa.rot, pa.sx, pa.sy, b, pb.x, pb.y, pb.frame,
                        pb.rot, pb.sx, pb.sy);
}

TEST(GfxCollide, TableOfPlacements) {
  ImagePtr square = Sprite(10, 10, [](int, int) { return true; });
  ImagePtr mid = Sprite(10, 10, [](int, int) { return true; });
  MidHandleImage(mid);
  ImagePtr half = Sprite(10, 10, [](int x, int) { return x < 5; });   // right half clear
  ImagePtr bar = Sprite(20, 2, [](int, int) { return true; });
  struct Case {
    const char* what;
    ImagePtr a;
    Placed pa;
    ImagePtr b;
    Placed pb;
    bool hit;
  };
  // Edges worked out: 10 pixels at scale 1.3 reach x 13 and pass the square at 12, at 1.1 they end
  // at 11. The centred sprite at scale 2 spans -10 to 10. Turned by 45 degrees its corner reaches
  // about 7.07, past the other's left edge at 6. Mirrored about x 10, the solid columns 0 to 4
  // land on 5 to 10.
  const Case cases[] = {
      {"same place", square, {0, 0}, square, {0, 0}, true},
      {"one column shared", square, {0, 0}, square, {9, 0}, true},
      {"edges touch only", square, {0, 0}, square, {10, 0}, false},
      {"apart", square, {0, 0}, square, {30, 30}, false},
      {"scaled up reaches", square, {0, 0, 0, 1.3f, 1}, square, {12, 0}, true},
      {"scaled up short", square, {0, 0, 0, 1.1f, 1}, square, {12, 0}, false},
      {"handle scales too", mid, {0, 0, 0, 2, 2}, square, {9, 0}, true},
      {"handle at the centre", mid, {0, 0}, square, {5, 0}, false},
      {"unrotated misses", mid, {0, 0}, mid, {11, 0}, false},
      {"rotated corner reaches", mid, {0, 0, 45}, mid, {11, 0}, true},
      {"clear pixels do not count", half, {0, 0}, square, {5, 0}, false},
      {"solid pixels do", half, {0, 0}, square, {4, 0}, true},
      {"mirrored half", half, {10, 0, 0, -1, 1}, square, {6, 0}, true},
      {"mirrored half misses left", half, {10, 0, 0, -1, 1}, square, {-6, 0}, false},
      {"rotation turns clockwise", bar, {0, 0, 90}, square, {-5, 15}, true},
      {"the other way misses", bar, {0, 0, -90}, square, {-5, 15}, false},
      {"unrotated bar misses", bar, {0, 0}, square, {-5, 15}, false},
      {"scale zero never hits", square, {0, 0, 0, 0, 1}, square, {0, 0}, false},
      {"missing frame", square, {0, 0, 0, 1, 1, 1}, square, {0, 0}, false},
      {"null image", nullptr, {0, 0}, square, {0, 0}, false},
      {"shrunk sprites still meet", square, {0, 0, 0, 0.05f, 0.05f}, square,
       {0.2f, 0.2f, 0, 0.05f, 0.05f}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Collide(c.a, c.pa, c.b, c.pb), c.hit) << c.what;
    // The test is symmetric.
    EXPECT_EQ(Collide(c.b, c.pb, c.a, c.pa), c.hit) << c.what << " (swapped)";
  }
}

TEST(GfxCollide, FramesOfAnAnimImage) {
  // Frame 0 solid on the left, frame 1 on the right.
  PixmapPtr sheet = CreatePixmap(20, 10);
  // Frame 1 starts at sheet column 10, so its solid columns 15 to 19 are columns 5 to 9 of the
  // cell.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x)
      sheet->Pixel(x, y) = (x < 10 ? x < 5 : x >= 15) ? 0xffffffffu : 0u;
  ImagePtr anim = LoadAnimImage(sheet, 10, 10, 0, 2, ImageFiltered);
  ImagePtr dot = Sprite(1, 1, [](int, int) { return true; });
  EXPECT_TRUE(Collide(anim, {0, 0, 0, 1, 1, 0}, dot, {2, 5}));
  // Column 2 is solid in frame 0 and clear in frame 1, so this fails if the frame number is
  // ignored.
  EXPECT_FALSE(Collide(anim, {0, 0, 0, 1, 1, 1}, dot, {2, 5}));
  EXPECT_TRUE(Collide(anim, {0, 0, 0, 1, 1, 1}, dot, {8, 5}));
}

}  // namespace
