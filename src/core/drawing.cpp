/*
 * Works on one drawing state shared with the callers: colour, scale, alpha, rotation, blend and
 * origin. Text and blur drawing change it and finish with the defaults, so a caller's own settings
 * do not survive them. Tiling instead takes scale, viewport, origin and handle as it finds them
 * and puts the origin back. The blur also keeps two images between calls.
 */
#include "core/drawing.h"

#include <cmath>

#include "core/bitmap_fonts.h"
#include "core/colour.h"
#include "core/maths.h"
#include "core/screen.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/log.h"
#include "platform/pixmap.h"

void ResetDrawing(const std::string& colour, float scale, float alpha, float rotation, int blend) {
  SetHexColour(colour);
  SetScale(scale, scale);
  SetAlpha(alpha);
  SetRotation(rotation);
  SetBlend(blend);
}

void DrawMyText(const std::string& text, float x, float y, int alignX, int alignY, float scale,
                float alpha, const std::string& colour, const BitmapFontPtr& fontIn) {
  const BitmapFontPtr& font = fontIn ? fontIn : fnt_Medium;
  if (!font) return;
  // Only the sum is tested, so -40 and 40 select the centre just as 0 and 0 do.
  if (static_cast<double>(x) + y == 0) {
    x = static_cast<float>(gScreenW / 2);
    y = static_cast<float>(gScreenH / 2);
  }
  ResetDrawing(colour, scale, alpha, 0, 3);
  if (alignX == 1 || alignX == 2) {
    int width = font->GetTxtWidth(text);
    // Integer halving comes before the scale: a width of 101 centred at scale 2 moves x left by 50
    // * 2 = 100.
    int moved = alignX == 1 ? width / 2 : width;
    x = static_cast<float>(x - static_cast<double>(scale) * moved);
  }
  if (alignY == 1 || alignY == 2) {
    int height = font->GetFontHeight();
    int moved = alignY == 1 ? height / 2 : height;
    y = static_cast<float>(y - static_cast<double>(scale) * moved);
  }
  font->DrawText(text, x, y, 1);
  ResetDrawing("FFFFFF", 1, 1, 0, 3);
}

void TileImage2(const ImagePtr& image, float x, float y, int frame) {
  if (!image) return;
  float sx = 1, sy = 1, ox = 0, oy = 0, hx = 0, hy = 0;
  int vx = 0, vy = 0, vw = 0, vh = 0;
  GetScale(sx, sy);
  GetViewport(vx, vy, vw, vh);
  GetOrigin(ox, oy);
  GetHandle(hx, hy);
  const float w = static_cast<float>(std::fabs(static_cast<double>(sx)) * ImageWidth(image));
  const float h = static_cast<float>(std::fabs(static_cast<double>(sy)) * ImageHeight(image));
  // A tile of no size (scale 0) would never advance.
  if (!(w > 0) || !(h > 0)) return;
  const float left = static_cast<float>(static_cast<double>(vx) - w + 1);
  const float top = static_cast<float>(static_cast<double>(vy) - h + 1);
  const float px = static_cast<float>(x + std::fmod(static_cast<double>(ox), w) - hx);
  const float py = static_cast<float>(y + std::fmod(static_cast<double>(oy), h) - hy);
  const float fx = static_cast<float>(px - std::floor(static_cast<double>(px)));
  const float fy = static_cast<float>(py - std::floor(static_cast<double>(py)));
  const float dx = static_cast<float>(std::floor(static_cast<double>(px)) - left);
  const float dy = static_cast<float>(std::floor(static_cast<double>(py)) - top);
  // Moves the start by whole tiles to near the viewport's left edge: with vx 0, w 64 and px 10,
  // left is -63, dx is 73 and cx is -63 + 9 = -54, which is 10 - 64. The fraction fx stays out of
  // this and is added back at each draw.
  const float cx = static_cast<float>(dx >= 0 ? left + std::fmod(static_cast<double>(dx), w)
                                              : left + w - std::fmod(-static_cast<double>(dx), w));
  const float cy = static_cast<float>(dy >= 0 ? top + std::fmod(static_cast<double>(dy), h)
                                              : top + h - std::fmod(-static_cast<double>(dy), h));
  const float right = static_cast<float>(vx + vw);
  const float bottom = static_cast<float>(vy + vh);
  // The origin is already part of px and py; left set, it would shift the tiles a second time.
  SetOrigin(0, 0);
  for (float ty = cy; ty < static_cast<double>(bottom) + h; ty = static_cast<float>(static_cast<double>(ty) + h)) {
    for (float tx = cx; tx < static_cast<double>(right) + w; tx = static_cast<float>(static_cast<double>(tx) + w)) {
      DrawImage(image, static_cast<float>(static_cast<double>(tx) + fx),
                static_cast<float>(static_cast<double>(ty) + fy), frame);
    }
  }
  SetOrigin(ox, oy);
}

ImagePtr ResizeImage(const ImagePtr& image, int width, int height) {
  if (!image) return nullptr;
  PixmapPtr source = LockImage(image, 0, 1, 1);
  PixmapPtr copy = source ? ResizePixmap(source, width, height) : nullptr;
  // Unlocking waits until the copy is made, because the resampling reads the locked pixels.
  UnlockImage(image, 0);
  ImagePtr result = LoadImage(copy, DEFAULT_IMAGE_FLAGS);
  if (result) SetImageHandle(result, 0, 0);
  return result;
}

namespace {
// Both images keep the window size of the call that created them until ResetBlurImagesForTests
// drops them.
ImagePtr gBlurGrab;
ImagePtr gBlurResult;

// The radius as a whole number of pixels; copies further out than this lie beyond any screen.
int BlurReach(float radius) {
  constexpr float kMaxReach = 4096;
  // Casting not-a-number or a float beyond the range of int is undefined, so both are dealt with
  // before the cast. The cap also keeps i * i + j * j within int: 2 * 4096 * 4096 = 33554432.
  if (std::isnan(radius)) return 0;
  if (radius > kMaxReach) return static_cast<int>(kMaxReach);
  if (radius < -kMaxReach) return -static_cast<int>(kMaxReach);
  return static_cast<int>(radius);
}
}  // namespace

ImagePtr GrabScreenBlurred(float radius, float strength) {
  AppLog("GrabScreenBlurred", 0);
  const int flags = MASKEDIMAGE | DYNAMICIMAGE;
  if (!gBlurGrab) gBlurGrab = CreateImage(gScreenW, gScreenH, 1, flags);
  GrabImage(gBlurGrab, 0, 0, 0);
  const int n = BlurReach(radius);
  // A radius of 0 still makes one pass, where 0 / 0 would give a not-a-number alpha.
  const double divisor = radius == 0 ? 1.0 : static_cast<double>(radius);
  for (int i = -n; i <= n; i += 2) {
    for (int j = -n; j <= n; j += 2) {
      const double d = Sqr(static_cast<double>(i * i + j * j));
      if (d > radius) continue;
      // Copies fade linearly with distance: radius 4 and strength 0.5 give alpha 0.5 at i = j = 0
      // and 0.25 at i = 2, j = 0, while i = j = 4 lies about 5.66 out and is skipped.
      SetAlpha(static_cast<float>((radius - d) / divisor * strength));
      DrawImage(gBlurGrab, static_cast<float>(i - 7), static_cast<float>(j - 1), 0);
    }
  }
  if (!gBlurResult) gBlurResult = CreateImage(gScreenW, gScreenH, 1, flags);
  GrabImage(gBlurResult, 0, 0, 0);
  ResetDrawing("FFFFFF", 1, 1, 0, 3);
  // Until a reset, each call hands out the same image, so a picture kept from an earlier call
  // changes with the next.
  return gBlurResult;
}

void ResetBlurImagesForTests() {
  gBlurGrab.reset();
  gBlurResult.reset();
}

void SetUpSlider(TSlider* slider, int minimum, int maximum, int value, int increment) {
  if (!slider) return;
  slider->SetRange(minimum, maximum);
  slider->SetIncrement(increment);
  slider->SetValue(value);
  // The drain takes the events of other gadgets too, so call this only where pending input may be
  // lost.
  while (PollEvent() != 0) {
  }
}

void SetProgressColour(TProgressBar* bar) {
  if (!bar) return;
  const int v = bar->GetValue();
  if (v <= 90) {
    bar->SetColour(255, static_cast<int>(v * static_cast<double>(2.55f)), 0, 1, 0);
  } else {
    bar->SetColour(0, 255, 0, 1, 0);
  }
}
