// Draws a language's flag for the launcher at 60 x 40, each pixel averaged over 8 x 8 samples
// for smooth edges, with a faint sheen across the cloth: "en" the Union flag, "de" the black,
// red and gold bands.
//
//   flaggen <en|de> <out.png>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "canvas.h"

namespace {

struct Colour {
  double r, g, b;
};

const Colour kBlue{1, 33, 105};
const Colour kRed{200, 16, 46};
const Colour kWhite{255, 255, 255};

// Each pattern in its own units: 60 wide, 30 high, whatever the picture's shape.
Colour UnionSample(double u, double v) {
  const double root5 = std::sqrt(5.0);
  const double d1 = (u - 2.0 * v) / root5;          // top-left to bottom-right diagonal
  const double d2 = (u + 2.0 * v - 60.0) / root5;   // bottom-left to top-right diagonal
  const bool left = u < 30.0, top = v < 15.0;
  if (std::fabs(u - 30.0) < 3.0 || std::fabs(v - 15.0) < 3.0) return kRed;
  if (std::fabs(u - 30.0) < 5.0 || std::fabs(v - 15.0) < 5.0) return kWhite;
  // The red diagonals are set off the centre lines, turning round the flag: the broad white
  // stripe is uppermost next to the mast.
  const double d = (left == top) ? d1 : d2;
  bool red;
  if (left && top) red = d > -2.0 && d < 0.0;
  else if (!left && !top) red = d > 0.0 && d < 2.0;
  else if (left) red = d > 0.0 && d < 2.0;
  else red = d > -2.0 && d < 0.0;
  if (red) return kRed;
  if (std::fabs(d) < 3.0) return kWhite;
  return kBlue;
}

const Colour kBlack{16, 16, 16};
const Colour kGermanRed{221, 0, 0};
const Colour kGold{255, 206, 0};

Colour GermanSample(double, double v) {
  if (v < 10.0) return kBlack;
  return v < 20.0 ? kGermanRed : kGold;
}

}  // namespace

int main(int argc, char** argv) {
  Colour (*sample)(double, double) = nullptr;
  if (argc == 3 && std::strcmp(argv[1], "en") == 0) sample = UnionSample;
  if (argc == 3 && std::strcmp(argv[1], "de") == 0) sample = GermanSample;
  if (!sample) {
    std::fprintf(stderr, "usage: flaggen <en|de> <out.png>\n");
    return 1;
  }
  const int W = 60, H = 40, S = 8;
  PixmapPtr img = CreatePixmap(W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      double r = 0, g = 0, b = 0;
      for (int sy = 0; sy < S; ++sy)
        for (int sx = 0; sx < S; ++sx) {
          const double px = x + (sx + 0.5) / S, py = y + (sy + 0.5) / S;
          const Colour c = sample(px / W * 60.0, py / H * 30.0);
          r += c.r;
          g += c.g;
          b += c.b;
        }
      const double n = S * S;
      // A soft diagonal fold of light, as on cloth in a breeze.
      const double sheen = 1.0 + 0.07 * std::sin((x * 0.9 - y * 0.6) / W * 2.0 * M_PI * 1.3);
      auto channel = [&](double v) { return uint32_t(std::clamp(std::lround(v / n * sheen), 0L, 255L)); };
      img->Pixel(x, y) = 0xff000000u | (channel(r) << 16) | (channel(g) << 8) | channel(b);
    }
  if (!draw::SavePng(img, argv[2])) {
    std::fprintf(stderr, "flaggen: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
