// Pixmaps: decoded pictures on the CPU. Pixels are packed ARGB (alpha in the top byte), the
// form ReadPixel and WritePixel use.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Storage whose elements are left as they are when no value is given: a decoded picture is
// written whole by the decoder, and zeroing its megabytes first would be wasted work.
template <typename T>
struct TNoInitAllocator : std::allocator<T> {
  using std::allocator<T>::allocator;
  template <typename U>
  struct rebind {
    using other = TNoInitAllocator<U>;
  };
  template <typename U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

class TPixmap {
 public:
  TPixmap(int width, int height);   // every pixel 0
  struct TUnfilled {};
  TPixmap(int width, int height, TUnfilled);   // pixels to be written whole by the caller
  int width = 0;
  int height = 0;
  std::vector<uint32_t, TNoInitAllocator<uint32_t>> pixels;   // row-major, width * height, ARGB
  bool hasAlpha = true;           // false for files decoded without an alpha channel

  uint32_t Pixel(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t& Pixel(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};
using PixmapPtr = std::shared_ptr<TPixmap>;

PixmapPtr CreatePixmap(int width, int height);
// The largest image a file may bring in; bigger ones are refused as broken.
constexpr unsigned kMaxImageSide = 4096;
constexpr size_t kMaxImagePixels = 16'000'000;
// Decodes a PNG file (or "incbin::" embedded file); null when missing, broken or too large.
PixmapPtr LoadPixmapPNG(const std::string& path);
PixmapPtr DecodePNG(const uint8_t* data, size_t size);
// The size a PNG file states, checked as DecodePNG checks it; false when DecodePNG would refuse
// the file for its header.
bool PNGSize(const uint8_t* data, size_t size, int& width, int& height);
// PNG files: with alpha when the pixmap has it; without, as RGB, or paletted when the picture
// has at most 256 colours (so a decoded paletted file saves back paletted).
bool SavePixmapPNG(const PixmapPtr& pixmap, const std::string& path);
bool EncodePixmapPNG(const PixmapPtr& pixmap, std::vector<uint8_t>& bytes);
// Out-of-range coordinates read 0 and write nothing.
int ReadPixel(const PixmapPtr& pixmap, int x, int y);
void WritePixel(const PixmapPtr& pixmap, int x, int y, int argb);
PixmapPtr CopyPixmap(const PixmapPtr& pixmap);
// Smoothly scaled copy.
PixmapPtr ResizePixmap(const PixmapPtr& pixmap, int width, int height);
