// Draws the player and keeper sprite templates (carried inside the executable), the kit-screen
// template and the match's player markers: power arrows, pass highlight and offside flag.
// The templates are drawn in the reference colours the engine file gives the kit painter, so
// this program reads them from the same file. Deterministic: the same files on every run.
//
// Usage: corvane_spritegen <Engine.ini> <embedded folder> <Media/Match/Player folder>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "canvas.h"
#include "figure.h"
#include "poses.h"

namespace {

using sprites::Facing;
using sprites::Palette;

const char* const kKeys[26] = {
    "basemask",    "baseshirt1",  "baseshirt2",  "baseshirt3",  "baseshirt4",  "baseshirt5",
    "baseshirt6",  "baseshorts1", "baseshorts2", "baseshorts3", "basesocks1",  "basesocks2",
    "baseboots1",  "baseboots2",  "baseboots3",  "basehair1",   "basehair2",   "basehair3",
    "baseskin1",   "baseskin2",   "baseskin3",   "baseskin4",   "baseskin5",   "baseskin6",
    "basegloves1", "basegloves2"};

constexpr uint32_t kSkipCell = 0xffFF00FFu;
constexpr uint32_t kRowEnd = 0xff800080u;
constexpr int kCell = 128;
constexpr int kHandleX = 64, kHandleY = 104;

bool ReadPalette(const std::string& path, Palette& out) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  int found = 0;
  std::vector<std::string> lines;
  while (std::getline(in, line)) lines.push_back(line);
  for (int i = 0; i < 26; ++i) {
    std::string key = std::string(kKeys[i]) + "=";
    for (const std::string& l : lines) {
      if (l.rfind(key, 0) != 0) continue;
      std::string v = l.substr(key.size(), 6);
      out[size_t(i)] = 0xff000000u | uint32_t(std::stoul(v, nullptr, 16));
      ++found;
      break;
    }
  }
  return found == 26;
}

// A template: 16 x 12 cells; three facing blocks of four cell rows. Frame cells hold the
// background and a figure; free cells before a row's last frame are FF00FF, the rest of the
// row after it 800080.
PixmapPtr Template(bool keeper, const Palette& palette, int& clipped) {
  PixmapPtr p = CreatePixmap(16 * kCell, 12 * kCell);
  p->hasAlpha = false;
  const Facing facings[3] = {Facing::Right, Facing::Up, Facing::Down};
  for (int block = 0; block < 3; ++block) {
    for (int row = 0; row < 4; ++row) {
      int last = -1;
      for (int c = 0; c < 16; ++c)
        if (sprites::FrameDrawn(keeper, block, row * 16 + c)) last = c;
      for (int c = 0; c < 16; ++c) {
        int frame = row * 16 + c;
        bool drawn = sprites::FrameDrawn(keeper, block, frame);
        uint32_t fill = drawn ? palette[0] : (c < last ? kSkipCell : kRowEnd);
        int x0 = c * kCell, y0 = (block * 4 + row) * kCell;
        for (int y = 0; y < kCell; ++y)
          for (int x = 0; x < kCell; ++x) p->Pixel(x0 + x, y0 + y) = fill;
        if (!drawn) continue;
        sprites::Cell cell{x0, y0, kCell, kCell, kHandleX, kHandleY};
        sprites::Outfit outfit{keeper, false};
        if (!sprites::RenderFigure(*p, cell, sprites::FramePose(frame, facings[block]),
                                   facings[block], outfit, palette)) {
          std::fprintf(stderr, "%s frame %d (block %d) reaches the cell's edge\n",
                       keeper ? "keeper" : "player", frame, block);
          ++clipped;
        }
      }
    }
  }
  return p;
}

// The kit screen's picture: a player facing the viewer, at twice the match size.
PixmapPtr KitPicture(const Palette& palette) {
  PixmapPtr p = CreatePixmap(128, 212);
  p->hasAlpha = false;
  for (uint32_t& px : p->pixels) px = palette[0];
  sprites::Pose pose = sprites::FramePose(0, Facing::Down);
  pose.armL.abd = pose.armR.abd = 14;
  sprites::RenderFigure(*p, {0, 0, 128, 212, 64, 202}, pose, Facing::Down, {}, palette, 2.0f);
  return p;
}

using draw::Canvas;
using draw::Col;

// The power arrow pointing right from its handle (14, 31): an outlined head and shaft whose
// inside fills from the tail with the frame number, so the strength shows as it grows.
Canvas Arrow(int frame, const Col& fill, const Col& rim) {
  const int k = 4;
  Canvas big(84 * k, 61 * k);
  const float cy = 31.5f;
  std::vector<float> shape = {10, cy - 6, 56, cy - 6, 56, cy - 15, 81, cy, 56, cy + 15, 56, cy + 6, 10, cy + 6};
  for (float& v : shape) v *= k;
  float level = 10 + (81 - 10) * (frame + 1) / 20.f;
  big.Paint(0, 0, big.w, big.h, [&](float x, float y, Col& c) {
    float d = draw::SdPolygon(x, y, shape) / k;
    if (d > 1.2f) return 0.f;
    float fx = x / k;
    if (d > -1.2f) {
      c = rim;
      return draw::Clamp01(1.2f - d);
    }
    if (fx <= level) {
      // Brighter toward the top edge, like a lit bar.
      float t = draw::Clamp01((y / k - (cy - 15)) / 30);
      c = draw::Mix(draw::Scale(fill, 1.15f), draw::Scale(fill, 0.8f), t);
      c.a = 1;
      return 1.f;
    }
    c = draw::Rgb(20, 24, 28, 0.45f);
    return 1.f;
  });
  return big.Down(k);
}

Canvas Highlight() {
  Canvas c(96, 96);
  c.Paint(0, 0, 96, 96, [&](float x, float y, Col& out) {
    float r = std::hypot(x - 48, y - 48);
    float ring = std::exp(-std::pow((r - 38) / 5.5f, 2));
    float inner = r < 38 ? 0.28f * (r / 38) : 0;
    out = draw::Rgb(255, 246, 170, 1);
    return draw::Clamp01(ring + inner) * draw::Cover(r - 46);
  });
  return c;
}

// A linesman's flag: a pole and a red and yellow chequered cloth that ripples.
Canvas OffsideFlag() {
  const int k = 4;
  Canvas big(40 * k, 48 * k);
  big.Shape(0, 0, big.w, big.h, [&](float x, float y) {
    return draw::SdRoundBox(x, y, 8.5f * k, 25 * k, 1.4f * k, 22 * k, 1.2f * k);
  }, draw::Rgb(70, 56, 40));
  big.Paint(0, 0, big.w, big.h, [&](float x, float y, Col& c) {
    float fx = x / k, fy = y / k;
    float wave = 1.8f * std::sin((fx - 10) * 0.28f);
    float top = 5 + wave, bottom = 25 + wave * 0.8f;
    if (fx < 10 || fx > 37 || fy < top || fy > bottom) return 0.f;
    int cxi = int((fx - 10) / 6.75f), cyi = int((fy - top) / ((bottom - top) / 3));
    bool red = (cxi + cyi) % 2 == 0;
    float shade = 0.85f + 0.15f * std::cos((fx - 10) * 0.28f);
    c = red ? draw::Scale(draw::Rgb(220, 30, 36), shade) : draw::Scale(draw::Rgb(250, 214, 40), shade);
    c.a = 1;
    return 1.f;
  });
  return big.Down(k);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: corvane_spritegen <Engine.ini> <embedded folder> <player media folder>\n");
    return 2;
  }
  Palette palette{};
  if (!ReadPalette(argv[1], palette)) {
    std::fprintf(stderr, "corvane_spritegen: %s lacks the 26 reference colours\n", argv[1]);
    return 1;
  }
  const std::string inc = std::string(argv[2]) + "/", media = std::string(argv[3]) + "/";
  int clipped = 0, failures = 0;
  auto save = [&](const PixmapPtr& p, const std::string& path) {
    if (!draw::SavePng(p, path)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ++failures;
    }
  };
  save(Template(false, palette, clipped), inc + "Player.png");
  save(Template(true, palette, clipped), inc + "Keeper.png");
  save(KitPicture(palette), media + "Kit.png");
  for (int yellow = 0; yellow < 2; ++yellow) {
    Canvas sheet(84 * 20, 61);
    Col fill = yellow ? draw::Rgb(255, 214, 30) : draw::Rgb(60, 220, 70);
    for (int f = 0; f < 20; ++f) sheet.Composite(Arrow(f, fill, draw::Rgb(255, 255, 255)), f * 84, 0);
    if (!draw::WritePng(sheet, media + (yellow ? "ArrowYellow.png" : "ArrowGreen.png"), true)) ++failures;
  }
  if (!draw::WritePng(Highlight(), media + "Highlight.png", true)) ++failures;
  if (!draw::WritePng(OffsideFlag(), media + "OffsideFlag.png", true)) ++failures;
  if (clipped) std::fprintf(stderr, "corvane_spritegen: %d frames reach their cell's edge\n", clipped);
  return failures || clipped ? 1 : 0;
}
