// Images: frames of CPU pixels with a handle. The mask colour turns one colour transparent in
// images made from files that carry no alpha channel.
#include "platform/image.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"

namespace {

int gMaskR = 0, gMaskG = 0, gMaskB = 0;

// The pixels of a file without alpha: the mask colour (when the image is masked) transparent,
// every other pixel opaque.
PixmapPtr FramePixels(const PixmapPtr& source, int flags) {
  PixmapPtr p = CopyPixmap(source);
  if (!p->hasAlpha && (flags & MASKEDIMAGE)) {
    uint32_t mask = (uint32_t(gMaskR) << 16) | (uint32_t(gMaskG) << 8) | uint32_t(gMaskB);
    for (uint32_t& px : p->pixels) {
      if ((px & 0xffffffu) == mask) px &= 0x00ffffffu;
    }
  }
  p->hasAlpha = true;
  return p;
}

ImagePtr NewImage(int width, int height, int flags) {
  auto image = std::make_shared<TImage>();
  image->width = width;
  image->height = height;
  image->flags = ResolveImageFlags(flags);
  return image;
}

void AddFrame(const ImagePtr& image, PixmapPtr pixels) {
  image->frames.push_back(std::move(pixels));
  image->version.push_back(0);
}

}  // namespace

int ResolveImageFlags(int flags) { return flags == -1 ? (MASKEDIMAGE | FILTEREDIMAGE) : flags; }

void SetMaskColor(int r, int g, int b) {
  gMaskR = std::clamp(r, 0, 255);
  gMaskG = std::clamp(g, 0, 255);
  gMaskB = std::clamp(b, 0, 255);
}

void GetMaskColor(int& r, int& g, int& b) {
  r = gMaskR;
  g = gMaskG;
  b = gMaskB;
}

ImagePtr LoadImage(const std::string& path, int flags) {
  return LoadImage(LoadPixmapPNG(path), flags);
}

ImagePtr LoadImage(const PixmapPtr& pixmap, int flags) {
  if (!pixmap || pixmap->width <= 0 || pixmap->height <= 0) return nullptr;
  ImagePtr image = NewImage(pixmap->width, pixmap->height, flags);
  AddFrame(image, FramePixels(pixmap, image->flags));
  return image;
}

ImagePtr LoadAnimImage(const std::string& path, int cellWidth, int cellHeight, int firstCell,
                       int cellCount, int flags) {
  return LoadAnimImage(LoadPixmapPNG(path), cellWidth, cellHeight, firstCell, cellCount, flags);
}

ImagePtr LoadAnimImage(const PixmapPtr& pixmap, int cellWidth, int cellHeight, int firstCell,
                       int cellCount, int flags) {
  if (!pixmap || cellWidth <= 0 || cellHeight <= 0 || firstCell < 0 || cellCount <= 0) {
    return nullptr;
  }
  int across = pixmap->width / cellWidth;
  int down = pixmap->height / cellHeight;
  if (across <= 0 || down <= 0) return nullptr;
  if (int64_t(firstCell) + cellCount > int64_t(across) * down) return nullptr;
  ImagePtr image = NewImage(cellWidth, cellHeight, flags);
  PixmapPtr sheet = FramePixels(pixmap, image->flags);
  for (int cell = firstCell; cell < firstCell + cellCount; ++cell) {
    int cx = (cell % across) * cellWidth;
    int cy = (cell / across) * cellHeight;
    PixmapPtr frame = CreatePixmap(cellWidth, cellHeight);
    for (int y = 0; y < cellHeight; ++y) {
      std::copy_n(&sheet->Pixel(cx, cy + y), cellWidth, &frame->Pixel(0, y));
    }
    AddFrame(image, frame);
  }
  return image;
}

ImagePtr CreateImage(int width, int height, int frames, int flags) {
  if (width <= 0 || height <= 0 || frames <= 0) return nullptr;
  ImagePtr image = NewImage(width, height, flags);
  for (int i = 0; i < frames; ++i) AddFrame(image, CreatePixmap(width, height));
  return image;
}

void GrabImage(const ImagePtr& image, int x, int y, int frame) {
  if (!image || frame < 0 || frame >= ImageFrameCount(image)) return;
  PixmapPtr grab = GrabPixmap(x, y, image->width, image->height);
  if (!grab || grab->width != image->width || grab->height != image->height) return;
  image->frames[size_t(frame)] = grab;
  TouchImageFrame(image, frame);
}

PixmapPtr LockImage(const ImagePtr& image, int frame, int, int write) {
  if (!image || frame < 0 || frame >= ImageFrameCount(image)) return nullptr;
  if (write) TouchImageFrame(image, frame);
  return image->frames[size_t(frame)];
}

void UnlockImage(const ImagePtr& image, int frame) { TouchImageFrame(image, frame); }

void TouchImageFrame(const ImagePtr& image, int frame) {
  if (!image || frame < 0 || frame >= int(image->version.size())) return;
  ++image->version[size_t(frame)];
  ++image->revision;
}

int ImageWidth(const ImagePtr& image) { return image ? image->width : 0; }
int ImageHeight(const ImagePtr& image) { return image ? image->height : 0; }
int ImageFrameCount(const ImagePtr& image) {
  return image ? static_cast<int>(image->frames.size()) : 0;
}

void MidHandleImage(const ImagePtr& image) {
  if (!image) return;
  image->handleX = image->width * 0.5f;
  image->handleY = image->height * 0.5f;
}

void SetImageHandle(const ImagePtr& image, float x, float y) {
  if (!image) return;
  image->handleX = x;
  image->handleY = y;
}

namespace {

// One sprite as drawn: local pixel p goes to screen (p - handle) * M + position.
struct TPlaced {
  const TPixmap* pixels = nullptr;
  double hx = 0, hy = 0, x = 0, y = 0;
  double ix = 0, iy = 0, jx = 0, jy = 0;        // forward matrix
  double inv_ix = 0, inv_iy = 0, inv_jx = 0, inv_jy = 0;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;

  bool Set(const ImagePtr& image, float px, float py, int frame, float rot, float sx, float sy) {
    if (!image || frame < 0 || frame >= ImageFrameCount(image) || !image->frames[size_t(frame)]) {
      return false;
    }
    pixels = image->frames[size_t(frame)].get();
    if (pixels->width <= 0 || pixels->height <= 0) return false;
    hx = image->handleX;
    hy = image->handleY;
    x = px;
    y = py;
    double rad = double(rot) * M_PI / 180.0;
    double c = std::cos(rad), s = std::sin(rad);
    ix = c * sx;
    iy = -s * sy;
    jx = s * sx;
    jy = c * sy;
    double det = ix * jy - iy * jx;
    if (det == 0 || !std::isfinite(det)) return false;
    inv_ix = jy / det;
    inv_iy = -iy / det;
    inv_jx = -jx / det;
    inv_jy = ix / det;
    double cx[4] = {0, double(pixels->width), double(pixels->width), 0};
    double cy[4] = {0, 0, double(pixels->height), double(pixels->height)};
    minX = minY = 1e300;
    maxX = maxY = -1e300;
    for (int k = 0; k < 4; ++k) {
      double lx = cx[k] - hx, ly = cy[k] - hy;
      double wx = lx * ix + ly * iy + x, wy = lx * jx + ly * jy + y;
      minX = std::min(minX, wx);
      maxX = std::max(maxX, wx);
      minY = std::min(minY, wy);
      maxY = std::max(maxY, wy);
    }
    return true;
  }

  // Whether the sprite has a visible pixel at the screen point.
  bool Solid(double wx, double wy) const {
    double dx = wx - x, dy = wy - y;
    double lx = dx * inv_ix + dy * inv_iy + hx;
    double ly = dx * inv_jx + dy * inv_jy + hy;
    if (lx < 0 || ly < 0) return false;
    int px = int(lx), py = int(ly);
    if (px >= pixels->width || py >= pixels->height) return false;
    return (pixels->Pixel(px, py) >> 24) != 0;
  }
};

}  // namespace

bool ImagesCollide2(const ImagePtr& image1, float x1, float y1, int frame1, float rot1, float sx1,
                    float sy1, const ImagePtr& image2, float x2, float y2, int frame2, float rot2,
                    float sx2, float sy2) {
  TPlaced a, b;
  if (!a.Set(image1, x1, y1, frame1, rot1, sx1, sy1)) return false;
  if (!b.Set(image2, x2, y2, frame2, rot2, sx2, sy2)) return false;
  double left = std::max(a.minX, b.minX), right = std::min(a.maxX, b.maxX);
  double top = std::max(a.minY, b.minY), bottom = std::min(a.maxY, b.maxY);
  if (left >= right || top >= bottom) return false;
  // Sample the overlap at pixel centres, finer where both sprites are shrunk below a pixel.
  double scaleA = std::min(std::hypot(a.ix, a.jx), std::hypot(a.iy, a.jy));
  double scaleB = std::min(std::hypot(b.ix, b.jx), std::hypot(b.iy, b.jy));
  double step = std::clamp(std::min({scaleA, scaleB, 1.0}), 0.125, 1.0);
  // A bound on the work for absurd scales: at most about four million samples.
  double area = (right - left) * (bottom - top);
  if (area / (step * step) > 4.0e6) step = std::sqrt(area / 4.0e6);
  double startX = (std::floor(left / step) + 0.5) * step;
  double startY = (std::floor(top / step) + 0.5) * step;
  for (double wy = startY; wy < bottom; wy += step) {
    if (wy < top) continue;
    for (double wx = startX; wx < right; wx += step) {
      if (wx < left) continue;
      if (a.Solid(wx, wy) && b.Solid(wx, wy)) return true;
    }
  }
  return false;
}

bool ImageFrameSolid(const ImagePtr& image, int frame, int x, int y) {
  if (!image || frame < 0 || frame >= ImageFrameCount(image)) return false;
  const PixmapPtr& p = image->frames[size_t(frame)];
  if (!p || x < 0 || y < 0 || x >= p->width || y >= p->height) return false;
  return (p->Pixel(x, y) >> 24) != 0;
}

bool ImageFrameBox(const ImagePtr& image, int frame, int& x, int& y, int& w, int& h) {
  x = y = w = h = 0;
  if (!image || frame < 0 || frame >= ImageFrameCount(image) || !image->frames[size_t(frame)]) {
    return false;
  }
  const TPixmap& p = *image->frames[size_t(frame)];
  int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1;
  for (int py = 0; py < p.height; ++py) {
    for (int px = 0; px < p.width; ++px) {
      if ((p.Pixel(px, py) >> 24) == 0) continue;
      x0 = std::min(x0, px);
      x1 = std::max(x1, px);
      y0 = std::min(y0, py);
      y1 = std::max(y1, py);
    }
  }
  if (x1 < 0) return true;
  x = x0;
  y = y0;
  w = x1 - x0 + 1;
  h = y1 - y0 + 1;
  return true;
}
