// Draws frames of 12,000 small sprites (16x16) from one sheet, each tinted and animated like
// the crowd, plus 300 larger ones (48x48) turned and half-transparent like the players, at
// 1280x720 without waiting for the vertical blank, and prints the frames per second.
//   xvfb-run -a -s "-screen 0 1920x1080x24" ./sprite_bench [seconds]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

namespace {

// 8 x 8 cells of 16 x 16: shaded discs whose colour shifts from cell to cell.
PixmapPtr Sheet() {
  PixmapPtr p = CreatePixmap(128, 128);
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 128; ++x) {
      int cell = (y / 16) * 8 + x / 16;
      double dx = x % 16 - 7.5, dy = y % 16 - 7.5;
      double d = std::sqrt(dx * dx + dy * dy);
      if (d > 7.5) continue;
      int shade = int(255 - d * 18);
      p->Pixel(x, y) = 0xff000000u | uint32_t(shade) << 16 | uint32_t((cell * 4) & 255) << 8 |
                       uint32_t(255 - shade / 2);
    }
  }
  return p;
}

PixmapPtr Big() {
  PixmapPtr p = CreatePixmap(48, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x)
      p->Pixel(x, y) = ((x / 8 + y / 8) & 1) ? 0xffe0e0e0u : 0xff306030u;
  return p;
}

struct Sprite {
  float x, y, vx, vy, rot;
  int frame, r, g, b;
};

}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  UseHeadlessGraphics(false);
  if (!Graphics(1280, 720)) {
    std::fprintf(stderr, "sprite_bench: no window (is a display there?)\n");
    return 1;
  }
  ImagePtr sheet = LoadAnimImage(Sheet(), 16, 16, 0, 64, ImageFiltered);
  ImagePtr big = LoadImage(Big(), ImageFiltered);
  MidHandleImage(sheet);
  MidHandleImage(big);
  SeedRnd(7);
  std::vector<Sprite> small(12000), large(300);
  for (auto* list : {&small, &large}) {
    for (Sprite& s : *list) {
      s = {float(Rnd(0, 1280)), float(Rnd(0, 720)), float(Rnd(-2, 2)), float(Rnd(-2, 2)),
           float(Rnd(0, 360)), Rand(0, 63), Rand(128, 255), Rand(128, 255), Rand(128, 255)};
    }
  }
  auto move = [](Sprite& s) {
    s.x += s.vx;
    s.y += s.vy;
    if (s.x < 0 || s.x > 1280) s.vx = -s.vx;
    if (s.y < 0 || s.y > 720) s.vy = -s.vy;
    s.rot += 1;
  };
  int frames = 0;
  auto start = std::chrono::steady_clock::now();
  double elapsed = 0;
  while (elapsed < seconds) {
    PollSystem();
    SetClsColor(20, 90, 30);
    Cls();
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    SetScale(1, 1);
    SetRotation(0);
    for (Sprite& s : small) {
      move(s);
      SetColor(s.r, s.g, s.b);
      DrawImage(sheet, s.x, s.y, (s.frame + frames / 8) & 63);
    }
    SetAlpha(0.5f);
    for (Sprite& s : large) {
      move(s);
      SetColor(s.r, s.g, s.b);
      SetRotation(s.rot);
      DrawImage(big, s.x, s.y);
    }
    Flip(0);
    ++frames;
    elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  std::printf("sprite_bench: %d frames in %.2f s: %.1f frames per second (12,000 + 300 sprites, "
              "1280x720)\n", frames, elapsed, frames / elapsed);
  EndGraphics();
  return 0;
}
